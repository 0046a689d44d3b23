#pragma once

// The execution order of the game's components, the one table of it: lower runs first, in every callback
// (creation, start, per frame); equal numbers, and types without an entry (order 0, after all of these), run
// in creation order. A derived type without an entry of its own takes its base's. One line each: why it
// stands where it does.
namespace ExecutionOrder {
// The save database is set up, and its timed save runs, before any part that reads or writes it.
inline constexpr int DataSaver = -1000;
// The string table's primary listener is in place before any screen or world text asks for a text.
inline constexpr int LocalizationManager = -500;
// The product layouts' spot templates exist before any shelf, box or counter asks for a layout.
inline constexpr int PlacingManager = -500;
// Its start step loads the save; every loader that reads the save in its own start comes after it.
inline constexpr int GameManager = -100;
// The product map is built before the shop, the shelves and the boxes look products up.
inline constexpr int ProductManager = -90;
// The services glue is set up before the flow's start-up and the world call it.
inline constexpr int AdvertisingManager = -90;
inline constexpr int AnalyticsManager = -90;
inline constexpr int RateMyApp = -90;
// The clock runs before the environment and the rest of the world: the day light and the day-state listeners
// then follow the time of the same frame, never the one before.
inline constexpr int GameTimeManager = -85;
// The managers the world objects reach through their instances are set up before those objects start.
inline constexpr int InteractionSystem = -80;
inline constexpr int SettingsManager = -80;
inline constexpr int PlayerInputSystem = -80;
inline constexpr int PlayerManager = -80;
inline constexpr int FurnitureManager = -80;
// The environment restores the saved boxes after the furniture is back, so boxes saved on counters and
// shelves land on them again.
inline constexpr int Environment = -79;
inline constexpr int OrdersManager = -80;
inline constexpr int ClientManager = -80;
inline constexpr int TutorialManager = -80;
inline constexpr int EmojiManager = -80;
inline constexpr int StoreDirtController = -80;
// Running time-based services act again at load only once the environment has brought back the blots, the
// trash and the boxes they act on, and the clock has loaded.
inline constexpr int StoreServicesManager = -70;
// Layout pieces: the spot builders run before the spot sets gather their spots, both before the shelves and
// boxes copy the sets.
inline constexpr int LayoutBuilding = -60;
inline constexpr int LayoutGathering = -55;
// The store object collects its cupboards, checkouts and machines after the managers and layouts are up, and
// before the furniture loaders register pieces with it.
inline constexpr int Grocella = -50;
}  // namespace ExecutionOrder
