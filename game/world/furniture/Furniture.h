#pragma once
#include <memory>
#include <string>
#include <vector>

#include "world/capabilities/GrabbedObject.h"
#include "world/capabilities/IActable.h"
#include "world/capabilities/IDisposable.h"

class GeneralProduct;

// A piece of furniture or equipment placed in the store. Stand-in until furniture is built: it can be held,
// put down where it is and disposed of.
class Furniture : public GrabbedObject, public Interfaces::IActable, public Interfaces::IDisposable {
public:
    // Save slot; -1 = never saved.
    int saveSlotId = -1;
    // Identity of a piece built into the scene (negative, not -1).
    int staticProductId = 0;
    // The parent piece's save slot or static id; -1 = none.
    int parentFurnitureIndex = -1;
    // The catalogue entry; none for scene pieces.
    GeneralProduct* productData = nullptr;
    std::string UUID;
    // The UUID of the piece it stands on.
    std::string parentUUID;
    // FurnitureState bits.
    int state = 0;
    // Fill levels kept for machines; shared with the save record.
    std::shared_ptr<std::vector<float>> refillLevel = std::make_shared<std::vector<float>>(4, 0.0f);

    // Readable label of the piece in its save record: the object name, or its stem with part of the UUID.
    std::string GetComment() const;

    // Puts the held piece down where it is.
    virtual void SetOnPlace();
    void PerformAction(ActionType type) override;
    // Destroys the piece; the callback runs at once.
    void Dispose(std::function<void()> callback) override;
};
