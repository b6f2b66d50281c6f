// What the journal holds is never lost or silently replaced: a cell another tool damaged costs its
// entry alone, every write meets a damaged file the same way, a recorded outcome is replaced only
// when the trader says so, and an exit not yet made is not imported.
#include "journal/journal_fields.h"
#include "journal/journal_import.h"
#include "journal_on_the_side.h"
#include "journal_test_entries.h"
#include "journal_window/journal_window_parts.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace pelorix {
namespace {

using testing::closedAt;
using testing::onTheSide;
using testing::plannedTrade;
using Lines = std::vector<std::string>;

constexpr std::size_t kTarget = 6, kResultMoney = 7, kState = 16, kTags = 17;

// Four stock trades of one R = 50, newest first as the window opens them:
//   12.03 open, 60 % of it out at 110 on 13.03 («первая»), 40 % still in
//   09.03 closed at 110 on 10.03: +2R
//   05.03 closed at 95 on 06.03: −1R
//   02.03 closed at 110 on 03.03: +2R
class JournalBadCellsTest : public ::testing::Test, protected testing::JournalWindowParts {
protected:
    JournalBadCellsTest() {
        std::vector<JournalEntry> entries{closedAt("2026-03-02 10:00:00", 110, "2026-03-03"),
                                          closedAt("2026-03-05 10:00:00", 95, "2026-03-06"),
                                          closedAt("2026-03-09 10:00:00", 110, "2026-03-10"),
                                          plannedTrade("2026-03-12 10:00:00")};
        entries[3].targets = {{110, 60}, {120, 40}};
        entries[3].state = EntryState::Open;
        store.addAll(entries);
        store.recordExit(entries[3], {110, 60, "2026-03-13"}, "первая", ',');
    }
    void damage(const std::string& sql) {
        window.hide();
        onTheSide(folder, sql);
        window.open();
    }
    std::string figures() const { return window.statisticsFigures.text(); }
};

TEST_F(JournalBadCellsTest, AnUnreadableCellCostsItsEntryAloneAndSaysSo) {
    struct Bad {
        const char* name;
        std::string sql;
        int row;
        std::size_t column;
    };
    const Bad cases[] = {
        {"nan parts", "UPDATE entries SET exits = 'nan 50 2026-03-13' WHERE id = 4", 0, kState},
        {"parts over the whole",
         "UPDATE entries SET exits = '110 60 2026-03-13;120 60 2026-03-14' WHERE id = 4", 0,
         kState},
        {"ten megabytes of parts",
         "UPDATE entries SET exits = '110 60 2026-03-13 ' || hex(zeroblob(5000000)) WHERE id = 4",
         0, kState},
        {"a hundred thousand tags",
         "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100000) "
         "UPDATE entries SET tags = (SELECT group_concat('тег' || i, ', ') FROM n) WHERE id = 2",
         2, kTags},
        {"an infinite result", "UPDATE entries SET result_money = 9e999 WHERE id = 2", 2,
         kResultMoney},
        {"nan targets", "UPDATE entries SET targets = 'nan 60;120 40' WHERE id = 4", 0, kTarget},
        {"targets in words", "UPDATE entries SET targets = 'сто десять' WHERE id = 4", 0, kTarget},
        {"a target past any price", "UPDATE entries SET targets = '1e308 60;120 40' WHERE id = 4",
         0, kTarget},
        {"ten megabytes of targets",
         "UPDATE entries SET targets = '110 60;' || hex(zeroblob(5000000)) WHERE id = 4", 0,
         kTarget},
    };
    for (const Bad& c : cases) {
        SCOPED_TRACE(c.name);
        damage(c.sql);
        ASSERT_EQ(window.entriesGrid.rowCount(), 4) << "the journal is read";
        EXPECT_EQ(dialogs.boxes, Lines{});
        const std::string mark = window.entriesGrid.cellText(c.row, c.column);
        EXPECT_TRUE(mark == kCellNotRead || mark == kNotANumber) << mark;
        EXPECT_NE(window.entriesGrid.cellHint(c.row, c.column).find("Сделка не учтена"),
                  std::string::npos);
        // The other closed trades are counted, the marked one is named as left out.
        const bool closedOne = c.row == 2;
        EXPECT_EQ(figures().rfind(closedOne ? "Сделок: 4, с записанным итогом: 2\n"
                                            : "Сделок: 4, с записанным итогом: 3\n",
                                  0),
                  0u)
            << figures();
        EXPECT_NE(figures().find("в таблице): 1"), std::string::npos) << figures();
        EXPECT_EQ(figures().find("nan"), std::string::npos);
        EXPECT_EQ(figures().find("inf"), std::string::npos);
        // Put back as it was for the next case.
        onTheSide(folder, "UPDATE entries SET result_money = -50 WHERE id = 2");
        if (c.column != kResultMoney)
            onTheSide(folder, "UPDATE entries SET exits = '110 60 2026-03-13 первая' WHERE id = 4;"
                              "UPDATE entries SET tags = '' WHERE id = 2;"
                              "UPDATE entries SET targets = '110 60;120 40' WHERE id = 4");
    }
}

TEST_F(JournalBadCellsTest, UnreadablePartsAreMendedByAnOutcomeRecordedAnew) {
    damage("UPDATE entries SET exits = 'nan 50 2026-03-13' WHERE id = 4");
    user.chooseRow(window, window.entriesGrid, 0);
    EXPECT_NE(window.entriesGrid.cellHint(0, kState).find("«Записать результат»"),
              std::string::npos);
    type(window.exitPriceEdit, "110");
    type(window.exitShareEdit, "100");
    user.click(window, window.recordButton);
    EXPECT_EQ(window.statusLine.text(), "Итог сделки записан в журнал: +100,00 руб., +2,00R.");
    EXPECT_NE(window.entriesGrid.cellText(0, kState), kCellNotRead);
}

// A trade closed in two parts, Enter on «Записать результат» with the fields as offered: the
// parts are what would go, and the trader is asked first.
TEST_F(JournalBadCellsTest, RecordedPartsAreReplacedOnlyWhenTheTraderSaysSo) {
    window.open();
    user.chooseRow(window, window.entriesGrid, 0);
    type(window.exitPriceEdit, "120");
    type(window.noteEdit, "вторая");
    user.click(window, window.recordButton);
    EXPECT_EQ(window.statusLine.text(), "Итог сделки записан в журнал: +140,00 руб., +2,80R.");
    const std::vector<PartialExit> parts = store.entries().front().exits;
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[0].note, "первая");
    EXPECT_EQ(parts[1].note, "вторая");

    // Chosen again, the fields offer the outcome as one exit at the parts' average, 114.
    user.chooseRow(window, window.entriesGrid, 1);
    user.chooseRow(window, window.entriesGrid, 0);
    EXPECT_EQ(window.exitPriceEdit.text(), "114");
    EXPECT_EQ(window.noteEdit.text(), "");
    dialogs.answers.push_back(false);
    user.click(window, window.recordButton); // as Enter on the focused button does
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(
        dialogs.boxes[0],
        "confirm: У сделки уже записан итог: выходы 110 — 60 % (6 акций) — 13.03.2026 — "
        "«первая»; 120 — 40 % (4 акций) — 20.03.2026 — «вторая», +140,00 руб.\r\rЗаменить его "
        "одним выходом всей позиции по 114 от 20.03.2026? Записанные выходы и их заметки "
        "будут удалены.");
    EXPECT_EQ(store.entries().front().exits, parts) << "kept as the trader answered";

    dialogs.answers.push_back(true);
    user.click(window, window.recordButton);
    EXPECT_TRUE(store.entries().front().exits.empty());
    EXPECT_EQ(*store.entries().front().exitPrice, 114);
}

TEST_F(JournalBadCellsTest, AShareIsTakenInWholeSharesAndToldWithTheExit) {
    window.open();
    user.chooseRow(window, window.entriesGrid, 0); // 4 of 10 shares still in
    type(window.exitPriceEdit, "115");
    type(window.exitShareEdit, "33");
    user.click(window, window.recordButton);
    // 33 % of ten shares are three.
    EXPECT_EQ(window.statusLine.text(), "Выход 30 % (3 акций) записан в журнал: +45,00 руб.; в "
                                        "сделке осталось 10 %.");
    EXPECT_EQ(store.entries().front().exits.back().sharePercent, 30);
}

// Exits typed past any figure, as a person types them (digits and zeros): one Russian box each,
// never an infinity's error, the open trade as it was.
TEST_F(JournalBadCellsTest, AnExitPastAnyFigureIsRefusedInOneLine) {
    struct Typed {
        std::string price, share;
        const char* said; // the box's start
    };
    const std::string huge = "1" + std::string(400, '0');
    const std::string tiny = "0," + std::string(400, '0') + "1";
    const Typed cases[] = {
        {"115", huge, "Доля выхода «1000"},
        {"115", "1" + std::string(308, '0'), "Доля выхода «1000"},
        {huge, "10", "Цена выхода слишком велика"},
        {tiny, "10", "Цена выхода «0,000"},
    };
    window.open();
    for (const Typed& c : cases) {
        SCOPED_TRACE(c.said);
        user.chooseRow(window, window.entriesGrid, 0); // 4 of 10 shares still in
        type(window.exitPriceEdit, c.price);
        type(window.exitShareEdit, c.share);
        dialogs.boxes.clear();
        user.click(window, window.recordButton);
        ASSERT_EQ(dialogs.boxes.size(), 1u);
        EXPECT_EQ(dialogs.boxes[0].rfind(std::string("info: ") + c.said, 0), 0u)
            << dialogs.boxes[0];
        EXPECT_EQ(store.entries().front().exits.size(), 1u);
    }
}

// Every write meets a damaged file as an outcome does: the trader is asked to set it aside.
TEST(JournalWritesGuarded, StateTagsAndOutcomeAskTheSameQuestion) {
    const std::vector<std::pair<const char*, std::function<void(JournalStore&, JournalEntry&)>>>
        writes{
            {"state", [](JournalStore& s, JournalEntry& e) { s.setState(e, EntryState::Open); }},
            {"tags", [](JournalStore& s, JournalEntry& e) { s.setTags(e, "пробой"); }},
            {"outcome",
             [](JournalStore& s, JournalEntry& e) {
                 s.recordExit(e, {110, 100, "2026-03-05"}, "", ',');
             }},
        };
    for (const auto& [name, write] : writes) {
        SCOPED_TRACE(name);
        testing::TempFolder folder;
        JournalStore store(folder.path());
        std::vector<std::string> questions;
        store.setDamageQuestion([&](const std::string& q) {
            questions.push_back(q);
            return false;
        });
        JournalEntry e = plannedTrade("2026-03-02 10:00:00");
        store.add(e);
        onTheSide(folder, "DROP TABLE entries");
        EXPECT_THROW(write(store, e), Declined);
        ASSERT_EQ(questions.size(), 1u);
        EXPECT_NE(questions[0].find("journal-damaged.db"), std::string::npos) << questions[0];
    }
}

// A journal of the version before the parts' notes opens as it was, copied aside first.
TEST(JournalPartsNotes, AJournalOfVersionSixReadsOnAfterItsBackup) {
    testing::TempFolder folder;
    {
        JournalStore store(folder.path());
        JournalEntry e = plannedTrade("2026-03-02 10:00:00");
        store.add(e);
    }
    // A journal as version 6 left it: no column nor table of the versions after it.
    std::string older = "UPDATE entries SET exits = '110 60 2026-03-05', state = 'open';";
    for (const JournalField& f : journalFields())
        if (f.sinceVersion > 6)
            older += "ALTER TABLE entries DROP COLUMN " + std::string(f.sqlName) + ";";
    onTheSide(folder, older + "DROP TABLE fills; DROP TABLE accounts; PRAGMA user_version = 6");
    const std::string before = folder.readBytes("journal.db");
    JournalStore store(folder.path());
    const std::vector<JournalEntry> read = store.entries();
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].exits, (std::vector<PartialExit>{{110, 60, "2026-03-05"}}));
    EXPECT_EQ(folder.readBytes("journal-v6-backup.db"), before);
    EXPECT_EQ(onTheSide(folder, "PRAGMA user_version"),
              std::to_string(JournalStore::kSchemaVersion) + "\n");
}

const std::string kCsvHeader =
    "Дата;Рынок;Инструмент;Позиция;Вход;Стоп;Цель;Цели;Объём;Оптимальный объём;\"Риск, "
    "%\";Риск;\"Доходность, %\";Доходность;Валюта;Вывод;Стоимость единицы цены;Издержки "
    "входа;Издержки выхода;Издержки выхода на единицу цены;Цена выхода;Дата выхода;Заметка;"
    "Результат;\"Результат, R\";Состояние;ГО;Нарушенные лимиты;Теги;Выходы\r\n";
const std::string kCsvPlan = "Акции;SBER;Лонг;100;95;110;;10;;0,5;50;1;100;руб.;;10;0;0;0;";

TEST(JournalImportLimits, AnExitAfterTodayIsRefusedWithItsLine) {
    const std::string& plan = kCsvPlan;
    const std::string file = kCsvHeader + "2026-03-02 10:00:00;" + plan +
                             "110;2026-03-20;;;;Закрыта;0;;;\r\n" + "2026-03-03 10:00:00;" + plan +
                             "110;2099-03-05;;;;Закрыта;0;;;\r\n" + "2026-03-04 10:00:00;" + plan +
                             ";;;;;Открыта;0;;;\"110 — 60 % — 21.03.2026\"\r\n";
    const JournalImportPlan checked = planJournalImport(file, ',', {}, unwatched(), "2026-03-20");
    EXPECT_EQ(checked.added.size(), 1u);
    ASSERT_EQ(checked.refused.size(), 2u);
    EXPECT_EQ(checked.refused[0].line, 3u);
    EXPECT_EQ(checked.refused[0].field, "Дата выхода");
    EXPECT_EQ(checked.refused[0].reason,
              "дата выхода 05.03.2099 позже сегодняшнего дня (20.03.2026)");
    EXPECT_EQ(checked.refused[1].line, 4u);
    EXPECT_EQ(checked.refused[1].field, "Выходы");
}

TEST(JournalImportLimits, TagsPerEntryAreCapped) {
    std::string fifty = "тег1";
    for (int i = 2; i <= 50; ++i)
        fifty += ", тег" + std::to_string(i);
    const std::string fiftyOne = fifty + ", тег51";
    const std::string file = kCsvHeader + "2026-03-02 10:00:00;" + kCsvPlan + ";;;;;План;0;;\"" +
                             fifty + "\";\r\n" + "2026-03-03 10:00:00;" + kCsvPlan +
                             ";;;;;План;0;;\"" + fiftyOne + "\";\r\n";
    const JournalImportPlan checked = planJournalImport(file, ',', {});
    EXPECT_EQ(checked.added.size(), 1u);
    ASSERT_EQ(checked.refused.size(), 1u);
    EXPECT_EQ(checked.refused[0].line, 3u);
    EXPECT_EQ(checked.refused[0].reason, "тегов 51, больше 50");
}

} // namespace
} // namespace pelorix
