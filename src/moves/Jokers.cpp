#include "table/Game.h"

#include "table/Geometry.h"

namespace quorvel {

// One joker pays for one move, joker 110 first. A spent joker is disabled so
// no repaint shows it again before the next deal.
bool Game::SpendJoker()
{
    if (Joker1Held != kClear) {
        Joker1Held = kClear;
        lib.SetCardDisabled(kJoker1, kSet);
        return true;
    }
    if (Joker2Held != kClear) {
        Joker2Held = kClear;
        lib.SetCardDisabled(kJoker2, kSet);
        return true;
    }
    return false;
}

} // namespace quorvel
