/*
 * Fails the running test when a modal window appears that no AnswersBoxes object covers, then
 * dismisses it. An event filter on the application sees the Show event, records the failure with
 * the text from BoxWords, and queues the closing.
 */
#include "support/UnexpectedBoxes.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QMessageBox>
#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

namespace quorvel::testing {
namespace {

// A count, not a flag, so AnswersBoxes objects may overlap: watching resumes when the last is
// destroyed.
int answering = 0;

class BoxWatcher final : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The filter receives events for objects of many kinds; isWidgetType is what makes the
        // cast below valid.
        if (event->type() != QEvent::Show || answering != 0 || !watched->isWidgetType())
            return false;
        auto* box = static_cast<QWidget*>(watched);
        if (!box->isWindow() || !box->isModal())
            return false;
        ADD_FAILURE() << "a box the test did not expect opened: " << BoxWords(*box);
        // From the box's own event loop: a dialog closed before exec() has
        // entered its loop would leave exec() waiting for it.
        QMetaObject::invokeMethod(
            box,
            [box] {
                if (auto* dialog = qobject_cast<QDialog*>(box))
                    dialog->reject();
                else
                    box->close();
            },
            Qt::QueuedConnection);
        // False lets the Show event go on to the box, which must open normally before the queued
        // call can dismiss it.
        return false;
    }
};

} // namespace

void WatchForUnexpectedBoxes()
{
    // A second call does nothing, so a box is never reported twice.
    static BoxWatcher* watcher = nullptr;
    if (watcher != nullptr)
        return;
    watcher = new BoxWatcher;
    watcher->setParent(qApp);
    qApp->installEventFilter(watcher);
}

AnswersBoxes::AnswersBoxes() { ++answering; }
AnswersBoxes::~AnswersBoxes() { --answering; }

std::string BoxWords(const QWidget& box)
{
    QStringList words;
    if (const auto* message = qobject_cast<const QMessageBox*>(&box)) {
        words << message->text();
    } else {
        for (const QLabel* label : box.findChildren<QLabel*>()) {
            // isHidden is true only for labels hidden explicitly, so the words can be read before
            // the box is on screen. Removing the ampersands turns a mnemonic such as "&Name" into
            // "Name".
            if (!label->isHidden() && !label->text().isEmpty())
                words << QString(label->text()).remove(QLatin1Char('&'));
        }
    }
    return "\"" + words.join(QStringLiteral(" / ")).toStdString() + "\" (titled \"" + box.windowTitle().toStdString()
        + "\")";
}

} // namespace quorvel::testing
