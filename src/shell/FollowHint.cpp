/*
 * Sends a hint's step to one game call, a joker before its move, and tells ahead whether a step
 * wins by trying it on a copy of the foundation tops.
 */
#include "shell/FollowHint.h"

#include "common/CardIdentity.h"
#include "moves/GamePosition.h"
#include "moves/Rules.h"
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
    // The table as it will stand once the card is home.
    FoundationTops tops = game.table().Tops();
    // Foundations count from 1, the array from 0: foundation 3 is tops[2].
    tops[step.move.to.index - 1] = RankOf(step.move.card);
    return AllFoundationsComplete(tops);
}

} // namespace quorvel
