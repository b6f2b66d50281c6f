#include "app/appearance.h"
#include "app/skin.h"
#include "gui_fixture.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStyle>
#include <gtest/gtest.h>

#include <cmath>

namespace pelorix::testing {
namespace {

QColor dark(Color::Role role) {
    return QColor::fromRgb(static_cast<QRgb>(rgbOf(Color::of(role), Shade::Dark)));
}

// The main window bound to its model; the application's palette is put back after each test.
class AppearanceTest : public ::testing::Test {
protected:
    ~AppearanceTest() override {
        QApplication::setPalette(lightPalette);
        if (QApplication::style()->name() != lightStyle) QApplication::setStyle(lightStyle);
    }
    template <class W> W& widget(const Control& control) {
        auto* w = qobject_cast<W*>(skin.binder(form).objectOf(control));
        if (!w) throw std::logic_error("no widget of that class for " + control.name());
        return *w;
    }
    QAction& item(QMenu& menu, const char* caption) {
        for (QAction* a : menu.findChild<QMenu*>()->actions())
            if (a->text() == QString::fromUtf8(caption)) return *a;
        throw std::logic_error(std::string("no item ") + caption);
    }

    const QPalette lightPalette = QGuiApplication::palette();
    const QString lightStyle = QApplication::style()->name();
    GuiPrograms p;
    TForm1& form = p.program.Form1;
    Skin skin{p.program};
};

// A window painted light before the look turned dark takes the dark roles once repainted: the
// marks the trader reads (a field too high, a warning, plain labels) and the picture's paper.
TEST_F(AppearanceTest, EveryRoleTakesItsDarkColourUnderTheDarkPalette) {
    form.Edit1.setColor(Color::red());
    form.Edit2.setColor(Color::menuHighlight());
    form.Label10.setFontColor(Color::of(Color::Role::Note));
    EXPECT_EQ(shownShade(), Shade::Light);
    QApplication::setPalette(darkPalette());
    EXPECT_EQ(shownShade(), Shade::Dark);
    skin.repaintAll();
    EXPECT_EQ(widget<QLineEdit>(form.Edit1).palette().color(QPalette::Base),
              dark(Color::Role::FieldTooHigh));
    EXPECT_EQ(widget<QLineEdit>(form.Edit2).palette().color(QPalette::Base),
              dark(Color::Role::FieldMissing));
    EXPECT_EQ(widget<QLabel>(form.limitLine).palette().color(QPalette::WindowText),
              dark(Color::Role::Warning));
    EXPECT_EQ(widget<QLabel>(form.Label10).palette().color(QPalette::WindowText),
              dark(Color::Role::Note));
    EXPECT_EQ(widget<QLabel>(form.Label1).palette().color(QPalette::WindowText),
              dark(Color::Role::Text));
    EXPECT_EQ(widget<QLineEdit>(form.Edit3).palette().color(QPalette::Base),
              dark(Color::Role::Paper));
}

// The figure the window fills in (the money at risk) stays readable on the dark paper.
TEST_F(AppearanceTest, TheMoneyAtRiskReadsOnTheDarkPaper) {
    QApplication::setPalette(darkPalette());
    skin.repaintAll();
    form.Edit12.setText("106004000 руб.");
    auto& edit = widget<QLineEdit>(form.Edit12);
    ASSERT_FALSE(edit.isEnabled());
    edit.resize(200, 22);
    const QImage image = edit.grab().toImage();
    int lightest = 0;
    for (int y = 3; y < image.height() - 3; ++y)
        for (int x = 3; x < image.width() - 3; ++x)
            lightest = std::max(lightest, qGray(image.pixel(x, y)));
    EXPECT_GT(lightest, 200) << "the figure's ink on the dark field";
}

// The choice is saved where the program keeps its choices and takes effect at once; following
// the desktop again gives back the desktop's own look.
TEST_F(AppearanceTest, TheMenuChoiceIsSavedAndShownAtOnce) {
    const auto folder = p.program.env().dataFolder();
    AppearanceControl appearance(folder);
    EXPECT_EQ(shownShade(), Shade::Light) << "an offscreen desktop is light";
    QMenu settings;
    int repaints = 0;
    appearance.addMenu(settings, p.program, [&repaints] { ++repaints; });

    item(settings, "Тёмное").trigger();
    EXPECT_EQ(shownShade(), Shade::Dark);
    EXPECT_EQ(appearanceChoice(folder), Appearance::Dark);
    EXPECT_TRUE(item(settings, "Тёмное").isChecked());
    EXPECT_EQ(repaints, 1);

    item(settings, "Светлое").trigger();
    EXPECT_EQ(shownShade(), Shade::Light);
    EXPECT_EQ(appearanceChoice(folder), Appearance::Light);

    item(settings, "Тёмное").trigger();
    item(settings, "Как на рабочем столе").trigger();
    EXPECT_EQ(appearanceChoice(folder), Appearance::Auto);
    EXPECT_EQ(QGuiApplication::palette().color(QPalette::Window),
              lightPalette.color(QPalette::Window));
    EXPECT_TRUE(p.dialogs.boxes.empty());
}

// A choice the data folder refuses is told, and the look and the check mark stay as they were.
TEST_F(AppearanceTest, AChoiceThatCannotBeSavedChangesNothing) {
    const auto folder = p.program.env().dataFolder();
    std::filesystem::create_directory(folder / kAppearanceFile);
    AppearanceControl appearance(folder);
    QMenu settings;
    appearance.addMenu(settings, p.program, [] {});
    item(settings, "Тёмное").trigger();
    EXPECT_EQ(shownShade(), Shade::Light);
    EXPECT_TRUE(item(settings, "Как на рабочем столе").isChecked());
    EXPECT_FALSE(item(settings, "Тёмное").isChecked());
    ASSERT_EQ(p.dialogs.boxes.size(), 1u);
    EXPECT_NE(p.dialogs.boxes[0].find("Настройка не сохранена в файл"), std::string::npos)
        << p.dialogs.boxes[0];
}

} // namespace
} // namespace pelorix::testing
