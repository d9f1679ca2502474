// Draws the game's icon at each size asked for and writes it where a desktop
// looks for it: <directory>/<size>x<size>/apps/<application id>.png. Beside
// each PNG goes the same picture as bare pixels (.argb) for the game's own
// window, which can take them without loading any image reader. The build
// runs it, with no display.
//
//   make_icon <directory> <application id> <size>...
#include "shell/qt/AppIcon.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: make_icon <directory> <application id> <size>...\n");
        return 2;
    }
    // A build machine has no display, and the icon needs none.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    const QString directory = QString::fromLocal8Bit(argv[1]);
    const QString appId = QString::fromLocal8Bit(argv[2]);

    for (int i = 3; i < argc; ++i) {
        int size = std::atoi(argv[i]);
        if (size < 8 || size > 1024) {
            std::fprintf(stderr, "make_icon: %s is no icon size\n", argv[i]);
            return 2;
        }
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(directory).arg(size);
        const QString file = QStringLiteral("%1/%2").arg(folder, appId);
        const QImage icon = quorvel::ComposeAppIcon(size).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QFile pixels(file + QStringLiteral(".argb"));
        bool written = QDir().mkpath(folder) && icon.save(file + QStringLiteral(".png")) &&
                       pixels.open(QIODevice::WriteOnly) &&
                       pixels.write(reinterpret_cast<const char*>(icon.constBits()), icon.sizeInBytes()) ==
                           icon.sizeInBytes();
        if (!written) {
            std::fprintf(stderr, "make_icon: could not write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
