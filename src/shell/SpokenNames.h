#pragma once

// The table in words, for a player who hears it instead of seeing it: the
// name of each place and of each card where it lies, and a short sentence
// for what an input did. Plain C++, read from the game's state; the window
// hands the words to the screen reader (qt/TableSpeech.h).

#include "common/CardIdentity.h"
#include "shell/Hint.h"
#include "shell/KeyboardPlay.h"
#include "table/HandState.h"
#include "table/Place.h"

#include <array>
#include <string>

namespace quorvel {

class Game;

// "Seven of hearts", "Ace of spades", "Joker 1", "Joker 2"; the deck's ids
// and the jokers'.
std::string CardName(int card);
// "Clubs", "Diamonds", "Spades", "Hearts" for suit 1..4.
std::string SuitName(int suit);
// The same words inside a sentence: "king of spades", "joker 1", "clubs";
// a rank from 1, ace, to 13, king.
std::string CardWords(int card);
std::string SuitWords(int suit);
std::string RankWords(int rank);

// A place as the player finds it: "Free cell 2, empty", "Free cell 2, seven
// of hearts", "Foundation, hearts, up to five", "Column 3, empty", "Column 3,
// 5 cards, seven of hearts on top".
std::string PlaceName(const Game& game, Place place);
// A card where it lies: "Seven of hearts, column 3, top card", "Nine of
// clubs, column 3, under 2 cards"; a free cell's or a foundation's card is
// named with its place.
std::string CardWhereItLies(const Game& game, int card);
// "Joker 1, on the table", "Joker 2, in hand", "Joker 1, spent".
std::string JokerName(const Game& game, int joker);

// The table as the sentences compare it: where every card lies, the jokers,
// the journal and the deal. Taken after each input; what changed between
// two is what the input did.
struct SpokenTable {
    // Index card - 1: the place it lies in and its row there (1 nearest the
    // top row in a column, its rank on a foundation, 0 in a free cell).
    std::array<Place, kDeckSize> place{};
    std::array<int, kDeckSize> row{};
    // Per joker (110, 111).
    std::array<JokerState, 2> joker{};
    int movesMade = 0;
    int redoable = 0;
    // The card Redo would move next, 0 when there is none.
    int redoCard = 0;
    int marks = 0;
    long dealNumber = 0;
    bool won = false;
    bool operator==(const SpokenTable&) const = default;
};
SpokenTable SpokenTableOf(const Game& game);

// The commands whose words the change of the table alone cannot tell: the
// same deal dealt again, a move made again rather than made anew, a command
// that found nothing to do.
enum class SpokenCommand { None, Deal, DealNumber, Redeal, Undo, Redo, Mark, UndoMark, SendHome };

// What happened between two tables, as one short sentence, empty when
// nothing a player would be told of changed: "Seven of hearts to the eight
// of spades in column 5", "Nine of clubs with 2 cards to empty column 4",
// "Undone: ...", "Redone: ..." (after Redo only), "Deal 1234", "New deal",
// "Deal again" (after Redeal, even of a deal not yet touched), "Joker 1
// taken", "Position marked: mark 2 of 5", "Back to mark 2: 3 moves undone.
// Last undone: ...", "4 cards to the foundations" after Send home, and
// "Won" after the move that won. A command that changed nothing says so:
// "No mark to go back to", "No card to send home".
std::string WhatHappened(const SpokenTable& before, const SpokenTable& after,
                         SpokenCommand command = SpokenCommand::None);

// A key of play as the table heard it, for what it says when the table
// did not change.
struct HeardKey {
    PlayKey key = PlayKey::Play;
    bool carriedBefore = false; // cards were carried when it was pressed
    bool carriedAfter = false;
    int card = 0;               // the card under the cursor then, 0 for none
    bool cursorMoved = false;
};
// What such a key says: a refusal ("Seven of hearts cannot move", "Seven of
// hearts cannot go on column 4"), "Put back", an edge of the table
// ("Nothing further left"), the jokers when none is left to take, and the
// way on once the deal is won. carried: the card the keys carried, cursor:
// where the cursor stands now. Empty when the key needs no answer.
std::string WhatTheKeyDid(const Game& game, const HeardKey& heard, int carried, Place cursor);

// An input that moved nothing: "Seven of hearts cannot move", or, for cards
// let go on a place that refused them, "Seven of hearts cannot go on column
// 4".
std::string Refused(int card);
std::string RefusedOn(const Game& game, int card, Place place);
// Cards picked up by the keys: "Seven of hearts picked up", "Nine of clubs
// with 2 cards picked up".
std::string PickedUp(const Game& game, int card);

// The hint's step: "Hint: ten of clubs to free cell 1", "Hint: take a joker".
std::string HintSentence(const Game& game, const Hint::Step& step);

} // namespace quorvel
