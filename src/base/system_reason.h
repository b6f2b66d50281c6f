#pragma once

#include <string>

namespace pelorix {

// Why the system refused a file, in the trader's words, with what to do where there is
// something to do: the errno values a desktop meets (a missing file or folder, a folder in
// place of a file, no rights, a full or read-only disk, a file another program holds, a disk
// fault) each have their own sentence; any other is named by its number, never quoted in the
// system's English.
std::string systemReason(int error);

} // namespace pelorix
