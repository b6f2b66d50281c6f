/*
 * A recursive-descent JSON reader that builds JsonValue trees and keeps each number's literal
 * text. parseJson runs one Reader over the text. document reads a single value and then requires
 * that only blanks remain. value dispatches on the first character to object, array, string, a
 * literal word or number. Each of these advances the shared cursor i_ and returns false at the
 * first thing it cannot read, so parseJson then gives none. The depth passed down every call stops
 * nesting beyond kDeepest before recursion grows further.
 */
#include "exchange/json_reader.h"

#include <cstdint>

namespace pelorix {

const JsonValue* JsonValue::member(std::string_view key) const {
    // A linear scan. keys and items share indexes, so the first matching key picks its value.
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (keys[i] == key) return &items[i];
    return nullptr;
}

namespace {

// Every value, scalars included, counts as a level, and the top value is depth 0. So a number
// inside 64 nested arrays is read, and one inside 65 fails.
constexpr int kDeepest = 64;

class Reader {
public:
    explicit Reader(std::string_view text) : s_(text) {}

    // The comma operator skips trailing blanks before the comparison, so "{} x" fails while "{}\n"
    // is read.
    bool document(JsonValue& out) { return value(out, 0) && (skipBlanks(), i_ == s_.size()); }

private:
    void skipBlanks() {
        // Only the four blank characters JSON allows are skipped.
        while (i_ < s_.size() &&
               (s_[i_] == ' ' || s_[i_] == '\t' || s_[i_] == '\n' || s_[i_] == '\r'))
            ++i_;
    }
    bool take(char c) {
        // Skips blanks first, so callers need not.
        skipBlanks();
        if (i_ < s_.size() && s_[i_] == c) return ++i_, true;
        return false;
    }
    bool word(std::string_view w) {
        // Skips no blanks and matches exactly. A string_view substr near the end returns fewer
        // characters, so "tru" at the end of the text simply fails.
        if (s_.substr(i_, w.size()) != w) return false;
        i_ += w.size();
        return true;
    }

    bool value(JsonValue& out, int depth) {
        // Checked before anything is read, so deep nesting fails without going further down.
        if (depth > kDeepest) return false;
        skipBlanks();
        if (i_ >= s_.size()) return false;
        switch (s_[i_]) {
        case '{':
            return object(out, depth);
        case '[':
            return array(out, depth);
        case '"':
            out.kind = JsonValue::Kind::String;
            return string(out.text);
        case 't':
            // The kind is set before the word is checked. If the check fails, the whole parse
            // fails, so the half-set value is thrown away.
            out.kind = JsonValue::Kind::Bool, out.text = "true";
            return word("true");
        case 'f':
            out.kind = JsonValue::Kind::Bool, out.text = "false";
            return word("false");
        case 'n':
            out.kind = JsonValue::Kind::Null;
            return word("null");
        // Any other first character is sent to number, which refuses anything that does not start
        // with '-' or a digit, such as '+'.
        default:
            out.kind = JsonValue::Kind::Number;
            return number(out.text);
        }
    }

    bool object(JsonValue& out, int depth) {
        out.kind = JsonValue::Kind::Object;
        ++i_;
        if (take('}')) return true;
        do {
            skipBlanks();
            if (i_ >= s_.size() || s_[i_] != '"') return false;
            // A key and its value are added together, keeping keys and items at the same index. A
            // trailing comma, as in {"a":1,}, fails because a '"' is required after every ','.
            std::string& key = out.keys.emplace_back();
            if (!string(key) || !take(':') || !value(out.items.emplace_back(), depth + 1))
                return false;
        } while (take(','));
        return take('}');
    }

    bool array(JsonValue& out, int depth) {
        out.kind = JsonValue::Kind::Array;
        ++i_;
        // "[]" is read without calling value. "[1,]" fails because value then meets ']' and hands
        // it to number.
        if (take(']')) return true;
        do {
            if (!value(out.items.emplace_back(), depth + 1)) return false;
        } while (take(','));
        return take(']');
    }

    bool digits() {
        const std::size_t start = i_;
        while (i_ < s_.size() && s_[i_] >= '0' && s_[i_] <= '9')
            ++i_;
        // Succeeds only when at least one digit was consumed.
        return i_ > start;
    }

    bool number(std::string& out) {
        const std::size_t start = i_;
        if (i_ < s_.size() && s_[i_] == '-') ++i_;
        // A leading 0 stands alone, so "012" reads as "0" and the caller then fails on the
        // leftover "12". "-", "1." and "1e" all fail.
        if (i_ < s_.size() && s_[i_] == '0')
            ++i_;
        else if (!digits())
            return false;
        // The comma operator steps past the '.' and then requires at least one digit after it.
        if (i_ < s_.size() && s_[i_] == '.' && (++i_, !digits())) return false;
        if (i_ < s_.size() && (s_[i_] == 'e' || s_[i_] == 'E')) {
            ++i_;
            if (i_ < s_.size() && (s_[i_] == '+' || s_[i_] == '-')) ++i_;
            if (!digits()) return false;
        }
        // The literal is kept verbatim, so "-0.50E+2" stays exactly that text.
        out.assign(s_.substr(start, i_ - start));
        return true;
    }

    bool hex4(std::uint32_t& code) {
        // i_ never exceeds the size, so the subtraction cannot wrap. Fewer than four characters
        // left fails before any is read.
        if (s_.size() - i_ < 4) return false;
        code = 0;
        for (int k = 0; k < 4; ++k) {
            const char c = s_[i_++];
            const int v = c >= '0' && c <= '9'   ? c - '0'
                          : c >= 'a' && c <= 'f' ? c - 'a' + 10
                          : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                 : -1;
            if (v < 0) return false;
            code = code * 16 + static_cast<std::uint32_t>(v);
        }
        return true;
    }

    // Encodes one code point as 1 to 4 UTF-8 bytes. For example, 0xE9 becomes C3 A9. A joined
    // surrogate pair gives at most 0x10FFFF, which fits four bytes.
    static void appendUtf8(std::string& out, std::uint32_t code) {
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    // Called with the backslash already consumed; reads the character that follows it.
    bool escape(std::string& out) {
        if (i_ >= s_.size()) return false;
        const char c = s_[i_++];
        switch (c) {
        case '"':
        case '\\':
        case '/':
            out += c;
            return true;
        case 'b':
            out += '\b';
            return true;
        case 'f':
            out += '\f';
            return true;
        case 'n':
            out += '\n';
            return true;
        case 'r':
            out += '\r';
            return true;
        case 't':
            out += '\t';
            return true;
        case 'u':
            break;
        default:
            return false;
        }
        std::uint32_t code = 0;
        if (!hex4(code)) return false;
        if (code >= 0xD800 && code < 0xDC00) {
            std::uint32_t low = 0;
            if (!word("\\u") || !hex4(low) || low < 0xDC00 || low >= 0xE000) return false;
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        } else if (code >= 0xDC00 && code < 0xE000) {
            return false;
        }
        appendUtf8(out, code);
        return true;
    }

    bool string(std::string& out) {
        // Skips the opening quote; the caller has already seen it.
        ++i_;
        while (i_ < s_.size()) {
            const char c = s_[i_++];
            if (c == '"') return true;
            // Control bytes must be escaped in JSON. Bytes from 0x80 up are copied as they are,
            // without checking that they form valid UTF-8.
            if (static_cast<unsigned char>(c) < 0x20) return false;
            if (c != '\\')
                out += c;
            else if (!escape(out))
                return false;
        }
        // Reaching the end of the text without a closing quote fails.
        return false;
    }

    // A view, so the text must outlive the Reader. i_ is the single cursor that every method
    // advances.
    std::string_view s_;
    std::size_t i_ = 0;
};

} // namespace

std::optional<JsonValue> parseJson(std::string_view text) {
    JsonValue value;
    // A value is returned only when the whole text was read as one document.
    if (!Reader(text).document(value)) return std::nullopt;
    return value;
}

} // namespace pelorix
