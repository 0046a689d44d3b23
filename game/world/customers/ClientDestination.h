#pragma once

// Where a customer is heading. Customers use Shelf (also the starting value), Checkout (a queue spot, the
// head included) and Exit.
enum class ClientDestination : int {
    Shelf = 0,
    Queue = 1,
    Checkout = 2,
    Exit = 3,
    None = 4,
    WaitForClerk = 5,
};
