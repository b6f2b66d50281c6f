// Renders a window to a PNG without a display, over a temporary copy of the program folder:
// the main window (optionally after typing a stock ticket and pressing the calculate button) or
// any other window by its name, or the trade analysis window after a long stock trade with two
// targets or a short one, both with commission.
#include "app/qt_dialogs.h"
#include "app/qt_shell.h"
#include "app/skin.h"
#include "base/user_actions.h"
#include "ui/program.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QWidget>

#include <filesystem>
#include <iostream>

using namespace pelorix;

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: pelorix_screenshot OUT.png [--calculate | --analysis-long | "
                     "--analysis-short | Form2 … Form5]\n";
        return 2;
    }
    QApplication app(argc, argv);
    QTemporaryDir folder;
    std::filesystem::copy(PELORIX_PROGRAM_DIR, folder.path().toStdString(),
                          std::filesystem::copy_options::recursive);

    QtDialogs dialogs("Pelorix");
    QtShell shell;
    const Environment env{dialogs, shell, folder.path().toStdString(), ',', "Pelorix"};
    Program program(env);
    Skin skin(program);
    program.create();
    if (argc > 2 && std::string(argv[2]) == "--calculate") {
        auto& f = program.Form1;
        f.Edit3.setText("100");
        f.Edit4.setText("95");
        f.Edit5.setText("115");
        program.dispatch([&f] { f.Button1Click(); });
    }
    const std::string mode = argc > 2 ? argv[2] : "";
    if (mode == "--analysis-long" || mode == "--analysis-short") {
        const bool isLong = mode == "--analysis-long";
        UserActions user(program);
        auto& settings = program.Form4;
        user.paste(settings.DBEdit1, "0,2");
        user.paste(settings.DBEdit2, "3");
        user.paste(settings.DBEdit4, "2");
        user.click(settings, settings.Button1);
        auto& f = program.Form1;
        user.chooseTab(f.TabControl1, 0);
        user.paste(f.Edit1, "100000");
        user.paste(f.Edit2, "2");
        user.select(f, f.ComboBox1, isLong ? "Лонг" : "Шорт");
        user.paste(f.Edit3, "100");
        user.paste(f.Edit4, isLong ? "95" : "105");
        user.paste(f.Edit5, isLong ? "115" : "85");
        user.click(f, f.Button1);
        auto& analysis = program.TradeAnalysis;
        if (isLong) {
            user.paste(analysis.targetPrice1, "110");
            user.paste(analysis.targetShare1, "60");
            user.paste(analysis.targetPrice2, "125");
            user.paste(analysis.targetShare2, "40");
        }
        analysis.show();
    }
    const Form* shown = mode.rfind("--analysis", 0) == 0 ? &program.TradeAnalysis
                        : argc > 2                       ? program.findForm(argv[2])
                                                         : nullptr;
    QWidget& window = shown ? skin.window(*shown) : skin.mainWindow();
    window.show();
    app.processEvents();
    return window.grab().save(argv[1]) ? 0 : 1;
}
