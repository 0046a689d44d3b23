#pragma once
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "ui/BaseUIScreen.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class RectTransform;
class Text;
class View;
}  // namespace engine::ui
class CartEntry;

// The next-delivery panel: the waiting time of the first pending order with a premium and a video speed-up,
// and the ready banner when an order arrives.
class NextDeliveryScreen : public BaseUIScreen {
public:
    // Caption and remaining time.
    engine::Ref<engine::ui::Text> TimeLabel;
    // The delivery-ready banner.
    engine::Ref<engine::ui::View> DeliveryReady;
    // Premium currency asked for the speed-up.
    int premiumVal = 0;
    engine::Ref<engine::ui::Text> premiumPrice;
    engine::Ref<engine::GameObject> premiumSpeed;
    engine::Ref<engine::GameObject> advertSpeed;
    // Scene data without behaviour.
    engine::Ref<engine::ui::RectTransform> ToShift;

    // Shows, with the notification sound.
    void Show() override;
    // Follows the first pending order (none when nothing is pending) and shows its remaining seconds. The
    // order is told apart by its own identity, so a later order made where a delivered one was is new.
    void UpdateNextDelivery(const std::shared_ptr<const CartEntry>& order, float remaining);
    void UpdateRemainingTime(float time);
    // Time 0:00, the buttons hidden and the banner for 3 s.
    void ShowDeliveryReady();
    void SpeedUpPremium();
    void SpeedUpAdvert();
    // An order is followed.
    bool following() const { return following_; }

private:
    engine::Routine HideWhenNothingFollowed();
    engine::Routine HideBanner();

    // The order followed; held weakly, so its identity stays unique while it is followed.
    std::weak_ptr<const CartEntry> currentOrder;
    bool following_ = false;
    engine::RoutineHandle hiding_;
    engine::RoutineHandle banner_;
};
