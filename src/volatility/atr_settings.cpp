/*
 * Reads and writes the ATR settings file, made of name=value lines. Reading starts from the
 * AtrSettings defaults, takes each line it can use and gathers the refused ones into a single
 * problem note. A missing file is silent; an unreadable one gives a note. Saving keeps comments,
 * blank lines and unknown lines where they stood, rewrites the first line of each known setting,
 * drops its repeats, and appends the settings not yet present in kNames order.
 */
#include "volatility/atr_settings.h"

#include "base/app_error.h"
#include "base/say.h"
#include "base/system_reason.h"
#include "storage/atomic_file.h"
#include "storage/folder_entry.h"
#include "storage/small_file.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <sstream>
#include <vector>

namespace pelorix {

namespace {

// The names of the file's lines, in the order a new file lists them.
constexpr std::array<const char*, 6> kNames = {
    "period", "method", "k_shares", "k_futures", "chandelier_days", "chandelier_multiple"};

// Strips spaces, tabs and carriage returns from both ends; a line made only of them gives an empty
// string.
std::string trimmed(std::string text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

struct SettingLine {
    std::string name;
    std::string value;
};

// A line's name and value; none for a blank line or a comment.
std::optional<SettingLine> settingLine(const std::string& line) {
    const std::string text = trimmed(line);
    if (text.empty() || text[0] == '#') return std::nullopt;
    // A line with no '=' is a name with an empty value, and take refuses it.
    const auto eq = text.find('=');
    return SettingLine{trimmed(text.substr(0, eq)),
                       eq == std::string::npos ? "" : trimmed(text.substr(eq + 1))};
}

bool isKnown(const std::string& name) {
    return std::ranges::find(kNames, name) != kNames.end();
}

std::optional<int> days(const std::string& value) {
    int n = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), n);
    // The whole text must be a number from 1 to kLongestAtrDays: 14 passes, while 14d, 0 and an
    // empty value fail.
    if (error != std::errc() || end != value.data() + value.size() || n < 1 || n > kLongestAtrDays)
        return std::nullopt;
    return n;
}

// A multiple written with the trader's separator or a point: 1,5 and 1.5 alike.
std::optional<Real> multiple(const std::string& value, char sep) {
    std::string text = value;
    // Both marks become the trader's separator, so with ',' both 1.5 and 1,5 read as 1,5.
    for (char& c : text)
        if (c == '.' || c == ',') c = sep;
    const auto k = numberOrNone(text, sep);
    if (!k || !(*k > 0) || *k > kLargestAtrMultiple) return std::nullopt;
    return k;
}

// Takes one line's value into `s`; false for a name the program does not know or a value it
// cannot use.
bool take(AtrSettings& s, const SettingLine& line, char sep) {
    const std::string& name = line.name;
    if (name == "method") {
        if (line.value != "wilder" && line.value != "simple") return false;
        s.method = line.value == "wilder" ? AtrMethod::Wilder : AtrMethod::Simple;
        return true;
    }
    if (name == "period" || name == "chandelier_days") {
        const auto n = days(line.value);
        // The value goes to the member its name picks, and only when it parses; otherwise the
        // default stays.
        if (n) (name == "period" ? s.period : s.chandelierDays) = *n;
        return n.has_value();
    }
    Real* figure = name == "k_shares"              ? &s.kShares
                   : name == "k_futures"           ? &s.kFutures
                   : name == "chandelier_multiple" ? &s.chandelierMultiple
                                                   : nullptr;
    // Any name other than the six reaches here with no member and is refused like a bad value.
    const auto k = figure ? multiple(line.value, sep) : std::nullopt;
    if (k) *figure = *k;
    return k.has_value();
}

std::string valueOf(const AtrSettings& s, const std::string& name) {
    if (name == "period") return std::to_string(s.period);
    if (name == "method") return s.method == AtrMethod::Wilder ? "wilder" : "simple";
    if (name == "chandelier_days") return std::to_string(s.chandelierDays);
    const Real k = name == "k_shares"    ? s.kShares
                   : name == "k_futures" ? s.kFutures
                                         : s.chandelierMultiple;
    // The number is written with a point whatever the separator, and multiple reads it back either
    // way.
    return plainNumber(k, '.');
}

} // namespace

AtrSettings readAtrSettings(const std::filesystem::path& dataFolder, char sep) {
    AtrSettings s;
    const SmallFile file = readSmallFile(entryOf(dataFolder, kAtrSettingsFile), kSettingsFileCap);
    if (file.missing()) return s;
    if (!file.read()) {
        s.problem = fill(say("Atr", "Настройки ATR (%1) не прочитаны: %2; взяты обычные."),
                         {kAtrSettingsFile, smallFileWhy(file)});
        return s;
    }
    std::vector<std::string> odd;
    std::istringstream lines(file.bytes);
    // Lines are taken in order, so a name given twice keeps its last usable value.
    for (std::string line; std::getline(lines, line);) {
        const auto setting = settingLine(line);
        // A refused line is quoted trimmed, cut to its first 30 bytes.
        if (setting && !take(s, *setting, sep))
            odd.push_back("«" + trimmed(line).substr(0, 30) + "»");
    }
    if (!odd.empty()) {
        std::string refused;
        for (std::size_t i = 0; i < odd.size(); ++i)
            refused += (i ? ", " : "") + odd[i];
        s.problem = fill(say("Atr", "В настройках ATR (%1) не принято: %2; для них взяты обычные."),
                         {kAtrSettingsFile, refused});
    }
    return s;
}

std::string saveAtrSettings(const std::filesystem::path& dataFolder, const AtrSettings& settings) {
    if (!std::filesystem::is_directory(dataFolder))
        throw AppError(fill(say("AtrSettings", "Настройки ATR не сохранены: папки данных «%1» нет"),
                            {dataFolder.string()}));
    const std::filesystem::path file = entryOf(dataFolder, kAtrSettingsFile);
    const SmallFile old = readSmallFile(file, kSettingsFileCap);
    std::string note;
    // When readSmallFile reports the old file unusable, it is set aside and the returned note
    // gives its new name; otherwise the note is empty.
    if (old.unusable())
        note = fill(
            say("AtrSettings", "Прежний файл настроек ATR, который не читался, отложен как «%1»."),
            {setAsideDamaged(file).filename().string()});
    std::string text;
    std::vector<std::string> written;
    // An old file that was not read gives no lines, so every setting is appended below.
    std::istringstream lines(old.read() ? old.bytes : std::string());
    for (std::string line; std::getline(lines, line);) {
        const auto setting = settingLine(line);
        if (!setting || !isKnown(setting->name)) {
            text += line + "\n";
            continue;
        }
        // A second line of a setting would win over the first when the file is read: the new
        // value stands once, where the first stood.
        if (std::ranges::find(written, setting->name) != written.end()) continue;
        written.push_back(setting->name);
        text += setting->name + "=" + valueOf(settings, setting->name) + "\n";
    }
    // A new file gets all six settings in kNames order.
    for (const std::string name : kNames)
        if (std::ranges::find(written, name) == written.end())
            text += name + "=" + valueOf(settings, name) + "\n";
    // A nonzero result is a system error code, turned into the reason given in the AppError.
    if (const int error = writeWholeFile(file, text))
        throw AppError(fill(say("AtrSettings", "Настройки ATR не сохранены в файл «%1»: %2"),
                            {file.string(), systemReason(error)}));
    return note;
}

} // namespace pelorix
