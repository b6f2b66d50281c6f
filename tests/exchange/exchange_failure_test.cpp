/*
 * Checks how an exchange answer that cannot be used is classified and put into words.
 * answerFailure turns the transport outcome, HTTP status, body and redirect target into a failure
 * code. describe renders that failure, or one the fetch builds itself, as the sentence the trader
 * reads. The server address passed to answerFailure appears in the no-connection sentence.
 */
#include "exchange/exchange_failure.h"

#include <gtest/gtest.h>

namespace pelorix {
namespace {

// Each answer that is not taken is told in the sentence the trader has always read.
TEST(ExchangeFailure, EachAnswerNotTakenIsSaidAsBefore) {
    using Outcome = ExchangeAnswer::Outcome;
    using Code = ExchangeFailure::Code;
    struct Case {
        ExchangeAnswer answer;
        Code code;
        const char* said;
    };
    // A redirect target is quoted with its \r and \n each shown as "?", and a missing one as "(не
    // указан)". A 200 answer gives Code::None and an empty sentence.
    const Case cases[] = {
        {{Outcome::NoConnection, 0, {}, {}},
         Code::NoConnection,
         "Нет связи с сервером биржи https://iss.example: проверьте подключение к интернету."},
        {{Outcome::Silent, 0, {}, {}},
         Code::Silent,
         "Сервер биржи ничего не присылал 15 секунд; загрузка остановлена."},
        {{Outcome::TooSlow, 0, {}, {}},
         Code::TooSlow,
         "Ответ сервера биржи не пришёл целиком за 2 минуты; загрузка остановлена."},
        {{Outcome::TooLarge, 0, {}, {}},
         Code::TooLarge,
         "Ответ сервера биржи больше 16 МБ; загрузка остановлена."},
        {{Outcome::Answered, 302, {}, "https://evil.example/\r\nx"},
         Code::Redirected,
         "Сервер биржи отослал запрос на другой адрес (https://evil.example/??x); ответ не с "
         "сервера биржи не принимается."},
        {{Outcome::Answered, 301, {}, {}},
         Code::Redirected,
         "Сервер биржи отослал запрос на другой адрес (не указан); ответ не с сервера биржи не "
         "принимается."},
        {{Outcome::Answered, 503, {}, {}}, Code::ErrorStatus, "Сервер биржи ответил ошибкой 503."},
        {{Outcome::Answered, 200, "{}", {}}, Code::None, ""},
    };
    for (const Case& c : cases) {
        const ExchangeFailure failure = answerFailure(c.answer, "https://iss.example");
        EXPECT_EQ(failure.code, c.code) << c.said;
        EXPECT_EQ(describe(failure), c.said);
    }
}

// The fetch's own reasons to store nothing, in the words the trader has always read.
TEST(ExchangeFailure, EachReasonOfTheFetchIsSaidAsBefore) {
    using Code = ExchangeFailure::Code;
    struct Case {
        ExchangeFailure failure;
        const char* said;
    };
    // The second field holds the detail quoted in the sentence, a refused text or an unknown
    // ticker; the codes that quote nothing leave it empty.
    const Case cases[] = {
        {{Code::NotATicker, "SBER;1"}, "«SBER;1» — не код инструмента биржи."},
        {{Code::NotHttps, {}}, "Адрес сервера биржи должен начинаться с https://."},
        {{Code::UnknownTicker, "RIH9"}, "Биржа не знает инструмент RIH9."},
        {{Code::EmptyList, {}}, "Сервер биржи прислал пустой список инструментов."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(describe(c.failure), c.said);
}

} // namespace
} // namespace pelorix
