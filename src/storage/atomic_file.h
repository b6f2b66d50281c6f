#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pelorix {

// Makes `bytes` the whole content of `target`, creating it when missing. Returns 0 on success,
// otherwise the errno of the failing step, with the old value in place.
//
// The file must be writable as it stands: a file the user made read-only is refused (EACCES)
// rather than replaced behind his back. A symbolic link is written through to the file it names.
// Where the folder allows it the bytes go to a temporary file beside the target, are flushed,
// and the temporary file is renamed over the target, so a crash or a full disk never leaves a
// half-written value. Where no temporary file can be made there (a folder the user cannot write
// to, holding files he can), the existing file is rewritten in place instead, and its old bytes
// are put back if that write fails.
int writeWholeFile(const std::filesystem::path& target, std::string_view bytes);

// One file of a batch: its path and its whole new content.
struct FileContent {
    std::filesystem::path target;
    std::string bytes;
};

// Where a batch stopped: the index of the file that failed and its errno, or the batch's size
// and 0 when every file was written.
struct BatchOutcome {
    std::size_t failed;
    int error;
};

// Writes the files in their order as writeWholeFile writes each, and as safely, but without
// waiting for one flush after another: a file that already holds its content is left alone,
// the others' temporary files are flushed to disk together, then renamed in order, and the
// folder is flushed once. When a file fails, the files before it are written and it and the
// files after it keep their old values.
BatchOutcome writeWholeFiles(const std::vector<FileContent>& files);

// Temporary files that writeWholeFile left beside `fileName` in `folder` when its process was
// killed mid-write (".<name>.<pid>.<n>.tmp", the name in any letter case, the process gone),
// removed on a best-effort basis.
void removeStaleTemporaries(const std::filesystem::path& folder, std::string_view fileName);
// The same for every CSV file of the folder: what an export killed mid-write left behind.
void removeStaleCsvTemporaries(const std::filesystem::path& folder);

} // namespace pelorix
