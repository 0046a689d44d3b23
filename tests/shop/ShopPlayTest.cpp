#include <cmath>

#include <glm/geometric.hpp>

#include "core/catalogue/ProductLicenseData.h"
#include "core/catalogue/SectionData.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/render/Camera.h"
#include "tests/shop/ShopFixture.h"
#include "ui/shop/LicenseStoreEntry.h"
#include "ui/shop/ProductEntry.h"
#include "ui/shop/SectionBuyEntry.h"
#include "ui/shop/ShopText.h"
#include "world/boxes/CardboxFurniture.h"
#include "world/interaction/InteractionSystem.h"
#include "world/player/PlayerManager.h"
#include "world/player/PlayerObject.h"
#include "world/stations/Computer.h"
#include "world/store/Environment.h"
#include "world/store/Grocella.h"
#include "world/store/ObjectSpawner.h"

using namespace engine;

namespace {
constexpr glm::vec2 kCentre{640, 360};
// Where a drag turns the view: the right half of the screen.
constexpr glm::vec2 kLookFrom{960, 360};

std::string TextOf(const Ref<ui::Text>& text) {
    return text ? text->text() : "<none>";
}

// Signed angle in degrees from a to b around the vertical.
float YawBetween(glm::vec3 a, glm::vec3 b) {
    return glm::degrees(std::atan2(a.x * b.z - a.z * b.x, a.x * b.x + a.z * b.z));
}
float Pitch(glm::vec3 direction) {
    return glm::degrees(std::asin(glm::clamp(glm::normalize(direction).y, -1.0f, 1.0f)));
}
}  // namespace

// The player in the start scene with the mouse and the keyboard only: walks to the store computer, taps it
// and shops with clicks.
class ShopAtTheComputer : public ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        Input::Reset();
    }
    void TearDown() override {
        Input::Reset();
        ShopTest::TearDown();
    }

    void Begin(const std::function<void(Database&)>& edit) {
        Start(edit);
        interaction = InteractionSystem::Instance.get();
        ASSERT_TRUE(interaction && interaction->PlayerCamera);
        body = PlayerManager::Instance ? PlayerManager::Instance->PlayerObject() : nullptr;
        ASSERT_NE(body, nullptr);
        computer = loop->scene().FindObjectOfType<Computer>();
        ASSERT_NE(computer, nullptr) << "the store computer stands in the start scene";
    }

    // A new run of the game over the files the last one wrote.
    void Restart() {
        loop.reset();
        GameTest::ClearStaticEvents();
        Input::Reset();
        loop = std::make_unique<Loop>();
        ASSERT_TRUE(SceneFile::Load(loop->scene(), "scenes/Store.json"));
        Idle(30);
        saver = DataSaver::Instance.get();
        ASSERT_NE(saver, nullptr);
    }

    void Frame(bool pressed = false, glm::vec2 pointer = kCentre, float delta = 1.0f / 60.0f) {
        Input::BeginFrame();
        Input::SetMousePosition(pointer);
        if (pressed != Input::GetMouseButton(0)) Input::SetMouseButton(0, pressed);
        loop->Step(delta);
    }
    void Idle(int frames, float delta = 1.0f / 60.0f) {
        for (int i = 0; i < frames; ++i) Frame(false, kCentre, delta);
    }
    // A mouse click in the middle of an interface object, held for a few frames, then the button's animation.
    void Click(GameObject* target) {
        ASSERT_NE(target, nullptr);
        ASSERT_TRUE(target->activeInHierarchy()) << target->name();
        const glm::vec2 at = target->GetComponent<ui::RectTransform>()->ScreenRect().center();
        ASSERT_TRUE(at.x > 0 && at.x < 1280 && at.y > 0 && at.y < 720) << target->name() << " is off screen";
        for (int i = 0; i < 3; ++i) Frame(true, at);
        Frame(false, at);
        Idle(12);
    }
    void ClickTab(int index) {
        Click(shop->MainTabs[index]->gameObject());
        Idle(10);
    }

    glm::vec3 Eye() const { return interaction->PlayerCamera->transform().position(); }
    glm::vec3 Looking() const { return interaction->PlayerCamera->transform().forward(); }
    glm::vec3 ComputerCentre() const { return computer->transform().position() + glm::vec3(0, 0.23f, 0); }

    // Turns the view onto the point with one drag on the look half of the screen, steered frame by frame; the
    // drag's direction and scale are measured on its first moves, past the distance at which a drag starts.
    void LookAt(glm::vec3 target) {
        const auto errors = [&] {
            const glm::vec3 to = target - Eye();
            return glm::vec2(YawBetween(Looking(), to), Pitch(to) - Pitch(Looking()));
        };
        glm::vec2 pointer = kLookFrom;
        Frame(true, pointer);
        for (int i = 0; i < 3; ++i) Frame(true, pointer += glm::vec2(8, 8));
        glm::vec2 perPixel{0, 0};
        for (int axis = 0; axis < 2; ++axis) {
            const glm::vec2 before = errors();
            glm::vec2 step{0, 0};
            step[axis] = 10;
            for (int i = 0; i < 2; ++i) Frame(true, pointer += step);
            perPixel[axis] = (errors()[axis] - before[axis]) / 20.0f;
            ASSERT_GT(std::abs(perPixel[axis]), 1e-4f) << "a drag on axis " << axis << " turns the view";
        }
        for (int i = 0; i < 120; ++i) {
            const glm::vec2 left = errors();
            if (std::abs(left.x) < 0.5f && std::abs(left.y) < 0.5f) break;
            pointer += glm::clamp(-left / perPixel, glm::vec2(-40), glm::vec2(40));
            Frame(true, pointer);
        }
        Frame(false, pointer);
        const glm::vec2 left = errors();
        EXPECT_LT(std::abs(left.x), 1.0f);
        EXPECT_LT(std::abs(left.y), 1.5f);
    }

    // Walks with W towards the point until it is within reach, then looks at it.
    void WalkUpTo(glm::vec3 target, float reach) {
        const auto away = [&] {
            const glm::vec3 at = body->transform().position();
            return glm::length(glm::vec2(target.x - at.x, target.z - at.z));
        };
        for (int leg = 0; leg < 6 && away() > reach; ++leg) {
            glm::vec3 level = target;
            level.y = Eye().y;
            LookAt(level);
            Input::SetKey(KeyCode::W, true);
            for (int i = 0; i < 240 && away() > reach; ++i) Idle(1);
            Input::SetKey(KeyCode::W, false);
            Idle(5);
        }
        ASSERT_LE(away(), reach + 0.2f);
        LookAt(target);
        Idle(3);
    }

    // A tap at the middle of the screen, where the player aims.
    void TapAim() {
        Frame(true);
        Frame(false);
        Idle(20);
    }

    // The grid entries of a view with their current item's kind.
    template <class T>
    std::vector<T*> EntriesOf(StoreView* view) {
        std::vector<T*> entries;
        for (BaseProductEntry* e : view->Entries())
            if (auto* t = dynamic_cast<T*>(e)) entries.push_back(t);
        return entries;
    }

    InteractionSystem* interaction = nullptr;
    PlayerObject* body = nullptr;
    Computer* computer = nullptr;
};

// The whole road of a purchase: the player walks to the computer and taps it; buys a licence, puts two
// products and a shelf unit in the cart and orders them; comes back and buys the first section. The save
// holds the licence, the section, the pending orders and the lower dollars; the orders arrive as boxes in the
// delivery area and are still there in the next run of the game.
TEST_F(ShopAtTheComputer, AWalkToTheComputerBuysStockFurnitureALicenceAndASection) {
    constexpr float kDollars = 5000.0f;
    Begin([](Database& db) {
        SetPlayer(db, SaveKeys::Dollars, kDollars);
        SetPlayer(db, SaveKeys::StoreLevel, 3);
    });
    ASSERT_FALSE(shop->IsVisible());
    WalkUpTo(ComputerCentre(), 1.4f);
    ASSERT_EQ(interaction->toInteract.get(), computer) << "the computer is under the aim";
    TapAim();
    ASSERT_TRUE(shop->IsVisible());
    EXPECT_TRUE(interaction->inputLocked);

    // A licence the store level allows.
    ClickTab(1);
    LicenseStoreEntry* licenceEntry = nullptr;
    for (LicenseStoreEntry* e : EntriesOf<LicenseStoreEntry>(shop->LicenseStoreView.get())) {
        const auto* data = static_cast<ProductLicenseData*>(e->CurrentProduct());
        if (!data->IsUnlocked() && data->HasRequiredStoreLevel()) {
            licenceEntry = e;
            break;
        }
    }
    ASSERT_NE(licenceEntry, nullptr);
    auto* licence = static_cast<ProductLicenseData*>(licenceEntry->CurrentProduct());
    Click(licenceEntry->AddButton->gameObject());
    ASSERT_TRUE(licence->IsUnlocked());
    EXPECT_TRUE(licenceEntry->OwnedObject->activeInHierarchy());
    float spent = licence->GetPrice();

    // Two products of two boxes each, and one shelf unit.
    ClickTab(0);
    const auto products = EntriesOf<ProductEntry>(shop->ProductStoreView.get());
    ASSERT_GE(products.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        Click(products[i]->PlusButton->gameObject());
        Click(products[i]->AddButton->gameObject());
        spent += 2 * products[i]->CurrentProduct()->GetBoxPrice();
    }
    ClickTab(3);
    const auto furniture = EntriesOf<ProductEntry>(shop->FurnitureStoreView.get());
    ASSERT_FALSE(furniture.empty());
    GeneralProduct* piece = furniture[0]->CurrentProduct();
    Click(furniture[0]->AddButton->gameObject());
    spent += piece->GetBoxPrice();
    CartControll* bar = shop->ProductStoreView->Cart.get();
    EXPECT_EQ(TextOf(bar->Amount), "5");
    EXPECT_EQ(TextOf(bar->Price), ShopText::TwoDecimalPrice(spent - licence->GetPrice()));
    Click(bar->BuyButton->gameObject());
    Idle(20);
    EXPECT_FALSE(shop->IsVisible());
    EXPECT_FALSE(interaction->inputLocked);
    ASSERT_EQ(OrdersManager::Instance->orders.size(), 3u);

    // Back at the computer: the first section.
    TapAim();
    ASSERT_TRUE(shop->IsVisible());
    EXPECT_EQ(TextOf(bar->Amount), "0") << "a new opening starts an empty cart";
    ClickTab(5);
    auto* section = dynamic_cast<SectionBuyEntry*>(shop->SectionsView->updatables.at(0).get());
    ASSERT_NE(section, nullptr);
    Grocella* store = Environment::Instance ? Environment::Instance->Store() : nullptr;
    ASSERT_TRUE(store && store->MovableWall && store->BaseWallPos && store->NextMovePos);
    const glm::vec3 wallBefore = store->MovableWall->position();
    Click(section->BuyButton->gameObject());
    EXPECT_TRUE(section->owned->activeInHierarchy());
    spent += section->CurrentSection()->GetPrice();
    Click(Find("CloseButton"));
    EXPECT_FALSE(shop->IsVisible());
    Idle(90);
    const glm::vec3 step = store->NextMovePos->position() - store->BaseWallPos->position();
    EXPECT_LT(glm::distance(store->MovableWall->position(), wallBefore + step), 1e-3f)
        << "the enlargement wall moved one section";

    {
        Database db = LastWrittenSave();
        const auto dollars =
            db.GetValue<float>(SaveKeys::PlayerTable, SaveKeys::PlayerEntry, SaveKeys::Dollars);
        ASSERT_TRUE(dollars.has_value());
        EXPECT_NEAR(*dollars, kDollars - spent, 1e-2f);
        EXPECT_EQ(db.GetValue<int>(SaveKeys::PlayerTable, SaveKeys::PlayerEntry, SaveKeys::StoreEnlargments),
                  1);
        const auto licences =
            db.Get<IntListValue>(SaveKeys::PlayerTable, SaveKeys::PlayerEntry, SaveKeys::Licenses);
        ASSERT_TRUE(licences);
        EXPECT_NE(std::find(licences->value.begin(), licences->value.end(), licence->productId),
                  licences->value.end());
        EXPECT_EQ(db.GetValue<int>(SaveKeys::OrdersTable, SaveKeys::OrdersEntry, SaveKeys::CurrentOrders), 3);
    }

    // The orders arrive in the delivery area on the pavement.
    Environment* environment = Environment::Instance.get();
    for (int i = 0; i < 60 * 40 && !OrdersManager::Instance->orders.empty(); ++i) Idle(1);
    Idle(120);
    EXPECT_TRUE(OrdersManager::Instance->orders.empty());
    const auto boxes = environment->GetAllCardboxes();
    EXPECT_EQ(boxes.size(), 5u);
    const glm::vec3 area = environment->CardboxSpawner->transform().position();
    int furnitureBoxes = 0;
    for (CardboxGeneral* box : boxes) {
        const glm::vec3 at = box->transform().position();
        EXPECT_NEAR(at.x, area.x, 1.6f);
        EXPECT_NEAR(at.z, area.z, 1.0f);
        furnitureBoxes += dynamic_cast<CardboxFurniture*>(box) != nullptr;
    }
    EXPECT_EQ(furnitureBoxes, 1);

    // The next run of the game finds the boxes, the licence and the section.
    const int licenceId = licence->productId;
    Restart();
    EXPECT_EQ(Environment::Instance->GetAllCardboxes().size(), 5u);
    EXPECT_TRUE(OrdersManager::Instance->orders.empty());
    EXPECT_EQ(saver->GetStoreEnlargements(), 1);
    EXPECT_NEAR(saver->GetDollars(), kDollars - spent, 1e-2f);
    bool owned = false;
    for (ProductLicenseData* l : ProductManager::Instance->LicensedProducts)
        owned = owned || (l->productId == licenceId && l->IsUnlocked());
    EXPECT_TRUE(owned);
}
