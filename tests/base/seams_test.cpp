/*
 * Checks how an error becomes a message box, and how the recording file chooser picks its starting
 * folder. errorBoxText and errorBoxTitle shape a box's text and title. runHandler runs an action,
 * shows an AppError it throws as one error box and reports whether the action got through.
 */
#include "base/app_error.h"
#include "base/seams.h"
#include "support/recording_dialogs.h"

#include <gtest/gtest.h>

namespace pelorix {
namespace {

TEST(ErrorBox, AppendsAFullStopOnlyAfterACharacterAboveIt) {
    EXPECT_EQ(errorBoxText("Floating point division by zero"), "Floating point division by zero.");
    EXPECT_EQ(errorBoxText("'abc' is not a valid floating point value"),
              "'abc' is not a valid floating point value.");
    EXPECT_EQ(errorBoxText("Файл базы данных 'x.mdb' не найден."),
              "Файл базы данных 'x.mdb' не найден.");
    // A final quote, comma or full stop gets no added full stop, while Latin or Cyrillic letters
    // do, and empty text stays empty.
    EXPECT_EQ(errorBoxText("ends in a quote '"), "ends in a quote '");
    EXPECT_EQ(errorBoxText("ends in a comma,"), "ends in a comma,");
    EXPECT_EQ(errorBoxText("Внесите их"), "Внесите их.");
    EXPECT_EQ(errorBoxText(""), "");
}

TEST(ErrorBox, TitleIsTheProgramNameUpToItsFirstFullStopInCapitalisedForm) {
    EXPECT_EQ(errorBoxTitle("Pelorix"), "Pelorix");
    // The part before the first full stop keeps its first character and lowers the rest:
    // PELORIX.EXE gives Pelorix, pelorix.bin.old gives pelorix.
    EXPECT_EQ(errorBoxTitle("PELORIX.EXE"), "Pelorix");
    EXPECT_EQ(errorBoxTitle("pelorix.bin.old"), "pelorix");
}

TEST(HandlerBoundary, AnErrorEndsTheHandlerThereAndKeepsWhatItChanged) {
    testing::RecordingDialogs dialogs;
    testing::RecordingShell shell;
    const Environment env{dialogs, shell, "/tmp", ',', "PELORIX.EXE"};
    int written = 0;
    const bool ok = runHandler(env, [&] {
        written = 1;
        throw AppError("Floating point overflow");
    });
    EXPECT_FALSE(ok);
    EXPECT_EQ(written, 1);
    EXPECT_EQ(dialogs.boxes, std::vector<std::string>{"error: Floating point overflow. [Pelorix]"});
    // A handler that throws nothing returns true and shows no box, so the one box from before
    // stays the only one.
    EXPECT_TRUE(runHandler(env, [] {}));
    EXPECT_EQ(dialogs.boxes.size(), 1u);
}

TEST(HandlerBoundary, ShowsTheWholeMessageEvenPastANulByte) {
    using namespace std::string_literals;
    testing::RecordingDialogs dialogs;
    testing::RecordingShell shell;
    const Environment env{dialogs, shell, "/tmp", ',', "Pelorix"};
    // The s suffix keeps the NUL inside the std::string: \000 takes three octal digits, so the
    // text holds 1, NUL, 2, where a plain char pointer would end after 1.
    runHandler(env, [] { throw AppError("'1\0002' is not a valid floating point value"s); });
    EXPECT_EQ(dialogs.boxes,
              std::vector<std::string>{
                  "error: '1\0002' is not a valid floating point value. [Pelorix]"s});
}

// The chooser starts where the user last chose a file in this run, else in his documents — never
// in the program's data folder, which the package keeps hidden.
TEST(FileChooser, StartsInTheFolderLastChosenElseInTheDocuments) {
    testing::RecordingDialogs dialogs;
    using Path = std::filesystem::path;
    struct Step {
        bool forSaving;
        Path answer; // empty: cancelled
        Path start;
    };
    const Path docs = dialogs.documents;
    const Step steps[] = {
        {true, {}, docs / "journal.csv"},
        {false, {}, docs},
        {false, "/mnt/флешка/old.csv", docs},
        {true, "/tmp/out.csv", "/mnt/флешка/journal.csv"},
        {false, {}, "/tmp"},
    };
    // Every answer is queued before the first call so that each call meets its own step's answer.
    // A cancelled choice leaves the start as it was, and a chosen file moves it to that file's
    // folder, with the suggested name added when saving.
    for (const Step& step : steps)
        dialogs.files.push_back(step.answer);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.start.string());
        const auto chosen =
            dialogs.chooseCsv("CSV", step.forSaving, step.forSaving ? "journal.csv" : "");
        EXPECT_EQ(dialogs.starts.back(), step.start);
        EXPECT_EQ(chosen.value_or(Path{}), step.answer);
    }
}

} // namespace
} // namespace pelorix
