/*
 * Holds the key help as lines laid out by hand and joins them into one string on request. Nothing
 * here wraps or measures a line, so an edited line must keep its own width and indent: "Undo Mark:
 * " fills the eleven characters before the body exactly, and the longer "Deal number…:" therefore
 * starts its body on the next line. The text describes work done elsewhere: the cursor keys are
 * those of KeyboardPlay, and the quoted sentences are worded in SpokenNames.cpp. A key or a phrase
 * changed there has to be changed here by hand, since nothing ties the two together.
 */
#include "shell/KeysText.h"

#include "shell/HelpLines.h"

namespace quorvel {

namespace {

// Each key is shown beside the menu item it stands for, in the menu bar's
// order, with the body in column 12 as under "Undo:".
constexpr const char* kKeysLines[] = {
    "",
    "                                  Keys",
    "",
    "Every menu item answers to Alt with its underlined letter, and these",
    "keys do the same as the menu items they stand beside:",
    "",
    "Exit:      Ctrl+Q",
    "Deal:      Ctrl+N or F2",
    "Deal number…:",
    "           Ctrl+G asks for the number of a deal and deals it. Deals",
    "           are numbered from 1 to 1,000,000, as in every free-cell game",
    "           that numbers its deals; the line under the table shows the",
    "           number, and Redeal replays it.",
    "UnDo:      Ctrl+Z",
    "Redo:      Ctrl+Shift+Z or Ctrl+Y",
    "Redeal:    Ctrl+R",
    "Mark:      Ctrl+M",
    "Undo Mark: Ctrl+U",
    "Send home: A sends home every card the table no longer needs: an ace",
    "           or a two, or a card whose two cards of the other colour one",
    "           rank lower are home already. Each is a move of its own, for",
    "           UnDo to take back. When every card left lies in order, it",
    "           sends them all home, and the deal is won.",
    "Hint:      H",
    "Demo:      D plays the rest of the deal, about three moves a second;",
    "           a key, a click on the table or a command stops it. While",
    "           it plays, the line under the table says so and the Help",
    "           menu shows Demo checked.",
    "Help:      F1 shows this information, where the keys above work as",
    "           well; Escape closes it.",
    "",
    "Every move can be made from the keyboard, too:",
    "",
    "Arrows:    The first shows a frame, the cursor, on column 1. Left and",
    "           Right go from column to column, or slot to slot along the",
    "           top. Up goes to the card under the one framed, and on to the",
    "           free cell or foundation above the column; Down comes back.",
    "1 to 8:    Go straight to that column's top card. While cards are",
    "           carried, a digit lets them go on that column.",
    "Tab:       Goes from a column to the free cell or foundation above it,",
    "           and back to the column's top card.",
    "Enter:     Plays the framed card as a right-click on it would. While",
    "           the hint's marks show, it makes the move they mark: H and",
    "           Enter, move after move, play a winning line.",
    "Space:     Picks up the framed card, with the cards lying on it; the",
    "           arrows carry it, and Space lets it go where the frame is.",
    "Escape:    Puts back what Space picked up.",
    "J:         Takes the next joker.",
    "",
    "                          With a Screen Reader",
    "",
    "Quorvel talks to screen readers such as Orca. Each place and card the",
    "cursor reaches is read out: \"Seven of hearts, column 3, under 2",
    "cards\", \"Free cell 2, empty\", \"Foundation, hearts, up to five\".",
    "After each move, undo, redo, deal, mark, joker taken, refused move and",
    "hint, a short sentence says what happened: \"Seven of hearts to the",
    "eight of spades in column 5\", \"Undone: ...\", \"Hint: ten of clubs",
    "to free cell 1\", and \"Won\" at the end. A key that finds nothing to",
    "do says so (\"Nothing further left\"), and when the deal turns out",
    "lost, or winnable only with a joker, that is said too. Play with the",
    "keys above: the cursor shows from the start, the digits go to a",
    "column, Enter plays the card, Space picks it up and lets it go, and H,",
    "then Enter, plays the hint's move. The demo waits for each of its",
    "moves to be said. These keys read the table aloud, changing nothing:",
    "",
    "C:         The whole column under the cursor, from the card nearest",
    "           the top row to the card on top (on a free cell or a",
    "           foundation, the column below it).",
    "T:         The top row: the four free cells, then the foundations.",
    "S:         The status line: the deal, the moves, the marks, the jokers",
    "           held, and whether the deal can still be won.",
    "",
    "The digits 1 to 8, each followed by C, and then T, read the whole",
    "table in 17 keys.",
};

} // namespace

// Names the array whole, so a line can be added to kKeysLines or taken out with no count to keep
// in step. The caller gets a string of its own. The examples in the text can be checked against
// the code that speaks them: "Seven of hearts, column 3, under 2 cards" is CardWhereItLies for a
// card with two on it, "Foundation, hearts, up to five" is PlaceName for a foundation built to
// five, and "Hint: ten of clubs to free cell 1" is HintSentence. The 17 keys are eight digits,
// eight presses of C and one T: 8 + 8 + 1.
std::string KeysText() { return HelpLines(kKeysLines); }

} // namespace quorvel
