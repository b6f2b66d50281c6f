/*
 * Checks that the journal window measures each trade's worst and best move in R from exchange
 * candles, one trade at a time, while LaterSource holds each ask until the test answers it. The
 * fixture stores two stock trades and one Forex trade; the Forex trade has no exchange candles and
 * is never asked for. Results land in the grid, the store and the statistics.
 */
#include "journal/journal_test_entries.h"
#include "journal_window/journal_window.h"
#include "journal_window_parts.h"

#include <gtest/gtest.h>

namespace pelorix {
namespace {

using testing::closedAt;
using Lines = std::vector<std::string>;

// Grid column indexes of the worst and the best move.
constexpr std::size_t kMae = 18, kMfe = 19;

// The exchange as the network gives it: each ask answered later, when the test says so.
class LaterSource : public CandleSource {
public:
    std::vector<CandleAsk> asked;
    void fetch(const CandleAsk& ask, Done done) override {
        asked.push_back(ask);
        pending_ = std::move(done);
    }
    void cancel() override { pending_ = {}; }
    void answer(std::vector<Candle> candles) {
        // The callback is taken out and pending_ is cleared before it runs, because the window may
        // ask for the next trade inside it; clearing afterwards would erase that new ask.
        auto done = std::move(pending_);
        pending_ = {};
        done({candles, {}});
    }
    bool waiting() const { return static_cast<bool>(pending_); }

private:
    Done pending_;
};

// Two days of a long at 100 with its stop at 95: down to 96, then up to 110.
const std::vector<Candle> kTwoDays{
    {100, 97, 100, 96, "2026-03-02 10:00:00", "2026-03-02 10:09:59"},
    {104, 110, 110, 104, "2026-03-03 15:00:00", "2026-03-03 15:09:59"},
};

class JournalWindowExcursions : public ::testing::Test, protected testing::JournalWindowParts {
protected:
    JournalWindowExcursions() {
        std::vector<JournalEntry> entries{
            closedAt("2026-03-02 10:00:00", 108, "2026-03-03"),
            closedAt("2026-03-04 10:00:00", 96, "2026-03-05"),
            closedAt("2026-03-06 10:00:00", 1.1, "2026-03-06", MarketTab::Forex)};
        entries[0].instrument = "SBER";
        entries[1].instrument = "GAZP";
        entries[2].instrument = "EUR/USD";
        store.addAll(entries);
        window.measureWith(&source);
        window.open();
    }

    LaterSource source;
};

TEST_F(JournalWindowExcursions, AllShownAreMeasuredAsTheCandlesComeAndStored) {
    user.click(window, window.excursionsButton);
    EXPECT_EQ(window.statusLine.text(),
              "Свечи биржи: сделка 2 из 3… (нажмите ещё раз, чтобы остановить)");
    // Newest first, the trades are EUR/USD, GAZP and SBER; Forex is skipped, so the first ask is
    // for trade 2, GAZP.
    ASSERT_TRUE(source.waiting());
    source.answer({}); // GAZP: none in its days
    // For the long at 100 with its stop at 95 (5 per share = 1R), the low of 96 gives (96 − 100) /
    // 5 = −0,80R and the high of 110 gives (110 − 100) / 5 = +2,00R.
    source.answer(kTwoDays);
    EXPECT_FALSE(source.waiting());
    // Only GAZP and SBER were asked for; EUR/USD never was.
    EXPECT_EQ(source.asked.size(), 2u);
    EXPECT_EQ(window.statusLine.text(),
              "Худший и лучший ход измерены у сделок: 1 из 3; без свечей биржи в дни сделки: 1. "
              "У Forex нет свечей биржи: ячейки его сделок (1) пусты.");
    // Newest first: EUR/USD, GAZP, SBER.
    EXPECT_EQ(window.entriesGrid.cellText(2, kMae), "-0,80");
    EXPECT_EQ(window.entriesGrid.cellText(2, kMfe), "+2,00");
    EXPECT_EQ(window.entriesGrid.cellText(0, kMae), "");
    EXPECT_EQ(store.entries().at(2).mfeR, 2);
    EXPECT_NE(window.statisticsFigures.text().find("Худший ход прибыльных: -0,80 R"),
              std::string::npos)
        << window.statisticsFigures.text();
}

TEST_F(JournalWindowExcursions, ASecondClickStopsAndKeepsWhatWasMeasured) {
    user.click(window, window.excursionsButton);
    source.answer({});
    // The second click cancels the pending ask, so GAZP's empty answer is the only one the window
    // received.
    user.click(window, window.excursionsButton);
    EXPECT_FALSE(source.waiting());
    EXPECT_EQ(window.statusLine.text().rfind("Измерение остановлено. Худший и лучший ход "
                                             "измерены у сделок: 0 из 3",
                                             0),
              0u)
        << window.statusLine.text();
}

TEST_F(JournalWindowExcursions, TheChosenTradeAloneAndForexRefused) {
    user.chooseRow(window, window.entriesGrid, 0);
    // Row 0 is the Forex trade, so it is refused with a box before any ask is made.
    user.click(window, window.excursionButton);
    EXPECT_EQ(dialogs.boxes.back(), "info: У Forex нет свечей биржи: ход сделки не измерить.");
    user.chooseRow(window, window.entriesGrid, 2);
    user.click(window, window.excursionButton);
    ASSERT_EQ(source.asked.size(), 1u);
    EXPECT_EQ(source.asked[0].ticker, "SBER");
    source.answer(kTwoDays);
    EXPECT_EQ(window.entriesGrid.cellText(2, kMae), "-0,80");
}

} // namespace
} // namespace pelorix
