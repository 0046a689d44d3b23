#pragma once

// A checkout's answer to the change counted out on the change pad.
enum class GiveChangeResult : int {
    OK = 0,          // change accepted; the payment is complete
    NOT_ENOUGH = 1,  // less change was given than is due
    TOO_MUCH = 2,    // the income would be negative and leave the player below 10 dollars
};
