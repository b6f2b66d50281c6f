// MetaTrader 4's statement: its closed transactions, one row a round trip (opened and closed),
// read as two fills — the opening one under the ticket, the closing one, of the other side,
// under the ticket with ":close" after it, so that the two never share a key. The opening fill
// carries the commission and taxes (charged when the trade opens), the closing one the swap.
// Balance rows and pending orders (cancelled or deleted) are no fills. Sizes are lots; times are
// the trading server's.
#include "base/app_error.h"
#include "base/say.h"
#include "base/text.h"
#include "statements/html_reports.h"

#include <algorithm>
#include <array>

namespace pelorix {

namespace {

struct Columns {
    int ticket = -1, openTime = -1, type = -1, size = -1, item = -1, openPrice = -1;
    int closeTime = -1, closePrice = -1, commission = -1, taxes = -1, swap = -1;
};

bool isTitleRow(const std::vector<std::string>& keys) {
    if (exactColumn(keys, {"ticket", "тикет"}) < 0) return false;
    static constexpr std::array kOthers{"opentime", "closetime", "item", "size", "type", "profit"};
    const auto others = std::ranges::count_if(
        kOthers, [&](const char* key) { return std::ranges::find(keys, key) != keys.end(); });
    return others >= 3;
}

int need(const std::vector<std::string>& keys, std::initializer_list<const char*> wanted,
         const char* title) {
    const int column = exactColumn(keys, wanted);
    if (column < 0)
        throw AppError(fill(
            say("Statements", "В закрытых сделках отчёта MetaTrader 4 нет столбца «%1»"), {title}));
    return column;
}

Columns columnsOf(const TableRow& titles) {
    const std::vector<std::string> keys = rowKeys(titles);
    Columns c;
    c.ticket = need(keys, {"ticket", "тикет"}, "Ticket");
    c.openTime = need(keys, {"opentime", "времяоткрытия"}, "Open Time");
    c.type = need(keys, {"type", "тип"}, "Type");
    c.size = need(keys, {"size", "объем", "лоты"}, "Size");
    c.item = need(keys, {"item", "symbol", "символ"}, "Item");
    c.openPrice = need(keys, {"price", "цена"}, "Price");
    c.closeTime = need(keys, {"closetime", "времязакрытия"}, "Close Time");
    // The second «Price», after «Close Time».
    for (std::size_t i = static_cast<std::size_t>(c.closeTime) + 1; i < keys.size(); ++i)
        if (keys[i] == "price" || keys[i] == "цена") {
            c.closePrice = static_cast<int>(i);
            break;
        }
    if (c.closePrice < 0)
        throw AppError(say("Statements", "В закрытых сделках отчёта MetaTrader 4 нет столбца "
                                         "«Price» (цены закрытия) после «Close Time»"));
    c.commission = need(keys, {"commission", "комиссия"}, "Commission");
    c.taxes = need(keys, {"taxes", "налоги"}, "Taxes");
    c.swap = need(keys, {"swap", "своп"}, "Swap");
    return c;
}

// Whether a title row opens the closed transactions: the nearest row above it naming a section
// does not name the open trades or the working orders, which share its titles.
bool opensClosedTrades(const HtmlTable& rows, std::size_t title) {
    for (std::size_t i = title; i-- > 0;) {
        if (filledCells(rows[i]) != 1) continue;
        const auto name = std::ranges::find_if(rows[i].cells, [](auto& c) { return !c.empty(); });
        const std::string key = titleKey(*name);
        return !key.starts_with("open") && !key.starts_with("working") &&
               !key.starts_with("открыт") && !key.starts_with("отлож");
    }
    return true;
}

// The row that ends the closed transactions: their total («Closed P/L:») or the next section.
bool endsSection(const TableRow& row) {
    if (filledCells(row) == 1) return true;
    const auto first = std::ranges::find_if(row.cells, [](auto& c) { return !c.empty(); });
    return first != row.cells.end() && first->ends_with(':');
}

std::string quoted(const std::string& text) {
    return "«" + shortenedForMessage(text) + "»";
}

// A money cell: empty is nothing; the cause when it is no figure.
std::string moneyOf(const TableRow& row, int column, const char* title, double& value) {
    const std::string text = cellText(row, column);
    const std::optional<double> figure = text.empty() ? 0.0 : statementNumber(text);
    if (!figure) return fill(say("Statements", "«%1» %2 — не число"), {title, quoted(text)});
    value = *figure;
    return {};
}

std::string readRoundTrip(const TableRow& row, const Columns& c, BrokerFill& open,
                          BrokerFill& close) {
    const std::string openTime = cellText(row, c.openTime);
    const std::string closeTime = cellText(row, c.closeTime);
    const std::optional<std::string> opened = statementMoment(openTime);
    const std::optional<std::string> closed = statementMoment(closeTime);
    if (!opened || opened->size() != 19)
        return fill(say("Statements", "Время открытия %1 не читается: ожидались ГГГГ.ММ.ДД ЧЧ:ММ"),
                    {quoted(openTime)});
    if (!closed || closed->size() != 19)
        return fill(say("Statements", "Время закрытия %1 не читается: ожидались ГГГГ.ММ.ДД ЧЧ:ММ"),
                    {quoted(closeTime)});
    open.instrument = close.instrument = cellText(row, c.item);
    if (open.instrument.empty()) return say("Statements", "Не указан инструмент (Item)");
    const std::string sizeText = cellText(row, c.size);
    const std::optional<double> size = statementNumber(sizeText);
    if (!size || *size <= 0)
        return fill(say("Statements", "Объём %1 — не число больше нуля"), {quoted(sizeText)});
    const std::optional<double> openPrice = statementNumber(cellText(row, c.openPrice));
    if (!openPrice)
        return fill(say("Statements", "Цена открытия %1 — не число"),
                    {quoted(cellText(row, c.openPrice))});
    const std::optional<double> closePrice = statementNumber(cellText(row, c.closePrice));
    if (!closePrice)
        return fill(say("Statements", "Цена закрытия %1 — не число"),
                    {quoted(cellText(row, c.closePrice))});
    double commission = 0, taxes = 0;
    for (std::string cause :
         {moneyOf(row, c.commission, "Commission", commission),
          moneyOf(row, c.taxes, "Taxes", taxes), moneyOf(row, c.swap, "Swap", close.swap)})
        if (!cause.empty()) return cause;
    open.tradeNumber = cellText(row, c.ticket);
    close.tradeNumber = open.tradeNumber + ":close";
    close.side = open.side == FillSide::Buy ? FillSide::Sell : FillSide::Buy;
    open.time = *opened;
    close.time = *closed;
    open.price = *openPrice;
    close.price = *closePrice;
    open.quantity = close.quantity = *size;
    open.unit = close.unit = QuantityUnit::Lots;
    // Charges are written negative; a cost is positive here.
    open.fees = -(commission + taxes);
    if (open.fees == 0) open.fees = 0; // never a negative zero
    return {};
}

void readClosedTrades(const HtmlTable& rows, std::size_t title, StatementRead& read,
                      const std::string& currency) {
    const Columns c = columnsOf(rows[title]);
    for (std::size_t i = title + 1; i < rows.size(); ++i) {
        const TableRow& row = rows[i];
        if (endsSection(row)) break;
        if (cellText(row, c.ticket).empty() || row.cells == rows[title].cells) continue;
        const std::string type = titleKey(cellText(row, c.type));
        BrokerFill open;
        if (type == "buy" || type == "sell") {
            open.side = type == "buy" ? FillSide::Buy : FillSide::Sell;
        } else if (type.find("limit") != std::string::npos ||
                   type.find("stop") != std::string::npos || cellText(row, c.item).empty()) {
            ++read.leftOut; // a pending order cancelled or deleted, a balance or credit row
            continue;
        } else {
            read.refused.push_back(
                {row.line,
                 fill(say("Statements", "Тип сделки %1 не читается: ожидались buy или sell"),
                      {quoted(cellText(row, c.type))})});
            continue;
        }
        open.account = read.account;
        open.feeCurrency = currency;
        open.line = row.line;
        BrokerFill close = open;
        if (std::string cause = readRoundTrip(row, c, open, close); !cause.empty()) {
            read.refused.push_back({row.line, std::move(cause)});
            continue;
        }
        read.fills.push_back(std::move(open));
        read.fills.push_back(std::move(close));
    }
}

} // namespace

std::optional<StatementRead> readMt4Statement(const std::vector<HtmlTable>& tables) {
    for (const HtmlTable& rows : tables)
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (!mayBeTitleRow(rows[i]) || !isTitleRow(rowKeys(rows[i])) ||
                !opensClosedTrades(rows, i))
                continue;
            StatementRead read;
            read.source = StatementSource::MetaTrader4;
            read.account = labelledValue(tables, {"Account", "Счёт"}).value_or("");
            readClosedTrades(rows, i, read,
                             labelledValue(tables, {"Currency", "Валюта"}).value_or(""));
            return read;
        }
    return std::nullopt;
}

} // namespace pelorix
