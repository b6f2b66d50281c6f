#pragma once

#include "analysis/drawdown_simulation.h"
#include "analysis/figure_text.h"
#include "analysis/several_targets.h"
#include "analysis/trade_figures.h"
#include "base/drawing.h"
#include "base/form.h"
#include "base/say.h"
#include "calc/current_plan.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace pelorix {

// The trader's record a simulation draws from: the results in R of the closed trades the journal
// window's filter shows, and that filter in words (empty for the whole journal).
struct TradeRecord {
    std::vector<double> resultsR;
    std::string filter;
};

// The trade analysis window: what the last successful calculation means for the trader — reward
// to risk, break-even win rate, expectancy, costs, the break-even and 1R/2R/3R prices for the
// position the trader takes and the optimal one, up to four targets with their shares, a picture of
// the trade and a drawdown simulation of the risk per trade. It follows the main window's
// calculations and never changes the main window.
class TradeAnalysisWindow : public Form {
public:
    // The window follows the program's current plan: a refused or failed calculation keeps the
    // last good analysis on screen, marked as such. The several targets it uses become the
    // plan's. `saveToJournal` is the program's one "Записать в журнал" action: it saves the
    // current plan, which is the one this window shows.
    // `saveToJournal` answers what to tell the trader of the save, shown in the status line.
    // `journalRecord` is asked only while the simulation draws from the trader's record.
    TradeAnalysisWindow(const Environment& env, CurrentPlan& plan,
                        std::function<std::string()> saveToJournal,
                        std::function<TradeRecord()> journalRecord = {});

    // The journal or its filter changed: a simulation drawn from it is made again.
    void journalChanged();

    // Ctrl+S saves the plan shown, as the window's «Записать в журнал» button does.
    KeyAnswer FormKeyDown(Key key) override;

    // What the window rests on: the calculation, its state line.
    Label stateLabel{this, "stateLabel"};
    // The trader's tags (setups) for the plan, saved with it: "пробой, тренд".
    Edit planTagsEdit{this, "planTagsEdit"};
    // Saves the trade analysed to the journal; only while the analysis is of the last
    // calculation.
    Button journalSaveButton{this, "journalSaveButton", say("TradeAnalysis", "Записать в журнал")};

    // The position taken: the optimal one cut to what the trader can hold unless he types
    // another size. The plan, the journal and the picture are priced on it.
    GroupBox takenBox{this, "takenBox", say("TradeAnalysis", "Беру позицию")};
    Edit takenSizeEdit{this, "takenSizeEdit"};
    Label takenSizeNote{this, "takenSizeNote"};
    Label takenFigures{this, "takenFigures"};
    GroupBox optimalBox{this, "optimalBox", say("TradeAnalysis", "Оптимальная позиция")};
    Label optimalFigures{this, "optimalFigures"};

    // The win rate the expectancy and the simulation assume; empty means the default.
    Edit winRateEdit{this, "winRateEdit"};
    Label winRateNote{this, "winRateNote"};

    // Several targets: a price and a share of the position each.
    GroupBox targetsBox{this, "targetsBox", say("TradeAnalysis", "Несколько целей")};
    Edit targetPrice1{this, "targetPrice1"};
    Edit targetShare1{this, "targetShare1"};
    Edit targetPrice2{this, "targetPrice2"};
    Edit targetShare2{this, "targetShare2"};
    Edit targetPrice3{this, "targetPrice3"};
    Edit targetShare3{this, "targetShare3"};
    Edit targetPrice4{this, "targetPrice4"};
    Edit targetShare4{this, "targetShare4"};
    Label targetsNote{this, "targetsNote"};
    // A stop or target so far from the entry that it looks like a typo.
    Label scaleNote{this, "scaleNote"};

    // The picture of the trade.
    Picture ladderPicture{this, "ladderPicture"};

    // The drawdown simulation, of the typed win rate or of the trader's own record.
    static constexpr const char* kByWinRate = SAY_NOOP("TradeAnalysis", "по доле прибыльных");
    static constexpr const char* kByJournal = SAY_NOOP("TradeAnalysis", "по моему журналу");
    GroupBox simulationBox{this, "simulationBox", say("TradeAnalysis", "Моделирование просадок")};
    ComboBox simulationSourceBox{
        this,
        "simulationSourceBox",
        say("TradeAnalysis", kByWinRate),
        {say("TradeAnalysis", kByWinRate), say("TradeAnalysis", kByJournal)}};
    Edit tradesEdit{this, "tradesEdit", "100"};
    Edit seedEdit{this, "seedEdit", "1"};
    Label simulationNote{this, "simulationNote"};
    Label simulationFigures{this, "simulationFigures"};
    Picture fanPicture{this, "fanPicture"};

    // The plan saved from this window.
    StatusLine statusLine{this};

private:
    // A new calculation starts the analysis afresh (see startPlan); another window's change of
    // the plan is shown.
    void planChanged(PlanChange change);
    void startPlan(const TradePlan& plan);
    // The targets or the size typed: they become the plan's, then shown.
    void planFieldsEdited();
    // Writes to the plan without hearing of it again: the window shows its own change itself.
    void writeToPlan(const std::function<void()>& write);
    std::array<Edit*, 9> planFields();
    std::array<Edit*, 4> targetPrices();
    std::vector<TargetText> typedTargets() const;
    void refresh();
    void showEmpty();
    // What the window made of its own fields, said beside them.
    void sayTargets(const SizedTrade& trade);
    void sayTakenSize(const SizedTrade& trade, const FigureText& text);
    std::optional<Real> readWinRateShown(const std::optional<Real>& breakEvenWinRate,
                                         const FigureText& text);
    const char* simulationRefusal(const SizedTrade& trade, const PositionFigures& taken,
                                  const std::optional<Real>& winRate) const;
    void showSimulation(const SizedTrade& trade, const PositionFigures& taken,
                        const std::optional<Real>& winRate, const FigureText& text);
    bool byJournal() const;
    // The simulation drawn from the journal's closed trades; a refusal when it cannot be.
    std::string simulateRecord(const SizedTrade& trade, const FigureText& text,
                               SimulationResult& result);
    void showRefusal(const std::string& refusal);

    CurrentPlan& plan_;
    std::function<TradeRecord()> journalRecord_;
    Real proposedSize_ = 0;       // the size the last calculation proposed
    bool sizeFromTicket_ = false; // the stock tab named it
    bool followingPlan_ = false;  // the window fills its fields from the plan
    bool writingPlan_ = false;    // the window writes the trader's fields into the plan
    // The ticket the targets and tags in the fields were typed for; none before a calculation.
    std::optional<TicketInputs> typedFor_;
    std::string carriedNote_; // what a new calculation kept of the plan before, in words
    Subscription planChanges_;
};

} // namespace pelorix
