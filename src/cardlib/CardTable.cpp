#include "cardlib/CardTable.h"

#include "cardlib/CardSize.h"
#include "cardlib/TableSurface.h"
#include "common/CardIdentity.h"
#include "common/RuntimeError.h"

#include <string>

namespace quorvel {
namespace {

constexpr int kJokerColour = 2;

} // namespace

void CardTable::unknownCard(int card) { throw RuntimeError("Invalid card id " + std::to_string(card)); }

int CardTable::recordIndex(int card)
{
    if (IsDeckCard(card))
        return card - 1;
    if (IsJoker(card))
        return kDeckSize + (card - kJoker1);
    unknownCard(card);
}

bool CardTable::usable(HWnd hWnd) { return hWnd != nullptr && !hWnd->Pixels().isEmpty(); }

void CardTable::checkSurface(HWnd hWnd)
{
    if (!usable(hWnd))
        throw RuntimeError("Invalid window handle");
}

int CardTable::InitializeDeck(HWnd hWnd)
{
    if (hWnd == nullptr)
        return 0;
    // The art has to render, or there is nothing to play with.
    if (!CardArt::Renders())
        return 0;
    surface_ = hWnd;
    hWnd->SetPainter(this);
    SetDefaultValues();
    return 1;
}

void CardTable::SetDefaultValues()
{
    for (Record& r : records_) {
        r.blocked = 0;
        r.disabled = 0;
    }
}

// ---- records ---------------------------------------------------------------

int CardTable::GetCardX(int card) const { return record(card).x; }
int CardTable::GetCardY(int card) const { return record(card).y; }

int CardTable::GetCardValue(int card) const
{
    recordIndex(card);
    return IsJoker(card) ? 0 : RankOf(card);
}

int CardTable::GetCardSuit(int card) const
{
    recordIndex(card);
    return IsJoker(card) ? 0 : SuitOf(card);
}

int CardTable::GetCardColor(int card) const
{
    recordIndex(card);
    // Black 0, red 1.
    return IsJoker(card) ? kJokerColour : (IsRedSuit(SuitOf(card)) ? 1 : 0);
}

void CardTable::SetUser3(int card, int value) { record(card).user3 = value; }
int CardTable::GetUser3(int card) const { return record(card).user3; }
void CardTable::SetUser4(int card, int value) { record(card).user4 = value; }
int CardTable::GetUser4(int card) const { return record(card).user4; }

void CardTable::AdjustCardBlocked(int card, int flag) { record(card).blocked = flag ? -1 : 0; }
int CardTable::GetCardBlocked(int card) const { return record(card).blocked; }

// A disabled card (a spent joker) is off the table: it may have been laid again
// by a repaint while it was held, and no later repaint draws it, so leaving it
// among the shown cards would leave an invisible card to hit and a ghost that
// every redraw of its area paints back.
void CardTable::SetCardDisabled(int card, int flag)
{
    record(card).disabled = flag ? -1 : 0;
    if (flag && IsShown(card))
        takeOff(surface_, card);
}
int CardTable::IsCardDisabled(int card) const { return record(card).disabled; }

} // namespace quorvel
