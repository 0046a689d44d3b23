#pragma once

namespace engine {

// Where content sits in its box: rows top to bottom, columns left to right (row * 3 + column).
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

}  // namespace engine
