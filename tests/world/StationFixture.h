#pragma once
#include <string>
#include <vector>

#include "StockFixture.h"
#include "core/catalogue/EquipmentData.h"
#include "engine/core/Engine.h"
#include "ui/screens/ActionsScreen.h"
#include "world/capabilities/ActionData.h"
#include "world/machines/Cup.h"
#include "world/machines/DrinkMachine.h"
#include "world/machines/LiquidStream.h"
#include "world/stations/Operable.h"

// A coffee machine from its shipped template at a point, known to the store as a catalogue piece.
inline Cupboard* MakeCoffeeMachine(Grocella* store, const glm::vec3& position) {
    engine::GameObject* object =
        engine::Instantiate(*engine::Templates::Get("prefabs/Equipment/CoffeeMachine.json"));
    object->transform().setPosition(position);
    auto* piece = object->GetComponent<Cupboard>();
    piece->productData = GameCatalogue::Shared().FindEquipment(302);
    piece->UUID = "coffee-machine";
    store->AddNewFurnitureIfNeeded(piece);
    return piece;
}

// A coffee machine standing on the floor, and a shelf stocked with coffee bags (its ingredient), both known
// to the store.
class StationTest : public StockTest {
protected:
    void SetUp() override {
        StockTest::SetUp();
        coffee = Product(ProductClass::COFFEE);
        bag = Product(ProductClass::COFFEE_BAG);
        shelf = MakeCupboard("Shelf1", {2, 0, 0});
        store->AddNewFurnitureIfNeeded(shelf);
        shelf->SpawnOnShelf(bag, 0, 12);
        MakeMachine();
        Frames(2);
    }

    void MakeMachine() {
        machinePiece = MakeCoffeeMachine(store, {0, 0, 0});
        machine = machinePiece->GetComponent<DrinkMachine>();
        station = machinePiece->GetComponent<Operable>();
    }

    int BagsLeft() const { return static_cast<int>(shelf->Shelves[0]->Products().size()); }

    ShopProduct* CupItem() const {
        Cup* cup = machine->GetCup();
        return cup ? cup->shopProduct() : nullptr;
    }

    ProductData* coffee = nullptr;
    ProductData* bag = nullptr;
    Cupboard* shelf = nullptr;
    Cupboard* machinePiece = nullptr;
    DrinkMachine* machine = nullptr;
    Operable* station = nullptr;
};
