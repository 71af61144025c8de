/*
 * Takes an exclusive flock on a directory without waiting; the returned object owns the
 * descriptor, and closing that releases the lock.
 */
#include "platform/DirectoryLock.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace plat {

std::unique_ptr<DirectoryLock> DirectoryLock::TryLock(const std::string& dir, bool* heldElsewhere) {
    if (heldElsewhere != nullptr) *heldElsewhere = false;
    const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // errno is read before close can overwrite it; only EWOULDBLOCK means the lock is taken.
        if (heldElsewhere != nullptr) *heldElsewhere = errno == EWOULDBLOCK;
        ::close(fd);
        return nullptr;
    }
    return std::unique_ptr<DirectoryLock>(new DirectoryLock(fd));
}

DirectoryLock::~DirectoryLock() { ::close(fd); }

}  // namespace plat
