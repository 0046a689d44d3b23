/*
 * Gives a running test its own data folder and later undoes both the setting and the folder.
 */
#include "TestDataFolder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <string>

#include "engine/platform/DataFolder.h"

std::filesystem::path MakeTestDataFolder() {
    // Null outside a running test, so call this from SetUp or a test body.
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string("grocella-") + test->test_suite_name() + "-" + std::to_string(::getpid()) +
                       "-" + test->name();
    std::replace(name.begin(), name.end(), '/', '-');  // parameterised tests carry slashes
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / name;
    // Clears what an earlier run under the same name may have left.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    engine::DataFolder::Set(folder);
    return folder;
}

void RemoveTestDataFolder(const std::filesystem::path& folder) {
    engine::DataFolder::Set({});
    std::filesystem::remove_all(folder);
}
