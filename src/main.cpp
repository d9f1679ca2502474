/*
 * Starts the Qt application, shows its window and returns the event loop's exit code.
 */
#include "shell/qt/AppIcon.h"
#include "shell/qt/Cards.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("quorvel"));
    QApplication::setDesktopFileName(QStringLiteral(QUORVEL_APP_ID));
    QApplication::setWindowIcon(quorvel::AppIcon());
    // Declared after app, so it is destroyed before it.
    quorvel::Cards window;
    window.show();
    return QApplication::exec();
}
