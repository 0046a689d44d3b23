#include "ui/tutorial/TutorialManager.h"

#include "ExecutionOrder.h"
#include "engine/core/ComponentType.h"

static const auto reg =
    engine::RegisterComponent<TutorialManager>("TutorialManager").Order(ExecutionOrder::TutorialManager);
