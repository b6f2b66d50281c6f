#pragma once

#include "exchange/exchange_link.h"

#include <string>

namespace pelorix {

// Why an answer of the exchange's server is not taken, as a code and the figure its sentence
// names: the address not reached, where a redirect pointed, the error status.
struct ExchangeFailure {
    enum class Code {
        None, // a good answer
        NoConnection,
        Silent,   // nothing came for a while
        TooSlow,  // the whole answer took too long
        TooLarge, // more than the program takes in
        Redirected,
        ErrorStatus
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
