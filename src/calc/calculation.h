#pragma once

#include "calc/sized_trade.h"
#include "calc/verdict.h"

#include <exception>
#include <optional>
#include <string>
#include <vector>

namespace pelorix {

// The places on the main window a calculation writes to.
enum class ResultField {
    MarketRiskPercent, // read back by every later step, as shown
    YieldPercent,      // read back by every later step, as shown
    MarketRiskMoney,
    YieldMoney,
    Comment,        // the verdict's words
    PositionLine,   // the proposed position
    PositionDetail, // shares to buy, or the unrounded lot
    RiskCaption,
    YieldCaption,
    OptimalRiskPercent,
    OptimalYieldPercent,
    OptimalRiskMoney,
    OptimalYieldMoney,
    MarginCaption,   // the "ГО:" caption
    QuotationLine,   // cleared by every run
    TicketContracts, // futures: cut to what the margin allows
    TicketLot,       // Forex: emptied when it is over the limit
};

// One thing the window is to do, in the order the calculation found it: write a text, show a
// field, or tell the user in an information box.
struct ResultStep {
    enum class Kind { Write, Show, Inform };
    Kind kind;
    ResultField field;
    std::string text;

    bool operator==(const ResultStep&) const = default;
};

// What the Forex sizing could not do with the instrument the ticket names; the main window tells
// the user in its own words and, for the terms, opens the reference.
enum class ForexStop {
    None,
    InstrumentNotFound, // the reference holds no instrument of that name
    MissingTerms,       // its row has no kind or a price step of 0; nothing written
    UnusableTerms,      // its price step or spread is negative or too large; nothing written
};

// What one press of the calculate button found, for the main window to show. A calculation that
// ran to its end leaves what it sized and its verdict; one that was refused or stopped leaves
// none. An error that ends the command (a figure that is no number, an arithmetic fault) is kept
// in `fault`, with the steps found before it: the window shows them, then the error.
struct Calculation {
    std::vector<ResultStep> steps;
    Verdict verdict;
    std::optional<SizedTrade> sized;
    ForexStop forexStop = ForexStop::None;
    std::exception_ptr fault = nullptr;

    void write(ResultField field, std::string text) {
        steps.push_back({ResultStep::Kind::Write, field, std::move(text)});
    }
    void show(ResultField field) { steps.push_back({ResultStep::Kind::Show, field, {}}); }
    void inform(std::string message) {
        steps.push_back({ResultStep::Kind::Inform, ResultField::Comment, std::move(message)});
    }
    // The last text this calculation wrote to `field`: a later step reads back the figure the
    // window shows, rounded as shown.
    const std::string& shown(ResultField field) const;

    // Empties the proposed position and its risk and yield (the share count line stays).
    void clearProposal();
    void record(const SizedTrade& trade) { sized = trade; }
    // Writes the verdict in its words and keeps it.
    void judge(const Verdict& judged);
    // The captions of the risk and the yield of the proposal.
    void showCaptions() {
        show(ResultField::RiskCaption);
        show(ResultField::YieldCaption);
    }
};

} // namespace pelorix
