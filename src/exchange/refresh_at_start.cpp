#include "exchange/refresh_at_start.h"

#include "base/app_error.h"
#include "base/system_reason.h"
#include "settings/atomic_file.h"

#include <string>

namespace pelorix {

bool refreshesAtStart(const std::filesystem::path& dataFolder) {
    const std::string text = readWholeFile(dataFolder / kRefreshAtStartFile).value_or("");
    const std::string value = text.substr(0, text.find('\n'));
    return value == "1" || value == "1\r";
}

void saveRefreshAtStart(const std::filesystem::path& dataFolder, bool on) {
    const std::filesystem::path file = dataFolder / kRefreshAtStartFile;
    if (const int error = writeWholeFile(file, on ? "1\n" : "0\n"))
        throw AppError("Настройка не сохранена в файл «" + file.string() +
                       "»: " + systemReason(error));
}

} // namespace pelorix
