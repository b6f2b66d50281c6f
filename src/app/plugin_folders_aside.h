#pragma once

#include <QStringList>

#include <optional>

namespace pelorix {

// Qt's plugin folders hidden while the main window is made and first painted. Qt reads the
// pictures of its own look there (the menu bar's overflow arrow, the group boxes' frame: PNGs in
// its resources) through a reader that first loads every image plugin to ask each whether it
// knows the picture: the JPEG, GIF and ICO plugins and the JPEG library, some 230 KB of every
// start. With no folder to look in, Qt's built-in PNG reader reads the same pictures. The
// platform plugins are loaded before, with the application; once the folders are listed again a
// picture that needs a plugin loads it as before.
class PluginFoldersAside {
public:
    PluginFoldersAside();
    ~PluginFoldersAside();
    PluginFoldersAside(const PluginFoldersAside&) = delete;
    PluginFoldersAside& operator=(const PluginFoldersAside&) = delete;

    // Lists the folders again; only the first call does anything.
    void restore();

private:
    std::optional<QStringList> folders_;
};

} // namespace pelorix
