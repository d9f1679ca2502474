/*
 * Flattens the game, the journal, the celebration flag and the library's card records into one map
 * from name to int, then compares two such maps. StateOf only reads, so a test can call it before
 * and after a move and hand both results to Differences. Lists of varying length put their size in
 * the map along with their entries, so growth or shrinkage shows up as entries that are new or
 * gone.
 */
#include "support/TableState.h"

#include "support/Cards.h"
#include "table/Geometry.h"

#include <sstream>

namespace quorvel::testing {

TableState StateOf(Game& g, CardTable& lib, const Celebration& celebration)
{
    TableState s;
    auto put = [&s](const std::string& name, int value) { s[name] = value; };
    auto at = [](const char* name, int a, int b) {
        return std::string(name) + "(" + std::to_string(a) + "," + std::to_string(b) + ")";
    };
    // Row 0 is included because it holds the ids of the cards in the free cells and on top of the
    // foundations.
    for (int r = 0; r <= kDeckSize; ++r) {
        for (int c = 1; c <= 8; ++c)
            put(at("Tableau", r, c), g.table().Tableau(r, c));
    }
    for (int c = 1; c <= 8; ++c)
        put("ColumnHeight(" + std::to_string(c) + ")", g.table().ColumnHeight(c));
    for (int row = 1; row <= 2; ++row) {
        for (int i = 1; i <= 4; ++i) {
            put(at("FreeCell", row, i), g.table().FreeCell(row, i));
            put(at("Foundation", row, i), g.table().Foundation(row, i));
        }
    }
    put("FreeCellsOpen", g.table().FreeCellsOpen());
    put("UndoCount", g.journal().UndoCount());
    // Stops at UndoCount, so whatever lies in the slots above it does not count as a difference.
    for (int i = 1; i <= g.journal().UndoCount(); ++i) {
        const UndoRecord& r = g.journal().UndoList(i);
        // Packs three fields into one number that can still be read by eye: card 27, arrayid 3,
        // Counter 12 becomes 27003012. The fields stay apart while arrayid and Counter are each
        // between 0 and 999.
        put("UndoList(" + std::to_string(i) + ")", r.card * 1000000 + r.arrayid * 1000 + r.Counter);
    }
    for (int m = 1; m <= 5; ++m)
        put("Marks(" + std::to_string(m) + ")", g.journal().Marks(m));
    put("RedoList size", static_cast<int>(g.journal().RedoList().size()));
    for (std::size_t i = 0; i < g.journal().RedoList().size(); ++i) {
        const RedoStep& step = g.journal().RedoList()[i];
        const std::string name = "RedoList[" + std::to_string(i) + "].";
        put(name + "card", step.card);
        // Kind and index share one number: a kind whose value is 2 with index 5 gives 205.
        put(name + "to", static_cast<int>(step.to.kind) * 100 + step.to.index);
        put(name + "run", step.run ? 1 : 0);
        put(name + "headCounter", step.headCounter);
    }
    put("Dragging", g.hand().Dragging());
    put("BlockPending", g.hand().BlockPending());
    put("BlockDragging", g.hand().BlockDragging());
    put("Joker1Held", g.hand().Joker1Held());
    put("Joker2Held", g.hand().Joker2Held());
    put("FinaleRunning", celebration.FinaleRunning());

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

std::string Differences(const TableState& before, const TableState& after)
{
    std::ostringstream out;
    // This pass covers the names in before, whether changed or gone. If an undo takes UndoCount
    // from 5 to 4, UndoList(5) is reported as gone.
    for (const auto& [name, value] : before) {
        auto it = after.find(name);
        if (it == after.end())
            out << name << ": " << value << " -> gone; ";
        else if (it->second != value)
            out << name << ": " << value << " -> " << it->second << "; ";
    }
    // Names in both maps were compared above, so only those missing from before are left to
    // report.
    for (const auto& [name, value] : after) {
        if (!before.contains(name))
            out << name << ": new " << value << "; ";
    }
    return out.str();
}

} // namespace quorvel::testing
