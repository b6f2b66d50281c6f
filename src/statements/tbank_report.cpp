/*
 * Turns the rows of a broker's report, laid out in numbered sections, into fills and refusals. The
 * rows are walked once in order. Rows before any known section give the account and the period. A
 * heading row opens a section, and only 1.1 and 1.2 are read. In each section the first row with a
 * trade-number title fixes the columns, and every later row becomes a fill, or a refusal kept with
 * its line when a value cannot be read.
 */
#include "base/text.h"
#include "statements/sheet_statements.h"
#include "statements/statement_fault.h"

#include <optional>

namespace pelorix {

namespace {

using Code = StatementFault::Code;

// Where a report's sections begin: a row of one cell such as «1.1 Информация о …» or
// «2. Операции …» — a number with a point, then words. A date ("02.01.2024") or a page's number
// ("1 из 12") is no heading.
bool isHeading(const TableRow& row) {
    // Only a row with exactly one filled cell can be a heading. Its text starts with digits and a
    // point, may go on with digits, points and spaces, and must then reach a non-ASCII byte, a
    // Cyrillic letter in UTF-8. So "1.1 Информация" passes, "02.01.2024" runs out before any
    // letter, and "1 из 12" has no point after its digits.
    if (filledCells(row) != 1) return false;
    std::string text;
    for (const std::string& cell : row.cells)
        if (!isBlank(cell)) text = trimmed(cell);
    std::size_t i = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9')
        ++i;
    if (i == 0 || i >= text.size() || text[i] != '.') return false;
    while (i < text.size() &&
           ((text[i] >= '0' && text[i] <= '9') || text[i] == '.' || text[i] == ' '))
        ++i;
    return i < text.size() && static_cast<unsigned char>(text[i]) >= 0x80;
}

// The filled cells, trimmed and joined by single spaces, so a heading or header spread over cells
// reads as one line.
std::string joined(const TableRow& row) {
    std::string text;
    for (const std::string& cell : row.cells)
        if (!isBlank(cell)) text += (text.empty() ? "" : " ") + trimmed(cell);
    return text;
}

enum class Section { None, Settled, Unsettled };

Section sectionOf(const TableRow& row) {
    // Compared through titleKey, so blanks and case vanish and «1.1 Информация о совершенных
    // сделках» starts with the settled key.
    const std::string key = titleKey(joined(row));
    if (key.starts_with("1.1информацияосовершенных")) return Section::Settled;
    if (key.starts_with("1.2информацияонеисполненных")) return Section::Unsettled;
    return Section::None;
}

// Called only for Settled or Unsettled, so anything but Settled is 1.2.
const char* sectionName(Section s) {
    return s == Section::Settled ? "1.1" : "1.2";
}

// Where each column stands; -1 for one the report does not have.
struct Columns {
    int number = -1, date = -1, time = -1, side = -1, instrument = -1, price = -1;
    int priceCurrency = -1, quantity = -1, account = -1, brokerFee = -1, exchangeFee = -1;
    int clearingFee = -1, stampDuty = -1, feeCurrency = -1, settlementCurrency = -1;
};

Columns columnsOf(const TableRow& titles, Section section) {
    const std::vector<std::string> keys = rowKeys(titles);
    Columns c;
    // Six columns are required; lacking one fails the whole statement, naming the column and the
    // section. The others stay -1 and read as empty cells. The instrument falls back to the short
    // name when no asset code column exists.
    const auto need = [&](int& column, const char* title, std::initializer_list<const char*> k) {
        column = findColumn(keys, k);
        if (column < 0) failStatement({Code::TBankLacksColumn, title, {}, sectionName(section)});
    };
    need(c.number, "Номер сделки", {"номерсделки"});
    need(c.date, "Дата заключения", {"датазаключения"});
    need(c.side, "Вид сделки", {"видсделки"});
    need(c.instrument, "Код актива", {"кодактива", "сокращенноенаименование"});
    need(c.price, "Цена за единицу", {"ценазаединицу"});
    need(c.quantity, "Количество", {"количество"});
    c.time = findColumn(keys, {"время"});
    c.priceCurrency = findColumn(keys, {"валютацены"});
    // Keys such as «номердог» and «комиссияклир» reach abbreviated titles through findColumn's
    // fragment pass.
    c.account = findColumn(keys, {"номердог"});
    c.brokerFee = findColumn(keys, {"комиссияброкера"});
    c.exchangeFee = findColumn(keys, {"комиссиябиржи"});
    c.clearingFee = findColumn(keys, {"комиссияклир"});
    c.stampDuty = findColumn(keys, {"гербовыйсбор"});
    c.feeCurrency = findColumn(keys, {"валютакомиссии"});
    c.settlementCurrency = findColumn(keys, {"валютарасчетов"});
    return c;
}

bool allDigits(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

class Reader {
public:
    explicit Reader(StatementRead& read) : read_(read) {}

    void header(const TableRow& row) {
        const std::string text = joined(row);
        const std::string key = titleKey(text);
        // Only the first «Инвестор:» line sets the account, taken after its last slash.
        if (key.starts_with("инвестор:") && read_.account.empty()) {
            const std::size_t slash = text.rfind('/');
            if (slash != std::string::npos) read_.account = trimmed(text.substr(slash + 1));
        }
        // The period is searched in the raw joined text, not its key, so the words must stand in
        // exactly this case and spacing; only the first match is kept.
        const std::size_t period = text.find("за период");
        if (period != std::string::npos && read_.period.empty())
            read_.period = trimmed(text.substr(period + std::string_view("за период").size()));
    }

    void row(const TableRow& row, Section section, const Columns* columns) {
        // Before a section's title row, a row with three or more filled cells is taken as a table
        // without titles and fails the statement; sparser rows are passed over.
        if (!columns) {
            if (filledCells(row) >= 3)
                failStatement({Code::TBankNoTitles, {}, {}, sectionName(section)});
            return;
        }
        const Columns& c = *columns;
        // The number goes through codeText, so a spreadsheet figure like "1234567.0" becomes
        // "1234567" before the digit test below.
        const std::string number = codeText(cellText(row, c.number));
        const std::string side = cellText(row, c.side);
        // A repeated title row, a page's footer, a total: no trade.
        if (filledCells(row) < 3 || titleKey(number) == "номерсделки" ||
            (side.empty() && !allDigits(number)))
            return;
        // Only StatementLineRefusal is caught, so one unreadable row becomes a refusal with its
        // line and the walk goes on.
        try {
            fill(row, c, number, side);
        } catch (const StatementLineRefusal& refusal) {
            read_.refused.push_back({row.line, refusal.fault()});
        }
    }

private:
    void fill(const TableRow& row, const Columns& c, const std::string& number,
              const std::string& side) {
        // Each check below refuses the line through refuseLine, caught in row; the fill is pushed
        // only when every check has passed.
        BrokerFill f;
        f.line = row.line;
        f.tradeNumber = number;
        if (number.empty()) refuseLine({Code::NoTradeNumber});
        const auto sideRead = sideWord(side);
        if (!sideRead) {
            // An unread side starting with «репо» is counted in leftOut rather than refused.
            if (titleKey(side).starts_with("репо")) {
                ++read_.leftOut; // a repo leg is no trade of the trader's own
                return;
            }
            refuseLine({Code::TBankSideUnread, {}, side});
        }
        f.side = *sideRead;
        const std::string date = cellText(row, c.date), time = cellText(row, c.time);
        const auto moment = momentOf(date, time);
        if (!moment) refuseLine({Code::MomentUnread, {}, trimmed(date + " " + time)});
        // A date without a time gets midnight, so each fill's time has the full "YYYY-MM-DD
        // HH:MM:SS" shape.
        f.time = moment->size() == 10 ? *moment + " 00:00:00" : *moment;
        f.instrument = cellText(row, c.instrument);
        if (f.instrument.empty()) refuseLine({Code::NoAssetCode});
        f.price = figure(row, c.price, "Цена за единицу", false);
        f.quantity = figure(row, c.quantity, "Количество", false);
        if (f.quantity <= 0) refuseLine({Code::NoQuantity});
        // The four fees are summed. A missing column or blank cell counts as zero, while a fee
        // cell holding something other than a number refuses the line.
        f.fees = figure(row, c.brokerFee, "Комиссия брокера", true) +
                 figure(row, c.exchangeFee, "Комиссия биржи", true) +
                 figure(row, c.clearingFee, "Комиссия клир. центра", true) +
                 figure(row, c.stampDuty, "Гербовый сбор", true);
        f.priceCurrency = cellText(row, c.priceCurrency);
        f.feeCurrency = cellText(row, c.feeCurrency);
        // The fee currency falls back to the settlement currency, then to the price currency.
        if (f.feeCurrency.empty()) f.feeCurrency = cellText(row, c.settlementCurrency);
        if (f.feeCurrency.empty()) f.feeCurrency = f.priceCurrency;
        f.account = codeText(cellText(row, c.account));
        // A row without its own contract number takes the account read from the header.
        if (f.account.empty()) f.account = read_.account;
        read_.fills.push_back(std::move(f));
    }

    // A blank required figure is refused as not stated, and a filled one that is no number as not
    // a number; with mayBeEmpty a blank gives 0.
    static double figure(const TableRow& row, int column, const char* title, bool mayBeEmpty) {
        const std::string text = cellText(row, column);
        if (text.empty() && mayBeEmpty) return 0;
        const auto value = statementNumber(text);
        if (!value) refuseLine({text.empty() ? Code::NotStated : Code::NotANumber, title, text});
        return *value;
    }

    StatementRead& read_;
};

} // namespace

bool isTBankReport(const std::vector<TableRow>& rows) {
    // Only the first 30 rows are searched for the bank's names in any cell; titleKey lowers
    // Cyrillic, so any case matches.
    const std::size_t head = std::min<std::size_t>(rows.size(), 30);
    for (std::size_t i = 0; i < head; ++i)
        for (const std::string& cell : rows[i].cells) {
            const std::string key = titleKey(cell);
            if (key.find("тинькофф") != std::string::npos ||
                key.find("т-банк") != std::string::npos)
                return true;
        }
    return false;
}

StatementRead readTBankReport(const std::vector<TableRow>& rows) {
    StatementRead read;
    read.source = StatementSource::TBank;
    Reader reader(read);
    Section section = Section::None;
    bool anySection = false;
    Columns columns;
    bool titled = false; // the section's title row has been found
    for (const TableRow& row : rows) {
        if (isHeading(row)) {
            section = sectionOf(row);
            // anySection records whether 1.1 or 1.2 was ever seen. Header rows are read only
            // before it, and without it the statement fails at the end. A new heading clears
            // titled, so each section needs its own title row.
            anySection = anySection || section != Section::None;
            titled = false;
            continue;
        }
        if (section == Section::None) {
            if (!anySection) reader.header(row);
            continue;
        }
        // A row is the title row when a cell's key equals or holds «номерсделки».
        if (!titled && findColumn(rowKeys(row), {"номерсделки"}) >= 0) {
            columns = columnsOf(row, section);
            titled = true;
            continue;
        }
        reader.row(row, section, titled ? &columns : nullptr);
    }
    if (!anySection) failStatement({Code::TBankNoSection});
    return read;
}

} // namespace pelorix
