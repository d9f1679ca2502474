#include "cardlib/CardTable.h"

#include <algorithm>
#include <cmath>

namespace quorvel {

// A card that moves other than under the pointer glides on the screen from
// where it lay to where it now lies. Its record has it where it landed from
// the first moment, so every hit test, every rule and every later move sees
// the table as it is; only the painting lags, for a blink.

void CardTable::NoteResting()
{
    for (int card : stacking_)
        resting_[recordIndex(card)] = position(card);
    restingShown_.fill(false);
    for (int card : stacking_)
        restingShown_[recordIndex(card)] = true;
}

bool CardTable::StartGlides(HWnd hWnd)
{
    // In stacking order, so that a run glides with its cards overlapping as
    // they lie.
    std::vector<Glide> started;
    for (int card : stacking_) {
        const int index = recordIndex(card);
        if (restingShown_[index] && !isMoving(card) && resting_[index] != position(card))
            started.push_back({card, resting_[index]});
    }
    NoteResting();
    if (started.empty() || !usable(hWnd))
        return false;
    FinishGlides(hWnd);
    glides_ = std::move(started);
    glideProgress_ = 0;
    // The move itself told the window of the rectangles it changed; the
    // cards show where they lay until the first step.
    for (const Glide& glide : glides_)
        redrawMoved(hWnd, cardRect(glide.from), cardRect(glide.card));
    return true;
}

void CardTable::StepGlides(HWnd hWnd, double progress)
{
    if (glides_.empty())
        return;
    progress = std::clamp(progress, 0.0, 1.0);
    std::vector<QRect> before;
    before.reserve(glides_.size());
    for (const Glide& glide : glides_)
        before.push_back(cardRect(glideAt(glide)));
    glideProgress_ = progress;
    const std::vector<Glide> stepped = progress >= 1.0 ? std::exchange(glides_, {}) : glides_;
    if (!usable(hWnd))
        return;
    for (std::size_t i = 0; i < stepped.size(); ++i)
        redrawMoved(hWnd, before[i], progress >= 1.0 ? cardRect(stepped[i].card) : cardRect(glideAt(stepped[i])));
}

bool CardTable::isGliding(int card) const
{
    return std::any_of(glides_.begin(), glides_.end(), [card](const Glide& g) { return g.card == card; });
}

// Quick at first and gentle at the end, as a card slid by hand comes to rest.
QPoint CardTable::glideAt(const Glide& glide) const
{
    const double eased = 1.0 - (1.0 - glideProgress_) * (1.0 - glideProgress_);
    const QPoint to = position(glide.card);
    return QPoint(static_cast<int>(std::lround(glide.from.x() + (to.x() - glide.from.x()) * eased)),
                  static_cast<int>(std::lround(glide.from.y() + (to.y() - glide.from.y()) * eased)));
}

// A gliding card is painted on its way but in its own place in the stacking
// order, so it passes under the cards that lie above it: a joker laid lower
// under a long column, a card sent back under the cards on it.
CardTable::Places CardTable::shownPlaces() const
{
    Places at;
    for (std::size_t i = 0; i < records_.size(); ++i)
        at[i] = QPoint(records_[i].x, records_[i].y);
    for (const Glide& glide : glides_)
        at[recordIndex(glide.card)] = glideAt(glide);
    return at;
}

} // namespace quorvel
