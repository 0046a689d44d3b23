#include "world/customers/StoreClient.h"

#include <algorithm>

#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "world/checkout/Checkout.h"
#include "world/checkout/PaymentObject.h"
#include "world/products/ShopProduct.h"

namespace {
const auto reg = engine::RegisterComponent<StoreClient>("StoreClient");

void CrossOff(std::vector<ProductData*>& list, const ProductData* product) {
    auto found = std::find(list.begin(), list.end(), product);
    if (found != list.end()) list.erase(found);
}
}  // namespace

void StoreClient::RegisterProductAsBought(ShopProduct* prod) {
    if (!prod) return;
    boughtProducts.emplace_back(prod);
    CrossOff(clientsShoppingList, prod->productData);
    CrossOff(productsToTakeFromCupboard, prod->productData);
    CrossOff(NextProductsToBuy, prod->productData);
    prod->SetCurrentPrice();
}

bool StoreClient::MoveInQueue(engine::Transform* pos) {
    if (!pos) return false;
    transform().setPosition(pos->position());
    return true;
}

void StoreClient::StartPayment() {
    engine::Transform* hand = MoneyPos ? MoneyPos.get() : &transform();
    engine::GameObject* object = gameObject()->scene()->CreateGameObject(
        currentCheckoutType == CheckoutType::Card ? "Card" : "Cash", hand);
    auto* payment = object->AddComponent<PaymentObject>();
    payment->PaymentType = currentCheckoutType;
    payment->Init(this);
}

void StoreClient::PayByCard(engine::Transform* card) {
    Checkout* queuedAt = checkout.get();
    if (card) {
        cardObj = card->gameObject();
        if (queuedAt && queuedAt->CardPos) card->SetParent(queuedAt->CardPos.get(), false);
    }
    if (queuedAt) queuedAt->StartPayment(CheckoutType::Card);
}

void StoreClient::PayByCash() {
    if (Checkout* queuedAt = checkout.get()) queuedAt->StartPayment(CheckoutType::Cash);
}

void StoreClient::LeaveShop(engine::Transform* leave) {
    if (cardObj) engine::Destroy(cardObj.get());
    cardObj = nullptr;
    if (leave) transform().setPosition(leave->position());
}
