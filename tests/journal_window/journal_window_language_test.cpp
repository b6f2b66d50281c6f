#include "base/say.h"
#include "journal/journal_csv.h"
#include "journal/journal_test_entries.h"
#include "journal/trading_edge.h"
#include "journal_window_parts.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace pelorix {
namespace {

using testing::closedAt;
using testing::plannedTrade;

// A catalogue of a few of the journal's words in English, installed for the test's life: every
// text it does not hold stays Russian, as in a catalogue with a message missing.
class EnglishWords {
public:
    EnglishWords() {
        useCatalogue([](const char* context, const char* russian) {
            static const std::map<std::pair<std::string, std::string>, std::string> words{
                {{"Journal", "План"}, "Plan"},
                {{"Journal", "Открыта"}, "Open"},
                {{"Journal", "Закрыта"}, "Closed"},
                {{"Journal", "Отменена"}, "Cancelled"},
                {{"Journal", "Все состояния"}, "All states"},
                {{"Journal", "Дата"}, "Date"},
                {{"Journal", "Состояние сделки: «%1»."}, "Trade state: «%1»."},
                {{"Journal", "Вы рискуете %1 %, по вашему журналу Келли %2, половина %3"},
                 "Kelly %2 (half %3) by your journal; you risk %1%"},
            };
            const auto found = words.find({context, russian});
            return found == words.end() ? std::string(russian) : found->second;
        });
    }
    ~EnglishWords() { useCatalogue({}); }
    EnglishWords(const EnglishWords&) = delete;
    EnglishWords& operator=(const EnglishWords&) = delete;
};

// The journal window built while the catalogue speaks English: a plan and a closed trade.
// The catalogue comes first: the window's captions are said as it is built.
class JournalInEnglishTest : public ::testing::Test,
                             protected EnglishWords,
                             protected testing::JournalWindowParts {
protected:
    JournalInEnglishTest() {
        std::vector<JournalEntry> entries{closedAt("2026-03-02 10:00:00", 110, "2026-03-03"),
                                          plannedTrade("2026-03-09 12:00:00", MarketTab::Forex)};
        store.addAll(entries);
        window.open();
    }
};

// The lists show the states in the catalogue's words, and a state picked from them is the
// trade's state: the window matches what it shows, never the Russian behind it.
TEST_F(JournalInEnglishTest, StatesArePickedAndFilteredByTheWordsShown) {
    EXPECT_EQ(window.stateFilterBox.text(), "All states");
    EXPECT_EQ(window.stateBox.items(),
              (std::vector<std::string>{"Plan", "Open", "Closed", "Cancelled"}));
    user.chooseRow(window, window.entriesGrid, 0); // the Forex plan, newest first
    EXPECT_EQ(window.stateBox.text(), "Plan");
    EXPECT_EQ(window.entriesGrid.cellText(0, 16), "Plan");

    user.select(window, window.stateBox, "Open");
    user.click(window, window.stateButton);
    EXPECT_EQ(window.statusLine.text(), "Trade state: «Open».");
    EXPECT_EQ(store.entries().at(0).state, EntryState::Open); // newest first, as the grid

    user.select(window, window.stateFilterBox, "Open");
    EXPECT_EQ(window.entriesGrid.rowCount(), 1);
    EXPECT_EQ(window.filterNote.text(), "");
    user.select(window, window.stateFilterBox, "Closed");
    EXPECT_EQ(window.entriesGrid.rowCount(), 1);
    user.select(window, window.stateFilterBox, "All states");
    EXPECT_EQ(window.entriesGrid.rowCount(), 2);
}

// The grid's titles follow the catalogue; the CSV keeps the titles and the state words it is read
// back by, whatever language the window speaks.
TEST_F(JournalInEnglishTest, TheCsvKeepsItsOwnWordsWhileTheGridIsTranslated) {
    EXPECT_EQ(window.entriesGrid.columns.at(0).title.rfind("Date", 0), 0u);
    const std::string csv = journalCsv(store.entries(), ',');
    const std::string header = csv.substr(0, csv.find('\n'));
    EXPECT_NE(header.find("Дата;Рынок;Инструмент;Позиция;Вход;Стоп;Цель"), std::string::npos)
        << header;
    EXPECT_NE(csv.find(";План;"), std::string::npos);
    EXPECT_NE(csv.find(";Закрыта;"), std::string::npos);
    EXPECT_EQ(csv.find("Plan"), std::string::npos);
}

// A catalogue puts a sentence's figures where its own language wants them.
TEST(JournalInEnglish, TheFiguresGoWhereTheCatalogueSaysThem) {
    const EnglishWords english;
    std::vector<JournalEntry> trades;
    for (const double r : {2.0, -1.0})
        trades.push_back(closedAt("2026-03-02 10:00:00", 100 + r * 5, "2026-03-03"));
    const std::string text = edgeText(edgeOf(refsTo(trades)), 2, ',');
    EXPECT_NE(text.find("\nKelly 25 % (half 12,5 %) by your journal; you risk 2%\n"),
              std::string::npos)
        << text;
}

} // namespace
} // namespace pelorix
