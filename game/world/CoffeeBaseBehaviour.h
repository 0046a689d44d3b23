#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class TrashBin;
class DrinkMachine;
class Cupboard;
class IFillable;
class Furniture;
class ShopProduct;
namespace Interfaces {
class IDisposable;
class IOperable;
}  // namespace Interfaces

// Base behaviour of world objects: a delayed call and cached look-ups of companion components. Each cache
// is filled on first use and never refreshed.
class CoffeeBaseBehaviour : public engine::Component {
public:
    // Calls back once after time seconds of game time, or at once when time <= 0; never when this object is
    // deactivated or destroyed first.
    void withIn(float time, std::function<void()> callback);

    bool IsTrash();
    TrashBin* trashBin();
    bool IsDisposable();
    Interfaces::IDisposable* disposable();
    // One cache serves both: whichever of furniture and parentFurniture is asked first decides both.
    bool IsFurniture(bool inParent);
    Furniture* furniture();
    Furniture* parentFurniture();
    bool IsOperable();
    Interfaces::IOperable* operable();
    bool IsCup();
    IFillable* cup();
    bool IsShopProduct();
    ShopProduct* shopProduct();
    bool IsDrinkMachine();
    DrinkMachine* drinkMachine();
    bool IsCupboard();
    Cupboard* cupboard();
    DrinkMachine* parentDrinkMachine();

protected:
    // Fills the cache from the components of this object (and its parents when inParent), logging an
    // error when several match.
    template <class T>
    engine::Ref<T>& Findout(bool& checked, engine::Ref<T>& cache, bool inParent);

private:
    engine::Routine WithInRoutine(float time, std::function<void()> callback);

    engine::Ref<TrashBin> _trashBin;
    bool _trashBinChecked = false;
    engine::Ref<DrinkMachine> _parentDrinkMachine;
    bool _parentDrinkMachineChecked = false;
    engine::Ref<Cupboard> _cupboard;
    bool _cupboardChecked = false;
    engine::Ref<DrinkMachine> _drinkMachine;
    bool _drinkMachineChecked = false;
    engine::Ref<IFillable> _fillable;
    bool _fillableChecked = false;
    engine::Ref<Interfaces::IDisposable> _disposable;
    bool _disposableChecked = false;
    engine::Ref<Furniture> _furniture;
    bool _furnitureChecked = false;
    engine::Ref<Interfaces::IOperable> _operable;
    bool _operableChecked = false;
    engine::Ref<ShopProduct> _shopProduct;
    bool _shopProductChecked = false;
};
