#include <gtest/gtest.h>

#include <vector>

#include "StockFixture.h"
#include "world/store/Environment.h"
#include "world/store/ObjectSpawner.h"

namespace {

// A delivered box is stocked through the action buttons, then the game is saved, left and loaded again.
class StockDeliveryTest : public StockTest {
protected:
    // Restores the saved cupboards and boxes the way the furniture and delivery loaders do.
    void Reload() {
        loop.reset();
        ClearStaticEvents();
        loop = std::make_unique<engine::Loop>();
        BuildStock();
        for (const auto& record : saver->ShelvesToLoad()) {
            Cupboard* cupboard = MakeCupboard("Fridge", record->FurniturePosition);
            cupboard->saveSlotId = record->FurnitureIndex;
            for (const auto& entry : record->Products) {
                cupboard->AddProducts(entry.productDataId, entry.productCount, entry.shelfIndex);
            }
            restoredCupboards.push_back(cupboard);
        }
        for (const auto& record : saver->LoadCardboxes()) {
            restoredBoxes.push_back(MakeBox(GameCatalogue::Shared().FindProduct(record->ProductTypeId),
                                            record->ProductsNumber, record->Position));
        }
    }

    std::vector<Cupboard*> restoredCupboards;
    std::vector<Cardbox*> restoredBoxes;
};

}  // namespace

TEST_F(StockDeliveryTest, ADeliveredBoxFillsAShelfAndBothCountsSurviveAReload) {
    struct Case {
        const char* what;
        ProductClass product;
        int stockedBefore;  // already on the shelf
        int expectedOnShelf;
        int expectedInBox;
    };
    // Milk: 8 in a box, 8 spots on a fridge shelf. Cola: 12 in a box and 12 spots, 6 already there.
    const std::vector<Case> cases{
        {"box emptied", ProductClass::MILK, 0, 8, 0},
        {"shelf filled first", ProductClass::COLA, 6, 12, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProductData* product = Product(c.product);
        Cupboard* fridge = MakeCupboard("Fridge", {2, 0, 3});
        Shelf* shelf = fridge->Shelves[0].get();
        if (c.stockedBefore > 0) shelf->SpawnInitialProducts(product, c.stockedBefore);

        ObjectSpawner* spawner =
            loop->scene().CreateGameObject("CardboxSpawner")->AddComponent<ObjectSpawner>();
        environment->CardboxSpawner = spawner;
        engine::Transform* delivery = &spawner->transform();
        Cardbox* box = MakeBox(product, -1, {0, 0.2f, 0});
        box->transform().SetParent(delivery, true);
        Frames(2);

        // Picked up, opened and aimed at the shelf, then PLACE until the box refuses.
        interaction->GrabObject(box, true);
        Frames(30);
        interaction->PerformAction(ActionType::OPEN);
        EXPECT_TRUE(box->IsOpened());
        interaction->UpdateCurrentShelf(shelf);
        int placed = 0;
        while (box->HasProducts() && box->GetCanPlaceInfo(shelf).empty() && placed < 100) {
            interaction->PerformAction(ActionType::PLACE);
            ++placed;
        }
        Frames(60);
        EXPECT_EQ(static_cast<int>(shelf->Products().size()), c.expectedOnShelf);
        EXPECT_EQ(box->GetProductsNumber(), c.expectedInBox);

        // Left with the cupboard's shelves and the boxes stored, as the timed save and focus loss do.
        fridge->SaveData(false);
        saver->SaveCardboxes(std::vector<CardboxGeneral*>{box}, true);

        Reload();
        ASSERT_EQ(restoredCupboards.size(), 1u);
        ASSERT_EQ(restoredBoxes.size(), 1u);
        Shelf* restored = restoredCupboards[0]->Shelves[0].get();
        EXPECT_EQ(static_cast<int>(restored->Products().size()), c.expectedOnShelf);
        EXPECT_EQ(restored->CurrentProductData(), product);
        EXPECT_EQ(restoredBoxes[0]->GetProductsNumber(), c.expectedInBox);
        EXPECT_TRUE(restored->priceLabel);

        // Next case starts from a new game.
        restoredCupboards.clear();
        restoredBoxes.clear();
        loop.reset();
        ClearStaticEvents();
        DataSaver::ClearSave();
        SeedStoreWithoutCupboards();
        loop = std::make_unique<engine::Loop>();
        BuildStock();
    }
}
