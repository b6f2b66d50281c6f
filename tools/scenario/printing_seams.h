#pragma once

// The scenario runner's seams: every box and file chooser is printed, with the answer the script
// queued for it; the shell opens nothing.
#include "script_text.h"

#include "base/seams.h"

#include <deque>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

namespace pelorix::scenario {

class PrintingDialogs : public Dialogs {
public:
    std::deque<bool> answers;

    void information(const std::string& m) override { box("info", m); }
    void plain(const std::string& m) override { box("plain", m); }
    void error(const std::string& text, const std::string& title) override {
        std::cout << "box error \"" << escape(text) << "\" title=\"" << escape(title) << "\"\n";
    }
    // The chooser takes the next of `files`, relative to the data folder (an empty path for a
    // cancel); a cancel when none is queued.
    std::deque<std::filesystem::path> files;

    bool confirm(const std::string& q) override {
        bool answer = true;
        if (!answers.empty()) {
            answer = answers.front();
            answers.pop_front();
        }
        std::cout << "box confirm \"" << escape(q) << "\" answer=" << (answer ? "ok" : "cancel")
                  << "\n";
        return answer;
    }

    std::optional<std::filesystem::path> chooseCsvFile(const std::string& title, bool forSaving,
                                                       const std::filesystem::path&) override {
        std::optional<std::filesystem::path> file;
        if (!files.empty()) {
            if (!files.front().empty()) file = files.front();
            files.pop_front();
        }
        std::cout << "box " << (forSaving ? "save-file" : "open-file") << " \"" << escape(title)
                  << "\" answer=" << (file ? file->filename().string() : "cancel") << "\n";
        return file;
    }

private:
    static void box(const char* kind, const std::string& m) {
        std::cout << "box " << kind << " \"" << escape(m) << "\"\n";
    }
};

class NullShell : public Shell {
public:
    bool open(const std::string& target) override {
        std::cout << "shell open \"" << escape(target) << "\"\n";
        return true;
    }
};

} // namespace pelorix::scenario
