#pragma once

// Progress of the controls tutorial: waiting for a look, looking, waiting for a move, done.
enum class ControlsTutorialState : int { NONE = 0, DRAG = 1, MOVE = 2, DONE = 3 };
