#pragma once

#include "table/Game.h"

namespace quorvel {

// A card on its way home and the place it leaves: a column's top or a free
// cell.
struct CardHome {
    Int16 card = 0;
    Place from;
};

// The next card Send home sends: the first free card, columns from the left
// and then the free cells, that goes home safely (GoesHomeSafely); no card
// (0) when none does. It reads the game's own state and never the card
// records, so it answers alike while cards are held.
CardHome NextCardHome(const Game& game);

// Sends home every card NextCardHome names, one after another, each as a
// right-click on it would send it: one journal record each, and the win
// told after the card that completes the last foundation, which ends the
// command. At the end of a deal, once every card left lies in order, that
// is every card. Whatever is held goes back first, when anything is sent at
// all. Returns the number of cards sent; a journal that cannot hold the
// next record stops it there (JournalFull), the cards sent so far home.
int SendCardsHome(Game& game);

} // namespace quorvel
