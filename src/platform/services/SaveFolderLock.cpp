/*
 * Tries once for an exclusive flock on the folder's lock file and keeps the descriptor open, since
 * closing it gives the lock up.
 */
#include "platform/services/SaveFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace aisle {

SaveFolderLock::SaveFolderLock(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / kFileName;
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    }
    if (fd < 0) {
        return;
    }
    int result = 0;
    while ((result = ::flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (result != 0) {
        // Only a lock held elsewhere counts as in use; after any other failure both Held and InUse
        // are false.
        inUse = errno == EWOULDBLOCK;
        ::close(fd);
        return;
    }
    descriptor = fd;
}

SaveFolderLock::~SaveFolderLock() {
    if (descriptor >= 0) {
        ::close(descriptor);
    }
}

}  // namespace aisle
