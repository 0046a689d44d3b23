#include "ui/screens/NextDeliveryScreen.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"

namespace {
const auto reg = engine::RegisterComponent<NextDeliveryScreen>("NextDeliveryScreen").Base<BaseUIScreen>();
}

void NextDeliveryScreen::Show() {
    BaseUIScreen::Show();
}

void NextDeliveryScreen::UpdateNextDelivery(const CartEntry* entry) {
    ready_ = ready_ && entry == nullptr;
}

void NextDeliveryScreen::ShowDeliveryReady() {
    ready_ = true;
}
