#pragma once

#include <QObject>
#include <QWidget>
#include <QWindow>

namespace quorvel {

// Whether input watched across the whole application is the window's: sent
// to its window handle, to the window itself or to a widget inside it, and
// not to a message box or another window of the game's. The hint's marks and
// the demo both listen so.
inline bool IsForWindow(const QWidget& window, const QObject* watched)
{
    return watched == window.windowHandle() || watched == &window
        || (watched->isWidgetType() && window.isAncestorOf(static_cast<const QWidget*>(watched)));
}

} // namespace quorvel
