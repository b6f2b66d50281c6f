#include "app/plugin_folders_aside.h"
#include "app/skin.h"
#include "gui_fixture.h"

#include <QCoreApplication>
#include <QImageReader>
#include <QMainWindow>
#include <QMenuBar>
#include <QToolButton>
#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace pelorix::testing {
namespace {

bool imagePluginMapped() {
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);)
        if (line.find("/imageformats/") != std::string::npos) return true;
    return false;
}

// The main window made and painted as at a start: no image plugin is loaded for Qt's own
// pictures, which its PNG reader reads all the same, and the plugins are there again after.
TEST(PluginFoldersAside, TheMainWindowPaintsWithoutImagePluginsThatComeBackAfter) {
    const bool mappedBefore = imagePluginMapped(); // by an earlier test in the same process
    const QStringList folders = QCoreApplication::libraryPaths();
    GuiPrograms p;
    PluginFoldersAside aside;
    {
        Skin skin{p.program};
        skin.mainWindow().grab();
        const auto* overflow = skin.mainWindow().findChild<QMenuBar*>()->findChild<QToolButton*>();
        ASSERT_NE(overflow, nullptr);
        EXPECT_FALSE(overflow->icon().isNull());
    }
    if (!mappedBefore) EXPECT_FALSE(imagePluginMapped());

    aside.restore();
    EXPECT_EQ(QCoreApplication::libraryPaths(), folders);
    EXPECT_TRUE(QImageReader::supportedImageFormats().contains("jpeg"));
    aside.restore(); // a second time changes nothing
    EXPECT_EQ(QCoreApplication::libraryPaths(), folders);
}

} // namespace
} // namespace pelorix::testing
