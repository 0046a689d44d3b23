#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// Gives a manager class T one static instance, set by its creation step.
template <class T>
class StaticInstance : public engine::Component {
public:
    // The registered instance; reads as empty once its scene object is destroyed.
    static inline engine::Ref<T> Instance;

    void Awake() override { Instance = dynamic_cast<T*>(this); }
};
