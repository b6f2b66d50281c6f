#pragma once

#include <filesystem>
#include <string_view>

namespace pelorix {

// Whether the bytes are a whole PNG picture: the signature, then chunks whose lengths fit and
// whose checksums match, up to the end chunk. A truncated file, a damaged byte or a file of
// another kind fails, so that the loader can report it instead of showing nothing.
bool isWholePng(std::string_view bytes);

// Reads a picture file and throws AppError when it cannot be shown: the open error of the
// system ("Cannot open file \"<path>\". <description>") for a missing or unreadable file, and
// "Рисунок \"<path>\" повреждён или не в формате PNG" for a damaged one or one of another kind.
void requireWholePng(const std::filesystem::path& path);

} // namespace pelorix
