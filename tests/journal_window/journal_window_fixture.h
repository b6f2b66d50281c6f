#pragma once

#include "journal/journal_test_entries.h"
#include "journal_window_parts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pelorix::testing {

// A journal of four plans of one R = 50 each, newest first as the window opens it:
//   12.03 stocks short, closed at 105 on 13.03: −1R, −50
//   09.03 Forex long, open
//   05.03 futures long, closed at 97,5 on 06.03: −0,5R, −25
//   02.03 stocks long, closed at 110 on 03.03: +2R, +100
class JournalWindowTest : public ::testing::Test, protected JournalWindowParts {
protected:
    // The grid's columns by their titles: the trade's result right after its prices.
    static constexpr std::size_t kResultMoney = 7, kResultR = 8, kExitPrice = 13;
    using Lines = std::vector<std::string>;

    JournalWindowTest() {
        std::vector<JournalEntry> entries{
            closedAt("2026-03-02 10:00:00", 110, "2026-03-03"),
            closedAt("2026-03-05 11:00:00", 97.5, "2026-03-06", MarketTab::Futures),
            plannedTrade("2026-03-09 12:00:00", MarketTab::Forex),
            closedAt("2026-03-12 13:00:00", 105, "2026-03-13", MarketTab::Stocks,
                     PositionSide::Short),
        };
        entries[2].instrument = "EUR/USD";
        store.addAll(entries);
        window.open();
    }

    // The first cell (the time saved) of every line.
    Lines times() const {
        Lines shown;
        for (int row = 0; row < window.entriesGrid.rowCount(); ++row)
            shown.push_back(window.entriesGrid.cellText(row, JournalTable::kTimeColumn));
        return shown;
    }
    std::string lastBox() const { return dialogs.boxes.empty() ? "" : dialogs.boxes.back(); }
};

} // namespace pelorix::testing
