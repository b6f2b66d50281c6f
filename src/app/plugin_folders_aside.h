#pragma once

#include <QStringList>

namespace pelorix {

// Qt's plugin folders hidden while the main window is made and bound. Qt reads the pictures of
// its own look (the menu bar's overflow arrow, the group boxes' frame: PNGs in its resources) and
// the window's own PNG pictures through a reader that first loads every image plugin to ask each
// whether it knows the picture: the JPEG, GIF and ICO plugins and the JPEG library, some 230 KB
// of every start. With no folder to look in, Qt's built-in PNG reader reads the same pictures.
// The platform plugins are loaded before, with the application; from the window's showing on, a
// picture that needs a plugin loads it as before.
class PluginFoldersAside {
public:
    PluginFoldersAside();
    ~PluginFoldersAside();
    PluginFoldersAside(const PluginFoldersAside&) = delete;
    PluginFoldersAside& operator=(const PluginFoldersAside&) = delete;

private:
    QStringList folders_;
};

} // namespace pelorix
