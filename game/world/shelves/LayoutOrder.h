#pragma once

// Creation order of the layout pieces: spot builders run before the spot sets gather their spots, and both
// before the shelves and boxes copy the sets.
namespace LayoutOrder {
constexpr int Building = -60;
constexpr int Gathering = -55;
}  // namespace LayoutOrder
