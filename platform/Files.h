#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// Files and directories, always by path: nothing here changes the current
// directory. Directory checks use lstat, so a symbolic link is never taken
// for the directory or file it points to.
namespace plat {

// One open file. Every read is exact (a short read fails), every write and
// the close are checked. Integers are little-endian.
class File {
public:
    File() = default;
    ~File();
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    File(File&& other) noexcept;
    File& operator=(File&& other) noexcept;

    bool OpenRead(const std::string& path);
    // Creates or truncates.
    bool OpenWrite(const std::string& path);
    // A nameless scratch file for writing and reading back; it is gone once closed.
    bool OpenScratch();
    bool IsOpen() const { return stream != nullptr; }

    bool Read(void* data, std::size_t size);
    bool Write(const void* data, std::size_t size);
    bool ReadU16(uint16_t* value);
    bool ReadU32(uint32_t* value);
    bool WriteU16(uint16_t value);
    bool WriteU32(uint32_t value);

    // Absolute position; a seek past the end succeeds and the next read fails.
    bool Seek(int64_t offset);
    // Current position, -1 when no file is open.
    int64_t Tell() const;
    // Length of the file in bytes, -1 when no file is open.
    int64_t Size() const;
    bool Flush();

    // True when nothing was open or everything buffered reached the file.
    bool Close();

private:
    friend class AtomicFile;
    void NoteFailure(int error);

    std::FILE* stream = nullptr;
    bool failed = false;  // a write failed since the open
    std::string writing;  // the path a file open for writing is written for
};

// For tests of full disks: the n-th file write from now on (0 the next) and
// every write after it fail as on a full disk; -1 lets every write through
// again. Answers how many writes were made since the previous call. Kill
// ends the process at that write instead, as a kill in the middle would.
enum class WriteFault { Fail, Kill };
long FailWritesFrom(long n, WriteFault fault = WriteFault::Fail);

// What the last failed create, write, flush, close or rename of a file being
// written said, with the system's reason ("Can't write /games/cache2/x.wav:
// No space left on device."); empty when nothing failed since the last take.
std::string TakeWriteFailure();

// Writes into a temporary file beside the target; Commit() renames it over
// the target once every write and the close succeeded. Without a commit the
// temporary goes and the target keeps its previous contents.
//
// What must outlive a power cut (saves, settings) commits OnDisk: the file's
// contents reach the disk before the rename, and the directory after it, so
// the target is always either the old file or the new one. The caches can be
// extracted again and commit Cached.
enum class Durability { Cached, OnDisk };

class AtomicFile {
public:
    AtomicFile() = default;
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    bool Open(const std::string& targetPath);
    bool IsOpen() const { return out.IsOpen(); }
    // The temporary file, for the writes.
    File& Out() { return out; }
    bool Write(const void* data, std::size_t size) { return out.Write(data, size); }

    // False when any write, the flush, the close or the rename failed; the
    // temporary is then removed.
    bool Commit(Durability durability = Durability::Cached);
    // Drops the temporary; the target stays as it was.
    void Abandon();

private:
    File out;
    std::string target;
    std::string temp;
};

// For tests: every durable commit from now on adds "sync <target>" once the
// temporary's contents reached the disk, "rename <target>", then "sync <dir>"
// once the directory did; null stops it.
void TraceSyncs(std::vector<std::string>* log);

// Removes the temporaries that commits cut short (a killed game) left in dir;
// only for the directory's one running copy. Answers how many went.
int RemoveStaleTemporaries(const std::string& dir);

// Attribute bits of a directory entry.
constexpr uint32_t kAttrHidden = 0x02;     // a dot-name other than "." and ".."
constexpr uint32_t kAttrSystem = 0x04;     // neither a regular file nor a directory
constexpr uint32_t kAttrDirectory = 0x10;  // a real directory, not a link to one

struct DirEntry {
    std::string name;
    uint32_t attributes = 0;
    uint64_t size = 0;
    // Seconds since 1970: status change, last access, last write.
    int64_t changeTime = 0;
    int64_t accessTime = 0;
    int64_t writeTime = 0;
};

// A name that can only name a file inside its directory: not empty, at most
// 255 bytes, no '/', '\\', "..", no control bytes, not ".".
bool IsPlainFileName(const std::string& name);
// File names compared as the cache compares them: ASCII letters without
// regard to case.
bool EqualsNoCase(const std::string& a, const std::string& b);

// "dir" + "/" + "name", without doubling a trailing '/'.
std::string JoinPath(const std::string& dir, const std::string& name);

// Full path of the running program; empty when it cannot be read.
std::string ModulePath();
// Directory of the running program, ending in '/'; empty when unknown.
std::string ProgramDir();

bool MakeDirectory(const std::string& path);
// Removes an empty directory (never a link).
bool RemoveDirectory(const std::string& path);
bool RemoveFile(const std::string& path);
bool RenameFile(const std::string& from, const std::string& to);
// Sets the file's time of last write (and access) to seconds since 1970.
bool SetWriteTime(const std::string& path, int64_t seconds);

bool Exists(const std::string& path);
bool IsPlainDirectory(const std::string& path);
bool IsRegularFile(const std::string& path);
bool IsSymlink(const std::string& path);

// Every entry of the directory, "." and ".." included, sorted by name.
// False when the directory cannot be read (entries is then empty).
bool ScanDirectory(const std::string& dir, std::vector<DirEntry>* entries);
// Names of the regular files in dir (no links, no directories), sorted.
std::vector<std::string> ListRegularFiles(const std::string& dir);

}  // namespace plat
