#include "ui/screens/EditPriceScreen.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"

namespace {
const auto reg = engine::RegisterComponent<EditPriceScreen>("EditPriceScreen").Base<BaseUIScreen>();
}

void EditPriceScreen::Awake() {
    BaseUIScreen::Awake();
}

void EditPriceScreen::Init(const ProductData* data) {
    product_ = data;
}
