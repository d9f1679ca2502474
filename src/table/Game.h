#pragma once

#include "cardlib/CardLibrary.h"
#include "table/CheckedArray.h"
#include "table/HandState.h"
#include "table/JournalStore.h"
#include "table/PlayEvents.h"
#include "table/Place.h"
#include "table/Random.h"
#include "table/Table.h"
#include "table/WindowSystem.h"

#include <exception>
#include <memory>
#include <string>

namespace quorvel {

// Mouse buttons as the table's handlers see them.
inline constexpr int kLeftButton = 1;
inline constexpr int kRightButton = 2;
inline constexpr int kMiddleButton = 4;

// The game on the table window: the entry points the window and its menus
// call, and the owners of the game's state, each the only writer of its
// family and read by everyone else through its const view: the table
// (table/Table.h: the deck, the columns, the free cells, the foundations,
// and where every card lies), the journal's store (table/JournalStore.h:
// the records, the marks, the moves to redo) and what the hand holds
// (table/HandState.h). Plain C++: it reaches the screen only through the
// card library and the window system, and tells the shell of a win, a new
// deal or an error through PlayEvents.
//
// The work behind the entry points lives with its family, each a class in
// the folder that holds it: the hand (moves/Hand.h: pick-up, carry, drop, for
// the mouse and the keys alike), the mover (moves/Mover.h: every move by card
// and place), the journal (history/Journal.h: Undo,
// Redo, the marks). The entry points defined there are short forwards. The
// celebration and the apology are the shell's (shell/Finale.h,
// shell/Appologize.h).
class Game {
public:
    Game(CardLibrary& cardlib, WindowSystem& windows, Random& random, HWnd hWnd);
    ~Game();

    // ---- the owners of the state -------------------------------------------
    Table& table() { return table_; }
    const Table& table() const { return table_; }
    JournalStore& journal() { return journal_; }
    const JournalStore& journal() const { return journal_; }
    HandState& hand() { return hand_; }
    const HandState& hand() const { return hand_; }

    // ---- the table -------------------------------------------------------------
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

    // ---- the jokers (table/HandState.h) ------------------------------------
    // Takes the next joker still on the table into the hand, joker 110
    // first, as clicking it does. Returns whether one was taken.
    bool TakeJoker() { return hand_.TakeJoker(); }

    // ---- the hand (moves/Hand.cpp) ----------------------------------------
    // x and y in pixels of the client area; button as kLeftButton etc. The
    // release of any button ends the gesture its press began.
    void MouseDown(int button, float x, float y);
    void MouseMove(float x, float y);
    void MouseUp(int button, float x, float y);

    // The keys pick up, carry and let go through the hand itself
    // (Hand::Lift, CarryOver, LetGoOn).

    // Whether cards are held, by the keys or by the mouse.
    bool Holding() const { return hand_.Holding(); }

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
    // Takes back whole moves, newest first, as that many Undos do, so that
    // Redo makes them again; stops early when the journal runs out.
    void UndoMoves(int moves);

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
    Table table_;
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
