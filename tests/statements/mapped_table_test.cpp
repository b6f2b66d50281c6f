/*
 * Reads plain trade tables through a ColumnMapping, a name, separator, quantity unit and map from
 * field codes to column titles. readMappedTable applies one mapping directly. readStatement uses
 * the first saved mapping whose titles the file has, or throws MappingNeeded with the file's
 * titles so the trader can be asked. A table that cannot be read as a whole throws one AppError
 * message; a single bad row becomes a refusal with its line.
 */
#include "statement_fixture.h"
#include "statements/statement_readers.h"

#include <gtest/gtest.h>

namespace pelorix {
namespace {

using test::statementFixture;

// Tab-separated QUIK table in lots, with the date and the time in separate columns that are joined
// into one moment.
ColumnMapping quikMapping() {
    return {"QUIK сделки",
            '\t',
            QuantityUnit::Lots,
            {{"date", "Дата"},
             {"time", "Время"},
             {"number", "Номер"},
             {"side", "Операция"},
             {"instrument", "КОД  бумаги"}, // titles are found with case and blanks aside
             {"price", "Цена"},
             {"quantity", "Кол-во"},
             {"fee", "Комиссия брокера"},
             {"fee2", "Комиссия ТС"},
             {"account", "Код клиента"}}};
}

// Semicolon-separated report in units, with date and time in one column, so no date field is
// mapped.
ColumnMapping alfaMapping() {
    return {"Альфа",
            ';',
            QuantityUnit::Units,
            {{"time", "Дата и время заключения"},
             {"number", "Номер сделки"},
             {"side", "Направление"},
             {"instrument", "Инструмент"},
             {"price", "Цена"},
             {"quantity", "Количество"},
             {"fee", "Комиссия"},
             {"account", "Портфель"}}};
}

TEST(MappedTable, ReadsQuikTableCopiedFromTheTerminalInWindows1251) {
    const std::string bytes = statementFixture("quik_trades.tsv");
    // Titles come from the header row in file order, and the window in the other test lists these
    // same titles.
    const std::vector<std::string> titles = tableTitles(bytes);
    ASSERT_EQ(titles.size(), 12u);
    EXPECT_EQ(titles[0], "Номер");
    EXPECT_EQ(titles[5], "Операция");

    const StatementRead read = readMappedTable(bytes, quikMapping());
    EXPECT_EQ(read.source, StatementSource::MappedTable);
    EXPECT_EQ(read.account, "77001");
    ASSERT_EQ(read.fills.size(), 3u);
    // Two equal fills in one second stay two.
    EXPECT_EQ(read.fills[0].tradeNumber, "8800101");
    EXPECT_EQ(read.fills[1].tradeNumber, "8800102");
    // Date and time columns are joined into the form YYYY-MM-DD HH:MM:SS.
    EXPECT_EQ(read.fills[0].time, "2025-03-12 10:11:12");
    EXPECT_EQ(read.fills[1].time, read.fills[0].time);
    EXPECT_EQ(read.fills[0].side, FillSide::Buy); // «Купля»
    EXPECT_EQ(read.fills[0].unit, QuantityUnit::Lots);
    // The quantity stays in lots here; the fill carries the unit, and conversion to shares is left
    // to later steps.
    EXPECT_DOUBLE_EQ(read.fills[0].quantity, 3);
    EXPECT_DOUBLE_EQ(read.fills[0].price, 285.1);
    EXPECT_NEAR(read.fills[0].fees, 2.66, 1e-9);
    const BrokerFill& sale = read.fills[2];
    EXPECT_EQ(sale.side, FillSide::Sell);
    EXPECT_DOUBLE_EQ(sale.price, 1286.4); // a no-break space between the thousands
    EXPECT_EQ(sale.line, 4);
    ASSERT_EQ(read.refused.size(), 1u);
    EXPECT_EQ(read.refused[0].line, 5);
    EXPECT_EQ(describe(read.refused[0].cause), "Направление «Покупка?» — не покупка и не продажа");
}

TEST(MappedTable, ReadsAlfaTextReportThroughTheSavedMappingThatFits) {
    const std::string bytes = statementFixture("alfa_settled.csv");
    const ColumnMapping saved[] = {quikMapping(), alfaMapping()};
    // quikMapping comes first but does not fit these titles, so the Alfa mapping is the one used.
    const StatementRead read = readStatement(bytes, saved);
    ASSERT_EQ(read.fills.size(), 2u); // the totals line is no trade
    EXPECT_TRUE(read.refused.empty());
    EXPECT_EQ(read.fills[0].account, "ПФ-40001");
    EXPECT_EQ(read.fills[0].time, "2025-03-12 11:45:00");
    EXPECT_DOUBLE_EQ(read.fills[0].price, 7010.5);
    EXPECT_DOUBLE_EQ(read.fills[0].quantity, 2);
    EXPECT_EQ(read.fills[0].unit, QuantityUnit::Units);
    EXPECT_EQ(read.fills[1].side, FillSide::Sell);
    EXPECT_DOUBLE_EQ(read.fills[1].fees, 4.26);
}

TEST(MappedTable, AFileNoMappingFitsAsksForOneWithItsTitles) {
    const std::string bytes = statementFixture("alfa_settled.csv");
    const ColumnMapping saved[] = {quikMapping()};
    // FAIL is reached only if no exception is thrown.
    try {
        readStatement(bytes, saved);
        FAIL() << "read without a mapping";
    } catch (const MappingNeeded& needed) {
        // Every header title is carried to the question, the first one included, even though no
        // mapping uses it.
        ASSERT_EQ(needed.titles().size(), 10u);
        EXPECT_EQ(needed.titles()[0], "Дата урегулирования сделки");
    }
}

TEST(MappedTable, ATableItCannotReadGetsOneMessage) {
    ColumnMapping wrongPrice = alfaMapping();
    wrongPrice.columns["price"] = "Цена сделки";
    ColumnMapping noSide = alfaMapping();
    noSide.columns.erase("side");
    const struct {
        std::string bytes;
        ColumnMapping mapping;
        const char* message;
    } cases[] = {
        {statementFixture("alfa_settled.csv"), wrongPrice,
         "В файле нет столбца «Цена сделки» (поле «Цена» сопоставления «Альфа»)"},
        {statementFixture("alfa_settled.csv"), noSide,
         "В сопоставлении «Альфа» не выбран столбец для поля «Направление (покупка/продажа)»"},
        {"просто строка текста\r\n", alfaMapping(),
         "Файл не распознан: ожидался отчёт брокера (XLSX, HTML) или таблица сделок (CSV, TSV) со "
         "строкой заголовков, где столбцы разделены табуляцией, «;» или «,»"},
        {std::string("\xFF\xFE"
                     "a\0;\0b\0",
                     8),
         alfaMapping(), "Кодировка файла не распознана: сохраните его в UTF-8 или Windows-1251"},
    };
    for (const auto& c : cases) {
        try {
            readMappedTable(c.bytes, c.mapping);
            // ADD_FAILURE, unlike FAIL, lets the loop go on to check the remaining cases.
            ADD_FAILURE() << "read: " << c.message;
        } catch (const AppError& e) {
            // Only AppError is caught, so any other exception type fails the test.
            EXPECT_EQ(e.message(), c.message);
        }
    }
}

} // namespace
} // namespace pelorix
