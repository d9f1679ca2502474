// The floor for start-up figures: the least a Qt Widgets program does to put
// a window like the game's on the screen, a main window with a menu bar of
// the game's items over an empty client area. launch_benchmark measures the
// game against it.
//
//   minimal_window [--full-screen | --full-screen-repaint]
//
// With --full-screen the window takes the screen's available area, as the
// game's window does, so the cost of the window's size alone can be told
// apart from the cost of what the game does. With --full-screen-repaint it
// does, and while a button is down its client area repaints a card-sized
// rectangle that follows the pointer, the old place and the new once each, as
// a drag in the game does: the least any Qt window pays to show a card
// following the pointer (xdrag_benchmark's second floor).
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QWidget>

#include <cstring>

namespace {

// A plain rectangle of a card's size at the game's zoom for this height (the
// game's table is 546 pixels high), filled in one colour.
class Follower final : public QWidget {
public:
    Follower()
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (event->buttons() == Qt::NoButton)
            return;
        const qreal zoom = height() / 546.0;
        const QRect next(event->position().toPoint() - QPoint(qRound(35 * zoom), qRound(86 * zoom)),
                         QSize(qRound(71 * zoom), qRound(96 * zoom)));
        if (card_.intersects(next)) {
            update(card_.united(next));
        } else {
            update(card_);
            update(next);
        }
        card_ = next;
    }

    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        painter.fillRect(event->rect(), QColor(0x40, 0x40, 0x40));
        painter.fillRect(card_ & event->rect(), Qt::white);
    }

private:
    QRect card_;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    const bool repaint = argc > 1 && std::strcmp(argv[1], "--full-screen-repaint") == 0;
    window.setCentralWidget(repaint ? new Follower : new QWidget);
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
    if (argc > 1 && (std::strcmp(argv[1], "--full-screen") == 0 || repaint))
        window.setGeometry(window.screen()->availableGeometry());
    window.show();
    return QApplication::exec();
}
