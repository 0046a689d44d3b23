#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace Zel_Usercentrics {

// Stand-in for the consent manager until the consent layer is built: it settles the consents on the frame
// after its start and records the privacy requests it gets.
class Zel_Usercentrics_Manager : public engine::Component {
public:
    static inline engine::Ref<Zel_Usercentrics_Manager> Instance;
    // Raised after the consents were applied.
    static inline engine::Event<> ConsentsChanged;
    // Raised when the consent SDK fails to start.
    static inline engine::Event<> InitializedWithError;

    // The player declared an adult age.
    bool adult = true;
    // Raise InitializedWithError instead of ConsentsChanged at start.
    bool failInitialization = false;
    // Times ShowPrivacy was asked.
    int privacyShown = 0;

    void Awake() override;
    void Start() override;
    void ShowPrivacy() { ++privacyShown; }
    bool IsUserAdult() const { return adult; }

private:
    engine::Routine SettleNextFrame();
};

}  // namespace Zel_Usercentrics
