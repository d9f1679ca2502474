/*
 * Flattens a table into named numbers so that two moments can be compared, and supplies the
 * layouts and pointer gestures that drag tests use. StateOf collects the values and Differences
 * turns two collections into text, empty when they agree. The DragFixture methods find points on
 * cards from their current library coordinates, send presses, moves and releases there, and report
 * the jokers as a bit mask.
 */
#include "moves/DragSupport.h"

#include "table/Geometry.h"

#include <sstream>

namespace quorvel::testing {

// Reads both the game's arrays and the card library, which record a card's place separately; a
// move that updates one and forgets the other shows up as a difference.
TableState StateOf(Game& g, CardTable& lib)
{
    TableState s;
    auto put = [&s](const std::string& name, int value) { s[name] = value; };
    auto at = [](const char* name, int a, int b) {
        return std::string(name) + "(" + std::to_string(a) + "," + std::to_string(b) + ")";
    };
    // The bounds come from the array itself, so cells past a column's height are compared too, and
    // a stale card left there is noticed.
    for (int r = g.Tableau.kRowLow; r <= g.Tableau.kRowHigh; ++r) {
        for (int c = 1; c <= 8; ++c)
            put(at("Tableau", r, c), g.Tableau(r, c));
    }
    for (int c = 1; c <= 8; ++c)
        put("ColumnHeight(" + std::to_string(c) + ")", g.ColumnHeight(c));
    for (int row = 1; row <= 2; ++row) {
        for (int i = 1; i <= 4; ++i) {
            put(at("FreeCell", row, i), g.FreeCell(row, i));
            put(at("Foundation", row, i), g.Foundation(row, i));
        }
    }
    put("FreeCellsOpen", g.FreeCellsOpen);
    put("UndoCount", g.UndoCount);
    // Records past UndoCount are left out, so what remains there after an undo makes no
    // difference.
    for (int i = 1; i <= g.UndoCount; ++i) {
        const UndoRecord& r = g.UndoList(i);
        // Packs a record into one number: card 5, arrayid 3, Counter 2 gives 5003002. The digits
        // stay apart only while arrayid and Counter lie within 0 to 999.
        put("UndoList(" + std::to_string(i) + ")", r.card * 1000000 + r.arrayid * 1000 + r.Counter);
    }
    for (int m = 1; m <= 5; ++m)
        put("Marks(" + std::to_string(m) + ")", g.Marks(m));
    put("Dragging", g.Dragging);
    put("BlockPending", g.BlockPending);
    put("BlockDragging", g.BlockDragging);
    put("Joker1Held", g.Joker1Held);
    put("Joker2Held", g.Joker2Held);
    put("FinaleRunning", g.FinaleRunning);

    std::vector<int> cards;
    for (int id = 1; id <= 52; ++id)
        cards.push_back(id);
    cards.push_back(kJoker1);
    cards.push_back(kJoker2);
    for (int id : cards) {
        const std::string name = CardName(id) + ".";
        put(name + "x", lib.GetCardX(id));
        put(name + "y", lib.GetCardY(id));
        put(name + "User3", lib.GetUser3(id));
        put(name + "User4", lib.GetUser4(id));
        put(name + "blocked", lib.GetCardBlocked(id));
        put(name + "disabled", lib.IsCardDisabled(id));
        put(name + "shown", lib.IsShown(id) ? 1 : 0);
    }
    put("library dragging", lib.IsDragging() ? 1 : 0);
    return s;
}

// Taking the first joker, for example, gives "J1.shown: 1 -> 0; Joker1Held: 0 -> -1; ". Tests
// compare against such text, so its format matters.
std::string Differences(const TableState& before, const TableState& after)
{
    std::ostringstream out;
    for (const auto& [name, value] : before) {
        auto it = after.find(name);
        if (it == after.end())
            out << name << ": " << value << " -> gone; ";
        else if (it->second != value)
            out << name << ": " << value << " -> " << it->second << "; ";
    }
    // Finds names the first loop cannot meet, such as UndoList(1) once UndoCount has gone from 0
    // to 1.
    for (const auto& [name, value] : after) {
        if (!before.contains(name))
            out << name << ": new " << value << "; ";
    }
    return out.str();
}

// All 52 cards are placed: 3 in free cells, 9 on foundations, 40 in columns. One free cell and
// column 8 stay empty.
Position SingleDropTable()
{
    return Position::Parse("fc: 8D KS 4S | "
                           "f: 5C 3S AH | "
                           "1: JC KC 2D 3H 5D 6C | "
                           "2: KD 2H 3D 4H 8S 7H | "
                           "3: QD 5S 6D JS TS 9H 8C | "
                           "4: 4D 7S 9D KH QC JD | "
                           "5: 9S 5H 6H TD QS TH JH | "
                           "6: AD | "
                           "7: 7C TC 6S QH 8H 7D 9C");
}

// The run TS 9H 8C ends column 2 and fits on JD in column 3 or JH in column 5. Three free cells
// and column 8 are open.
Position StackDropTable()
{
    return Position::Parse("fc: 7D | "
                           "f: 2C | "
                           "1: QS AH 3H 4H 6C KC | "
                           "2: 2D 9D QD TS 9H 8C | "
                           "3: AD 3D KH QC JD | "
                           "4: 6S 7S 8S JS 4C 5D 9S 2H | "
                           "5: AS 2S 3S 4S 3C 4D 5S 6H JH | "
                           "6: KS QH JC | "
                           "7: 5H 7H 8H TH 5C 7C 9C TC 6D 8D TD KD");
}

Position PickUpTable()
{
    return Position::Parse("f: 3C | "
                           "1: KC QD JC TD 9C 8D 7C | "
                           "2: 9S 8H 6C 5D | "
                           "3: TH 9D 8S | "
                           "4: 4C 5C 8C TC QC AD 2D | "
                           "5: 3D 4D 6D 7D JD KD AS | "
                           "6: 2S 3S 4S 5S 6S 7S TS | "
                           "7: JS QS KS AH 2H 3H 4H | "
                           "8: 5H 6H 7H 9H JH QH KH");
}

// With a card named, spot.at is an offset from that card's present top left corner; without one it
// is a point on the table. Call it before a move if the old place is wanted.
QPointF DragFixture::PointOf(const Spot& spot)
{
    if (spot.card.empty())
        return spot.at;
    int id = Card(spot.card);
    return QPointF(lib.GetCardX(id), lib.GetCardY(id)) + spot.at;
}

// The release is where the pointer ends, not the card's corner. The halfway stop gives the game a
// move before the final one.
void DragFixture::DragTo(const std::string& card, QPointF release, int button)
{
    QPointF from = GripOf(card);
    Press(from, button);
    Move((from + release) / 2);
    Move(release);
    Release(release, button);
}

void DragFixture::TakeJokers(int jokers)
{
    for (int joker : {kJoker1, kJoker2}) {
        // The argument is a mask, so one call can take neither joker, one or both.
        if (!(jokers & (joker == kJoker1 ? kJoker1Bit : kJoker2Bit)))
            continue;
        QPointF on(lib.GetCardX(joker) + 35, lib.GetCardY(joker) + 40);
        Press(on);
        Release(on);
    }
}

int DragFixture::JokersHeld() const
{
    return (game->Joker1Held == kSet ? kJoker1Bit : 0) | (game->Joker2Held == kSet ? kJoker2Bit : 0);
}

// A joker counts as spent once the library has it disabled, whereas JokersHeld reads the game's
// own flags.
int DragFixture::JokersSpent()
{
    return (lib.IsCardDisabled(kJoker1) == kSet ? kJoker1Bit : 0)
        | (lib.IsCardDisabled(kJoker2) == kSet ? kJoker2Bit : 0);
}

// Gives the journal one known entry, so that a test can tell a move that adds to it from one that
// empties it.
void DragFixture::SeedJournal()
{
    game->UndoList(1) = kEarlierMove;
    game->UndoCount = 1;
}

} // namespace quorvel::testing
