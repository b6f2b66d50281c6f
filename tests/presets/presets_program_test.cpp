#include "exchange/refresh_at_start.h"
#include "presets/ticket_preset.h"
#include "ui/main_window_fixture.h"

#include <gtest/gtest.h>

#include <deque>

namespace pelorix {
namespace {

// The presets within the program: saved from the main window's ticket in their window, loaded
// back from the menu (Ctrl+1 is that menu item's key) as if typed.
class Presets : public testing::MainWindowFixture {
protected:
    void savePreset(const std::string& name) {
        PresetsWindow& w = program->Presets;
        user().click(form(), form().presetMenu.presetsWindowMenu);
        ASSERT_TRUE(w.visible());
        user().selectText(w, w.nameEdit, 0, std::string::npos);
        user().type(w, w.nameEdit, name);
        user().click(w, w.saveButton);
    }
};

TEST_F(Presets, ASavedTicketComesBackFromTheMenuAsTypedWithItsPricesEmptied) {
    TForm1& f = start();
    chooseTab(1);
    paste(f.Edit1, "500000");
    paste(f.Edit2, "1,5");
    paste(f.Edit9, "5000");
    paste(f.Edit10, "10");
    paste(f.Edit11, "2");
    paste(f.Edit3, "1500");
    paste(f.Edit4, "1490");
    TradeAnalysisWindow& analysis = program->TradeAnalysis;
    paste(analysis.targetShare1, "60");
    paste(analysis.targetShare2, "40");
    savePreset("RI внутри дня");
    EXPECT_EQ(program->Presets.statusLine.text(), "Шаблон «RI внутри дня» сохранён (Ctrl+1).");
    EXPECT_EQ(program->Presets.presetsGrid.rowCount(), 1);
    EXPECT_TRUE(f.presetMenu.items[0]->visible());
    EXPECT_EQ(f.presetMenu.items[0]->text(), "RI внутри дня");
    EXPECT_FALSE(f.presetMenu.items[1]->visible());

    // Another ticket on another tab, then the preset.
    chooseTab(0);
    paste(f.Edit2, "3");
    paste(f.Edit3, "300");
    paste(analysis.targetShare1, "100");
    paste(analysis.targetShare2, "");
    user().click(f, *f.presetMenu.items[0]);
    EXPECT_EQ(f.TabControl1.tabIndex(), 1);
    EXPECT_EQ(f.Edit1.text(), "500000"); // the account's capital is no part of a preset
    EXPECT_EQ(f.Edit2.text(), "1,5");
    EXPECT_EQ(f.Edit6.text(), "7500"); // the money at risk followed as it does for typing
    EXPECT_EQ(f.Edit9.text(), "5000");
    EXPECT_EQ(f.Label36.text(), "100"); // and the maximum contracts for the margin
    EXPECT_EQ(f.Edit11.text(), "2");
    EXPECT_EQ(f.Edit4.text(), "0");
    EXPECT_EQ(analysis.targetShare1.text(), "60");
    EXPECT_EQ(analysis.targetShare2.text(), "40");
    // The focus waits in the entry price, its 0 gone as the field's entry rule takes it.
    EXPECT_EQ(f.focused(), &f.Edit3);
    EXPECT_EQ(f.Edit3.text(), "");
    EXPECT_EQ(f.statusLine.text(), "Шаблон «RI внутри дня» загружен: введите цены сделки.");
    EXPECT_EQ(dialogs.boxes, testing::Boxes{});

    // From its window by the keyboard: Enter on the list loads the preset chosen.
    paste(f.Edit2, "3");
    PresetsWindow& w = program->Presets;
    user().chooseRow(w, w.presetsGrid, 0);
    user().key(w, w.presetsGrid, Key::Enter);
    EXPECT_EQ(f.Edit2.text(), "1,5");
    EXPECT_EQ(w.statusLine.text(), "Шаблон «RI внутри дня» загружен: введите цены сделки.");

    // Saved again under its name: asked first, and a "no" keeps the old preset.
    paste(f.Edit2, "1");
    dialogs.answers.push_back(false);
    savePreset("RI внутри дня");
    EXPECT_EQ(dialogs.lastBox(),
              "confirm: Шаблон «RI внутри дня» уже есть. Заменить его текущим тикетом?");
    EXPECT_EQ(program->presetBook.presets()[0].ticket.riskPercent, "1,5");
}

// A presets file another program or a crash left unreadable: one sentence in the main window's
// status line at start, no box, the ticket sized as ever; the file is kept until a new preset
// is saved, and then it is moved aside, not written over.
TEST_F(Presets, ADamagedFileIsToldInOneLineAndTheMainWindowWorks) {
    folder.writeBytes(kPresetsFile, "\xEF\xBB\xBFНазвание;Рынок\r\nRI;2\r\n");
    TForm1& f = start();
    EXPECT_EQ(dialogs.boxes, testing::Boxes{});
    const std::string told = f.statusLine.text();
    EXPECT_EQ(told, "Шаблоны не загружены, файл «" + folder.file(kPresetsFile).string() +
                        "» не читается (первая строка не заголовок шаблонов). Файл оставлен как "
                        "есть.");
    EXPECT_FALSE(f.presetMenu.items[0]->visible());

    chooseTab(0);
    paste(f.Edit3, "100");
    paste(f.Edit4, "95");
    paste(f.Edit5, "115");
    user().click(f, f.Button1);
    EXPECT_TRUE(program->plan.current());
    EXPECT_EQ(dialogs.boxes, testing::Boxes{});

    user().click(f, f.presetMenu.presetsWindowMenu);
    EXPECT_EQ(program->Presets.problemLabel.text().rfind(told, 0), 0u);
    EXPECT_EQ(folder.readBytes(kPresetsFile), "\xEF\xBB\xBFНазвание;Рынок\r\nRI;2\r\n");
    savePreset("SBER");
    EXPECT_EQ(program->Presets.statusLine.text(),
              "Шаблон «SBER» сохранён (Ctrl+1). Прежний файл шаблонов, который не читался, "
              "отложен как «presets-damaged.csv».");
    EXPECT_EQ(folder.readBytes(kDamagedPresetsFile), "\xEF\xBB\xBFНазвание;Рынок\r\nRI;2\r\n");
    EXPECT_EQ(program->Presets.problemLabel.text(), "");
}

// The exchange answers one request at a time, when the test says.
class WaitingLink : public ExchangeLink {
public:
    std::vector<std::string> asked;
    std::function<void(ExchangeAnswer)> pending;
    void get(const std::string& address, Received, Done done) override {
        asked.push_back(address);
        pending = std::move(done);
    }
    void cancel() override { pending = {}; }
};

// No request leaves the program at start unless the trader turned the refresh on; then it runs
// after the windows are up and a failure is one line, not a box.
TEST_F(Presets, TheExchangeIsAskedAtStartOnlyWhenTheTraderTurnedItOn) {
    WaitingLink link;
    const auto startWith = [&] {
        program = std::make_unique<Program>(env, &link);
        program->create();
        return std::ref(program->Form1);
    };
    TForm1& off = startWith();
    EXPECT_TRUE(link.asked.empty());
    EXPECT_TRUE(off.exchangeAtStartMenu.checkable());
    EXPECT_FALSE(off.exchangeAtStartMenu.checked());
    user().click(off, off.exchangeAtStartMenu);
    EXPECT_TRUE(off.exchangeAtStartMenu.checked());
    EXPECT_EQ(off.statusLine.text(),
              "Инструменты биржи будут обновляться при каждом запуске программы.");
    EXPECT_TRUE(link.asked.empty());
    EXPECT_TRUE(refreshAtStart(folder.path()).on);

    TForm1& on = startWith();
    ASSERT_EQ(link.asked.size(), 1u);
    EXPECT_EQ(on.exchangeButton.text(), TForm1::kStopFetchCaption);
    ASSERT_TRUE(link.pending);
    std::exchange(link.pending, {})({ExchangeAnswer::Outcome::NoConnection, 0, ""});
    EXPECT_EQ(on.statusLine.text().rfind("Инструменты биржи при запуске не обновлены: ", 0), 0u)
        << on.statusLine.text();
    EXPECT_EQ(on.exchangeButton.text(), TForm1::kFetchCaption);
    EXPECT_EQ(dialogs.boxes, testing::Boxes{});

    user().click(on, on.exchangeAtStartMenu);
    EXPECT_FALSE(refreshAtStart(folder.path()).on);
    link.asked.clear();
    startWith();
    EXPECT_TRUE(link.asked.empty());
}

} // namespace
} // namespace pelorix
