#pragma once
#include <string>
#include <vector>

#include "core/framework/Singleton.h"
#include "ui/tutorial/ErrorHint.h"
#include "ui/tutorial/InitialIteractionHint.h"

// Stand-in for the tutorial until it is built: records the requests.
class TutorialManager : public Singleton<TutorialManager> {
public:
    // Rich-text prefix of the hints that refuse an action.
    static inline const std::string WrongColorPrefix = "<color=white>";
    int tutorialShown = 0;
    // The hints asked for, in order.
    std::vector<InitialIteractionHint> hintsAsked;
    // What ShowInitialInteractionHint answers (whether a hint was shown).
    bool hintAnswer = false;

    // What HasTutorialStepToAccomplish answers.
    bool stepsLeft = false;

    int guiHandHides = 0;

    // An error hint asked for: which, whether shifted left, and its number arguments.
    struct InteractionError {
        ErrorHint hint;
        bool shiftLeft = false;
        std::vector<float> arguments;
    };
    std::vector<InteractionError> errorsShown;

    void ShowTutorial() { ++tutorialShown; }
    void HideGuiHand() { ++guiHandHides; }
    bool HasTutorialStepToAccomplish() const { return stepsLeft; }
    void ShowInteractionError(ErrorHint hint, bool shiftLeft, std::vector<float> arguments = {}) {
        errorsShown.push_back({hint, shiftLeft, std::move(arguments)});
    }
    bool ShowInitialInteractionHint(InitialIteractionHint hint, bool shiftLeft) {
        (void)shiftLeft;
        hintsAsked.push_back(hint);
        return hintAnswer;
    }
};
