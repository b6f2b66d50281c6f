// MetaTrader 4's statement: its closed transactions, one row a round trip (opened and closed),
// read as two fills — the opening one under the ticket, the closing one, of the other side,
// under the ticket with ":close" after it, so that the two never share a key. The opening fill
// carries the commission and taxes (charged when the trade opens), the closing one the swap.
// Its open trades are the opening fill alone, under the same key: the statement that later
// shows the trade closed repeats that fill and adds only the closing one. Balance rows and
// pending orders (cancelled or deleted) are no fills. Sizes are lots; times are the trading
// server's.
#include "base/text.h"
#include "statements/html_reports.h"
#include "statements/statement_fault.h"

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

// Which of the statement's sections a title row opens: they share their titles.
enum class Section { Closed, Open, Other };

int need(const std::vector<std::string>& keys, std::initializer_list<const char*> wanted,
         const char* title, Section section) {
    const int column = exactColumn(keys, wanted);
    if (column >= 0) return column;
    failStatement({section == Section::Open ? StatementFault::Code::Mt4OpenLacksColumn
                                            : StatementFault::Code::Mt4ClosedLacksColumn,
                   title});
}

Columns columnsOf(const TableRow& titles, Section section) {
    const std::vector<std::string> keys = rowKeys(titles);
    Columns c;
    c.ticket = need(keys, {"ticket", "тикет"}, "Ticket", section);
    c.openTime = need(keys, {"opentime", "времяоткрытия"}, "Open Time", section);
    c.type = need(keys, {"type", "тип"}, "Type", section);
    c.size = need(keys, {"size", "объем", "лоты"}, "Size", section);
    c.item = need(keys, {"item", "symbol", "символ"}, "Item", section);
    c.openPrice = need(keys, {"price", "цена"}, "Price", section);
    c.commission = need(keys, {"commission", "комиссия"}, "Commission", section);
    c.taxes = need(keys, {"taxes", "налоги"}, "Taxes", section);
    // An open trade has no close yet: its second «Price» is the market's, its swap not yet paid.
    if (section == Section::Open) return c;
    c.closeTime = need(keys, {"closetime", "времязакрытия"}, "Close Time", section);
    // The second «Price», after «Close Time».
    for (std::size_t i = static_cast<std::size_t>(c.closeTime) + 1; i < keys.size(); ++i)
        if (keys[i] == "price" || keys[i] == "цена") {
            c.closePrice = static_cast<int>(i);
            break;
        }
    if (c.closePrice < 0) failStatement({StatementFault::Code::Mt4NoClosePrice});
    c.swap = need(keys, {"swap", "своп"}, "Swap", section);
    return c;
}

// The section a title row opens: named by the nearest row above it of one filled cell («Closed
// Transactions:», «Open Trades:», «Working Orders:»); the closed ones when none is named.
Section sectionOf(const HtmlTable& rows, std::size_t title) {
    for (std::size_t i = title; i-- > 0;) {
        if (filledCells(rows[i]) != 1) continue;
        const auto name = std::ranges::find_if(rows[i].cells, [](auto& c) { return !c.empty(); });
        const std::string key = titleKey(*name);
        if (key.starts_with("open") || key.starts_with("открыт")) return Section::Open;
        if (key.starts_with("working") || key.starts_with("отлож")) return Section::Other;
        return Section::Closed;
    }
    return Section::Closed;
}

// The row that ends the closed transactions: their total («Closed P/L:») or the next section.
bool endsSection(const TableRow& row) {
    if (filledCells(row) == 1) return true;
    const auto first = std::ranges::find_if(row.cells, [](auto& c) { return !c.empty(); });
    return first != row.cells.end() && first->ends_with(':');
}

using Code = StatementFault::Code;
// Why a row is no fill; none when it is one.
using Cause = std::optional<StatementFault>;

Cause unread(Code code, std::string text) {
    return StatementFault{code, {}, std::move(text)};
}

// A money cell: empty is nothing; the cause when it is no figure.
Cause moneyOf(const TableRow& row, int column, const char* title, double& value) {
    const std::string text = cellText(row, column);
    const std::optional<double> figure = text.empty() ? 0.0 : statementNumber(text);
    if (!figure) return StatementFault{Code::Mt4MoneyUnread, title, text};
    value = *figure;
    return {};
}

// The opening fill of a row, closed or still open; the cause when a cell does not read.
Cause readOpening(const TableRow& row, const Columns& c, BrokerFill& open) {
    const std::string openTime = cellText(row, c.openTime);
    const std::optional<std::string> opened = statementMoment(openTime);
    if (!opened || opened->size() != 19) return unread(Code::Mt4OpenTimeUnread, openTime);
    open.instrument = cellText(row, c.item);
    if (open.instrument.empty()) return StatementFault{Code::Mt4NoItem};
    const std::string sizeText = cellText(row, c.size);
    const std::optional<double> size = statementNumber(sizeText);
    if (!size || *size <= 0) return unread(Code::Mt4SizeUnread, sizeText);
    const std::optional<double> openPrice = statementNumber(cellText(row, c.openPrice));
    if (!openPrice) return unread(Code::Mt4OpenPriceUnread, cellText(row, c.openPrice));
    double commission = 0, taxes = 0;
    for (Cause cause : {moneyOf(row, c.commission, "Commission", commission),
                        moneyOf(row, c.taxes, "Taxes", taxes)})
        if (cause) return cause;
    open.tradeNumber = cellText(row, c.ticket);
    open.time = *opened;
    open.price = *openPrice;
    open.quantity = *size;
    open.unit = QuantityUnit::Lots;
    // Charges are written negative; a cost is positive here.
    open.fees = -(commission + taxes);
    if (open.fees == 0) open.fees = 0; // never a negative zero
    return {};
}

// The closing fill of a closed row, `open` read already.
Cause readClosing(const TableRow& row, const Columns& c, const BrokerFill& open,
                  BrokerFill& close) {
    const std::string closeTime = cellText(row, c.closeTime);
    const std::optional<std::string> closed = statementMoment(closeTime);
    if (!closed || closed->size() != 19) return unread(Code::Mt4CloseTimeUnread, closeTime);
    const std::optional<double> closePrice = statementNumber(cellText(row, c.closePrice));
    if (!closePrice) return unread(Code::Mt4ClosePriceUnread, cellText(row, c.closePrice));
    close = open;
    if (Cause cause = moneyOf(row, c.swap, "Swap", close.swap)) return cause;
    close.tradeNumber = open.tradeNumber + ":close";
    close.side = open.side == FillSide::Buy ? FillSide::Sell : FillSide::Buy;
    close.time = *closed;
    close.price = *closePrice;
    close.fees = 0;
    return {};
}

// Reads the section the title row opens; answers the row that ends it.
std::size_t readSection(const HtmlTable& rows, std::size_t title, Section section,
                        StatementRead& read, const std::string& currency) {
    const Columns c = columnsOf(rows[title], section);
    std::size_t i = title + 1;
    for (; i < rows.size(); ++i) {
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
            read.refused.push_back({row.line, *unread(Code::Mt4TypeUnread, cellText(row, c.type))});
            continue;
        }
        open.account = read.account;
        open.feeCurrency = currency;
        open.line = row.line;
        Cause cause = readOpening(row, c, open);
        BrokerFill close;
        if (!cause && section == Section::Closed) cause = readClosing(row, c, open, close);
        if (cause) {
            read.refused.push_back({row.line, std::move(*cause)});
            continue;
        }
        read.fills.push_back(std::move(open));
        if (section == Section::Closed) read.fills.push_back(std::move(close));
    }
    return i;
}

} // namespace

std::optional<StatementRead> readMt4Statement(const std::vector<HtmlTable>& tables) {
    std::optional<StatementRead> read;
    for (const HtmlTable& rows : tables)
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (!mayBeTitleRow(rows[i]) || !isTitleRow(rowKeys(rows[i]))) continue;
            const Section section = sectionOf(rows, i);
            if (section == Section::Other) continue;
            if (!read) {
                read.emplace();
                read->source = StatementSource::MetaTrader4;
                read->account = labelledValue(tables, {"Account", "Счёт"}).value_or("");
            }
            // The rows of the section are read: the search goes on from the row that ended it.
            i = readSection(rows, i, section, *read,
                            labelledValue(tables, {"Currency", "Валюта"}).value_or("")) -
                1;
        }
    return read;
}

} // namespace pelorix
