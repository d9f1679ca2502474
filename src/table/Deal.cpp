#include "table/Game.h"

#include "table/Geometry.h"
#include "table/NumberedDeal.h"

namespace quorvel {
namespace {

// Cards dealt to each column: seven to the first four, six to the rest.
constexpr int DealtHeight(int column) { return column <= 4 ? 7 : 6; }

} // namespace

void Game::Load()
{
    for (int i = 1; i <= kDeckSize; ++i)
        Deck(i) = static_cast<Int16>(i);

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
    step([&] {
        for (int i = 1; i <= 4; ++i) {
            FreeCell(2, i) = static_cast<Int16>(SlotX(i));
            Foundation(2, i) = static_cast<Int16>(SlotX(i + 4));
        }
    });
    // The columns stand on the slot pitch whatever the window's width; a
    // gap spread over a wider window would put the dealt columns where no
    // later move looks for them.
    step([&] { ColumnGap = kColumnGap; });
    step([&] {
        hand_.EndHold();
        TableDealt = kClear;
    });
    step([&] { Deal(); });
}

void Game::Shuffle()
{
    DealNumber = 0;
    rnd.Randomize();
    for (int pass = 0; pass < 10; ++pass) {
        for (int j = 1; j <= kDeckSize; ++j) {
            int k = static_cast<int>(kDeckSize * rnd.Rnd()) + 1;
            Int16 held = Deck(j);
            Deck(j) = Deck(k);
            Deck(k) = held;
        }
    }
}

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

    for (int i = 1; i <= 4; ++i) {
        lib.DrawSymbol(hWnd, kFreeCellSymbol, FreeCell(2, i), 0);
        FreeCell(1, i) = 0;
    }
    FreeCellsOpen = 4;
    for (int f = 1; f <= 4; ++f) {
        lib.DrawSymbol(hWnd, FoundationSymbol(f), Foundation(2, f), 0);
        Foundation(1, f) = 0;
    }

    int position = 1;
    for (Int16 c = 1; c <= 8; ++c) {
        int n = DealtHeight(c);
        ColumnHeight(c) = 0;
        for (int r = 1; r <= n; ++r) {
            Int16 card = Deck(position++);
            // Each card shows for a moment on the first free cell on its way.
            lib.DrawCard(hWnd, card, FreeCell(2, 1), 0);
            lib.DealCard(hWnd, card, DealtColumnX(ColumnGap, c), RowY(r));
            ColumnTakes(c, card);
            if (r < n)
                lib.AdjustCardBlocked(card, kSet);
        }
    }
    lib.DrawSymbol(hWnd, kFreeCellSymbol, FreeCell(2, 1), 0);

    lib.DealCard(hWnd, kJoker1, JokerX(ColumnGap, kJoker1), kJokerDealY);
    lib.DealCard(hWnd, kJoker2, JokerX(ColumnGap, kJoker2), kJokerDealY);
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
    for (int i = 1; i <= kDeckSize; ++i)
        Deck(i) = static_cast<Int16>(deck[i - 1]);
    DealNumber = number;
    Deal();
}

void Game::mnuRedeal_Click()
{
    events().NewDeal();
    Deal();
}

void Game::mnuExit_Click() { ws.End(); }

} // namespace quorvel
