/*
 * Turns the text of broker tables into comparable keys, numbers and moments. Titles become keys by
 * lowering Latin and Cyrillic letters and dropping blanks, with a quick path for ASCII text.
 * Figures are read by working out which of comma and point is the decimal mark and checking that
 * thousands groups have three digits. Dates in the brokers' shapes, or spreadsheet serial numbers
 * through civilFromDays, become "YYYY-MM-DD HH:MM:SS" text, and momentOf joins a date cell with a
 * separate time cell.
 */
#include "statements/statement_values.h"

#include "base/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace pelorix {

namespace {

// Besides ASCII blanks, the no-break space U+00A0, figure space U+2007 and narrow no-break space
// U+202F count, as they stand between thousands in figures.
bool isBlankChar(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\r' || c == U'\n' || c == 0x00A0 || c == 0x2007 ||
           c == 0x202F;
}

bool isAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Only Latin A–Z and Cyrillic А–Я (U+0410–U+042F, each 32 below its small form) are lowered. Ё and
// ё both become е, so titles differing only in that letter compare equal; other characters stay.
char32_t smallLetter(char32_t c) {
    if (c >= U'A' && c <= U'Z') return c + 32;
    if (c >= 0x0410 && c <= 0x042F) return c + 32; // А-Я
    if (c == 0x0401 || c == 0x0451) return 0x0435; // Ё, ё as е
    return c;
}

// Digits from `at`: exactly `count` of them, or none.
std::optional<int> digitsAt(std::string_view text, std::size_t at, std::size_t count) {
    // A run reaching past the end gives none, so a short text is never read out of range.
    if (at + count > text.size()) return std::nullopt;
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

bool leapYear(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

bool realDate(int y, int m, int d) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Years are held to 1900–9999 so the four-digit year written by dateText never widens.
    if (y < 1900 || y > 9999 || m < 1 || m > 12 || d < 1) return false;
    // February gains a day in leap years: 2024-02-29 passes, 2023-02-29 does not, nor 1900-02-29.
    return d <= kDays[m - 1] + (m == 2 && leapYear(y) ? 1 : 0);
}

std::string dateText(int y, int m, int d) {
    char out[16];
    std::snprintf(out, sizeof out, "%04d-%02d-%02d", y, m, d);
    return out;
}

std::string timeText(int h, int mi, int s) {
    char out[16];
    std::snprintf(out, sizeof out, "%02d:%02d:%02d", h, mi, s);
    return out;
}

// "HH:MM" or "HH:MM:SS" (the hour may have one digit), with nothing after it but a fraction of
// a second, which the statements' clocks do not keep.
std::optional<std::string> clockTime(std::string_view text) {
    const std::size_t colon = text.find(':');
    // The colon must follow one or two digits: "9:30" and "09:30" pass, ":30" and "123:30" do not.
    if (colon == std::string_view::npos || colon == 0 || colon > 2) return std::nullopt;
    const auto h = digitsAt(text, 0, colon);
    const auto mi = digitsAt(text, colon + 1, 2);
    int s = 0;
    // end is the first character past the minutes; with seconds it moves three further and then
    // past any fraction.
    std::size_t end = colon + 3;
    if (end < text.size() && text[end] == ':') {
        const auto sec = digitsAt(text, end + 1, 2);
        if (!sec) return std::nullopt;
        s = *sec;
        end += 3;
        if (end < text.size() && (text[end] == '.' || text[end] == ',')) {
            ++end;
            while (end < text.size() && text[end] >= '0' && text[end] <= '9')
                ++end;
        }
    }
    // Anything left after the time makes it none. For example, "09:30:15.250" gives "09:30:15",
    // while "24:00" and "09:30 MSK" give none.
    if (!h || !mi || end != text.size() || *h > 23 || *mi > 59 || s > 59) return std::nullopt;
    return timeText(*h, *mi, s);
}

// A date at the start of `text` in one of the brokers' shapes, and how long it is.
std::optional<std::pair<std::string, std::size_t>> leadingDate(std::string_view text) {
    int y = 0, m = 0, d = 0;
    // The day-first shape is chosen when the third character is '.' or '/' and the sixth repeats
    // it, so "02.01.2024" gives 2024-01-02. Otherwise the year-first shape with '-' or '.' is
    // tried.
    if (text.size() >= 10 && (text[2] == '.' || text[2] == '/') && text[5] == text[2]) {
        const auto dd = digitsAt(text, 0, 2), mm = digitsAt(text, 3, 2), yy = digitsAt(text, 6, 4);
        if (!dd || !mm || !yy) return std::nullopt;
        y = *yy, m = *mm, d = *dd;
    } else if (text.size() >= 10 && (text[4] == '-' || text[4] == '.') && text[7] == text[4]) {
        const auto yy = digitsAt(text, 0, 4), mm = digitsAt(text, 5, 2), dd = digitsAt(text, 8, 2);
        if (!dd || !mm || !yy) return std::nullopt;
        y = *yy, m = *mm, d = *dd;
    } else
        return std::nullopt;
    if (!realDate(y, m, d)) return std::nullopt;
    // Both shapes are ten characters long, so the length returned is always 10.
    return std::pair{dateText(y, m, d), std::size_t{10}};
}

// Days from 1970-01-01 to the civil date and back (the proleptic Gregorian calendar).
void civilFromDays(long long z, int& y, int& m, int& d) {
    // Shifts the count to start at 0000-03-01 so each 400-year era of 146097 days ends with its
    // leap day. The days split into era, day of era, year of era and day of a March-based year.
    // Month and day then come from the 153-day cycle of five months. For z = 0 this yields
    // 1970-01-01.
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long doe = z - era * 146097;
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // Months counted from March put January and February in the next civil year, hence the added
    // one.
    y = static_cast<int>(yoe + era * 400 + (m <= 2 ? 1 : 0));
}

} // namespace

std::string titleKey(std::string_view title) {
    if (isAscii(title)) { // the common case, a hundred thousand times a file: no decoding
        std::string key;
        for (char c : title)
            if (!isBlankChar(static_cast<char32_t>(c)))
                key += static_cast<char>(smallLetter(static_cast<char32_t>(c)));
        return key;
    }
    // Non-ASCII text is decoded from UTF-8 so Cyrillic letters can be lowered and Unicode blanks
    // dropped, then encoded back.
    std::u32string key;
    for (char32_t c : decodeUtf8(title))
        if (!isBlankChar(c)) key += smallLetter(c);
    return encodeUtf8(key);
}

std::string cellText(const TableRow& row, int column) {
    if (column < 0 || static_cast<std::size_t>(column) >= row.cells.size()) return {};
    return trimmed(row.cells[static_cast<std::size_t>(column)]);
}

std::vector<std::string> rowKeys(const TableRow& row) {
    std::vector<std::string> keys;
    keys.reserve(row.cells.size());
    for (const std::string& cell : row.cells)
        keys.push_back(titleKey(cell));
    return keys;
}

int filledCells(const TableRow& row) {
    return static_cast<int>(std::count_if(row.cells.begin(), row.cells.end(),
                                          [](const auto& c) { return !isBlank(c); }));
}

// Only a text whose part before the first point is all digits and whose part after it is all zeros
// loses the fraction. "1234567.0" gives "1234567"; "12.50", "A.0" and ".0" stay as they are.
std::string codeText(std::string_view raw) {
    std::string text = trimmed(raw);
    const std::size_t point = text.find('.');
    if (point == std::string::npos || point == 0) return text;
    const bool digits = std::all_of(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(point),
                                    [](char c) { return c >= '0' && c <= '9'; });
    const bool zeros = std::all_of(text.begin() + static_cast<std::ptrdiff_t>(point) + 1,
                                   text.end(), [](char c) { return c == '0'; });
    if (digits && zeros) text.resize(point);
    return text;
}

int findColumn(const std::vector<std::string>& titleKeys, std::span<const char* const> keys) {
    // Exact matches for every key are tried before any fragment match, so an exact title later in
    // the row beats an earlier title that merely contains a key. Within each pass, an earlier key
    // in the list wins.
    for (const char* key : keys)
        for (std::size_t i = 0; i < titleKeys.size(); ++i)
            if (titleKeys[i] == key) return static_cast<int>(i);
    for (const char* key : keys)
        for (std::size_t i = 0; i < titleKeys.size(); ++i)
            if (titleKeys[i].find(key) != std::string::npos) return static_cast<int>(i);
    return -1;
}

std::optional<double> statementNumber(std::string_view text) {
    std::string plain;
    // Blanks and apostrophes, both used between thousands, are dropped before the marks are looked
    // at.
    if (isAscii(text)) {
        for (char c : text)
            if (!isBlankChar(static_cast<char32_t>(c)) && c != '\'') plain += c;
    } else
        for (char32_t c : decodeUtf8(text)) {
            if (isBlankChar(c) || c == U'\'') continue;
            // The Unicode minus U+2212 becomes '-'; any other non-ASCII character makes the text
            // no number.
            if (c == 0x2212) c = U'-';
            if (c > 0x7F) return std::nullopt;
            plain += static_cast<char>(c);
        }
    if (plain.empty()) return std::nullopt;
    // With both a comma and a point, the last of them stands before the decimals and the other
    // groups the thousands; one of them written more than once groups the thousands alone.
    const std::size_t last = plain.find_last_of(".,");
    const auto count = [&](char c) { return std::count(plain.begin(), plain.end(), c); };
    char decimal = 0, grouping = 0;
    // With one comma and one point present, the last of them is the decimal mark: "1.234,56" reads
    // 1234.56. A mark written twice with no other mark only groups: "1,234,567" reads 1234567. A
    // single mark is always the decimal, so "1,234" reads 1.234. Both marks with the last one
    // repeated gives none.
    if (last != std::string::npos) {
        const char mark = plain[last];
        const char other = mark == '.' ? ',' : '.';
        if (count(mark) == 1)
            decimal = mark, grouping = other;
        else if (count(other) == 0)
            grouping = mark;
        else
            return std::nullopt;
    }
    std::string number;
    std::size_t sinceGroup = 0;
    bool grouped = false;
    // Each grouping mark after the first, the decimal mark and the end of a grouped run must
    // follow exactly three digits. For example, "1,234,56" groups by ',' and fails at the end with
    // two digits. Digits before the first grouping mark are not counted.
    for (char c : plain) {
        if (c == grouping) {
            if (grouped && sinceGroup != 3) return std::nullopt;
            grouped = true, sinceGroup = 0;
            continue;
        }
        if (c == decimal) {
            if (grouped && sinceGroup != 3) return std::nullopt;
            grouped = false;
            number += '.';
            continue;
        }
        ++sinceGroup;
        number += c;
    }
    if (grouped && sinceGroup != 3) return std::nullopt;
    // from_chars takes no leading '+', so it is dropped here.
    if (number.starts_with('+')) number.erase(0, 1);
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // The whole text must be consumed, so "12a" or "1-2" is none. from_chars also accepts "inf"
    // and "nan", which the finiteness test turns away.
    if (error != std::errc() || end != number.data() + number.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<std::string> serialMoment(double serial) {
    // 2 958 466 is 9999-12-31; 1 is 1899-12-31, which the spreadsheets call 1900-01-01.
    if (!std::isfinite(serial) || serial < 1 || serial >= 2958466) return std::nullopt;
    // The serial is rounded to whole seconds before it is split. For example, 45293.5 gives 45293
    // days and 43200 seconds, which is 12:00:00. A fraction that rounds up to a full day moves to
    // the next day, never to 24:00:00.
    auto seconds = static_cast<long long>(std::llround(serial * 86400.0));
    long long days = seconds / 86400;
    seconds %= 86400;
    // The spreadsheets count a 29 February 1900 that never was: the days before it are one more.
    if (days < 61) ++days;
    int y = 0, m = 0, d = 0;
    // 25569 is the serial of 1970-01-01, where civilFromDays counts from. For example, 45293 −
    // 25569 = 19724 days, which is 2024-01-02.
    civilFromDays(days - 25569, y, m, d);
    if (y < 1900) return std::nullopt;
    return dateText(y, m, d) + " " +
           timeText(static_cast<int>(seconds / 3600), static_cast<int>(seconds / 60 % 60),
                    static_cast<int>(seconds % 60));
}

std::optional<std::string> statementMoment(std::string_view raw) {
    const std::string text = trimmed(raw);
    // A date in a broker's shape may stand alone or be followed by a space or 'T' and a clock
    // time; other text after it gives none.
    if (const auto date = leadingDate(text)) {
        std::string_view rest = std::string_view(text).substr(date->second);
        if (rest.empty()) return date->first;
        if (!rest.starts_with(' ') && !rest.starts_with('T')) return std::nullopt;
        const auto time = clockTime(trimmed(rest.substr(1)));
        if (!time) return std::nullopt;
        return date->first + " " + *time;
    }
    // A serial day number as the spreadsheet writes it: digits, perhaps a fraction.
    const std::size_t point = text.find('.');
    const auto digits = [](std::string_view t) {
        return !t.empty() && t.find_first_not_of("0123456789") == std::string_view::npos;
    };
    if (!digits(std::string_view(text).substr(0, point)) ||
        (point != std::string::npos && !digits(std::string_view(text).substr(point + 1))))
        return std::nullopt;
    return serialMoment(*statementNumber(text));
}

std::optional<std::string> statementTimeOfDay(std::string_view raw) {
    const std::string text = trimmed(raw);
    if (const auto time = clockTime(text)) return time;
    // A spreadsheet's fraction of a day: 0.4375 × 86400 = 37800 seconds, which is 10:30:00. A
    // value rounding to a whole day is held at 23:59:59.
    const auto fraction = statementNumber(text);
    if (!fraction || *fraction < 0 || *fraction >= 1) return std::nullopt;
    const auto seconds = std::min(std::llround(*fraction * 86400.0), 86399LL);
    return timeText(static_cast<int>(seconds / 3600), static_cast<int>(seconds / 60 % 60),
                    static_cast<int>(seconds % 60));
}

std::optional<std::string> momentOf(std::string_view date, std::string_view time) {
    const auto day = statementMoment(date);
    // A blank time cell leaves the date cell's own result, which may already hold a time or be a
    // date alone.
    if (!day || isBlank(time)) return day;
    const auto clock = statementTimeOfDay(time);
    if (!clock) return std::nullopt;
    // A serial day number carries a midnight of its own; the time column says when.
    return day->substr(0, 10) + " " + *clock;
}

std::optional<FillSide> sideWord(std::string_view text) {
    const std::string key = titleKey(text);
    // Words are compared through titleKey, so case and blanks do not matter; any other word gives
    // none and is left to the caller.
    if (key == "покупка" || key == "купля" || key == "buy" || key == "куплено")
        return FillSide::Buy;
    if (key == "продажа" || key == "sell" || key == "продано") return FillSide::Sell;
    return std::nullopt;
}

} // namespace pelorix
