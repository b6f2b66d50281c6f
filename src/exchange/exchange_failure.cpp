/*
 * Turns a finished exchange request into a failure code plus the figure its sentence names, and
 * turns a code into one translated sentence. A good answer becomes code None and an empty
 * sentence, which callers take as success.
 */
#include "exchange/exchange_failure.h"

#include "base/say.h"

namespace pelorix {

namespace {

// A server's address as quoted in a message: short, and only what prints plainly.
std::string plainAddress(const std::string& text) {
    std::string plain;
    // The text is cut to 80 characters and each byte below 0x20 is shown as '?', so a redirect
    // address cannot break the message's lines. Bytes of 0x80 and above, such as UTF-8 letters,
    // pass unchanged.
    for (char c : text.substr(0, 80))
        plain += static_cast<unsigned char>(c) < 0x20 ? '?' : c;
    return plain;
}

} // namespace

ExchangeFailure answerFailure(const ExchangeAnswer& answer, const std::string& address) {
    using Code = ExchangeFailure::Code;
    using Outcome = ExchangeAnswer::Outcome;
    switch (answer.outcome) {
    case Outcome::NoConnection:
        return {Code::NoConnection, address};
    case Outcome::Silent:
        // The limits become whole numbers for the sentences, with any fraction cut off by integer
        // division. The silence count is divided by 1000 and named in seconds, the overall count
        // by 60000 in minutes, and the byte cap is shifted right by 20 for megabytes.
        return {Code::Silent, std::to_string(kExchangeSilence.count() / 1000)};
    case Outcome::TooSlow:
        return {Code::TooSlow, std::to_string(kExchangeOverall.count() / 60000)};
    case Outcome::TooLarge:
        return {Code::TooLarge, std::to_string(kExchangeAnswerCap >> 20)};
    case Outcome::Answered:
        break;
    }
    // Only the exchange's own answer is taken: a redirect elsewhere is not followed.
    if (answer.status >= 300 && answer.status < 400) return {Code::Redirected, answer.location};
    // Any status other than 200 that is not a redirect, 204 included, is reported as an error
    // status.
    if (answer.status != 200) return {Code::ErrorStatus, std::to_string(answer.status)};
    return {};
}

std::string describe(const ExchangeFailure& failure) {
    using Code = ExchangeFailure::Code;
    // Each case only picks the catalogue key; say looks the sentence up once at the end. A
    // sentence without %1 ignores the figure.
    const char* sentence = "";
    std::string figure = failure.figure;
    switch (failure.code) {
    case Code::None:
        return {};
    case Code::NoConnection:
        sentence = SAY_NOOP("Exchange",
                            "Нет связи с сервером биржи %1: проверьте подключение к интернету.");
        break;
    case Code::Silent:
        sentence = SAY_NOOP("Exchange",
                            "Сервер биржи ничего не присылал %1 секунд; загрузка остановлена.");
        break;
    case Code::TooSlow:
        sentence =
            SAY_NOOP("Exchange",
                     "Ответ сервера биржи не пришёл целиком за %1 минуты; загрузка остановлена.");
        break;
    case Code::TooLarge:
        sentence = SAY_NOOP("Exchange", "Ответ сервера биржи больше %1 МБ; загрузка остановлена.");
        break;
    case Code::Redirected:
        sentence = SAY_NOOP("Exchange", "Сервер биржи отослал запрос на другой адрес (%1); ответ "
                                        "не с сервера биржи не принимается.");
        // An empty Location gets a translated "not given" in its place before it is made
        // printable.
        figure = plainAddress(figure.empty() ? say("Exchange", "не указан") : figure);
        break;
    case Code::ErrorStatus:
        sentence = SAY_NOOP("Exchange", "Сервер биржи ответил ошибкой %1.");
        break;
    case Code::NotATicker:
        sentence = SAY_NOOP("Exchange", "«%1» — не код инструмента биржи.");
        break;
    case Code::NotHttps:
        sentence = SAY_NOOP("Exchange", "Адрес сервера биржи должен начинаться с https://.");
        break;
    case Code::UnknownTicker:
        sentence = SAY_NOOP("Exchange", "Биржа не знает инструмент %1.");
        break;
    case Code::EmptyList:
        sentence = SAY_NOOP("Exchange", "Сервер биржи прислал пустой список инструментов.");
        break;
    }
    return fill(say("Exchange", sentence), {figure});
}

std::string exchangeAnswerFailure(const ExchangeAnswer& answer, const std::string& address) {
    return describe(answerFailure(answer, address));
}

} // namespace pelorix
