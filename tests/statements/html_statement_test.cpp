#include "formats/html_tables.h"
#include "statements/statement_fixture.h"
#include "statements/statement_readers.h"
#include "support/error_of.h"

#include <gtest/gtest.h>

namespace pelorix {
namespace {

using test::statementFixture;
using testing::errorOf;

struct ExpectedFill {
    std::string number;
    FillSide side;
    std::string instrument;
    std::string time;
    double price;
    double quantity;
    double fees;
    double swap;
    int line;
};

void expectFills(const StatementRead& read, const std::vector<ExpectedFill>& expected,
                 const std::string& account, QuantityUnit unit, const std::string& feeCurrency) {
    ASSERT_EQ(read.fills.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("fill " + expected[i].number);
        const BrokerFill& fill = read.fills[i];
        const ExpectedFill& want = expected[i];
        EXPECT_EQ(fill.tradeNumber, want.number);
        EXPECT_EQ(fill.side, want.side);
        EXPECT_EQ(fill.instrument, want.instrument);
        EXPECT_EQ(fill.time, want.time);
        EXPECT_DOUBLE_EQ(fill.price, want.price);
        EXPECT_DOUBLE_EQ(fill.quantity, want.quantity);
        EXPECT_NEAR(fill.fees, want.fees, 1e-9);
        EXPECT_DOUBLE_EQ(fill.swap, want.swap);
        EXPECT_EQ(fill.line, want.line);
        EXPECT_EQ(fill.account, account);
        EXPECT_EQ(fill.unit, unit);
        EXPECT_EQ(fill.feeCurrency, feeCurrency);
    }
}

std::string refusals(const StatementRead& read) {
    std::string text;
    for (const StatementRefusal& r : read.refused)
        text += std::to_string(r.line) + ": " + describe(r.cause) + "\n";
    return text;
}

const auto Buy = FillSide::Buy;
const auto Sell = FillSide::Sell;

// QUIK in Windows-1251, the exchange's fee as one sum, quantities in lots: one exchange trade
// number as a buy and as a sell (two fills), a date the calendar lacks refused with its line,
// and nothing read past the totals.
TEST(QuikReport, ReadsTradesToTheTotalsWithTheExchangeFeeAsOneSum) {
    const StatementRead read = readStatement(statementFixture("quik_summary_fee.html"), {});
    EXPECT_EQ(read.source, StatementSource::Quik);
    EXPECT_EQ(read.account, "7Z0042");
    EXPECT_EQ(read.period, "04.03.2024 - 05.03.2024");
    expectFills(read,
                {{"9011223301", Buy, "SBER", "2024-03-04 10:00:05", 280.50, 10, 11.23, 0, 18},
                 {"9011223302", Buy, "SBER", "2024-03-04 10:00:05", 280.55, 5, 5.61, 0, 21},
                 {"9011229944", Sell, "LKOH", "2024-03-04 15:42:17", 7150.5, 2, 5.72, 0, 24},
                 {"9011230001", Buy, "GAZP", "2024-03-05 11:05:00", 161.27, 1000, 6.45, 0, 27},
                 {"9011230001", Sell, "GAZP", "2024-03-05 11:05:00", 161.27, 1000, 6.45, 0, 30}},
                "7Z0042", QuantityUnit::Lots, "");
    EXPECT_EQ(refusals(read), "33: Время сделки «31.02.2024 12:00:00» не читается: ожидались "
                              "ДД.ММ.ГГГГ ЧЧ:ММ:СС\n");
}

// The variant with «Код бумаги», «Кол-во ЦБ» in shares and the exchange's fee in three parts
// (an empty part is nothing); the client code in the cell after its label; a heading row and a
// title row repeated mid-table are no trades; a bad side and a bad fee are refused.
TEST(QuikReport, ReadsTheThreeFeeVariantInShares) {
    const StatementRead read = readStatement(statementFixture("quik_three_fees.html"), {});
    EXPECT_EQ(read.account, "MC0139600000");
    expectFills(read,
                {{"7700112233", Buy, "YNDX", "2024-03-12 10:30:00", 3512, 30, 33.52, 0, 14},
                 {"7700119876", Sell, "YNDX", "2024-03-12 16:45:09", 3540.2, 30, 33.42, 0, 16}},
                "MC0139600000", QuantityUnit::Units, "");
    EXPECT_EQ(refusals(read),
              "17: Направление «Перевод» не читается: ожидались «Купля» или «Продажа»\n"
              "18: Комиссия «abc» — не число\n");
}

// A report with the exchange's fee both as its sum and as its three parts counts it once, by
// the sum; a client code column names each trade's own account.
TEST(QuikReport, CountsTheExchangeFeeOnceWhenBothShapesStand) {
    const StatementRead read = readHtmlStatement(
        "<table><tr><td>Код клиента: 111</td></tr></table><table>"
        "<tr><td>Дата и время заключения сделки</td><td>Номер сделки</td><td>Код клиента</td>"
        "<td>Код инструмента</td><td>Направление</td><td>Кол-во</td><td>Цена</td>"
        "<td>Комиссия Брокера</td><td>Комиссия за ИТС</td><td>Комиссия за организацию "
        "торговли</td><td>Клиринговая комиссия</td><td>Суммарная комиссия ТС</td></tr>"
        "<tr><td>01.04.2024 10:00:00</td><td>1</td><td>222</td><td>SiM4</td><td>Купля</td>"
        "<td>3</td><td>92 500</td><td>6,00</td><td>0,50</td><td>1,00</td><td>0,50</td>"
        "<td>2,00</td></tr><tr><td colspan=4>ИТОГО</td></tr></table>");
    EXPECT_EQ(read.account, "111");
    expectFills(read, {{"1", Buy, "SiM4", "2024-04-01 10:00:00", 92500, 3, 8.00, 0, 1}}, "222",
                QuantityUnit::Lots, "");
}

// MetaTrader 5 in UTF-16LE behind its byte-order mark: only the deals are fills; the balance
// and credit rows are cash, left out; a reversal (in/out) is one fill of its whole volume; fees
// are the charges made positive; a swap keeps its sign; a bad price is refused.
TEST(Mt5HtmlReport, ReadsTheDealsOfAnEnglishReport) {
    const StatementRead read = readStatement(statementFixture("mt5_report_en.html"), {});
    EXPECT_EQ(read.source, StatementSource::MetaTrader5);
    EXPECT_EQ(read.account, "999999999");
    expectFills(read,
                {{"7000002", Buy, "EURUSD", "2024-03-04 10:00:00", 1.085, 0.1, 0.70, 0, 37},
                 {"7000003", Sell, "EURUSD", "2024-03-05 15:30:00", 1.0872, 0.1, 0.75, 0.35, 38},
                 {"7000004", Sell, "GBPUSD", "2024-03-06 11:00:00", 1.27, 0.2, 1.40, 0, 39},
                 {"7000005", Buy, "GBPUSD", "2024-03-07 12:15:30", 1.2735, 0.5, 3.50, -0.62, 40}},
                "999999999", QuantityUnit::Lots, "USD");
    EXPECT_EQ(read.leftOut, 2);
    ASSERT_EQ(read.refused.size(), 1u);
    EXPECT_EQ(read.refused[0].line, 41);
}

// A Russian terminal's report: Russian titles and headings, and a «Cost» column after the
// order's, which is no charge of the account's.
TEST(Mt5HtmlReport, ReadsTheDealsOfARussianReportWithACostColumn) {
    const StatementRead read = readStatement(statementFixture("mt5_report_ru.html"), {});
    EXPECT_EQ(read.account, "888777666");
    expectFills(read,
                {{"1101", Sell, "XAUUSD", "2024-03-11 10:20:00", 2180.45, 0.05, 0.25, 0, 22},
                 {"1102", Buy, "XAUUSD", "2024-03-12 14:00:00", 2171.95, 0.05, 0.25, 1.20, 23}},
                "888777666", QuantityUnit::Lots, "EUR");
    EXPECT_TRUE(read.refused.empty()) << refusals(read);
    EXPECT_EQ(read.leftOut, 1);
}

// MetaTrader 4: each closed round trip is two fills, the close of the other side under the
// ticket and ":close"; the commission and taxes go with the opening, the swap with the closing;
// a balance row and a cancelled pending order are left out; an open trade is its opening fill
// alone, its swap not yet paid; the working orders are no fills.
TEST(Mt4Statement, ReadsClosedTradesAsTwoFillsAndOpenOnesAsTheirOpening) {
    const StatementRead read = readStatement(statementFixture("mt4_statement.htm"), {});
    EXPECT_EQ(read.source, StatementSource::MetaTrader4);
    EXPECT_EQ(read.account, "1234567");
    expectFills(read,
                {{"50002", Buy, "eurusd", "2024-03-04 10:15:00", 1.0845, 0.5, 3.50, 0, 23},
                 {"50002:close", Sell, "eurusd", "2024-03-05 14:30:00", 1.0872, 0.5, 0, -1.25, 23},
                 {"50003", Sell, "gbpusd", "2024-03-06 11:00:00", 1.27, 1, 7.10, 0, 24},
                 {"50003:close", Buy, "gbpusd", "2024-03-08 16:45:00", 1.275, 1, 0, 0.40, 24},
                 {"50010", Buy, "audusd", "2024-03-29 15:00:00", 0.651, 0.3, 2.10, 0, 33}},
                "1234567", QuantityUnit::Lots, "USD");
    EXPECT_EQ(refusals(read), "26: Цена закрытия «n/a» — не число\n");
    EXPECT_EQ(read.leftOut, 2);
}

// The fixture's page with one text replaced (the first after `past`), as UTF-8 (which the
// reader takes as it is).
std::string edited(const std::string& fixture, const std::string& from, const std::string& to,
                   const std::string& past = {}) {
    std::string text = htmlText(statementFixture(fixture));
    const std::size_t at = text.find(from, text.find(past));
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
}

// A file that cannot be read as a whole gets one Russian sentence saying why.
TEST(HtmlStatement, RefusesAFileItCannotReadWithOneSentence) {
    const std::string utf16WithoutMark = [] {
        std::string bytes;
        for (char c : std::string("<html><table><tr><td>x</td></tr></table></html>"))
            bytes += std::string{c, '\0'};
        return bytes;
    }();
    const struct {
        std::string bytes;
        std::string message;
    } cases[] = {
        {"<html><body><table><tr><td>Валюта</td><td>Курс</td></tr><tr><td>USD</td><td>90,5</td>"
         "</tr></table></body></html>",
         "Файл не похож на отчёт брокера: ожидались «Отчёт по всем сделкам клиента» QUIK, отчёт "
         "MetaTrader 5 (History → Report) или отчёт MetaTrader 4 (Statement)"},
        {statementFixture("quik_koi8r.html"),
         "Отчёт записан в кодировке «koi8-r»: читаются UTF-8, UTF-16 и Windows-1251"},
        {utf16WithoutMark, "Кодировка отчёта не распознана: ожидались UTF-16 с меткой порядка "
                           "байтов, UTF-8 или Windows-1251"},
        {edited("quik_summary_fee.html", "<th>Цена</th>", "<th>Стоимость</th>"),
         "В отчёте QUIK нет столбца «Цена»"},
        {edited("quik_summary_fee.html", "<th>Суммарная комиссия ТС</th>", "<th>Прочее</th>"),
         "В отчёте QUIK нет ни столбца «Суммарная комиссия ТС», ни столбцов «Комиссия за ИТС», "
         "«Комиссия за организацию торговли» и «Клиринговая комиссия»"},
        {edited("quik_three_fees.html", "<td>Клиринговая комиссия</td>", "<td>Прочее</td>"),
         "В отчёте QUIK нет столбца «Клиринговая комиссия»"},
        {edited("mt5_report_en.html",
                "<b>Volume</b></td><td nowrap><b>Price</b></td><td "
                "nowrap><b>Order",
                "<b>Lots</b></td><td nowrap><b>Price</b></td><td nowrap><b>Order"),
         "В отчёте MetaTrader 5 в разделе «Deals» нет столбца «Volume»: отчёт такого вида не "
         "читается"},
        {edited("mt4_statement.htm", "<td>Swap</td>", "<td>Rollover</td>"),
         "В закрытых сделках отчёта MetaTrader 4 нет столбца «Swap»"},
        {edited("mt4_statement.htm", "<td>Commission</td>", "<td>Fee</td>", "Open Trades:"),
         "В открытых сделках отчёта MetaTrader 4 нет столбца «Commission»"},
        {std::string(kMaxHtmlBytes + 1, ' '),
         "Отчёт в HTML занимает 8 МБ, а читается не больше 7 МБ: выгрузите отчёт за меньший "
         "период"},
        {"\xFF\xFE" + std::string(2 * kMaxHtmlBytes, ' '),
         "Отчёт в HTML занимает 15 МБ, а читается не больше 14 МБ: выгрузите отчёт за меньший "
         "период"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(errorOf([&] { readHtmlStatement(c.bytes); }), c.message);
    // A page in UTF-16 under its own cap is read (and found to be no report).
    EXPECT_EQ(errorOf([&] { readHtmlStatement("\xFF\xFE" + std::string(kMaxHtmlBytes + 2, ' ')); }),
              cases[0].message);
}

TEST(HtmlStatement, RefusesAPageOfMoreThanAMillionRowsBeforeParsingIt) {
    std::string page = "<table>";
    for (std::size_t i = 0; i <= kMaxHtmlRows; ++i)
        page += "<tr>";
    EXPECT_EQ(errorOf([&] { htmlTables(page); }),
              "В отчёте больше 1\u00A0000\u00A0000 строк: выгрузите отчёт за меньший период");
}

} // namespace
} // namespace pelorix
