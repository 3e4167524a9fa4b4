/*
 * Reads whole files and replaces them atomically through POSIX calls, and picks the folder the
 * game's data is read from. The reader and the writer report failure through their return value
 * and fill `error` only then, with text taken from errno or an error code. Both retry calls that a
 * signal interrupted, and close their descriptor on every path once it is open. A write goes
 * through a temporary file, a flush, a rename and a folder sync, in that order.
 */
#include "platform/core/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#ifndef AISLE_ASSETS_DIR
#define AISLE_ASSETS_DIR "Assets"
#endif

namespace aisle {

// The error_code overload makes a failed check count as "not a directory" instead of throwing. The
// first answer is a relative path, so it holds only while the working folder stays the same.
std::filesystem::path AssetsRoot() {
    std::error_code ec;
    if (std::filesystem::is_directory("Assets/Data", ec)) {
        return "Assets";
    }
    return AISLE_ASSETS_DIR;
}
namespace {

// Call this straight after the failing call, since a later one such as close may overwrite errno.
std::string ErrnoText() {
    return std::strerror(errno);
}

// write may take fewer bytes than offered, so the view shrinks by what was taken: of 10 bytes with
// 6 taken, the next round offers the last 4.
bool WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The rename itself is only durable once the folder's entry is on disk. Best effort: some file
// systems refuse to sync a directory, and the data is safe either way.
void SyncFolder(const std::filesystem::path& folder) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file, std::string& error) {
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        error = ErrnoText();
        return std::nullopt;
    }
    std::string contents;
    char buffer[16384];
    // A 40000-byte file can arrive as 16384, 16384 and 7232 bytes; only a count of 0 means the
    // end. An empty file therefore gives an empty string, not nullopt.
    for (;;) {
        const ssize_t count = ::read(descriptor, buffer, sizeof buffer);
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            error = ErrnoText();
            ::close(descriptor);
            return std::nullopt;
        }
        if (count == 0) {
            break;
        }
        contents.append(buffer, static_cast<std::size_t>(count));
    }
    ::close(descriptor);
    return contents;
}

bool WriteFileAtomically(const std::filesystem::path& file, std::string_view contents,
                         std::string& error) {
    const std::filesystem::path folder = file.parent_path();
    // A bare file name has an empty parent path and needs no folder made.
    if (!folder.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        if (ec) {
            error = "cannot create " + folder.string() + ": " + ec.message();
            return false;
        }
    }

    // Staying in the same folder keeps both names on one file system, which rename needs. A
    // leftover from an earlier crash is truncated by the open below.
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    const int descriptor =
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        error = "cannot create " + temporary.string() + ": " + ErrnoText();
        return false;
    }
    // The bytes must be on disk before the rename makes them the file, or a crash could leave an
    // empty file under the real name.
    bool ok = WriteAll(descriptor, contents);
    if (ok) {
        ok = ::fsync(descriptor) == 0;
    }
    if (!ok) {
        error = "cannot write " + temporary.string() + ": " + ErrnoText();
    }
    // The descriptor is closed even after a failed write, but `ok` keeps the first error from
    // being overwritten. A close can itself report a late write error, so it is checked before the
    // rename.
    if (::close(descriptor) != 0 && ok) {
        error = "cannot write " + temporary.string() + ": " + ErrnoText();
        ok = false;
    }
    if (ok && std::rename(temporary.c_str(), file.c_str()) != 0) {
        error = "cannot replace " + file.string() + ": " + ErrnoText();
        ok = false;
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        return false;
    }
    SyncFolder(folder.empty() ? std::filesystem::path(".") : folder);
    return true;
}

}  // namespace aisle
