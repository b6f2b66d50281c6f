/*
 * Reads and writes the one-line file that says whether the exchange's instruments are fetched at
 * start. saveRefreshAtStart reads the file first, and sets aside a file that could not be read
 * before it writes the new value.
 */
#include "exchange/refresh_at_start.h"

#include "base/app_error.h"
#include "base/say.h"
#include "base/system_reason.h"
#include "storage/atomic_file.h"
#include "storage/small_file.h"

#include <string>

namespace pelorix {

RefreshAtStart refreshAtStart(const std::filesystem::path& dataFolder) {
    const std::filesystem::path file = dataFolder / kRefreshAtStartFile;
    // A missing file means off, with no problem to report.
    const SmallFile found = readSmallFile(file, kSettingsFileCap);
    if (found.missing()) return {};
    // Only the first line counts; when there is no newline, find gives npos and the whole text is
    // kept. So "1\r\nextra" turns the setting on.
    const std::string value = found.bytes.substr(0, found.bytes.find('\n'));
    if (found.read() && (value == "1" || value == "1\r")) return {true, {}};
    if (found.read() && (value == "0" || value == "0\r")) return {};
    return {false,
            fill(say("Exchange",
                     "Файл «%1» не прочитан: %2. Инструменты биржи при запуске не обновляются."),
                 {file.string(),
                  found.read() ? say("Exchange", "в нём не «1» и не «0»") : smallFileWhy(found)})};
}

std::string saveRefreshAtStart(const std::filesystem::path& dataFolder, bool on) {
    const std::filesystem::path file = dataFolder / kRefreshAtStartFile;
    std::string note;
    // A missing file reports no problem, so nothing is set aside and the note stays empty.
    if (!refreshAtStart(dataFolder).problem.empty())
        note = fill(say("Exchange", " Прежний файл, который не читался, отложен как «%1»."),
                    {setAsideDamaged(file).filename().string()});
    // A non-zero result is a system error number, turned into its reason text.
    if (const int error = writeWholeFile(file, on ? "1\n" : "0\n"))
        throw AppError(fill(say("Exchange", "Настройка не сохранена в файл «%1»: %2"),
                            {file.string(), systemReason(error)}));
    return note;
}

} // namespace pelorix
