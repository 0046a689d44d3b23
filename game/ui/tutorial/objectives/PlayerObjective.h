#pragma once
#include <string>

#include "engine/core/Component.h"

// One tutorial step: the tutorial activates it, hears from it when its progress changes, asks whether it is
// completed and lets it clean up. Each kind waits for one thing the player does.
class PlayerObjective : public engine::Component {
public:
    // Text key of the step's description.
    std::string description;
    bool stepCompleted = false;
    // Selects the panel title: the tutorial's title when true, the objective's when false.
    bool TutorialObjective = true;

    // Starts waiting; may complete at once when the goal is already met.
    virtual void SetActive() {}
    // Stops waiting and removes the step's pointers.
    virtual void HandleDone() {}
    virtual std::string GetDescription();
    virtual bool IsCompleted() { return stepCompleted; }

protected:
    // Marks the step done and tells the tutorial.
    void Complete();
};
