#include "main_window_fixture.h"

#include "journal/journal_store.h"

namespace pelorix::testing {
namespace {

// The trader's loop without the mouse: fields reached by a key take the typing in place of the
// old value, the ticket calculates from its last field and from anywhere with Ctrl+Enter, the
// plan saves with Ctrl+S, and Escape puts the other windows away.
class Keyboard : public MainWindowFixture {
protected:
    int calculations() const { return calculated_; }
    // Counts from now on, over the windows started last.
    void countCalculations() {
        calculated_ = 0;
        calculationsHeard_ = form().subscribeCalculations(
            [this](const std::optional<TradePlan>&) { ++calculated_; });
    }

private:
    int calculated_ = 0;
    Subscription calculationsHeard_;
};

TEST_F(Keyboard, AFieldReachedByAKeyTakesTheTypingInPlaceOfItsValue) {
    struct Case {
        int tab; // 0 stocks, 1 futures
        Edit TForm1::*from;
        Key key;
        Edit TForm1::*to;
        const char* typed;
    };
    // The futures point value "10" and the entry price are the values the issue saw grow.
    const Case cases[] = {
        {1, &TForm1::Edit9, Key::Enter, &TForm1::Edit10, "1"},
        {1, &TForm1::Edit11, Key::Down, &TForm1::Edit9, "2500"},
        {0, &TForm1::Edit4, Key::Up, &TForm1::Edit3, "312"},
        {0, &TForm1::Edit2, Key::Right, &TForm1::Edit3, "7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        start();
        chooseTab(c.tab);
        paste(form().Edit3, "1500");
        press(form().*c.from, c.key);
        ASSERT_EQ(form().focused(), &(form().*c.to));
        type(form().*c.to, c.typed);
        EXPECT_EQ((form().*c.to).text(), c.typed);
    }
}

TEST_F(Keyboard, CtrlASelectsTheWholeFieldAndTheNextDigitReplacesIt) {
    start();
    paste(form().Edit3, "1500");
    focus(form().Edit3);
    type(form().Edit3, "2");
    EXPECT_EQ(form().Edit3.text(), "15002"); // a click's focus keeps the caret at the end
    press(form().Edit3, Key::CtrlA);
    EXPECT_EQ(form().Edit3.selectionLength(), 5u);
    type(form().Edit3, "3");
    EXPECT_EQ(form().Edit3.text(), "3");
    EXPECT_EQ(dialogs.boxes, Boxes{});
}

TEST_F(Keyboard, TheTicketCalculatesFromItsLastFieldTheButtonAndCtrlEnter) {
    struct Case {
        int tab;
        const char* last;
    };
    for (const Case c : {Case{0, "Edit5"}, Case{1, "Edit10"}, Case{2, "ComboBox2"}}) {
        SCOPED_TRACE(c.last);
        start();
        countCalculations();
        chooseTab(c.tab);
        press(form().Edit3, Key::Enter); // not the last field: the focus only moves on
        EXPECT_EQ(calculations(), 0);
        press(*form().find(c.last), Key::Enter);
        EXPECT_EQ(calculations(), 1);
        // The focus still moves on from the last field to the first after calculating.
        EXPECT_EQ(form().focused(), &form().Edit1);
        press(form().Edit2, Key::CtrlEnter);
        EXPECT_EQ(calculations(), 2);
        press(form().Button1, Key::Enter);
        EXPECT_EQ(calculations(), 3);
    }
}

TEST_F(Keyboard, EscapeClosesEveryOtherWindowButNeverTheMainOne) {
    start();
    press(form().Edit1, Key::Escape);
    EXPECT_TRUE(form().visible());
    for (Form* window :
         std::initializer_list<Form*>{&program->Form2, &program->Form3, &program->Form4,
                                      &program->TradeAnalysis, &program->Journal}) {
        SCOPED_TRACE(window->name());
        window->show();
        Control& anyControl = *window->controls().front();
        user().key(*window, anyControl, Key::Escape);
        EXPECT_FALSE(window->visible());
    }
}

TEST_F(Keyboard, EscapeInAGridTakesBackTheTypingBeforeItClosesTheWindow) {
    start();
    TForm5& currencies = program->Form5;
    currencies.show();
    const int rows = currencies.DBGrid1.rowCount();
    user().key(currencies, currencies.DBGrid1, Key::Insert);
    user().key(currencies, currencies.DBGrid1, Key::Escape);
    EXPECT_TRUE(currencies.visible());
    EXPECT_EQ(currencies.DBGrid1.rowCount(), rows);
    user().key(currencies, currencies.DBGrid1, Key::Escape);
    EXPECT_FALSE(currencies.visible());
}

TEST_F(Keyboard, CtrlSInTheAnalysisSavesThePlanOnlyWhenThereIsOne) {
    start();
    TradeAnalysisWindow& analysis = program->TradeAnalysis;
    analysis.show();
    user().key(analysis, analysis.winRateEdit, Key::CtrlS);
    EXPECT_EQ(program->journal.entries().size(), 0u);
    chooseTab(0);
    paste(form().Edit3, "100");
    paste(form().Edit4, "95");
    paste(form().Edit5, "115");
    press(form().Edit1, Key::CtrlEnter);
    const std::size_t boxes = dialogs.boxes.size();
    user().key(analysis, analysis.winRateEdit, Key::CtrlS);
    EXPECT_EQ(dialogs.boxes.size(), boxes);
    EXPECT_EQ(analysis.statusLine.text(), kPlanSaved);
    EXPECT_EQ(program->journal.entries().size(), 1u);
    EXPECT_TRUE(analysis.visible());
}

TEST_F(Keyboard, TheForexEditorNamesItsRowAndSavesFromTheSpread) {
    start();
    TForm3& editor = program->Form3;
    editor.show();
    for (int row : {0, 2}) {
        user().chooseRow(editor, editor.DBGrid1, row);
        EXPECT_EQ(editor.editedInstrument.text(), editor.DBGrid1.cellText(row, 0));
    }
    user().type(editor, editor.DBEdit2, "7");
    ASSERT_TRUE(editor.ADOTable1.editPending());
    user().key(editor, editor.DBEdit2, Key::Enter);
    EXPECT_FALSE(editor.ADOTable1.editPending());
}

} // namespace
} // namespace pelorix::testing
