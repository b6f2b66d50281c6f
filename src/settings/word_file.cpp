/*
 * Reads and writes the one-word settings files. keptWord returns the first line of a small file,
 * and keepWord writes the word with a newline through writeWholeFile, throwing a translated
 * AppError on failure.
 */
#include "settings/word_file.h"

#include "base/app_error.h"
#include "base/say.h"
#include "base/system_reason.h"
#include "storage/atomic_file.h"
#include "storage/small_file.h"

namespace pelorix {

std::string keptWord(const std::filesystem::path& file) {
    const SmallFile found = readSmallFile(file, kSettingsFileCap);
    if (!found.read()) return {};
    // Without a newline, find gives npos and the whole text is kept. A trailing CR is dropped
    // next, so CRLF files read the same.
    std::string word = found.bytes.substr(0, found.bytes.find('\n'));
    if (!word.empty() && word.back() == '\r') word.pop_back();
    return word;
}

void keepWord(const std::filesystem::path& file, std::string_view word) {
    if (const int error = writeWholeFile(file, std::string(word) + "\n"))
        throw AppError(fill(say("Settings", "Настройка не сохранена в файл «%1»: %2"),
                            {file.string(), systemReason(error)}));
}

} // namespace pelorix
