/*
 * Maps operation names to functions and runs the one that call names when the button on the same
 * object is clicked. The table is shared by all instances, and its entries look up the managers at
 * each click through OnGame and OnHub. Awake checks the name and subscribes, Invoke finds the
 * operation again and runs it, and OnDestroy unsubscribes.
 */
#include "ui/widgets/ButtonCall.h"

#include <map>

#include "core/flow/GameManager.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "ui/MainUIManager.h"

namespace {
const auto reg = engine::RegisterComponent<ButtonCall>("ButtonCall").Field("call", &ButtonCall::call);

// Wraps f so that the game manager is fetched when the operation runs, not when the table is
// built. An entry therefore works with whichever manager exists at the click, and a missing one is
// logged instead of dereferenced.
template <class F>
std::function<void()> OnGame(F f) {
    return [f] {
        if (GameManager* game = GameManager::Instance.get())
            f(*game);
        else
            engine::Log::Error("ButtonCall: no game manager in the scene");
    };
}

// Adds one more step to OnGame, from the game manager to its screen hub, so f runs only when both
// exist. Each missing link has its own message.
template <class F>
std::function<void()> OnHub(F f) {
    return OnGame([f](GameManager& game) {
        if (MainUIManager* hub = game.MainUIManager())
            f(*hub);
        else
            engine::Log::Error("ButtonCall: the game manager has no screen hub");
    });
}

const std::map<std::string, std::function<void()>>& Calls() {
    // Built once, on the first look-up. An operation becomes available to scenes by adding a pair
    // here; the key has to equal the scene's text exactly, including case and spelling.
    static const std::map<std::string, std::function<void()>> calls{
        {"GameManager.EndDay", OnGame([](GameManager& g) { g.EndDay(); })},
        {"GameManager.CofirmWelcomeMessage", OnGame([](GameManager& g) { g.CofirmWelcomeMessage(); })},
        {"MainUIManager.ShowSettings", OnHub([](MainUIManager& h) { h.ShowSettings(); })},
        {"MainUIManager.ShowBankScreen", OnHub([](MainUIManager& h) { h.ShowBankScreen(); })},
        {"TerminalScreen.ConfirmPayment", OnHub([](MainUIManager& h) {
             // A null screen makes the click do nothing without a message, unlike a missing
             // manager or hub; the screen entries below act the same way.
             if (h.TerminalScreen) h.TerminalScreen->ConfirmPayment();
         })},
        {"GiveChangeScreen.ResetChange", OnHub([](MainUIManager& h) {
             if (h.GiveChangeScreen) h.GiveChangeScreen->ResetChange();
         })},
        {"GiveChangeScreen.CofirmChange", OnHub([](MainUIManager& h) {
             if (h.GiveChangeScreen) h.GiveChangeScreen->CofirmChange();
         })},
        {"EditPriceScreen.ConfirmPrice", OnHub([](MainUIManager& h) {
             if (h.PriceScreen) h.PriceScreen->ConfirmPrice();
         })},
        {"NextDeliveryScreen.SpeedUpPremium", OnHub([](MainUIManager& h) {
             if (h.DeliveryScreen) h.DeliveryScreen->SpeedUpPremium();
         })},
        {"NextDeliveryScreen.SpeedUpAdvert", OnHub([](MainUIManager& h) {
             if (h.DeliveryScreen) h.DeliveryScreen->SpeedUpAdvert();
         })},
    };
    return calls;
}
}  // namespace

const std::function<void()>* ButtonCall::Find(const std::string& name) {
    auto it = Calls().find(name);
    // The returned pointer stays valid because the table is constant once built.
    return it == Calls().end() ? nullptr : &it->second;
}

void ButtonCall::Awake() {
    // An unknown name is only reported. The listener is still added, and Invoke then finds nothing
    // to run.
    if (!Find(call))
        engine::Log::Error("ButtonCall: " + gameObject()->name() + " names no known operation \"" + call +
                           "\"");
    if (auto* button = GetComponent<engine::ui::Button>())
        button->onClick.Add(this, &ButtonCall::Invoke);
    else
        engine::Log::Error("ButtonCall: " + gameObject()->name() + " has no button");
}

void ButtonCall::OnDestroy() {
    if (auto* button = GetComponent<engine::ui::Button>()) button->onClick.Remove(this, &ButtonCall::Invoke);
}

void ButtonCall::Invoke() {
    if (const auto* operation = Find(call)) (*operation)();
}
