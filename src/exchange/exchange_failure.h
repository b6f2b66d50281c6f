#pragma once

#include "exchange/exchange_link.h"

#include <string>

namespace pelorix {

// Why a fetch from the exchange's server stores nothing, as a code and the figure its sentence
// names: the address not reached, where a redirect pointed, the error status, the ticker.
struct ExchangeFailure {
    enum class Code {
        None, // a good answer
        NoConnection,
        Silent,   // nothing came for a while
        TooSlow,  // the whole answer took too long
        TooLarge, // more than the program takes in
        Redirected,
        ErrorStatus,
        NotATicker,    // what was typed is no exchange code
        NotHttps,      // the server's address is no web address
        UnknownTicker, // neither list holds it
        EmptyList      // the server sent no instrument at all
    };
    Code code = Code::None;
    std::string figure;
};

ExchangeFailure answerFailure(const ExchangeAnswer& answer, const std::string& address);
// One sentence in the catalogue's language; empty for a good answer.
std::string describe(const ExchangeFailure& failure);

// describe(answerFailure(answer, address)).
std::string exchangeAnswerFailure(const ExchangeAnswer& answer, const std::string& address);

} // namespace pelorix
