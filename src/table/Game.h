#pragma once

#include "cardlib/CardLibrary.h"
#include "table/CheckedArray.h"
#include "table/HandState.h"
#include "table/JournalStore.h"
#include "table/PlayEvents.h"
#include "table/Place.h"
#include "table/Random.h"
#include "table/WindowSystem.h"

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <vector>

namespace quorvel {

// Mouse buttons as the table's handlers see them.
inline constexpr int kLeftButton = 1;
inline constexpr int kRightButton = 2;
inline constexpr int kMiddleButton = 4;

// The game on the table window: the table's state, the bookkeeping of cards
// arriving and leaving, and the entry points the window and its menus call.
// Plain C++: it reaches the screen only through the card library and the
// window system, and tells the shell of a win or an error through PlayEvents.
//
// The work behind the entry points lives with its family, each a class in
// the folder that holds it: the hand (moves/Hand.h: pick-up, carry, drop, for
// the mouse and the keys alike), the mover (moves/Mover.h: every move by card
// and place), the journal (history/Journal.h: Undo, Redo, the marks). The
// entry points defined there are short forwards. The celebration and the
// apology are the shell's (shell/Finale.h, shell/Appologize.h).
class Game {
public:
    Game(CardLibrary& cardlib, WindowSystem& windows, Random& random, HWnd hWnd);
    ~Game();

    // ---- state -----------------------------------------------------------
    CheckedArray<Int16, 1, 52> Deck;
    // The number of the deal Deck holds (1..1,000,000, the numbering players
    // share), 0 for a deck shuffled here. Redeal lays the same deal again, so
    // it keeps the number; only Shuffle and a numbered deal change it.
    long DealNumber = 0;
    // Row 1: value of the top card (foundation) or of the card held (free
    // cell), 0 when empty. Row 2: the slot's x.
    CheckedArray2D<Int16, 1, 2, 1, 4> Foundation;
    CheckedArray2D<Int16, 1, 2, 1, 4> FreeCell;
    // Rows 1..ColumnHeight(c) hold column c, row 1 first. Row 0 holds the
    // free-cell cards (columns 1..4) and the foundations' top cards (5..8).
    // 52 rows, so no column can ever run out of room.
    CheckedArray2D<Int16, 0, 52, 1, 8> Tableau;
    CheckedArray<Int16, 1, 8> ColumnHeight;
    Int16 FreeCellsOpen = 0;
    Int16 ColumnGap = 0;
    // The first paint deals the first game.
    Int16 TableDealt = 0;

    // ---- table ------------------------------------------------------------
    // Tableau column 1..8 for an x, 0 right of the last column. In the top
    // row: free cell 1..4, or foundation GetCol(x) - 4.
    static Int16 GetCol(double xval);

    void Load();     // start-up, once, before the window is shown
    void Shuffle();
    void Deal();
    void Paint();    // the window's content must be drawn again

    void mnuExit_Click();
    void mnuDeal_Click();
    // Deals the numbered deal: its cards in Deck, then a Deal as after a
    // shuffle. Throws std::out_of_range, changing nothing, for a number that
    // names no deal.
    void mnuDealNumber_Click(long number);
    void mnuRedeal_Click();

    // Where the card lies now: a free cell, a foundation or a column (its row
    // is the card's User3), or nowhere for a joker.
    Place WhereIs(Int16 card) const;

    // ---- the jokers (table/HandState.h) ------------------------------------
    // Takes the next joker still on the table into the hand, joker 110
    // first, as clicking it does. Returns whether one was taken.
    bool TakeJoker() { return hand_.TakeJoker(); }

    // ---- the hand (moves/Hand.cpp) ----------------------------------------
    // x and y in pixels of the client area; button as kLeftButton etc.
    void MouseDown(int button, int shift, float x, float y);
    void MouseMove(int button, int shift, float x, float y);
    void MouseUp(int button, int shift, float x, float y);

    // The keys pick up, carry and let go through the hand itself
    // (Hand::Lift, CarryOver, LetGoOn).

    // Whether cards are held, by the keys or by the mouse.
    bool Holding() const { return hand_.Holding(); }
    // What is held and the jokers taken: written by the hand's calls alone.
    HandState& hand() { return hand_; }
    const HandState& hand() const { return hand_; }

    // ---- the mover (moves/Mover.cpp) ----------------------------------------
    // What the mouse does, asked for by card and place instead of by pointer,
    // so that anything may move cards as a player would: the same rules,
    // journal records, card library calls and jokers as the gesture. Each
    // returns whether the move was made; a move refused changes nothing.

    // Plays a free card (a column's top card or a free-cell card) to the first
    // place that takes it, as a right-click on it does.
    bool PlayFreeCard(Int16 card);
    // Moves the run from head, a covered column card, to the first column that
    // takes it, as a right-click on the head does.
    bool MoveRunFrom(Int16 head);
    // Drops a free card, or the run from a covered column card, on place, as
    // picking it up and letting go there does.
    bool DropOn(Int16 card, Place place);

    // ---- the way home (moves/SendHome.cpp) ------------------------------------
    // Sends home, one move at a time as a right-click on each card would,
    // every card the table can no longer need; at the end of a deal where
    // every card left lies in order, every card, into the celebration. With
    // nothing to send, nothing happens and nothing is said.
    void mnuSendHome_Click();

    // ---- the journal (history/Journal.cpp) ----------------------------------
    // A double-click and Undo take back the newest move; Redo makes again
    // the move Undo took back last, as it was first made.
    void DblClick();
    void mnuUndo_Click();
    void mnuRedo_Click();
    void mnuMark_Click();
    void mnuUndoMark_Click();

    // ---- what the shell hears ----------------------------------------------
    // Until the shell sets its own, a win goes unmarked and an error goes on
    // to whoever called the handler.
    void SetEvents(std::unique_ptr<PlayEvents> events);
    PlayEvents& events() { return *events_; }

    // Runs work that the player's input or the window asked for. An error
    // the game expects ends it there and goes to the shell's answer (the
    // apology) with whatever was held let go, as it does from the mouse's
    // handlers: none ever leaves into the window system's event loop, which
    // would end the program.
    template <class Work>
    void RouteErrors(Work&& work);
    // The error's way to the shell's answer, for a handler that caught it.
    void Failed(const std::string& description);

    CardLibrary& cardlib() { return lib; }
    const CardLibrary& cardlib() const { return lib; }
    WindowSystem& windows() { return ws; }
    Random& random() { return rnd; }
    HWnd window() const { return hWnd; }

    // ---- the table's bookkeeping (table/CardPlaces.cpp) ----------------------
    // A card or a run leaving its place or arriving at another: the steps
    // every move and Undo share, for the layers above.

    // Where a card picked up at (x, y) lay, with its column field.
    Place PlaceAt(int x, int y, int column) const;
    // Where a card goes on place, its top-left corner: a slot, the first row
    // of an empty column, or one row below a column's top card.
    TablePoint LandingOn(Place place) const;
    // Where a card goes on column when it covers the card covered there (0
    // for none: the column is empty).
    TablePoint LandingOnto(Int16 covered, Int16 column) const;
    void CardLeaves(Int16 card, Place from);
    void TopCardsLeave(Int16 column, int count = 1);
    void FreeCellEmpties(Int16 cell);
    void FreeCellTakes(Int16 cell, Int16 card);
    void FoundationTakes(int suit, int value, Int16 card);
    void FoundationGivesUp(Int16 foundation, Int16 card);
    void ColumnTakes(Int16 column, Int16 card);
    Int16 CoverColumnTop(Int16 column);
    void RunArrives(Int16 column, const std::vector<std::int32_t>& cards);
    void PostRunRecords(const std::vector<std::int32_t>& cards, Int16 column, int headRow, int headCounter, int headY);
    void MoveCardTo(Int16 card, int x, int y);
    void MoveCardTo(Int16 card, TablePoint at) { MoveCardTo(card, at.x, at.y); }

    // ---- the journal's records (table/JournalStore.h) -----------------------
    // Posted by every move, taken back by Undo, kept for Redo, marked.
    JournalStore& journal() { return journal_; }
    const JournalStore& journal() const { return journal_; }

    // ---- holding (table/Events.cpp) -------------------------------------------
    // The window lost the pointer or the keyboard to a menu, another window
    // or the window manager while cards were held: they go back as a refused
    // drop sends them, and the release that never comes cannot drop them.
    void PickUpLost();
    // Whatever is held goes back where it was picked up, as after an error.
    void AbandonDrag();

private:
    CardLibrary& lib;
    WindowSystem& ws;
    Random& rnd;
    HWnd hWnd;
    std::unique_ptr<PlayEvents> events_;
    JournalStore journal_;
    HandState hand_;
};

template <class Work>
void Game::RouteErrors(Work&& work)
{
    try {
        work();
    } catch (const std::exception& error) {
        Failed(error.what());
    }
}

// The nearest integer, a half going to the even neighbour.
int RoundHalfEven(double value);

} // namespace quorvel
