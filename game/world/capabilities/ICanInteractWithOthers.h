#pragma once
#include <string>

class Interactable;

// A held tool that works on other interactables (the mop on blots).
class ICanInteractWithOthers {
public:
    virtual ~ICanInteractWithOthers() = default;
    virtual bool CanInteractWith(Interactable* interactable) = 0;
    virtual void HandleInteractionOn(Interactable* interactable) = 0;
    // Localization key of the info line while aiming at interactable, or empty for none.
    virtual std::string GetInteractionInfoKey(Interactable* interactable) = 0;
};
