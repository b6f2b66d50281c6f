#pragma once

#include "analysis/drawdown_simulation.h"
#include "analysis/figure_text.h"
#include "analysis/several_targets.h"
#include "analysis/trade_figures.h"
#include "base/drawing.h"
#include "base/form.h"
#include "calc/sized_trade.h"

#include <functional>
#include <optional>
#include <string>

namespace pelorix {

// The trade analysis window: what the last successful calculation means for the trader — reward
// to risk, break-even win rate, expectancy, costs, the break-even and 1R/2R/3R prices for the
// requested and the optimal position, up to four targets with their shares, a picture of the
// trade and a drawdown simulation of the risk per trade. It follows the main window's
// calculations and never changes the main window.
class TradeAnalysisWindow : public Form {
public:
    // `marketTabs` is the main window's tab strip: its captions name the markets.
    // `saveToJournal` is the program's one "Записать в журнал" action: it saves the last
    // successful calculation, which is the one this window shows.
    TradeAnalysisWindow(const Environment& env, const TabControl& marketTabs,
                        std::function<void()> saveToJournal);

    // Each calculation of the main window: what it sized, or none when it was refused or failed.
    // A failure keeps the last good analysis, marked as such.
    void follow(const std::optional<SizedTrade>& trade);

    // The several targets the analysis uses, as a plan records them; empty while it uses the
    // calculation's one target (none typed, or the rows refused).
    const std::vector<TargetLeg>& plannedTargets() const { return legs_; }

    // What the window rests on: the calculation, its state line.
    Label stateLabel{this, "stateLabel"};
    // Saves the trade analysed to the journal; only while the analysis is of the last
    // calculation.
    Button journalSaveButton{this, "journalSaveButton", "Записать в журнал"};

    // The two positions.
    GroupBox requestedBox{this, "requestedBox", "Позиция из расчёта"};
    Label requestedFigures{this, "requestedFigures"};
    GroupBox optimalBox{this, "optimalBox", "Оптимальная позиция"};
    Label optimalFigures{this, "optimalFigures"};

    // The win rate the expectancy and the simulation assume; empty means the default.
    Edit winRateEdit{this, "winRateEdit"};
    Label winRateNote{this, "winRateNote"};

    // Several targets: a price and a share of the position each.
    GroupBox targetsBox{this, "targetsBox", "Несколько целей"};
    Edit targetPrice1{this, "targetPrice1"};
    Edit targetShare1{this, "targetShare1"};
    Edit targetPrice2{this, "targetPrice2"};
    Edit targetShare2{this, "targetShare2"};
    Edit targetPrice3{this, "targetPrice3"};
    Edit targetShare3{this, "targetShare3"};
    Edit targetPrice4{this, "targetPrice4"};
    Edit targetShare4{this, "targetShare4"};
    Label targetsNote{this, "targetsNote"};

    // The picture of the trade.
    Picture ladderPicture{this, "ladderPicture"};

    // The drawdown simulation.
    GroupBox simulationBox{this, "simulationBox", "Моделирование просадок"};
    Edit tradesEdit{this, "tradesEdit", "100"};
    Edit seedEdit{this, "seedEdit", "1"};
    Label simulationNote{this, "simulationNote"};
    Label simulationFigures{this, "simulationFigures"};
    Picture fanPicture{this, "fanPicture"};

private:
    void refresh();
    void showEmpty();
    // The parts of the analysis that read the window's own fields, each saying beside them
    // what it made of them.
    TargetsRead readTargetsShown(const SizedTrade& trade);
    std::optional<Real> readWinRateShown(const std::optional<Real>& breakEvenWinRate,
                                         const FigureText& text);
    const char* simulationRefusal(const SizedTrade& trade, const PositionFigures& requested,
                                  const std::optional<Real>& winRate) const;
    void showSimulation(const SizedTrade& trade, const PositionFigures& requested,
                        const std::optional<Real>& winRate, const FigureText& text);

    const TabControl& marketTabs_;
    std::optional<SizedTrade> trade_;
    std::vector<TargetLeg> legs_; // the targets of the analysis shown
    bool stale_ = false;          // the last calculation failed; trade_ is the one before
};

} // namespace pelorix
