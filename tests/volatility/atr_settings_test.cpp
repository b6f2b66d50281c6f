/*
 * Checks the ATR settings file from disk to disk. A save must read back unchanged under either
 * decimal separator. A save rewrites the known keys where they stand and keeps every other line.
 * Out-of-range figures fall back to the defaults, and each refused line is named in the problem
 * text. A save that meets an unreadable file sets that file aside, and a save into a folder it
 * cannot write leaves the old file as it was. Each test makes its own TempFolder; mine() supplies
 * the figures and expectSame compares what was read.
 */
#include "support/error_of.h"
#include "support/temp_folder.h"
#include "support/unprivileged.h"
#include "volatility/atr_settings.h"

#include <gtest/gtest.h>

namespace pelorix {
namespace {

using Perms = std::filesystem::perms;
using testing::errorOf;

// Every figure here differs from the defaults the window test shows (14, Wilder, 2, 1,5, 22, 3),
// so a read that fell back to a default would fail expectSame.
AtrSettings mine() {
    AtrSettings s;
    s.period = 10;
    s.method = AtrMethod::Simple;
    s.kShares = 3;
    s.kFutures = 1.25L;
    s.chandelierDays = 30;
    s.chandelierMultiple = 2.5L;
    return s;
}

void expectSame(const AtrSettings& read, const AtrSettings& saved) {
    EXPECT_EQ(read.period, saved.period);
    EXPECT_EQ(read.method, saved.method);
    EXPECT_EQ(read.kShares, saved.kShares);
    EXPECT_EQ(read.kFutures, saved.kFutures);
    EXPECT_EQ(read.chandelier(), saved.chandelier());
}

TEST(AtrSettingsFile, ASaveReadsBackTheSameUnderEitherSeparator) {
    testing::TempFolder folder;
    // An empty string is a save that went through.
    EXPECT_EQ(saveAtrSettings(folder.path(), mine()), "");
    // The file is always written with a point and with this key order, whatever separator the
    // reader later uses.
    EXPECT_EQ(folder.readBytes(kAtrSettingsFile),
              "period=10\nmethod=simple\nk_shares=3\nk_futures=1.25\nchandelier_days=30\n"
              "chandelier_multiple=2.5\n");
    // The file's point must parse under the comma locale as well as the point locale.
    for (const char sep : {',', '.'}) {
        const AtrSettings read = readAtrSettings(folder.path(), sep);
        expectSame(read, mine());
        EXPECT_EQ(read.problem, "");
    }
    // The defaults saved come back as the defaults.
    saveAtrSettings(folder.path(), AtrSettings{});
    expectSame(readAtrSettings(folder.path(), ','), AtrSettings{});
}

TEST(AtrSettingsFile, ASaveKeepsTheLinesItDoesNotKnowAndEachSettingOnce) {
    testing::TempFolder folder;
    // The trader's notes and a line of a newer program stay where they were; a setting written
    // twice (the second won) stands once, where the first stood, with the value saved.
    folder.writeBytes(kAtrSettingsFile, "# мои настройки\r\nperiod=20\r\ncolour=blue\n\n"
                                        "k_shares = 2,5\nperiod=30");
    // In the expected file below, the rewritten period line loses its \r while the untouched
    // comment line keeps it. The later duplicate period=30 is dropped, and the keys the file
    // lacked are appended at its end.
    saveAtrSettings(folder.path(), mine());
    EXPECT_EQ(folder.readBytes(kAtrSettingsFile),
              "# мои настройки\r\nperiod=10\ncolour=blue\n\nk_shares=3\nmethod=simple\n"
              "k_futures=1.25\nchandelier_days=30\nchandelier_multiple=2.5\n");
    const AtrSettings read = readAtrSettings(folder.path(), ',');
    expectSame(read, mine());
    // Read after the save, only colour=blue is left unknown; the duplicate and the spaced k_shares
    // line are already gone.
    EXPECT_EQ(read.problem, "В настройках ATR (atr.txt) не принято: «colour=blue»; для них "
                            "взяты обычные.");
}

TEST(AtrSettingsFile, TheChandelierAndItsRangesAreRead) {
    testing::TempFolder folder;
    // 250 is the highest accepted day count, and 0,5 parses under the comma separator.
    folder.writeBytes(kAtrSettingsFile, "chandelier_days=250\nchandelier_multiple=0,5\n");
    AtrSettings s = readAtrSettings(folder.path(), ',');
    EXPECT_EQ(s.chandelier(), (ChandelierTerms{250, 0.5L, 14, AtrMethod::Wilder}));
    // 251 is over the day range, a multiple of 0 is not above 0, 2.5 is no whole period, and 100,5
    // is over 100. Each of these falls back to its default, and each is named in the order of the
    // file.
    folder.writeBytes(kAtrSettingsFile,
                      "chandelier_days=251\nchandelier_multiple=0\nperiod=2.5\nk_futures=100,5\n");
    s = readAtrSettings(folder.path(), ',');
    EXPECT_EQ(s.chandelier(), ChandelierTerms{});
    EXPECT_EQ(s.kFutures, 1.5L);
    EXPECT_EQ(s.problem, "В настройках ATR (atr.txt) не принято: «chandelier_days=251», "
                         "«chandelier_multiple=0», «period=2.5», «k_futures=100,5»; для них "
                         "взяты обычные.");
}

TEST(AtrSettingsFile, AFileThatCannotBeReadIsSetAsideNotLost) {
    testing::TempFolder folder;
    // A directory named as the settings file cannot be read as one.
    std::filesystem::create_directory(folder.file(kAtrSettingsFile));
    folder.writeBytes("atr.txt/inside", "kept");
    EXPECT_EQ(saveAtrSettings(folder.path(), mine()),
              "Прежний файл настроек ATR, который не читался, отложен как «atr-damaged.txt».");
    // The set-aside entry is renamed whole, contents included.
    EXPECT_EQ(folder.readBytes("atr-damaged.txt/inside"), "kept");
    expectSame(readAtrSettings(folder.path(), ','), mine());
}

TEST(AtrSettingsFile, AFolderThatTakesNoFileKeepsTheOldOne) {
    testing::TempFolder folder;
    const std::filesystem::path gone = folder.file("gone");
    // The save throws instead of creating the missing folder.
    EXPECT_EQ(errorOf([&] { saveAtrSettings(gone, mine()); }),
              "Настройки ATR не сохранены: папки данных «" + gone.string() + "» нет");
    EXPECT_FALSE(std::filesystem::exists(gone));

    folder.writeBytes(kAtrSettingsFile, "period=20\n");
    testing::giveToUnprivileged(folder.file(kAtrSettingsFile));
    std::filesystem::permissions(folder.file(kAtrSettingsFile),
                                 Perms::owner_read | Perms::others_read);
    // The file and the folder are handed to the unprivileged user with read rights only, so the
    // save run as that user is refused.
    testing::giveToUnprivileged(folder.path());
    std::filesystem::permissions(folder.path(), Perms::owner_read | Perms::owner_exec |
                                                    Perms::others_read | Perms::others_exec);
    const std::string error = testing::asUnprivileged(
        [&] { return errorOf([&] { saveAtrSettings(folder.path(), mine()); }); });
    // Owner rights come back before the checks.
    std::filesystem::permissions(folder.path(), Perms::owner_all);
    // rfind at position 0 tests only the start of the message; what follows comes from the system.
    EXPECT_EQ(error.rfind("Настройки ATR не сохранены в файл «" +
                              folder.file(kAtrSettingsFile).string() + "»: Нет прав",
                          0),
              0u)
        << error;
    EXPECT_EQ(folder.readBytes(kAtrSettingsFile), "period=20\n");
}

} // namespace
} // namespace pelorix
