#include "analysis/trade_analysis_window.h"

#include "analysis/analysis_texts.h"
#include "analysis/plan_carry.h"
#include "analysis/price_ladder.h"
#include "analysis/several_targets.h"
#include "base/app_error.h"
#include "base/largest_figure.h"
#include "base/number_key_filter.h"
#include "base/say.h"
#include "base/text.h"

#include <algorithm>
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

// The size in the field when it is one the trader can take: above 0, below the largest figure,
// and whole but on Forex.
std::optional<Real> typedSize(const std::string& text, char sep, MarketTab market) {
    const auto typed = numberOrNone(text, sep);
    if (!typed || *typed <= 0 || *typed >= kLargestFigure) return std::nullopt;
    if (market != MarketTab::Forex && std::floor(*typed) != *typed) return std::nullopt;
    return typed;
}

// A sentence ending in a size such as "3 контр." takes no second full stop.
std::string sentence(std::string text) {
    if (text.empty() || text.back() != '.') text += '.';
    return text;
}

} // namespace

TradeAnalysisWindow::TradeAnalysisWindow(const Environment& env, CurrentPlan& plan,
                                         std::function<std::string()> saveToJournal,
                                         std::function<TradeRecord()> journalRecord)
    : Form(env, "TradeAnalysis", say("TradeAnalysis", "Анализ сделки"), 476, 1310), plan_(plan),
      journalRecord_(std::move(journalRecord)),
      planChanges_(plan.subscribe([this](PlanChange change) { planChanged(change); })) {
    setRole(Role::Work);
    journalSaveButton.onClick = [this, save = std::move(saveToJournal)] { statusLine.run(save); };
    planTagsEdit.onChange = [this] {
        if (!followingPlan_) writeToPlan([this] { plan_.setTags(planTagsEdit.text()); });
    };
    for (Edit* field :
         {&winRateEdit, &targetPrice1, &targetShare1, &targetPrice2, &targetShare2, &targetPrice3,
          &targetShare3, &targetPrice4, &targetShare4, &tradesEdit, &seedEdit, &takenSizeEdit})
        filterNumberKeys(*field, env.decimalSeparator, LengthCap::None);
    for (Edit* field : {&winRateEdit, &tradesEdit, &seedEdit})
        field->onChange = [this] { refresh(); };
    for (Edit* field : planFields())
        field->onChange = [this] {
            if (!followingPlan_) planFieldsEdited();
        };
    simulationSourceBox.onChange = [this] { refresh(); };
    planChanged(PlanChange::Calculated);
}

std::array<Edit*, 9> TradeAnalysisWindow::planFields() {
    return {&targetPrice1, &targetShare1, &targetPrice2, &targetShare2, &targetPrice3,
            &targetShare3, &targetPrice4, &targetShare4, &takenSizeEdit};
}

std::array<Edit*, 4> TradeAnalysisWindow::targetPrices() {
    return {&targetPrice1, &targetPrice2, &targetPrice3, &targetPrice4};
}

void TradeAnalysisWindow::journalChanged() {
    if (byJournal()) refresh();
}

bool TradeAnalysisWindow::byJournal() const {
    return trimmed(simulationSourceBox.text()) == say("TradeAnalysis", kByJournal);
}

// The window's own changes of the plan are shown by the window itself; the others' (a new
// calculation above all) are followed here.
void TradeAnalysisWindow::planChanged(PlanChange change) {
    if (writingPlan_) return;
    if (change == PlanChange::Calculated) {
        statusLine.setText({}); // a save said of the plan before is no word on this one
        if (const TradePlan* plan = plan_.current()) startPlan(*plan);
    }
    refresh();
}

// A new plan: its proposed size in the size field, and the targets and tags typed for the plan
// before kept only when they were typed for this instrument and side (else emptied, the
// targets' shares staying as the trader's usual split, which prices nothing without prices).
void TradeAnalysisWindow::startPlan(const TradePlan& plan) {
    proposedSize_ = plan.takenSize;
    sizeFromTicket_ = !isBlank(plan.inputs.takenShares);
    const bool keep = !typedFor_ || carriesOver(*typedFor_, plan.inputs);
    const std::array<Edit*, 4> prices = targetPrices();
    const bool hadTargets = std::any_of(prices.begin(), prices.end(),
                                        [](const Edit* f) { return !isBlank(f->text()); });
    const bool hadTags = !isBlank(planTagsEdit.text());
    carriedNote_ = typedFor_ && keep ? carriedNote(plan.inputs, hadTargets, hadTags) : "";
    typedFor_ = plan.inputs;
    followingPlan_ = true;
    takenSizeEdit.setText(formatNumber(proposedSize_, env().decimalSeparator));
    if (!keep) {
        for (Edit* price : prices)
            price->setText({});
        planTagsEdit.setText({});
    }
    followingPlan_ = false;
    writeToPlan([&] {
        plan_.setTargets(readTargets(typedTargets(), plan.sized, env().decimalSeparator).legs);
        plan_.setTags(planTagsEdit.text());
    });
}

// The targets and the size as the trader typed them become the plan's, told to the program's
// other windows; this one shows them at once.
void TradeAnalysisWindow::planFieldsEdited() {
    if (const auto& plan = plan_.last()) {
        const SizedTrade& trade = plan->sized;
        writeToPlan([&] {
            plan_.setTargets(readTargets(typedTargets(), trade, env().decimalSeparator).legs);
            plan_.setTakenSize(typedSize(takenSizeEdit.text(), env().decimalSeparator, trade.market)
                                   .value_or(proposedSize_));
        });
    }
    refresh();
}

void TradeAnalysisWindow::writeToPlan(const std::function<void()>& write) {
    writingPlan_ = true;
    try {
        write();
    } catch (...) {
        writingPlan_ = false;
        throw;
    }
    writingPlan_ = false;
}

std::vector<TargetText> TradeAnalysisWindow::typedTargets() const {
    return {{targetPrice1.text(), targetShare1.text()},
            {targetPrice2.text(), targetShare2.text()},
            {targetPrice3.text(), targetShare3.text()},
            {targetPrice4.text(), targetShare4.text()}};
}

void TradeAnalysisWindow::showEmpty() {
    say(stateLabel, say("TradeAnalysis", texts::kEmpty));
    for (Label* label : {&takenSizeNote, &takenFigures, &optimalFigures, &winRateNote, &targetsNote,
                         &scaleNote, &simulationNote, &simulationFigures})
        say(*label, "");
    ladderPicture.setDrawing({});
    fanPicture.setDrawing({});
}

KeyAnswer TradeAnalysisWindow::FormKeyDown(Key key) {
    if (key != Key::CtrlS) return Form::FormKeyDown(key);
    if (journalSaveButton.enabled() && journalSaveButton.onClick) journalSaveButton.onClick();
    return KeyAnswer::Taken;
}

namespace {

// How far the stop and the target lie from the entry in the instrument's ATR, when it is known:
// a stop inside one ATR is likely taken by the day's noise.
std::string atrDistances(const SizedTrade& trade, const std::optional<Real>& atr, char sep) {
    if (!atr || !(*atr > 0)) return {};
    const auto inAtr = [&](Real price) {
        return twoDecimals(std::fabs(price - trade.entry) / *atr, sep);
    };
    return fill(pelorix::say("TradeAnalysis", " Стоп в %1 ATR от входа, цель в %2 ATR."),
                {inAtr(trade.stop), inAtr(trade.target)});
}

} // namespace

void TradeAnalysisWindow::refresh() {
    const bool stale = plan_.current() == nullptr;
    journalSaveButton.setEnabled(!stale);
    if (!plan_.last()) {
        showEmpty();
        return;
    }
    const TradePlan& plan = *plan_.last();
    const SizedTrade& trade = plan.sized;
    const char sep = env().decimalSeparator;
    const FigureText text{sep, priceDecimalsOf(trade.entry, trade.stop, trade.target, sep),
                          trade.currency};
    say(stateLabel,
        texts::tradeLine(trade, shownMarketName(trade.market), text) +
            (stale ? "\n" + say("TradeAnalysis", texts::kStale)
                   : atrDistances(trade, plan.atr, sep)),
        stale ? kWarning : kBlack);

    sayTargets(trade);
    const std::vector<TargetLeg>& legs = plan.targets;
    const auto figuresAt = [&](const SizedPosition& p, Real winRate) {
        if (legs.empty())
            return figuresOf(trade, p, p.yieldMoney, p.exitCostAt(trade.target), winRate);
        const BlendedExit blend = blendedExit(trade, p, legs);
        return figuresOf(trade, p, blend.yieldMoney, blend.exitCost, winRate);
    };
    sayTakenSize(trade, text);
    const SizedPosition position = plan.taken();
    const std::optional<Real> winRate =
        readWinRateShown(figuresAt(position, 0).breakEvenWinRate, text);

    const PositionFigures taken = figuresAt(position, winRate.value_or(0));
    say(takenFigures, texts::positionText(trade, position, taken, winRate, text));
    if (trade.optimal)
        say(optimalFigures,
            texts::positionText(trade, *trade.optimal,
                                figuresAt(*trade.optimal, winRate.value_or(0)), winRate, text));
    else
        say(optimalFigures, say("TradeAnalysis", texts::kNoOptimal));
    const std::string doubtful = texts::scaleWarning(trade, legs, text);
    say(scaleNote, doubtful, doubtful.empty() ? kBlack : kWarning);
    ladderPicture.setDrawing(priceLadder(trade, position, taken, legs, text));
    showSimulation(trade, taken, winRate, text);
}

// The note beside the size field: the size typed, or the proposed one when the field holds none
// that can be taken; a size beyond the risk or the capital is warned of.
void TradeAnalysisWindow::sayTakenSize(const SizedTrade& trade, const FigureText& text) {
    const std::string proposed = texts::sizeText(trade, proposedSize_, text);
    const char sep = env().decimalSeparator;
    auto typed = typedSize(takenSizeEdit.text(), sep, trade.market);
    const auto number = numberOrNone(takenSizeEdit.text(), sep);
    const bool tooLarge = !typed && number && *number >= kLargestFigure;
    // The window's own proposal stands as it was proposed, however large the capital made it.
    if (tooLarge && takenSizeEdit.text() == formatNumber(proposedSize_, sep)) typed = proposedSize_;
    if (!typed && proposedSize_ <= 0)
        return say(takenSizeNote, texts::nothingFits(trade), kWarning);
    if (!typed) {
        const std::string what = tooLarge ? say("TradeAnalysis", "Размер слишком велик")
                                 : trade.market == MarketTab::Forex
                                     ? say("TradeAnalysis", "Лот — число больше 0")
                                     : say("TradeAnalysis", "Размер — целое число больше 0");
        return say(takenSizeNote,
                   sentence(fill(say("TradeAnalysis", "%1; считается предложенный: %2"),
                                 {what, proposed})),
                   kWarning);
    }
    // Shares are bought in whole lots: a size that is none is named, and still priced as typed.
    const bool offLot = trade.market == MarketTab::Stocks && trade.sizeStep > 1 &&
                        std::fmod(*typed, trade.sizeStep) != 0;
    if (!trade.fits(*typed))
        say(takenSizeNote, texts::beyondLimits(trade, *typed, text), kWarning);
    else if (offLot)
        say(takenSizeNote,
            sentence(fill(say("TradeAnalysis", "Не кратно лоту %1 акций"),
                          {text.count(trade.sizeStep)}) +
                     (*typed == proposedSize_
                          ? ""
                          : fill(say("TradeAnalysis", "; предложено: %1"), {proposed}))),
            kWarning);
    else if (*typed == proposedSize_)
        say(takenSizeNote,
            say("TradeAnalysis", sizeFromTicket_ ? texts::kTicketSize : texts::kProposedSize));
    else
        say(takenSizeNote, sentence(fill(say("TradeAnalysis", "Предложено: %1"), {proposed})));
}

// The note beside the targets: several, or the calculation's one when none is typed or they are
// refused; after a new calculation, what was kept of the plan before.
void TradeAnalysisWindow::sayTargets(const SizedTrade& trade) {
    const TargetsRead targets = readTargets(typedTargets(), trade, env().decimalSeparator);
    const std::string kept = carriedNote_.empty() ? "" : carriedNote_ + " ";
    if (!targets.error.empty())
        say(targetsNote,
            kept + targets.error + say("TradeAnalysis", " Пока считается одна цель из расчёта."),
            kWarning);
    else if (targets.legs.empty())
        say(targetsNote, kept + say("TradeAnalysis", "Цели не заданы: считается цель из расчёта."));
    else
        say(targetsNote, kept + fill(say("TradeAnalysis", "Доходность смешана по %1 целям."),
                                     {std::to_string(targets.legs.size())}));
}

// The win rate typed, or the break-even rate of the position taken plus ten points; none
// for a rate outside 0…100.
std::optional<Real>
TradeAnalysisWindow::readWinRateShown(const std::optional<Real>& breakEvenWinRate,
                                      const FigureText& text) {
    if (isBlank(winRateEdit.text())) {
        const Real fallback = defaultWinRate(breakEvenWinRate);
        say(winRateNote, fill(say("TradeAnalysis", "По умолчанию: безубыточная доля + 10 п. = %1"),
                              {text.percent(fallback)}));
        return fallback;
    }
    const auto typed = numberOrNone(winRateEdit.text(), env().decimalSeparator);
    if (typed && *typed >= 0 && *typed <= 100) {
        say(winRateNote, "");
        return typed;
    }
    say(winRateNote, say("TradeAnalysis", texts::kWinRateRange), kWarning);
    return std::nullopt;
}

// The reason the simulation cannot run on these inputs, or none. The trader's record needs
// neither the win rate nor the position's reward to risk: its results are in R already.
const char* TradeAnalysisWindow::simulationRefusal(const SizedTrade& trade,
                                                   const PositionFigures& taken,
                                                   const std::optional<Real>& winRate) const {
    const char sep = env().decimalSeparator;
    if (!wholeIn(tradesEdit, sep, 1, 10000)) return texts::kTradesRange;
    if (!wholeIn(seedEdit, sep, 0, 4294967295.0L)) return texts::kSeedRange;
    if (!byJournal() && !winRate) return texts::kWinRateRange;
    if (!trade.riskPercent || *trade.riskPercent <= 0 || *trade.riskPercent >= 100)
        return texts::kRiskRange;
    if (byJournal()) return nullptr;
    if (taken.riskMoney <= 0) return texts::kNoPosition;
    if (!taken.rewardToRisk || *taken.rewardToRisk <= 0) return texts::kNoReward;
    return nullptr;
}

void TradeAnalysisWindow::showRefusal(const std::string& refusal) {
    say(simulationNote, refusal, kWarning);
    say(simulationFigures, "");
    fanPicture.setDrawing({});
}

// The simulation of the risk per trade, at the reward to risk of the position taken and the win
// rate, or drawn from the journal's closed trades.
void TradeAnalysisWindow::showSimulation(const SizedTrade& trade, const PositionFigures& taken,
                                         const std::optional<Real>& winRate,
                                         const FigureText& text) {
    if (const char* refusal = simulationRefusal(trade, taken, winRate))
        return showRefusal(say("TradeAnalysis", refusal));
    const char sep = env().decimalSeparator;
    const int trades = static_cast<int>(*wholeIn(tradesEdit, sep, 1, 10000));
    SimulationResult result;
    if (byJournal()) {
        if (const std::string refusal = simulateRecord(trade, text, result); !refusal.empty())
            return showRefusal(refusal);
    } else {
        SimulationInputs in;
        in.riskFraction = static_cast<double>(*trade.riskPercent / 100);
        in.rewardToRisk = static_cast<double>(*taken.rewardToRisk);
        in.winRate = static_cast<double>(*winRate / 100);
        in.trades = trades;
        in.seed = static_cast<std::uint64_t>(*wholeIn(seedEdit, sep, 0, 4294967295.0L));
        result = simulateDrawdowns(in);
        say(simulationNote,
            fill(say("TradeAnalysis", "Риск на сделку %1, доходность к риску %2, прибыльных %3."),
                 {text.percent(*trade.riskPercent), text.ratio(*taken.rewardToRisk),
                  text.percent(*winRate)}));
    }
    say(simulationFigures, texts::simulationText(result, trades, trade.capital, text));
    fanPicture.setDrawing(texts::fanChart(result, trade.capital, text));
}

// The sequences drawn from the results of the closed trades the journal window's filter shows,
// its note said; the reason when there are too few of them or the journal cannot be read.
std::string TradeAnalysisWindow::simulateRecord(const SizedTrade& trade, const FigureText& text,
                                                SimulationResult& result) {
    const char sep = env().decimalSeparator;
    TradeRecord record;
    try {
        if (journalRecord_) record = journalRecord_();
    } catch (const AppError& e) {
        return fill(say("TradeAnalysis", "Журнал не прочитан, моделировать по нему нельзя. %1"),
                    {e.message()});
    }
    if (record.resultsR.size() < kFewestRecordTrades)
        return texts::recordTooShort(record.resultsR.size(), record.filter, text);
    ResamplingInputs in;
    in.resultsR = std::move(record.resultsR);
    in.riskFraction = static_cast<double>(*trade.riskPercent / 100);
    in.trades = static_cast<int>(*wholeIn(tradesEdit, sep, 1, 10000));
    in.seed = static_cast<std::uint64_t>(*wholeIn(seedEdit, sep, 0, 4294967295.0L));
    result = resampleRecord(in);
    say(simulationNote, texts::recordNote(*trade.riskPercent, in.resultsR, record.filter, text));
    return {};
}

} // namespace pelorix
