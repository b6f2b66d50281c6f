/*
 * Checks that each form's Qt widget tree agrees with the form's controls, by object name and class
 * through bindingMismatches and by shown text through captionMismatches. The real program's forms
 * must show no misfits at all. A SmallForm and a hand-built SmallTree that match are then broken
 * one way at a time, and each break must yield exactly its expected line. A Binder built over a
 * matching tree maps each control to its Qt object; over a broken one it throws a BindError
 * carrying the same line.
 */
#include "app/binder.h"
#include "app/window_trees.h"
#include "gui_fixture.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabBar>
#include <gtest/gtest.h>

namespace pelorix::testing {
namespace {

using Lines = std::vector<std::string>;

// Turns the QStringList of misfits into std strings so the results compare against Lines values
// such as Lines{} and Lines{c.expected}.
std::vector<std::string> lines(const QStringList& list) {
    std::vector<std::string> out;
    for (const QString& s : list)
        out.push_back(s.toStdString());
    return out;
}

TEST(WindowBinding, EveryDesignerFileMatchesItsModelBothWays) {
    GuiPrograms p;
    for (Form* form : p.program.forms()) {
        SCOPED_TRACE(form->name());
        const auto window = buildWindowTree(form->name());
        // A null tree ends the whole test here, so the forms after it go unchecked.
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(lines(bindingMismatches(*form, *window)), Lines{});
        EXPECT_EQ(lines(captionMismatches(*form, *window)), Lines{});
    }
}

// A form of three controls and a slot, for breaking its widget tree on purpose.
class SmallForm : public Form {
public:
    // The name "Small" is what the root's object name and the window title are checked against, as
    // the misfit lines ending "not 'Small'" show.
    explicit SmallForm(const Environment& env) : Form(env, "Small", "Small", 100, 80) {}
    Edit Edit1{this, "Edit1"};
    Label Label1{this, "Label1"};
    MenuItem N1{this, "N1", "Menu"};
    // A Slot keeps a value with no widget: the tree must hold nothing named Memo1, and the Binder
    // maps it to nullptr.
    Slot Memo1{this, "Memo1"};
};

struct SmallTree {
    // root is declared first so it exists before the initializers below pass &root to each child
    // as its parent; the children belong to root and go with it.
    QWidget root;
    QLineEdit* edit = new QLineEdit(&root);
    QLabel* label = new QLabel(&root);
    QAction* action = new QAction(&root);
    SmallTree() {
        root.setObjectName("Small");
        edit->setObjectName("Edit1");
        label->setObjectName("Label1");
        action->setObjectName("N1");
        // Structure and Qt's own objects never count as controls.
        (new QWidget(&root))->setObjectName("skin_frame");
        (new QLabel(&root))->setObjectName("qt_internal");
        // An object with no name is passed over as well: the matching tree still reports no
        // misfits with it present.
        new QLabel(&root);
        // Nor do the insides of a control, nor another window the window owns.
        (new QLabel(edit))->setObjectName("Inside");
        // Qt::Tool makes this widget a window of its own, so LabelOfOther belongs to that window
        // and not to Small.
        auto* tool = new QWidget(&root, Qt::Tool);
        tool->setObjectName("OtherWindow");
        (new QLabel(tool))->setObjectName("LabelOfOther");
    }
};

TEST(WindowBinding, AMatchingTreeBindsAndLooksThroughStructure) {
    ProbeSurroundings p;
    SmallForm form(p.env);
    SmallTree tree;
    EXPECT_EQ(lines(bindingMismatches(form, tree.root)), Lines{});
    Binder binder(p.boundary, form, tree.root);
    EXPECT_EQ(binder.objectOf(form.Edit1), tree.edit);
    EXPECT_EQ(binder.objectOf(form.N1), tree.action);
    EXPECT_EQ(binder.objectOf(form.Memo1), nullptr);
}

TEST(WindowBinding, EachMisfitIsNamedAndBindingRefuses) {
    struct Case {
        const char* what;
        std::function<void(SmallTree&)> breakIt;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"missing widget", [](SmallTree& t) { delete t.label; },
         "Label1 (Label) has no widget; it needs a QLabel"},
        {"wrong class",
         [](SmallTree& t) {
             // The old Edit1 goes first, so the tree holds one Edit1 of the wrong class rather
             // than two widgets of that name.
             delete t.edit;
             (new QLabel(&t.root))->setObjectName("Edit1");
         },
         "Edit1 (Edit) needs a QLineEdit, not a QLabel"},
        {"widget without control",
         [](SmallTree& t) { (new QLabel(&t.root))->setObjectName("Label99"); },
         "Label99 (QLabel) has no control"},
        {"name given twice", [](SmallTree& t) { (new QLabel(&t.root))->setObjectName("Label1"); },
         "Label1 (Label) has 2 widgets of that name"},
        {"slot with a widget",
         [](SmallTree& t) { (new QLineEdit(&t.root))->setObjectName("Memo1"); },
         "Memo1 is a hidden value slot but has a QLineEdit"},
        {"menu item without action", [](SmallTree& t) { delete t.action; },
         "N1 (MenuItem) has no widget; it needs a QAction or QMenu"},
        {"window of another name", [](SmallTree& t) { t.root.setObjectName("Form9"); },
         "the window is named 'Form9', not 'Small'"},
    };
    ProbeSurroundings p;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh form and tree for each case, so each break is the only misfit its case sees.
        SmallForm form(p.env);
        SmallTree tree;
        c.breakIt(tree);
        EXPECT_EQ(lines(bindingMismatches(form, tree.root)), Lines{c.expected});
        try {
            Binder binder(p.boundary, form, tree.root);
            ADD_FAILURE() << "bound a tree that does not match";
        } catch (const BindError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("The window Small does not match"), std::string::npos);
            EXPECT_NE(message.find(c.expected), std::string::npos) << message;
        }
    }
}

TEST(WindowBinding, ADesignedTextThatDriftsFromItsModelIsNamed) {
    struct Case {
        const char* what;
        std::function<void(SmallTree&)> driftIt;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"label", [](SmallTree& t) { t.label->setText("Метка"); }, "Label1 shows 'Метка', not ''"},
        {"edit", [](SmallTree& t) { t.edit->setText("0"); }, "Edit1 shows '0', not ''"},
        {"menu item", [](SmallTree& t) { t.action->setText("Меню"); },
         "N1 shows 'Меню', not 'Menu'"},
        {"window title", [](SmallTree& t) { t.root.setWindowTitle("Окно"); },
         "the window's title is 'Окно', not 'Small'"},
    };
    ProbeSurroundings p;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SmallForm form(p.env);
        SmallTree tree;
        // Edit1 and Label1 start with empty text, as their controls expect, and these two lines
        // supply the title and the caption "Menu", so the tree matches. One drift then gives one
        // line, for example "Label1 shows 'Метка', not ''".
        tree.root.setWindowTitle("Small");
        tree.action->setText("Menu");
        // Stops a case whose tree already drifts before driftIt runs, so each expected line comes
        // from the drift alone.
        ASSERT_EQ(lines(captionMismatches(form, tree.root)), Lines{});
        c.driftIt(tree);
        EXPECT_EQ(lines(captionMismatches(form, tree.root)), Lines{c.expected});
    }
}

TEST(WindowBinding, AMenuCanStandForAMenuItem) {
    ProbeSurroundings p;
    SmallForm form(p.env);
    SmallTree tree;
    delete tree.action;
    auto* menu = new QMenu(&tree.root);
    menu->setObjectName("N1");
    ASSERT_EQ(lines(bindingMismatches(form, tree.root)), Lines{});
    Binder binder(p.boundary, form, tree.root);
    // Once bound, setting the item's text changes the QMenu's title: the Binder carries text from
    // the model to whichever object stands for N1.
    form.N1.setText("Справка");
    EXPECT_EQ(menu->title(), "Справка");
}

} // namespace
} // namespace pelorix::testing
