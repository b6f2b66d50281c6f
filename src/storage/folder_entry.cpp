/*
 * Finds the existing spelling of a file name in a folder with a single directory scan. A scan that
 * cannot start, or fails part way, just ends, leaving the name as given or the best match found so
 * far.
 */
#include "storage/folder_entry.h"

#include "base/text.h"

#include <optional>
#include <string>
#include <system_error>
#include <tuple>

namespace pelorix {

std::filesystem::path entryOf(const std::filesystem::path& folder, std::string_view fileName) {
    std::optional<std::tuple<bool, std::string>> best; // (is a folder, name): smallest wins
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (!equalsIgnoringAsciiCase(name, fileName)) continue;
        std::error_code ignored;
        // false sorts before true, so a file beats a folder; an error while asking the entry's
        // kind counts as a file.
        auto candidate = std::make_tuple(it->is_directory(ignored), std::move(name));
        if (!best || candidate < *best) best = std::move(candidate);
    }
    return folder / (best ? std::get<1>(*best) : std::string(fileName));
}

} // namespace pelorix
