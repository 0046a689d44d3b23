#pragma once
#include "core/framework/StaticInstance.h"

// A scene manager with one live instance: a second copy destroys its own scene object.
template <class T>
class Singleton : public StaticInstance<T> {
public:
    void Awake() override {
        if (StaticInstance<T>::Instance) {
            engine::Destroy(this->gameObject());
            return;
        }
        StaticInstance<T>::Awake();
    }
};
