/*
 * Decides whether a settlement label names the dollar, checks a typed usd rate, and keeps the rate
 * in a small key=value text file in the data folder. readRate is the single rule for a valid rate:
 * loadUsdRate applies it to what the file holds, so a rate edited by hand beyond the field's
 * bounds counts as absent and is reported. saveUsdRate loads the current file before writing and
 * moves an unreadable or rateless one aside.
 */
#include "settings/account_currency.h"
#include "base/say.h"

#include "base/app_error.h"
#include "base/system_reason.h"
#include "base/text.h"
#include "storage/atomic_file.h"
#include "storage/small_file.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace pelorix {

namespace {

constexpr const char* kUsdRateFile = "usd_rate.txt";
// Highest rate readRate accepts; the refusal shows it grouped with the caller's separator.
constexpr Real kHighestRate = 1000000;

} // namespace

bool namesDollar(std::string_view label) {
    // Blanks are trimmed and letters lowered byte by byte with tolower, then matched exactly: "
    // USD " becomes "usd" and matches, "US dollar" does not.
    std::string word = trimmed(label);
    std::transform(word.begin(), word.end(), word.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    static const std::array<std::string_view, 10> kDollar{
        "usd", "usd.", "$", "us$", "долл.", "дол.", "доллар", "доллары", "Долл.", "Доллар"};
    return std::find(kDollar.begin(), kDollar.end(), word) != kDollar.end();
}

RateRead readRate(std::string_view text, char sep) {
    const std::string typed = trimmed(text);
    // An empty field is no rate and no refusal: both parts come back empty.
    if (typed.empty()) return {};
    const auto value = numberOrNone(typed, sep);
    if (!value)
        return {std::nullopt,
                fill(say("Settings", "Курс «%1» — не число."), {shortenedForMessage(typed)})};
    // Checked in order: not a number, then 0 or less, then above the bound; "0" is refused as not
    // above 0, "1000001" as too high.
    if (*value <= 0) return {std::nullopt, say("Settings", "Курс должен быть больше 0.")};
    if (*value > kHighestRate)
        return {std::nullopt,
                fill(say("Settings", "Курс больше %1 за 1 usd — проверьте, нет ли опечатки."),
                     {groupedNumber(kHighestRate, sep)})};
    return {value, {}};
}

namespace {

// The rate the file's text holds, when it holds one the field would take.
std::optional<UsdRate> rateOfText(const std::string& text) {
    UsdRate rate;
    // end is capped at the size, so a last line without a newline is read too, and start then
    // passes the end and stops the loop.
    for (std::size_t start = 0, end; start < text.size(); start = end + 1) {
        end = std::min(text.find('\n', start), text.size());
        const std::string line = text.substr(start, end - start);
        const std::size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        // The key is compared untrimmed and the value trimmed; a later line with the same key
        // overrides an earlier one, and a rate that is no number becomes 0, which readRate
        // refuses.
        const std::string key = line.substr(0, eq), value = trimmed(line.substr(eq + 1));
        if (key == "rate") rate.perUsd = numberOrNone(value, '.').value_or(0);
        if (key == "day") rate.day = value;
        if (key == "currency") rate.currency = value;
    }
    // A file edited by hand into a rate the field would refuse is no rate.
    if (!readRate(plainNumber(rate.perUsd, '.'), '.').rate || rate.day.empty()) return std::nullopt;
    return rate;
}

} // namespace

KeptUsdRate loadUsdRate(const std::filesystem::path& dataFolder) {
    const std::filesystem::path file = dataFolder / kUsdRateFile;
    const SmallFile found = readSmallFile(file, kSettingsFileCap);
    if (found.missing()) return {};
    // A file that was read but holds no valid rate is reported as having none; otherwise
    // smallFileWhy says why it could not be read.
    const std::string why = found.read() ? say("Settings", "в нём нет курса") : smallFileWhy(found);
    if (found.read())
        if (auto rate = rateOfText(found.bytes)) return {std::move(rate), {}};
    return {std::nullopt,
            fill(say("Settings", "Курс usd не прочитан из файла «%1»: %2. Пока курс "
                                 "не введён заново, капитал на Forex читается как usd."),
                 {file.string(), why})};
}

std::string saveUsdRate(const std::filesystem::path& dataFolder, const UsdRate& rate) {
    // Three lines, the rate with a point whatever the locale, the form rateOfText reads back.
    const std::string text = "rate=" + plainNumber(rate.perUsd, '.') + "\nday=" + rate.day +
                             "\ncurrency=" + rate.currency + "\n";
    const std::filesystem::path file = dataFolder / kUsdRateFile;
    std::string note;
    // Only an existing file that yields a problem is moved aside; a missing file yields none.
    if (loadUsdRate(dataFolder).problem.size())
        note = fill(say("Settings", "Прежний файл курса, который не читался, отложен как «%1»."),
                    {setAsideDamaged(file).filename().string()});
    if (const int error = writeWholeFile(file, text))
        throw AppError(fill(say("Settings", "Курс usd не сохранён в файл '%1': %2"),
                            {file.string(), systemReason(error)}));
    return note;
}

} // namespace pelorix
