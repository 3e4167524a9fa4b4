#pragma once

#include <filesystem>

namespace aisle {

// Keeps one game at a time on a save folder: two games on one folder would write over each
// other's money and stock. An exclusive lock on "save.lock" in the folder, held while the object
// lives; the system lets it go when the process ends, however it ends, so a killed game never
// leaves its folder locked.
class SaveFolderLock {
public:
    static constexpr const char* kFileName = "save.lock";

    // Takes the lock without waiting. A folder where the lock file cannot be made (a read-only
    // one) is not locked, and not in use: nothing will be written there.
    explicit SaveFolderLock(const std::filesystem::path& folder);
    ~SaveFolderLock();
    SaveFolderLock(const SaveFolderLock&) = delete;
    SaveFolderLock& operator=(const SaveFolderLock&) = delete;

    bool Held() const { return descriptor >= 0; }
    // Another process (or another lock in this one) holds the folder.
    bool InUse() const { return inUse; }

private:
    int descriptor = -1;
    bool inUse = false;
};

}  // namespace aisle
