/*
 * Carries out a hint's step as one game action, and tells beforehand whether it ends the deal.
 */
#include "shell/FollowHint.h"

#include "common/CardIdentity.h"
#include "moves/GamePosition.h"
#include "table/Game.h"

namespace quorvel {

bool MakeHintStep(Game& game, const Hint::Step& step)
{
    if (step.joker != 0)
        return game.TakeJoker();
    return game.DropOn(static_cast<Int16>(step.move.card), PlaceOf(step.move.to));
}

bool WinsTheDeal(const Game& game, const Hint::Step& step)
{
    if (step.joker != 0 || step.move.to.kind != SolverPlace::Kind::Foundation)
        return false;
    // Ask before the step is made: afterwards the sum is no longer one short.
    int home = 0;
    for (int f = 1; f <= 4; ++f)
        home += game.Foundation(1, f);
    return home == kDeckSize - 1;
}

} // namespace quorvel
