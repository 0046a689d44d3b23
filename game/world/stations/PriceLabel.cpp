/*
 * Shows a price as text and opens price editing on a tap. Init supplies the provider that the tap
 * later asks for its product, so it has to be called before taps can work.
 */
#include "world/stations/PriceLabel.h"

#include <cstdio>

#include "core/flow/GameManager.h"
#include "engine/core/ComponentType.h"
#include "engine/physics/Collider.h"
#include "engine/render/TextMesh.h"
#include "world/capabilities/IProductProvider.h"

static const auto reg = engine::RegisterComponent<PriceLabel>("PriceLabel")
                            .Base<Interactable>()
                            .Field("Price", &PriceLabel::Price)
                            .Field("collid", &PriceLabel::collid);

void PriceLabel::Init(Interfaces::IProductProvider* sh) {
    currentShelf = sh;
}

void PriceLabel::SetColliderEnabled(bool flag) {
    if (collid) collid->setEnabled(flag);
}

void PriceLabel::UpdatePrice(float val) {
    if (!Price) return;
    // Zero and negative values show a dash; 3.5 becomes "$3.50".
    if (val <= 0.0f) {
        Price->setText("-");
        return;
    }
    char text[32];
    std::snprintf(text, sizeof(text), "$%.2f", static_cast<double>(val));
    Price->setText(text);
}

void PriceLabel::OnInteractionAction() {
    // The provider is asked at the moment of the tap, so the editor gets the product on offer now
    // and not the one at Init.
    Interfaces::IProductProvider* shelf = currentShelf.get();
    if (!shelf) {
        engine::Log::Error("PriceLabel " + objectName() + " has no shelf to price");
        return;
    }
    if (GameManager* game = GameManager::Instance.get())
        game->ShowPriceChangeLabel(shelf->GetOfferedProduct());
}
