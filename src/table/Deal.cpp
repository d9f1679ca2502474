#include "table/Game.h"

#include "table/Geometry.h"
#include "table/NumberedDeal.h"

namespace quorvel {

void Game::Load()
{
    table_.OrderDeck();

    // Without the card library there is no game.
    int ready = 0;
    try {
        ready = lib.InitializeDeck(hWnd);
    } catch (const std::exception&) {
        ready = 0;
    }
    if (ready == 0) {
        ws.MsgBox("Problem loading the card library", MsgButtons::Ok);
        ws.End();
        return;
    }

    // Start-up passes over a step that fails and goes on with the next.
    auto step = [](auto&& action) {
        try {
            action();
        } catch (const std::exception&) {
        }
    };
    step([&] { ws.SizeToScreen(); });
    step([&] { table_.PlaceSlots(); });
    // The columns stand on the slot pitch whatever the window's width; a
    // gap spread over a wider window would put the dealt columns where no
    // later move looks for them.
    step([&] { table_.SetColumnGap(kColumnGap); });
    step([&] {
        hand_.EndHold();
        table_.SetTableDealt(kClear);
    });
    step([&] { Deal(); });
}

void Game::Shuffle() { table_.Shuffle(rnd); }

void Game::Deal()
{
    // A new table ends whatever was picked up from the old one: a card or a
    // stack still held would be dropped into the new deal by the next release,
    // on top of the cards that now lie where it came from.
    AbandonDrag();
    lib.SetDefaultValues();
    ws.Cls();
    journal_.Clear();
    hand_.DropJokers();

    for (Int16 i = 1; i <= kFreeCells; ++i) {
        lib.DrawSymbol(hWnd, kFreeCellSymbol, table_.FreeCell(2, i), 0);
        table_.FreeCellEmpties(i);
    }
    for (Int16 f = 1; f <= kFoundations; ++f) {
        lib.DrawSymbol(hWnd, FoundationSymbol(f), table_.Foundation(2, f), 0);
        table_.FoundationEmpties(f);
    }

    int position = 1;
    for (Int16 c = 1; c <= kColumns; ++c) {
        const int n = DealtHeight(c);
        table_.ColumnEmpties(c);
        for (int r = 1; r <= n; ++r) {
            const Int16 card = table_.Deck(position++);
            // Each card shows for a moment on the first free cell on its way.
            lib.DrawCard(hWnd, card, table_.FreeCell(2, 1), 0);
            lib.DealCard(hWnd, card, DealtColumnX(table_.ColumnGap(), c), RowY(r));
            table_.ColumnTakes(c, card);
            if (r < n)
                lib.AdjustCardBlocked(card, kSet);
        }
    }
    lib.DrawSymbol(hWnd, kFreeCellSymbol, table_.FreeCell(2, 1), 0);

    lib.DealCard(hWnd, kJoker1, JokerX(table_.ColumnGap(), kJoker1), kJokerDealY);
    lib.DealCard(hWnd, kJoker2, JokerX(table_.ColumnGap(), kJoker2), kJokerDealY);
}

void Game::mnuDeal_Click()
{
    events().NewDeal();
    Shuffle();
    Deal();
}

void Game::mnuDealNumber_Click(long number)
{
    const std::array<int, kDeckSize> deck = NumberedDealDeck(number);
    events().NewDeal();
    table_.SetDeck(deck, number);
    Deal();
}

void Game::mnuRedeal_Click()
{
    events().NewDeal();
    Deal();
}

void Game::mnuExit_Click() { ws.End(); }

} // namespace quorvel
