#pragma once
#include "core/framework/Singleton.h"
#include "core/interfaces/ISavable.h"

// The store's surroundings: deliveries, cardboxes, price labels and day light; stores the cupboards with
// their shelf contents and the cardboxes.
class Environment : public Singleton<Environment>, public ISavable {};
