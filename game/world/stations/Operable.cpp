#include "world/stations/Operable.h"

#include <algorithm>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "world/capabilities/IOperableProductProvider.h"
#include "world/furniture/Furniture.h"
#include "world/interaction/InteractionSystem.h"

static const auto reg = engine::RegisterComponent<Operable>("Operable")
                            .Field("operableDistance", &Operable::operableDistance)
                            .Field("viewLowering", &Operable::viewLowering)
                            .Field("lookAtPoint", &Operable::lookAtPoint)
                            .Field("approachPosition", &Operable::approachPosition);

glm::vec3 Operable::OperableLookAt() {
    return lookAtPoint ? lookAtPoint->position() : transform().position();
}

std::vector<ProductData*> Operable::GetAvailableProducts() {
    std::vector<ProductData*> products;
    for (auto* provider : gameObject()->GetComponents<Interfaces::IOperableProductProvider>()) {
        for (ProductData* product : provider->GetCurrentlyAvailableProducts()) {
            if (std::find(products.begin(), products.end(), product) == products.end())
                products.push_back(product);
        }
    }
    return products;
}

void Operable::Enter() {
    if (Furniture* piece = furniture()) piece->CanInteract = false;
    if (auto* interaction = InteractionSystem::Instance.get()) interaction->SetCurrentOperable(this);
}

void Operable::Leave() {
    if (Furniture* piece = furniture()) piece->CanInteract = true;
}
