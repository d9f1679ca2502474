#include "shell/KeyboardPlay.h"

#include "moves/Hand.h"
#include "shell/Finale.h"
#include "shell/FocusOrder.h"
#include "table/Game.h"
#include "table/Geometry.h"

#include <algorithm>

namespace quorvel {
namespace {

// The column a digit names, 0 for any other key.
int ColumnOfKey(PlayKey key)
{
    const int column = static_cast<int>(key) - static_cast<int>(PlayKey::Column1) + 1;
    return column >= 1 && column <= kColumns ? column : 0;
}

} // namespace

bool KeyboardPlay::Carrying() const { return carrying_ && game_.Holding(); }

int KeyboardPlay::TopRow(int column) const { return game_.table().ColumnHeight(column); }

int KeyboardPlay::CursorRow() const
{
    if (!place_.IsColumn())
        return 0;
    const int top = TopRow(place_.index);
    return row_ >= 1 && row_ <= top ? row_ : top;
}

int KeyboardPlay::CursorCard() const
{
    switch (place_.kind) {
    case Place::Kind::Nowhere:
        return 0;
    case Place::Kind::FreeCell:
        return game_.table().FreeCellCard(place_.index);
    case Place::Kind::Foundation:
        return game_.table().FoundationCard(place_.index);
    case Place::Kind::Column:
        if (const int row = CursorRow(); row != 0)
            return game_.table().Tableau(row, place_.index);
        return 0;
    }
    return 0;
}

// A column card is framed with everything lying on it, the run Enter and
// Space would move.
TableArea KeyboardPlay::CursorArea() const
{
    if (!shown_ || celebration_.Running())
        return {};
    if (Carrying()) {
        // The place the cards would land on, and the cards hanging over it.
        const TableArea place = PlaceArea(game_, place_);
        const HandState& hand = game_.hand();
        const int count = hand.Dragging() == kSet ? 1 : hand.BlockCount();
        const TableArea carried{hand.CarryX() - kKeyGripX, hand.CarryY() - kKeyGripY, kCardWidth,
                                kCardHeight + kRowStep * (count - 1)};
        const int left = std::min(place.x, carried.x);
        const int top = std::min(place.y, carried.y);
        return {left, top, std::max(place.Right(), carried.Right()) - left,
                std::max(place.Bottom(), carried.Bottom()) - top};
    }
    if (place_.IsColumn() && CursorCard() != 0)
        return RunArea(game_, CursorCard());
    return PlaceArea(game_, place_);
}

// An error goes to the apology as the mouse's do (Game::RouteErrors), with
// whatever the keys held let go.
template <class Work>
void KeyboardPlay::Guarded(Work&& work)
{
    bool failed = true;
    game_.RouteErrors([&] {
        work();
        failed = false;
    });
    if (failed)
        carrying_ = false;
}

bool KeyboardPlay::Press(PlayKey key)
{
    // The celebration answers the menu's commands only.
    if (celebration_.Running())
        return false;
    std::optional<bool> answered;
    Guarded([&] { answered = Answer(key); });
    if (answered)
        return *answered;
    // The cursor stays on the card it shows now, whatever later comes or
    // goes above it.
    row_ = CursorRow();
    return true;
}

// A key that is answered at once says so: a joker taken, or the first key,
// which only shows the cursor.
std::optional<bool> KeyboardPlay::Answer(PlayKey key)
{
    if (key == PlayKey::Joker) {
        // As clicking a joker does, taking one lets go of what is held.
        PutBack();
        return game_.TakeJoker();
    }
    if (!shown_) {
        if (key == PlayKey::PutBack)
            return false;
        shown_ = true;
        // A digit names the column to show it on; any other key, the first.
        const int column = ColumnOfKey(key);
        place_ = ColumnPlace(column != 0 ? column : 1);
        row_ = TopRow(place_.index);
        return true;
    }
    switch (key) {
    case PlayKey::Left:
    case PlayKey::Right:
    case PlayKey::Up:
    case PlayKey::Down:
    case PlayKey::TopRowOrColumns:
        Move(key);
        if (Carrying())
            Hand(game_).CarryOver(place_);
        break;
    case PlayKey::Play:
        // Enter while cards are carried lets them go, as Space does.
        if (Carrying())
            LiftOrDrop();
        else
            Play();
        break;
    case PlayKey::LiftOrDrop:
        LiftOrDrop();
        break;
    case PlayKey::PutBack:
        PutBack();
        break;
    case PlayKey::Joker:
        break;
    default:
        ToColumn(ColumnOfKey(key));
        break;
    }
    return std::nullopt;
}

// The cursor walks the grid of places (shell/FocusOrder.h); in a column it
// walks the column's cards first, up and down. While cards are carried it
// goes from place to place only: up from a column to the slot above it,
// down from a slot to the column's top.
void KeyboardPlay::Move(PlayKey key)
{
    const FocusHint at = FocusHintOf(place_);
    const int row = CursorRow();
    const bool inColumn = place_.IsColumn();
    const bool walksCards = inColumn && !Carrying();
    FocusHint to = at;
    switch (key) {
    case PlayKey::Left:
        to.column = at.column - 1;
        break;
    case PlayKey::Right:
        to.column = at.column + 1;
        break;
    case PlayKey::Up:
        if (walksCards && row > 1) {
            row_ = row - 1;
            return;
        }
        to.row = at.row - 1;
        break;
    case PlayKey::Down:
        if (inColumn) {
            if (walksCards && row < TopRow(place_.index))
                row_ = row + 1;
            return;
        }
        to.row = at.row + 1;
        break;
    case PlayKey::TopRowOrColumns:
        to.row = kFocusRows - 1 - at.row;
        break;
    default:
        return;
    }
    const Place next = PlaceAtFocus(to);
    if (next == Place{})
        return;
    place_ = next;
    row_ = next.IsColumn() ? TopRow(next.index) : 0;
}

// Straight to the column's top card; what is carried is let go there, so
// that a card goes from column to column in three keys: its digit, Space,
// and the digit of where it goes.
void KeyboardPlay::ToColumn(int column)
{
    place_ = ColumnPlace(column);
    row_ = TopRow(column);
    if (Carrying())
        LiftOrDrop();
}

// As a right-click on the card: a free card to the first place that takes
// it, a covered column card with its run to the first column that does.
void KeyboardPlay::Play()
{
    const int card = CursorCard();
    if (card == 0)
        return;
    const auto id = static_cast<Int16>(card);
    if (place_.IsColumn() && CursorRow() != TopRow(place_.index))
        game_.MoveRunFrom(id);
    else
        game_.PlayFreeCard(id);
}

void KeyboardPlay::LiftOrDrop()
{
    if (Carrying()) {
        carrying_ = false;
        Hand(game_).LetGoOn(place_);
        // The cursor stays on the place, on whatever now lies on top.
        if (place_.IsColumn())
            row_ = TopRow(place_.index);
        return;
    }
    const int card = CursorCard();
    if (card == 0 || !Hand(game_).Lift(static_cast<Int16>(card)))
        return;
    carrying_ = true;
    Hand(game_).CarryOver(place_);
}

void KeyboardPlay::PutBack()
{
    if (!Carrying()) {
        carrying_ = false;
        return;
    }
    carrying_ = false;
    Hand(game_).LetGoOn(Place{});
}

void KeyboardPlay::ShowOn(int card)
{
    const Place at = game_.table().WhereIs(static_cast<Int16>(card));
    if (!at.IsColumn() && !at.IsFreeCell())
        return;
    if (Carrying())
        PutBack();
    shown_ = true;
    place_ = at;
    row_ = game_.table().RowOf(static_cast<Int16>(card));
}

void KeyboardPlay::NewDeal()
{
    carrying_ = false;
    row_ = 0;
}

void KeyboardPlay::Hide()
{
    shown_ = false;
    Guarded([this] { PutBack(); });
}

} // namespace quorvel
