#include "journal/journal_csv.h"
#include "journal/journal_fields.h"
#include "journal/journal_window.h"
#include "journal_on_the_side.h"
#include "journal_test_entries.h"
#include "journal_window_parts.h"
#include "support/grouped_text.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace pelorix {
namespace {

using testing::closedAt;
using testing::nbsp;
using testing::plannedTrade;
using Lines = std::vector<std::string>;

// The grid's columns by their titles: the trade's result right after its prices.
constexpr std::size_t kResultMoney = 7, kResultR = 8, kExitPrice = 13;

// A journal of four plans of one R = 50 each, newest first as the window opens it:
//   12.03 stocks short, closed at 105 on 13.03: −1R, −50
//   09.03 Forex long, open
//   05.03 futures long, closed at 97,5 on 06.03: −0,5R, −25
//   02.03 stocks long, closed at 110 on 03.03: +2R, +100
class JournalWindowTest : public ::testing::Test, protected testing::JournalWindowParts {
protected:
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

// Opened again, the window shows the journal as it is now, whoever wrote to it: this program
// (a plan saved) or another one, on its own connection to the file.
TEST_F(JournalWindowTest, OpenedAgainItShowsEveryWriteSinceAndOnlyThen) {
    window.hide();
    window.open();
    EXPECT_EQ(times().size(), 4u);

    window.hide();
    JournalEntry saved = plannedTrade("2026-03-14 09:00:00");
    store.add(saved);
    window.open();
    EXPECT_EQ(times().front(), "14.03.2026 09:00");

    window.hide();
    sqlite3* other = nullptr;
    sqlite3_open(folder.file("journal.db").c_str(), &other);
    sqlite3_exec(other, "UPDATE entries SET saved_at = '2026-03-15 10:00:00' WHERE id = 1", nullptr,
                 nullptr, nullptr);
    sqlite3_close(other);
    window.open();
    EXPECT_EQ(times().front(), "15.03.2026 10:00");
    EXPECT_EQ(times().size(), 5u);
}

// What the window writes itself it puts in its table, so that its next opening need not read
// the whole journal again. A write it did not make, before or after its own, is read all the
// same: another program's change, a plan saved elsewhere while it was open.
TEST_F(JournalWindowTest, ItsOwnWritesStandAndEveryOtherWriteIsReadAtTheNextOpening) {
    testing::onTheSide(folder, "UPDATE entries SET saved_at = '2026-03-15 10:00:00' WHERE id = 1");
    user.chooseRow(window, window.entriesGrid, 1); // the open Forex trade
    type(window.exitPriceEdit, "104.5");
    user.click(window, window.recordButton);
    window.hide();
    window.open();
    EXPECT_EQ(times(), (Lines{"15.03.2026 10:00", "12.03.2026 13:00", "09.03.2026 12:00",
                              "05.03.2026 11:00"}));
    EXPECT_EQ(window.entriesGrid.cellText(2, kExitPrice), "104,5");

    JournalEntry saved = plannedTrade("2026-03-16 09:00:00");
    store.add(saved);
    type(window.tagsEdit, "пробой");
    user.click(window, window.tagsButton);
    window.hide();
    window.open();
    EXPECT_EQ(times().front(), "16.03.2026 09:00");
    EXPECT_EQ(times().size(), 5u);

    // Its own write alone: what it shows is the journal as stored.
    user.chooseRow(window, window.entriesGrid, 0);
    type(window.exitPriceEdit, "90");
    user.click(window, window.recordButton);
    window.hide();
    window.open();
    EXPECT_EQ(window.entriesGrid.cellText(0, kExitPrice), "90");
    EXPECT_EQ(store.entries().front().exitPrice, 90);
}

TEST_F(JournalWindowTest, FiltersByMarketAndPeriodAndWeighsOnlyWhatItShows) {
    EXPECT_EQ(times(), (Lines{"12.03.2026 13:00", "09.03.2026 12:00", "05.03.2026 11:00",
                              "02.03.2026 10:00"}));
    user.select(window, window.marketBox, "Акции");
    EXPECT_EQ(times(), (Lines{"12.03.2026 13:00", "02.03.2026 10:00"}));
    // +2R then −1R: half won, 0,5R a trade, 100 won against 50 lost, 1R given back; a win
    // twice the loss, half the time, is a Kelly fraction of a quarter, set beside the risk of the
    // newest plan.
    EXPECT_EQ(window.statisticsFigures.text(),
              "Сделок: 2, с записанным итогом: 2\nДоля прибыльных: 50,00 %\nСредний результат: "
              "+0,50R\nМатожидание: +0,50R или +25,00 руб. на сделку\nПрофит-фактор: 2,00\n"
              "Наибольшая просадка: 1,00R\n"
              "Перевес по журналу: средняя прибыль 2,00R, средний убыток 1,00R, отношение 2,00\n"
              "Вы рискуете 0,5 %, по вашему журналу Келли 25 %, половина 12,5 %\n"
              "Сделок с итогом в R: 2 — меньше 30, пока ненадёжно.");
    EXPECT_EQ(window.equityPicture.drawing().describe(','),
              "extent (0; 0) (2; 2)\nzone #FFCDD2 (1; 1) (2; 2)\ndashed #9E9E9E (0; 0) (2; 0)\n"
              "line #1565C0 (0; 0) (1; 2) (2; 1)\ntext (0; 0) 0R\ntext (0; 2) +2,00R\n");

    // An open trade alone leaves every figure without the trades it rests on.
    user.select(window, window.marketBox, "Forex");
    EXPECT_EQ(window.statisticsFigures.text(),
              "Сделок: 1, с записанным итогом: 0\nДоля прибыльных: —\nСредний результат: —\n"
              "Матожидание: — или — на сделку\nПрофит-фактор: —\nНаибольшая просадка: —\n"
              "Перевес по журналу: нет сделок с итогом в R.");
    EXPECT_TRUE(window.equityPicture.drawing().empty());

    user.select(window, window.marketBox, JournalWindow::kAllMarkets);
    type(window.fromEdit, "05.03.2026");
    type(window.toEdit, "9.3.2026");
    EXPECT_EQ(times(), (Lines{"09.03.2026 12:00", "05.03.2026 11:00"}));
    EXPECT_EQ(window.filterNote.text(), "");
}

TEST_F(JournalWindowTest, ADateThatIsNoDayIsNamedBesideTheFieldsAndLeftOut) {
    struct Case {
        const char* from;
        const char* to;
        const char* note;
        Lines shown;
    };
    const Case cases[] = {
        {"06.03.2026",
         "31.02.2026",
         "Дата «по» не в виде ДД.ММ.ГГГГ — пока не учитывается.",
         {"12.03.2026 13:00", "09.03.2026 12:00"}},
        {"06.03",
         "",
         "Дата «с» не в виде ДД.ММ.ГГГГ — пока не учитывается.",
         {"12.03.2026 13:00", "09.03.2026 12:00", "05.03.2026 11:00", "02.03.2026 10:00"}},
        {"10.03.2026", "04.03.2026", "Дата «по» раньше даты «с»: в таком периоде сделок нет.", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " – " + c.to);
        type(window.fromEdit, c.from);
        type(window.toEdit, c.to);
        EXPECT_EQ(window.filterNote.text(), c.note);
        EXPECT_EQ(times(), c.shown);
    }
    // A market typed into the list that is none of its items is named, and all are shown.
    type(window.fromEdit, "");
    type(window.toEdit, "");
    user.select(window, window.marketBox, "Крипто");
    EXPECT_EQ(window.filterNote.text(), "Рынка «Крипто» нет: показаны все рынки.");
    EXPECT_EQ(times().size(), 4u);
    // The date fields take digits and points only (a comma of the numeric keypad is a point).
    type(window.fromEdit, "1a,2/2026x12345");
    EXPECT_EQ(window.fromEdit.text(), "1.22026123"); // ten characters at most
}

TEST_F(JournalWindowTest, AClickedColumnSortsItAndTheNextClickReverses) {
    Grid& grid = window.entriesGrid;
    user.chooseRow(window, grid, 2); // the futures trade
    constexpr std::size_t kMarket = 1;
    ASSERT_EQ(JournalTable::columns()[kResultR].title, "Результат, R");
    user.clickColumn(window, grid, kResultR);
    // The open trade has no result: it comes last either way.
    EXPECT_EQ(times(), (Lines{"12.03.2026 13:00", "05.03.2026 11:00", "02.03.2026 10:00",
                              "09.03.2026 12:00"}));
    EXPECT_EQ(grid.columns[kResultR].title, "Результат, R ▲");
    EXPECT_EQ(grid.columns[JournalTable::kTimeColumn].title, "Дата");
    user.clickColumn(window, grid, kResultR);
    EXPECT_EQ(times(), (Lines{"02.03.2026 10:00", "05.03.2026 11:00", "12.03.2026 13:00",
                              "09.03.2026 12:00"}));
    EXPECT_EQ(grid.columns[kResultR].title, "Результат, R ▼");
    // Text by its letters; equal markets keep the newest first.
    user.clickColumn(window, grid, kMarket);
    EXPECT_EQ(times(), (Lines{"09.03.2026 12:00", "12.03.2026 13:00", "02.03.2026 10:00",
                              "05.03.2026 11:00"}));
    // The chosen entry stays chosen wherever it went.
    EXPECT_EQ(grid.currentRow(), 3);
    EXPECT_EQ(window.chosenEntry.text().rfind("Сделка от 05.03.2026 11:00: Фьючерсы", 0), 0u);
}

TEST_F(JournalWindowTest, TheGridOnlyShowsTheJournal) {
    Grid& grid = window.entriesGrid;
    EXPECT_TRUE(grid.readOnly());
    user.key(window, grid, Key::Insert);
    user.key(window, grid, Key::CtrlDelete);
    user.typeCell(window, grid, 0, "01.01.2000 00:00");
    EXPECT_EQ(dialogs.boxes, Lines{}); // not even the question whether to delete
    EXPECT_EQ(grid.rowCount(), 4);
    EXPECT_EQ(grid.cellText(0, 0), "12.03.2026 13:00");
    EXPECT_EQ(store.entries().size(), 4u);
}

// The grid is read at a glance: figures right-aligned and grouped by thousands, money and R with
// both decimals, a gain green and a loss red; what the CSV writes stays plain and exact.
TEST_F(JournalWindowTest, FiguresAreGroupedAlignedAndResultsColouredBySign) {
    JournalEntry big = closedAt("2026-03-16 09:00:00", 265260, "2026-03-17");
    big.entry = 83100.5;
    store.add(big);
    window.hide();
    window.open();
    const Grid& grid = window.entriesGrid;
    ASSERT_EQ(times(), (Lines{"16.03.2026 09:00", "12.03.2026 13:00", "09.03.2026 12:00",
                              "05.03.2026 11:00", "02.03.2026 10:00"}));
    const std::size_t kEntry = 4, kMarket = 1, kRiskMoney = 10;
    EXPECT_EQ(grid.cellText(0, kEntry), nbsp("83 100,5"));
    EXPECT_EQ(grid.cellText(0, kExitPrice), nbsp("265 260"));
    EXPECT_EQ(grid.cellText(0, kResultMoney), nbsp("+2 651 600,00"));
    EXPECT_EQ(grid.cellText(0, kRiskMoney), "50,00");
    EXPECT_EQ(grid.cellText(1, kResultR), "-1,00");

    struct Ink {
        int row;
        std::optional<Color> ink;
    };
    for (const Ink& c : {Ink{0, Color::gain()}, Ink{1, Color::loss()}, Ink{2, std::nullopt},
                         Ink{3, Color::loss()}, Ink{4, Color::gain()}}) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(grid.cellInk(c.row, kResultMoney), c.ink);
        EXPECT_EQ(grid.cellInk(c.row, kResultR), c.ink);
        EXPECT_EQ(grid.cellInk(c.row, kEntry), std::nullopt);
    }
    for (const std::size_t figures : {kEntry, kResultMoney, kResultR, kExitPrice, kRiskMoney})
        EXPECT_TRUE(grid.columns[figures].figures) << grid.columns[figures].title;
    EXPECT_FALSE(grid.columns[kMarket].figures);

    const std::string csv = journalCsv(store.entries(), ',');
    EXPECT_NE(csv.find(";\"83100,5\";"), std::string::npos) << csv;
    EXPECT_NE(csv.find(";2651600;"), std::string::npos) << csv;
    EXPECT_EQ(csv.find(kThousandsSpace), std::string::npos);
}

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

// Another tool wrote texts into number columns: the grid marks them, the statistics leave their
// entries out and say how many, and "12,5" is never read as the 12 SQLite would make of it.
TEST_F(JournalWindowTest, ATextInANumberColumnIsMarkedAndLeftOutOfTheFigures) {
    window.hide();
    testing::onTheSide(folder,
                       "UPDATE entries SET entry = '12,5' WHERE saved_at LIKE '2026-03-12%';"
                       "UPDATE entries SET result_money = 'сто' "
                       "WHERE saved_at LIKE '2026-03-02%'");
    window.open();
    constexpr std::size_t kEntry = 4, kResult = kResultMoney;
    EXPECT_EQ(window.entriesGrid.cellText(0, kEntry), kNotANumber);
    EXPECT_EQ(window.entriesGrid.cellText(3, kResult), kNotANumber);
    EXPECT_NE(window.entriesGrid.cellText(3, kEntry), kNotANumber);
    EXPECT_NE(window.entriesGrid.cellText(2, kResult), kNotANumber);
    // Over a marked cell: what the mark means and what mends it.
    EXPECT_NE(window.entriesGrid.cellHint(3, kResult).find("Запишите итог сделки заново"),
              std::string::npos);
    EXPECT_NE(window.entriesGrid.cellHint(0, kEntry).find("Внесите сделку заново"),
              std::string::npos);
    EXPECT_EQ(window.entriesGrid.cellHint(3, kEntry), "");
    const std::string figures = window.statisticsFigures.text();
    EXPECT_EQ(figures.rfind("Сделок: 4, с записанным итогом: 1\n", 0), 0u) << figures;
    EXPECT_NE(figures.find("в таблице): 2\n"), std::string::npos) << figures;

    // An outcome recorded anew replaces the text; a plan's own term cannot be guessed.
    user.chooseRow(window, window.entriesGrid, 3);
    type(window.exitPriceEdit, "110");
    user.click(window, window.recordButton);
    EXPECT_NE(window.entriesGrid.cellText(3, kResult), kNotANumber);
    EXPECT_EQ(window.entriesGrid.cellHint(3, kResult), "");
    EXPECT_EQ(testing::onTheSide(folder, "SELECT result_money FROM entries "
                                         "WHERE saved_at LIKE '2026-03-02%'"),
              "100.0\n");
    user.chooseRow(window, window.entriesGrid, 0);
    type(window.exitPriceEdit, "95");
    dialogs.boxes.clear();
    user.click(window, window.recordButton);
    EXPECT_EQ(lastBox().rfind("info: В записи этой сделки поле «Вход» — не число", 0), 0u)
        << lastBox();
    EXPECT_EQ(testing::onTheSide(folder, "SELECT typeof(exit_price) FROM entries "
                                         "WHERE saved_at LIKE '2026-03-12%'"),
              "real\n")
        << "the earlier outcome stays as it was";
}

TEST_F(JournalWindowTest, ExportsTheEntriesShownAndImportsAChosenFile) {
    user.select(window, window.marketBox, "Акции");
    dialogs.files = {folder.file("акции.csv")};
    user.click(window, window.exportButton);
    const std::vector<JournalEntry> all = store.entries();
    EXPECT_EQ(folder.readBytes("акции.csv"), journalCsv({all[0], all[3]}, ','));
    EXPECT_EQ(dialogs.boxes, Lines{"save file: Экспорт журнала в CSV"});
    EXPECT_EQ(window.statusLine.text(),
              "В файл \"" + folder.file("акции.csv").string() + "\" записано сделок: 2.");

    // A cancelled chooser writes nothing, and the line no longer tells of the export before; a
    // folder that is not there is named. The chooser opens where the user chose last.
    dialogs.boxes.clear();
    dialogs.files = {{}, folder.file("нет/out.csv")};
    user.click(window, window.exportButton);
    EXPECT_EQ(window.statusLine.text(), "");
    EXPECT_EQ(dialogs.starts.back(), folder.file("journal.csv"));
    user.click(window, window.exportButton);
    ASSERT_EQ(dialogs.boxes.size(), 3u);
    EXPECT_EQ(dialogs.boxes[2].rfind("error: Не удалось записать файл \"" +
                                         folder.file("нет/out.csv").string() + "\"",
                                     0),
              0u);

    // A file of another journal: one new entry and one the journal already holds.
    folder.writeBytes(
        "other.csv",
        journalCsv({plannedTrade("2026-02-27 09:00:00", MarketTab::Futures), all[0]}, ','));
    dialogs.boxes.clear();
    dialogs.files = {folder.file("other.csv")};
    user.click(window, window.importButton);
    EXPECT_EQ(dialogs.boxes, Lines{"open file: Импорт журнала из CSV"});
    ASSERT_TRUE(preview.visible());
    EXPECT_EQ(preview.summaryLabel.text(),
              "Будут добавлены: 1\nБудут дополнены: 0 (итог сделки к плану, который уже есть в "
              "журнале)\nУже есть в журнале и будут пропущены: 1");
    EXPECT_EQ(window.statusLine.text(), "");
    user.click(preview, preview.writeButton);
    EXPECT_FALSE(preview.visible());
    EXPECT_EQ(window.statusLine.text(), "Добавлено записей в журнал: 1, дополнено итогом: 0.");
    // The filter stays: the new futures plan is in the journal, not among the stocks shown.
    EXPECT_EQ(store.entries().size(), 5u);
    EXPECT_EQ(times(), (Lines{"12.03.2026 13:00", "02.03.2026 10:00"}));
    user.select(window, window.marketBox, JournalWindow::kAllMarkets);
    EXPECT_EQ(times().back(), "27.02.2026 09:00");
}

} // namespace
} // namespace pelorix
