#pragma once
namespace Quarrystone::PeltrowGame::Input {

// Where a finger must go down to start driving a drag control.
enum class OnScreenAllowedArea : int {
    WholeScreen = 0,
    LeftSide = 1,
    RightSide = 2,
};

}  // namespace Quarrystone::PeltrowGame::Input
