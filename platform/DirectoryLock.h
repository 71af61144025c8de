#pragma once

#include <memory>
#include <string>

// One running copy per program directory: the copies share the cache
// directories, and a second one would delete the first one's caches under
// it. The lock is the system's own (flock on the directory), so a copy that
// dies leaves nothing behind that would block the next.
namespace plat {

class DirectoryLock {
public:
    // Null when another process holds the directory (*heldElsewhere true),
    // or it cannot be opened (false).
    static std::unique_ptr<DirectoryLock> TryLock(const std::string& dir, bool* heldElsewhere = nullptr);
    ~DirectoryLock();
    DirectoryLock(const DirectoryLock&) = delete;
    DirectoryLock& operator=(const DirectoryLock&) = delete;

private:
    explicit DirectoryLock(int fd) : fd(fd) {}
    int fd;
};

}  // namespace plat
