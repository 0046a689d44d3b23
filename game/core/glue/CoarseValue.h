#pragma once

// The attribution SDK's coarse band of a conversion value.
enum class CoarseValue : int { LOW = 0, MEDIUM = 1, HIGH = 2 };
