#pragma once
#include <algorithm>
#include <memory>
#include <vector>

namespace sdk {

// A listener pointer that queued answers share, emptied when the listener goes away, so that an answer due
// to it is dropped instead of reaching freed memory.
struct ListenerSlot {
    // The listener interface the answer calls.
    void* listener = nullptr;
    // The whole listener object's address, which Detach names.
    const void* owner = nullptr;
};

// The live slots of one SDK.
class ListenerSlots {
public:
    template <class Listener>
    std::shared_ptr<ListenerSlot> Make(Listener* listener) {
        slots_.erase(std::remove_if(slots_.begin(), slots_.end(), [](const auto& s) { return s.expired(); }),
                     slots_.end());
        auto slot = std::make_shared<ListenerSlot>();
        slot->listener = listener;
        slot->owner = listener ? dynamic_cast<const void*>(listener) : nullptr;
        slots_.push_back(slot);
        return slot;
    }
    // Called with the listener object's own address while it is still alive, from its destructor.
    void Detach(const void* owner) {
        for (const auto& weak : slots_)
            if (auto slot = weak.lock(); slot && slot->owner == owner) slot->listener = nullptr;
    }
    void Clear() {
        for (const auto& weak : slots_)
            if (auto slot = weak.lock()) slot->listener = nullptr;
        slots_.clear();
    }

private:
    std::vector<std::weak_ptr<ListenerSlot>> slots_;
};

}  // namespace sdk
