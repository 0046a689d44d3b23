/*
 * Fills the open-addressed table of cast answers, doubling and rehashing it before it passes half
 * full, so a probe always ends at an empty slot.
 */
#include "engine/core/ComponentCast.h"

namespace engine {

void CastAnswers::Keep(const std::type_info* type, std::ptrdiff_t offset) {
    if ((used_ + 1) * 2 > slots_.size()) {
        std::vector<Slot> old = std::move(slots_);
        const size_t size = old.empty() ? 16 : old.size() * 2;
        slots_.assign(size, Slot{});
        shift_ = 64;
        // For 16 slots this gives 60, leaving Home the top 4 bits.
        for (size_t bits = size; bits > 1; bits >>= 1) --shift_;
        used_ = 0;
        for (const Slot& slot : old)
            if (slot.type) Keep(slot.type, slot.offset);
    }
    size_t i = Home(type);
    while (slots_[i].type && slots_[i].type != type) i = (i + 1) & (slots_.size() - 1);
    if (!slots_[i].type) ++used_;
    slots_[i] = {type, offset};
}

}  // namespace engine
