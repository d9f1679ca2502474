/*
 * Lays out fixed deals as text and plays mouse gestures on them. Card-relative spots are resolved
 * to table pixels through the library's current card positions, then sent to the game as press,
 * move and release. Joker state comes back as bit masks, so tests can compare it with the mask
 * they clicked.
 */
#include "support/DragSupport.h"

#include "moves/Hand.h"
#include "table/Geometry.h"

namespace quorvel::testing {

Position SingleDropTable()
{
    // A foundation entry stands for its whole run: 5C, 3S and AH account for nine cards, which
    // with 3 in cells and 40 in columns make 52.
    return Position::Parse("fc: 8D KS 4S | "
                           "f: 5C 3S AH | "
                           "1: JC KC 2D 3H 5D 6C | "
                           "2: KD 2H 3D 4H 8S 7H | "
                           "3: QD 5S 6D JS TS 9H 8C | "
                           "4: 4D 7S 9D KH QC JD | "
                           "5: 9S 5H 6H TD QS TH JH | "
                           "6: AD | "
                           "7: 7C TC 6S QH 8H 7D 9C");
}

Position StackDropTable()
{
    return Position::Parse("fc: 7D | "
                           "f: 2C | "
                           "1: QS AH 3H 4H 6C KC | "
                           "2: 2D 9D QD TS 9H 8C | "
                           "3: AD 3D KH QC JD | "
                           "4: 6S 7S 8S JS 4C 5D 9S 2H | "
                           "5: AS 2S 3S 4S 3C 4D 5S 6H JH | "
                           "6: KS QH JC | "
                           "7: 5H 7H 8H TH 5C 7C 9C TC 6D 8D TD KD");
}

Position PickUpTable()
{
    // Column 1 is one unbroken alternating run, while column 2 breaks between 8H and 6C and column
    // 3 between the two reds TH and 9D.
    return Position::Parse("f: 3C | "
                           "1: KC QD JC TD 9C 8D 7C | "
                           "2: 9S 8H 6C 5D | "
                           "3: TH 9D 8S | "
                           "4: 4C 5C 8C TC QC AD 2D | "
                           "5: 3D 4D 6D 7D JD KD AS | "
                           "6: 2S 3S 4S 5S 6S 7S TS | "
                           "7: JS QS KS AH 2H 3H 4H | "
                           "8: 5H 6H 7H 9H JH QH KH");
}

QPointF DragFixture::PointOf(const Spot& spot)
{
    if (spot.card.empty())
        return spot.at;
    int id = Card(spot.card);
    return QPointF(lib.GetCardX(id), lib.GetCardY(id)) + spot.at;
}

void DragFixture::DragTo(const std::string& card, QPointF release, int button)
{
    QPointF from = GripOf(card);
    Press(from, button);
    Move((from + release) / 2);
    // With a grip at (135, 109) and a release at (335, 209), the earlier move stops at (235, 159).
    Move(release);
    // Must be read before the release, while the hand still carries the card.
    promised = Hand(*game).DropPlaceAt(float(release.x()), float(release.y()));
    Release(release, button);
}

void DragFixture::TakeJokers(int jokers)
{
    for (int joker : {kJoker1, kJoker2}) {
        // A mask of 2 skips joker 110 and clicks only 111.
        if (!(jokers & (joker == kJoker1 ? kJoker1Bit : kJoker2Bit)))
            continue;
        QPointF on(lib.GetCardX(joker) + 35, lib.GetCardY(joker) + 40);
        Press(on);
        Release(on);
    }
}

int DragFixture::JokersHeld() const
{
    return (game->hand().Joker1Held() == kSet ? kJoker1Bit : 0) | (game->hand().Joker2Held() == kSet ? kJoker2Bit : 0);
}

// Asks the library which jokers are disabled, not the hand as JokersHeld does.
int DragFixture::JokersSpent()
{
    return (lib.IsCardDisabled(kJoker1) == kSet ? kJoker1Bit : 0)
        | (lib.IsCardDisabled(kJoker2) == kSet ? kJoker2Bit : 0);
}

void DragFixture::SeedJournal()
{
    Post(*game, {kEarlierMove});
}

} // namespace quorvel::testing
