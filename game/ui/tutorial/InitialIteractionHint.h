#pragma once

// First-time interaction hints shown to beginners.
enum class InitialIteractionHint : int {
    TapToScan = 0,
    TapMoney = 1,
    TapCard = 2,
    GiveTheChange = 3,
    EnterPayment = 4,
    SetPriceUseSlider = 5,
    BringCake = 6,
    ChooseCake = 7,
    BringCoffee = 8,
    TakeCoffee = 9,
};
