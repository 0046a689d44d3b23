/*
 * Gives world objects a delayed callback and typed look-ups of companion components. The look-ups
 * all go through Findout, which searches once, keeps the first match and sets a checked flag. The
 * pointer getters return null when nothing was found, and a component added after the first search
 * is not noticed.
 */
#include "world/CoffeeBaseBehaviour.h"

#include "engine/core/GameObject.h"
#include "world/dirt/TrashBin.h"
#include "world/furniture/Furniture.h"
#include "world/capabilities/IDisposable.h"
#include "world/capabilities/IFillable.h"
#include "world/capabilities/IOperable.h"
#include "world/machines/DrinkMachine.h"
#include "world/products/ShopProduct.h"
#include "world/shelves/Cupboard.h"

// The callback is moved into the routine, which holds it during the wait. Anything it captures
// besides this object must still be alive when the time is up.
void CoffeeBaseBehaviour::withIn(float time, std::function<void()> callback) {
    StartRoutine(WithInRoutine(time, std::move(callback)));
}

engine::Routine CoffeeBaseBehaviour::WithInRoutine(float time, std::function<void()> callback) {
    if (time > 0) co_await engine::WaitForSeconds(time);
    // Calling an empty std::function would throw, hence the test.
    if (callback) callback();
}

template <class T>
engine::Ref<T>& CoffeeBaseBehaviour::Findout(bool& checked, engine::Ref<T>& cache, bool inParent) {
    if (checked) return cache;
    const std::vector<T*> found =
        inParent ? gameObject()->GetComponentsInParent<T>() : gameObject()->GetComponents<T>();
    if (!found.empty()) {
        // The first match is used even when there are several; the error then lists them all, so
        // the duplicate can be found in the scene.
        cache = found.front();
        if (found.size() > 1) {
            std::string names;
            for (size_t i = 0; i < found.size(); ++i) {
                if (i > 0) names += ", ";
                // T may be an interface, so the cast reaches for the engine object behind it to
                // get a readable name. Without one, the type name is printed.
                auto* object = dynamic_cast<const engine::Object*>(found[i]);
                names += object ? object->ToString() : engine::TypeName<T>();
            }
            engine::Log::Error("There are more components implementing " + engine::TypeName<T>() + " at " +
                               gameObject()->ToString() + " this are: " + names);
        }
    }
    // Set after a miss too, so an object without the component is not searched again at every
    // call.
    checked = true;
    return cache;
}

bool CoffeeBaseBehaviour::IsTrash() {
    return static_cast<bool>(Findout(_trashBinChecked, _trashBin, false));
}
TrashBin* CoffeeBaseBehaviour::trashBin() {
    // IsTrash has to run first, as it fills the cache that is read next. The other getters follow
    // the same order.
    return IsTrash() ? _trashBin.get() : nullptr;
}

bool CoffeeBaseBehaviour::IsDisposable() {
    return static_cast<bool>(Findout(_disposableChecked, _disposable, false));
}
Interfaces::IDisposable* CoffeeBaseBehaviour::disposable() {
    return IsDisposable() ? _disposable.get() : nullptr;
}

// inParent has an effect only in the first call. If furniture() asks first and finds nothing,
// parentFurniture() returns null as well.
bool CoffeeBaseBehaviour::IsFurniture(bool inParent) {
    return static_cast<bool>(Findout(_furnitureChecked, _furniture, inParent));
}
Furniture* CoffeeBaseBehaviour::furniture() {
    return IsFurniture(false) ? _furniture.get() : nullptr;
}
Furniture* CoffeeBaseBehaviour::parentFurniture() {
    return IsFurniture(true) ? _furniture.get() : nullptr;
}

bool CoffeeBaseBehaviour::IsOperable() {
    return static_cast<bool>(Findout(_operableChecked, _operable, false));
}
Interfaces::IOperable* CoffeeBaseBehaviour::operable() {
    return IsOperable() ? _operable.get() : nullptr;
}

bool CoffeeBaseBehaviour::IsCup() {
    return static_cast<bool>(Findout(_fillableChecked, _fillable, false));
}
IFillable* CoffeeBaseBehaviour::cup() {
    return IsCup() ? _fillable.get() : nullptr;
}

bool CoffeeBaseBehaviour::IsShopProduct() {
    return static_cast<bool>(Findout(_shopProductChecked, _shopProduct, false));
}
ShopProduct* CoffeeBaseBehaviour::shopProduct() {
    return IsShopProduct() ? _shopProduct.get() : nullptr;
}

bool CoffeeBaseBehaviour::IsDrinkMachine() {
    return static_cast<bool>(Findout(_drinkMachineChecked, _drinkMachine, false));
}
DrinkMachine* CoffeeBaseBehaviour::drinkMachine() {
    return IsDrinkMachine() ? _drinkMachine.get() : nullptr;
}

bool CoffeeBaseBehaviour::IsCupboard() {
    return static_cast<bool>(Findout(_cupboardChecked, _cupboard, false));
}
Cupboard* CoffeeBaseBehaviour::cupboard() {
    return IsCupboard() ? _cupboard.get() : nullptr;
}

// Has a cache and flag of its own, so this and drinkMachine can be asked in either order without
// affecting each other.
DrinkMachine* CoffeeBaseBehaviour::parentDrinkMachine() {
    return Findout(_parentDrinkMachineChecked, _parentDrinkMachine, true).get();
}
