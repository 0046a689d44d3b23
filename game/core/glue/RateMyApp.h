#pragma once
#include "core/framework/Singleton.h"

// Stand-in for the rate-the-app prompt: counts the requests.
class RateMyApp : public Singleton<RateMyApp> {
public:
    int asked = 0;
    void ShowRateApp() { ++asked; }
};
