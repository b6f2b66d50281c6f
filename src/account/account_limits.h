#pragma once

#include "base/numbers.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace pelorix {

// The trader's own fuses on the whole account, each in % of the capital and each optional.
struct RiskLimits {
    std::optional<Real> totalRisk =
        std::nullopt; // the loss at the stops of every open trade together
    std::optional<Real> instrumentRisk = std::nullopt; // the same in one instrument
    std::optional<Real> groupRisk = std::nullopt;      // the same in one group of instruments
    std::optional<Real> margin = std::nullopt;   // the futures margin (ГО) held by open trades
    std::optional<Real> dayLoss = std::nullopt;  // the net loss of the trades closed today
    std::optional<Real> weekLoss = std::nullopt; // the same since Monday
    bool operator==(const RiskLimits&) const = default;
};

// Instruments the trader groups because they move together («нефть»: BR, CL).
struct InstrumentGroup {
    std::string name;
    std::vector<std::string> instruments;
    bool operator==(const InstrumentGroup&) const = default;
};

struct AccountSettings {
    RiskLimits limits;
    std::vector<InstrumentGroup> groups;
    bool operator==(const AccountSettings&) const = default;
};

// The group an instrument belongs to (compared without regard to case); none when it is in none.
const InstrumentGroup* groupOf(const std::vector<InstrumentGroup>& groups,
                               const std::string& instrument);

// The groups as the trader types them: "нефть: BR, CL; банки: SBER, VTBR". Throws Refusal for a
// group without a name or instruments, or an instrument given two groups.
std::vector<InstrumentGroup> groupsOfText(const std::string& text);
std::string groupsText(const std::vector<InstrumentGroup>& groups);

// The settings' file in the data folder; a missing file is no limits and no groups, and a line
// the program cannot read is passed over rather than stopping the start. A file that cannot be
// read at all (no regular file, too large, refused) is no limits too, and `problem` gets the
// line that names it.
inline constexpr const char* kAccountSettingsFile = "account_risk.txt";
AccountSettings loadAccountSettings(const std::filesystem::path& dataFolder,
                                    std::string* problem = nullptr);
// Throws AppError, in Russian, when the file cannot be written; the old file stays. A file in
// its place that could not be read is set aside first: the answer is then the line that says
// where, else empty.
std::string saveAccountSettings(const std::filesystem::path& dataFolder,
                                const AccountSettings& settings);

} // namespace pelorix
