#include "shell/qt/TableWidget.h"

#include "cardlib/CardTable.h"

#include <QScreen>
#include <QtMath>

#include <algorithm>

// The glide clock: the card library moves the gliding cards, the window
// steps them once a frame until they land.

namespace quorvel {

void TableWidget::SetGlider(CardTable* glider)
{
    glideTimer_.stop();
    glider_ = glider;
    if (glider_ != nullptr)
        glider_->NoteResting();
}

void TableWidget::ShowMoves()
{
    if (glider_ == nullptr || !glider_->StartGlides(&surface_))
        return;
    // A step each frame of the display the window is on.
    const QScreen* display = screen();
    const qreal hertz = display != nullptr && display->refreshRate() >= 20 ? display->refreshRate() : 60;
    glideClock_.start();
    glideTimer_.start(std::max(1, qRound(1000 / hertz)));
}

void TableWidget::SettleCards()
{
    glideTimer_.stop();
    if (glider_ == nullptr)
        return;
    glider_->FinishGlides(&surface_);
    glider_->NoteResting();
}

void TableWidget::stepGlides()
{
    if (glider_ == nullptr)
        return;
    glider_->StepGlides(&surface_, static_cast<double>(glideClock_.nsecsElapsed()) / 1e6 / kGlideTime.count());
    if (!glider_->Gliding())
        glideTimer_.stop();
}

} // namespace quorvel
