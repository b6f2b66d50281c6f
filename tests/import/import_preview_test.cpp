#include "base/app_error.h"
#include "base/handler_boundary.h"
#include "base/user_actions.h"
#include "import/import_preview.h"
#include "support/recording_dialogs.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace pelorix {
namespace {

// Work that runs only when the test says so, as a slow check on its own thread would.
class HeldBackground : public Background {
public:
    void run(std::function<void()> work, std::function<void()> poll,
             std::function<void()> done) override {
        held.push_back({std::move(work), std::move(poll), std::move(done)});
    }
    struct Held {
        std::function<void()> work, poll, done;
    };
    std::vector<Held> held;
};

// A check of `lines` lines, each refused, that reports its progress as it goes.
class Refusals : public CheckedImport {
public:
    explicit Refusals(std::vector<RefusedLine> refused) : refused_(std::move(refused)) {}
    const std::vector<RefusedLine>& refused() const override { return refused_; }
    std::string summary(bool) const override { return "Будут добавлены: 1"; }
    bool changes(bool) const override { return true; }
    std::string write(bool) override { return "записано"; }

private:
    std::vector<RefusedLine> refused_;
};

// A write too long for the windows' thread: the first try fails (a full disk), the next goes in.
class SlowWrite : public Refusals {
public:
    using Refusals::Refusals;
    std::function<std::string()> writeAside(bool) override {
        return [this] {
            if (++tries == 1) throw AppError("Запись в журнал не сохранена: диск заполнен");
            return std::string("записано рядом");
        };
    }
    int tries = 0;
};

ImportJob jobOf(std::size_t lines, std::optional<std::string>& written) {
    ImportJob job;
    job.title = "Импорт журнала";
    job.question = "Записать в журнал?";
    job.file = "/home/trader/журнал.csv";
    job.check = [lines](CheckProgress& progress) {
        progress.begin(lines);
        std::vector<RefusedLine> refused;
        for (std::size_t i = 0; i < lines; ++i) {
            progress.at(i);
            refused.push_back({i + 2, i % 2 ? "Вход" : "", "строка\tс табуляцией"});
        }
        return std::make_unique<Refusals>(std::move(refused));
    };
    job.written = [&written](const std::string& report) { written = report; };
    return job;
}

class ImportPreviewTest : public ::testing::Test {
protected:
    testing::TempFolder folder;
    testing::RecordingDialogs dialogs;
    testing::RecordingShell shell;
    HeldBackground background;
    FixedClock clock{"2026-03-20 18:00:00"};
    Environment env{dialogs, shell, folder.path(), ',', "Pelorix", {}, clock, background};
    HandlerBoundary boundary{env};
    UserActions user{boundary};
    ImportPreviewWindow preview{env};
    std::optional<std::string> written;
};

// While the file is checked the window counts the lines and offers only to stop; nothing can
// be written before the whole file has been seen.
TEST_F(ImportPreviewTest, TheCheckRunsBesideTheWindowAndCanBeStopped) {
    preview.start(jobOf(3, written));
    ASSERT_EQ(background.held.size(), 1u);
    EXPECT_TRUE(preview.visible());
    EXPECT_EQ(preview.fileLabel.text(), "Импорт журнала из файла \"/home/trader/журнал.csv\"");
    EXPECT_EQ(preview.progressLabel.text(), "Файл читается…");
    EXPECT_TRUE(preview.stopButton.visible());
    EXPECT_FALSE(preview.writeButton.enabled());
    // Enter, pressed too early to confirm the write, neither stops nor writes.
    EXPECT_EQ(preview.focused(), &preview.refusedGrid);
    user.key(preview, *preview.focused(), Key::Enter);
    EXPECT_TRUE(preview.visible());

    user.click(preview, preview.stopButton);
    EXPECT_FALSE(preview.visible());
    // The check sees the stop at its next line and ends; its end shows and writes nothing.
    background.held[0].work();
    background.held[0].done();
    EXPECT_FALSE(preview.visible());
    EXPECT_EQ(preview.refusedGrid.rowCount(), 0);
    EXPECT_TRUE(dialogs.boxes.empty());
    EXPECT_FALSE(written.has_value());
}

TEST_F(ImportPreviewTest, AnotherImportStartedMeanwhileIsTheOneShown) {
    preview.start(jobOf(1'000'000, written));
    preview.start(jobOf(2, written));
    for (const auto& h : background.held)
        h.work();
    background.held[1].poll();
    EXPECT_EQ(preview.progressLabel.text(), "Проверено строк: 1 из 2");
    background.held[1].done();
    background.held[0].done();
    EXPECT_EQ(preview.refusedGrid.rowCount(), 2);
    EXPECT_EQ(preview.refusedCaption.text(), "Отклонены строки: 2 — их не будет в записанном:");
    EXPECT_FALSE(preview.stopButton.visible());
    EXPECT_EQ(preview.focused(), &preview.writeButton);
    user.click(preview, preview.writeButton);
    EXPECT_EQ(written, "записано");
    EXPECT_FALSE(preview.visible());
}

// The refused lines go to the clipboard as a spreadsheet pastes them, or to a CSV file; the
// text is made beside the window, which says so meanwhile.
TEST_F(ImportPreviewTest, TheRefusedLinesAreCopiedAndSaved) {
    preview.start(jobOf(2, written));
    background.held[0].work();
    background.held[0].done();
    EXPECT_EQ(preview.refusedGrid.cellText(0, 1), "вся строка");
    user.click(preview, preview.copyButton);
    ASSERT_EQ(background.held.size(), 2u);
    EXPECT_EQ(shell.clipboard, "");
    EXPECT_EQ(preview.statusLine.text(), "Список копируется…");
    EXPECT_FALSE(preview.copyButton.enabled());
    background.held[1].work();
    background.held[1].done();
    EXPECT_EQ(shell.clipboard, "Строка\tПоле\tПричина\n"
                               "2\tвся строка\tстрока с табуляцией\n"
                               "3\tВход\tстрока с табуляцией\n");
    EXPECT_EQ(preview.statusLine.text(), "Отклонённые строки скопированы: 2.");
    EXPECT_TRUE(preview.copyButton.enabled());

    dialogs.files = {folder.file("отказы.csv")};
    user.click(preview, preview.saveButton);
    EXPECT_EQ(preview.statusLine.text(), "Список записывается…");
    background.held[2].work();
    background.held[2].done();
    EXPECT_EQ(folder.readBytes("отказы.csv"), "\xEF\xBB\xBFСтрока;Поле;Причина\r\n"
                                              "2;вся строка;строка\tс табуляцией\r\n"
                                              "3;Вход;строка\tс табуляцией\r\n");
    EXPECT_EQ(preview.statusLine.text(),
              "Отклонённые строки записаны в файл \"" + folder.file("отказы.csv").string() + "\".");
    EXPECT_TRUE(preview.visible());
    EXPECT_EQ(dialogs.boxes, std::vector<std::string>{"save file: Сохранить отклонённые строки"});
}

// While the list is made the user may still write or cancel the import: what he asked for is
// done all the same, from lines kept alive for it, and the closed window says nothing of it.
TEST_F(ImportPreviewTest, TheImportIsWrittenWhileItsListIsCopied) {
    preview.start(jobOf(3, written));
    background.held[0].work();
    background.held[0].done();
    user.click(preview, preview.copyButton);
    user.click(preview, preview.writeButton);
    EXPECT_EQ(written, "записано");
    EXPECT_FALSE(preview.visible());
    background.held[1].work();
    background.held[1].done();
    EXPECT_NE(shell.clipboard.find("4\tвся строка"), std::string::npos) << shell.clipboard;
    EXPECT_TRUE(dialogs.boxes.empty());
}

// A place the list cannot be written to is said in Russian, in a box; the status line claims
// nothing and the buttons answer again.
TEST_F(ImportPreviewTest, AListThatCannotBeSavedIsToldInRussian) {
    preview.start(jobOf(2, written));
    background.held[0].work();
    background.held[0].done();
    folder.writeBytes("не папка", "");
    dialogs.files = {folder.file("не папка") / "отказы.csv"};
    user.click(preview, preview.saveButton);
    background.held[1].work();
    background.held[1].done();
    ASSERT_EQ(dialogs.boxes.size(), 2u);
    EXPECT_EQ(dialogs.boxes[1], "error: Не удалось записать файл \"" +
                                    (folder.file("не папка") / "отказы.csv").string() +
                                    "\". Часть пути — не папка. Файл не изменён. [Pelorix]");
    EXPECT_EQ(preview.statusLine.text(), "");
    EXPECT_TRUE(preview.saveButton.enabled());
}

// A long write runs beside the windows' thread: the window waits for it with nothing to press;
// one that failed is told and may be tried again; one done closes the window and is reported.
TEST_F(ImportPreviewTest, ALongWriteRunsBesideTheWindowsThread) {
    ImportJob job = jobOf(1, written);
    job.check = [](CheckProgress&) -> std::unique_ptr<CheckedImport> {
        return std::make_unique<SlowWrite>(std::vector<RefusedLine>{{2, "", "строка"}});
    };
    preview.start(std::move(job));
    background.held[0].work();
    background.held[0].done();
    user.click(preview, preview.writeButton);
    ASSERT_EQ(background.held.size(), 2u);
    EXPECT_TRUE(preview.visible());
    EXPECT_EQ(preview.statusLine.text(), "Идёт запись…");
    for (const Button* b : {&preview.writeButton, &preview.cancelButton, &preview.copyButton})
        EXPECT_FALSE(b->enabled()) << b->name();
    background.held[1].work();
    background.held[1].done();
    EXPECT_EQ(dialogs.boxes, std::vector<std::string>{"error: Запись в журнал не сохранена: диск "
                                                      "заполнен. [Pelorix]"});
    EXPECT_FALSE(written);
    EXPECT_TRUE(preview.visible());
    for (const Button* b : {&preview.writeButton, &preview.cancelButton, &preview.copyButton})
        EXPECT_TRUE(b->enabled()) << b->name();

    user.click(preview, preview.writeButton);
    ASSERT_EQ(background.held.size(), 3u);
    background.held[2].work();
    background.held[2].done();
    EXPECT_EQ(written, "записано рядом");
    EXPECT_FALSE(preview.visible());
    EXPECT_EQ(dialogs.boxes.size(), 1u);
    // The next import can be cancelled again.
    preview.start(jobOf(1, written));
    EXPECT_TRUE(preview.cancelButton.enabled());
}

TEST_F(ImportPreviewTest, AFileThatCannotBeCheckedIsToldInOneBoxAndThePreviewCloses) {
    ImportJob job = jobOf(0, written);
    job.check = [](CheckProgress&) -> std::unique_ptr<CheckedImport> {
        throw AppError("Это не файл журнала");
    };
    preview.start(std::move(job));
    background.held[0].work();
    background.held[0].done();
    EXPECT_FALSE(preview.visible());
    EXPECT_EQ(dialogs.boxes, std::vector<std::string>{"error: Это не файл журнала. [Pelorix]"});
}

} // namespace
} // namespace pelorix
