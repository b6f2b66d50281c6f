/*
 * Converts between settings-file bytes and UTF-8 through iconv. Converter owns one descriptor and
 * converts a whole input in 4 KB chunks, handing each unconvertible spot to a callback.
 * decodeSettingsFile chooses the source encoding by mark and then makes every break CR LF.
 * encodeSettingsFile tries Windows-1251 and falls back to marked UTF-8. isUtf8 checks bytes by a
 * round trip through the decoder.
 */
#include "formats/file_encoding.h"

#include "base/app_error.h"
#include "base/say.h"
#include "base/system_reason.h"
#include "base/text.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iconv.h>

namespace pelorix {

namespace {

constexpr std::string_view kUtf16LeMark = "\xFF\xFE";
constexpr std::string_view kUtf16BeMark = "\xFE\xFF";
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kReplacement = "\xEF\xBF\xBD"; // U+FFFD
// The unassigned byte and U+0098 are mapped onto each other in both directions, so decode1251 and
// encodeSettingsFile undo each other.
constexpr char kUnassigned1251 = '\x98';
constexpr std::string_view kUnassigned1251Utf8 = "\xC2\x98"; // U+0098

class Converter {
public:
    // iconv_open answers (iconv_t)-1 when either encoding is unknown to the system.
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
        if (cd_ == reinterpret_cast<iconv_t>(-1))
            throw AppError(
                fill(say("Csv", "Не удалось перекодировать текст из %1 в %2: в системе нет такой "
                                "кодировки"),
                     {from, to}));
    }
    ~Converter() { iconv_close(cd_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts the whole input. Where a sequence does not convert, `onBad` gets the rest of the
    // input, appends what stands for the bad bytes and returns how many of them it consumed.
    template <class OnBad> std::string run(std::string_view in, OnBad onBad) {
        std::string out;
        char* inPtr = const_cast<char*>(in.data()); // iconv's signature; it never writes there
        std::size_t inLeft = in.size();
        char buffer[4096];
        while (inLeft > 0) {
            char* outPtr = buffer;
            std::size_t outLeft = sizeof buffer;
            const std::size_t rc = iconv(cd_, &inPtr, &inLeft, &outPtr, &outLeft);
            // errno is saved before append can change it.
            const int error = errno;
            out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
            // E2BIG means the buffer filled; its contents are kept and the loop goes on with a
            // fresh buffer. A result other than -1 means all input was converted.
            if (rc != static_cast<std::size_t>(-1) || error == E2BIG) continue;
            // EILSEQ is an invalid sequence and EINVAL an incomplete one at the end of the input;
            // any other error throws.
            if (error != EILSEQ && error != EINVAL) throw AppError(systemReason(error));
            std::size_t used = onBad(std::string_view(inPtr, inLeft), out);
            // At least one byte is skipped so the loop always advances, and never more than
            // remain.
            used = std::clamp<std::size_t>(used, 1, inLeft);
            inPtr += used;
            inLeft -= used;
            // Resets the conversion state after the skipped bytes.
            iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        }
        return out;
    }

private:
    iconv_t cd_;
};

// Each bad spot becomes U+FFFD and skips `unit` bytes. A lone trailing byte of UTF-16 is cut to
// the one byte left by the clamp in run.
std::string decodeWith(const char* encoding, std::string_view bytes, std::size_t unit) {
    return Converter("UTF-8", encoding).run(bytes, [unit](std::string_view, std::string& out) {
        out += kReplacement;
        return unit;
    });
}

std::string decode1251(std::string_view bytes) {
    return Converter("UTF-8", "WINDOWS-1251")
        .run(bytes, [](std::string_view bad, std::string& out) {
            out += bad.front() == kUnassigned1251 ? kUnassigned1251Utf8 : kReplacement;
            return std::size_t{1};
        });
}

// For example "a\rb\nc\r\n" becomes "a\r\nb\r\nc\r\n".
std::string withCrLf(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            out += "\r\n";
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            out += c;
        }
    }
    return out;
}

bool startsWith(std::string_view bytes, std::string_view mark) {
    return bytes.starts_with(mark);
}

bool startsWithMark(std::string_view bytes) {
    return startsWith(bytes, kUtf16LeMark) || startsWith(bytes, kUtf16BeMark) ||
           startsWith(bytes, kUtf8Mark);
}

} // namespace

// A piece runs past 16 KB while non-ASCII bytes follow, up to the next ASCII byte or the end.
// Empty input answers true.
bool isUtf8(std::string_view bytes) {
    constexpr std::size_t kPiece = 16 * 1024;
    while (!bytes.empty()) {
        std::size_t end = std::min(bytes.size(), kPiece);
        while (end < bytes.size() && static_cast<unsigned char>(bytes[end]) >= 0x80)
            ++end;
        const std::string_view piece = bytes.substr(0, end);
        if (encodeUtf8(decodeUtf8(piece)) != piece) return false;
        bytes.remove_prefix(end);
    }
    return true;
}

// The mark, two or three bytes, is cut before decoding. Marked UTF-8 goes through decodeUtf8 and
// encodeUtf8.
std::string decodeSettingsFile(std::string_view bytes) {
    std::string text;
    if (startsWith(bytes, kUtf16LeMark))
        text = decodeWith("UTF-16LE", bytes.substr(2), 2);
    else if (startsWith(bytes, kUtf16BeMark))
        text = decodeWith("UTF-16BE", bytes.substr(2), 2);
    else if (startsWith(bytes, kUtf8Mark))
        text = encodeUtf8(decodeUtf8(bytes.substr(3)));
    else
        text = decode1251(bytes);
    return withCrLf(text);
}

// `fits` turns false at any character the code page lacks, except U+0098, which writes the single
// byte and consumes both of its UTF-8 bytes.
std::string encodeSettingsFile(std::string_view utf8) {
    bool fits = true;
    std::string bytes = Converter("WINDOWS-1251", "UTF-8")
                            .run(utf8, [&fits](std::string_view bad, std::string& out) {
                                if (!bad.starts_with(kUnassigned1251Utf8)) {
                                    fits = false;
                                    return std::size_t{1};
                                }
                                out += kUnassigned1251;
                                return kUnassigned1251Utf8.size();
                            });
    // A value whose code-page bytes begin like a byte-order mark ("яю", "юя", "п»ї") would read
    // back in another encoding.
    if (fits && !startsWithMark(bytes)) return bytes;
    // The code-page bytes are dropped, and the text goes through the decoder and encoder behind
    // the UTF-8 mark.
    return std::string(kUtf8Mark) + encodeUtf8(decodeUtf8(utf8));
}

} // namespace pelorix
