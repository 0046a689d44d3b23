/*
 * Keeps a delivery countdown current through repeated calls to UpdateNextDelivery, which starts or
 * ends the display only when the order passed in differs from the one followed. Two delayed
 * routines end the panel and the banner; each empties its handle when it wakes, so a filled handle
 * marks a wait that can still be stopped. UpdateRemainingTime also sets the premium price, and
 * SpeedUpPremium charges that last computed value instead of working it out again.
 */
#include "ui/screens/NextDeliveryScreen.h"

#include <cmath>

#include "core/flow/GameManager.h"
#include "core/sound/SoundEngine.h"
#include "core/utils/Utils.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/View.h"
#include "ui/MainUIManager.h"
#include "ui/localization/LocalizationManager.h"

namespace {
const auto reg = engine::RegisterComponent<NextDeliveryScreen>("NextDeliveryScreen")
                     .Base<BaseUIScreen>()
                     .Field("TimeLabel", &NextDeliveryScreen::TimeLabel)
                     .Field("DeliveryReady", &NextDeliveryScreen::DeliveryReady)
                     .Field("premiumPrice", &NextDeliveryScreen::premiumPrice)
                     .Field("premiumSpeed", &NextDeliveryScreen::premiumSpeed)
                     .Field("advertSpeed", &NextDeliveryScreen::advertSpeed)
                     .Field("ToShift", &NextDeliveryScreen::ToShift);

constexpr float kHideAfter = 2.5f;
constexpr float kBannerTime = 3.0f;
// One unit of premium currency for each started half minute of waiting.
constexpr float kSecondsPerPremium = 30.0f;

// Compares control blocks instead of addresses, so it still works after the followed order has
// expired. The weak pointer keeps the old block alive, hence a new order cannot be taken for it
// even at the same address.
bool SameOrder(const std::weak_ptr<const CartEntry>& a, const std::shared_ptr<const CartEntry>& b) {
    return !a.owner_before(b) && !b.owner_before(a);
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}
}  // namespace

void NextDeliveryScreen::Show() {
    BaseUIScreen::Show();
    SoundEngine::PlayUI(UIClipType::NOTIFICATION);
}

void NextDeliveryScreen::UpdateNextDelivery(const std::shared_ptr<const CartEntry>& order, float remaining) {
    // Without an order, only following_ decides. The first empty call after an order counts as a
    // change and starts the hide wait; the next empty ones do not, so they cannot keep pushing the
    // hide back.
    const bool same = order ? following_ && SameOrder(currentOrder, order) : !following_;
    if (!same) {
        if (order) {
            SetActive(premiumSpeed, true);
            SetActive(advertSpeed, true);
            // Moving straight from one order to another leaves the panel up and plays no second
            // notification.
            if (!following_) Show();
        } else {
            if (hiding_) StopRoutine(hiding_);
            hiding_ = StartRoutine(HideWhenNothingFollowed());
        }
        currentOrder = order;
        following_ = order != nullptr;
    }
    if (order) UpdateRemainingTime(remaining);
}

engine::Routine NextDeliveryScreen::HideWhenNothingFollowed() {
    co_await engine::WaitForSeconds(kHideAfter);
    hiding_ = {};
    // An order that came during the wait does not stop this routine, so the check here is what
    // keeps its panel open.
    if (!following_) Hide();
}

void NextDeliveryScreen::UpdateRemainingTime(float time) {
    const std::string caption = LocalizationManager::GetLocalizedString("UI_NEXT_DELIVERY");
    const std::string formatted = Utils::FormatTime(time);
    if (TimeLabel) {
        const bool rtl = LocalizationManager::HasRTLEnabled();
        // Right-to-left languages get the time first and then the reversed caption; the digits
        // themselves are not reversed.
        std::string shown = rtl ? formatted : caption;
        shown.append(" ").append(rtl ? LocalizationManager::Reverse(caption) : formatted);
        TimeLabel->SetText(shown);
    }
    // Times under 0.01 s cost nothing; 29 s costs 1, 30 s already 2 and 65 s costs 3.
    premiumVal = time < 0.01f ? 0 : static_cast<int>(std::floor(time / kSecondsPerPremium)) + 1;
    if (premiumPrice) premiumPrice->SetText("<sprite index=1> " + std::to_string(premiumVal));
}

void NextDeliveryScreen::ShowDeliveryReady() {
    UpdateRemainingTime(0.0f);
    if (TimeLabel) {
        engine::Transform* label = &TimeLabel->transform();
        // The scale is reset first, so a punch cut short by a second arrival does not leave the
        // label at an odd size.
        label->setLocalScale(glm::vec3(1.0f));
        engine::Tweens::PunchScale(label, glm::vec3(0.2f), 0.7f, 5, 1.0f);
    }
    // The buttons return when UpdateNextDelivery sees a different order.
    SetActive(premiumSpeed, false);
    SetActive(advertSpeed, false);
    if (DeliveryReady) DeliveryReady->Show();
    // A second arrival gives the banner its full time again.
    if (banner_) StopRoutine(banner_);
    banner_ = StartRoutine(HideBanner());
}

engine::Routine NextDeliveryScreen::HideBanner() {
    co_await engine::WaitForSeconds(kBannerTime);
    banner_ = {};
    if (DeliveryReady) DeliveryReady->Hide();
}

void NextDeliveryScreen::SpeedUpPremium() {
    SoundEngine::PlayUI(UIClipType::CLICK);
    GameManager* game = GameManager::Instance.get();
    if (!game || !game->HasEnoughPremium(premiumVal)) return;
    game->DecreasePremium(premiumVal);
    if (MainUIManager::links.speedUpCurrentOrder) MainUIManager::links.speedUpCurrentOrder();
}

void NextDeliveryScreen::SpeedUpAdvert() {
    SoundEngine::PlayUI(UIClipType::CLICK);
    if (GameManager* game = GameManager::Instance.get())
        game->ShowRewarded(RewardedType::SPEED_UP_DEILIVERY, 0);
}
