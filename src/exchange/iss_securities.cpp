#include "exchange/iss_securities.h"

#include "base/app_error.h"
#include "exchange/exchange_decimal.h"
#include "exchange/json_reader.h"

#include <array>
#include <optional>

namespace pelorix {

namespace {

using Kind = JsonValue::Kind;

// A column the program reads, with the words the trader knows it by.
struct Column {
    const char* name;
    const char* meaning;
};
constexpr Column kTicker{"SECID", "код"};
constexpr Column kName{"SHORTNAME", "название"};
constexpr Column kDecimals{"DECIMALS", "число знаков цены"};
constexpr Column kStep{"MINSTEP", "шаг цены"};
constexpr Column kStepPrice{"STEPPRICE", "стоимость шага цены"};
constexpr Column kMargin{"INITIALMARGIN", "ГО"};
constexpr Column kLotVolume{"LOTVOLUME", "размер контракта"};
constexpr Column kLastDay{"LASTTRADEDATE", "последний день торгов"};
constexpr Column kLotSize{"LOTSIZE", "размер лота"};
constexpr Column kPrevPrice{"PREVPRICE", "цена закрытия"};

constexpr std::size_t kLongestName = 100;

[[noreturn]] void refuse(const std::string& what) {
    throw AppError(what);
}

// A value of the answer quoted in a message: short, and only what prints plainly.
std::string quoted(const JsonValue& v) {
    std::string text;
    for (char c : v.text.substr(0, 20))
        text += (static_cast<unsigned char>(c) < 0x20) ? '?' : c;
    return "«" + text + "»";
}

// The places of the columns in the block, by name.
class Row {
public:
    Row(const JsonValue& columns, const JsonValue& cells, std::string ticker)
        : columns_(columns), cells_(cells), ticker_(std::move(ticker)) {}

    const JsonValue* cell(const Column& c) const {
        for (std::size_t i = 0; i < columns_.items.size(); ++i)
            if (columns_.items[i].text == c.name) return &cells_.items[i];
        refuse(std::string("В ответе сервера биржи нет столбца ") + c.name);
    }
    const JsonValue& present(const Column& c) const {
        const JsonValue& v = *cell(c);
        if (v.kind == Kind::Null) refuse(named(c) + " биржа не указала");
        return v;
    }
    std::string positive(const Column& c) const {
        const JsonValue& v = present(c);
        const auto d = v.kind == Kind::Number ? positiveDecimal(v.text) : std::nullopt;
        if (!d) refuse(named(c) + " " + quoted(v) + " — не положительное число");
        return *d;
    }
    std::string positiveOrEmpty(const Column& c) const {
        return cell(c)->kind == Kind::Null ? std::string() : positive(c);
    }
    int decimals() const {
        const JsonValue& v = present(kDecimals);
        if (v.kind != Kind::Number || v.text.empty() || v.text.size() > 2 ||
            v.text.find_first_not_of("0123456789") != std::string::npos)
            refuse(named(kDecimals) + " " + quoted(v) + " — не целое число знаков");
        return std::stoi(v.text);
    }
    std::string date(const Column& c) const {
        const JsonValue& v = present(c);
        const std::string& t = v.text;
        const bool shaped = v.kind == Kind::String && t.size() == 10 && t[4] == '-' &&
                            t[7] == '-' && t.find_first_not_of("0123456789-") == std::string::npos;
        if (!shaped || t.substr(5, 2) < "01" || t.substr(5, 2) > "12" || t.substr(8, 2) < "01" ||
            t.substr(8, 2) > "31")
            refuse(named(c) + " " + quoted(v) + " — не дата");
        return t;
    }
    const std::string& ticker() const { return ticker_; }
    std::string name() const {
        const JsonValue& v = *cell(kName);
        std::string text;
        if (v.kind == Kind::String)
            for (char c : v.text.substr(0, kLongestName))
                if (static_cast<unsigned char>(c) >= 0x20) text += c;
        return text;
    }

private:
    std::string named(const Column& c) const {
        return "У инструмента " + ticker_ + " " + c.meaning + " (" + c.name + ")";
    }

    const JsonValue& columns_;
    const JsonValue& cells_;
    std::string ticker_;
};

ExchangeInstrument futures(const Row& row) {
    ExchangeInstrument i;
    i.market = ExchangeMarket::Futures;
    i.name = row.name();
    i.decimals = row.decimals();
    i.priceStep = row.positive(kStep);
    i.stepPrice = row.positive(kStepPrice);
    i.pointValue = *decimalQuotient(i.stepPrice, i.priceStep);
    i.margin = row.positive(kMargin);
    i.lotVolume = row.positive(kLotVolume);
    i.lastTradeDate = row.date(kLastDay);
    return i;
}

ExchangeInstrument shares(const Row& row) {
    ExchangeInstrument i;
    i.market = ExchangeMarket::Shares;
    i.name = row.name();
    i.decimals = row.decimals();
    i.lotSize = row.positive(kLotSize);
    if (i.lotSize.find('.') != std::string::npos)
        refuse("У инструмента " + row.ticker() + " размер лота (LOTSIZE) — не целое число акций");
    i.priceStep = row.positive(kStep);
    i.prevPrice = row.positiveOrEmpty(kPrevPrice);
    return i;
}

const JsonValue& table(const JsonValue& answer, const char* part) {
    const JsonValue* securities = answer.member("securities");
    const JsonValue* v = securities ? securities->member(part) : nullptr;
    if (!v || v->kind != Kind::Array)
        refuse("В ответе сервера биржи нет таблицы инструментов (securities)");
    return *v;
}

} // namespace

bool isTickerText(std::string_view ticker) {
    if (ticker.empty() || ticker.size() > 20) return false;
    for (char c : ticker) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                           (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '_';
        if (!plain) return false;
    }
    return true;
}

SecuritiesBlock readSecurities(std::string_view body, ExchangeMarket market) {
    const std::optional<JsonValue> answer = parseJson(body);
    if (!answer || answer->kind != Kind::Object)
        refuse("Сервер биржи ответил не списком инструментов (ответ не в формате JSON)");
    const JsonValue& columns = table(*answer, "columns");
    const JsonValue& data = table(*answer, "data");
    for (const JsonValue& c : columns.items)
        if (c.kind != Kind::String) refuse("Список столбцов в ответе сервера биржи испорчен");
    SecuritiesBlock block;
    block.rows = data.items.size();
    block.instruments.reserve(block.rows);
    for (std::size_t n = 0; n < data.items.size(); ++n) {
        const JsonValue& cells = data.items[n];
        const std::string where = "Строка " + std::to_string(n + 1) + " ответа сервера биржи";
        if (cells.kind != Kind::Array || cells.items.size() != columns.items.size())
            refuse(where + " не совпадает со списком столбцов");
        const JsonValue& id = *Row(columns, cells, {}).cell(kTicker);
        if (id.kind != Kind::String || !isTickerText(id.text))
            refuse(where + ": код инструмента не похож на код биржи");
        const Row row(columns, cells, id.text);
        ExchangeInstrument i = market == ExchangeMarket::Futures ? futures(row) : shares(row);
        i.ticker = id.text;
        block.instruments.push_back(std::move(i));
    }
    return block;
}

} // namespace pelorix
