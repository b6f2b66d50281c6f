/*
 * Turns an exchange candles answer into Candle values, checking every row, and offers helpers for
 * paging, for dropping unfinished candles and for picking the candles that overlap a span of time.
 * readCandles finds each needed column's index once by name, then builds a RowReader for each row
 * that reads prices and times through those indices and throws with the row's number in the
 * message. Candles must strictly increase by begin, and CandlePager applies the same test across
 * pages. finishedCandles and candlesBetween expect candles already in that order, the latter
 * searching them by bisection.
 */
#include "volatility/candles.h"

#include "base/app_error.h"
#include "base/numbers.h"
#include "base/say.h"
#include "exchange/exchange_decimal.h"
#include "formats/iss_table.h"

#include <algorithm>
#include <optional>

namespace pelorix {

namespace {

using Kind = IssCell::Kind;

// kColumns and Place must keep the same order: a Place indexes both this array and the column
// positions found in readCandles, and Places (6) is their count.
constexpr const char* kColumns[] = {"open", "close", "high", "low", "begin", "end"};
enum Place { Open, Close, High, Low, Begin, End, Places };

[[noreturn]] void refuse(const std::string& what) {
    throw AppError(what);
}

// Needs from + count <= t.size(); isDateTime checks the size of 19 before any call, so its
// short-circuit keeps every read inside the string.
bool digitsAt(std::string_view t, std::size_t from, std::size_t count) {
    for (std::size_t i = from; i < from + count; ++i)
        if (t[i] < '0' || t[i] > '9') return false;
    return true;
}

// Compares two characters as text, which orders correctly because both are two digits: "07" lies
// between "01" and "12", "13" does not.
bool within(std::string_view t, std::size_t at, std::string_view least, std::string_view most) {
    const std::string_view two = t.substr(at, 2);
    return two >= least && two <= most;
}

// "YYYY-MM-DD HH:MM:SS" with every part in its range.
bool isDateTime(std::string_view t) {
    // Size and separators are tested first, so the digit and range checks only run on a
    // 19-character string.
    return t.size() == 19 && t[4] == '-' && t[7] == '-' && t[10] == ' ' && t[13] == ':' &&
           t[16] == ':' && digitsAt(t, 0, 4) && digitsAt(t, 5, 2) && digitsAt(t, 8, 2) &&
           digitsAt(t, 11, 2) && digitsAt(t, 14, 2) && digitsAt(t, 17, 2) &&
           within(t, 5, "01", "12") && within(t, 8, "01", "31") && within(t, 11, "00", "23") &&
           within(t, 14, "00", "59") && within(t, 17, "00", "59");
}

// A value quoted in a message: short, and only what prints plainly.
std::string quoted(const IssCell& v) {
    // Keeps at most 20 bytes and turns each control byte below 0x20 into '?', so a quoted value
    // cannot break the message into several lines.
    std::string text;
    for (char c : v.text.substr(0, 20))
        text += (static_cast<unsigned char>(c) < 0x20) ? '?' : c;
    return "«" + text + "»";
}

class RowReader {
public:
    // where_ is formatted once per row with its 1-based number and prefixes every refusal; at maps
    // each Place to its cell index in the row.
    RowReader(const std::vector<IssCell>& cells, const std::size_t (&at)[Places], std::size_t n)
        : cells_(cells), at_(at),
          where_(fill(say("Candles", "В свече %1 ответа сервера биржи"), {std::to_string(n)})) {}

    // Only a Number cell is parsed; a cell of any other kind is refused without being read as a
    // number.
    double price(Place p) const {
        const IssCell& v = cells_[at_[p]];
        const auto d = v.kind == Kind::Number ? positiveDecimal(v.text) : std::nullopt;
        if (!d)
            refuse(fill(say("Candles", "%1 цена %2 %3 — не положительное число"),
                        {where_, kColumns[p], quoted(v)}));
        return static_cast<double>(parseNumber(*d, '.'));
    }
    std::string time(Place p) const {
        const IssCell& v = cells_[at_[p]];
        // The text is returned unchanged, so begin and end are later compared as strings, which
        // for this fixed-width form orders them as times.
        if (v.kind != Kind::String || !isDateTime(v.text))
            refuse(fill(say("Candles", "%1 время %2 %3 — не дата и время"),
                        {where_, kColumns[p], quoted(v)}));
        return v.text;
    }
    [[noreturn]] void wrong(const std::string& what) const { refuse(where_ + " " + what); }

private:
    const std::vector<IssCell>& cells_;
    const std::size_t (&at_)[Places];
    std::string where_;
};

// A braced initializer evaluates left to right, so the first bad cell in the order open, close,
// high, low, begin, end is the one reported.
Candle candleOf(const RowReader& row) {
    Candle c{row.price(Open), row.price(Close), row.price(High),
             row.price(Low),  row.time(Begin),  row.time(End)};
    // Open 10, close 12, low 9, high 11 is refused: high 11 is below the larger of open and close,
    // 12.
    if (c.low > std::min(c.open, c.close) || c.high < std::max(c.open, c.close))
        row.wrong(say("Candles", "цены открытия и закрытия выходят за минимум и максимум"));
    if (c.end < c.begin) row.wrong(say("Candles", "конец раньше начала"));
    return c;
}

} // namespace

std::vector<Candle> readCandles(std::string_view body) {
    // The three checks tell apart an answer that cannot be read, one with no candles table and one
    // with a broken column list.
    const std::optional<IssTable> table = readIssTable(body, "candles");
    if (!table)
        refuse(say("Candles", "Сервер биржи ответил не списком свечей (ответ не в формате JSON)"));
    if (!table->found)
        refuse(say("Candles", "В ответе сервера биржи нет таблицы свечей (candles)"));
    if (!table->columnsNamed)
        refuse(say("Candles", "Список столбцов в ответе сервера биржи испорчен"));
    std::size_t at[Places];
    // Each index is found by name, so the columns may come in any order and with extras; a missing
    // one refuses the whole answer.
    for (int p = 0; p < Places; ++p) {
        const auto found = std::find(table->columns.begin(), table->columns.end(), kColumns[p]);
        if (found == table->columns.end())
            refuse(fill(say("Candles", "В ответе сервера биржи нет столбца %1"), {kColumns[p]}));
        at[p] = static_cast<std::size_t>(found - table->columns.begin());
    }
    std::vector<Candle> candles;
    candles.reserve(table->rows.size());
    for (std::size_t n = 0; n < table->rows.size(); ++n) {
        const IssTable::Row& cells = table->rows[n];
        // The reader exists before the size check only so wrong() can name the row; no cell is
        // read until the row's size is known to match the columns, which keeps every index in at
        // within the row.
        const RowReader row(cells.cells, at, n + 1);
        if (!cells.array || cells.cells.size() != table->columns.size())
            row.wrong(say("Candles", "не совпадает со списком столбцов"));
        Candle c = candleOf(row);
        // An equal begin counts as out of order as well, so a duplicated candle refuses the
        // answer.
        if (!candles.empty() && c.begin <= candles.back().begin)
            row.wrong(say("Candles", "не позже предыдущей: свечи не по порядку"));
        candles.push_back(std::move(c));
    }
    return candles;
}

// Only the page's first candle is compared with the last kept one, since readCandles has already
// ordered the page itself; a repeat drops the whole page and keeps what came before.
CandlePager::Next CandlePager::take(std::vector<Candle> page) {
    if (page.empty()) return Next::Done;
    if (!candles_.empty() && page.front().begin <= candles_.back().begin) return Next::Repeated;
    candles_.insert(candles_.end(), std::make_move_iterator(page.begin()),
                    std::make_move_iterator(page.end()));
    return Next::Ask;
}

std::vector<Candle> finishedCandles(std::vector<Candle> candles, std::string_view today,
                                    bool todayTrades) {
    // Only the first 10 characters of begin, its date, are compared with today as text.
    const auto unfinished = [&](const Candle& c) {
        const std::string_view day = std::string_view(c.begin).substr(0, 10);
        return day > today || (todayTrades && day == today);
    };
    std::erase_if(candles, unfinished);
    return candles;
}

std::span<const Candle> candlesBetween(std::span<const Candle> candles, std::string_view entry,
                                       std::string_view exit) {
    // Both searches need the candles in order: first is the first candle ending at or after entry,
    // last the first beginning after exit, so candles touching either end are kept.
    const auto first = std::partition_point(candles.begin(), candles.end(),
                                            [&](const Candle& c) { return c.end < entry; });
    const auto last = std::partition_point(first, candles.end(),
                                           [&](const Candle& c) { return c.begin <= exit; });
    return {first, last};
}

} // namespace pelorix
