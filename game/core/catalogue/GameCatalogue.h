#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/catalogue/EquipmentData.h"
#include "core/catalogue/FurnitureData.h"
#include "core/catalogue/GameDataSO.h"
#include "core/catalogue/ProductData.h"
#include "core/catalogue/ProductLicenseData.h"
#include "core/catalogue/SectionData.h"

// Every catalogue data asset, read from the JSON files of a data folder below the assets root: the game data,
// products, licences (with the machine-made products), furniture, equipment and store sections. The assets
// are owned here and shared by pointer; a bad entry is logged and left out, a missing file gives an empty
// list.
class GameCatalogue {
public:
    // Entries beyond this many in one file are refused.
    static constexpr size_t kMaxEntries = 4096;

    // The catalogue of "data/", loaded on first use and kept for the rest of the run.
    static GameCatalogue& Shared();
    // A catalogue read from another data folder (relative to the assets root).
    static std::unique_ptr<GameCatalogue> Load(const std::string& folder);

    GameDataSO gameData;
    std::vector<std::unique_ptr<ProductData>> products;
    std::vector<std::unique_ptr<ProductLicenseData>> licenses;
    // Products that machines make; held by no licence.
    std::vector<ProductData*> operableProducts;
    std::vector<std::unique_ptr<FurnitureData>> furniture;
    std::vector<std::unique_ptr<EquipmentData>> equipment;
    std::vector<std::unique_ptr<SectionData>> sections;
    // Count of entries and references left out while loading.
    int loadErrors = 0;

    ProductData* FindProduct(int id) const;
    ProductLicenseData* FindLicense(int id) const;
    FurnitureData* FindFurniture(int id) const;
    EquipmentData* FindEquipment(int id) const;
    std::vector<ProductLicenseData*> Licenses() const;
    std::vector<FurnitureData*> Furniture() const;
    std::vector<EquipmentData*> Equipment() const;
    std::vector<SectionData*> Sections() const;

private:
    void LoadGameData(const std::string& folder);
    void LoadProducts(const std::string& folder);
    void LoadLicenses(const std::string& folder);
    void LoadFurniture(const std::string& folder);
    void LoadEquipment(const std::string& folder);
    void LoadSections(const std::string& folder);
};
