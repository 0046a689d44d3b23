#pragma once
// The action assets are shared with the interface; world code may keep naming them here.
#include "core/actions/ActionData.h"
