#pragma once
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// File helpers for data that must survive a crash or a full disk.
class Files {
public:
    // Writes the content to a temporary file beside the target, flushes it to disk and renames it over the
    // target, so the target holds either the old or the new content, never a part. On failure the target is
    // untouched, the temporary file is removed and the reason is put in error.
    static bool WriteAtomically(const std::filesystem::path& target, std::string_view content,
                                std::string* error = nullptr);
    // Whole file as bytes; nothing (with the reason) when it is missing, unreadable or larger than maxBytes.
    static std::optional<std::string> ReadLimited(const std::filesystem::path& path, size_t maxBytes,
                                                  std::string* error = nullptr);
    // Copies the file beside itself under the first free name of path + suffix, then path + suffix + "-2",
    // "-3" and so on, so that an earlier copy is never replaced. Answers the copy's path; nothing (with the
    // reason) when the copy failed or kMaxCopies copies exist already.
    static std::optional<std::filesystem::path> KeepCopy(const std::filesystem::path& path,
                                                         const std::string& suffix,
                                                         std::string* error = nullptr);
    static constexpr int kMaxCopies = 50;
};

}  // namespace engine
