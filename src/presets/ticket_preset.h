#pragma once

#include "base/subscription.h"
#include "calc/ticket_inputs.h"

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace pelorix {

// A ticket the trader keeps under a name: what stays from one trade in an instrument to the
// next — the market, the instrument, the risk, the instrument's own figures (the margin, the
// money per point and the contracts on Futures, the lot on Forex) and the targets' shares. The
// capital belongs to the account and the side and the prices to the trade, so none of them is kept.
// The shares of the position the trade analysis's targets take, in the targets' order, each as
// typed (empty where none): how the trader scales out of this kind of trade.
using TargetShares = std::array<std::string, 4>;

struct TicketPreset {
    std::string name;
    TicketInputs ticket;
    TargetShares targetShares{};
    bool operator==(const TicketPreset&) const = default;
};

// The preset of the ticket on the window: only its market's figures, nothing of the trade.
TicketPreset presetOf(std::string name, const TicketInputs& current,
                      const TargetShares& targetShares = {});
// The ticket the window is given from a preset: the trader's capital and side stay, the preset's
// market, instrument and figures come in, and the prices of the trade before are emptied, so
// that no entry or stop of another instrument is sized by mistake.
TicketInputs ticketFrom(const TicketPreset& preset, const TicketInputs& current);

// The presets' file in the data folder, beside the other settings; the copy a damaged one is
// moved to before a new list is written over it.
inline constexpr const char* kPresetsFile = "presets.csv";
inline constexpr const char* kDamagedPresetsFile = "presets-damaged.csv";

// The trader's presets, in his order; the first nine are loaded by Ctrl+1 … Ctrl+9. Read from
// the file the first time they are needed. A file that cannot be read leaves the list empty and
// says why (`problem`) and is never written over: the next change moves it aside first.
class PresetBook {
public:
    PresetBook(std::filesystem::path dataFolder, char decimalSeparator);

    const std::vector<TicketPreset>& presets();
    // Why the file could not be read, in one sentence for the trader; empty when it was read.
    const std::string& problem();

    // Each change is written at once; a write that fails throws AppError and changes nothing.
    // Each answers what to add to the report of it (the damaged file moved aside), or nothing.
    // `keep` puts the preset in place of the one of the same name, else last.
    std::string keep(const TicketPreset& preset);
    std::string remove(std::size_t index);
    // Moves the preset one place up (by −1) or down (by +1); no move past either end.
    std::string move(std::size_t index, int by);

    // Told after every change of the list (and after the first read).
    Subscription subscribe(std::function<void()> listener) {
        return listeners_.subscribe(std::move(listener));
    }

private:
    void read();
    std::string write(std::vector<TicketPreset> presets);

    std::filesystem::path folder_;
    char separator_;
    bool read_ = false;
    std::vector<TicketPreset> presets_;
    std::string problem_;
    Listeners<> listeners_;
};

// The file's text and back: CSV with a header, numbers with a point whatever the locale, the
// market as its code. `presetsOfText` throws AppError naming the line at fault.
std::string presetsText(const std::vector<TicketPreset>& presets, char decimalSeparator);
std::vector<TicketPreset> presetsOfText(std::string_view text, char decimalSeparator);

} // namespace pelorix
