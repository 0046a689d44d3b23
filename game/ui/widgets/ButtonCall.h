#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"

// Binds the click of the button on its object to a game operation named in scene data ("GameManager.EndDay").
// The operations a scene may name are registered by name; an unknown name is logged when the object is
// created and the button then does nothing.
class ButtonCall : public engine::Component {
public:
    std::string call;

    void Awake() override;
    void OnDestroy() override;
    // Runs the named operation.
    void Invoke();

    // The operation of that name, or null.
    static const std::function<void()>* Find(const std::string& name);
};
