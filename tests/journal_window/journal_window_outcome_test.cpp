#include "journal_window_fixture.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace pelorix {
namespace {

using testing::JournalWindowTest;

// The note is the last field of an outcome: Enter there records it, as the button does.
TEST_F(JournalWindowTest, EnterInTheNoteRecordsTheOutcome) {
    user.chooseRow(window, window.entriesGrid, 1); // the open Forex trade
    type(window.exitPriceEdit, "104.5");
    user.key(window, window.exitPriceEdit, Key::Enter);
    EXPECT_EQ(lastBox(), ""); // not from the other fields
    type(window.noteEdit, "по плану");
    user.key(window, window.noteEdit, Key::Enter);
    EXPECT_EQ(window.statusLine.text(), "Итог сделки записан в журнал: +45,00 руб., +0,90R.");
    EXPECT_EQ(lastBox(), "");
    EXPECT_EQ(store.entries().at(1).note, "по плану");
}

TEST_F(JournalWindowTest, RecordsTheOutcomeOfTheChosenEntry) {
    user.chooseRow(window, window.entriesGrid, 1); // the open Forex trade
    EXPECT_EQ(window.chosenEntry.text(),
              "Сделка от 09.03.2026 12:00: Forex EUR/USD, Лонг, вход 100, стоп 95, цель 110, риск "
              "50,00 руб.; итог не записан");
    // An open trade offers today for its exit; a closed one shows what it recorded.
    EXPECT_EQ(window.exitDateEdit.text(), "20.03.2026");
    type(window.exitPriceEdit, "104.5");
    type(window.exitDateEdit, "19.03.2026");
    type(window.noteEdit, "по плану; \"тейк\"");
    user.click(window, window.recordButton);
    // Told in the window, not in a box the trader must close.
    EXPECT_EQ(window.statusLine.text(), "Итог сделки записан в журнал: +45,00 руб., +0,90R.");
    EXPECT_EQ(dialogs.boxes, Lines{});

    const JournalEntry stored = store.entries().at(1);
    EXPECT_EQ(double(*stored.exitPrice), 104.5);
    EXPECT_EQ(stored.exitDate, "2026-03-19");
    EXPECT_EQ(stored.note, "по плану; \"тейк\"");
    EXPECT_NEAR(double(*stored.resultR), 0.9, 1e-12);
    EXPECT_EQ(window.entriesGrid.cellText(1, kExitPrice), "104,5");
    EXPECT_EQ(window.entriesGrid.cellText(1, kResultR), "+0,90");
    EXPECT_EQ(window.statisticsFigures.text().rfind("Сделок: 4, с записанным итогом: 4\n", 0), 0u);
    EXPECT_EQ(stored.state, EntryState::Closed); // recording the outcome closes the trade

    user.chooseRow(window, window.entriesGrid, 3);
    EXPECT_EQ(window.exitPriceEdit.text(), "110");
    EXPECT_EQ(window.exitDateEdit.text(), "03.03.2026");
    // Back on the recorded trade, its outcome is what the fields show.
    user.chooseRow(window, window.entriesGrid, 1);
    EXPECT_EQ(window.exitPriceEdit.text(), "104,5");
    EXPECT_EQ(window.noteEdit.text(), "по плану; \"тейк\"");
}

// A plan entered becomes «Открыта», and the filter shows trades by where they stand; a trade
// closes only with its outcome, and one closed stays so.
TEST_F(JournalWindowTest, TheChosenTradeIsEnteredOrGivenUpAndFilteredByItsState) {
    user.chooseRow(window, window.entriesGrid, 1); // the Forex plan
    EXPECT_EQ(window.stateBox.text(), "План");
    EXPECT_EQ(window.entriesGrid.cellText(1, 16), "План");
    user.select(window, window.stateBox, "Открыта");
    user.click(window, window.stateButton);
    EXPECT_EQ(window.statusLine.text(), "Состояние сделки: «Открыта».");
    EXPECT_EQ(store.entries().at(1).state, EntryState::Open);
    EXPECT_EQ(window.entriesGrid.cellText(1, 16), "Открыта");

    user.select(window, window.stateFilterBox, "Открыта");
    EXPECT_EQ(times(), Lines{"09.03.2026 12:00"});
    user.select(window, window.stateFilterBox, "Закрыта");
    EXPECT_EQ(times().size(), 3u);

    user.chooseRow(window, window.entriesGrid, 0); // closed with its outcome
    user.select(window, window.stateBox, "Отменена");
    user.click(window, window.stateButton);
    EXPECT_EQ(lastBox(), "info: У сделки записан итог: она закрыта, и её состояние не меняется.");
    user.select(window, window.stateFilterBox, JournalWindow::kAllStates);
    user.chooseRow(window, window.entriesGrid, 1);
    user.select(window, window.stateBox, "Закрыта");
    user.click(window, window.stateButton);
    EXPECT_EQ(lastBox(), "info: Сделка закрывается записью её итога: введите цену и дату выхода.");
    EXPECT_EQ(store.entries().at(1).state, EntryState::Open);
}

TEST_F(JournalWindowTest, TheExitDateOfferedFollowsTheClockPastMidnight) {
    user.chooseRow(window, window.entriesGrid, 1); // the open Forex trade
    EXPECT_EQ(window.exitDateEdit.text(), "20.03.2026");
    clock.set("2026-03-21 00:05:00");
    // Left open overnight: the trader comes back to the window and records without a date.
    boundary.activate(window);
    EXPECT_EQ(window.exitDateEdit.text(), "21.03.2026");
    clock.set("2026-03-22 09:00:00");
    type(window.exitPriceEdit, "104.5");
    user.click(window, window.recordButton);
    EXPECT_EQ(store.entries().at(1).exitDate, "2026-03-22");

    // A date the trader typed is his own, whatever the clock says.
    user.chooseRow(window, window.entriesGrid, 2);
    type(window.exitDateEdit, "19.03.2026");
    clock.set("2026-03-23 09:00:00");
    boundary.activate(window);
    EXPECT_EQ(window.exitDateEdit.text(), "19.03.2026");
}

TEST_F(JournalWindowTest, AnOutcomeItCannotTakeIsRefusedAndNothingIsWritten) {
    struct Case {
        std::string price;
        std::string date;
        std::string note;
        std::string box;
    };
    const Case cases[] = {
        {"", "19.03.2026", "", "Введите цену выхода."},
        {"0", "19.03.2026", "", "Цена выхода должна быть больше нуля."},
        {",", "19.03.2026", "", "Цена выхода должна быть больше нуля."},
        {"1E5000", "19.03.2026", "", "Цена выхода «1E5000» — не число."},
        {"1E308", "19.03.2026", "",
         "Цена выхода слишком велика: результат не поместится в журнал."},
        {"104", "", "", "Дата выхода — в виде ДД.ММ.ГГГГ, например 05.03.2026."},
        {"104", "30.02.2026", "", "Дата выхода — в виде ДД.ММ.ГГГГ, например 05.03.2026."},
        {"104", "08.03.2026", "", "Дата выхода 08.03.2026 раньше даты плана 09.03.2026."},
        {"104", "09.03.2026", std::string(1001, 'x'),
         "Заметка слишком длинная: не больше 1000 байт (около 500 русских букв)."},
    };
    user.chooseRow(window, window.entriesGrid, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.price + " " + c.date);
        // As a paste would put them: the key filters are not what is tried here.
        window.exitPriceEdit.setText(c.price);
        window.exitDateEdit.setText(c.date);
        window.noteEdit.setText(c.note);
        dialogs.boxes.clear();
        user.click(window, window.recordButton);
        EXPECT_EQ(dialogs.boxes, Lines{"info: " + c.box});
        EXPECT_EQ(window.statusLine.text(), "");
        EXPECT_FALSE(store.entries().at(1).exitPrice.has_value());
        EXPECT_EQ(window.entriesGrid.cellText(1, kExitPrice), "");
    }
}

TEST_F(JournalWindowTest, AWriteThatFailsSaysSoAndChangesNothing) {
    sqlite3* other = nullptr;
    sqlite3_open(store.file().c_str(), &other);
    sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
    user.chooseRow(window, window.entriesGrid, 1);
    type(window.exitPriceEdit, "104");
    user.click(window, window.recordButton);
    EXPECT_EQ(lastBox().rfind("error: Запись в журнал не сохранена: файл журнала '" +
                                  store.file().string() + "' занят другой программой.",
                              0),
              0u)
        << lastBox();
    EXPECT_EQ(window.entriesGrid.cellText(1, kExitPrice), "");
    // Told once: a second try ends at once, said in the window's line rather than a box.
    const std::size_t boxes = dialogs.boxes.size();
    user.click(window, window.recordButton);
    EXPECT_EQ(dialogs.boxes.size(), boxes);
    EXPECT_EQ(window.statusLine.text(),
              "Запись в журнал не сохранена: файл журнала всё ещё занят другой программой");
    EXPECT_EQ(window.statisticsFigures.text().rfind("Сделок: 4, с записанным итогом: 3\n", 0), 0u);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_FALSE(store.entries().at(1).exitPrice.has_value());
    // The typed price is still there for the next try.
    EXPECT_EQ(window.exitPriceEdit.text(), "104");
}

} // namespace
} // namespace pelorix
