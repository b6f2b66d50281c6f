/*
 * Drives ColumnMappingWindow through scripted user actions and checks the saved-mappings file
 * behind it. Window builds one Environment over a temporary folder and recording dialogs and
 * shell, which the boundary, the user actions and the window share. ask opens the window for a
 * fixture's column titles and collects every answer. The tests walk the save checks up to a valid
 * save and a reread, check that closing answers nothing, and check how the store replaces by name
 * and sets an unreadable file aside.
 */
#include "base/handler_boundary.h"
#include "base/user_actions.h"
#include "statement_fixture.h"
#include "statements/column_mapping_window.h"
#include "statements/mapped_fields.h"
#include "statements/mapping_store.h"
#include "support/recording_dialogs.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace pelorix {
namespace {

using testing::RecordingDialogs;
using testing::RecordingShell;
using testing::TempFolder;

// Members are built in declaration order: env needs dialogs, shell and folder first, and boundary,
// user and window need env, so reordering them would hand out references to unbuilt members.
struct Window {
    TempFolder folder;
    RecordingDialogs dialogs;
    RecordingShell shell;
    Environment env{dialogs, shell, folder.path(), ',', "Pelorix"};
    HandlerBoundary boundary{env};
    UserActions user{boundary};
    ColumnMappingWindow window{env};
    // One entry per callback call; an empty optional means the window closed without saving.
    std::vector<std::optional<ColumnMapping>> answers;

    void ask(const std::string& fixture) {
        window.ask(tableTitles(test::statementFixture(fixture)),
                   [this](std::optional<ColumnMapping> m) { answers.push_back(std::move(m)); });
    }
    // The pick list of a field, by the field's code.
    ComboBox& box(std::string_view code) {
        // Finds the field's index in kMappedFields and uses it in fieldBoxes, so the boxes must
        // stand in the same order as that list.
        std::size_t i = 0;
        while (kMappedFields.at(i).code != code)
            ++i;
        return *window.fieldBoxes[i];
    }
};

TEST(ColumnMappingWindow, GuessesTheUsualTitlesAndSavesWhatTheTraderChose) {
    Window w;
    w.ask("quik_trades.tsv");
    EXPECT_TRUE(w.window.visible());
    // QUIK's own titles are guessed; the trader keeps them and says the quantity is in lots.
    EXPECT_EQ(w.box("number").text(), "Номер");
    EXPECT_EQ(w.box("side").text(), "Операция");
    EXPECT_EQ(w.box("instrument").text(), "Код бумаги");
    EXPECT_EQ(w.box("quantity").text(), "Кол-во");
    EXPECT_EQ(w.box("fee2").text(), "Комиссия ТС");
    EXPECT_EQ(w.box("currency").text(), ColumnMappingWindow::kNoColumn);

    // Each failed save shows one message and leaves answers empty: first the missing name, then a
    // title the file lacks, then a field with no column.
    w.user.click(w.window, w.window.saveButton);
    EXPECT_EQ(w.dialogs.boxes.back(), "info: Введите название сопоставления.");
    w.user.type(w.window, w.window.nameEdit, "QUIK");
    w.user.select(w.window, w.box("price"), "Цена сделки");
    w.user.click(w.window, w.window.saveButton);
    EXPECT_EQ(w.dialogs.boxes.back(),
              "info: В файле нет столбца «Цена сделки» (поле «Цена»): выберите его из списка.");
    w.user.select(w.window, w.box("price"), ColumnMappingWindow::kNoColumn);
    w.user.click(w.window, w.window.saveButton);
    EXPECT_EQ(w.dialogs.boxes.back(), "info: Выберите столбец для поля «Цена».");
    EXPECT_TRUE(w.answers.empty());

    // With a real title, the lots choice and a name, the save hides the window and answers once.
    w.user.select(w.window, w.box("price"), "Цена");
    w.user.click(w.window, w.window.lotsRadio);
    w.user.click(w.window, w.window.saveButton);
    EXPECT_FALSE(w.window.visible());
    ASSERT_EQ(w.answers.size(), 1u);
    ASSERT_TRUE(w.answers[0]);
    EXPECT_EQ(w.answers[0]->unit, QuantityUnit::Lots);
    // Saved, and the next file of that shape is read through it without a question.
    const SavedMappings saved = loadMappings(w.folder.path());
    ASSERT_EQ(saved.mappings.size(), 1u);
    EXPECT_EQ(saved.mappings[0], *w.answers[0]);
    const StatementRead read =
        readStatement(test::statementFixture("quik_trades.tsv"), saved.mappings);
    EXPECT_EQ(read.fills.size(), 3u);
}

TEST(ColumnMappingWindow, ClosingWithoutSavingAnswersNone) {
    Window w;
    w.ask("alfa_settled.csv");
    EXPECT_EQ(w.box("time").text(), "Дата и время заключения");
    EXPECT_EQ(w.box("date").text(), ColumnMappingWindow::kNoColumn);
    // Escape in any control closes the window.
    w.user.key(w.window, w.window.nameEdit, Key::Escape);
    EXPECT_FALSE(w.window.visible());
    ASSERT_EQ(w.answers.size(), 1u);
    EXPECT_FALSE(w.answers[0]);
    // Nothing was saved, so the mappings file is never created.
    EXPECT_FALSE(w.folder.exists(kMappingsFileName));
}

TEST(MappingStore, KeepsMappingsByNameAndSetsADamagedFileAside) {
    TempFolder folder;
    ColumnMapping alfa{
        "Альфа", ';', QuantityUnit::Units, {{"price", "Цена"}, {"side", "Вид; «сделки»"}}};
    ColumnMapping quik{"QUIK", '\t', QuantityUnit::Lots, {{"quantity", "Кол-во"}}};
    EXPECT_EQ(saveMapping(folder.path(), alfa), "");
    EXPECT_EQ(saveMapping(folder.path(), quik), "");
    alfa.columns["price"] = "Цена за единицу";
    alfa.name = "альфа"; // the same name in another letter case replaces it
    EXPECT_EQ(saveMapping(folder.path(), alfa), "");
    SavedMappings saved = loadMappings(folder.path());
    EXPECT_EQ(saved.problem, "");
    // The replaced mapping now stands after quik and carries its new name and column.
    EXPECT_EQ(saved.mappings, (std::vector<ColumnMapping>{quik, alfa}));

    // An unknown field «цвет» makes the whole file unreadable.
    folder.writeBytes(kMappingsFileName, "Сопоставление;Поле;Столбец\r\nQUIK;цвет;синий\r\n");
    saved = loadMappings(folder.path());
    // A damaged file yields no mappings and a problem text, and the file stays on disk untouched.
    EXPECT_TRUE(saved.mappings.empty());
    EXPECT_EQ(saved.problem, "Сохранённые сопоставления столбцов не загружены, файл «" +
                                 folder.file(kMappingsFileName).string() +
                                 "» не читается (строка 2: неизвестное поле «цвет»). Файл "
                                 "оставлен как есть.");
    // The next save moves the damaged file aside under a fixed name, reports that, and writes a
    // file holding only the new mapping.
    EXPECT_EQ(saveMapping(folder.path(), quik),
              "Прежний файл сопоставлений, который не читался, отложен как "
              "«statement-mappings-damaged.csv».");
    EXPECT_EQ(folder.readBytes("statement-mappings-damaged.csv"),
              "Сопоставление;Поле;Столбец\r\nQUIK;цвет;синий\r\n");
    EXPECT_EQ(loadMappings(folder.path()).mappings, std::vector<ColumnMapping>{quik});
}

} // namespace
} // namespace pelorix
