/*
 * Keeps the rules as a table of fixed lines and joins them, in order, into the one string the help
 * window shows. The table is constant and RulesText keeps no state, so each call gives the same
 * text, whenever it is made. Nothing wraps or measures the lines at run time: an entry that grows
 * too wide has to be broken by hand into two, and the array's length raised with it. The figures
 * quoted in the text, such as the group of 5 or the 5 marks, are plain words that follow no
 * constant in the code.
 */
#include "shell/RulesText.h"

#include <array>

namespace quorvel {

namespace {

// One entry a line of the text box. The blanks are part of the layout: the
// titles are centred by hand and every body line keeps its section's indent.
constexpr std::array<const char*, 101> kRulesLines = {
    "                      How to Play Quorvel",
    "",
    "Quorvel follows the rules of traditional single-deck free cell, with a",
    "few rules added for the two jokers. The four free cells lie at the top",
    "left of the table and the four foundations, shown as X's, at the top",
    "right. The tableau of eight columns lies below them, and the 2 jokers",
    "wait at the bottom right until you need them.",
    "",
    "The object of the game is to move every card to the foundations,",
    "building each suit in sequence from the ace up to the king. Cards move",
    "from the tableau to the free cells, to the foundations, or to another",
    "column of the tableau. When all four foundations are complete, the",
    "game is won and the table celebrates until you choose Deal or Redeal.",
    "",
    "The rules for moving cards are as follows:",
    "",
    "Free cells:",
    "           Each free cell holds one card, and no building is allowed",
    "           there. A card in a free cell may go to the foundations or",
    "           back to the tableau. The number of cards you may move as a",
    "           group within the tableau is the number of empty free cells",
    "           plus one, so never more than 5. Every free cell you keep",
    "           empty lets you move a longer group.",
    "Foundations:",
    "           Cards go to the foundations one at a time, in ascending",
    "           order from ace to king of the same suit. A card on a",
    "           foundation may not go back to a free cell or to the",
    "           tableau, but a move to the foundations may be undone.",
    "Tableau:",
    "           All 52 cards are dealt face up to the tableau at every",
    "           deal: seven cards to each of the first four columns and",
    "           six to each of the other four. Tableau cards move singly",
    "           or in groups from column to column, and singly to the free",
    "           cells or the foundations. A card may go onto a card of the",
    "           opposite colour that is one rank higher. A group may move",
    "           when its cards run down in sequence with alternating",
    "           colours. An empty column takes only a king, or a group",
    "           headed by a king.",
    "Jokers:",
    "           The jokers themselves are never moved. Each one allows a",
    "           single wild-card move to get you out of a position where",
    "           no legal move is left. Each joker may be used once per",
    "           deal: click it (it disappears from the table), then drag.",
    "           With a joker held, a single card of any rank may go into",
    "           an empty column; that move can be undone, but the joker",
    "           stays used. A single card dropped onto another card still",
    "           needs one a rank higher and of the other colour, and the",
    "           joker stays held for a later move.",
    "           With a joker held, a group of any length and in any order",
    "           may go onto the top card of any column or into an empty",
    "           column. That move uses the joker and cannot be undone,",
    "           and neither can any move made before it.",
    "",
    "                   How to Move Cards Around the Board",
    "",
    "Mouse Buttons:",
    "           Left mouse:  picks up a card or a group of cards for",
    "           dragging. Press on a card that is covered to take it",
    "           together with every card lying on it.",
    "",
    "           Right mouse: moves a group of cards to the first legal",
    "           place, searching from the leftmost column, or moves a",
    "           single card to the first legal place in this order:",
    "           1) the foundations, 2) the tableau, 3) the free cells.",
    "           When there is no legal place, nothing happens.",
    "",
    "           Double click: undoes the last move, just as the UnDo menu",
    "           item does.",
    "",
    "Dragging:  Single cards or groups are dragged by pressing the left",
    "           mouse button on a card, moving the mouse, and releasing",
    "           the button over the target. A card or group dropped where",
    "           it may not go returns to where it came from. If a group",
    "           does not move when you drag it, its cards are not in legal",
    "           order for dragging.",
    "",
    "Undo:      Moves are undone one at a time with the UnDo menu item or",
    "           by double-clicking, all the way back to the start of the",
    "           deal if you wish. When there is nothing left to undo,",
    "           Quorvel tells you so.",
    "",
    "Mark/Undo Mark:",
    "          Mark sets a point to return to. Undo Mark undoes every move",
    "          from the present position back to the last marked position.",
    "          Up to 5 positions may be marked without undoing any marks;",
    "          each Undo Mark uses up the mark it returns to.",
    "",
    "",
    "                            Other Menu Items",
    "",
    "Deal:     Shuffles and deals a new hand. Undo and mark status are",
    "          reset, and both jokers are available again.",
    "",
    "Redeal:   Deals the same hand again, so you can replay it from the",
    "          start with fresh jokers.",
    "",
    "Exit:     Ends Quorvel at once. Nothing is saved.",
    "",
    "Help:     Shows this information and the About box.",
    "                           How to Play Quorvel",
    "   ",
};

} // namespace

// Builds the text afresh at each call by walking the table once from first entry to last. Every
// entry gives its own characters and a line end, so the result is the length of all the entries
// together plus two characters for each of the 101 lines, 202 in all.
std::string RulesText()
{
    // Starts empty and grows as the lines are added; no size is reserved, as the text is short and
    // a help window seldom asks for it.
    std::string text;
    // Every element must point to a string. The array's length is written out as 101, so an entry
    // too many does not compile, but an entry too few does: the elements left over would be null
    // pointers, and appending a null pointer to a std::string is undefined. Change the length
    // together with the lines.
    for (const char* line : kRulesLines) {
        // Appends up to the entry's terminating zero, blanks included, so the hand-made indents
        // and centring come through unchanged.
        text += line;
        // Added after every entry, the blank ones and the last one too. An empty entry thus
        // becomes an empty line of just these two characters, and the final entry, three blanks,
        // gives five characters. The text therefore ends with a line end, and whatever is put
        // after it starts on a new line.
        text += "\r\n";
    }
    // Returned by value, so the caller has its own copy to add to or keep.
    return text;
}

} // namespace quorvel
