/*
 * Tests the base controls and their windows. A text field runs its change handler only when a
 * written text differs from the current one, so fields that update each other stop once their
 * texts match. Typed characters pass through one optional key filter that may rewrite or refuse
 * them. Each field's handlers may be set only once, and further listeners subscribe and are told
 * before the handler. A form gathers its controls in construction order, with those of
 * ControlGroup bases first, and runs exit before enter on each real focus move.
 */
#include "base/control_group.h"
#include "base/controls.h"
#include "base/form.h"
#include "support/recording_dialogs.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace pelorix {
namespace {

// Setting "0" over the initial "0" and the second "12" are no change, so only "12" and "" reach
// the handler.
TEST(TextControl, WritingADifferentTextRunsTheChangeHandlerOnceAndTheSameTextNothing) {
    Edit edit(nullptr, "Edit1", "0");
    std::vector<std::string> seen;
    edit.onChange = [&] { seen.push_back(edit.text()); };
    edit.setText("0");
    edit.setText("12");
    edit.setText("12");
    edit.setText("");
    EXPECT_EQ(seen, (std::vector<std::string>{"12", ""}));
}

// Trace: percent becomes "2" (run 1) and writes "20" to money (run 2); money writes back "2",
// which percent already holds, so the loop ends at two runs.
TEST(TextControl, ChangeHandlersThatWriteEachOtherStopWhenTheTextsSettle) {
    // Two fields that follow each other (risk in percent and in money) end their mutual updates
    // because writing an equal text is no change.
    Edit percent(nullptr, "Edit2"), money(nullptr, "Edit6");
    int runs = 0;
    percent.onChange = [&] { ++runs, money.setText(percent.text() + "0"); };
    money.onChange = [&] {
        ++runs, percent.setText(money.text().substr(0, money.text().size() - 1));
    };
    percent.setText("2");
    EXPECT_EQ(money.text(), "20");
    EXPECT_EQ(runs, 2);
}

TEST(TextControl, TypingGoesThroughTheKeyFilterWhichMayReplaceOrRefuse) {
    Edit edit(nullptr, "Edit3", "1");
    // The filter gets the character by reference, so it can swap '.' for ','. Returning false
    // drops the character, so "1" plus "2.x5" gives "12,5".
    edit.onKeyPress = [](char32_t& ch) {
        if (ch == U'.') ch = U',';
        return ch != U'x';
    };
    for (char32_t ch : std::u32string(U"2.x5"))
        edit.typeChar(ch);
    EXPECT_EQ(edit.text(), "12,5");
    edit.typeChar(kBackspace);
    EXPECT_EQ(edit.text(), "12,");
    Edit cyrillic(nullptr, "Edit4", "руб");
    // The Cyrillic text takes two bytes a letter in UTF-8, so a byte-wise backspace would leave a
    // broken character.
    cyrillic.typeChar(kBackspace);
    EXPECT_EQ(cyrillic.text(), "ру") << "backspace removes a character, not a byte";
}

TEST(TabControl, OnlyTheUsersChoiceRunsTheChangeHandler) {
    TabControl tabs(nullptr, "TabControl1", {"Акции", "Фьючерсы", "Forex"});
    int runs = 0;
    tabs.onChange = [&] { ++runs; };
    // A programmatic index change is silent; only chooseTab, standing for the user's click, runs
    // onChange.
    tabs.setTabIndex(2);
    EXPECT_EQ(runs, 0);
    tabs.chooseTab(1);
    EXPECT_EQ(tabs.tabIndex(), 1);
    EXPECT_EQ(runs, 1);
}

// The window's own handler is set once; whoever else listens subscribes, so no wiring order can
// cut another's link.
TEST(TextControl, AChangeTellsItsSubscribersThenTheWindowsHandlerWhichIsSetOnlyOnce) {
    Edit edit(nullptr, "Edit1");
    std::vector<std::string> heard;
    edit.onChange = [&] { heard.push_back("handler " + edit.text()); };
    edit.onKeyPress = [](char32_t&) { return true; };
    const auto setAgain = [&] { edit.onChange = [] {}; };
    const auto filterAgain = [&] { edit.onKeyPress = [](char32_t&) { return false; }; };
    // A second assignment to either handler throws std::logic_error rather than replacing the
    // first.
    EXPECT_THROW(setAgain(), std::logic_error);
    EXPECT_THROW(filterAgain(), std::logic_error);
    Subscription link = edit.subscribeChange([&] { heard.push_back("link " + edit.text()); });
    Subscription once;
    // Resetting its own subscription while being notified must not disturb the ongoing
    // notification, and it keeps this listener from hearing "2".
    once = edit.subscribeChange([&] {
        heard.push_back("once " + edit.text());
        once.reset(); // drops itself while it is told
    });
    int repaints = 0;
    const Subscription repaint = edit.subscribe([&] { ++repaints; });

    edit.setText("1");
    // A colour change reaches plain subscribers (the repaint count) but not change subscribers or
    // the handler.
    edit.setColor(Color::red());
    link.reset();
    edit.setText("2");

    // Subscribers hear in subscription order before the handler. After both links are gone, only
    // the handler hears "2".
    EXPECT_EQ(heard, (std::vector<std::string>{"link 1", "once 1", "handler 1", "handler 2"}));
    EXPECT_EQ(repaints, 3) << "two texts and a colour";
}

TEST(Color, NamesTheRolesAsScenariosKnowThem) {
    EXPECT_EQ(Color::white().name(), "white");
    EXPECT_EQ(Color::red().name(), "red");
    EXPECT_EQ(Color::menuHighlight().name(), "menuhighlight");
    EXPECT_EQ(Color::of(Color::Role::LinkHover).name(), "#C7134A");
}

// Members built with this join the form as they are constructed.
class TwoFields : public Form {
public:
    explicit TwoFields(const Environment& env) : Form(env, "F", "F", 10, 10) {}
    Edit a{this, "a"}, b{this, "b"};
};

TEST(Form, AFocusMoveRunsExitOfTheOldControlThenEnterOfTheNew) {
    testing::RecordingDialogs dialogs;
    testing::RecordingShell shell;
    const Environment env{dialogs, shell, "/tmp", ',', "Pelorix"};
    TwoFields form(env);
    std::vector<std::string> events;
    form.a.onEnter = [&] { events.push_back("enter a"); };
    form.a.onExit = [&] { events.push_back("exit a"); };
    form.b.onEnter = [&] { events.push_back("enter b"); };
    form.setFocus(form.a);
    // Focusing the control that already has focus runs neither exit nor enter.
    form.setFocus(form.a);
    form.setFocus(form.b);
    EXPECT_EQ(events, (std::vector<std::string>{"enter a", "exit a", "enter b"}));
    EXPECT_EQ(form.controls(), (std::vector<Control*>{&form.a, &form.b}))
        << "the members join their window in the order they are declared";
    EXPECT_EQ(form.find("b"), &form.b);
    EXPECT_EQ(form.find("c"), nullptr);
}

// The group's controls are built with owner, the window passed to its constructor.
struct Heading : ControlGroup {
    explicit Heading(Form* window) : ControlGroup(window) {}
    Label title{owner, "title"};
};

struct Answers : ControlGroup {
    explicit Answers(Form* window) : ControlGroup(window) {}
    Button ok{owner, "ok", "OK"}, cancel{owner, "cancel", "Cancel"};
};

// Bases are constructed in the order listed, so Form exists before Heading and Answers register
// their controls. Members come after all bases, which puts note last.
class WindowOfParts : public Form, public Heading, public Answers {
public:
    explicit WindowOfParts(const Environment& env)
        : Form(env, "P", "P", 10, 10), Heading(this), Answers(this) {}
    Edit note{this, "note"};
};

TEST(Form, ControlsDeclaredInPartsJoinTheWindowPartByPartBeforeItsOwn) {
    testing::RecordingDialogs dialogs;
    testing::RecordingShell shell;
    const Environment env{dialogs, shell, "/tmp", ',', "Pelorix"};
    WindowOfParts window(env);
    EXPECT_EQ(window.controls(),
              (std::vector<Control*>{&window.title, &window.ok, &window.cancel, &window.note}));
    EXPECT_EQ(window.find("cancel"), &window.cancel);
}

} // namespace
} // namespace pelorix
