/*
 * Replaces files in one step, reads them under a size cap and sets numbered copies aside. Failures
 * come back as false or nothing, with a text in the optional error string. A write goes to a
 * temporary file, is flushed, then renamed over the target, so the old content stays in place
 * until the new content is complete.
 */
#include "engine/platform/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

namespace engine {
namespace {
void SetError(std::string* error, const std::string& text) {
    if (error) *error = text;
}

// Reads errno, so it has to run before any cleanup call that may change it.
std::string Reason(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

// Makes the rename itself durable; a failure here is not fatal, the data is already in place.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}
}  // namespace

bool Files::WriteAtomically(const std::filesystem::path& target, std::string_view content,
                            std::string* error) {
    // Beside the target, because rename cannot cross file systems.
    const std::filesystem::path temp = target.string() + ".tmp";
    // O_TRUNC clears a leftover from an interrupted earlier write.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        SetError(error, Reason("cannot create " + temp.string()));
        return false;
    }
    const char* data = content.data();
    size_t left = content.size();
    while (left > 0) {
        // A write may take fewer bytes than asked; the loop goes on from where it stopped, and one
        // interrupted by a signal is repeated.
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            SetError(error, Reason("cannot write " + temp.string()));
            ::close(fd);
            ::unlink(temp.c_str());
            return false;
        }
        data += written;
        left -= static_cast<size_t>(written);
    }
    // Must come before the rename: otherwise a crash could leave the new name pointing at data
    // that never reached the disk.
    if (::fsync(fd) != 0) {
        SetError(error, Reason("cannot flush " + temp.string()));
        ::close(fd);
        ::unlink(temp.c_str());
        return false;
    }
    // Some file systems report write errors only on close, so a failure here still keeps the old
    // target.
    if (::close(fd) != 0) {
        SetError(error, Reason("cannot close " + temp.string()));
        ::unlink(temp.c_str());
        return false;
    }
    // Readers see either the old file or the new one, never a mixture.
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        SetError(error, Reason("cannot replace " + target.string()));
        ::unlink(temp.c_str());
        return false;
    }
    SyncFolder(target.parent_path());
    return true;
}

std::optional<std::string> Files::ReadLimited(const std::filesystem::path& path, size_t maxBytes,
                                              std::string* error) {
    std::error_code code;
    if (!std::filesystem::is_regular_file(path, code)) {
        SetError(error, "not a file: " + path.string());
        return std::nullopt;
    }
    const auto size = std::filesystem::file_size(path, code);
    if (code) {
        SetError(error, "cannot read the size of " + path.string() + ": " + code.message());
        return std::nullopt;
    }
    // Tested before the buffer is allocated, so the cap also limits memory. A file of exactly
    // maxBytes is accepted.
    if (size > maxBytes) {
        SetError(error, path.string() + " is too large (" + std::to_string(size) + " bytes, at most " +
                            std::to_string(maxBytes) + ")");
        return std::nullopt;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        SetError(error, "cannot open " + path.string());
        return std::nullopt;
    }
    std::string content(static_cast<size_t>(size), '\0');
    file.read(content.data(), static_cast<std::streamsize>(size));
    // If the file shrank after its size was taken, only the bytes really read are kept.
    content.resize(static_cast<size_t>(file.gcount()));
    // The file may have grown since its size was taken; never read past the cap.
    if (file.peek() != std::char_traits<char>::eof()) {
        SetError(error, path.string() + " grew while it was read");
        return std::nullopt;
    }
    return content;
}

// Tries the plain suffix first, then numbers from 2: "a.txt" with suffix ".old" gives "a.txt.old",
// then "a.txt.old-2", up to kMaxCopies names. The source stays where it is.
std::optional<std::filesystem::path> Files::KeepCopy(const std::filesystem::path& path,
                                                     const std::string& suffix, std::string* error) {
    for (int number = 1; number <= kMaxCopies; ++number) {
        std::string name = path.string();
        name += suffix;
        if (number > 1) {
            name += '-';
            name += std::to_string(number);
        }
        const std::filesystem::path copy(name);
        std::error_code code;
        // A name that cannot be checked counts as taken.
        if (std::filesystem::exists(copy, code) || code) continue;
        // With no options set, copying onto an existing file is an error, so a copy that appears
        // after the check is not overwritten.
        std::filesystem::copy_file(path, copy, std::filesystem::copy_options::none, code);
        if (code) {
            if (error) *error = code.message();
            return std::nullopt;
        }
        return copy;
    }
    if (error) *error = std::to_string(kMaxCopies) + " copies are kept already";
    return std::nullopt;
}

}  // namespace engine
