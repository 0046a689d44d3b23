#pragma once
#include "core/pool/ComponentPool.h"
#include "world/dirt/Blot.h"

// The scene's pool of floor blots, a scene object holding the blot template.
class BlotsPool : public ComponentPool<Blot> {};
