#include "volatility/atr_settings.h"

#include "base/say.h"
#include "settings/folder_entry.h"
#include "settings/small_file.h"

#include <charconv>
#include <sstream>

namespace pelorix {

namespace {

constexpr int kLongestPeriod = 250; // a year of trading days

std::string trimmed(std::string text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// A k typed with the trader's separator or a point: 1,5 and 1.5 alike.
std::optional<Real> multiple(const std::string& value, char sep) {
    std::string text = value;
    for (char& c : text)
        if (c == '.' || c == ',') c = sep;
    const auto k = numberOrNone(text, sep);
    if (!k || !(*k > 0) || *k > 100) return std::nullopt;
    return k;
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
    for (std::string line; std::getline(lines, line);) {
        line = trimmed(line);
        if (line.empty() || line[0] == '#') continue;
        const auto eq = line.find('=');
        const std::string name = trimmed(line.substr(0, eq));
        const std::string value = eq == std::string::npos ? "" : trimmed(line.substr(eq + 1));
        bool taken = false;
        if (name == "period") {
            int period = 0;
            const auto [end, error] =
                std::from_chars(value.data(), value.data() + value.size(), period);
            taken = error == std::errc() && end == value.data() + value.size() && period >= 1 &&
                    period <= kLongestPeriod;
            if (taken) s.period = period;
        } else if (name == "method") {
            taken = value == "wilder" || value == "simple";
            if (taken) s.method = value == "wilder" ? AtrMethod::Wilder : AtrMethod::Simple;
        } else if (name == "k_shares" || name == "k_futures") {
            const auto k = multiple(value, sep);
            taken = k.has_value();
            if (taken) (name == "k_shares" ? s.kShares : s.kFutures) = *k;
        }
        if (!taken) odd.push_back("«" + line.substr(0, 30) + "»");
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

} // namespace pelorix
