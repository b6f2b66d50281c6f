#pragma once

#include "base/user_actions.h"
#include "import/import_preview.h"
#include "journal/journal_test_entries.h"
#include "journal_window/journal_window.h"
#include "support/recording_dialogs.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pelorix::testing {

// A journal of four plans of one R = 50 each, newest first as the window opens it:
//   12.03 stocks short, closed at 105 on 13.03: −1R, −50
//   09.03 Forex long, open
//   05.03 futures long, closed at 97,5 on 06.03: −0,5R, −25
//   02.03 stocks long, closed at 110 on 03.03: +2R, +100
class JournalWindowTest : public ::testing::Test {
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
    void type(Edit& field, const std::string& text) {
        user.select(window, field, "");
        user.type(window, field, text);
    }
    std::string lastBox() const { return dialogs.boxes.empty() ? "" : dialogs.boxes.back(); }

    testing::TempFolder folder;
    testing::RecordingDialogs dialogs;
    testing::RecordingShell shell;
    FixedClock clock{"2026-03-20 18:00:00"};
    Environment env{dialogs, shell, folder.path(), ',', "Pelorix", {}, clock};
    HandlerBoundary boundary{env};
    UserActions user{boundary};
    JournalStore store{folder.path(), std::chrono::milliseconds(50)};
    ImportPreviewWindow preview{env};
    JournalWindow window{env, store, preview};
};

} // namespace pelorix::testing
