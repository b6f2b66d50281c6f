/*
 * Reads sample broker workbooks through readStatement and checks the StatementRead it returns. The
 * checks cover the source, the account and period, how many rows were left out on purpose or
 * refused, and every field of the chosen fills. Two layouts are covered: a bank broker's report
 * with settled and unsettled trade sections, and a terminal's deals sheet under English or Russian
 * titles. Workbooks that cannot be read must each end in exactly one message. refusalOf turns the
 * thrown AppError into its text, so refusals compare as plain strings.
 */
#include "statement_fixture.h"
#include "statements/statement_readers.h"

#include <gtest/gtest.h>

namespace pelorix {
namespace {

using test::statementFixture;

// Only AppError is caught, so any other exception still fails the test. A workbook that reads
// without error yields "(read)", which then shows up as a mismatch against the expected message.
std::string refusalOf(const std::string& fixture) {
    try {
        readStatement(statementFixture(fixture), {});
    } catch (const AppError& e) {
        return e.message();
    }
    return "(read)";
}

TEST(TBankReport, ReadsSettledAndUnsettledTradesLeavingRepoAndFootersOut) {
    const StatementRead read = readStatement(statementFixture("tbank_report.xlsx"), {});
    EXPECT_EQ(read.source, StatementSource::TBank);
    EXPECT_EQ(read.account, "5012345678");
    EXPECT_EQ(read.period, "01.03.2025 - 31.03.2025");
    // leftOut counts rows skipped on purpose. It is kept apart from refused, which lists rows that
    // could not be read.
    EXPECT_EQ(read.leftOut, 1); // the repo leg
    ASSERT_EQ(read.fills.size(), 4u);

    const BrokerFill& text = read.fills[0]; // figures written as text, comma decimals
    EXPECT_EQ(text.tradeNumber, "9001001");
    EXPECT_EQ(text.side, FillSide::Buy);
    EXPECT_EQ(text.time, "2025-03-03 10:15:02");
    EXPECT_EQ(text.instrument, "SBER");
    EXPECT_DOUBLE_EQ(text.price, 285.5);
    EXPECT_DOUBLE_EQ(text.quantity, 100);
    EXPECT_EQ(text.unit, QuantityUnit::Units);
    // Fees are the sum of the broker, exchange and clearing columns. The sum is compared with a
    // tolerance because decimal fractions do not add exactly in binary.
    EXPECT_NEAR(text.fees, 8.57 + 0.29 + 0.1, 1e-9); // broker + exchange + clearing
    EXPECT_EQ(text.feeCurrency, "RUB");
    EXPECT_EQ(text.priceCurrency, "RUB");
    EXPECT_EQ(text.account, "5012345678");
    // line is the sheet row the fill came from.
    EXPECT_EQ(text.line, 7);

    const BrokerFill& numbers = read.fills[1]; // kept as numbers, the date as a serial day
    EXPECT_EQ(numbers.tradeNumber, "9001003");
    EXPECT_EQ(numbers.side, FillSide::Sell);
    // A date stored as a serial number comes out as the same moment text as a date written as
    // text.
    EXPECT_EQ(numbers.time, "2025-03-04 12:00:00");
    EXPECT_DOUBLE_EQ(numbers.price, 290.1);
    EXPECT_NEAR(numbers.fees, 5.22 + 0.17 + 0.05, 1e-9);
    EXPECT_EQ(numbers.account, "5012345678");

    const BrokerFill& futures = read.fills[2]; // in points, no clearing fee written
    EXPECT_EQ(futures.instrument, "SiM5");
    EXPECT_DOUBLE_EQ(futures.price, 88500);
    EXPECT_NEAR(futures.fees, 3.5, 1e-9);

    // Section 1.2 has no «Номер дог.»: the contract of the report's header stands for it.
    const BrokerFill& unsettled = read.fills[3];
    EXPECT_EQ(unsettled.tradeNumber, "9001010");
    EXPECT_EQ(unsettled.time, "2025-03-31 18:40:00");
    EXPECT_EQ(unsettled.account, "5012345678");
    // A row of the unsettled section keeps its own fee total and takes the account from the report
    // header.
    EXPECT_NEAR(unsettled.fees, 8.08, 1e-9);

    ASSERT_EQ(read.refused.size(), 1u);
    // A refused row keeps its sheet row. describe quotes the column title and the text that failed
    // to parse.
    EXPECT_EQ(read.refused[0].line, 13);
    EXPECT_EQ(describe(read.refused[0].cause), "«Цена за единицу» «н/д» — не число");
}

TEST(TBankReport, AnEmptyTableIsNoFillAndNoError) {
    const StatementRead read = readStatement(statementFixture("tbank_empty.xlsx"), {});
    EXPECT_TRUE(read.fills.empty());
    EXPECT_TRUE(read.refused.empty());
    // The account comes from the report header even when the trade table has no rows.
    EXPECT_EQ(read.account, "5012345678");
}

TEST(Mt5Report, ReadsDealsUnderEnglishAndRussianTitles) {
    for (const char* fixture : {"mt5_deals_en.xlsx", "mt5_deals_ru.xlsx"}) {
        SCOPED_TRACE(fixture);
        const StatementRead read = readStatement(statementFixture(fixture), {});
        EXPECT_EQ(read.source, StatementSource::MetaTrader5);
        EXPECT_EQ(read.account, "999999999");
        EXPECT_EQ(read.leftOut, 1); // the deposit's balance row
        EXPECT_TRUE(read.refused.empty());
        ASSERT_EQ(read.fills.size(), 3u);
        const BrokerFill& in = read.fills[0];
        EXPECT_EQ(in.tradeNumber, "1001");
        EXPECT_EQ(in.time, "2025-03-03 10:00:05");
        EXPECT_EQ(in.instrument, "EURUSD");
        EXPECT_EQ(in.side, FillSide::Buy);
        // The terminal's volumes are in lots, while the bank report's fills are in units.
        EXPECT_EQ(in.unit, QuantityUnit::Lots);
        EXPECT_DOUBLE_EQ(in.quantity, 0.1);
        EXPECT_DOUBLE_EQ(in.price, 1.0825);
        EXPECT_DOUBLE_EQ(in.fees, 0.7); // the commission, a cost
        EXPECT_EQ(in.feeCurrency, "USD");
        EXPECT_EQ(in.account, "999999999");
        // The reversal stays one fill: the pairing splits it.
        const BrokerFill& reversal = read.fills[1];
        EXPECT_EQ(reversal.side, FillSide::Sell);
        // A reversal that closes one position and opens the opposite one is kept as one 0.3 lot
        // fill. Splitting it is left to the pairing.
        EXPECT_DOUBLE_EQ(reversal.quantity, 0.3);
        EXPECT_DOUBLE_EQ(reversal.fees, 2.1);
        const BrokerFill& out = read.fills[2];
        EXPECT_NEAR(out.fees, 1.5, 1e-9); // commission and fee
        // Fees count as a positive cost. The swap keeps its sign as money received.
        EXPECT_DOUBLE_EQ(out.swap, 1.25); // a credit: money received
    }
}

TEST(XlsxStatement, AFileThatCannotBeReadGetsOneMessage) {
    const struct {
        const char* fixture;
        const char* message;
    } cases[] = {
        {"xlsx_bomb.xlsx",
         "Книга XLSX распаковывается больше чем в 200 МБ: такой файл не читается (отчёт брокера "
         "столько не занимает, файл повреждён или раздут нарочно)"},
        {"xlsx_long_sheet.xlsx", "Лист книги XLSX длиннее 1 000 000 строк: такой файл не читается"},
        {"xlsx_truncated.xlsx",
         "Файл не читается как книга XLSX: он повреждён, записан не до конца "
         "или это вовсе не XLSX"},
        {"tbank_missing_column.xlsx", "В отчёте Т-Банка в разделе 1.1 нет столбца «Количество»: "
                                      "отчёт такого вида не читается"},
        {"xlsx_other.xlsx",
         "Книга XLSX не похожа на отчёт брокера: ожидался отчёт Т-Банка («Тинькофф» в заголовке, "
         "раздел «1.1 Информация о совершенных и исполненных сделках…») или отчёт MetaTrader 5 "
         "(раздел «Deals» или «Сделки»)"},
    };
    // The five cases are a workbook that unpacks too large, a sheet that is too long, a truncated
    // file, a missing required column and an unknown layout. Each must give its own single
    // AppError message.
    for (const auto& c : cases)
        EXPECT_EQ(refusalOf(c.fixture), c.message) << c.fixture;
    // Bytes that only begin as a ZIP.
    EXPECT_THROW(readXlsxStatement(std::string("PK\x03\x04garbage", 11)), AppError);
}

} // namespace
} // namespace pelorix
