// QUIK's «Отчёт по всем сделкам клиента»: a table with «Код клиента: …», then the trades, each
// row one fill, to a row of totals («ИТОГО…»). Times are Moscow's; «Кол-во» counts lots,
// «Кол-во ЦБ» shares.
#include "base/text.h"
#include "statements/html_reports.h"
#include "statements/statement_fault.h"

#include <algorithm>
#include <array>

namespace pelorix {

namespace {

struct Columns {
    int time = -1, number = -1, instrument = -1, direction = -1, quantity = -1, price = -1;
    int client = -1, priceCurrency = -1, feeCurrency = -1;
    QuantityUnit unit = QuantityUnit::Lots;
    std::vector<int> fees; // the broker's, then the exchange's
};

// The trades' title row: «Номер сделки» with at least three more of the report's titles.
bool isTitleRow(const std::vector<std::string>& keys) {
    if (exactColumn(keys, {"номерсделки"}) < 0) return false;
    static constexpr std::array kOthers{"направление",    "цена",      "кол-во",         "кол-воцб",
                                        "кодинструмента", "кодбумаги", "комиссияброкера"};
    const auto others = std::ranges::count_if(
        kOthers, [&](const char* key) { return std::ranges::find(keys, key) != keys.end(); });
    return others >= 3;
}

using Code = StatementFault::Code;

[[noreturn]] void missing(Code code, const char* title = "") {
    failStatement({code, title});
}

int need(const std::vector<std::string>& keys, std::initializer_list<const char*> wanted,
         const char* title) {
    const int column = findColumn(keys, wanted);
    if (column < 0) missing(Code::QuikLacksColumn, title);
    return column;
}

// The exchange's fee: one sum, or its three parts. A report with both is read by the sum alone:
// the parts again would count the exchange twice.
std::vector<int> exchangeFeeColumns(const std::vector<int>& keysFound, int sum) {
    if (sum >= 0) return {sum};
    if (std::ranges::all_of(keysFound, [](int c) { return c < 0; })) missing(Code::QuikLacksFees);
    static constexpr std::array kParts{"Комиссия за ИТС", "Комиссия за организацию торговли",
                                       "Клиринговая комиссия"};
    for (std::size_t i = 0; i < kParts.size(); ++i)
        if (keysFound[i] < 0) missing(Code::QuikLacksColumn, kParts[i]);
    return keysFound;
}

Columns columnsOf(const TableRow& titles) {
    const std::vector<std::string> keys = rowKeys(titles);
    Columns c;
    c.time =
        need(keys, {"датаивремязаключениясделки", "датаивремя"}, "Дата и время заключения сделки");
    c.number = need(keys, {"номерсделки"}, "Номер сделки");
    c.instrument = need(keys, {"кодинструмента", "кодбумаги"}, "Код инструмента");
    c.direction = need(keys, {"направление"}, "Направление");
    // With both counts, the shares': the lot size is then not needed.
    c.quantity = exactColumn(keys, {"кол-воцб"});
    c.unit = c.quantity >= 0 ? QuantityUnit::Units : QuantityUnit::Lots;
    if (c.quantity < 0) c.quantity = exactColumn(keys, {"кол-во", "кол-волотов", "кол-во,лотов"});
    if (c.quantity < 0) missing(Code::QuikLacksQuantity);
    c.price = need(keys, {"цена"}, "Цена");
    c.fees = exchangeFeeColumns({exactColumn(keys, {"комиссиязаитс"}),
                                 exactColumn(keys, {"комиссиязаорганизациюторговли"}),
                                 exactColumn(keys, {"клиринговаякомиссия"})},
                                exactColumn(keys, {"суммарнаякомиссиятс"}));
    c.fees.insert(c.fees.begin(), need(keys, {"комиссияброкера"}, "Комиссия Брокера"));
    c.client = exactColumn(keys, {"кодклиента"});
    c.priceCurrency = exactColumn(keys, {"валютацены", "валюта"});
    c.feeCurrency = exactColumn(keys, {"валютакомиссии"});
    return c;
}

bool isTotals(const TableRow& row, const Columns& c) {
    return titleKey(cellText(row, c.direction)).starts_with("итого") ||
           titleKey(cellText(row, 0)).starts_with("итого");
}

// A blank row, or a heading such as «Фондовый рынок» across the table: no trade has one figure.
bool holdsNoTrade(const TableRow& row) {
    return filledCells(row) <= 1;
}

StatementFault unread(Code code, std::string text) {
    return {code, {}, std::move(text)};
}

// The row's fill, or the cause it cannot be one.
std::optional<StatementFault> readTrade(const TableRow& row, const Columns& c, BrokerFill& fill) {
    const std::string time = cellText(row, c.time);
    const std::optional<std::string> moment = statementMoment(time);
    if (!moment || moment->size() != 19) return unread(Code::QuikTimeUnread, time);
    fill.tradeNumber = cellText(row, c.number);
    if (fill.tradeNumber.empty()) return StatementFault{Code::NoTradeNumber};
    fill.instrument = cellText(row, c.instrument);
    if (fill.instrument.empty()) return StatementFault{Code::QuikNoInstrument};
    const std::string direction = cellText(row, c.direction);
    const std::optional<FillSide> side = sideWord(direction);
    if (!side) return unread(Code::QuikSideUnread, direction);
    const std::string quantityText = cellText(row, c.quantity);
    const std::optional<double> quantity = statementNumber(quantityText);
    if (!quantity || *quantity <= 0) return unread(Code::QuikQuantityUnread, quantityText);
    const std::string priceText = cellText(row, c.price);
    const std::optional<double> price = statementNumber(priceText);
    if (!price) return unread(Code::QuikPriceUnread, priceText);
    double fees = 0;
    for (int column : c.fees) {
        const std::string feeText = cellText(row, column);
        if (feeText.empty()) continue;
        const std::optional<double> fee = statementNumber(feeText);
        if (!fee) return unread(Code::QuikFeeUnread, feeText);
        fees += *fee;
    }
    fill.side = *side;
    fill.time = *moment;
    fill.price = *price;
    fill.quantity = *quantity;
    fill.unit = c.unit;
    fill.fees = fees;
    fill.priceCurrency = cellText(row, c.priceCurrency);
    fill.feeCurrency = cellText(row, c.feeCurrency);
    // A report of several clients names each trade's own.
    if (const std::string client = cellText(row, c.client); !client.empty()) fill.account = client;
    return {};
}

// Reads the trades under the title row at `title` up to the totals; the row it stopped at.
std::size_t readTrades(const HtmlTable& rows, std::size_t title, StatementRead& read) {
    const Columns columns = columnsOf(rows[title]);
    std::size_t i = title + 1;
    for (; i < rows.size(); ++i) {
        const TableRow& row = rows[i];
        if (isTotals(row, columns)) break;
        // A title row repeated at a page's top, a blank row, a heading.
        if (row.cells == rows[title].cells || holdsNoTrade(row)) continue;
        BrokerFill fill;
        fill.account = read.account;
        fill.line = row.line;
        if (std::optional<StatementFault> cause = readTrade(row, columns, fill))
            read.refused.push_back({row.line, std::move(*cause)});
        else
            read.fills.push_back(std::move(fill));
    }
    return i;
}

} // namespace

std::optional<StatementRead> readQuikReport(const std::vector<HtmlTable>& tables) {
    StatementRead read;
    read.source = StatementSource::Quik;
    read.account = labelledValue(tables, {"Код клиента"}).value_or("");
    read.period = labelledValue(tables, {"Период", "За период"}).value_or("");
    bool found = false;
    for (const HtmlTable& rows : tables)
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (mayBeTitleRow(rows[i]) && isTitleRow(rowKeys(rows[i]))) {
                found = true;
                i = readTrades(rows, i, read);
            }
    if (!found) return std::nullopt;
    return read;
}

} // namespace pelorix
