#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Text.h"

// Sets its text element's right-to-left flag while the selected locale is "ar".
class RTLSwitcher : public engine::Component {
public:
    engine::Ref<engine::ui::Text> label;  // the text on the same object
    bool rtl = false;                     // the direction last set

    void Start() override;
    void OnDestroy() override;
    virtual void OnLocaleChanged(const engine::Locale& loc);
    virtual void SetRTL(bool fl);

private:
    engine::Routine WaitForInitialization();
};
