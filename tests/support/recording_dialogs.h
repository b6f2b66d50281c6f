#pragma once

#include "base/seams.h"

#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace pelorix::testing {

// Every box the program shows, in order, as "info|plain|error|confirm: TEXT" (error boxes with
// " [TITLE]" appended; file choosers as "open file|save file: TITLE"). Confirmations answer from
// `answers`, OK when none is queued.
class RecordingDialogs : public Dialogs {
public:
    void information(const std::string& m) override { boxes.push_back("info: " + m); }
    void plain(const std::string& m) override { boxes.push_back("plain: " + m); }
    void error(const std::string& text, const std::string& title) override {
        boxes.push_back("error: " + text + " [" + title + "]");
    }
    bool confirm(const std::string& q) override {
        boxes.push_back("confirm: " + q);
        if (answers.empty()) return true;
        const bool a = answers.front();
        answers.pop_front();
        return a;
    }

    // The chooser takes the next of `files` (an empty path for a cancel), none when none is
    // queued; where each chooser started goes to `starts`.
    std::optional<std::filesystem::path>
    chooseCsvFile(const std::string& title, bool forSaving,
                  const std::filesystem::path& start) override {
        boxes.push_back(std::string(forSaving ? "save file: " : "open file: ") + title);
        starts.push_back(start);
        if (files.empty() || files.front().empty()) {
            if (!files.empty()) files.pop_front();
            return std::nullopt;
        }
        auto f = files.front();
        files.pop_front();
        return f;
    }

    std::filesystem::path documentsFolder() const override { return documents; }

    // The last box shown; when none was, a text no box has, so that a comparison with it fails
    // as any other instead of reading past the empty list.
    std::string lastBox() const { return boxes.empty() ? "(no box shown)" : boxes.back(); }

    std::vector<std::string> boxes;
    std::deque<bool> answers;
    std::deque<std::filesystem::path> files;
    std::vector<std::filesystem::path> starts;
    std::filesystem::path documents = "/home/trader/Документы";
};

class RecordingShell : public Shell {
public:
    bool open(const std::string& target) override {
        opened.push_back(target);
        return opens;
    }
    void copyToClipboard(const std::string& text) override { clipboard = text; }
    std::vector<std::string> opened;
    bool opens = true;
    std::string clipboard;
};

} // namespace pelorix::testing
