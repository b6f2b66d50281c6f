// The yardstick of tools/close_bench.sh: an empty Qt window of the main window's size that
// ends its process when closed.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("empty"));
    window.setFixedSize(372, 652);
    window.move(0, 0);
    window.show();
    return QApplication::exec();
}
