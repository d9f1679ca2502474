// The floor for start-up figures: the least a Qt Widgets program does to put
// a window on the screen. launch_benchmark measures the game against it.
//
//   minimal_window [--full-screen]
//
// With --full-screen the window takes the screen's available area, as the
// game's window does, so the cost of the window's size alone can be told
// apart from the cost of what the game does.
#include <QApplication>
#include <QScreen>
#include <QWidget>

#include <cstring>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    if (argc > 1 && std::strcmp(argv[1], "--full-screen") == 0)
        window.setGeometry(window.screen()->availableGeometry());
    window.show();
    return QApplication::exec();
}
