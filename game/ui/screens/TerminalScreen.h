#pragma once
#include <string>

#include "ui/BaseUIScreen.h"

// The card terminal pad; showing it clears the typed amount.
class TerminalScreen : public BaseUIScreen {
public:
    void Show() override;
    const std::string& typedAmount() const { return typed_; }

private:
    std::string typed_;
};
