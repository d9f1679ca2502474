#include "shell/qt/AppIcon.h"
#include "shell/qt/Cards.h"

#include <QApplication>

#ifdef __GLIBC__
#include <malloc.h>
#endif

int main(int argc, char* argv[])
{
#ifdef __GLIBC__
    // One allocator arena for every thread. Left to itself glibc gives each
    // thread that allocates an arena of its own, and an arena keeps the
    // pages it has touched for the life of the game: Qt's painting pool
    // starts a thread per processor or so while the card art renders, each
    // leaving an arena behind, and the card art's thread and the hint's
    // search leave theirs. None of them allocates often enough to wait on
    // the others for long.
    mallopt(M_ARENA_MAX, 1);
#endif
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("quorvel"));
    QApplication::setDesktopFileName(QStringLiteral(QUORVEL_APP_ID));
    QApplication::setWindowIcon(quorvel::AppIcon());
    quorvel::Cards window;
    window.show();
    return QApplication::exec();
}
