#include "app/plugin_folders_aside.h"

#include <QCoreApplication>
#include <QIcon>
#include <QPixmap>

namespace pelorix {

PluginFoldersAside::PluginFoldersAside() : folders_(QCoreApplication::libraryPaths()) {
    // Qt's icon loader decides once, when first asked, whether it can read an icon theme's SVG
    // icons: it is asked while the folders are listed.
    QIcon::themeName();
    QCoreApplication::setLibraryPaths({});
    // The group boxes' frame is painted once the window is shown, from a picture Qt looks up in
    // its pixmap cache first: read now, it is found there then.
    QPixmap(QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"));
}

PluginFoldersAside::~PluginFoldersAside() {
    QCoreApplication::setLibraryPaths(folders_);
}

} // namespace pelorix
