/*
 * Reads and writes the account's limits and instrument groups as a small text file of key=value
 * lines in the data folder. It also turns groups to and from the one-line form the trader types.
 * The kLimitKeys table ties each file key to a RiskLimits member, so loading and saving walk the
 * same six pairs in the same order. Loading splits the text with pieces, reads numbers per key and
 * groups with groupsOfText, and keeps the limits it read even when the groups line is refused.
 */
#include "account/account_limits.h"

#include "base/app_error.h"
#include "base/say.h"
#include "base/system_reason.h"
#include "base/text.h"
#include "storage/atomic_file.h"
#include "storage/small_file.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace pelorix {

namespace {

// One row of kLimitKeys: the key as written before '=' in the file, and the RiskLimits member it
// fills or is written from, reached through .* in both directions.
struct LimitKey {
    const char* key;
    std::optional<Real> RiskLimits::*limit;
};
constexpr std::array<LimitKey, 6> kLimitKeys{{
    {"total_risk", &RiskLimits::totalRisk},
    {"instrument_risk", &RiskLimits::instrumentRisk},
    {"group_risk", &RiskLimits::groupRisk},
    {"margin", &RiskLimits::margin},
    {"day_loss", &RiskLimits::dayLoss},
    {"week_loss", &RiskLimits::weekLoss},
}};

// Folds only ASCII A–Z; letters of other scripts are left as they are, so groupOf compares them by
// exact case.
std::string lowered(const std::string& text) {
    std::string out = text;
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// The parts between the separators, as a line reader gives them: none after the last one.
std::vector<std::string> pieces(const std::string& text, char by) {
    std::vector<std::string> parts;
    // Example: "a;;b;" gives "a", "", "b" and nothing after the final ';', and empty text gives no
    // parts. find returns npos past the last separator, and min clamps it to the size so the tail
    // is taken whole.
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find(by, start), text.size());
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

std::vector<std::string> split(const std::string& text, char by) {
    std::vector<std::string> parts = pieces(text, by);
    for (std::string& part : parts)
        part = trimmed(part);
    return parts;
}

// The file's text, empty when there is none; why it could not be read, when it could not.
std::string textOf(const std::filesystem::path& file, std::string* problem) {
    SmallFile found = readSmallFile(file, kListFileCap);
    if (found.unusable() && problem)
        *problem = fill(say("AccountRisk", "Лимиты счёта не прочитаны из файла «%1»: %2. Лимиты "
                                           "не проверяются, пока не заданы заново."),
                        {file.string(), smallFileWhy(found)});
    return std::move(found.bytes);
}

} // namespace

const InstrumentGroup* groupOf(const std::vector<InstrumentGroup>& groups,
                               const std::string& instrument) {
    // Both sides are compared trimmed and lowered, so " br" finds a group listing "BR". A blank
    // name belongs to no group, so an empty instrument never matches.
    const std::string wanted = lowered(trimmed(instrument));
    if (wanted.empty()) return nullptr;
    for (const InstrumentGroup& g : groups)
        for (const std::string& i : g.instruments)
            if (lowered(i) == wanted) return &g;
    return nullptr;
}

std::vector<InstrumentGroup> groupsOfText(const std::string& text) {
    std::vector<InstrumentGroup> groups;
    for (const std::string& part : split(text, ';')) {
        if (part.empty()) continue;
        // Only the first ':' separates the name from the instruments. A part with no ':' or an
        // empty name is refused below.
        const std::size_t colon = part.find(':');
        InstrumentGroup g;
        g.name = trimmed(part.substr(0, colon));
        if (colon == std::string::npos || g.name.empty())
            throw Refusal(fill(say("AccountRisk", "Группа «%1» — не в виде «нефть: BR, CL»: имя, "
                                                  "двоеточие, инструменты."),
                               {shortenedForMessage(part)}));
        // Empty pieces, as in "oil: BR,, CL" or a trailing comma, are skipped rather than refused.
        for (const std::string& i : split(part.substr(colon + 1), ','))
            if (!i.empty()) {
                // Checked against the groups already built and against the group being filled,
                // both ignoring case, so "oil: BR, br" is refused as well as BR named in two
                // groups.
                if (groupOf(groups, i) || groupOf({g}, i))
                    throw Refusal(fill(say("AccountRisk", "Инструмент «%1» назван в группах "
                                                          "дважды: у инструмента одна группа."),
                                       {shortenedForMessage(i)}));
                g.instruments.push_back(i);
            }
        if (g.instruments.empty())
            throw Refusal(fill(say("AccountRisk", "В группе «%1» нет инструментов."),
                               {shortenedForMessage(g.name)}));
        groups.push_back(std::move(g));
    }
    return groups;
}

std::string groupsText(const std::vector<InstrumentGroup>& groups) {
    std::string text;
    for (const InstrumentGroup& g : groups) {
        // Example: the group "oil" with BR and CL and the group "banks" with SBER give "oil: BR,
        // CL; banks: SBER", which groupsOfText reads back to the same groups.
        text += (text.empty() ? "" : "; ") + g.name + ":";
        for (std::size_t i = 0; i < g.instruments.size(); ++i)
            text += (i == 0 ? " " : ", ") + g.instruments[i];
    }
    return text;
}

AccountSettings loadAccountSettings(const std::filesystem::path& dataFolder, std::string* problem) {
    AccountSettings settings;
    const std::string text = textOf(dataFolder / kAccountSettingsFile, problem);
    for (const std::string& line : pieces(text, '\n')) {
        // The key is the text before the first '=', untrimmed, so it matches only when written
        // flush as saveAccountSettings writes it. Lines without '=' are skipped.
        const std::size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        const std::string key = line.substr(0, eq), value = trimmed(line.substr(eq + 1));
        for (const LimitKey& k : kLimitKeys)
            if (key == k.key) settings.limits.*k.limit = numberOrNone(value, '.');
        if (key == "groups") {
            // A groups line that groupsOfText refuses leaves settings.groups as it stood before
            // that line, while the limits already read stay.
            try {
                settings.groups = groupsOfText(value);
            } catch (const AppError&) {
                // A file edited by hand keeps the limits it can still be read for.
            }
        }
    }
    return settings;
}

std::string saveAccountSettings(const std::filesystem::path& dataFolder,
                                const AccountSettings& settings) {
    std::string text;
    // Unset limits are left out of the file and so read back as unset. The groups line is always
    // written, as "groups=" when empty, and groupsOfText turns empty text into no groups.
    for (const LimitKey& k : kLimitKeys)
        if (const auto& limit = settings.limits.*k.limit)
            text += std::string(k.key) + "=" + plainNumber(*limit, '.') + "\n";
    text += "groups=" + groupsText(settings.groups) + "\n";
    const std::filesystem::path file = dataFolder / kAccountSettingsFile;
    std::string note;
    // The old file is checked and set aside before the write, so an unreadable file is kept under
    // another name rather than overwritten; the note saying where becomes the answer.
    if (readSmallFile(file, kListFileCap).unusable())
        note =
            fill(say("AccountRisk", " Прежний файл лимитов, который не читался, отложен как «%1»."),
                 {setAsideDamaged(file).filename().string()});
    // A nonzero code from writeWholeFile becomes an AppError naming the file and the system's
    // reason for it.
    if (const int error = writeWholeFile(file, text))
        throw AppError(fill(say("AccountRisk", "Лимиты счёта не сохранены в файл '%1': %2"),
                            {file.string(), systemReason(error)}));
    return note;
}

} // namespace pelorix
