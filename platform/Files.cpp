/*
 * Wraps stdio streams and POSIX path calls so that failures come back as false or an empty result,
 * and a failed write also leaves a message for TakeWriteFailure. AtomicFile builds on File: Open
 * creates a temporary beside the target and hands its stream to a File, writes go through that,
 * and Commit flushes, closes and renames, while Abandon undoes whatever was not committed. The
 * last failure message, the write counter of the fault tests and the sync log are shared by the
 * whole process. The path helpers at the end mostly rest on LStat, and the directory listing feeds
 * the cleanup of stale temporaries.
 */
#include "platform/Files.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/LittleEndian.h"

namespace plat {

namespace {

// lstat describes a link itself, so the checks built on this see a link as a link. An empty path
// fails without a system call.
bool LStat(const std::string& path, struct stat* st) { return !path.empty() && ::lstat(path.c_str(), st) == 0; }

uint32_t AttributesOf(const std::string& name, const struct stat& st) {
    uint32_t attributes = 0;
    if (S_ISDIR(st.st_mode)) attributes |= kAttrDirectory;
    // Links, FIFOs, sockets and devices get this bit. So does the mode 0 that ScanDirectory sets
    // for a vanished entry, which makes ListRegularFiles pass it over.
    if (!S_ISDIR(st.st_mode) && !S_ISREG(st.st_mode)) attributes |= kAttrSystem;
    if (name.size() > 1 && name[0] == '.' && name != "..") attributes |= kAttrHidden;
    return attributes;
}

}  // namespace

// ---- write failures

namespace {

// One slot for all files: a later failure replaces an earlier one that was not taken yet.
std::string lastWriteFailure;

void NoteWriteFailure(const std::string& path, int error) {
    const std::string what = path.empty() ? std::string("a file") : path;
    lastWriteFailure = "Can't write " + what + ": " + std::strerror(error) + ".";
}

}  // namespace

std::string TakeWriteFailure() {
    std::string failure;
    failure.swap(lastWriteFailure);
    return failure;
}

// ---- File

File::~File() { Close(); }

File::File(File&& other) noexcept
    : stream(other.stream), failed(other.failed), writing(std::move(other.writing)) {
    // Ownership of the stream moves here; without the null both destructors would close it.
    other.stream = nullptr;
    other.failed = false;
    other.writing.clear();
}

File& File::operator=(File&& other) noexcept {
    if (this != &other) {
        // The result of closing the file held so far is dropped, so call Close first where it
        // matters.
        Close();
        stream = other.stream;
        failed = other.failed;
        writing = std::move(other.writing);
        other.stream = nullptr;
        other.failed = false;
        other.writing.clear();
    }
    return *this;
}

// The mark stays until the file is closed, so one lost write makes every later Flush and the Close
// answer false, even if the writes after it succeed.
void File::NoteFailure(int error) {
    failed = true;
    NoteWriteFailure(writing, error);
}

bool File::OpenRead(const std::string& path) {
    Close();
    failed = false;
    // Only regular files: a FIFO would block the open until a writer came, and
    // a device could feed bytes without end. O_NONBLOCK keeps the open itself
    // from waiting; the reads that follow block as usual.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st;
    // Type and flags are taken from the open descriptor rather than the path, so what was checked
    // is also what gets read.
    const int flags = ::fcntl(fd, F_GETFL);
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || flags < 0 ||
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        ::close(fd);
        return false;
    }
    stream = ::fdopen(fd, "rb");
    if (stream == nullptr) {
        ::close(fd);
        return false;
    }
    return true;
}

bool File::OpenWrite(const std::string& path) {
    Close();
    stream = std::fopen(path.c_str(), "wb");
    failed = false;
    if (stream == nullptr) {
        NoteWriteFailure(path, errno);
        return false;
    }
    writing = path;
    return true;
}

bool File::Read(void* data, std::size_t size) {
    if (stream == nullptr) return false;
    // Zero bytes succeed even at the end of the file, but only while a file is open.
    if (size == 0) return true;
    return std::fread(data, 1, size, stream) == size;
}

bool File::OpenScratch() {
    Close();
    stream = std::tmpfile();
    failed = false;
    if (stream == nullptr) {
        NoteWriteFailure("a scratch file", errno);
        return false;
    }
    writing = "a scratch file";
    return true;
}

namespace {

long writesMade = 0;
long failingWrite = -1;
WriteFault writeFault = WriteFault::Fail;

}  // namespace

// Restarts the count, so n is relative to this call. A run under -1 followed by another call tells
// how many writes the run made, and so which values of n can hit one.
long FailWritesFrom(long n, WriteFault fault) {
    const long made = writesMade;
    writesMade = 0;
    failingWrite = n;
    writeFault = fault;
    return made;
}

bool File::Write(const void* data, std::size_t size) {
    if (stream == nullptr) return false;
    if (size == 0) return true;
    // Empty writes have returned already and are not counted. After FailWritesFrom(2) the writes
    // with index 0 and 1 go through, and index 2 and later fail.
    const long index = writesMade++;
    if (failingWrite >= 0 && index >= failingWrite) {
        if (writeFault == WriteFault::Kill) ::raise(SIGKILL);
        NoteFailure(ENOSPC);
        return false;
    }
    // Success may only mean that the bytes are in the stdio buffer. A full disk can first show in
    // Flush or Close, so their answers matter as well.
    if (std::fwrite(data, 1, size, stream) != size) {
        NoteFailure(errno);
        return false;
    }
    return true;
}

bool File::ReadU16(uint16_t* value) {
    uint8_t b[2];
    if (!Read(b, sizeof b)) return false;
    *value = Le16(b);
    return true;
}

bool File::ReadU32(uint32_t* value) {
    uint8_t b[4];
    if (!Read(b, sizeof b)) return false;
    *value = Le32(b);
    return true;
}

bool File::WriteU16(uint16_t value) {
    // Built by shifts, so the host's byte order plays no part: 0x1234 is stored as 0x34, 0x12.
    const uint8_t b[2] = {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8)};
    return Write(b, sizeof b);
}

bool File::WriteU32(uint32_t value) {
    const uint8_t b[4] = {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8),
                          static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 24)};
    return Write(b, sizeof b);
}

bool File::Seek(int64_t offset) {
    if (stream == nullptr || offset < 0) return false;
    return ::fseeko(stream, static_cast<off_t>(offset), SEEK_SET) == 0;
}

int64_t File::Tell() const {
    if (stream == nullptr) return -1;
    return static_cast<int64_t>(::ftello(stream));
}

int64_t File::Size() const {
    if (stream == nullptr) return -1;
    // fstat counts only bytes that have left the stdio buffer, so pending writes are pushed out
    // first.
    std::fflush(stream);
    struct stat st;
    if (::fstat(::fileno(stream), &st) != 0) return -1;
    return static_cast<int64_t>(st.st_size);
}

bool File::Flush() {
    if (stream == nullptr) return false;
    if (std::fflush(stream) != 0) NoteFailure(errno);
    return !failed;
}

bool File::Close() {
    if (stream == nullptr) return true;
    // fclose gives up the stream even when it fails, so the pointer is cleared either way and no
    // second close is tried. The answer also covers writes that failed earlier.
    const bool closed = std::fclose(stream) == 0;
    if (!closed && !writing.empty()) NoteWriteFailure(writing, errno);
    stream = nullptr;
    const bool ok = closed && !failed;
    failed = false;
    writing.clear();
    return ok;
}

// ---- AtomicFile

namespace {

constexpr const char* kTemporaryPrefix = ".tmp-";
constexpr std::size_t kTemporaryLength = 11;  // the prefix and mkstemp's six

std::vector<std::string>* syncLog = nullptr;

// "saves/a.dat" gives "saves", "/a.dat" gives "/", and "a.dat" gives ".", so the result can always
// be opened as a directory name.
std::string DirectoryOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

bool SyncDirectory(const std::string& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    // close may overwrite errno, and Commit reports the reason of the fsync.
    const int error = errno;
    ::close(fd);
    errno = error;
    return synced;
}

}  // namespace

void TraceSyncs(std::vector<std::string>* log) { syncLog = log; }

int RemoveStaleTemporaries(const std::string& dir) {
    int removed = 0;
    for (const std::string& name : ListRegularFiles(dir)) {
        // Length and prefix must both match: ".tmp-ab12cd" (5 + 6 characters) goes, ".tmp-notes"
        // stays.
        if (name.size() != kTemporaryLength || name.rfind(kTemporaryPrefix, 0) != 0) continue;
        if (RemoveFile(JoinPath(dir, name))) ++removed;
    }
    return removed;
}

AtomicFile::~AtomicFile() { Abandon(); }

bool AtomicFile::Open(const std::string& targetPath) {
    // An earlier file that was never committed is dropped before the new one starts.
    Abandon();
    if (targetPath.empty() || targetPath.back() == '/') return false;
    // A short hidden name in the target's directory: the rename then stays
    // on one file system, and a target name of full length still fits.
    const std::size_t slash = targetPath.rfind('/');
    // Keeps the slash: "saves/a.dat" leads to "saves/.tmp-XXXXXX", and a bare "a.dat" to
    // ".tmp-XXXXXX" in the current directory.
    const std::string dir = slash == std::string::npos ? std::string() : targetPath.substr(0, slash + 1);
    std::string pattern = dir + kTemporaryPrefix + "XXXXXX";
    // mkstemp writes the name it chose over the X's, so it needs a writable, terminated copy; temp
    // is read from it below.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    const int fd = ::mkstemp(buffer.data());
    if (fd < 0) {
        NoteWriteFailure(targetPath, errno);
        return false;
    }
    // mkstemp makes the file private; give it the mode an ordinary create would.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
    std::FILE* stream = ::fdopen(fd, "wb");
    if (stream == nullptr) {
        NoteWriteFailure(targetPath, errno);
        ::close(fd);
        ::unlink(buffer.data());
        return false;
    }
    out.stream = stream;
    out.failed = false;
    // Failure messages then name the target, not the temporary the bytes really go to.
    out.writing = targetPath;
    target = targetPath;
    temp = buffer.data();
    return true;
}

bool AtomicFile::Commit(Durability durability) {
    if (!out.IsOpen()) return false;
    const bool durable = durability == Durability::OnDisk;
    // Also false when an earlier write failed, which keeps an incomplete temporary from being
    // renamed over the target.
    bool flushed = out.Flush();
    if (flushed && durable) {
        // fsync covers only what the kernel already holds, so it comes after the flush, and before
        // Close because it needs the descriptor.
        flushed = ::fsync(::fileno(out.stream)) == 0;
        if (!flushed) out.NoteFailure(errno);
        if (flushed && syncLog != nullptr) syncLog->push_back("sync " + target);
    }
    const bool closed = out.Close();
    if (!flushed || !closed || ::rename(temp.c_str(), target.c_str()) != 0) {
        // Only a failed rename is noted here; a failed write, flush, sync or close has already
        // left its own message.
        if (flushed && closed) NoteWriteFailure(target, errno);
        Abandon();
        return false;
    }
    const std::string renamed = target;
    // The temporary's name is gone after the rename. Forgetting it leaves a later Abandon, such as
    // the destructor's, nothing to delete.
    temp.clear();
    target.clear();
    if (!durable) return true;
    if (syncLog != nullptr) syncLog->push_back("rename " + renamed);
    // The new file is in place; until its directory is on the disk a power
    // cut could still bring the old one back, so that is a failure too.
    const std::string dir = DirectoryOf(renamed);
    // Unlike the failures above, this one answers false with the new contents already at the
    // target.
    if (!SyncDirectory(dir)) {
        NoteWriteFailure(dir, errno);
        return false;
    }
    if (syncLog != nullptr) syncLog->push_back("sync " + dir);
    return true;
}

void AtomicFile::Abandon() {
    // Harmless when nothing is open or the commit went through, since temp is then empty; Open,
    // Commit and the destructor rely on that.
    out.Close();
    if (!temp.empty()) ::unlink(temp.c_str());
    temp.clear();
    target.clear();
}

// ---- paths and directories

bool IsPlainFileName(const std::string& name) {
    if (name.empty() || name.size() > 255) return false;
    // Two dots are refused anywhere in the name, so "a..b" fails too.
    if (name == "." || name.find("..") != std::string::npos) return false;
    for (unsigned char ch : name)
        if (ch < 0x20 || ch == 0x7F || ch == '/' || ch == '\\') return false;
    return true;
}

bool EqualsNoCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]);
        unsigned char y = static_cast<unsigned char>(b[i]);
        // Only A to Z are folded, whatever the locale; bytes above 0x7F must match exactly.
        if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

std::string JoinPath(const std::string& dir, const std::string& name) {
    if (dir.empty()) return name;
    if (dir.back() == '/') return dir + name;
    return dir + "/" + name;
}

std::string ModulePath() {
    std::vector<char> buffer(256);
    for (;;) {
        const ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (n < 0) return std::string();
        // readlink adds no terminator and cuts a long path silently, so a completely filled buffer
        // may hold only part of it. The buffer doubles from 256 up to 65536 bytes before giving
        // up.
        if (static_cast<std::size_t>(n) < buffer.size()) return std::string(buffer.data(), static_cast<std::size_t>(n));
        if (buffer.size() >= (1u << 16)) return std::string();
        buffer.resize(buffer.size() * 2);
    }
}

std::string ProgramDir() {
    const std::string path = ModulePath();
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return std::string();
    return path.substr(0, slash + 1);
}

// Also false when the path already exists. The process's umask narrows the mode.
bool MakeDirectory(const std::string& path) { return !path.empty() && ::mkdir(path.c_str(), 0777) == 0; }

bool RemoveDirectory(const std::string& path) { return IsPlainDirectory(path) && ::rmdir(path.c_str()) == 0; }

bool RemoveFile(const std::string& path) {
    struct stat st;
    // A link is removed itself, even one that points to a directory; real directories are left to
    // RemoveDirectory.
    if (!LStat(path, &st) || S_ISDIR(st.st_mode)) return false;
    return ::unlink(path.c_str()) == 0;
}

bool RenameFile(const std::string& from, const std::string& to) {
    // An existing file at the new path is replaced without notice, as rename does.
    return !from.empty() && !to.empty() && ::rename(from.c_str(), to.c_str()) == 0;
}

bool SetWriteTime(const std::string& path, int64_t seconds) {
    if (path.empty()) return false;
    struct timespec times[2];
    times[0].tv_sec = static_cast<time_t>(seconds);
    times[0].tv_nsec = 0;
    times[1] = times[0];
    return ::utimensat(AT_FDCWD, path.c_str(), times, 0) == 0;
}

bool Exists(const std::string& path) {
    struct stat st;
    // A link whose target is missing still counts as existing.
    return LStat(path, &st);
}

bool IsPlainDirectory(const std::string& path) {
    struct stat st;
    return LStat(path, &st) && S_ISDIR(st.st_mode);
}

bool IsRegularFile(const std::string& path) {
    struct stat st;
    return LStat(path, &st) && S_ISREG(st.st_mode);
}

bool IsSymlink(const std::string& path) {
    struct stat st;
    return LStat(path, &st) && S_ISLNK(st.st_mode);
}

bool ScanDirectory(const std::string& dir, std::vector<DirEntry>* entries) {
    entries->clear();
    if (dir.empty()) return false;
    DIR* handle = ::opendir(dir.c_str());
    if (handle == nullptr) return false;
    while (const struct dirent* d = ::readdir(handle)) {
        DirEntry entry;
        entry.name = d->d_name;
        struct stat st {};
        // An entry gone between the listing and the look counts as neither
        // file nor directory: nothing to touch.
        if (!LStat(JoinPath(dir, entry.name), &st)) st.st_mode = 0;
        entry.attributes = AttributesOf(entry.name, st);
        // Size stays 0 for directories, links and everything else that is not a regular file.
        if (S_ISREG(st.st_mode)) entry.size = static_cast<uint64_t>(st.st_size);
        entry.changeTime = static_cast<int64_t>(st.st_ctime);
        entry.accessTime = static_cast<int64_t>(st.st_atime);
        entry.writeTime = static_cast<int64_t>(st.st_mtime);
        entries->push_back(std::move(entry));
    }
    ::closedir(handle);
    // readdir promises no order. Names compare by byte value, so "B" comes before "a".
    std::sort(entries->begin(), entries->end(),
              [](const DirEntry& a, const DirEntry& b) { return a.name < b.name; });
    return true;
}

std::vector<std::string> ListRegularFiles(const std::string& dir) {
    std::vector<DirEntry> entries;
    std::vector<std::string> names;
    // An unreadable directory gives the same empty list as one without files; call ScanDirectory
    // to tell them apart.
    if (!ScanDirectory(dir, &entries)) return names;
    for (const DirEntry& e : entries)
        if ((e.attributes & (kAttrDirectory | kAttrSystem)) == 0) names.push_back(e.name);
    return names;
}

}  // namespace plat
