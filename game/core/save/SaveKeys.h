#pragma once

// Every table, entry and value key of the save database. Numbered keys are the prefix followed by the number
// in decimal ("Furniture_" + 0 is "Furniture_0").
namespace SaveKeys {

// Player values.
inline constexpr const char* PlayerTable = "PlayerData";
inline constexpr const char* PlayerEntry = "Player";
inline constexpr const char* Dollars = "Dollars";
inline constexpr const char* Premium = "Premium";
inline constexpr const char* Checkouts = "Checkouts";
inline constexpr const char* ProductPrices = "ProductPrices";
inline constexpr const char* Licenses = "Licenses";
inline constexpr const char* StoreLevel = "StoreLevel";
inline constexpr const char* TutorialStep = "TutorialStep";
inline constexpr const char* DayTime = "DayTime";
inline constexpr const char* DayNumber = "DayNumber";
inline constexpr const char* StoreEnlargments = "StoreEnlargments";
inline constexpr const char* ShopOpened = "ShopOpened";
inline constexpr const char* LastCloseTime = "LastCloseTime";
inline constexpr const char* GameRuns = "GameRuns";
inline constexpr const char* Settings = "Settings";
inline constexpr const char* ReviewAsks = "ReviewAsks";
inline constexpr const char* ConversionV = "ConversionV";
// Counts the writes of the save: each write stores one more than the newest slot known. A save without it
// (older than the count) reads as 0.
inline constexpr const char* SaveGeneration = "SaveGeneration";

// Placed furniture: count and records share the entry.
inline constexpr const char* FurnitureTable = "Furniture";
inline constexpr const char* FurnitureEntry = "Furniture";
inline constexpr const char* FurnitureNumber = "FurnitureNumber";
inline constexpr const char* FurniturePrefix = "Furniture_";

// Cupboards with their shelf contents.
inline constexpr const char* ShelvesTable = "Shelves";
inline constexpr const char* ShelvesEntry = "Shelves";
inline constexpr const char* ShelvesNumber = "ShelvesNumber";
inline constexpr const char* ShelfPrefix = "Shelf_";

// Cardboxes in the world.
inline constexpr const char* CardboxesTable = "Cardboxes";
inline constexpr const char* CardboxesEntry = "Cardboxes";
inline constexpr const char* CardboxNumber = "CardboxNumber";
inline constexpr const char* CardboxPrefix = "Cardbox_";

// Pending orders: the count in the main entry, the lines in a list entry of their own.
inline constexpr const char* OrdersTable = "Orders";
inline constexpr const char* OrdersEntry = "Orders";
inline constexpr const char* CurrentOrders = "CurrentOrders";
inline constexpr const char* DoneOrders = "DoneOrders";
inline constexpr const char* OrdersList = "OrdersList";
inline constexpr const char* OrderPrefix = "Order_";

// Running store services.
inline constexpr const char* StoreServicesTable = "StoreServices";
inline constexpr const char* StoreServicesEntry = "StoreServices";
inline constexpr const char* ActiveStoreServicesNumber = "ActiveStoreServicesNumber";
inline constexpr const char* ActiveStoreServicesList = "ActiveStoreServicesList";
inline constexpr const char* ActiveStoreServicePrefix = "ActiveStoreService_";

// Dirt: blots, trash and the dirt rules' state.
inline constexpr const char* StoreDirtTable = "StoreDirt";
inline constexpr const char* StoreDirtEntry = "StoreDirt";
inline constexpr const char* BlotsNumber = "BlotsNumber";
inline constexpr const char* BlotsList = "BlotsList";
inline constexpr const char* BlotPrefix = "Blot_";
inline constexpr const char* TrashNumber = "TrashNumber";
inline constexpr const char* TrashList = "TrashList";
inline constexpr const char* TrashPrefix = "Trash_";
inline constexpr const char* StoreDirtGeneral = "StoreDirtGeneral";
inline constexpr const char* StoreDirtControllerState = "StoreDirtControllerState";

// Consumable store items.
inline constexpr const char* StoreItemsTable = "StoreItems";
inline constexpr const char* StoreItemsEntry = "StoreItems";
inline constexpr const char* StoreItemsNumber = "StoreItemsNumber";
inline constexpr const char* StoreItemsList = "StoreItemsList";
inline constexpr const char* StoreItemPrefix = "StoreItem_";

}  // namespace SaveKeys
