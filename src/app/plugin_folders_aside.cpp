#include "app/plugin_folders_aside.h"

#include <QCoreApplication>

namespace pelorix {

PluginFoldersAside::PluginFoldersAside() : folders_(QCoreApplication::libraryPaths()) {
    QCoreApplication::setLibraryPaths({});
}

PluginFoldersAside::~PluginFoldersAside() {
    restore();
}

void PluginFoldersAside::restore() {
    if (!folders_) return;
    QCoreApplication::setLibraryPaths(*folders_);
    folders_.reset();
}

} // namespace pelorix
