/*
 * Tests the main window's menu items and links and the About window on a program that the
 * constructor has already started. Link handlers are run through user(handler), whose result must
 * be true, and the shell and dialogs records show what was handed outside the program and which
 * boxes appeared. The tests also cover hover colours and whether an already open window is brought
 * to the front.
 */
#include "support/program_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace pelorix {
namespace {

using testing::Boxes;

class MenuAndLinks : public testing::ProgramTest {
protected:
    MenuAndLinks() { start(); }
    TForm1& main() const { return program->Form1; }
    TForm2& about() const { return program->Form2; }
};

// The program has no site: every link that pointed at one, and the help item, open the help
// window inside the program; nothing reaches the shell, which may have no browser.
TEST_F(MenuAndLinks, TheHelpLinksOpenTheHelpWindow) {
    struct Case {
        const char* link;
        // A reference to the handler owned by the control, so the click runs exactly what the
        // control would run.
        const Handler<void()>& click;
    };
    const Case cases[] = {
        {"Прочитать", main().online1.onClick},
        {"Перейти на сайт", main().ofline1.onClick},
        {"Label10", main().Label10.onClick},
        {"About Label2", about().Label2.onClick},
    };
    HelpWindow& help = program->Help;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        // The help window is closed first, so each case proves that its own click opened it.
        program->close(help);
        ASSERT_FALSE(help.visible());
        ASSERT_TRUE(user(c.click));
        EXPECT_TRUE(help.visible());
        EXPECT_EQ(shell.opened, Boxes{});
        EXPECT_EQ(dialogs.boxes, Boxes{});
    }
    // Escape puts it away, as every window but the main one.
    EXPECT_EQ(help.keyDown(nullptr, Key::Escape), KeyAnswer::Close);
}

TEST_F(MenuAndLinks, TheLicenceIsHandedToTheShell) {
    ASSERT_TRUE(user(about().Label7.onClick));
    EXPECT_EQ(shell.opened, Boxes{TForm2::kLicenceAddress});
    shell.opened.clear();
    // With opens set to false the shell reports failure, and the click turns that into one info
    // box made of kCannotOpen followed by the address.
    shell.opens = false;
    ASSERT_TRUE(user(about().Label7.onClick));
    EXPECT_EQ(dialogs.boxes, Boxes{std::string("info: ") + kCannotOpen + TForm2::kLicenceAddress});
}

TEST_F(MenuAndLinks, TheAboutWindowSaysWhereTheDataIs) {
    EXPECT_EQ(about().Label8.text(), "Настройки, база данных и журнал: в папке программы");
    env.userDataFolder = "/home/ivan/.local/share/pelorix";
    // The program is started again, so the About text is built from the new user data folder
    // instead of the program folder.
    start();
    EXPECT_EQ(about().Label8.text(),
              "Настройки, база данных и журнал: /home/ivan/.local/share/pelorix");
}

TEST_F(MenuAndLinks, HoverColours) {
    const Color hover = Color::of(Color::Role::LinkHover);
    main().Label10.onMouseMove();
    EXPECT_EQ(main().Label10.fontColor(), hover);
    main().Label10.onMouseLeave();
    // On the main window a link left by the mouse takes the visited colour, while About's Label2
    // goes back to black.
    EXPECT_EQ(main().Label10.fontColor(), Color::of(Color::Role::LinkVisited))
        << "lighter than the designed grey from then on";
    about().Label2.onMouseMove();
    EXPECT_EQ(about().Label2.fontColor(), hover);
    about().Label2.onMouseLeave();
    EXPECT_EQ(about().Label2.fontColor(), Color::black());
}

TEST_F(MenuAndLinks, TheSettingsItemsShowTheirWindowAndBringItToTheFront) {
    for (auto [item, window] :
         std::vector<std::pair<MenuItem*, Form*>>{{&main().Forex1, &program->Form4},
                                                  {&main().Forex2, &program->Form3},
                                                  {&main().N4, &program->Form5}}) {
        SCOPED_TRACE(item->text());
        item->onClick();
        // The count is read after the first click, so the second click on the open window must
        // raise it exactly once.
        const int raised = window->raiseCount();
        EXPECT_TRUE(window->visible());
        item->onClick();
        EXPECT_EQ(window->raiseCount(), raised + 1) << "an open window comes to the front";
    }
}

TEST_F(MenuAndLinks, TheAboutWindowIsOneWindowThatOkHidesAndTheMenuShowsAgain) {
    EXPECT_EQ(about().Label3.text(), "") << "the rights line is always empty";
    main().N2.onClick();
    // Unlike the settings windows, a second N2 click on an open About window leaves raiseCount
    // unchanged.
    const int raised = about().raiseCount();
    main().N2.onClick();
    EXPECT_TRUE(about().visible());
    EXPECT_EQ(about().raiseCount(), raised) << "an open About window is not brought forward";
    about().Button1.onClick();
    EXPECT_FALSE(about().visible());
    main().N2.onClick();
    EXPECT_TRUE(about().visible());
    EXPECT_EQ(about().Label1.text(), "Pelorix v. 2.0");
}

} // namespace
} // namespace pelorix
