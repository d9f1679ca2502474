#pragma once

// What the Hint command shows, and the verdict the status line keeps at its
// right: read from the search's answer for the table as it stands.
//
// Plain C++ on the event thread. The search itself runs wherever the shell
// runs it (the window, on a thread of its own): this class hands out the
// position to search and takes the answer back, and drops an answer that
// comes for a table the player has since moved on from.

#include "moves/Solver.h"
#include "shell/HintLine.h"
#include "shell/TableAreas.h"

#include <optional>
#include <string>
#include <vector>

namespace quorvel {

class Game;
class WindowSystem;

class Hint {
public:
    explicit Hint(const Game& game) : game_(game) {}

    // Reads the table afresh after anything that may have moved a card or
    // spent a joker. Search: the table changed and its answer must be
    // searched for: the caller searches Position() and hands the outcome to
    // Found. Answered: the table changed and its answer is known at once,
    // from the rest of the last winning line, which still wins.
    enum class Change { None, Answered, Search };
    Change PositionChanged();
    const SolverPosition& Position() const { return position_; }
    // The search's outcome for position; ignored when the table has moved on
    // from it, or when the search was cancelled. more: a search with a larger
    // budget goes on for the verdict, and its outcome follows.
    void Found(const SolverPosition& position, const SolverResult& result, bool more = false);
    // Whether the answer for the table now is known.
    bool Known() const { return answer_.has_value(); }

    // What the answer for the table now says of the deal: won already; can
    // be won, a line being known; lost, proven so with the jokers held
    // counted; or not known (no answer yet, a search that gave up, or jokers
    // in hand left uncounted).
    enum class Outlook { Unknown, Won, Winnable, Lost };
    Outlook Prospect() const;

    // A few words a player reads at a glance: "Won" on a table already won;
    // "Searching…" while a search with a larger budget goes on after the
    // hint's left the answer open; empty while the answer is unknown and
    // when the search gave up.
    std::string Verdict() const;

    // The next move of the winning line known for the table now. A move
    // that spends a joker needs one in hand: while none is held, the step
    // is to take joker first (the line's move is the one after that), and
    // the marks show that joker alone. Taking it changes nothing the search
    // counts (a joker on the table is as good as one held), so the next
    // Hint shows the move itself.
    //
    // A drop (the mouse's, Space's and the digits', and the step the hint
    // and the demo make) spends a joker held on any run it moves and on any
    // card it puts into an empty column, needed or not; a right-click or
    // Enter never spends one (moves/Judge.h). The line spends one only where
    // it must. So the joker is taken just before its move, never earlier. A
    // player who holds one already and drops a card or a run where it
    // spends it for nothing may leave the rest of the line short of a
    // joker: the table is then searched anew.
    struct Step {
        LineMove move;
        int joker = 0; // the joker to take first; 0 when none is needed
    };
    std::optional<Step> NextStep() const;

    // The areas of the table to mark for the next step: the card, or the run
    // from its head, and its destination; or the joker to take. When there
    // is no line to show, a message box says why and nothing is marked.
    // Nothing at all while the answer is unknown, or once the deal is won.
    std::vector<TableArea> Show(WindowSystem& windows) const;

private:
    const Game& game_;
    SolverPosition position_;
    std::optional<SolverResult> answer_;
    bool read_ = false;
    bool deciding_ = false;
    HintLine line_;
};

} // namespace quorvel
