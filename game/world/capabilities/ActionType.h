#pragma once
// The action types are shared with the interface; world code may keep naming them here.
#include "core/actions/ActionType.h"
