#pragma once

// What a queued customer looks at while waiting.
enum class LOOK_AROUND_STRATEGY : int {
    NONE = 0,
    LOOK_AT_SHELVES = 1,
    LOOK_AT_CABINET = 2,
};
