#include "settings/appearance_choice.h"

#include "base/app_error.h"
#include "base/say.h"
#include "base/system_reason.h"
#include "settings/atomic_file.h"
#include "settings/small_file.h"

#include <array>
#include <string>
#include <utility>

namespace pelorix {

namespace {

constexpr std::array<std::pair<Appearance, const char*>, 3> kWords{
    {{Appearance::Auto, "auto"}, {Appearance::Light, "light"}, {Appearance::Dark, "dark"}}};

} // namespace

Appearance appearanceChoice(const std::filesystem::path& dataFolder) {
    const SmallFile found = readSmallFile(dataFolder / kAppearanceFile, kSettingsFileCap);
    if (!found.read()) return Appearance::Auto;
    std::string word = found.bytes.substr(0, found.bytes.find('\n'));
    if (!word.empty() && word.back() == '\r') word.pop_back();
    for (const auto& [appearance, spelled] : kWords)
        if (word == spelled) return appearance;
    return Appearance::Auto;
}

void saveAppearanceChoice(const std::filesystem::path& dataFolder, Appearance appearance) {
    const std::filesystem::path file = dataFolder / kAppearanceFile;
    for (const auto& [known, spelled] : kWords)
        if (known == appearance)
            if (const int error = writeWholeFile(file, std::string(spelled) + "\n"))
                throw AppError(fill(say("Appearance", "Настройка не сохранена в файл «%1»: %2"),
                                    {file.string(), systemReason(error)}));
}

} // namespace pelorix
