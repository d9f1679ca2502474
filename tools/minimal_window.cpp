// The floor for start-up figures: the least a Qt Widgets program does to put
// a window like the game's on the screen, a main window with a menu bar of
// the game's items over an empty client area. launch_benchmark measures the
// game against it.
//
//   minimal_window [--full-screen]
//
// With --full-screen the window takes the screen's available area, as the
// game's window does, so the cost of the window's size alone can be told
// apart from the cost of what the game does.
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QWidget>

#include <cstring>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    window.setCentralWidget(new QWidget(&window));
    // The game's bar: its items' texts, Alt letters and the one menu. Their
    // font and metrics are part of what any window with a menu bar pays.
    QMenuBar* bar = window.menuBar();
    bar->setNativeMenuBar(false);
    for (const char* item : {"E&xit", "&Deal", "&UnDo", "R&edo", "&Redeal", "&Mark", "Undo Mar&k"})
        bar->addAction(QString::fromLatin1(item));
    QMenu* help = bar->addMenu(QStringLiteral("&Help"));
    help->addAction(QStringLiteral("H&int"));
    help->addAction(QStringLiteral("&How to play"));
    help->addAction(QStringLiteral("&About Quorvel"));
    if (argc > 1 && std::strcmp(argv[1], "--full-screen") == 0)
        window.setGeometry(window.screen()->availableGeometry());
    window.show();
    return QApplication::exec();
}
