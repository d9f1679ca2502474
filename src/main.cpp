#include "shell/qt/Cards.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("quorvel"));
    quorvel::Cards window;
    window.show();
    return QApplication::exec();
}
