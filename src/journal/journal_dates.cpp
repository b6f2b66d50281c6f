/*
 * Reads, checks and reformats the journal's day and time texts. The helpers take digits or one
 * mark off the front of a string_view and shorten it, so each reader walks the text left to right
 * and fails at the first piece out of place. readIsoDay chains them for "YYYY-MM-DD" and asks the
 * calendar whether the day exists. dayInFile and isJournalTime build on it for stored texts, and
 * journalDay reads the typed "DD.MM.YYYY". russianDay and russianTime go the other way, from the
 * stored form to what is displayed.
 */
#include "journal/journal_dates.h"

#include <charconv>
#include <cstdio>

namespace pelorix {

namespace {

// Gregorian rule: 2024 and 2000 are leap years, 1900 is not.
bool isLeap(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// `month` must be 1 to 12, or the table is read out of range; isRealDay tests that before it calls
// here.
int daysIn(int month, int year) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeap(year) ? 29 : kDays[month - 1];
}

// The number of `minDigits` to `maxDigits` digits at the start of `text`, which it leaves behind.
std::optional<int> digits(std::string_view& text, std::size_t minDigits, std::size_t maxDigits) {
    // Stops at `maxDigits`, so reading four digits of "20260" takes "2026" and leaves "0" for the
    // next check to refuse.
    std::size_t n = 0;
    while (n < text.size() && n < maxDigits && text[n] >= '0' && text[n] <= '9')
        ++n;
    if (n < minDigits) return std::nullopt;
    int value = 0;
    // Only digits are passed, at most four in every call here, so the value always fits an int.
    std::from_chars(text.data(), text.data() + n, value);
    text.remove_prefix(n);
    return value;
}

// Checks the shape of the first ten characters only, not that the day exists; the `size() >= 10`
// test comes first so the indexing stays in bounds.
bool isDay(std::string_view s) {
    auto digitAt = [&](std::size_t i) { return s[i] >= '0' && s[i] <= '9'; };
    return s.size() >= 10 && digitAt(0) && digitAt(1) && digitAt(2) && digitAt(3) && s[4] == '-' &&
           digitAt(5) && digitAt(6) && s[7] == '-' && digitAt(8) && digitAt(9);
}

// Year 0 and month 0 are refused ("0000-00-00"), and the month is tested before daysIn indexes its
// table.
bool isRealDay(int year, int month, int day) {
    return year >= 1 && month >= 1 && month <= 12 && day >= 1 && day <= daysIn(month, year);
}

bool skip(std::string_view& text, char mark) {
    if (text.empty() || text.front() != mark) return false;
    text.remove_prefix(1);
    return true;
}

// "YYYY-MM-DD" at the start of `text`, which it leaves behind; false for no real day.
bool readIsoDay(std::string_view& text) {
    // Each field has an exact width, so "2026-3-5" is no ISO day.
    const auto year = digits(text, 4, 4);
    if (!year || !skip(text, '-')) return false;
    const auto month = digits(text, 2, 2);
    if (!month || !skip(text, '-')) return false;
    const auto day = digits(text, 2, 2);
    return day && isRealDay(*year, *month, *day);
}

} // namespace

std::optional<std::string> dayInFile(std::string_view text) {
    std::string_view rest = text;
    // `rest` must be empty: "2026-03-05x" is not the stored form, and journalDay then refuses it
    // too. An ISO day is returned exactly as given.
    if (readIsoDay(rest) && rest.empty()) return std::string(text);
    return journalDay(text);
}

bool isJournalTime(std::string_view text) {
    if (!readIsoDay(text) || !skip(text, ' ')) return false;
    const auto hours = digits(text, 2, 2);
    if (!hours || !skip(text, ':')) return false;
    const auto minutes = digits(text, 2, 2);
    if (!minutes || !skip(text, ':')) return false;
    const auto seconds = digits(text, 2, 2);
    // Seconds stop at 59, and nothing may follow them.
    return seconds && text.empty() && *hours < 24 && *minutes < 60 && *seconds < 60;
}

std::optional<std::string> journalDay(std::string_view typed) {
    // Day and month may have one or two digits ("5.3.2026"), but the year needs four, so "5.3.26"
    // fails.
    const auto day = digits(typed, 1, 2);
    if (!day || !skip(typed, '.')) return std::nullopt;
    const auto month = digits(typed, 1, 2);
    if (!month || !skip(typed, '.')) return std::nullopt;
    const auto year = digits(typed, 4, 4);
    if (!year || !typed.empty()) return std::nullopt;
    if (!isRealDay(*year, *month, *day)) return std::nullopt;
    // The year has four digits and the day and month two each, so the text is exactly ten
    // characters.
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", *year, *month, *day);
    return std::string(text, 10);
}

std::string russianDay(std::string_view d) {
    // Only the shape is checked: "2026-02-31" is still turned into "31.02.2026".
    if (d.size() != 10 || !isDay(d)) return std::string(d);
    return std::string(d.substr(8, 2)) + "." + std::string(d.substr(5, 2)) + "." +
           std::string(d.substr(0, 4));
}

std::string russianTime(std::string_view t) {
    // Seconds are dropped: "2026-03-05 09:15:00" becomes "05.03.2026 09:15".
    if (t.size() != 19 || !isDay(t)) return std::string(t);
    return russianDay(t.substr(0, 10)) + " " + std::string(t.substr(11, 5));
}

} // namespace pelorix
