#pragma once
#include <functional>
#include <string>

#include "core/interfaces/GiveChangeResult.h"
#include "engine/scene/TemplateRef.h"

namespace Interfaces {

// The payment side of a checkout as the card terminal and the change pad see it.
class IPaymentDesk {
public:
    virtual ~IPaymentDesk() = default;
    // Accepts a card amount within 0.001 of the amount due.
    virtual bool TryPayWithCard(float value) = 0;
    // Mirrors the typed amount on the counter's terminal.
    virtual void UpdateTerminalVal(const std::string& val) = 0;
    // Takes all given change back.
    virtual void ResetChange() = 0;
    // Judges the change given.
    virtual GiveChangeResult ConfirmChange() = 0;
    // The given change plus value stays strictly below the safety limit.
    virtual bool CanGiveMoreChange(float value) = 0;
    // Puts one bill or coin of the template on the counter.
    virtual void AddMoreChange(const engine::TemplateRef& money, float val) = 0;
    // The bound the change given stays strictly below.
    virtual float SafetyChangeLimit() const = 0;

    // The desk the player operates now (none when not at a checkout); set by the checkout code.
    static inline std::function<IPaymentDesk*()> current;
    static IPaymentDesk* Current() { return current ? current() : nullptr; }
};

}  // namespace Interfaces
