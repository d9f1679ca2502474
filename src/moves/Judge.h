#pragma once

#include "table/Game.h"

namespace quorvel {

// The ways a move is asked for. The keys' Enter plays as a right-click does;
// Space and the digits let go as a drop does, and so do the hint's step and
// the demo; Send home sends each card as a right-click would; Redo makes
// again a move made before from this very position.
enum class Gesture { RightClick, Drop, Redo };

// Where the gestures differ, and only there: whether the rules are asked at
// all, and whether a joker held is offered to the move. An offered joker
// lets any card into an empty column and a stack of several go anywhere,
// whatever it is, and the move pays with it whenever it is such a move,
// needed or not: a king into an empty column spends it too, and a stack so
// moved also empties the journal. A joker not offered stays held.
struct GestureTerms {
    bool asksRules;
    bool offersJoker;
};

constexpr GestureTerms TermsOf(Gesture gesture)
{
    switch (gesture) {
    case Gesture::RightClick:
        return {true, false};
    case Gesture::Drop:
        return {true, true};
    case Gesture::Redo:
        break;
    }
    return {false, false};
}

// A move as the judge hears it: card, alone or the head of count cards
// lying on it in column from at row, for place to.
struct Move {
    Int16 card = 0;
    Place from;
    int row = 0;
    int count = 1;
    Place to;
};

// Whether the move may be made, and what it costs: the joker held, and with
// it, for a stack, every move the journal holds.
struct Ruling {
    bool allowed = false;
    bool spendsJoker = false;
    bool forgetsJournal = false;
};

// The one judge of every move, whatever asks for it: the mouse, the keys,
// the hint, the demo, Send home, Redo. It reads the table, the hand's jokers
// and the rules (moves/Rules.h), and changes nothing.
class Judge {
public:
    explicit Judge(const Game& game);

    // The move of card from where it lies now to place: the card alone when
    // it is free, the card and every card on it when it is a covered column
    // card.
    Move MoveOf(Int16 card, Place to) const;

    Ruling Rule(const Move& move, Gesture gesture) const;
    bool Allows(const Move& move, Gesture gesture) const { return Rule(move, gesture).allowed; }

    // Whether the stack of move may be taken up and carried: as if card by
    // card through the open free cells, or whatever it is with a joker
    // offered.
    bool MayLift(const Move& move, Gesture gesture) const;

private:
    bool JokerOffered(Gesture gesture) const;
    Ruling RuleOnCard(const Move& move, bool joker) const;
    Ruling RuleOnStack(const Move& move, bool joker) const;
    bool Travels(const Move& move, bool joker) const;

    const Game& game;
    const CardLibrary& lib;
    const Table& table;
};

} // namespace quorvel
