#include "app/plugin_folders_aside.h"
#include "app/skin.h"
#include "gui_fixture.h"

#include <QCoreApplication>
#include <QImageReader>
#include <QMenuBar>
#include <QToolButton>
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

namespace pelorix::testing {
namespace {

bool imagePluginMapped() {
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);)
        if (line.find("/imageformats/") != std::string::npos) return true;
    return false;
}

// The main window made, bound and then painted as at a start: no image plugin is loaded for Qt's
// own pictures or the window's, which Qt's PNG reader reads all the same, and the plugins are
// there again after.
TEST(PluginFoldersAside, TheMainWindowIsMadeAndPaintedWithoutImagePlugins) {
    const bool mappedBefore = imagePluginMapped(); // by an earlier test in the same process
    const QStringList folders = QCoreApplication::libraryPaths();
    GuiPrograms p;
    std::optional<Skin> skin;
    {
        const PluginFoldersAside aside;
        skin.emplace(p.program);
    }
    EXPECT_EQ(QCoreApplication::libraryPaths(), folders);
    skin->mainWindow().grab();
    const auto* overflow = skin->mainWindow().findChild<QMenuBar*>()->findChild<QToolButton*>();
    ASSERT_NE(overflow, nullptr);
    EXPECT_FALSE(overflow->icon().isNull());
    if (!mappedBefore) {
        EXPECT_FALSE(imagePluginMapped());
    }
    EXPECT_TRUE(QImageReader::supportedImageFormats().contains("jpeg"));
}

} // namespace
} // namespace pelorix::testing
