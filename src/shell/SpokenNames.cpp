/*
 * Puts the table and what happens on it into short English phrases to be read aloud. Names of
 * cards and places are read from the live game; the account of a command comes from comparing two
 * SpokenTable snapshots, one taken before it and one after, which WhatHappened turns into a
 * sentence. WhatTheKeyDid covers keys that changed no card, such as an arrow at the edge or a
 * refused drop. Phrases are put together in lower case and given their capital last, so the same
 * pieces serve at the start of a sentence and inside it. The game is only read here.
 */
#include "shell/SpokenNames.h"

#include "common/CardIdentity.h"
#include "moves/GamePosition.h"
#include "moves/Mover.h"
#include "moves/Rules.h"
#include "table/Game.h"

#include <cctype>
#include <vector>

namespace quorvel {
namespace {

// Indexed by rank, ace 1 to king 13; the empty word at 0 keeps the index equal to the rank.
constexpr const char* kRankWords[] = {"",      "ace",  "two", "three", "four",  "five", "six",
                                      "seven", "eight", "nine", "ten",  "jack", "queen", "king"};
// Indexed by suit number from 1. The same numbers index the foundations in PlaceName, so the order
// must stay that of SuitOf.
constexpr const char* kSuitWords[] = {"", "clubs", "diamonds", "spades", "hearts"};

std::string Capital(std::string words)
{
    // std::toupper is undefined for a negative char, hence the cast to unsigned char.
    if (!words.empty())
        words[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(words[0])));
    return words;
}

std::string Lower(std::string words)
{
    // SuitWords passes an empty string here for a suit out of range, which has no first letter to
    // change.
    if (!words.empty())
        words[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(words[0])));
    return words;
}

std::string Cards(int count) { return std::to_string(count) + (count == 1 ? " card" : " cards"); }

// A card and the cards lying on it, as they move together.
std::string CardAndRun(int card, int count)
{
    std::string words = Lower(CardName(card));
    // count includes the card itself, so a run of three reads "seven of hearts with 2 cards".
    if (count > 1)
        words += " with " + Cards(count - 1);
    return words;
}

// A place as the end of "cannot go on": "column 4", "free cell 2", "the
// foundation".
std::string PlaceWords(Place place)
{
    switch (place.kind) {
    case Place::Kind::FreeCell:
        return "free cell " + std::to_string(place.index);
    case Place::Kind::Foundation:
        return "the foundation";
    case Place::Kind::Column:
        return "column " + std::to_string(place.index);
    case Place::Kind::Nowhere:
        break;
    }
    return "the table";
}

// Where a move goes, after "to": the card it lands on and its column, the
// empty column, the free cell or the foundation. covering is the card it
// lands on, 0 for none. The column is named with the card, so that the
// player need not remember where that card lies.
std::string Destination(Place place, int covering)
{
    if (!place.IsColumn())
        return PlaceWords(place);
    const std::string column = "column " + std::to_string(place.index);
    // Covering the eight of spades in column 5 gives "the eight of spades in column 5"; covering 0
    // gives "empty column 5".
    return covering != 0 ? "the " + Lower(CardName(covering)) + " in " + column : "empty " + column;
}

int RunLength(const Game& game, int card)
{
    const Table& table = game.table();
    const Place at = table.WhereIs(static_cast<Int16>(card));
    if (!at.IsColumn())
        return 1;
    // Rows count from 1 at the far end, so the card in row 5 of a column of 7 heads a run of 7 - 5
    // + 1 = 3, itself included.
    return table.ColumnHeight(at.index) - table.RowOf(static_cast<Int16>(card)) + 1;
}

// The one move between two tables: every card that changed place went to
// the same place. head is the one the others lie on; 0 when the change is no
// single move.
struct OneMove {
    int head = 0;
    int count = 0;
    Place to;
    int covering = 0;
};

// The card a column card lies on in a table, 0 for none.
int CardBelow(const SpokenTable& table, int card)
{
    // Cards are numbered from 1 and the snapshot's arrays from 0. The card must be one of the
    // deck: a joker has no entry.
    const Place at = table.place[card - 1];
    if (!at.IsColumn())
        return 0;
    // For a card in row 1 this is 0, a row no column card has, so the search finds nothing and the
    // answer is 0.
    const int below = table.row[card - 1] - 1;
    for (int i = 0; i < kDeckSize; ++i)
        if (table.place[i] == at && table.row[i] == below)
            return i + 1;
    return 0;
}

// The cards from a column card to the column's top, as a move takes them.
int RunFrom(const SpokenTable& table, int card)
{
    const Place at = table.place[card - 1];
    if (!at.IsColumn())
        return 1;
    int count = 0;
    // The card's own row passes the test too, so a top card counts 1, as in RunLength.
    for (int i = 0; i < kDeckSize; ++i)
        count += table.place[i] == at && table.row[i] >= table.row[card - 1] ? 1 : 0;
    return count;
}

// Compares the snapshots card by card and gathers those that changed place or row. An empty
// OneMove, with head 0, means that nothing moved or that cards went to different places.
OneMove MoveBetween(const SpokenTable& before, const SpokenTable& after)
{
    OneMove move;
    for (int i = 0; i < kDeckSize; ++i) {
        if (before.place[i] == after.place[i] && before.row[i] == after.row[i])
            continue;
        if (move.count > 0 && !(after.place[i] == move.to))
            return {};
        // The head is the moved card with the lowest row where it landed: of an eight now in row 5
        // and a seven in row 6, the eight. The count is tested first because head is still 0 then,
        // and head - 1 would index before the array.
        if (move.count == 0 || after.row[i] < after.row[move.head - 1])
            move.head = i + 1;
        move.to = after.place[i];
        ++move.count;
    }
    if (move.count == 0)
        return {};
    // Looked up in the later table, where the head already lies on the card it covers.
    move.covering = CardBelow(after, move.head);
    return move;
}

// Send home moves several cards at once, each to its foundation: counted,
// or 0 when any card moved went elsewhere.
int CardsSentHome(const SpokenTable& before, const SpokenTable& after)
{
    int sent = 0;
    for (int i = 0; i < kDeckSize; ++i) {
        if (before.place[i] == after.place[i] && before.row[i] == after.row[i])
            continue;
        // One card that went anywhere else makes this some other change, so the count so far is
        // dropped.
        if (!after.place[i].IsFoundation())
            return 0;
        ++sent;
    }
    return sent;
}

std::string MoveWords(const OneMove& move) { return CardAndRun(move.head, move.count) + " to " + Destination(move.to, move.covering); }

int JokerNumber(int joker) { return joker == kJoker1 ? 1 : 2; }

std::string JokerWord(int index) { return "joker " + std::to_string(index + 1); }

// Several moves undone at once: how many, and the last of them, which is
// the move Redo would make first, where the table now stands.
std::string MovesUndone(const SpokenTable& before, const SpokenTable& after)
{
    // Both callers have checked that the count of moves went down, so this is at least 1.
    const int undone = before.movesMade - after.movesMade;
    std::string words = std::to_string(undone) + (undone == 1 ? " move" : " moves") + " undone";
    // The card is looked up in the snapshot's arrays, which hold deck cards only, so 0 and jokers
    // are kept out. The table is already the one after the undo, so the card's present place is
    // where it went back to.
    if (after.redoCard != 0 && IsDeckCard(after.redoCard))
        words += ". Last undone: " + CardAndRun(after.redoCard, RunFrom(after, after.redoCard)) + " back to "
            + Destination(after.place[after.redoCard - 1], CardBelow(after, after.redoCard));
    return words;
}

// What is in the hand of jokers, for a J that found none left to take.
std::string JokersLeft(const Game& game)
{
    const JokerState first = game.hand().StateOf(kJoker1);
    const JokerState second = game.hand().StateOf(kJoker2);
    if (first == JokerState::Held && second == JokerState::Held)
        return "Both jokers held";
    if (first == JokerState::Spent && second == JokerState::Spent)
        return "No joker left: both spent";
    // With neither joker on the table and the two not alike, one is held and the other spent, so
    // one flag names both.
    const bool firstHeld = first == JokerState::Held;
    return "No joker left to take: joker " + std::string(firstHeld ? "1" : "2") + " held, joker "
        + (firstHeld ? "2" : "1") + " spent";
}

std::string NothingFurther(PlayKey key)
{
    switch (key) {
    case PlayKey::Left: return "Nothing further left";
    case PlayKey::Right: return "Nothing further right";
    case PlayKey::Up: return "Nothing further up";
    case PlayKey::Down: return "Nothing further down";
    // Tab and the digits have no edge to run into, so they get no words.
    default: return "";
    }
}

} // namespace

std::string CardName(int card)
{
    if (IsJoker(card))
        return "Joker " + std::to_string(JokerNumber(card));
    // Must come before the word tables are read: a number outside the deck would give them a wrong
    // index.
    if (!IsDeckCard(card))
        return "No card";
    return Capital(std::string(kRankWords[RankOf(card)]) + " of " + kSuitWords[SuitOf(card)]);
}

// A suit out of range gives an empty string instead of reading past the table.
std::string SuitName(int suit) { return suit >= 1 && suit <= kSuits ? Capital(kSuitWords[suit]) : ""; }

std::string CardWords(int card) { return Lower(CardName(card)); }

std::string SuitWords(int suit) { return Lower(SuitName(suit)); }

std::string RankWords(int rank) { return rank >= 1 && rank <= kRanks ? kRankWords[rank] : ""; }

std::string PlaceName(const Game& game, Place place)
{
    const std::string index = std::to_string(place.index);
    switch (place.kind) {
    case Place::Kind::FreeCell: {
        const int card = game.table().FreeCellCard(place.index);
        return "Free cell " + index + ", " + (card != 0 ? Lower(CardName(card)) : "empty");
    }
    case Place::Kind::Foundation: {
        const int value = game.table().Foundation(1, place.index);
        // A foundation's index is also its suit number: foundation 4 is read as hearts.
        const std::string suit = Lower(SuitName(place.index));
        if (value == 0)
            return "Foundation, " + suit + ", empty";
        // Tested before the rank is named, so a full foundation is "complete" and not "up to
        // king".
        if (IsFoundationComplete(value))
            return "Foundation, " + suit + ", complete";
        return "Foundation, " + suit + ", up to " + kRankWords[value];
    }
    case Place::Kind::Column: {
        const int height = game.table().ColumnHeight(place.index);
        // An empty column has no top card to name, so it is answered first.
        if (height == 0)
            return "Column " + index + ", empty";
        return "Column " + index + ", " + Cards(height) + ", " + Lower(CardName(game.table().TopCard(place.index)))
            + " on top";
    }
    case Place::Kind::Nowhere:
        break;
    }
    return "Nowhere";
}

std::string CardWhereItLies(const Game& game, int card)
{
    const Place at = game.table().WhereIs(static_cast<Int16>(card));
    switch (at.kind) {
    case Place::Kind::Column: {
        // RunLength counts the card itself; one less is the number lying on it, 0 for the top
        // card.
        const int above = RunLength(game, card) - 1;
        return CardName(card) + ", column " + std::to_string(at.index) + ", "
            + (above == 0 ? std::string("top card") : "under " + Cards(above));
    }
    case Place::Kind::FreeCell:
        return CardName(card) + ", free cell " + std::to_string(at.index);
    case Place::Kind::Foundation:
        return CardName(card) + ", on its foundation";
    case Place::Kind::Nowhere:
        break;
    }
    return CardName(card);
}

std::string JokerName(const Game& game, int joker)
{
    const std::string name = CardName(joker);
    switch (game.hand().StateOf(joker)) {
    case JokerState::Held:
        return name + ", in hand";
    case JokerState::Spent:
        return name + ", spent";
    case JokerState::OnTable:
        break;
    }
    return name + ", on the table";
}

// Copies out all that WhatHappened compares, so the snapshot stays as it was while the game plays
// on. Take one before the command and one after.
SpokenTable SpokenTableOf(const Game& game)
{
    SpokenTable table;
    const Table& cards = game.table();
    for (Int16 card = 1; card <= kDeckSize; ++card) {
        const Place at = cards.WhereIs(card);
        table.place[card - 1] = at;
        // On a foundation the rank stands in for the row, so a card there does not seem to move
        // when others join it. A free cell has no rows and gets 0.
        table.row[card - 1] = at.IsColumn() ? cards.RowOf(card) : at.IsFoundation() ? RankOf(card) : 0;
    }
    table.won = IsWon(game);
    for (int j = 0; j < 2; ++j) {
        const int joker = j == 0 ? kJoker1 : kJoker2;
        table.joker[j] = game.hand().StateOf(joker);
    }
    const JournalStore& journal = game.journal();
    table.movesMade = journal.MovesMade();
    table.redoable = static_cast<int>(journal.RedoList().size());
    // The end of the redo list is the move Redo would make next; MovesUndone names it as the last
    // one undone.
    table.redoCard = journal.RedoList().empty() ? 0 : journal.RedoList().back().card;
    table.marks = journal.MarksSet();
    table.dealNumber = cards.DealNumber();
    return table;
}

// Gathers phrases in a fixed order: the deal or the move, then jokers and marks, then the win. The
// result is empty when nothing worth saying changed.
std::string WhatHappened(const SpokenTable& before, const SpokenTable& after, SpokenCommand command)
{
    std::vector<std::string> said;
    const OneMove move = MoveBetween(before, after);
    const bool cardsMoved = before.place != after.place || before.row != after.row;
    const auto backOnTable = [&](int j) {
        return before.joker[j] != JokerState::OnTable && after.joker[j] == JokerState::OnTable;
    };
    const bool jokersBack = backOnTable(0) || backOnTable(1);
    // Besides the two commands, a deal is known by an empty journal where something differs from
    // before. Undoing the only move also brings movesMade to 0 but leaves one move to redo, so it
    // is not taken for a deal.
    const bool dealt = command == SpokenCommand::Redeal || command == SpokenCommand::DealNumber
        || (after.movesMade == 0 && after.redoable == 0
            && (before.dealNumber != after.dealNumber || before.movesMade != 0 || before.redoable != 0 || cardsMoved
                || jokersBack));
    if (dealt) {
        // Redeal lays the same deal again, whether it was played or not.
        if (command == SpokenCommand::Redeal)
            said.push_back("Deal again");
        else
            said.push_back(after.dealNumber != 0 ? "Deal " + std::to_string(after.dealNumber) : "New deal");
    } else if (command == SpokenCommand::UndoMark) {
        // The mark is numbered from the earlier snapshot, the one that still shows the marks as
        // they were when the command was given.
        if (before.marks == 0)
            said.push_back("No mark to go back to");
        else if (after.movesMade < before.movesMade)
            said.push_back("Back to mark " + std::to_string(before.marks) + ": " + MovesUndone(before, after));
        else
            said.push_back("Back to mark " + std::to_string(before.marks) + ": no move made since it");
    } else if (after.movesMade < before.movesMade) {
        // A single step names its card and where it went back to. Several steps, or a change that
        // is no single move, are counted by MovesUndone instead.
        const int undone = before.movesMade - after.movesMade;
        if (undone == 1 && move.head != 0)
            said.push_back("Undone: " + CardAndRun(move.head, move.count) + " back to "
                           + Destination(move.to, move.covering));
        else
            said.push_back(MovesUndone(before, after));
    } else if (after.movesMade > before.movesMade || cardsMoved) {
        // The count is tried before the single move, because two cards sent to the same foundation
        // would also pass MoveBetween as one run. A lone card sent home is named as a move.
        const int home = CardsSentHome(before, after);
        const std::string words = home > 1 ? std::to_string(home) + " cards to the foundations"
            : move.head != 0              ? MoveWords(move)
                                          : "Cards moved";
        // Only Redo makes a move again: a move made anew is never "redone",
        // though it be the very move Redo would have made.
        said.push_back(command == SpokenCommand::Redo ? "Redone: " + words : Capital(words));
    } else if (command == SpokenCommand::SendHome) {
        // Reached only when no card moved and the count of moves stayed the same.
        said.push_back("No card to send home");
    }
    // A deal may bring the jokers back and change the marks by itself, so neither is spoken of
    // after one.
    if (!dealt) {
        const auto held = [](const SpokenTable& t, int j) { return t.joker[j] == JokerState::Held; };
        for (int j = 0; j < 2; ++j) {
            if (before.joker[j] == JokerState::OnTable && held(after, j)) {
                const bool both = held(after, 0) && held(after, 1);
                said.push_back(Capital(JokerWord(j)) + " taken" + (both ? ": both jokers held" : ""));
            } else if (before.joker[j] != JokerState::Spent && after.joker[j] == JokerState::Spent) {
                // Said whether the joker was in hand or still on the table before.
                said.push_back(Capital(JokerWord(j)) + " spent");
            }
        }
        // Only a mark added is announced; a lower count passes in silence.
        if (after.marks > before.marks)
            said.push_back("Position marked: mark " + std::to_string(after.marks) + " of "
                           + std::to_string(JournalStore::kMarks));
    }
    if (after.won && !before.won)
        said.push_back("Won");
    // Phrases are joined by ". " with no stop at the end: "Seven of hearts to the foundation.
    // Won".
    std::string sentence;
    for (const std::string& words : said)
        sentence += (sentence.empty() ? "" : ". ") + words;
    return sentence;
}

std::string WhatTheKeyDid(const Game& game, const HeardKey& heard, int carried, Place cursor)
{
    // The celebration answers no key of play: the player hears the way on.
    if (IsWon(game))
        return "Won. F2 deals a new deal, Ctrl+R deals this one again";
    // The carry ended. Escape is a put-back; by another key, with a card given, it is told as a
    // refused drop on the cursor's place.
    if (heard.carriedBefore && !heard.carriedAfter) {
        if (heard.key == PlayKey::PutBack)
            return "Put back";
        if (carried != 0)
            return RefusedOn(game, carried, cursor);
    }
    // A carry that has just begun gets no words here; PickedUp has the sentence for it.
    if (heard.carriedBefore != heard.carriedAfter)
        return "";
    switch (heard.key) {
    case PlayKey::Joker:
        return JokersLeft(game);
    case PlayKey::Play:
    case PlayKey::LiftOrDrop:
        if (heard.carriedBefore)
            return "";
        return heard.card != 0 ? Refused(heard.card) : "Nothing here to move";
    case PlayKey::PutBack:
        // carriedBefore can only be true here if the cards are still carried, since a carry that
        // ended was answered above.
        return heard.carriedBefore ? "" : "Nothing carried to put back";
    default:
        // A cursor that moved needs no excuse; only an arrow that found no way on is answered.
        return heard.cursorMoved ? "" : NothingFurther(heard.key);
    }
}

std::string Refused(int card) { return CardName(card) + " cannot move"; }

std::string RefusedOn(const Game&, int card, Place place)
{
    return CardName(card) + " cannot go on " + PlaceWords(place);
}

std::string PickedUp(const Game& game, int card)
{
    // CardAndRun starts in lower case, so the capital is put back: "Seven of hearts with 2 cards
    // picked up".
    return Capital(CardAndRun(card, RunLength(game, card))) + " picked up";
}

std::string HintSentence(const Game& game, const Hint::Step& step)
{
    // A step that takes a joker is answered before its move is looked at.
    if (step.joker != 0)
        return "Hint: take a joker, J";
    const Place to = PlaceOf(step.move.to);
    // The hinted move is not made yet, so the card it would cover is still the top card of the
    // target column. After a move, CardBelow has to find it under the head instead.
    const int covering = to.IsColumn() ? game.table().TopCard(to.index) : 0;
    return "Hint: " + CardAndRun(step.move.card, step.move.count) + " to " + Destination(to, covering);
}

} // namespace quorvel
