/*
 * Checks reading a journal CSV and the import job built on it. Test lines are made from
 * journalFields, so each file has every column in the journal's order, with one cell swapped to
 * test a value. readJournalCsv refuses a line by its number and first bad field, works out the
 * result and R from the plan and the exit, and drops repeats. journalImportJob runs through the
 * preview fixture against a filled store. It sorts lines into new, filling in an open plan,
 * already held or refused, and writes only if the journal has not changed since the check.
 */
#include "journal/journal_fields.h"
#include "journal/journal_import.h"
#include "journal_test_entries.h"
#include "support/import_preview_fixture.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace pelorix {
namespace {

using testing::closedAt;
using testing::plannedTrade;

// A long of ten shares at 100, stop 95 (1R = 50), closed at 92,5 on 10.03: −75, −1,5R.
JournalEntry closedTrade() {
    return closedAt("2026-03-02 10:00:00", 92.5, "2026-03-10");
}

// The entry's CSV line with the cell under `header` replaced by `cell`.
std::string lineWith(const JournalEntry& e, std::string_view header, std::string cell) {
    std::vector<std::string> cells;
    for (const JournalField& f : journalFields())
        cells.push_back(f.header == header ? cell : csvCell(f, e, ','));
    return csvRow(cells);
}

// The header row of a file with every column the journal has, behind its byte-order mark.
std::string header() {
    std::vector<std::string> cells;
    for (const JournalField& f : journalFields())
        cells.emplace_back(f.header);
    // EF BB BF is the UTF-8 byte-order mark, placed in front of the first title.
    return "\xEF\xBB\xBF" + csvRow(cells);
}

// Each value the journal window would refuse is refused in a file too, naming its field; the
// result and R are worked out from the plan and the exit, never taken as written.
TEST(JournalImportLines, AValueTheWindowRefusesIsRefusedWithItsOneField) {
    const std::string notTime = "» — не дата и время в виде ГГГГ-ММ-ДД ЧЧ:ММ:СС";
    const std::string notDay = "» — не день в виде ДД.ММ.ГГГГ или ГГГГ-ММ-ДД";
    // Each case gives the header of the cell to change, what to put there, and the reason the
    // report must give. The last two cases follow from closedTrade: 10 × (92,5 − 100) = −75 and
    // −75 / 50 = −1,5R, so any other figure in the file is refused.
    const std::vector<std::tuple<std::string, std::string, std::string>> cases{
        {"Дата", "2026-13-45 99:99:99", "«2026-13-45 99:99:99" + notTime},
        {"Дата", "0000-00-00 00:00:00", "«0000-00-00 00:00:00" + notTime},
        {"Дата", "2026-02-31 10:00:00", "«2026-02-31 10:00:00" + notTime},
        {"Дата", "2025-02-29 10:00:00", "«2025-02-29 10:00:00" + notTime},
        {"Дата", "2026-03-02 24:00:00", "«2026-03-02 24:00:00" + notTime},
        {"Дата выхода", "2026-02-31", "«2026-02-31" + notDay},
        {"Дата выхода", "29.02.2025", "«29.02.2025" + notDay},
        {"Дата выхода", "2026-03-01", "Дата выхода 01.03.2026 раньше даты плана 02.03.2026."},
        {"Рынок", "Крипто", "неизвестный рынок «Крипто»"},
        {"Вход", "0", "цена входа должна быть больше нуля"},
        {"Вход", "-100", "цена входа должна быть больше нуля"},
        {"Вход", "=1+2", "не число"},
        {"Вход", "1e308", "число «1e308» слишком велико для журнала"},
        {"Стоп", "0", "стоп должен быть больше нуля"},
        {"Стоп", "105", "стоп лонга должен быть ниже входа, стоп шорта — выше"},
        {"Цель", "-1", "цель должна быть больше нуля"},
        {"Объём", "0", "объём должен быть больше нуля"},
        {"Объём", "-1000", "объём должен быть больше нуля"},
        {"Риск", "-50", "риск не может быть меньше нуля"},
        {"Инструмент", "SBER\tMOEX",
         "в названии инструмента есть табуляция, перевод строки или "
         "другой служебный знак"},
        {"Цена выхода", "-5", "Цена выхода должна быть больше нуля."},
        {"Цена выхода", "", "нет цены выхода, а итог сделки указан"},
        {"Результат", "999999999", "в файле 999999999, а по плану и цене выхода выходит -75"},
        {"Результат, R", "12345", "в файле 12345, а по плану и цене выхода выходит -1,5"},
    };
    for (const auto& [field, cell, reason] : cases) {
        const JournalImport read =
            readJournalCsv(header() + lineWith(closedTrade(), field, cell), ',');
        EXPECT_TRUE(read.accepted.empty()) << field << " " << cell;
        // The report gives one refusal per line, each ended by \r.
        EXPECT_EQ(refusalReport(read.refused), "Строка 2, «" + field + "»: " + reason + "\r");
    }
}

TEST(JournalImportLines, TheWindowsDateFormAndAMissingResultAreTakenAndWorkedOut) {
    JournalEntry open = closedTrade();
    // With no result in the file, the reader works it out from the plan and the exit, giving −75
    // and −1,5R.
    open.resultMoney.reset();
    open.resultR.reset();
    const std::string file = header() + lineWith(open, "Дата выхода", "10.03.2026") +
                             lineWith(plannedTrade("2026-03-03 10:00:00"), "Заметка", "=SUM(A1)");
    const JournalImport read = readJournalCsv(file, ',');
    ASSERT_EQ(read.accepted.size(), 2u) << refusalReport(read.refused);
    EXPECT_EQ(read.accepted[0].exitDate, "2026-03-10");
    EXPECT_EQ(read.accepted[0].resultMoney, -75);
    EXPECT_EQ(read.accepted[0].resultR, -1.5);
    EXPECT_EQ(read.accepted[1].note, "=SUM(A1)"); // text, as a spreadsheet would show it
    EXPECT_EQ(read.lines, (std::vector<std::size_t>{2, 3}));
}

TEST(JournalImportLines, ThePlanTwiceInAFileIsTakenOnce) {
    const std::string line = lineWith(closedTrade(), "Заметка", "");
    JournalEntry otherTime = closedTrade();
    otherTime.savedAt = "2026-03-02 10:00:01";
    const JournalImport read =
        readJournalCsv(header() + line + line + lineWith(otherTime, "Заметка", "") + line, ',');
    EXPECT_EQ(read.accepted.size(), 2u);
    EXPECT_EQ(refusalReport(read.refused), "Строка 3: та же сделка, что в строке 2\r"
                                           "Строка 5: та же сделка, что в строке 2\r");
}

class JournalImportTest : public ::testing::Test, protected testing::ImportPreviewFixture {
protected:
    JournalImportTest() {
        // The journal before import: plans of 02.03 and 04.03, and a trade of 05.03 closed at 110
        // on 06.03.
        std::vector<JournalEntry> held{plannedTrade("2026-03-02 10:00:00"),
                                       plannedTrade("2026-03-04 10:00:00"),
                                       closedAt("2026-03-05 10:00:00", 110, "2026-03-06")};
        // Gives the open plan a note, to show that an outcome filled in from a file keeps it.
        held[0].note = "план";
        store.addAll(held);
    }
    void checkFile(std::string_view bytes) {
        check(bytes, [&](const std::filesystem::path& file, auto written) {
            // store.entries() is the journal as it was when the file was checked. The job compares
            // the journal against it before writing, as the last test shows.
            return journalImportJob(store, file, ',', store.entries(), std::move(written));
        });
    }

    JournalStore store{folder.path(), std::chrono::milliseconds(50)};
};

// The same plan (time, market, instrument, prices) closed in the file fills in the outcome of
// the plan the journal holds open, worked out from the journal's plan; it is not added again.
TEST_F(JournalImportTest, AClosedCopyOfAnOpenPlanFillsInItsOutcome) {
    const std::string file =
        header() + lineWith(closedTrade(), "Дата выхода", "14.03.2026") +
        lineWith(closedAt("2026-03-05 10:00:00", 111, "2026-03-06"), "Заметка", "") +
        lineWith(plannedTrade("2026-03-04 10:00:00"), "Заметка", "") +
        lineWith(plannedTrade("2026-03-07 10:00:00"), "Заметка", "");
    checkFile(file);
    EXPECT_EQ(preview.summaryLabel.text(),
              "Будут добавлены: 1\nБудут дополнены: 1 (итог сделки к плану, который уже есть в "
              "журнале)\nУже есть в журнале и будут пропущены: 1");
    EXPECT_EQ(preview.refusedGrid.rowCount(), 1);
    // Each refused row shows the file line, the field and the reason.
    EXPECT_EQ(preview.refusedGrid.cellText(0, 0), "3");
    EXPECT_EQ(preview.refusedGrid.cellText(0, 1), "Цена выхода");
    EXPECT_EQ(preview.refusedGrid.cellText(0, 2),
              "у этой сделки в журнале уже записан другой итог: выход по 110 06.03.2026");
    EXPECT_EQ(preview.questionLabel.text(), "Записать в журнал?");
    click(preview.writeButton);
    EXPECT_EQ(report, "Добавлено записей в журнал: 1, дополнено итогом: 1.");

    const std::vector<JournalEntry> entries = store.entries();
    ASSERT_EQ(entries.size(), 4u);
    const JournalEntry& filled = entries[3]; // newest first: 07.03, 05.03, 04.03, 02.03
    EXPECT_EQ(filled.savedAt, "2026-03-02 10:00:00");
    EXPECT_EQ(filled.exitPrice, 92.5);
    EXPECT_EQ(filled.exitDate, "2026-03-14");
    // The outcome is worked out from the journal's plan and the file's exit of 92,5: −75 and
    // −1,5R.
    EXPECT_EQ(filled.resultMoney, -75);
    EXPECT_EQ(filled.resultR, -1.5);
    EXPECT_EQ(filled.note, "план"); // the file's line had no note of its own

    // Read again, the file has nothing more to give.
    checkFile(file);
    EXPECT_FALSE(preview.writeButton.enabled());
    EXPECT_EQ(preview.questionLabel.text(),
              "В файле нет записей, которые можно добавить в журнал.");
}

TEST_F(JournalImportTest, AJournalChangedWhileTheFileWasShownIsNotWritten) {
    checkFile(header() + lineWith(plannedTrade("2026-03-07 10:00:00"), "Заметка", ""));
    JournalEntry saved = plannedTrade("2026-03-08 10:00:00");
    // Changes the journal after the check and before the write.
    store.add(saved);
    click(preview.writeButton);
    EXPECT_EQ(dialogs.lastBox(),
              "info: Журнал изменился, пока файл проверялся. Начните импорт снова.");
    // The three held entries plus the one just added; the file's plan was not written.
    EXPECT_EQ(store.entries().size(), 4u);
    EXPECT_FALSE(report.has_value());
}

} // namespace
} // namespace pelorix
