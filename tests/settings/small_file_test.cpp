// The one guard every small file of the data folder is read through, and what each of them
// does with a file it cannot read: one line naming it, and set aside before it is written again.
#include "account/account_limits.h"
#include "exchange/refresh_at_start.h"
#include "settings/account_currency.h"
#include "settings/settings_store.h"
#include "storage/small_file.h"
#include "support/error_of.h"
#include "support/temp_folder.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace pelorix {
namespace {

using testing::errorOf;
using testing::TempFolder;

// Makes a 300 MiB file by opening it empty and extending it, far over any cap; the ASSERT inside
// returns only from this helper, not from the calling test.
void makeHuge(const std::filesystem::path& file) {
    std::FILE* out = std::fopen(file.c_str(), "wb");
    ASSERT_NE(out, nullptr);
    std::fclose(out);
    std::filesystem::resize_file(file, 300u * 1024 * 1024); // sparse: costs the disk nothing
}

// What a user or another program may leave where a small file should be.
struct BadEntry {
    const char* what;
    std::function<void(const std::filesystem::path&)> make;
    // The state readSmallFile must report for this entry; reason is what smallFileReason must give
    // for it.
    SmallFile::State state;
    const char* reason;
    const char* told; // what the line that names the file says of it
};

const std::vector<BadEntry>& badEntries() {
    // Built once on first call and shared by the tests below. The link to a device gets the device
    // reason, so a link is judged by what it points at. told for the large file is only a prefix,
    // so the rest of its wording is not checked.
    static const std::vector<BadEntry> entries{
        {"a named pipe", [](const auto& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0644), 0); },
         SmallFile::State::NotRegular, "Это именованный канал, а не файл",
         ": это именованный канал, а не файл."},
        {"a link to /dev/zero",
         [](const auto& f) { std::filesystem::create_symlink("/dev/zero", f); },
         SmallFile::State::NotRegular, "Это устройство, а не файл", ": это устройство, а не файл."},
        {"a folder", [](const auto& f) { std::filesystem::create_directory(f); },
         SmallFile::State::NotRegular, "Это папка, а не файл", ": это папка, а не файл."},
        {"a file of 300 MB", makeHuge, SmallFile::State::TooLarge, "Файл больше 64 КБ",
         ": файл больше 64 "},
    };
    return entries;
}

TEST(SmallFile, OnlyARegularFileUnderItsCapIsEverRead) {
    TempFolder folder;
    folder.writeBytes("value.txt", "5000");
    // A regular file under the cap reads with its bytes.
    const SmallFile read = readSmallFile(folder.file("value.txt"), kSettingsFileCap);
    EXPECT_TRUE(read.read());
    EXPECT_EQ(read.bytes, "5000");
    // A missing file and a link to nothing both count as missing, not as unusable.
    EXPECT_TRUE(readSmallFile(folder.file("none.txt"), kSettingsFileCap).missing());
    std::filesystem::create_symlink("nowhere.txt", folder.file("dangling.txt"));
    EXPECT_TRUE(readSmallFile(folder.file("dangling.txt"), kSettingsFileCap).missing());

    int n = 0;
    for (const BadEntry& entry : badEntries()) {
        SCOPED_TRACE(entry.what);
        // Each bad entry gets its own name, since all share one folder.
        const std::filesystem::path file = folder.file("bad" + std::to_string(++n) + ".txt");
        entry.make(file);
        const SmallFile found = readSmallFile(file, kSettingsFileCap);
        EXPECT_EQ(found.state, entry.state);
        // Every bad entry is unusable and yields no bytes, so nothing from a pipe, device, folder
        // or huge file is read.
        EXPECT_TRUE(found.unusable());
        EXPECT_TRUE(found.bytes.empty());
        EXPECT_EQ(smallFileReason(found), entry.reason);
    }
    // A file of exactly the cap still reads, so the cap is inclusive.
    folder.writeBytes("exact.txt", std::string(kSettingsFileCap, '1'));
    EXPECT_TRUE(readSmallFile(folder.file("exact.txt"), kSettingsFileCap).read());
}

TEST(SmallFile, AFreeNameNeverTakesAnEarlierFilesPlace) {
    TempFolder folder;
    // A free name comes back as given.
    EXPECT_EQ(freeFileName(folder.path(), "x-damaged.txt"), folder.file("x-damaged.txt"));
    folder.writeBytes("x-damaged.txt", "1");
    std::filesystem::create_symlink("nowhere", folder.file("x-damaged-2.txt"));
    // The plain name is taken by a file and the -2 name by a link to nothing; the link still
    // occupies its name, so the next free one is -3.
    EXPECT_EQ(freeFileName(folder.path(), "x-damaged.txt"), folder.file("x-damaged-3.txt"));

    // The link itself is moved aside, never the device it points at.
    std::filesystem::create_symlink("/dev/zero", folder.file("x.txt"));
    // x.txt is renamed to the first free name built from x-damaged.txt, here -3 since the two
    // earlier names are taken, and the link itself moves, still a link.
    EXPECT_EQ(setAsideDamaged(folder.file("x.txt")), folder.file("x-damaged-3.txt"));
    EXPECT_TRUE(std::filesystem::is_symlink(folder.file("x-damaged-3.txt")));
    EXPECT_FALSE(folder.exists("x.txt"));
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/zero"));
}

// The one-value settings keep their open error, worded for what stands there, and are never
// written through to a pipe or a device.
TEST(SmallFile, ASettingsFileThatIsNoFileIsTheOpenError) {
    for (const BadEntry& entry : badEntries()) {
        SCOPED_TRACE(entry.what);
        TempFolder folder;
        entry.make(folder.file("capital.txt"));
        const SettingsStore store(folder.path());
        // Only the too-large case gets the settings-specific suffix; the other reasons are used
        // unchanged.
        const std::string reason = entry.state == SmallFile::State::TooLarge
                                       ? std::string(entry.reason) + ": это не значение настройки"
                                       : entry.reason;
        EXPECT_EQ(errorOf([&] { store.load("capital.txt"); }),
                  "Cannot open file \"" + folder.file("capital.txt").string() + "\". " + reason);
    }
    TempFolder folder;
    std::filesystem::create_symlink("/dev/zero", folder.file("capital.txt"));
    // Saving over a link to a device fails with the create error naming the link's path, and the
    // device stays a character device.
    EXPECT_EQ(errorOf([&] { SettingsStore(folder.path()).save("Capital.txt", "1"); }),
              "Cannot create file \"" + folder.file("capital.txt").string() +
                  "\". Это не обычный файл, а устройство");
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/zero"));
}

// Each file the program keeps for itself: what it reads from a bad one (nothing), the line that
// names the file, and a save that sets the bad one aside and writes the new value in its place.
struct KeptFile {
    const char* name;
    // problem returns the line that names an unreadable file, empty when the file reads or is
    // absent; save returns its note; savedBack checks that the new value reads.
    std::function<std::string(const std::filesystem::path&)> problem;
    std::function<std::string(const std::filesystem::path&)> save;
    std::function<bool(const std::filesystem::path&)> savedBack;
    // Fixed text each problem line starts with, before the file's path in guillemets.
    const char* opening;
};

const std::vector<KeptFile>& keptFiles() {
    static const std::vector<KeptFile> files{
        {"usd_rate.txt", [](const auto& d) { return loadUsdRate(d).problem; },
         [](const auto& d) {
             return saveUsdRate(d, {Real(90), "2026-03-02", "руб."});
         },
         [](const auto& d) { return loadUsdRate(d).rate.has_value(); },
         "Курс usd не прочитан из файла «"},
        {"exchange_at_start.txt", [](const auto& d) { return refreshAtStart(d).problem; },
         [](const auto& d) { return saveRefreshAtStart(d, true); },
         [](const auto& d) { return refreshAtStart(d).on; }, "Файл «"},
        {"account_risk.txt",
         [](const auto& d) {
             std::string problem;
             loadAccountSettings(d, &problem);
             return problem;
         },
         [](const auto& d) {
             AccountSettings s;
             s.limits.totalRisk = 5;
             return saveAccountSettings(d, s);
         },
         [](const auto& d) { return loadAccountSettings(d).limits.totalRisk == Real(5); },
         "Лимиты счёта не прочитаны из файла «"},
    };
    return files;
}

TEST(SmallFile, AKeptFileThatCannotBeReadIsNamedAndSetAsideWhenWrittenAgain) {
    for (const KeptFile& kept : keptFiles())
        for (const BadEntry& entry : badEntries()) {
            SCOPED_TRACE(std::string(kept.name) + ", " + entry.what);
            TempFolder folder;
            const std::filesystem::path file = folder.file(kept.name);
            entry.make(file);
            const std::string problem = kept.problem(folder.path());
            // rfind at position 0 is a prefix test: the problem must open with the file's own
            // words, its path and the closing quote.
            EXPECT_EQ(problem.rfind(std::string(kept.opening) + file.string() + "»", 0), 0u)
                << problem;
            EXPECT_NE(problem.find(entry.told), std::string::npos) << problem;

            const std::string note = kept.save(folder.path());
            const std::filesystem::path name(kept.name);
            // The aside name is the stem, then -damaged, then the extension; for example,
            // account_risk.txt becomes account_risk-damaged.txt.
            const std::string aside = name.stem().string() + "-damaged" + name.extension().string();
            EXPECT_NE(note.find("«" + aside + "»"), std::string::npos) << note;
            EXPECT_TRUE(
                std::filesystem::exists(std::filesystem::symlink_status(folder.file(aside))));
            // After the save the new value reads back and no problem remains.
            EXPECT_TRUE(kept.savedBack(folder.path()));
            EXPECT_EQ(kept.problem(folder.path()), "");
        }
}

TEST(SmallFile, ARateFileWithoutARateIsNamedNotReadAsDollars) {
    // Each text holds no usable rate: an empty file, a rate that is not a number, a zero rate, a
    // rate with no day line, or bytes that form no lines at all.
    for (const char* text : {"", "rate=abc\nday=2026-03-02\n", "rate=0\nday=2026-03-02\n",
                             "rate=90\n", "\x01\x02 garbage"}) {
        SCOPED_TRACE(text);
        TempFolder folder;
        folder.writeBytes("usd_rate.txt", text);
        const KeptUsdRate kept = loadUsdRate(folder.path());
        EXPECT_FALSE(kept.rate);
        EXPECT_EQ(kept.problem, "Курс usd не прочитан из файла «" +
                                    folder.file("usd_rate.txt").string() +
                                    "»: в нём нет курса. Пока курс не введён заново, капитал на "
                                    "Forex читается как usd.");
        // The save sets the unread file aside, and its note names the new name.
        EXPECT_EQ(saveUsdRate(folder.path(), {Real(90), "2026-03-02", "руб."}),
                  "Прежний файл курса, который не читался, отложен как «usd_rate-damaged.txt».");
        // The set-aside file keeps the exact bytes that were there.
        EXPECT_EQ(folder.readBytes("usd_rate-damaged.txt"), text)
            << "nothing the trader had is lost";
    }
    TempFolder folder;
    // With no file there is no rate and no problem line, and the first save gives no note.
    EXPECT_EQ(loadUsdRate(folder.path()).problem, "") << "no file is no rate, told nowhere";
    EXPECT_EQ(saveUsdRate(folder.path(), {Real(90), "2026-03-02", "руб."}), "");
    EXPECT_EQ(loadUsdRate(folder.path()).rate->perUsd, Real(90));
}

} // namespace
} // namespace pelorix
