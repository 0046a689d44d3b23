#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

// The answers of the casts to one type, by the dynamic type of the component cast: the offset from the
// component to its T part, or kNotA.
class CastAnswers {
public:
    static constexpr std::ptrdiff_t kNotA = PTRDIFF_MIN;

    // True with the kept offset when this dynamic type was asked before.
    bool Find(const std::type_info* type, std::ptrdiff_t& offset) const {
        if (slots_.empty()) return false;
        for (size_t i = Home(type);; i = (i + 1) & (slots_.size() - 1)) {
            const Slot& slot = slots_[i];
            if (slot.type == type) {
                offset = slot.offset;
                return true;
            }
            if (!slot.type) return false;
        }
    }
    void Keep(const std::type_info* type, std::ptrdiff_t offset);

private:
    struct Slot {
        const std::type_info* type = nullptr;
        std::ptrdiff_t offset = 0;
    };
    size_t Home(const std::type_info* type) const {
        return static_cast<size_t>((reinterpret_cast<uintptr_t>(type) >> 3) * 0x9E3779B97F4A7C15ull >>
                                   shift_);
    }

    std::vector<Slot> slots_;  // open addressing; a power of two in size, at most half full
    size_t used_ = 0;
    int shift_ = 64;
};

// dynamic_cast of a component to T, with each dynamic type's answer kept: the runtime's cast compares type
// names base by base, which the per-frame look-ups of every component paid over and over. An object's
// dynamic type fixes where its T part sits (or that it has none), so one real cast per type answers for all.
template <class T>
T* ComponentCast(Component* component) {
    if constexpr (std::is_base_of_v<std::remove_cv_t<T>, Component>) {
        return component;
    } else {
        if (!component) return nullptr;
        thread_local CastAnswers answers;
        const std::type_info* type = &typeid(*component);
        std::ptrdiff_t offset = 0;
        if (!answers.Find(type, offset)) {
            T* match = dynamic_cast<T*>(component);
            offset = match ? reinterpret_cast<const char*>(match) - reinterpret_cast<const char*>(component)
                           : CastAnswers::kNotA;
            answers.Keep(type, offset);
        }
        if (offset == CastAnswers::kNotA) return nullptr;
        return reinterpret_cast<T*>(reinterpret_cast<char*>(component) + offset);
    }
}

template <class T>
const T* ComponentCast(const Component* component) {
    return ComponentCast<const T>(const_cast<Component*>(component));
}

}  // namespace engine
