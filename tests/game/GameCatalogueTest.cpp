/*
 * Tests the catalogue loader from two sides: the shipped data must load without errors and keep
 * rules that span several files, and deliberately broken data must still yield its good entries.
 * Each catalogue test calls GameCatalogue::Load("data") itself, so no catalogue is shared between
 * tests. The name "data" is resolved under the asset root, which is how the fixture for broken
 * files redirects the same call to a temporary folder. The last test needs no catalogue and asks a
 * bare ProductData for assets that do not exist.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "core/catalogue/GameCatalogue.h"
#include "engine/core/Log.h"
#include "engine/platform/Assets.h"

namespace {

// Every id of one kind appears once.
template <class T>
void ExpectUniqueIds(const std::vector<T*>& items, const char* kind) {
    // insert().second is false when the id is already in the set, so ids 1, 2, 1 give one failure,
    // at the third item. EXPECT lets the loop go on and report further repeats.
    std::set<int> ids;
    for (const T* item : items)
        EXPECT_TRUE(ids.insert(item->productId).second) << kind << " id " << item->productId;
}

// The pointers are borrowed from the catalogue and are valid only while it lives, so callers keep
// the catalogue in a local variable.
std::vector<ProductData*> Products(const GameCatalogue& catalogue) {
    std::vector<ProductData*> out;
    for (const auto& product : catalogue.products) out.push_back(product.get());
    return out;
}

}  // namespace

TEST(GameCatalogueData, ShippedAssetsLoadWithoutErrors) {
    // The capture has to exist before Load runs, or the lines logged while loading would be
    // missed.
    engine::LogCapture capture;
    const auto catalogue = GameCatalogue::Load("data");
    EXPECT_EQ(catalogue->loadErrors, 0);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0);
    EXPECT_FALSE(catalogue->licenses.empty());
    EXPECT_FALSE(catalogue->furniture.empty());
    EXPECT_FALSE(catalogue->equipment.empty());
    EXPECT_FALSE(catalogue->sections.empty());
    const auto [start, end] = catalogue->gameData.GetDayTimesData();
    EXPECT_LT(start, end);
    EXPECT_GE(catalogue->gameData.checkoutsForLevel.size(), 2u);
}

TEST(GameCatalogueData, IdsAreUniquePerKindAndEveryProductClassIsSold) {
    const auto catalogue = GameCatalogue::Load("data");
    // Ids are compared within one kind only; a product and a licence may carry the same number.
    ExpectUniqueIds(Products(*catalogue), "product");
    ExpectUniqueIds(catalogue->Licenses(), "licence");
    ExpectUniqueIds(catalogue->Furniture(), "furniture");
    ExpectUniqueIds(catalogue->Equipment(), "equipment");
    // Sections are keyed by sectionId instead of productId, so the template above does not fit
    // them.
    std::set<int> sectionIds;
    for (const SectionData* section : catalogue->Sections())
        EXPECT_TRUE(sectionIds.insert(section->sectionId).second);

    std::set<ProductClass> classes;
    for (const ProductData* product : Products(*catalogue)) classes.insert(product->productClass);
    // Counting starts at 1, so enum value 0 need not be on sale. The cast relies on the values
    // running without gaps up to EnumCount - 1.
    for (size_t i = 1; i < EnumCount<ProductClass>(); ++i) {
        EXPECT_TRUE(classes.count(static_cast<ProductClass>(i))) << EnumName(static_cast<ProductClass>(i));
    }
}

TEST(GameCatalogueData, LicencesHoldExistingProductsAndRiseInLevel) {
    const auto catalogue = GameCatalogue::Load("data");
    // Starts with the machine products and gains every licensed one below. A set counts a product
    // once even if several licences hold it, which makes the size comparable with the full product
    // list.
    std::set<const ProductData*> sold(catalogue->operableProducts.begin(), catalogue->operableProducts.end());
    // Starting at -1 lets the first licence require level 0. The comparison below is strict, so
    // levels 1, 2, 2 fail at the third licence.
    int previousLevel = -1;
    for (const ProductLicenseData* license : catalogue->Licenses()) {
        EXPECT_FALSE(license->licensedProducts.empty()) << license->productId;
        for (const ProductData* product : license->licensedProducts) {
            // This must be an ASSERT, since the next line dereferences the pointer.
            ASSERT_NE(product, nullptr);
            // Compares addresses, not just ids: the licence has to point at the catalogue's own
            // object, otherwise the count of sold products would mix in copies.
            EXPECT_EQ(catalogue->FindProduct(product->productId), product);
            sold.insert(product);
        }
        EXPECT_GT(license->requiredStoreLevel, previousLevel) << license->productId;
        previousLevel = license->requiredStoreLevel;
    }
    // Every product reaches the store either through a licence or from a machine.
    EXPECT_EQ(sold.size(), catalogue->products.size());
    for (const ProductData* product : catalogue->operableProducts) {
        EXPECT_TRUE(product->storageType == StorageType::COFFEE_MACHINE ||
                    product->storageType == StorageType::JUICE_SQUEEZER);
    }
}

TEST(GameCatalogueData, EveryProductLeavesAMarginCustomersAccept) {
    const auto catalogue = GameCatalogue::Load("data");
    for (const ProductData* product : Products(*catalogue)) {
        // Adds the product class to the message of any failure in this pass of the loop.
        SCOPED_TRACE(std::string(EnumName(product->productClass)));
        EXPECT_GT(product->marketPrice, product->unitPrice);
        EXPECT_GT(product->premiumPriceFactor, 1.0f);
        // Both sides are scaled by the market price, so for a positive price this compares the two
        // factors: at price 2.0 with factors 1.5 and 1.8 it checks 3.0 against 3.6.
        EXPECT_LE(product->maxPriceFactor * product->marketPrice,
                  product->affordableFactor * product->marketPrice);
        EXPECT_FALSE(product->shelfPlacingType.empty());
    }
}

// Broken files: each bad entry is refused with a log line and the rest still load.
class GameCatalogueBrokenFiles : public ::testing::Test {
protected:
    // The asset root is global state, so the old one is saved before it is replaced. The test's
    // name in the path keeps tests of one run out of each other's folders.
    void SetUp() override {
        previousRoot_ = engine::Assets::Root();
        root_ = std::filesystem::temp_directory_path() /
                ("catalogue-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(root_ / "data");
        engine::Assets::SetRoot(root_);
    }
    // The root is put back before the folder goes, so it does not point at a deleted directory.
    void TearDown() override {
        engine::Assets::SetRoot(previousRoot_);
        std::filesystem::remove_all(root_);
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // following Load reads it.
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(root_ / "data" / name) << text;
    }

    std::filesystem::path root_;
    std::filesystem::path previousRoot_;
};

TEST_F(GameCatalogueBrokenFiles, BadEntriesAreRefusedAndMissingFilesGiveEmptyLists) {
    Write("GameData.json", R"({"dayStartTime": 50000, "dayEndTime": 40000})");
    // Two of these seven entries survive: the first with id 1, and id 5. The others fall to a
    // repeated id, an unknown class name, the class NONE, a missing id and a quantity of 0. Id 5
    // also shows that a class may be given as a number.
    Write("Products.json", R"({"products": [
        {"productId": 1, "productClass": "COLA", "marketPrice": 1.2},
        {"productId": 1, "productClass": "MILK"},
        {"productId": 2, "productClass": "NOT_A_CLASS"},
        {"productId": 3, "productClass": "NONE"},
        {"productClass": "MILK"},
        {"productId": 4, "productClass": 45, "quantity": 0},
        {"productId": 5, "productClass": 45, "storageType": "FRIDGE", "otherStorageTypes": ["SHELF"]}
    ]})");
    // Product 77 does not exist. Only that reference is dropped: the licence stays and keeps
    // product 1.
    Write("Licenses.json",
          R"({"licenses": [{"productId": 9, "licensedProducts": [1, 77]}], "operableProducts": [5]})");
    Write("Sections.json", "not json");
    engine::LogCapture capture;
    const auto catalogue = GameCatalogue::Load("data");

    // ASSERT guards the indexing below, which would run out of bounds on a shorter list.
    ASSERT_EQ(catalogue->products.size(), 2u);
    EXPECT_EQ(catalogue->products[0]->productClass, ProductClass::COLA);
    // The entry names no unitPrice, so this pins the value a product gets without one.
    EXPECT_FLOAT_EQ(catalogue->products[0]->unitPrice, 0.99f);
    EXPECT_EQ(catalogue->products[1]->storageType, StorageType::FRIDGE);
    // SHELF appears only in otherStorageTypes, so the query has to look beyond the main storage
    // type.
    EXPECT_TRUE(catalogue->products[1]->ProvidesStorageType(StorageType::SHELF));
    EXPECT_FALSE(catalogue->products[1]->ProvidesStorageType(StorageType::CABINET));
    ASSERT_EQ(catalogue->licenses.size(), 1u);
    EXPECT_EQ(catalogue->licenses[0]->licensedProducts.size(), 1u);
    // The licence gives no level either; 2 is what it gets when the field is left out.
    EXPECT_EQ(catalogue->licenses[0]->requiredStoreLevel, 2);
    ASSERT_EQ(catalogue->operableProducts.size(), 1u);
    EXPECT_TRUE(catalogue->furniture.empty());
    EXPECT_TRUE(catalogue->sections.empty());
    // The day that ends before it starts is refused for the default one.
    EXPECT_FLOAT_EQ(catalogue->gameData._dayStartTime, 8 * 3600.0f);
    EXPECT_TRUE(capture.Contains("repeats id 1"));
    EXPECT_TRUE(capture.Contains("unknown product: 77"));
    // A lower bound, so further errors from the same files do not break the test.
    EXPECT_GE(catalogue->loadErrors, 9);
}

// Templates and pictures that are not among the assets: none, with the prefab's error on every request.
TEST(GameCatalogueData, MissingTemplatesAndPicturesAnswerNone) {
    ProductData product;
    product.productPrefabName = "Products/NoSuchThing";
    product.spritePathName = "Products/NoSuchThing";
    engine::LogCapture capture;
    EXPECT_EQ(product.ProductPrefab(), nullptr);
    EXPECT_EQ(product.ProductPrefab(), nullptr);
    // The expected text shows that the prefab name is prefixed with "_Prefabs/" before the lookup.
    EXPECT_EQ(capture.Count(engine::LogLevel::Error,
                            "Failed to load prefab for path: _Prefabs/Products/NoSuchThing"),
              2);
    EXPECT_EQ(product.ProductSprite(), nullptr);
}
