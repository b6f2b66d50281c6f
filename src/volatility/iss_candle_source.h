#pragma once

#include "exchange/exchange_link.h"
#include "volatility/candle_source.h"

#include <memory>
#include <string>

namespace pelorix {

// Candles from the exchange's information server: each ask paged by `start` until an answer
// holds none, every answer read whole or refused (readCandles), a redirect never followed, a
// failure told in one Russian line. Nothing is stored here: the caller keeps what it needs.
class IssCandleSource : public CandleSource {
public:
    IssCandleSource(ExchangeLink& link, std::string address);
    void fetch(const CandleAsk& ask, Done done) override;
    void cancel() override;

    // The address of one page of an ask.
    std::string pageAddress(const CandleAsk& ask, std::size_t start) const;

private:
    void askPage();
    void answered(ExchangeAnswer answer);
    void finish(std::vector<Candle> candles, std::string failure);

    ExchangeLink& link_;
    std::string address_;
    CandleAsk ask_;
    Done done_;
    CandlePager pager_;
    // Each fetch's number: an answer to a fetch cancelled since is told to nobody.
    std::shared_ptr<unsigned> fetchNumber_ = std::make_shared<unsigned>(0);
};

} // namespace pelorix
