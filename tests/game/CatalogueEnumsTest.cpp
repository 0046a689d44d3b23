/*
 * Checks the helpers that turn catalogue enums into names, counts and integers, and the way
 * GameTimeSpan splits and formats durations. Names become parts of localization keys and numbers
 * are what gets stored, so renaming, inserting or reordering an enum value shows up here.
 */
#include <gtest/gtest.h>

#include "core/catalogue/DayType.h"
#include "core/catalogue/EquipmentClass.h"
#include "core/catalogue/FurnitureClass.h"
#include "core/catalogue/FurnitureState.h"
#include "core/catalogue/ProductCategory.h"
#include "core/catalogue/ProductClass.h"
#include "core/catalogue/ShelfPlacingType.h"
#include "core/catalogue/StorageType.h"
#include "core/values/GameTimeSpan.h"

TEST(CatalogueEnums, NamesBuildTheLocalizationKeys) {
    // A key is the prefix followed by the name exactly as the enum spells it, so the text table
    // has to use the same spelling.
    EXPECT_EQ(EnumKey("PRODUCT_", ProductClass::CROSSAINT), "PRODUCT_CROSSAINT");
    EXPECT_EQ(EnumKey("STORAGE_", StorageType::JUICE_SQUEEZER), "STORAGE_JUICE_SQUEEZER");
    EXPECT_EQ(EnumKey("HINT_PLACE_ON_THE_", StorageType::FRIDGE), "HINT_PLACE_ON_THE_FRIDGE");
    EXPECT_EQ(EnumKey("FURNITURE_", FurnitureClass::TALL_FRIDGE), "FURNITURE_TALL_FRIDGE");
    EXPECT_EQ(EnumKey("EQUIPMENT_", EquipmentClass::CUTTING_BOARD_HANDLED),
              "EQUIPMENT_CUTTING_BOARD_HANDLED");
}

TEST(CatalogueEnums, CountsAndValuesMatchTheStoredNumbers) {
    // Adding a value to one of these enums means changing its count here.
    EXPECT_EQ(EnumCount<ProductClass>(), 46u);
    EXPECT_EQ(EnumCount<FurnitureClass>(), 22u);
    EXPECT_EQ(EnumCount<EquipmentClass>(), 19u);
    EXPECT_EQ(EnumCount<ShelfPlacingType>(), 22u);
    EXPECT_EQ(EnumName(ProductClass::MILK), "MILK");
    EXPECT_EQ(EnumName(ProductCategory::FRUIT), "FRUIT");
    EXPECT_EQ(static_cast<int>(StorageType::CABINET), 3);
}

TEST(CatalogueEnums, NameAndIntegerRoundTripAndRefuseStrangers) {
    // The loop relies on values that run from 0 without gaps. The number one past the last, 46,
    // has an empty name.
    for (size_t i = 0; i < EnumCount<ProductClass>(); ++i) {
        const auto value = static_cast<ProductClass>(i);
        EXPECT_EQ(EnumFromName<ProductClass>(EnumName(value)), value);
    }
    // An unknown name or number gives an empty optional, not a default value.
    EXPECT_FALSE(EnumFromName<ProductClass>("CROISSANT").has_value());
    EXPECT_FALSE(EnumFromInt<StorageType>(9).has_value());
    EXPECT_FALSE(EnumFromInt<StorageType>(-1).has_value());
    EXPECT_TRUE(EnumName(static_cast<ProductClass>(46)).empty());
}

TEST(CatalogueEnums, FurnitureStateBitsAndWeekdays) {
    // States are single bits, so several fit into one int and are tested one by one.
    const int bits = FurnitureState::DISPOSED | FurnitureState::OPENED;
    EXPECT_TRUE(HasFurnitureState(bits, FurnitureState::DISPOSED));
    EXPECT_FALSE(HasFurnitureState(bits, FurnitureState::DIRTY));
    // Days count from 0 for Monday, and the week wraps: 6 is Sunday and 7 is Monday again.
    EXPECT_EQ(DayTypeOf(6), DayType::Sunday);
    EXPECT_EQ(DayTypeOf(7), DayType::Monday);
}

TEST(GameTimeSpanTest, SplitsDurationsAndFormatsDaysHoursMinutes) {
    // One day takes 86400 s; the rest, 7200 + 180 + 4, is the day time of 7384 s.
    const GameTimeSpan span(GameTimeSpan::Duration(86400 + 2 * 3600 + 3 * 60 + 4));
    EXPECT_EQ(span.Day, 1);
    EXPECT_FLOAT_EQ(span.DayTime, 7384.0f);
    EXPECT_DOUBLE_EQ(span.AsTimeSpan().count(), 93784.0);
    EXPECT_EQ(span.Format("{0}d {1}h {2}m"), "1d 2h 3m");
    EXPECT_EQ(GameTimeSpan::Zero, GameTimeSpan(0, 0));
    // 59 s are 0 whole minutes, and a placeholder with an unknown number stays in the text as it
    // is.
    EXPECT_EQ(GameTimeSpan(0, 59).Format("{2}:{9}"), "0:{9}");
}

TEST(GameTimeSpanTest, SplitsSpansPastTheDaysWhoseSecondsFitAnInt) {
    struct Case {
        double seconds;
        int day;
        float dayTime;
    };
    // The split goes towards zero, so a negative span has both parts negative: -30000 days and -60
    // s. Day 24856 begins at 2147558400 s, above the int's limit of 2147483647.
    const Case cases[] = {
        {24855.0 * 86400 + 5, 24855, 5.0f},  // 2147472000 s, just below the int's range
        {24856.0 * 86400 + 5, 24856, 5.0f},  // the day's seconds no longer fit an int
        {30000.0 * 86400 + 43200.5, 30000, 43200.5f},
        {-(30000.0 * 86400 + 60), -30000, -60.0f},
    };
    for (const Case& c : cases) {
        const GameTimeSpan span{GameTimeSpan::Duration(c.seconds)};
        EXPECT_EQ(span.Day, c.day) << c.seconds;
        EXPECT_FLOAT_EQ(span.DayTime, c.dayTime) << c.seconds;
    }
}
