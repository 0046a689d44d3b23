#include "ui/tutorial/TutorialManager.h"

#include "engine/core/ComponentType.h"

static const auto reg = engine::RegisterComponent<TutorialManager>("TutorialManager").Order(-80);
