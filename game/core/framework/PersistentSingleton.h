#pragma once
#include "core/framework/Singleton.h"

// A singleton whose scene object survives scene loads.
template <class T>
class PersistentSingleton : public Singleton<T> {
public:
    void Awake() override {
        Singleton<T>::Awake();
        this->gameObject()->DontDestroyOnLoad();
    }
};
