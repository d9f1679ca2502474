#pragma once

#include "cardlib/CardLibrary.h"
#include "table/CheckedArray.h"
#include "table/JournalRecords.h"
#include "table/Place.h"
#include "table/Random.h"
#include "table/WindowSystem.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quorvel {

// Mouse buttons as the table's handlers see them.
inline constexpr int kLeftButton = 1;
inline constexpr int kRightButton = 2;
inline constexpr int kMiddleButton = 4;

// A move Undo took back, as Redo makes it again: the card (a run's head) and
// the place it lay on before it went back. A run's head keeps the Counter of
// its journal record, which a right-clicked run writes as kLeftColumnEmpty
// where a dropped one writes the head's row, so the move made again posts
// the very records it had.
struct RedoStep {
    Int16 card = 0;
    Place to;
    bool run = false;
    Int16 headCounter = 0;
};

// The game on the table window: its state and every handler of the window's
// events and menu commands. Plain C++: it reaches the screen only through the
// card library and the window system.
//
// The handlers live in files named for what they do: table/ (start-up, deal,
// repaint, GetCol), moves/ (right-click play, stack move, pick-up, drops),
// history/ (journal, Undo, Redo, marks) and shell/ (celebration, apology).
class Game {
public:
    Game(CardLibrary& cardlib, WindowSystem& windows, Random& random, HWnd hWnd);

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
    // Every move of a deal can be taken back. One record short of what a
    // 16-bit count can number: a move that finds the journal full raises the
    // count past the last record before its store fails, so the apology's
    // recovery can drop that record and take back the newest whole one, and a
    // Mark on a full journal still notes a position above it.
    static constexpr int kUndoLimit = 32766;
    CheckedArray<UndoRecord, 1, kUndoLimit> UndoList;
    Int16 UndoCount = 0;
    // 0 free, -1 spent, p > 0 active: a mark at journal position p.
    CheckedArray<Int16, 1, 5> Marks;
    // The moves Undo took back, the newest taken back last. Any new move,
    // deal or apology clears it.
    std::vector<RedoStep> RedoList;
    Int16 FreeCellsOpen = 0;
    Int16 ColumnGap = 0;

    Int16 Dragging = 0;
    Int16 BlockPending = 0;
    Int16 BlockDragging = 0;
    Int16 TableDealt = 0;
    Int16 Joker1Held = 0;
    Int16 Joker2Held = 0;
    bool JokerHeld() const { return Joker1Held != kClear || Joker2Held != kClear; }
    Int16 FinaleRunning = 0;
    Int16 FinaleStyle = 0;

    Int16 SourceCard = 0;
    Int16 SourceColumn = 0;
    Int16 SourceRow = 0;
    Int16 TargetCard = 0;
    Int16 TargetColumn = 0;
    Int16 SourceX = 0;
    Int16 SourceY = 0;
    std::vector<std::int32_t> BlockCards;
    Int16 BlockCount = 0;
    // Where the keys carry what is held: the pointer the library's drag
    // was last given.
    int CarryX = 0;
    int CarryY = 0;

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
    void mnuUndo_Click();
    void mnuRedo_Click();
    void mnuMark_Click();
    void mnuUndoMark_Click();

    // ---- mouse ---------------------------------------------------------------
    // x and y in pixels of the client area; button as kLeftButton etc.
    void MouseDown(int button, int shift, float x, float y);
    void MouseMove(int button, int shift, float x, float y);
    void MouseUp(int button, int shift, float x, float y);
    void DblClick();
    // The window lost the pointer or the keyboard to a menu, another window
    // or the window manager while cards were held: they go back as a refused
    // drop sends them, and the release that never comes cannot drop them.
    void PickUpLost();

    // ---- moves ---------------------------------------------------------------
    Int16 FindPlay(Int16 Source);
    void PlayCard(Int16 col, Int16 card);
    void MoveStack(float X, float Y);

    // ---- moves by card and place -----------------------------------------------
    // What the mouse does, asked for by card and place instead of by pointer,
    // so that anything may move cards as a player would: the same rules,
    // journal records, card library calls and jokers as the gesture. Each
    // returns whether the move was made; a move refused changes nothing.

    // Where the card lies now: a free cell, a foundation or a column (its row
    // is the card's User3), or nowhere for a joker.
    Place WhereIs(Int16 card) const;
    // Plays a free card (a column's top card or a free-cell card) to the first
    // place that takes it, as a right-click on it does.
    bool PlayFreeCard(Int16 card);
    // Moves the run from head, a covered column card, to the first column that
    // takes it, as a right-click on the head does.
    bool MoveRunFrom(Int16 head);
    // Drops a free card, or the run from a covered column card, on place, as
    // picking it up and letting go there does.
    bool DropOn(Int16 card, Place place);

    // ---- carried by the keys -------------------------------------------------
    // The keyboard's pick-up, carry and drop, by card and place: what a press,
    // the drag and a release make, with the same rules, jokers, records and
    // drawing.

    // Picks up card as a press on it would: a free card alone, a covered
    // column card with the run on it when that may travel. Returns whether
    // anything is held. Whatever was held before goes back first.
    bool Lift(Int16 card);
    // Whether cards are held, by the keys or by the mouse.
    bool Holding() const { return Dragging == kSet || BlockPending == kSet; }
    // Draws what is held over place, a little below and right of where it
    // would land there, as a drag draws it under the pointer.
    void CarryOver(Place place);
    // Lets what is held go on place, as a release over it would: a column
    // (any of its cards), a free cell, or a foundation (an empty one stands
    // for the card's own). Nowhere puts it back as a refused drop does.
    // Returns whether the move was made.
    bool LetGoOn(Place place);
    // Takes the next joker still on the table into the hand, joker 110
    // first, as clicking it does. Returns whether one was taken.
    bool TakeJoker();

    // ---- history -------------------------------------------------------------
    void PostToUndo(Int16 card, Int16 arrayid, Int16 Counter);
    void PostToUndo(const UndoRecord& record) { PostToUndo(record.card, record.arrayid, record.Counter); }
    void Undo();
    // Makes again the move Undo took back last, as it was first made.
    void Redo();

    // ---- celebration and apology ---------------------------------------------
    void Finale();
    void Appologize(const std::string& description);

    CardLibrary& cardlib() { return lib; }
    const CardLibrary& cardlib() const { return lib; }
    HWnd window() const { return hWnd; }

private:
    void AbandonDrag();
    // The handlers' one way out of an error: whatever was picked up is let
    // go, and the apology follows.
    void Guarded(void (Game::*handler)(float, float), float x, float y);
    // moves/
    void RightButtonDown(float x, float y);
    bool MoveRun(Int16 head, Int16 column);
    void PickUp(float x, float y);
    bool TakeHold();
    void TrackDrag(float x, float y);
    void SingleDrop(float x, float y);
    void StackDrop(float x, float y);
    // Where a card picked up at (x, y) lay, with its column field.
    Place PlaceAt(int x, int y, int column) const;
    bool DropCardOn(Int16 card, Place from, Place to);
    bool LetGoCard(Place to);
    bool LetGoRun(Place to, int px, int py);
    bool DropRunOn(Int16 head, Place to, int grabX, int grabY, int headY);
    void CarryRun(Int16 head, Place to, int grabX, int grabY, int headY, int headCounter);
    void MoveCard(Int16 card, Place from, Place to);
    void CarryCard(Int16 card, Place from, Place to);
    bool SpendJoker();
    // table/CardPlaces.cpp: a card or a run leaving its place or arriving at
    // another, the bookkeeping every move and Undo share.
    void CardLeaves(Int16 card, Place from);
    void TopCardsLeave(Int16 column, int count = 1);
    void FreeCellEmpties(Int16 cell);
    void FreeCellTakes(Int16 cell, Int16 card);
    void FoundationTakes(int suit, int value, Int16 card);
    void FoundationGivesUp(Int16 foundation, Int16 card);
    void ColumnTakes(Int16 column, Int16 card);
    Int16 CoverColumnTop(Int16 column);
    void LayOnColumnTop(Int16 column, Int16 card);
    void RunArrives(Int16 column, const std::vector<std::int32_t>& cards);
    void PostRunRecords(const std::vector<std::int32_t>& cards, Int16 column, int headRow, int headCounter, int headY);
    void MoveCardTo(Int16 card, int x, int y);
    // history/
    void UndoSteps();
    void JournalMustHold(int records);
    void UndoCard(UndoRecord r);
    void UndoStack(UndoRecord header);
    void RedoSteps();
    // shell/
    void FinaleScatterPass();
    void FinaleRowsPass();

    CardLibrary& lib;
    WindowSystem& ws;
    Random& rnd;
    HWnd hWnd;
};

// The nearest integer, a half going to the even neighbour.
int RoundHalfEven(double value);

} // namespace quorvel
