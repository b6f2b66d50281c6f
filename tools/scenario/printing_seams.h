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

// A path inside the folder the script runs in is printed as "FOLDER/…", so that the output does
// not depend on where the runner made its folder.
class PrintingDialogs : public Dialogs {
public:
    explicit PrintingDialogs(std::filesystem::path folder) : folder_(folder.string()) {}

    std::deque<bool> answers;

    void information(const std::string& m) override { box("info", m); }
    void plain(const std::string& m) override { box("plain", m); }
    void error(const std::string& text, const std::string& title) override {
        std::cout << "box error \"" << shown(text) << "\" title=\"" << escape(title) << "\"\n";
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
        std::cout << "box confirm \"" << shown(q) << "\" answer=" << (answer ? "ok" : "cancel")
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

    // The text escaped for a line of output, the runner's folder written as "FOLDER".
    std::string shown(std::string text) const {
        for (std::size_t at; !folder_.empty() && (at = text.find(folder_)) != std::string::npos;)
            text.replace(at, folder_.size(), "FOLDER");
        return escape(text);
    }

private:
    void box(const char* kind, const std::string& m) const {
        std::cout << "box " << kind << " \"" << shown(m) << "\"\n";
    }

    std::string folder_;
};

class NullShell : public Shell {
public:
    bool open(const std::string& target) override {
        std::cout << "shell open \"" << escape(target) << "\"\n";
        return true;
    }
};

} // namespace pelorix::scenario
