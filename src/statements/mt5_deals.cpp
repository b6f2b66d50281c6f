/*
 * Reads a MetaTrader 5 statement, given as table rows, into broker fills. readMt5Deals walks the
 * rows in three phases. Before the deals heading it looks for the account line and its currency.
 * It then takes the first row with five or more filled cells as the column titles. After that it
 * turns each row into a fill until a one-cell row that is neither a deal nor a time ends the
 * section. Rows that claim to be deals but cannot be read are kept as refusals with their line,
 * and cash rows are only counted.
 */
#include "base/text.h"
#include "statements/sheet_statements.h"
#include "statements/statement_fault.h"

#include <optional>

namespace pelorix {

namespace {

using Code = StatementFault::Code;

bool isDealsHeading(const TableRow& row) {
    // The heading must stand alone in its row, so a deal row that happens to contain the word is
    // not mistaken for it.
    if (filledCells(row) != 1) return false;
    for (const std::string& cell : row.cells) {
        const std::string key = titleKey(cell);
        if (key == "deals" || key == "сделки") return true;
    }
    return false;
}

// `Account:` `999999999 (USD, Server, demo, Hedge)`: the number and the account's currency.
void readAccount(const TableRow& row, StatementRead& read, std::string& currency) {
    for (std::size_t i = 0; i < row.cells.size(); ++i) {
        const std::string key = titleKey(row.cells[i]);
        if (!key.starts_with("account:") && !key.starts_with("счет:")) continue;
        // The value is whatever follows the colon in the same cell. When that is empty, the loop
        // below takes the first non-empty cell after it.
        std::string value = trimmed(row.cells[i].substr(row.cells[i].find(':') + 1));
        for (std::size_t j = i + 1; value.empty() && j < row.cells.size(); ++j)
            value = trimmed(row.cells[j]);
        // For "999999999 (USD, Server, demo, Hedge)" the account becomes "999999999" and the
        // currency "USD", cut at the first comma or closing bracket. Without a bracket, the whole
        // value is the account and the currency stays as it was.
        const std::size_t open = value.find('(');
        read.account = trimmed(value.substr(0, open));
        if (open != std::string::npos) {
            const std::size_t end = value.find_first_of(",)", open);
            currency =
                trimmed(value.substr(open + 1, end == std::string::npos ? end : end - open - 1));
        }
        // Only the first account cell of the row is read.
        return;
    }
}

// Where each column stands; -1 for one the report does not have.
struct Columns {
    // The first six columns are required, and columnsOf fails the statement without them.
    // Commission, fee and swap may stay -1.
    int time = -1, deal = -1, symbol = -1, type = -1, volume = -1, price = -1;
    int commission = -1, fee = -1, swap = -1;
};

Columns columnsOf(const TableRow& titles) {
    const std::vector<std::string> keys = rowKeys(titles);
    Columns c;
    // Looks for any of the keys and fails the whole statement with the English title when none is
    // found.
    const auto need = [&](int& column, const char* title, std::initializer_list<const char*> k) {
        column = findColumn(keys, k);
        if (column < 0) failStatement({Code::Mt5LacksColumn, title});
    };
    need(c.time, "Time", {"time", "время"});
    need(c.deal, "Deal", {"deal", "сделка"});
    need(c.symbol, "Symbol", {"symbol", "символ"});
    need(c.type, "Type", {"type", "тип"});
    need(c.volume, "Volume", {"volume", "объем"});
    need(c.price, "Price", {"price", "цена"});
    c.commission = findColumn(keys, {"commission", "комиссия"});
    c.fee = findColumn(keys, {"fee", "сбор", "вознаграждение"});
    c.swap = findColumn(keys, {"swap", "своп"});
    return c;
}

std::optional<FillSide> dealSide(const std::string& type) {
    const std::string key = titleKey(type);
    if (key == "buy" || key == "покупка") return FillSide::Buy;
    if (key == "sell" || key == "продажа") return FillSide::Sell;
    return std::nullopt;
}

// An empty cell counts as zero. A text that is not a number refuses only this row, naming the
// column.
double money(const TableRow& row, int column, const char* title) {
    const std::string text = cellText(row, column);
    if (text.empty()) return 0;
    const auto value = statementNumber(text);
    if (!value) refuseLine({Code::NotANumber, title, text});
    return *value;
}

BrokerFill dealFill(const TableRow& row, const Columns& c, const StatementRead& read,
                    const std::string& currency, FillSide side) {
    BrokerFill f;
    f.line = row.line;
    f.account = read.account;
    f.side = side;
    f.tradeNumber = codeText(cellText(row, c.deal));
    if (f.tradeNumber.empty()) refuseLine({Code::Mt5NoDealNumber});
    const std::string time = cellText(row, c.time);
    const auto moment = statementMoment(time);
    // The moment must come out exactly 19 characters long; any other result of statementMoment
    // refuses the row.
    if (!moment || moment->size() != 19) refuseLine({Code::Mt5TimeUnread, {}, time});
    f.time = *moment;
    f.instrument = cellText(row, c.symbol);
    if (f.instrument.empty()) refuseLine({Code::Mt5NoSymbol});
    const auto volume = statementNumber(cellText(row, c.volume));
    // A zero or negative volume is refused, as is an unreadable one.
    if (!volume || *volume <= 0) refuseLine({Code::Mt5VolumeUnread, {}, cellText(row, c.volume)});
    f.quantity = *volume;
    f.unit = QuantityUnit::Lots;
    const auto price = statementNumber(cellText(row, c.price));
    if (!price) refuseLine({Code::Mt5PriceUnread, {}, cellText(row, c.price)});
    f.price = *price;
    // The terminal writes what the trader paid as a negative figure.
    f.fees = -(money(row, c.commission, "Commission") + money(row, c.fee, "Fee"));
    if (f.fees == 0) f.fees = 0; // never a negative zero
    f.swap = money(row, c.swap, "Swap");
    // The currency comes from the Account line and is empty when that line had no bracket.
    f.feeCurrency = currency;
    return f;
}

} // namespace

bool holdsMt5Deals(const std::vector<TableRow>& rows) {
    for (const TableRow& row : rows)
        if (isDealsHeading(row)) return true;
    return false;
}

StatementRead readMt5Deals(const std::vector<TableRow>& rows) {
    StatementRead read;
    read.source = StatementSource::MetaTrader5;
    std::string currency;
    bool inDeals = false;
    std::optional<Columns> columns;
    for (const TableRow& row : rows) {
        if (!inDeals) {
            // The account is looked for on every row before the heading until one is found.
            if (read.account.empty()) readAccount(row, read, currency);
            inDeals = isDealsHeading(row);
            continue;
        }
        if (!columns) {
            // Rows between the heading and the titles with fewer than five filled cells are passed
            // over.
            if (filledCells(row) >= 5) columns = columnsOf(row);
            continue;
        }
        const std::string type = cellText(row, columns->type);
        const std::string time = cellText(row, columns->time);
        // The next section («Results», «Итоги») ends the deals: a row of one cell, no deal.
        if (filledCells(row) == 1 && !dealSide(type) && !statementMoment(time)) break;
        // A repeated title row.
        if (titleKey(time) == "time" || titleKey(time) == "время") continue;
        const auto side = dealSide(type);
        if (!side) {
            // The totals row carries neither a deal number nor a time.
            if (cellText(row, columns->deal).empty() && cellText(row, columns->time).empty())
                continue; // the totals
            if (cellText(row, columns->symbol).empty()) {
                ++read.leftOut; // balance, credit, a correction: cash, not a trade
                continue;
            }
            // A row with a symbol but a type that is neither buy nor sell is refused, not skipped.
            read.refused.push_back({row.line, {Code::Mt5TypeUnread, {}, type}});
            continue;
        }
        // A refusal raised while building this fill keeps only this row out, and the rest of the
        // section is still read.
        try {
            read.fills.push_back(dealFill(row, *columns, read, currency, *side));
        } catch (const StatementLineRefusal& refusal) {
            read.refused.push_back({row.line, refusal.fault()});
        }
    }
    // This fails both when no deals heading was met and when the heading had no title row after
    // it.
    if (!columns) failStatement({Code::Mt5NoDeals});
    return read;
}

} // namespace pelorix
