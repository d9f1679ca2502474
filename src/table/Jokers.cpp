#include "table/Game.h"

#include "common/CardIdentity.h"

namespace quorvel {
namespace {

Int16& HeldFlag(Game& game, Int16 joker) { return joker == kJoker1 ? game.Joker1Held : game.Joker2Held; }

} // namespace

bool Game::TakeJoker()
{
    for (const Int16 joker : {kJoker1, kJoker2}) {
        if (HeldFlag(*this, joker) == kClear && lib.IsCardDisabled(joker) != kSet) {
            HoldJoker(joker);
            return true;
        }
    }
    return false;
}

void Game::HoldJoker(Int16 joker)
{
    HeldFlag(*this, joker) = kSet;
    lib.RemoveCard(hWnd, joker);
}

// A spent joker is disabled so no repaint shows it again before the next
// deal.
bool Game::SpendJoker()
{
    for (const Int16 joker : {kJoker1, kJoker2}) {
        if (Int16& held = HeldFlag(*this, joker); held != kClear) {
            held = kClear;
            lib.SetCardDisabled(joker, kSet);
            return true;
        }
    }
    return false;
}

} // namespace quorvel
