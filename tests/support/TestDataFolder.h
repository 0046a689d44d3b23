#pragma once
#include <filesystem>

// Makes an empty folder of the running test's own under the temporary folder (named after its suite, the
// process and the test) and sets it as the game's data folder.
std::filesystem::path MakeTestDataFolder();
// Unsets the game's data folder and removes the folder with what it holds.
void RemoveTestDataFolder(const std::filesystem::path& folder);
