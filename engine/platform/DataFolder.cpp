/*
 * Holds one process-wide folder path, worked out from the environment on first use or given
 * through Set. File and Ensure both go through Path, so they follow the latest Set.
 */
#include "engine/platform/DataFolder.h"

#include <cstdlib>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {
struct State {
    std::filesystem::path path;
    bool resolved = false;
    uint64_t generation = 1;
};

State& state() {
    static State s;
    return s;
}

std::filesystem::path DefaultPath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative value is ignored, and so is an empty one; the search then moves on to HOME.
    if (xdg && *xdg && std::filesystem::path(xdg).is_absolute())
        return std::filesystem::path(xdg) / "grocella";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::filesystem::path(home) / ".local" / "share" / "grocella";
    // No home at all (a bare service account): keep the data beside the working folder.
    return std::filesystem::current_path() / "grocella-data";
}
}  // namespace

const std::filesystem::path& DataFolder::Path() {
    State& s = state();
    if (!s.resolved) {
        s.path = DefaultPath();
        s.resolved = true;
    }
    return s.path;
}

void DataFolder::Set(std::filesystem::path path) {
    State& s = state();
    if (path.empty()) {
        // Only marks the path as stale; the next Path call reads the environment again.
        s.resolved = false;
    } else {
        // Made absolute now, so a later change of the working folder does not move the data.
        s.path = std::filesystem::absolute(path).lexically_normal();
        s.resolved = true;
    }
    ++s.generation;
}

std::filesystem::path DataFolder::File(const std::string& name) {
    return Path() / name;
}

bool DataFolder::Ensure() {
    std::error_code error;
    // An existing folder is no error here, so repeated calls are fine.
    std::filesystem::create_directories(Path(), error);
    if (error || !std::filesystem::is_directory(Path())) {
        Log::Error("Cannot create the data folder " + Path().string() + ": " + error.message());
        return false;
    }
    return true;
}

uint64_t DataFolder::Generation() {
    return state().generation;
}

}  // namespace engine
