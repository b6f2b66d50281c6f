/*
 * Checks that a file is a complete PNG before it is used as a position picture. requireWholePng
 * reads at most 16 MiB of a regular file without blocking and hands the bytes to isWholePng.
 * isWholePng walks the chunks after the signature, checking each one's length and CRC-32, that the
 * first is IHDR and that an IEND is reached. Any failure, including an unreadable, oversized or
 * non-regular file, ends in an AppError naming the path.
 */
#include "base/png_check.h"
#include "base/say.h"

#include "base/app_error.h"
#include "base/system_reason.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace pelorix {
namespace {

// Larger files are no position picture; reading them would only freeze the window.
constexpr off_t kLargestPicture = 16 << 20;

constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";

constexpr std::array<std::uint32_t, 256> crcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

// The CRC-32 of PNG chunks (the same as zlib's).
std::uint32_t crc32(std::string_view bytes) {
    static constexpr std::array<std::uint32_t, 256> table = crcTable();
    std::uint32_t c = 0xFFFFFFFFu;
    for (const char b : bytes)
        c = table[(c ^ static_cast<unsigned char>(b)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// Reads the first four bytes as a big-endian unsigned number, the form in which PNG stores chunk
// lengths and CRCs.
std::uint32_t bigEndian(std::string_view four) {
    std::uint32_t value = 0;
    for (const char b : four.substr(0, 4))
        value = (value << 8) | static_cast<unsigned char>(b);
    return value;
}

} // namespace

bool isWholePng(std::string_view bytes) {
    if (!bytes.starts_with(kSignature)) return false;
    bytes.remove_prefix(kSignature.size());
    bool first = true;
    // A chunk is a 4-byte length, a 4-byte type, the data and a 4-byte CRC: 12 bytes besides the
    // data, so an IEND with no data takes exactly 12.
    while (bytes.size() >= 12) {
        const std::uint32_t length = bigEndian(bytes);
        // Compared against the size minus 12 rather than adding 12 to the length, so a huge
        // declared length cannot wrap around.
        if (length > bytes.size() - 12) return false;
        const std::string_view typeAndData = bytes.substr(4, 4 + length);
        if (crc32(typeAndData) != bigEndian(bytes.substr(8 + length))) return false;
        const std::string_view type = typeAndData.substr(0, 4);
        if (first && type != "IHDR") return false;
        if (type == "IEND") return true;
        first = false;
        bytes.remove_prefix(12 + length);
    }
    // Fewer than 12 bytes left before an IEND means the file is cut short.
    return false;
}

void requireWholePng(const std::filesystem::path& path) {
    // Without blocking: a named pipe in place of the picture must not hang the window.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        throw AppError("Cannot open file \"" + path.string() + "\". " + systemReason(errno));
    std::string bytes;
    struct stat status {};
    // A file that fails fstat, is not regular or is too large leaves the bytes empty, which
    // isWholePng refuses, so each of these ends in the same error.
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_size <= kLargestPicture) {
        bytes.resize(static_cast<std::size_t>(status.st_size));
        std::size_t got = 0;
        while (got < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
            // A read interrupted by a signal is retried; an error or end of file stops with what
            // was read.
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            got += static_cast<std::size_t>(n);
        }
        bytes.resize(got);
    }
    ::close(fd);
    if (!isWholePng(bytes))
        throw AppError(
            fill(say("Base", "Рисунок \"%1\" повреждён или не в формате PNG"), {path.string()}));
}

} // namespace pelorix
