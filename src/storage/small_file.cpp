/*
 * Reads small user files and words why one could not be read. readSmallFile checks the entry with
 * stat and refuses anything that is not regular or is over the cap. It opens without blocking,
 * checks the open file again, and reads at most one buffer past the cap. The SmallFile it returns
 * has a state that picks the reason smallFileReason gives, and smallFileWhy lowercases that
 * reason's first letter. freeFileName and setAsideDamaged find and take a free name beside a file.
 */
#include "storage/small_file.h"

#include "base/app_error.h"
#include "base/say.h"
#include "base/system_reason.h"

#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace pelorix {

namespace {

// Kept untranslated so smallFileReason can spot the fallback kind by translating it again and
// comparing it with the stored kind.
constexpr const char* kNotOrdinary = SAY_NOOP("Files", "не обычный файл");

// What stands in place of a file, in the words of the reason.
std::string kindOf(mode_t mode) {
    if (S_ISFIFO(mode)) return say("Files", "именованный канал");
    if (S_ISDIR(mode)) return say("Files", "папка");
    if (S_ISCHR(mode) || S_ISBLK(mode)) return say("Files", "устройство");
    if (S_ISSOCK(mode)) return say("Files", "сокет");
    return say("Files", kNotOrdinary);
}

SmallFile notRegular(mode_t mode) {
    SmallFile found;
    found.state = SmallFile::State::NotRegular;
    found.kind = kindOf(mode);
    return found;
}

SmallFile failed(SmallFile::State state, int error) {
    SmallFile found;
    found.state = state;
    found.error = error;
    return found;
}

// Owns an open descriptor and closes it on every return from readSmallFile; copying is deleted so
// it is closed only once.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// The open file's bytes up to one past the cap; the errno of a failed read, else 0.
int readUpTo(int fd, std::size_t limit, std::string& bytes) {
    char buffer[65536];
    // The loop stops as soon as more than limit bytes are held, so the result can pass the limit
    // by up to one buffer. With limit 100, a single read of 150 bytes ends it at 150, which the
    // caller treats as too large.
    while (bytes.size() <= limit) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) return 0;
        if (n < 0) {
            // An interrupted read is retried rather than reported.
            if (errno == EINTR) continue;
            return errno;
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    return 0;
}

} // namespace

SmallFile readSmallFile(const std::filesystem::path& file, std::size_t cap) {
    // Looked at before it is opened: opening a pipe or a device may wait, or act on a device.
    struct stat seen {};
    // errno is read twice with no call in between; only ENOENT means Missing.
    if (::stat(file.c_str(), &seen) != 0)
        return failed(errno == ENOENT ? SmallFile::State::Missing : SmallFile::State::Unreadable,
                      errno);
    if (!S_ISREG(seen.st_mode)) return notRegular(seen.st_mode);
    SmallFile found;
    found.cap = cap;
    // A size over the cap is refused before opening, with no bytes read; cap is stored first so
    // the reason can name it.
    if (static_cast<std::uintmax_t>(seen.st_size) > cap) {
        found.state = SmallFile::State::TooLarge;
        return found;
    }
    // Without waiting and checked again once open: the entry may have been swapped meanwhile.
    const Descriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (fd.get() < 0) return failed(SmallFile::State::Unreadable, errno);
    struct stat opened {};
    if (::fstat(fd.get(), &opened) != 0) return failed(SmallFile::State::Unreadable, errno);
    if (!S_ISREG(opened.st_mode)) return notRegular(opened.st_mode);
    if (const int error = readUpTo(fd.get(), cap, found.bytes); error != 0)
        return failed(SmallFile::State::Unreadable, error);
    // readUpTo stops past the cap, so a file that grew after stat is caught here and its bytes are
    // dropped.
    if (found.bytes.size() > cap) { // it grew while being read
        found.bytes.clear();
        found.state = SmallFile::State::TooLarge;
        return found;
    }
    found.state = SmallFile::State::Read;
    return found;
}

std::string smallFileReason(const SmallFile& file) {
    switch (file.state) {
    case SmallFile::State::NotRegular:
        return file.kind == say("Files", kNotOrdinary)
                   ? say("Files", "Это не обычный файл")
                   : fill(say("Files", "Это %1, а не файл"), {file.kind});
    case SmallFile::State::TooLarge:
        // A cap of whole mebibytes is given in MB, otherwise in kilobytes rounded down: a cap of
        // 2097152 gives 2 MB, and 1536 * 1024 gives 1536 KB.
        return file.cap % (1024 * 1024) == 0
                   ? fill(say("Files", "Файл больше %1 МБ"),
                          {std::to_string(file.cap / (1024 * 1024))})
                   : fill(say("Files", "Файл больше %1 КБ"), {std::to_string(file.cap / 1024)});
    case SmallFile::State::Read:
        return {};
    case SmallFile::State::Missing:
    case SmallFile::State::Unreadable:
        break;
    }
    // Missing and Unreadable both give the system's words for the saved errno.
    return systemReason(file.error);
}

std::string smallFileWhy(const SmallFile& file) {
    std::string why = smallFileReason(file);
    // Every reason begins with a capital letter: Latin in English, Cyrillic (two bytes, U+0410 to
    // U+042F) in Russian.
    if (!why.empty() && why[0] >= 'A' && why[0] <= 'Z') why[0] = static_cast<char>(why[0] + 0x20);
    // For example, bytes D0 90 become D0 B0, and D0 A0 become D1 80; any other first byte is left
    // as it is.
    if (why.size() >= 2 && static_cast<unsigned char>(why[0]) == 0xD0) {
        const auto second = static_cast<unsigned char>(why[1]);
        if (second >= 0x90 && second <= 0x9F)
            why[1] = static_cast<char>(second + 0x20);
        else if (second >= 0xA0 && second <= 0xAF) {
            why[0] = static_cast<char>(0xD1);
            why[1] = static_cast<char>(second - 0x20);
        }
    }
    return why;
}

std::filesystem::path freeFileName(const std::filesystem::path& folder, std::string_view name,
                                   const std::function<bool(const std::filesystem::path&)>& done) {
    const std::filesystem::path given(name);
    const std::string stem = given.stem().string(), extension = given.extension().string();
    std::filesystem::path candidate = folder / given;
    std::error_code ec;
    for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(candidate, ec)); ++n) {
        if (done && done(candidate)) break;
        candidate = folder / (stem + "-" + std::to_string(n) + extension);
    }
    return candidate;
}

// Applies the same free-name rule beside the file: data.db becomes data-damaged.db, or
// data-damaged-2.db when that is taken. A failed rename throws AppError with the system's reason.
std::filesystem::path setAsideDamaged(const std::filesystem::path& file) {
    const std::filesystem::path name = file.filename();
    const std::filesystem::path aside = freeFileName(
        file.parent_path(), name.stem().string() + "-damaged" + name.extension().string());
    std::error_code error;
    std::filesystem::rename(file, aside, error);
    if (error)
        throw AppError(fill(say("Files", "Файл «%1», который не читался, не удалось отложить: %2"),
                            {file.string(), systemReason(error.value())}));
    return aside;
}

} // namespace pelorix
