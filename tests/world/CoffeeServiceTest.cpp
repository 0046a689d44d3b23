#include <gtest/gtest.h>

#include "CheckoutFixture.h"
#include "StationFixture.h"

namespace {

// The checkout with a coffee machine beside it and coffee bags on a shelf.
class CoffeeServiceTest : public CheckoutTest {
protected:
    void SetUp() override {
        CheckoutTest::SetUp();
        coffee = Product(ProductClass::COFFEE);
        Cupboard* bags = MakeCupboard("Shelf1", {4, 0, 0});
        store->AddNewFurnitureIfNeeded(bags);
        bags->SpawnOnShelf(Product(ProductClass::COFFEE_BAG), 0, 12);
        machinePiece = MakeCoffeeMachine(store, {1.2f, 0.9f, 2});
        machine = machinePiece->GetComponent<DrinkMachine>();
        coffee->SetMyStorePrice(2.5f);
        Frames(2);
    }

    ProductData* coffee = nullptr;
    Cupboard* machinePiece = nullptr;
    DrinkMachine* machine = nullptr;
};

}  // namespace

// A customer asks for a coffee at the checkout; the player steps to the machine, stands a cup, pours it,
// hands the full cup over onto the counter, scans it and takes the card payment on the terminal.
TEST_F(CoffeeServiceTest, ACustomerIsServedACoffeeMadeAtTheMachine) {
    StoreClient* client = Client("Customer", CheckoutType::Card);
    client->clientsShoppingList = {coffee};
    client->productsToTakeFromCupboard = {coffee};
    checkout->StartCheckout(client);
    ui->ShowInGame();

    checkout->OnInteractionAction();
    ASSERT_EQ(interaction->CurrentCheckout(), checkout);
    PressAction(ActionType::PREPARE_COFFEE);
    ASSERT_EQ(interaction->currentlyOperated.get(), machinePiece->GetComponent<Operable>());
    EXPECT_EQ(OfferedActions(), (std::vector<ActionType>{ActionType::STAND_CUP, ActionType::LEAVE}));

    PressAction(ActionType::STAND_CUP);
    Cup* cup = machine->GetCup();
    ASSERT_NE(cup, nullptr);
    EXPECT_EQ(OfferedActions(), (std::vector<ActionType>{ActionType::ACT, ActionType::LEAVE}));
    Frames(50);
    PressAction(ActionType::ACT);
    for (int frame = 0; frame < 300 && !cup->IsFullEnough(); ++frame) Frames(1);
    ASSERT_TRUE(cup->IsFullEnough());
    ShopProduct* drink = cup->shopProduct();
    ASSERT_TRUE(drink->CanInteract) << "the full cup waits to be taken";

    // Taken from the machine it goes onto the counter; the player is back at the checkout.
    drink->OnInteractionAction();
    Frames(60);
    EXPECT_EQ(drink->AssignedCheckout(), checkout);
    EXPECT_TRUE(client->NextProductsToBuy().empty());
    EXPECT_EQ(interaction->currentlyOperated.get(), checkout);
    EXPECT_FLOAT_EQ(drink->currentPrice, 2.5f);

    drink->OnInteractionAction();
    EXPECT_EQ(checkout->toPayAmount->text, "$2.50");
    PaymentObject* card = HeldPayment(client);
    ASSERT_NE(card, nullptr);
    card->OnInteractionAction();
    ASSERT_TRUE(terminalPad->IsVisible());
    const float dollars = saver->GetDollars();
    Press({"2", ".", "5", "OK"});
    EXPECT_NEAR(saver->GetDollars(), dollars + 2.5f, 1e-3f);
    EXPECT_EQ(checkout->GetQueueLength(), 0);
}
