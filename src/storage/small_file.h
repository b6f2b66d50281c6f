#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace pelorix {

// The small files the program keeps beside its data (the settings, the limits, the presets, the
// dollar rate, the switches) are read through one guard: only a regular file is opened, never a
// named pipe, a device or a folder put in its place (a pipe would hang the start, a link to
// /dev/zero would fill the memory), and never more than the file's own cap is read.

// Caps for the files read whole: a one-value settings file or switch, and a list the trader
// keeps (the presets, the limits and their groups).
inline constexpr std::size_t kSettingsFileCap = 64 * 1024;
inline constexpr std::size_t kListFileCap = 64 * 1024 * 1024;

struct SmallFile {
    enum class State {
        Read,       // `bytes` holds the whole file
        Missing,    // no entry of that name (or a link to nothing)
        NotRegular, // a named pipe, a device, a folder or a socket: left unopened
        TooLarge,   // more than the cap: nothing of it kept
        Unreadable  // the system refused to open or read it (`error`)
    };
    State state = State::Missing;
    std::string bytes;
    int error = 0; // the errno behind Missing and Unreadable
    // What sits in place of the file when it is no regular one, for the reason.
    std::string kind;
    std::size_t cap = 0;

    bool read() const { return state == State::Read; }
    bool missing() const { return state == State::Missing; }
    // Present but unusable as it stands: to be told, and set aside before it is written again.
    bool unusable() const { return !read() && !missing(); }
};

SmallFile readSmallFile(const std::filesystem::path& file, std::size_t cap);

// Why the file could not be read, in Russian, capitalised, without a closing full stop:
// "Это именованный канал, а не файл", "Файл больше 64 КБ", or the system's reason.
std::string smallFileReason(const SmallFile& file);

// The same reason inside a sentence, after a colon: its first letter small.
std::string smallFileWhy(const SmallFile& file);

// `name` in `folder` when no entry has it, else the first free "<stem>-N<ext>" from 2 on (an
// earlier file of that name is never replaced). A link to nothing counts as taken. With `done`,
// the search stops early at the first taken name it accepts (a copy already made).
std::filesystem::path
freeFileName(const std::filesystem::path& folder, std::string_view name,
             const std::function<bool(const std::filesystem::path&)>& done = {});

// Moves a file that could not be read out of the way as "<stem>-damaged<ext>" beside it (or the
// first free "-damaged-N"), never deleted, the entry itself and not what a link points at.
// Returns the new path; throws AppError in Russian, naming the file, when it cannot be moved.
std::filesystem::path setAsideDamaged(const std::filesystem::path& file);

} // namespace pelorix
