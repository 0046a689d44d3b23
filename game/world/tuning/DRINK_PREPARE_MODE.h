#pragma once

// How the drink machines offer their actions.
enum class DRINK_PREPARE_MODE : int {
    ALL_SEPARATED = 0,             // a cup first (cup action), then pouring once a cup is in place
    CUP_AND_POURING_COMBINED = 1,  // pouring offered at once; it stands a cup first when none is there
    ALL_AT_ONCE = 2,               // pouring starts by itself at the machine; no buttons while serving
};
