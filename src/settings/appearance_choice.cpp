/*
 * Keeps the appearance as one word in a file, mapping each Appearance to its word and back through
 * kWords.
 */
#include "settings/appearance_choice.h"

#include "settings/word_file.h"

#include <array>
#include <string>
#include <utility>

namespace pelorix {

namespace {

constexpr std::array<std::pair<Appearance, const char*>, 3> kWords{
    {{Appearance::Auto, "auto"}, {Appearance::Light, "light"}, {Appearance::Dark, "dark"}}};

} // namespace

Appearance appearanceChoice(const std::filesystem::path& dataFolder) {
    // No file, or any word but the three, means Auto.
    const std::string word = keptWord(dataFolder / kAppearanceFile);
    for (const auto& [appearance, spelled] : kWords)
        if (word == spelled) return appearance;
    return Appearance::Auto;
}

void saveAppearanceChoice(const std::filesystem::path& dataFolder, Appearance appearance) {
    // Each Appearance has one entry here, so exactly one word is passed to keepWord.
    for (const auto& [known, spelled] : kWords)
        if (known == appearance) keepWord(dataFolder / kAppearanceFile, spelled);
}

} // namespace pelorix
