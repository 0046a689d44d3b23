#pragma once
#include <string>
#include <utility>
#include <vector>

#include "StartSceneFixture.h"
#include "core/catalogue/ProductClass.h"
#include "world/checkout/CheckoutType.h"

class Checkout;
class StoreClient;

// The start scene with the player working the counter: customers put at its head, the items scanned with
// taps, and payments keyed in on the card terminal or counted out on the change pad.
class CheckoutFixture : public StartSceneFixture {
public:
    // The store's first counter; none before the scene has made it.
    Checkout* Counter() const;
    // A stand-in customer at the head of the counter's queue, being served, with catalogue items at the
    // given prices on the counter; some frames let them settle.
    StoreClient* SeatCustomer(Checkout* counter, CheckoutType pays,
                              const std::vector<std::pair<ProductClass, float>>& items);
    // The player stands at the counter's standing point, looks at the belt and taps the aimed counter.
    void StepBehindTheCounter(Checkout* counter);
    // Taps every item on the counter not yet scanned; each must be scanned by its tap. How many were tapped.
    int ScanCounter(Checkout* counter);

    // The amount of a "$1.23" or "1.23" text in cents.
    static int Cents(std::string text);
    // Types the amount on the shown card terminal's keys and confirms it.
    void TypeOnTerminal(int cents);
    // Taps the change pad's bills and coins for the amount, the largest piece first (no confirm).
    void GiveChange(int cents);
    // Gives the change and confirms it.
    void CountOutChange(int cents);
};
