#include "moves/SendHome.h"

#include "moves/Judge.h"
#include "moves/Mover.h"
#include "moves/Rules.h"

namespace quorvel {

CardHome NextCardHome(const Game& game)
{
    const CardLibrary& lib = game.cardlib();
    const Table& table = game.table();
    const FoundationTops tops = table.Tops();
    const auto goesHome = [&](Int16 card) {
        return card != 0 && GoesHomeSafely(lib.GetCardValue(card), lib.GetCardSuit(card), tops);
    };
    for (Int16 c = 1; c <= kColumns; ++c) {
        if (const Int16 top = table.TopCard(c); goesHome(top))
            return {top, ColumnPlace(c)};
    }
    for (Int16 i = 1; i <= kFreeCells; ++i) {
        if (const Int16 card = table.FreeCellCard(i); goesHome(card))
            return {card, FreeCellPlace(i)};
    }
    return {};
}

int SendCardsHome(Game& game)
{
    CardHome next = NextCardHome(game);
    if (next.card == 0)
        return 0;
    // A card held lies nowhere on the table, and the next release would
    // drop it onto a table changed under it: it goes back first, as before
    // an Undo.
    if (game.Holding())
        game.AbandonDrag();

    Mover mover(game);
    const Judge judge(game);
    int sent = 0;
    for (; next.card != 0; next = NextCardHome(game)) {
        const Place home = FoundationPlace(game.cardlib().GetCardSuit(next.card));
        if (!judge.Allows(judge.MoveOf(next.card, home), Gesture::RightClick))
            break;
        mover.MakeCardMove(next.card, next.from, home);
        ++sent;
        // The celebration lets a new deal be laid before the win's telling
        // returns, so the card that wins is the last this command touches.
        const bool won = IsWon(game);
        mover.AfterMove(home);
        if (won)
            break;
    }
    return sent;
}

// ---- the game's entry point -------------------------------------------------

void Game::mnuSendHome_Click()
{
    RouteErrors([this] { SendCardsHome(*this); });
}

} // namespace quorvel
