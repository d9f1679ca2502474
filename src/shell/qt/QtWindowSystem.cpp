#include "shell/qt/QtWindowSystem.h"

#include "cardlib/TableSurface.h"

#include <QApplication>
#include <QEventLoop>
#include <QGridLayout>
#include <QMainWindow>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace quorvel {

namespace {

// The window manager draws a box's title in the frame, beside its icon and
// its buttons, and cuts it short where the box is narrower than all that.
// Room for the title, for three buttons and the icon at a usual frame's
// size, and a margin either side.
int TitleRoom(const QWidget& box, const QString& title)
{
    const int buttons = 4 * box.fontMetrics().height() * 2;
    return box.fontMetrics().horizontalAdvance(title) * 5 / 4 + buttons;
}

} // namespace

QtWindowSystem::QtWindowSystem(QMainWindow& window, TableSurface& surface)
    : window_(window)
    , surface_(surface)
{
}

MsgAnswer QtWindowSystem::MsgBox(const std::string& text, MsgButtons buttons, const std::string& caption)
{
    QMessageBox box(&window_);
    box.setIcon(QMessageBox::NoIcon);
    const QString title = QString::fromStdString(caption);
    box.setWindowTitle(title);
    // The box sizes itself to its text when shown; a row across the whole
    // layout keeps it at least as wide as its title needs.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(TitleRoom(box, title), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    // The game separates lines with a line feed and a carriage return; the
    // box wants plain line feeds.
    QString shown = QString::fromStdString(text);
    shown.replace(QStringLiteral("\n\r"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    box.setTextFormat(Qt::PlainText);
    box.setText(shown);
    if (buttons == MsgButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
        box.setDefaultButton(QMessageBox::Ok);
    }
    int answer = box.exec();
    if (buttons == MsgButtons::Ok)
        return MsgAnswer::Ok;
    return answer == QMessageBox::Yes ? MsgAnswer::Yes : MsgAnswer::No;
}

void QtWindowSystem::DoEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

namespace {

// 33 frames a second: the celebration's scatter lays a card a frame, quick
// enough to look lively and slow enough to watch each one land.
constexpr std::chrono::microseconds kFrame{30'000};

} // namespace

// Ticks follow the clock, not the work: a pass that took a few milliseconds
// shortens the wait after it instead of slowing the pace. A tick already
// missed by more than a frame (the first of an animation, or after a modal
// box held the loop) starts the clock again from now rather than hurrying
// through the frames it missed.
void QtWindowSystem::WaitForNextFrame()
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point now = Clock::now();
    nextFrame_ += kFrame;
    if (nextFrame_ <= now)
        nextFrame_ = now + kFrame;

    // Events run as they come, nested handlers included; a celebration inside
    // this one waits in a loop of its own, and this loop ends once that
    // returns and this tick has come.
    QEventLoop wait;
    QTimer tick;
    tick.setSingleShot(true);
    tick.setTimerType(Qt::PreciseTimer);
    QObject::connect(&tick, &QTimer::timeout, &wait, &QEventLoop::quit);
    tick.start(std::chrono::ceil<std::chrono::milliseconds>(nextFrame_ - now));
    wait.exec();
}

std::uint64_t QtWindowSystem::TableChanges() const { return surface_.Changes(); }

void QtWindowSystem::Cls() { surface_.Clear(); }

// In pixels of the table: the celebration covers the whole window at any zoom.
int QtWindowSystem::ScaleWidth() const { return surface_.Size().width(); }
int QtWindowSystem::ScaleHeight() const { return surface_.Size().height(); }
int QtWindowSystem::ScaleLeft() const { return surface_.Area().left(); }
int QtWindowSystem::ScaleTop() const { return surface_.Area().top(); }

// The window opens maximised: the window manager fits its frame and title
// bar to the screen's available area. Un-maximised, it goes back to the size
// it was given before: three quarters of that area each way, in its middle,
// so its title bar lies on the screen under every window manager, and under
// Wayland, where only the size is the window's own, it is smaller than the
// output. Without a window manager there is no frame, and the client area
// is given the available area.
void QtWindowSystem::SizeToScreen()
{
    QScreen* screen = window_.screen() != nullptr ? window_.screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    const QRect available = screen->availableGeometry();
    const QSize restored = (available.size() * 3 / 4).expandedTo(window_.minimumSizeHint()).boundedTo(available.size());
    QRect normal(QPoint(0, 0), restored);
    normal.moveCenter(available.center());
    window_.setGeometry(normal);
    window_.setWindowState(window_.windowState() | Qt::WindowMaximized);
}

void QtWindowSystem::End()
{
    // At once, from wherever it is chosen, nested event loops included.
    std::fflush(nullptr);
    std::_Exit(0);
}

} // namespace quorvel
