#pragma once

// The sound engine's banks; one bank per kind.
enum class ClipType { MUSIC = 0, WALK = 1, PLAYER = 2, GAMEPLAY = 3, UI_EFFECT = 4 };

// Clip indices in the MUSIC bank.
enum class MusicType { DEFAULT = 0, LEVEL1 = 1 };

// Clip indices in the WALK bank.
enum class PlayerWalk { STEP_1 = 0, STEP_2 = 1 };

// Clip indices in the PLAYER bank.
enum class PlayerEffect {
    OPEN = 0,
    THROW = 1,
    PUT_ON_SHELF = 2,
    DROP = 3,
    SCAN = 4,
    CASHIER_DRAWER = 5,
    PAYMENT_OK = 6,
    PAYMENT_WRONG = 7,
    BILL = 8,
    COIN = 9,
    PICK_UP = 10,
    TERMINAL_START = 11,
    COFFEE_BREW = 12,
    JUICER = 13
};

// Clip indices in the GAMEPLAY bank.
enum class GameplayEffect { PUT_ON_CHECKOUT = 0, TUTORIAL_DONE = 1 };

// Clip indices in the UI_EFFECT bank.
enum class UIClipType {
    TERMINAL_CLICK = 0,
    CLICK = 1,
    SHOW_SHOP = 2,
    NOTIFICATION = 3,
    COMPLETED = 4,
    WRONG = 5
};
