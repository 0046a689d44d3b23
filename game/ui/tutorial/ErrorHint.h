#pragma once

// Hints that tell the player a payment or change was wrong.
enum class ErrorHint : int {
    WrongPayment = 0,
    WrongChange = 1,
    ToMuchChange = 2,
    WrongChangeTooMuch = 3,
};
