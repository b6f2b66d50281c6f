#include "journal/journal_test_entries.h"
#include "journal_window/journal_window.h"
#include "journal_window_parts.h"

#include <gtest/gtest.h>

namespace pelorix {
namespace {

using testing::closedAt;
using testing::plannedTrade;
using Lines = std::vector<std::string>;

// Three trades of one R = 50, newest first as the window opens them:
//   10.03 stocks long in the market with two targets, 110 for 60 % and 120 for 40 %, «пробой»
//   05.03 stocks long closed at 95 on 06.03: −1R, «тренд»
//   02.03 stocks long closed at 110 on 03.03: +2R, «пробой»
class JournalTagsTest : public ::testing::Test, protected testing::JournalWindowParts {
protected:
    JournalTagsTest() {
        std::vector<JournalEntry> entries{closedAt("2026-03-02 10:00:00", 110, "2026-03-03"),
                                          closedAt("2026-03-05 11:00:00", 95, "2026-03-06"),
                                          plannedTrade("2026-03-10 12:00:00")};
        entries[0].tags = "пробой";
        entries[1].tags = "тренд";
        entries[2].tags = "пробой";
        entries[2].targets = {{110, 60}, {120, 40}};
        entries[2].state = EntryState::Open;
        store.addAll(entries);
        window.open();
    }
    Lines tagRows() const {
        Lines rows;
        for (int row = 0; row < window.tagGrid.rowCount(); ++row) {
            std::string line;
            for (std::size_t c = 0; c < window.tagGrid.columns.size(); ++c)
                line += (c ? " | " : "") + window.tagGrid.cellText(row, c);
            rows.push_back(line);
        }
        return rows;
    }
};

TEST_F(JournalTagsTest, EachTagsFiguresStandSideBySideAndTheFilterShowsOneTag) {
    EXPECT_EQ(tagRows(), (Lines{"пробой | 2 | 1 | 100,00 % | +2,00R | +2,00R | —",
                                "тренд | 1 | 1 | 0,00 % | -1,00R | -1,00R | 0,00"}));
    EXPECT_EQ(window.tagFilterBox.items(), (Lines{"Все теги", "пробой", "тренд"}));
    user.select(window, window.tagFilterBox, "тренд");
    EXPECT_EQ(window.entriesGrid.rowCount(), 1);
    EXPECT_EQ(window.statisticsFigures.text().rfind("Сделок: 1, с записанным итогом: 1\n", 0), 0u);
    // A tag typed in another case is the tag the journal knows; one it does not know is named.
    user.paste(window.tagFilterBox, "ПРОБОЙ");
    EXPECT_EQ(window.entriesGrid.rowCount(), 2);
    user.paste(window.tagFilterBox, "отскок");
    EXPECT_EQ(window.entriesGrid.rowCount(), 3);
    EXPECT_EQ(window.filterNote.text(), "Тега «отскок» в журнале нет: показаны все теги.");
}

TEST_F(JournalTagsTest, TheChosenTradesTagsAreCompletedAndWritten) {
    user.chooseRow(window, window.entriesGrid, 1); // the trend trade
    EXPECT_EQ(window.tagsEdit.text(), "тренд");
    type(window.tagsEdit, "тренд, П");
    EXPECT_EQ(window.tagsEdit.text(), "тренд, Пробой");
    user.key(window, window.tagsEdit, Key::Enter);
    EXPECT_EQ(window.statusLine.text(), "Теги сделки записаны: тренд, пробой.");
    EXPECT_EQ(store.entries().at(1).tags, "тренд, пробой");
    EXPECT_EQ(tagRows().front(), "пробой | 3 | 2 | 50,00 % | +0,50R | +0,50R | 2,00");
    // All taken away, the trade counts under no tag.
    type(window.tagsEdit, "");
    user.click(window, window.tagsButton);
    EXPECT_EQ(window.statusLine.text(), "Теги сделки убраны.");
    EXPECT_EQ(tagRows().back(), "без тега | 1 | 1 | 0,00 % | -1,00R | -1,00R | 0,00");
}

TEST_F(JournalTagsTest, ATagTypedOverTheSelectedOnesIsCompleted) {
    user.chooseRow(window, window.entriesGrid, 1); // the trend trade
    // The field as the trader comes to it: its whole value selected, the next key replaces it.
    user.selectText(window, window.tagsEdit, 0, 5);
    user.type(window, window.tagsEdit, "п");
    EXPECT_EQ(window.tagsEdit.text(), "пробой");
    EXPECT_EQ(window.tagsEdit.selectionStart(), 1u);
    EXPECT_EQ(window.tagsEdit.selectionLength(), 5u);
    user.type(window, window.tagsEdit, ", т");
    EXPECT_EQ(window.tagsEdit.text(), "пробой, тренд");
    // Backspace drops the offer and offers nothing again; the last tag selected and typed over.
    user.type(window, window.tagsEdit, "\b"); // Backspace
    EXPECT_EQ(window.tagsEdit.text(), "пробой, т");
    user.selectText(window, window.tagsEdit, 8, 1);
    user.type(window, window.tagsEdit, "Т");
    EXPECT_EQ(window.tagsEdit.text(), "пробой, Тренд");
    // Typed over a part that is not at the end, nothing is offered.
    user.selectText(window, window.tagsEdit, 0, 6);
    user.type(window, window.tagsEdit, "т");
    EXPECT_EQ(window.tagsEdit.text(), "т, Тренд");
}

TEST_F(JournalTagsTest, ATradeIsClosedTargetByTarget) {
    user.chooseRow(window, window.entriesGrid, 0);
    EXPECT_EQ(window.exitShareEdit.text(), "60"); // the first target's share
    type(window.exitPriceEdit, "110");
    user.click(window, window.recordButton);
    EXPECT_EQ(window.statusLine.text(),
              "Выход 60 % (6 акций) записан в журнал: +60,00 руб.; в сделке осталось 40 %.");
    EXPECT_EQ(window.exitShareEdit.text(), "40");
    EXPECT_EQ(store.entries().front().state, EntryState::Open);
    EXPECT_NE(
        window.chosenEntry.text().find("; выходы 110 — 60 % (6 акций) — 20.03.2026, в сделке 40 %"),
        std::string::npos)
        << window.chosenEntry.text();

    type(window.exitShareEdit, "50");
    type(window.exitPriceEdit, "120");
    user.click(window, window.recordButton);
    EXPECT_EQ(dialogs.lastBox(), "info: Доля выхода 50 % больше, чем осталось в сделке: 40 %.");
    type(window.exitShareEdit, "40");
    user.click(window, window.recordButton);
    // 60 + 80: one result in money and in R.
    EXPECT_EQ(window.statusLine.text(), "Итог сделки записан в журнал: +140,00 руб., +2,80R.");
    const JournalEntry closed = store.entries().front();
    EXPECT_EQ(closed.state, EntryState::Closed);
    EXPECT_EQ(*closed.exitPrice, 114);
    EXPECT_EQ(tagRows().front(), "пробой | 2 | 2 | 100,00 % | +2,40R | +2,40R | —");
}

} // namespace
} // namespace pelorix
