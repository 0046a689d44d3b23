#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "sdk/ads/AdPresentation.h"

namespace sdk {

// A full-screen ad of a stand-in SDK, drawn with the interface toolkit above the game: the ad's picture, a
// countdown, a progress bar and a close control that appears when the ad allows it. Where nothing is drawn
// (headless runs, tests) nobody could press close, so the ad closes itself at its end.
class AdOverlay : public engine::Component {
public:
    // The overlay kept in stored, made on a persistent object of the current scene when missing; null without
    // a scene (logged).
    static AdOverlay* Ensure(engine::Ref<AdOverlay>& stored, const char* objectName);

    void Awake() override;
    void Update() override;

    // Puts the ad on screen; an ad already open is closed first as not watched.
    void Open(AdPresentation presentation);
    bool IsOpen() const { return open_; }
    // Seconds the ad still runs (0 once it has played to its end).
    float SecondsLeft() const;
    // The close control; active only while the ad may be closed.
    engine::ui::Button* closeButton() const { return close_.get(); }
    engine::ui::Text* countdownText() const { return countdown_.get(); }
    // The ad goes at once, whatever its state (the SDK is reset).
    void Finish();

private:
    void Build();
    void Refresh();
    bool Closable() const;
    // The player's close: only while the ad allows it.
    void Close();

    AdPresentation presentation_;
    bool open_ = false;
    bool watched_ = false;
    float elapsed_ = 0;
    engine::Ref<engine::GameObject> panel_;
    engine::Ref<engine::ui::Text> network_, headline_, kind_, countdown_, reward_;
    engine::Ref<engine::ui::Image> progress_, accent_;
    engine::Ref<engine::GameObject> countdownBox_;
    engine::Ref<engine::ui::Button> close_;
};

}  // namespace sdk
