#include "storage/atomic_file.h"

#include "base/text.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace pelorix {

namespace {

constexpr std::string_view kTemporarySuffix = ".tmp";

// Closes the descriptor when it goes.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd = -1) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    FileDescriptor& operator=(FileDescriptor&& other) noexcept {
        std::swap(fd_, other.fd_);
        return *this;
    }
    int get() const { return fd_; }
    // Closes now, reporting the error a delayed write may only show here.
    int close() {
        const int fd = fd_;
        fd_ = -1;
        return fd >= 0 && ::close(fd) != 0 ? errno : 0;
    }

private:
    int fd_;
};

// A new file beside the target under a name nobody else uses; -1 with errno set on failure.
int createTemporary(const std::filesystem::path& target, std::string& name) {
    static std::atomic<unsigned> counter{0};
    // Appended piece by piece: g++ 12 at -O3 takes "." + name + "." for overlapping copies.
    std::string leaf = ".";
    leaf += target.filename().string();
    leaf += '.';
    leaf += std::to_string(::getpid());
    leaf += '.';
    const std::string stem = (target.parent_path() / leaf).string();
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = stem;
        name += std::to_string(counter++);
        name += kTemporarySuffix;
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

int writeAllAt(int fd, std::string_view bytes, off_t offset) {
    while (!bytes.empty()) {
        const ssize_t n = ::pwrite(fd, bytes.data(), bytes.size(), offset);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
        offset += n;
    }
    return 0;
}

// The rename is durable only once the folder itself is flushed; a folder that cannot be
// flushed still holds the new value, so this is done on a best-effort basis.
void flushFolder(const std::filesystem::path& folder) {
    const FileDescriptor fd(
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() >= 0) ::fsync(fd.get());
}

// The file a chain of symbolic links ends at; the path itself when it is no link.
std::filesystem::path followLinks(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::is_symlink(path, ec)) return path;
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(path, ec);
    return ec ? path : resolved;
}

// Temporary file, flush, rename: the target shows the old value or the new one, never a part.
// `couldCreate` tells the caller whether the temporary file could be made at all.
int replaceAtomically(const std::filesystem::path& target, std::string_view bytes,
                      const struct stat* old, bool& couldCreate) {
    std::string temporary;
    FileDescriptor fd(createTemporary(target, temporary));
    couldCreate = fd.get() >= 0;
    if (!couldCreate) return errno;

    int error = writeAllAt(fd.get(), bytes, 0);
    // A file the user set up keeps its permissions when its value is replaced.
    if (error == 0 && old) ::fchmod(fd.get(), old->st_mode & 07777);
    if (error == 0 && ::fsync(fd.get()) != 0) error = errno;
    if (const int closeError = fd.close(); error == 0) error = closeError;
    if (error == 0 && ::rename(temporary.c_str(), target.c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlink(temporary.c_str());
        return error;
    }
    flushFolder(target.parent_path());
    return 0;
}

// What the file holds now, to put back if rewriting it fails; empty when it cannot be read.
std::string currentBytes(const std::filesystem::path& target, off_t size) {
    std::string bytes(static_cast<std::size_t>(size), '\0');
    const FileDescriptor fd(::open(target.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) return {};
    std::size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n =
            ::pread(fd.get(), bytes.data() + got, bytes.size() - got, static_cast<off_t>(got));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    bytes.resize(got);
    return bytes;
}

// Overwrites the open file from its start and cuts it to the new length.
int rewriteInPlace(int fd, const std::filesystem::path& target, std::string_view bytes,
                   const struct stat& old) {
    const std::string before = currentBytes(target, old.st_size);
    int error = writeAllAt(fd, bytes, 0);
    if (error == 0 && ::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0) error = errno;
    if (error == 0 && ::fsync(fd) != 0) error = errno;
    if (error != 0 && static_cast<off_t>(before.size()) == old.st_size) {
        writeAllAt(fd, before, 0);
        if (::ftruncate(fd, old.st_size) == 0) ::fsync(fd);
    }
    return error;
}

// A named pipe, a device or a folder where the file should be is never opened nor replaced
// (a link to /dev/zero would have a device replaced): EISDIR or ENODEV, else 0.
int notRegular(const std::filesystem::path& target) {
    struct stat seen {};
    if (::stat(target.c_str(), &seen) != 0 || S_ISREG(seen.st_mode)) return 0;
    return S_ISDIR(seen.st_mode) ? EISDIR : ENODEV;
}

// A temporary file writeWholeFile makes: "." name "." pid "." counter ".tmp".
struct Temporary {
    std::string_view name;
    pid_t pid = 0;
};
std::optional<Temporary> temporaryOf(std::string_view entry) {
    if (!entry.starts_with('.') || !entry.ends_with(kTemporarySuffix)) return std::nullopt;
    entry.remove_prefix(1);
    entry.remove_suffix(kTemporarySuffix.size());
    const auto allDigits = [](std::string_view s) {
        return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
    };
    const std::size_t counterDot = entry.rfind('.');
    if (counterDot == std::string_view::npos || !allDigits(entry.substr(counterDot + 1)))
        return std::nullopt;
    const std::size_t pidDot = entry.rfind('.', counterDot - 1);
    if (pidDot == std::string_view::npos || pidDot == 0 || counterDot == 0) return std::nullopt;
    const std::string_view pidText = entry.substr(pidDot + 1, counterDot - pidDot - 1);
    if (!allDigits(pidText) || pidText.size() > 9) return std::nullopt;
    return Temporary{entry.substr(0, pidDot), static_cast<pid_t>(std::stol(std::string(pidText)))};
}

// Removes the temporaries in `folder` whose name `belongs` and whose program is gone.
void removeStaleTemporariesIf(const std::filesystem::path& folder,
                              const std::function<bool(std::string_view)>& belongs) {
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string entry = it->path().filename().string();
        const auto temporary = temporaryOf(entry);
        if (!temporary || !belongs(temporary->name)) continue;
        // A program still running in the same folder may be writing this one right now.
        if (temporary->pid != ::getpid() && ::kill(temporary->pid, 0) != 0 && errno == ESRCH) {
            std::error_code ignored;
            std::filesystem::remove(it->path(), ignored);
        }
    }
}

} // namespace

int writeWholeFile(const std::filesystem::path& path, std::string_view bytes) {
    const std::filesystem::path target = followLinks(path);
    if (const int error = notRegular(target)) return error;
    // Opening for writing asks the system whether this user may change the file as it stands.
    // (Without blocking: a named pipe in place of the file must not hang the window.)
    FileDescriptor existing(::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NONBLOCK));
    if (existing.get() < 0 && errno != ENOENT) return errno;
    struct stat old {};
    const bool exists = existing.get() >= 0 && ::fstat(existing.get(), &old) == 0;

    bool couldCreate = false;
    const int error = replaceAtomically(target, bytes, exists ? &old : nullptr, couldCreate);
    // A folder that takes no new entry (or a rename the system refuses, as for a file mounted
    // in place) still lets the user keep the value in the file he can write.
    if (error != 0 && exists && (!couldCreate || error == EBUSY || error == EPERM))
        return rewriteInPlace(existing.get(), target, bytes, old);
    return error;
}

namespace {

// A file of a batch on its way: its new content in a temporary file beside it, not yet flushed.
struct PendingFile {
    std::filesystem::path target;
    std::string temporary;
    FileDescriptor fd;
    bool unchanged = false;
    // Written with writeWholeFile on its own (no temporary file could be made beside it).
    bool alone = false;
};

// Makes the temporary file of one file of a batch; the errno of the failing step, else 0.
int prepare(const FileContent& file, PendingFile& pending) {
    pending.target = followLinks(file.target);
    if (const int error = notRegular(pending.target)) return error;
    const FileDescriptor existing(
        ::open(pending.target.c_str(), O_WRONLY | O_CLOEXEC | O_NONBLOCK));
    if (existing.get() < 0 && errno != ENOENT) return errno;
    struct stat old {};
    const bool exists = existing.get() >= 0 && ::fstat(existing.get(), &old) == 0;
    if (exists && S_ISREG(old.st_mode) && old.st_size == static_cast<off_t>(file.bytes.size()) &&
        currentBytes(pending.target, old.st_size) == file.bytes) {
        pending.unchanged = true;
        return 0;
    }
    pending.fd = FileDescriptor(createTemporary(pending.target, pending.temporary));
    if (pending.fd.get() < 0) {
        pending.alone = true;
        return 0;
    }
    const int error = writeAllAt(pending.fd.get(), file.bytes, 0);
    if (error == 0 && exists) ::fchmod(pending.fd.get(), old.st_mode & 07777);
    return error;
}

// The flushes of the first `count` files overlap: the file system commits them together rather
// than one by one. The errno of each, else 0.
std::vector<int> flushTogether(std::vector<PendingFile>& pending, std::size_t count) {
    std::vector<int> errors(count, 0);
    {
        std::vector<std::jthread> flushes;
        for (std::size_t i = 0; i < count; ++i)
            if (pending[i].fd.get() >= 0)
                flushes.emplace_back([&, i] {
                    if (::fsync(pending[i].fd.get()) != 0) errors[i] = errno;
                });
    } // every flush has ended here
    return errors;
}

// Puts one flushed file in place of its target; the errno of the failing step, else 0.
// `renamed` tells that its folder took a new entry.
int putInPlace(PendingFile& file, const FileContent& content, int flushError, bool& renamed) {
    if (file.alone) return writeWholeFile(content.target, content.bytes);
    int error = flushError;
    if (const int closeError = file.fd.close(); error == 0) error = closeError;
    if (error == 0 && ::rename(file.temporary.c_str(), file.target.c_str()) != 0) error = errno;
    if (error == EBUSY || error == EPERM) // mounted in place: rewritten where it is
        error = writeWholeFile(content.target, content.bytes);
    else if (error == 0)
        file.temporary.clear();
    renamed = error == 0;
    return error;
}

} // namespace

BatchOutcome writeWholeFiles(const std::vector<FileContent>& files) {
    BatchOutcome outcome{files.size(), 0};
    std::vector<PendingFile> pending(files.size());
    for (std::size_t i = 0; i < files.size() && outcome.error == 0; ++i)
        if (const int error = prepare(files[i], pending[i]); error != 0) outcome = {i, error};
    const std::vector<int> flushErrors = flushTogether(pending, outcome.failed);

    std::vector<std::filesystem::path> folders; // each folder that took a new entry, once
    for (std::size_t i = 0; i < outcome.failed; ++i) {
        if (pending[i].unchanged) continue;
        bool renamed = false;
        if (const int error = putInPlace(pending[i], files[i], flushErrors[i], renamed); error != 0)
            outcome = {i, error};
        const std::filesystem::path folder = pending[i].target.parent_path();
        if (renamed && std::find(folders.begin(), folders.end(), folder) == folders.end())
            folders.push_back(folder);
    }
    for (const PendingFile& file : pending)
        if (!file.temporary.empty()) ::unlink(file.temporary.c_str());
    for (const std::filesystem::path& folder : folders)
        flushFolder(folder);
    return outcome;
}

void removeStaleTemporaries(const std::filesystem::path& folder, std::string_view fileName) {
    removeStaleTemporariesIf(folder, [fileName](std::string_view name) {
        return equalsIgnoringAsciiCase(name, fileName);
    });
}

void removeStaleCsvTemporaries(const std::filesystem::path& folder) {
    removeStaleTemporariesIf(folder, [](std::string_view name) {
        return name.size() > 4 && equalsIgnoringAsciiCase(name.substr(name.size() - 4), ".csv");
    });
}

} // namespace pelorix
