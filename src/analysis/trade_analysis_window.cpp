#include "analysis/trade_analysis_window.h"

#include "analysis/analysis_texts.h"
#include "analysis/price_ladder.h"
#include "analysis/several_targets.h"
#include "base/app_error.h"
#include "base/number_key_filter.h"
#include "base/text.h"

#include <cmath>

namespace pelorix {

namespace texts = analysis_texts;

namespace {

const Color kBlack = Color::black();
const Color kWarning = Color::warning();

void say(Label& label, const std::string& text, Color ink = kBlack) {
    label.setText(text);
    label.setFontColor(ink);
}

// A whole number within [low, high], or none.
std::optional<Real> wholeIn(const Edit& field, char sep, Real low, Real high) {
    const auto value = numberOrNone(field.text(), sep);
    if (!value || *value < low || *value > high || std::floor(*value) != *value)
        return std::nullopt;
    return value;
}

} // namespace

TradeAnalysisWindow::TradeAnalysisWindow(const Environment& env, CurrentPlan& plan,
                                         std::function<std::string()> saveToJournal)
    : Form(env, "TradeAnalysis", "Анализ сделки", 940, 640), plan_(plan),
      planChanges_(plan.subscribe([this] { refresh(); })) {
    setRole(Role::Work);
    journalSaveButton.onClick = [this, save = std::move(saveToJournal)] { statusLine.run(save); };
    for (Edit* field :
         {&winRateEdit, &targetPrice1, &targetShare1, &targetPrice2, &targetShare2, &targetPrice3,
          &targetShare3, &targetPrice4, &targetShare4, &tradesEdit, &seedEdit}) {
        filterNumberKeys(*field, env.decimalSeparator, LengthCap::None);
        field->onChange = [this] { refresh(); };
    }
    refresh();
}

void TradeAnalysisWindow::showEmpty() {
    say(stateLabel, texts::kEmpty);
    for (Label* label : {&requestedFigures, &optimalFigures, &winRateNote, &targetsNote, &scaleNote,
                         &simulationNote, &simulationFigures})
        say(*label, "");
    ladderPicture.setDrawing({});
    fanPicture.setDrawing({});
}

KeyAnswer TradeAnalysisWindow::FormKeyDown(Key key) {
    if (key != Key::CtrlS) return Form::FormKeyDown(key);
    if (journalSaveButton.enabled() && journalSaveButton.onClick) journalSaveButton.onClick();
    return KeyAnswer::Taken;
}

void TradeAnalysisWindow::refresh() {
    const bool stale = plan_.current() == nullptr;
    journalSaveButton.setEnabled(!stale);
    if (!plan_.last()) {
        showEmpty();
        return;
    }
    const SizedTrade& trade = plan_.last()->sized;
    const char sep = env().decimalSeparator;
    const FigureText text{sep, priceDecimalsOf(trade.entry, trade.stop, trade.target, sep),
                          trade.currency};
    say(stateLabel,
        texts::tradeLine(trade, marketName(trade.market), text) +
            (stale ? "\n" + std::string(texts::kStale) : ""),
        stale ? kWarning : kBlack);

    const TargetsRead targets = readTargetsShown(trade);
    plan_.setTargets(targets.legs);
    const auto figuresAt = [&](const SizedPosition& p, Real winRate) {
        if (targets.legs.empty())
            return figuresOf(trade, p, p.yieldMoney, p.exitCostAt(trade.target), winRate);
        const BlendedExit blend = blendedExit(trade, p, targets.legs);
        return figuresOf(trade, p, blend.yieldMoney, blend.exitCost, winRate);
    };
    const std::optional<Real> winRate =
        readWinRateShown(figuresAt(trade.requested, 0).breakEvenWinRate, text);

    const PositionFigures requested = figuresAt(trade.requested, winRate.value_or(0));
    say(requestedFigures,
        texts::positionText(trade, trade.requested, requested, winRate, true, text));
    if (trade.optimal)
        say(optimalFigures, texts::positionText(trade, *trade.optimal,
                                                figuresAt(*trade.optimal, winRate.value_or(0)),
                                                winRate, false, text));
    else
        say(optimalFigures, texts::kNoOptimal);
    const std::string doubtful = texts::scaleWarning(trade, targets.legs, text);
    say(scaleNote, doubtful, doubtful.empty() ? kBlack : kWarning);
    ladderPicture.setDrawing(priceLadder(trade, trade.requested, requested, targets.legs, text));
    showSimulation(trade, requested, winRate, text);
}

// Several targets, or the calculation's one when none is typed or they are refused.
TargetsRead TradeAnalysisWindow::readTargetsShown(const SizedTrade& trade) {
    const TargetsRead targets = readTargets({{targetPrice1.text(), targetShare1.text()},
                                             {targetPrice2.text(), targetShare2.text()},
                                             {targetPrice3.text(), targetShare3.text()},
                                             {targetPrice4.text(), targetShare4.text()}},
                                            trade, env().decimalSeparator);
    if (!targets.error.empty())
        say(targetsNote, targets.error + " Пока считается одна цель из расчёта.", kWarning);
    else if (targets.legs.empty())
        say(targetsNote, "Цели не заданы: считается цель из расчёта.");
    else
        say(targetsNote,
            "Доходность смешана по " + std::to_string(targets.legs.size()) + " целям.");
    return targets;
}

// The win rate typed, or the break-even rate of the requested position plus ten points; none
// for a rate outside 0…100.
std::optional<Real>
TradeAnalysisWindow::readWinRateShown(const std::optional<Real>& breakEvenWinRate,
                                      const FigureText& text) {
    if (isBlank(winRateEdit.text())) {
        const Real fallback = defaultWinRate(breakEvenWinRate);
        say(winRateNote, "По умолчанию: безубыточная доля + 10 п. = " + text.percent(fallback));
        return fallback;
    }
    const auto typed = numberOrNone(winRateEdit.text(), env().decimalSeparator);
    if (typed && *typed >= 0 && *typed <= 100) {
        say(winRateNote, "");
        return typed;
    }
    say(winRateNote, texts::kWinRateRange, kWarning);
    return std::nullopt;
}

// The reason the simulation cannot run on these inputs, or none.
const char* TradeAnalysisWindow::simulationRefusal(const SizedTrade& trade,
                                                   const PositionFigures& requested,
                                                   const std::optional<Real>& winRate) const {
    const char sep = env().decimalSeparator;
    if (!wholeIn(tradesEdit, sep, 1, 10000)) return texts::kTradesRange;
    if (!wholeIn(seedEdit, sep, 0, 4294967295.0L)) return texts::kSeedRange;
    if (!winRate) return texts::kWinRateRange;
    if (!trade.riskPercent || *trade.riskPercent <= 0 || *trade.riskPercent >= 100)
        return texts::kRiskRange;
    if (!requested.rewardToRisk || *requested.rewardToRisk <= 0) return texts::kNoReward;
    return nullptr;
}

// The simulation of the risk per trade at the reward to risk of the requested position.
void TradeAnalysisWindow::showSimulation(const SizedTrade& trade, const PositionFigures& requested,
                                         const std::optional<Real>& winRate,
                                         const FigureText& text) {
    if (const char* refusal = simulationRefusal(trade, requested, winRate)) {
        say(simulationNote, refusal, kWarning);
        say(simulationFigures, "");
        fanPicture.setDrawing({});
        return;
    }
    const char sep = env().decimalSeparator;
    SimulationInputs in;
    in.riskFraction = static_cast<double>(*trade.riskPercent / 100);
    in.rewardToRisk = static_cast<double>(*requested.rewardToRisk);
    in.winRate = static_cast<double>(*winRate / 100);
    in.trades = static_cast<int>(*wholeIn(tradesEdit, sep, 1, 10000));
    in.seed = static_cast<std::uint64_t>(*wholeIn(seedEdit, sep, 0, 4294967295.0L));
    const SimulationResult result = simulateDrawdowns(in);
    say(simulationNote, "Риск на сделку " + text.percent(*trade.riskPercent) +
                            ", доходность к риску " + text.ratio(*requested.rewardToRisk) +
                            ", прибыльных " + text.percent(*winRate) + ".");
    say(simulationFigures, texts::simulationText(result, in.trades, trade.capital, text));
    fanPicture.setDrawing(texts::fanChart(result, trade.capital, text));
}

} // namespace pelorix
