#include "app/appearance.h"
#include "app/skin.h"
#include "gui_fixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace pelorix::testing {
namespace {

// The real main window, bound to its model, not shown.
class MainWindowTest : public ::testing::Test {
protected:
    GuiPrograms p;
    TForm1& form = p.program.Form1;
    Skin skin{p.program};

    template <class W> W& widget(const Control& control) {
        auto* w = qobject_cast<W*>(skin.binder(form).objectOf(control));
        if (!w) throw std::logic_error("no widget of that class for " + control.name());
        return *w;
    }
};

// The relative luminance of a colour, as contrast ratios are worked out.
double luminance(QRgb rgb) {
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) +
           0.0722 * channel(qBlue(rgb));
}

TEST_F(MainWindowTest, TheMoneyAtRiskReadsAsClearlyAsTypedText) {
    for (Edit* field : {&form.Edit12, &form.Edit13}) {
        SCOPED_TRACE(field->name());
        field->setText("106004000 руб.");
        auto& edit = widget<QLineEdit>(*field);
        ASSERT_FALSE(edit.isEnabled()); // the trader does not type there
        edit.resize(200, 22);
        const QImage image = edit.grab().toImage();
        double darkest = 1, lightest = 0;
        for (int y = 3; y < image.height() - 3; ++y)
            for (int x = 3; x < image.width() - 3; ++x) {
                const double l = luminance(image.pixel(x, y));
                darkest = std::min(darkest, l), lightest = std::max(lightest, l);
            }
        EXPECT_GE((lightest + 0.05) / (darkest + 0.05), 4.5);
    }
}

TEST_F(MainWindowTest, TheExchangeButtonShowsEitherOfItsCaptionsWhole) {
    auto& button = widget<QPushButton>(form.exchangeButton);
    for (const char* caption : {TForm1::kFetchCaption, TForm1::kStopFetchCaption}) {
        form.exchangeButton.setText(caption);
        EXPECT_LE(button.sizeHint().width(), button.width()) << caption;
    }
    // Beside the stop's unit, which it never covers.
    const auto& unit = widget<QLabel>(form.Label31);
    EXPECT_LE(unit.x() + unit.fontMetrics().horizontalAdvance("пункт."), button.x());
}

TEST_F(MainWindowTest, TheInstrumentBoxShowsWhatFitsTheTypingUnderItWholeAndTakesAChoice) {
    ExchangeInstrument sber;
    sber.ticker = "SBER";
    sber.name = "Сбербанк";
    sber.priceStep = "0.01";
    sber.lotSize = "10";
    sber.fetchedAt = "2026-12-12 19:05:00";
    p.program.exchangeInstruments.put({sber});
    form.TabControl1.setTabIndex(0);
    QWidget& window = skin.binder(form).window();
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    auto& box = widget<QComboBox>(form.instrumentBox);
    box.setFocus();
    QTest::keyClicks(&box, "sb");
    auto* completion = box.findChild<QCompleter*>();
    ASSERT_TRUE(completion);
    ASSERT_TRUE(completion->popup()->isVisible());
    EXPECT_EQ(completion->popup()->model()->index(0, 0).data().toString(), "SBER — Сбербанк");
    EXPECT_GE(completion->popup()->width(),
              completion->popup()->fontMetrics().horizontalAdvance("SBER — Сбербанк"));
    QTest::keyClick(completion->popup(), Qt::Key_Down);
    QTest::keyClick(completion->popup(), Qt::Key_Return);
    EXPECT_FALSE(completion->popup()->isVisible());
    QCoreApplication::processEvents(); // the choice follows once the key is done
    EXPECT_EQ(form.instrumentBox.text(), "SBER");
    EXPECT_EQ(box.currentText(), "SBER");
    EXPECT_EQ(form.lotSizeEdit.text(), "10");
}

TEST_F(MainWindowTest, TypingIntoTheCapitalReachesTheModel) {
    auto& capital = widget<QLineEdit>(form.Edit1);
    form.Edit1.setText("");
    ASSERT_EQ(capital.text(), "");
    int changes = 0;
    const Subscription counting = form.Edit1.subscribeChange([&] { ++changes; });

    QTest::keyClicks(&capital, "250000");

    EXPECT_EQ(form.Edit1.text(), "250000");
    EXPECT_EQ(changes, 6); // one change per typed character, as the model sees each edit
    QTest::keyClick(&capital, Qt::Key_Backspace);
    EXPECT_EQ(form.Edit1.text(), "25000");
    EXPECT_EQ(p.dialogs.boxes, std::vector<std::string>{});
}

TEST_F(MainWindowTest, ModelChangesReachTheWidgets) {
    auto& capital = widget<QLineEdit>(form.Edit1);
    form.Edit1.setText("777");
    EXPECT_EQ(capital.text(), "777");

    form.Edit1.setColor(Color::red());
    EXPECT_EQ(capital.palette().color(QPalette::Base), QColor(255, 0, 0));
    form.Edit1.setColor(Color::menuHighlight());
    EXPECT_EQ(capital.palette().color(QPalette::Base),
              QGuiApplication::palette().color(QPalette::Highlight));
    form.Edit1.setColor(Color::white());
    EXPECT_EQ(capital.palette().color(QPalette::Base), QColor(255, 255, 255));

    form.Label16.setVisible(false);
    EXPECT_TRUE(widget<QLabel>(form.Label16).isHidden());
    form.Label16.setVisible(true);
    EXPECT_FALSE(widget<QLabel>(form.Label16).isHidden());
    form.Edit12.setEnabled(true);
    EXPECT_TRUE(widget<QLineEdit>(form.Edit12).isEnabled());

    form.Label10.setFontColor(Color::of(Color::Role::LinkHover));
    EXPECT_EQ(widget<QLabel>(form.Label10).palette().color(QPalette::WindowText),
              QColor(199, 19, 74));

    // Several lines joined by carriage returns show as lines.
    form.Label17.setText("СДЕЛКА НЕ ИМЕЕТ СМЫСЛА!\rПотенциальный риск  больше чем доходность!");
    EXPECT_EQ(widget<QLabel>(form.Label17).text(),
              "СДЕЛКА НЕ ИМЕЕТ СМЫСЛА!\nПотенциальный риск  больше чем доходность!");
}

// A label shows its model's ink in every state: greyed by no style when disabled, and its own
// colour again when the model gives it one.
TEST_F(MainWindowTest, ALabelShowsItsModelsInkEnabledOrNot) {
    const auto& label = widget<QLabel>(form.Label16);
    const auto shownInk = [&label] {
        return label.palette().color(label.isEnabled() ? QPalette::Active : QPalette::Disabled,
                                     QPalette::WindowText);
    };
    for (const Color colour : {Color::black(), Color::red(), Color::black()})
        for (const bool enabled : {true, false, true}) {
            form.Label16.setFontColor(colour);
            form.Label16.setEnabled(enabled);
            EXPECT_EQ(shownInk(), paintedColour(colour)) << enabled;
        }
}

TEST_F(MainWindowTest, ComboBoxesAndTabsFollowTheModelWithoutRunningHandlers) {
    auto& instrument = widget<QComboBox>(form.ComboBox3);
    form.ComboBox3.addItem("EUR/USD");
    form.ComboBox3.addItem("EUR/GBP");
    EXPECT_EQ(instrument.count(), 2);
    EXPECT_EQ(instrument.currentText(), "EUR/USD");

    // A choice from the list is the user's: it writes the model's text.
    instrument.setCurrentIndex(1);
    emit instrument.activated(1);
    EXPECT_EQ(form.ComboBox3.text(), "EUR/GBP");

    int tabChanges = 0;
    const Subscription counting = form.TabControl1.subscribeChange([&] { ++tabChanges; });
    auto& tabs = widget<QTabBar>(form.TabControl1);
    ASSERT_EQ(tabs.count(), 3);
    EXPECT_EQ(tabs.tabText(2), "Forex");
    form.TabControl1.setTabIndex(2);
    EXPECT_EQ(tabs.currentIndex(), 2);
    EXPECT_EQ(tabChanges, 0);
    // The user's choice runs the handler once.
    QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.tabRect(1).center());
    EXPECT_EQ(form.TabControl1.tabIndex(), 1);
    EXPECT_EQ(tabChanges, 1);
}

TEST_F(MainWindowTest, TheMenuBarHoldsTheMenuAndItsItemsRunTheirHandlers) {
    auto& window = static_cast<QMainWindow&>(skin.mainWindow());
    const auto bar = window.menuBar()->actions();
    ASSERT_EQ(bar.size(), 5);
    // Each title underlines a letter of its own: Alt with it opens the menu.
    EXPECT_EQ(bar[0]->text(), "&Справка");
    EXPECT_EQ(bar[1]->text(), "&Настройка");
    EXPECT_EQ(bar[2]->text(), "&О программе");
    EXPECT_EQ(bar[1]->menu()->actions().front()->text(), "Общие");
    EXPECT_EQ(bar[2]->menu(), nullptr);
    // The three settings, a separator, the fetch of the exchange's instruments, the switch of
    // the fetch at start, off, the stop by ATR on F6 and the ATR's settings, which open their
    // window.
    const auto settings = bar[1]->menu()->actions();
    ASSERT_EQ(settings.size(), 8);
    EXPECT_EQ(settings[4]->text(), "Обновить с биржи");
    EXPECT_EQ(settings[5]->text(), "Обновлять с биржи при запуске");
    EXPECT_TRUE(settings[5]->isCheckable());
    EXPECT_FALSE(settings[5]->isChecked());
    EXPECT_EQ(settings[6]->text(), "Стоп по ATR");
    EXPECT_EQ(settings[6]->shortcut(), QKeySequence(Qt::Key_F6));
    EXPECT_EQ(settings[7]->text(), "Настройки ATR…");
    settings[7]->trigger();
    EXPECT_TRUE(skin.window(p.program.AtrSettingsView).isVisible());
    EXPECT_EQ(skin.window(p.program.AtrSettingsView).windowTitle(), "Настройки ATR");

    bar[2]->trigger();
    EXPECT_TRUE(p.program.Form2.visible());
    EXPECT_TRUE(skin.window(p.program.Form2).isVisible());
    EXPECT_EQ(skin.window(p.program.Form2).windowTitle(), "О программе \"Pelorix\"");

    // The journal's menu: saving the plan, the journal window on Ctrl+J, the instrument table
    // in and out of CSV, the account's risk on Ctrl+R and the analysis on F9 (in the menu, so
    // that every title of the bar shows in the narrow main window).
    // The presets: their window, then one item a preset on Ctrl+1 … Ctrl+9, hidden while the
    // list is shorter.
    EXPECT_EQ(bar[3]->text(), "&Шаблоны");
    const auto presets = bar[3]->menu()->actions();
    ASSERT_EQ(presets.size(), 11);
    EXPECT_EQ(presets[0]->text(), "Шаблоны тикета…");
    EXPECT_EQ(presets[2]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_1));
    EXPECT_EQ(presets[10]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_9));
    EXPECT_FALSE(presets[2]->isVisible());
    // A preset's name is shown as the trader typed it, an "&" included.
    p.program.Form1.presetMenu.items[0]->setText("Газ & нефть");
    EXPECT_EQ(presets[2]->text(), "Газ && нефть");
    presets[0]->trigger();
    EXPECT_EQ(skin.window(p.program.Presets).windowTitle(), "Шаблоны");

    EXPECT_EQ(bar[4]->text(), "&Журнал");
    const auto journal = bar[4]->menu()->actions();
    ASSERT_EQ(journal.size(), 8);
    EXPECT_EQ(journal[0]->text(), "Записать в журнал");
    EXPECT_EQ(journal[1]->text(), "Журнал сделок");
    EXPECT_EQ(journal[1]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_J));
    EXPECT_TRUE(journal[2]->isSeparator());
    EXPECT_EQ(journal[3]->text(), "Экспорт инструментов Forex в CSV…");
    EXPECT_EQ(journal[4]->text(), "Импорт инструментов Forex из CSV…");
    EXPECT_TRUE(journal[5]->isSeparator());
    EXPECT_EQ(journal[6]->text(), "Риск счёта");
    EXPECT_EQ(journal[6]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
    journal[6]->trigger();
    EXPECT_TRUE(p.program.AccountRiskView.visible());
    EXPECT_EQ(skin.window(p.program.AccountRiskView).windowTitle(), "Риск счёта");
    EXPECT_EQ(journal[7]->text(), "Анализ сделки");
    EXPECT_EQ(journal[7]->shortcut(), QKeySequence(Qt::Key_F9));
    journal[7]->trigger();
    EXPECT_TRUE(p.program.TradeAnalysis.visible());
    EXPECT_EQ(skin.window(p.program.TradeAnalysis).windowTitle(), "Анализ сделки");
    p.dialogs.boxes.clear();
    journal[0]->trigger();
    journal[4]->trigger();
    EXPECT_EQ(p.dialogs.boxes,
              (std::vector<std::string>{std::string("info: ") + kNothingToSave,
                                        "open file: Импорт инструментов Forex из CSV"}));
}

} // namespace
} // namespace pelorix::testing
