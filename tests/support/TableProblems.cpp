/*
 * Cross-checks the game's state against the card library's records and gathers what disagrees as
 * text, so one call can report several faults. TableProblems walks the free cells, foundations and
 * columns, entering each card id in one shared map; the map exposes a card found twice, and its
 * final size exposes missing ones. Drawing order, open drags and the jokers come after that, from
 * the library's side. JournalProblems is separate: it walks the undo records alone, newest to
 * oldest. Neither function changes the game, and values are range-checked before they serve as a
 * card id or loop bound.
 */
#include "support/TableProblems.h"

#include "table/JournalRecords.h"
#include "support/Cards.h"
#include "table/Geometry.h"

#include <algorithm>
#include <map>
#include <sstream>

namespace quorvel::testing {

std::string TableProblems(Game& g, CardTable& lib)
{
    std::ostringstream out;
    std::map<int, std::string> place;
    // Enters a card under the place it was found. emplace keeps the first entry when the id is
    // already there, so a duplicate is reported with both places. An id outside 1..52 is reported
    // but not entered, which leaves the map's size a count of distinct real cards.
    auto put = [&](int card, const std::string& where) {
        if (card < 1 || card > 52) {
            out << "card id " << card << " at " << where << "; ";
            return;
        }
        auto [it, fresh] = place.emplace(card, where);
        if (!fresh)
            out << CardName(card) << " both at " << it->second << " and " << where << "; ";
    };

    int open = 0;
    for (int i = 1; i <= 4; ++i) {
        // Row 1 of FreeCell holds the value of the card in the cell, 0 when empty, and row 2 the x
        // at which it is drawn. The card's id is kept elsewhere, in row 0 of Tableau, columns 1 to
        // 4.
        if (g.table().FreeCell(1, i) == 0) {
            ++open;
            continue;
        }
        int card = g.table().Tableau(0, i);
        put(card, "free cell " + std::to_string(i));
        // put has already reported a bad id; the library must not be asked about it.
        if (card < 1 || card > 52)
            continue;
        if (lib.GetCardValue(card) != g.table().FreeCell(1, i))
            out << "free cell " << i << " value disagrees with " << CardName(card) << "; ";
        if (lib.GetCardX(card) != g.table().FreeCell(2, i) || lib.GetCardY(card) != 0)
            out << CardName(card) << " is not drawn in free cell " << i << "; ";
        if (lib.GetCardBlocked(card) != 0)
            out << CardName(card) << " in free cell " << i << " is blocked; ";
        if (!lib.IsShown(card))
            out << CardName(card) << " in free cell " << i << " is not shown; ";
    }
    if (open != g.table().FreeCellsOpen())
        out << "FreeCellsOpen is " << g.table().FreeCellsOpen() << " with " << open << " empty cells; ";

    for (int f = 1; f <= 4; ++f) {
        // A foundation stores only the value of its top card, so the cards beneath are worked out
        // from it. A value outside 0..13 would run into another foundation's ids, hence the skip.
        int top = g.table().Foundation(1, f);
        if (top < 0 || top > 13) {
            out << "foundation " << f << " holds value " << top << "; ";
            continue;
        }
        for (int v = 1; v <= top; ++v) {
            // Ids run in blocks of 13, one block to a foundation: foundation 3 with top value 5
            // holds 27 to 31.
            int card = 13 * (f - 1) + v;
            put(card, "foundation " + std::to_string(f));
            if (lib.GetCardBlocked(card) != -1)
                out << CardName(card) << " on foundation " << f << " is not blocked; ";
        }
        if (top > 0) {
            int card = 13 * (f - 1) + top;
            // Row 0 of Tableau serves the foundations too, in columns 5 to 8: for foundation 3 at
            // value 5, Tableau(0, 7) must be 31. Only the top card has to be shown and drawn in
            // place; those under it are checked just for being blocked.
            if (g.table().Tableau(0, 4 + f) != card)
                out << "foundation " << f << " top entry is not " << CardName(card) << "; ";
            if (lib.GetCardX(card) != g.table().Foundation(2, f) || lib.GetCardY(card) != 0)
                out << CardName(card) << " is not drawn on foundation " << f << "; ";
            if (!lib.IsShown(card))
                out << CardName(card) << " on foundation " << f << " is not shown; ";
        }
    }

    for (int c = 1; c <= 8; ++c) {
        int h = g.table().ColumnHeight(c);
        // Rows end at 52 and the array throws on an index past its bounds, so a bad height is
        // reported here instead of being used to read.
        if (h < 0 || h > 52) {
            out << "column " << c << " height " << h << "; ";
            continue;
        }
        for (int r = 1; r <= h; ++r) {
            int card = g.table().Tableau(r, c);
            std::string where = "column " + std::to_string(c) + " row " + std::to_string(r);
            put(card, where);
            if (card < 1 || card > 52)
                continue;
            if (lib.GetCardX(card) != SlotX(c) || lib.GetCardY(card) != RowY(r))
                out << CardName(card) << " at " << where << " is drawn at (" << lib.GetCardX(card) << ", "
                    << lib.GetCardY(card) << "); ";
            if (lib.GetUser3(card) != r || lib.GetUser4(card) != c)
                out << CardName(card) << " at " << where << " has User3 " << lib.GetUser3(card) << " User4 "
                    << lib.GetUser4(card) << "; ";
            // Only the last card of a column may be free; -1 is the library's value for blocked.
            // In a column of height 4, rows 1 to 3 want -1 and row 4 wants 0.
            int wantBlocked = r < h ? -1 : 0;
            if (lib.GetCardBlocked(card) != wantBlocked)
                out << CardName(card) << " at " << where << (wantBlocked ? " is free" : " is blocked") << "; ";
            if (!lib.IsShown(card))
                out << CardName(card) << " at " << where << " is not shown; ";
        }
    }
    // Duplicates add nothing to the map, so a card listed twice while another is lost gives 51
    // here as well as the message from put.
    if (place.size() != 52)
        out << place.size() << " cards on the table, not 52; ";

    // A card that covers another is drawn over it: each column from row 1 up,
    // each foundation's top card over the cards under it.
    const std::vector<int>& order = lib.StackingOrder();
    // A card's index in the stacking order, where a later index is drawn on top. A card missing
    // from the order gets -1 and so counts as lying under every card that is in it.
    auto level = [&order](int card) {
        auto it = std::find(order.begin(), order.end(), card);
        return it == order.end() ? -1 : static_cast<int>(it - order.begin());
    };
    for (int c = 1; c <= 8; ++c) {
        int h = g.table().ColumnHeight(c);
        // The height is tested again because the first pass over the columns only skipped a bad
        // one; reading its rows here would throw.
        for (int r = 2; h <= 52 && r <= h; ++r) {
            int lower = g.table().Tableau(r - 1, c);
            int upper = g.table().Tableau(r, c);
            if (lower >= 1 && lower <= 52 && upper >= 1 && upper <= 52 && level(upper) < level(lower))
                out << CardName(lower) << " is drawn over " << CardName(upper) << " in column " << c << "; ";
        }
    }
    for (int f = 1; f <= 4; ++f) {
        int top = g.table().Foundation(1, f);
        // The cards beneath are compared with the top card alone, not with one another, since the
        // top one covers them all.
        for (int v = 1; v < top && top <= 13; ++v) {
            int card = 13 * (f - 1) + v;
            if (level(card) > level(13 * (f - 1) + top))
                out << CardName(card) << " is drawn over the top of foundation " << f << "; ";
        }
    }

    if (g.hand().Dragging() == kClear && g.hand().BlockPending() == kClear && lib.IsDragging())
        out << "the library still carries cards with nothing picked up; ";

    for (int joker : {kJoker1, kJoker2}) {
        if (lib.IsCardDisabled(joker) == -1 && lib.IsShown(joker))
            out << "spent joker " << joker << " is shown; ";
    }
    if (g.hand().Joker1Held() != kClear && lib.IsCardDisabled(kJoker1) == -1)
        out << "joker 110 is both held and spent; ";
    if (g.hand().Joker2Held() != kClear && lib.IsCardDisabled(kJoker2) == -1)
        out << "joker 111 is both held and spent; ";
    return out.str();
}

std::string JournalProblems(Game& g)
{
    std::ostringstream out;
    if (g.journal().UndoCount() < 0)
        return "UndoCount is " + std::to_string(g.journal().UndoCount()) + "; ";
    // From the newest record down: a header owns the card records under it.
    int p = g.journal().UndoCount();
    // p is the record being read, and each pass consumes one whole move: a single record, or a
    // header with its cards. A header at 7 counting 3 cards takes records 6, 5 and 4, and the next
    // pass starts at 3.
    while (p >= 1) {
        const UndoRecord r = g.journal().UndoList(p);
        int cards = 1;
        const bool stack = r.card == 0;
        if (stack) {
            cards = r.arrayid;
            // A header at p has p - 1 records below it, so a count of p or more cannot be met.
            // Without a believable count the start of the next move is unknown, and the walk
            // stops.
            if (cards < 1 || cards >= p) {
                out << "stack header at " << p << " counts " << cards << " cards; ";
                break;
            }
            if (r.Counter < 101)
                out << "stack header at " << p << " gives the head's y as " << r.Counter << "; ";
            --p;
        }
        // p steps down in the loop header, so a record skipped by continue is still consumed and
        // the walk stays aligned.
        for (int k = 0; k < cards; ++k, --p) {
            const UndoRecord c = g.journal().UndoList(p);
            const std::string at = "record " + std::to_string(p);
            if (c.card < 1 || c.card > 52) {
                out << at << " names card " << c.card << "; ";
                continue;
            }
            if (stack && c.Counter == 0)
                out << at << " is a free-cell record inside a stack; ";
            // Counter tells the two kinds of card record apart: at 0, arrayid is a free cell from
            // 1 to 4; otherwise it is a column from 1 to 8.
            if (c.Counter == 0 && (c.arrayid < 1 || c.arrayid > 4))
                out << at << " names free cell " << c.arrayid << "; ";
            if (c.Counter != 0 && (c.arrayid < 1 || c.arrayid > 8))
                out << at << " names column " << c.arrayid << "; ";
            // A Counter above 52 is accepted only where LeftColumnEmpty recognises the record.
            if (c.Counter < 0 || (c.Counter > 52 && !LeftColumnEmpty(c)))
                out << at << " has Counter " << c.Counter << "; ";
        }
    }
    return out.str();
}

} // namespace quorvel::testing
