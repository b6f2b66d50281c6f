/*
 * Works on UTF-8 held in byte strings: it counts, cuts and trims by code point, converts between
 * UTF-8 and UTF-32, and folds case for matching. Counting and cutting rely on isContinuation,
 * which spots the 10xxxxxx trailing bytes. decodeUtf8 validates each sequence, foldedCase decodes
 * first, and shortenedForMessage combines counting with cutting.
 */
#include "base/text.h"

namespace pelorix {

bool isBlank(std::string_view text) {
    return text.find_first_not_of(' ') == std::string_view::npos;
}

std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    // Only the space character is trimmed; tabs and other blanks stay.
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}
namespace {
bool isContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}
} // namespace

std::size_t codePointCount(std::string_view text) {
    std::size_t n = 0;
    // Each byte that is not a continuation begins a code point: "Яa" is three bytes and counts 2.
    for (unsigned char c : text)
        if (!isContinuation(c)) ++n;
    return n;
}

std::string firstCodePoints(std::string_view text, std::size_t count) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!isContinuation(static_cast<unsigned char>(text[i]))) {
            // The cut falls just before the lead byte of code point count+1. "Яблоко" with 2 gives
            // "Яб", four bytes, and a count of 0 gives "".
            if (seen == count) return std::string(text.substr(0, i));
            ++seen;
        }
    }
    return std::string(text);
}

std::string dropLastCodePoint(std::string_view text) {
    if (text.empty()) return {};
    std::size_t i = text.size() - 1;
    // The loop steps back over trailing bytes to the lead byte. For "aЯ", three bytes, it stops at
    // index 1 and keeps "a".
    while (i > 0 && isContinuation(static_cast<unsigned char>(text[i])))
        --i;
    return std::string(text.substr(0, i));
}

std::string encodeUtf8(char32_t ch) {
    std::string out;
    if (ch < 0x80) {
        out += static_cast<char>(ch);
    } else if (ch < 0x800) {
        // For example, U+042F becomes 0xC0|0x10 = 0xD0, then 0x80|0x2F = 0xAF.
        out += static_cast<char>(0xC0 | (ch >> 6));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    } else if (ch < 0x10000) {
        out += static_cast<char>(0xE0 | (ch >> 12));
        out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (ch >> 18));
        out += static_cast<char>(0x80 | ((ch >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    }
    return out;
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // C0, C1 and F5 to FF never start a sequence; the limits of the second byte rule out
        // overlong forms, surrogates and code points beyond U+10FFFF.
        const std::size_t len = lead < 0x80                    ? 1
                                : lead >= 0xC2 && lead <= 0xDF ? 2
                                : lead >= 0xE0 && lead <= 0xEF ? 3
                                : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                               : 0;
        // These bounds apply to the second byte only. 0xE0 needs A0 to BF and 0xF0 needs 90 to BF,
        // which rule out overlong forms. 0xED stops at 9F, ruling out surrogates, and 0xF4 stops
        // at 8F, ruling out values past U+10FFFF.
        const unsigned char low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
        const unsigned char high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
        // The length is checked first, so a sequence cut short at the end, such as a lone 0xD0, is
        // never read past the text and fails.
        bool ok = len > 0 && i + len <= text.size();
        char32_t cp = len == 1   ? lead
                      : len == 2 ? (lead & 0x1F)
                      : len == 3 ? (lead & 0x0F)
                                 : (lead & 0x07);
        for (std::size_t k = 1; ok && k < len; ++k) {
            const auto c = static_cast<unsigned char>(text[i + k]);
            ok = k == 1 ? c >= low && c <= high : isContinuation(c);
            cp = (cp << 6) | (c & 0x3F);
        }
        out += ok ? cp : U'\uFFFD';
        // A failure advances one byte only, so "\xE0\x80\x80" yields three U+FFFD, one for the bad
        // start and one for each stray trailing byte.
        i += ok ? len : 1;
    }
    return out;
}

std::u32string foldedCase(std::string_view text) {
    std::u32string folded = decodeUtf8(text);
    for (char32_t& c : folded) {
        // А to Я (U+0410 to U+042F) sit exactly 0x20 below а to я. Ё (U+0401) maps to U+0451 and
        // needs its own case. Other letters are left as they are.
        if ((c >= U'A' && c <= U'Z') || (c >= U'А' && c <= U'Я'))
            c += 0x20;
        else if (c == U'Ё')
            c = U'ё';
    }
    return folded;
}

std::string encodeUtf8(std::u32string_view text) {
    std::string out;
    for (const char32_t ch : text)
        out += encodeUtf8(ch);
    return out;
}

std::string shortenedForMessage(std::string_view text) {
    constexpr std::size_t kLongest = 100;
    if (codePointCount(text) <= kLongest) return std::string(text);
    // A text of 101 characters keeps its first 100, followed by the ellipsis U+2026.
    return firstCodePoints(text, kLongest) + "\u2026";
}

} // namespace pelorix
