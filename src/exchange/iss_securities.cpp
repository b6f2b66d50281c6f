/*
 * Reads the "securities" table of an exchange answer into instruments of one market, finding every
 * value by its column's name. readSecurities parses the table, maps each column name to its place
 * once, and checks that the market's required columns exist before it reads any row. Each row is
 * wrapped in a Row, which looks up cells by name, and futures or shares turns that Row into an
 * ExchangeInstrument. A fault in the whole answer leaves through refuse as ListingRefused and
 * stops the read. A bad figure in one row throws OddFigure, which readSecurities catches so that
 * it can record the row as odd and carry on.
 */
#include "exchange/iss_securities.h"

#include "exchange/exchange_decimal.h"
#include "formats/iss_table.h"

#include <optional>
#include <span>
#include <unordered_map>

namespace pelorix {

namespace {

using Kind = IssCell::Kind;

// A column the program reads, by the answer's name for it.
struct Column {
    // Compared with the keys of Places, which are views of the answer's own column names, so the
    // spelling must match the answer exactly.
    const char* name;
};
// The ticker column is also the one every row is first probed for in readSecurities, before any
// figure is read.
constexpr Column kTicker{"SECID"};
constexpr Column kName{"SHORTNAME"};
constexpr Column kLongName{"SECNAME"};
constexpr Column kDecimals{"DECIMALS"};
constexpr Column kStep{"MINSTEP"};
constexpr Column kStepPrice{"STEPPRICE"};
constexpr Column kMargin{"INITIALMARGIN"};
constexpr Column kLotVolume{"LOTVOLUME"};
constexpr Column kLastDay{"LASTTRADEDATE"};
constexpr Column kLotSize{"LOTSIZE"};
constexpr Column kPrevPrice{"PREVPRICE"};
constexpr Column kMarginSetAt{"IMTIME"};
constexpr Column kPrevSettle{"PREVSETTLEPRICE"};
constexpr Column kHighLimit{"HIGHLIMIT"};
constexpr Column kLowLimit{"LOWLIMIT"};
constexpr Column kFee{"BUYSELLFEE"};

// text() cuts a name cell to this many bytes before it drops control characters, so a kept name is
// at most 100 bytes.
constexpr std::size_t kLongestName = 100;

using Code = ListingFault::Code;

// Always throws, which is why Row::cell needs no return after calling it.
[[noreturn]] void refuse(ListingFault fault) {
    throw ListingRefused(std::move(fault));
}

// A figure of one row the program cannot use: the row is odd, the rest of the answer is read.
struct OddFigure {
    // Thrown only while one row is being read, and caught in readSecurities, so it turns a bad
    // figure into an odd row rather than a refused answer.
    ListingFault fault;
};

// No bounds check here: the caller must ensure from + count <= t.size(). isDate tests the size
// first, and && stops before any digit is read.
bool digitsAt(const std::string& t, std::size_t from, std::size_t count) {
    for (std::size_t i = from; i < from + count; ++i)
        if (t[i] < '0' || t[i] > '9') return false;
    return true;
}

// "YYYY-MM-DD" with a month and a day in their ranges.
bool isDate(const std::string& t) {
    // Month and day are compared as two-character strings, which orders them correctly because
    // both are exactly two digits. The day is checked only against 01–31, not against the month's
    // length.
    return t.size() >= 10 && t[4] == '-' && t[7] == '-' && digitsAt(t, 0, 4) && digitsAt(t, 5, 2) &&
           digitsAt(t, 8, 2) && t.substr(5, 2) >= "01" && t.substr(5, 2) <= "12" &&
           t.substr(8, 2) >= "01" && t.substr(8, 2) <= "31";
}

// "YYYY-MM-DD HH:MM:SS".
bool isDateTime(const std::string& t) {
    // Needs exactly 19 characters, so isDate's length test passes. For example, "2024-12-20
    // 18:45:00" is accepted, and "2024-12-20T18:45:00" fails at the blank.
    return t.size() == 19 && isDate(t) && t[10] == ' ' && t[13] == ':' && t[16] == ':' &&
           digitsAt(t, 11, 2) && digitsAt(t, 14, 2) && digitsAt(t, 17, 2);
}

// Where each column stands in the answer, by name: found once for all its rows.
using Places = std::unordered_map<std::string_view, std::size_t>;

// The keys are string_views into `columns`, so that vector must outlive the map. In readSecurities
// both live in the same parsed table.
Places placesOf(const std::vector<std::string>& columns) {
    Places places;
    // The first of a name counts, should a server ever repeat one.
    for (std::size_t i = 0; i < columns.size(); ++i)
        places.emplace(columns[i], i);
    return places;
}

// One row, its values found through the places of the columns by name.
class Row {
public:
    // Holds references to the places and the cells, so a Row must not outlive either. The ticker
    // is empty only for the first probe in readSecurities.
    Row(const Places& places, const std::vector<IssCell>& cells, std::string ticker)
        : places_(places), cells_(cells), ticker_(std::move(ticker)) {}

    // The value of a column the answer must have.
    const IssCell& cell(const Column& c) const {
        // A missing column refuses the whole answer, not just the row. Because requireColumns runs
        // first, this only matters for columns outside the market's required list.
        if (const IssCell* v = optionalCell(c)) return *v;
        refuse({Code::MissingColumn, c.name});
    }
    // The value of a column a server may leave out; none when it did.
    const IssCell* optionalCell(const Column& c) const {
        // The const char* name converts to a string_view for the lookup.
        const auto at = places_.find(c.name);
        // A place beyond this row's cells also gives none. readSecurities has already checked that
        // every row is as long as the column list.
        return at == places_.end() || at->second >= cells_.size() ? nullptr : &cells_[at->second];
    }
    // A null cell makes the row odd with FigureMissing; it does not refuse the whole answer.
    const IssCell& present(const Column& c) const {
        const IssCell& v = cell(c);
        if (v.kind == Kind::Null) throw OddFigure{{Code::FigureMissing, c.name, ticker_}};
        return v;
    }
    // Only a Number cell is passed to positiveDecimal, so a string cell such as "5" is
    // NotPositive, quoting its text. The value returned is the text positiveDecimal gives back.
    std::string positive(const Column& c) const {
        const IssCell& v = present(c);
        const auto d = v.kind == Kind::Number ? positiveDecimal(v.text) : std::nullopt;
        if (!d) throw OddFigure{{Code::NotPositive, c.name, ticker_, v.text}};
        return *d;
    }
    // A null cell gives empty text. Any other cell must pass positive, so a zero or a string still
    // makes the row odd.
    std::string positiveOrEmpty(const Column& c) const {
        return cell(c).kind == Kind::Null ? std::string() : positive(c);
    }
    // A figure that only informs (limits, fee, last settlement): empty when the server left the
    // column out, wrote null, or wrote what is no positive number.
    std::string informative(const Column& c) const {
        // Never throws. A missing column is treated the same as a null, a string or a non-positive
        // number.
        const IssCell* v = optionalCell(c);
        if (!v || v->kind != Kind::Number) return {};
        return positiveDecimal(v->text).value_or("");
    }
    // Accepts one or two digits only, so the range is 0 to 99. For example, "4" gives 4, while
    // "-1", "2.0" and "100" make the row odd.
    int decimals() const {
        const IssCell& v = present(kDecimals);
        if (v.kind != Kind::Number || v.text.empty() || v.text.size() > 2 ||
            v.text.find_first_not_of("0123456789") != std::string::npos)
            throw OddFigure{{Code::NotWholeDecimals, kDecimals.name, ticker_, v.text}};
        // The text holds only one or two digits, so stoi cannot fail here.
        return std::stoi(v.text);
    }
    std::string date(const Column& c) const {
        const IssCell& v = present(c);
        // Needs a String cell of exactly 10 characters, so a date followed by a time is refused,
        // not shortened.
        if (v.kind != Kind::String || v.text.size() != 10 || !isDate(v.text))
            throw OddFigure{{Code::NotADate, c.name, ticker_, v.text}};
        return v.text;
    }
    std::string dateTime(const Column& c) const {
        // Never throws: a missing, null or malformed time gives empty text.
        const IssCell* v = optionalCell(c);
        return v && v->kind == Kind::String && isDateTime(v->text) ? v->text : std::string();
    }
    const std::string& ticker() const { return ticker_; }
    std::string text(const Column& c) const {
        const IssCell* v = optionalCell(c);
        std::string text;
        // Bytes from 0x80 up are kept, so non-Latin UTF-8 names pass through; only bytes below
        // 0x20 are dropped.
        if (v && v->kind == Kind::String)
            for (char ch : v->text.substr(0, kLongestName))
                if (static_cast<unsigned char>(ch) >= 0x20) text += ch;
        return text;
    }

private:
    const Places& places_;
    const std::vector<IssCell>& cells_;
    std::string ticker_;
};

// Reads the figures in this order, and the first one that throws is the single fault reported for
// the row.
ExchangeInstrument futures(const Row& row) {
    ExchangeInstrument i;
    i.market = ExchangeMarket::Futures;
    i.decimals = row.decimals();
    i.priceStep = row.positive(kStep);
    i.stepPrice = row.positive(kStepPrice);
    // Both operands have already been checked positive. For example, a price step of 10 and a step
    // price of 13.5 give a point value of 1.35.
    i.pointValue = *decimalQuotient(i.stepPrice, i.priceStep);
    i.margin = row.positive(kMargin);
    i.lotVolume = row.positive(kLotVolume);
    i.lastTradeDate = row.date(kLastDay);
    // These six figures never make the row odd: each becomes empty text when it cannot be read.
    i.marginSetAt = row.dateTime(kMarginSetAt);
    i.prevSettlePrice = row.informative(kPrevSettle);
    i.prevPrice = row.informative(kPrevPrice);
    i.highLimit = row.informative(kHighLimit);
    i.lowLimit = row.informative(kLowLimit);
    i.exchangeFee = row.informative(kFee);
    return i;
}

// Shares need fewer figures than futures, and the lot size must be whole.
ExchangeInstrument shares(const Row& row) {
    ExchangeInstrument i;
    i.market = ExchangeMarket::Shares;
    i.decimals = row.decimals();
    i.lotSize = row.positive(kLotSize);
    // positive returns the decimal text, so a '.' in it marks a fraction: "10" passes and "10.5"
    // makes the row odd. This fault carries no value.
    if (i.lotSize.find('.') != std::string::npos)
        throw OddFigure{{Code::NotWholeShares, kLotSize.name, row.ticker()}};
    i.priceStep = row.positive(kStep);
    // A null previous price is allowed and gives empty text; any other non-positive value makes
    // the row odd.
    i.prevPrice = row.positiveOrEmpty(kPrevPrice);
    return i;
}

// The columns every row of the market needs, checked once for the whole answer.
void requireColumns(const Places& places, ExchangeMarket market) {
    // Both lists contain the ticker, so the ticker probe in readSecurities can never refuse for a
    // missing column.
    static constexpr Column kFuturesNeed[] = {kTicker, kDecimals,  kStep,   kStepPrice,
                                              kMargin, kLotVolume, kLastDay};
    static constexpr Column kSharesNeed[] = {kTicker, kDecimals, kLotSize, kStep, kPrevPrice};
    // Any market other than Futures uses the shares list, which matches the choice readSecurities
    // makes between futures and shares.
    const std::span<const Column> need = market == ExchangeMarket::Futures
                                             ? std::span<const Column>(kFuturesNeed)
                                             : std::span<const Column>(kSharesNeed);
    for (const Column& c : need)
        if (!places.contains(c.name)) refuse({Code::MissingColumn, c.name});
}

} // namespace

bool isTickerText(std::string_view ticker) {
    // ASCII only and 1 to 20 bytes: "RIZ6" passes, while "" and a 21-character code fail.
    if (ticker.empty() || ticker.size() > 20) return false;
    for (char c : ticker) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                           (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '_';
        if (!plain) return false;
    }
    return true;
}

SecuritiesBlock readSecurities(std::string_view body, ExchangeMarket market) {
    // The checks run in order: parse, find the table, then check the column list. Each failure
    // refuses the whole answer, so nothing is stored.
    const std::optional<IssTable> table = readIssTable(body, "securities");
    if (!table) refuse({Code::NotJson});
    if (!table->found) refuse({Code::NoSecurities});
    if (!table->columnsNamed) refuse({Code::DamagedColumns});
    const Places places = placesOf(table->columns);
    requireColumns(places, market);
    SecuritiesBlock block;
    // Every data row ends up either in instruments or in odd, unless the read throws. So when the
    // block is returned, rows equals the sum of the two.
    block.rows = table->rows.size();
    block.instruments.reserve(block.rows);
    for (std::size_t n = 0; n < table->rows.size(); ++n) {
        const IssTable::Row& cells = table->rows[n];
        // A row that is not an array, or whose length differs from the column list, refuses the
        // whole answer. Fault row numbers count from 1.
        if (!cells.array || cells.cells.size() != table->columns.size())
            refuse({Code::RowMisshapen, {}, {}, {}, n + 1});
        // A temporary Row with no ticker, used only to fetch the ticker cell. The returned
        // reference points into cells.cells, not into the temporary, so it stays valid.
        const IssCell& id = Row(places, cells.cells, {}).cell(kTicker);
        if (id.kind != Kind::String || !isTickerText(id.text))
            refuse({Code::RowWithoutTicker, {}, {}, {}, n + 1});
        // A second Row is made with the ticker so that any OddFigure it throws names the
        // instrument.
        const Row row(places, cells.cells, id.text);
        try {
            // Ticker and names are set only after the market's figures have all been read, so an
            // odd row adds no instrument at all.
            ExchangeInstrument i = market == ExchangeMarket::Futures ? futures(row) : shares(row);
            i.ticker = id.text;
            i.name = row.text(kName);
            i.longName = row.text(kLongName);
            block.instruments.push_back(std::move(i));
        } catch (const OddFigure& odd) {
            // The odd row is recorded under its ticker, and the loop continues with the next row.
            block.odd.push_back({id.text, std::move(odd.fault)});
        }
    }
    return block;
}

} // namespace pelorix
