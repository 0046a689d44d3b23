#include <cstdlib>
#include <string>
#include <vector>

#include "engine/render/Screenshot.h"
#include "tests/shop/ShopFixture.h"
#include "tests/support/SceneScreenshot.h"
#include "ui/shop/ProductEntry.h"

using namespace engine;

namespace {
const char* const kTabNames[] = {"products",  "licenses", "bank",     "furniture",
                                 "equipment", "sections", "services", "items"};
}  // namespace

// The shop drawn over the store as the player sees it.
class ShopPictures_ : public ShopTest {
protected:
    // The picture is written to <folder>/shop-<name>.png when GROCELLA_TEST_SCREENSHOT_SHOP names a folder.
    static void Keep(const std::vector<uint8_t>& image, const std::string& name) {
        if (const char* folder = std::getenv("GROCELLA_TEST_SCREENSHOT_SHOP"))
            Screenshot::WritePng(std::string(folder) + "/shop-" + name + ".png", kScenePictureWidth,
                                 kScenePictureHeight, image);
    }
};

// Every tab draws a page of its own, every boxed item has a picture of its own, and in Arabic the catalogue
// is drawn anew.
TEST_F(ShopPictures_, EveryTabDrawsItsPageAndThePicturesRead) {
    Start([](Database& db) { SetPlayer(db, SaveKeys::StoreLevel, 3); });
    OpenComputer();
    if (ScenePicture(*loop).empty()) GTEST_SKIP() << "no OpenGL 3.3 here";
    std::vector<std::vector<uint8_t>> pages;
    for (int tab = 0; tab < static_cast<int>(std::size(kTabNames)); ++tab) {
        SCOPED_TRACE(kTabNames[tab]);
        TapTab(tab);
        Frames(10);
        pages.push_back(ScenePicture(*loop));
        Keep(pages.back(), kTabNames[tab]);
        for (int earlier = 0; earlier < tab; ++earlier)
            EXPECT_NE(pages[earlier], pages.back()) << "the same page as " << kTabNames[earlier];
    }

    // Every boxed item on sale shows a picture of its own, drawn from its template (a stand-in box would be
    // the same for every item without one).
    const std::pair<int, StoreView*> grids[] = {{0, shop->ProductStoreView.get()},
                                                {3, shop->FurnitureStoreView.get()},
                                                {4, shop->EquipmentStoreView.get()}};
    for (const auto& [tab, grid] : grids) {
        SCOPED_TRACE(kTabNames[tab]);
        std::vector<BaseProductEntry*> entries;  // a locked entry shows its locked view only
        for (BaseProductEntry* e : grid->Entries())
            if (e->CurrentProduct()->IsUnlocked()) entries.push_back(e);
        ASSERT_GE(entries.size(), 3u);
        for (size_t i = 0; i < entries.size(); ++i) {
            const Ref<ui::Image>& picture = entries[i]->ProductImage;
            const std::string name = entries[i]->CurrentProduct()->GetName();
            ASSERT_TRUE(picture && picture->sprite && !picture->sprite->pixels.empty()) << name;
            for (size_t j = 0; j < i; ++j)
                EXPECT_NE(entries[j]->ProductImage->sprite->pixels, picture->sprite->pixels)
                    << entries[j]->CurrentProduct()->GetName() << " and " << name << " look the same";
        }
    }

    TapTab(0);
    Frames(10);
    const std::vector<uint8_t> catalogue = ScenePicture(*loop);
    Localization::SetSelectedLocale("ar");
    Frames(10);
    const std::vector<uint8_t> arabic = ScenePicture(*loop);
    Keep(arabic, "products-ar");
    EXPECT_NE(arabic, catalogue);
    TapTab(5);
    Frames(10);
    Keep(ScenePicture(*loop), "sections-ar");
}
