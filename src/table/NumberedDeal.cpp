#include "table/NumberedDeal.h"

#include "table/Table.h"

#include <cstdint>
#include <stdexcept>
#include <string>

namespace quorvel {
namespace {

// The shuffle every numbered deal comes from: a linear congruential generator
// seeded with the deal's number, fifteen bits a draw.
class DealShuffle {
public:
    explicit DealShuffle(long number) : state_(static_cast<std::uint32_t>(number)) {}

    int Next()
    {
        state_ = (state_ * 214013u + 2531011u) & 0x7fffffffu;
        return static_cast<int>(state_ >> 16);
    }

private:
    std::uint32_t state_;
};

// The numbering orders the deck by rank from the ace up and, within a rank,
// clubs, diamonds, hearts, spades; our suits are clubs, diamonds, spades,
// hearts.
constexpr std::array<int, kSuits> kOurSuit{1, 2, 4, 3};

constexpr int CardAt(int index) { return CardOf(kOurSuit[index % kSuits], index / kSuits + 1); }

} // namespace

std::array<int, kDeckSize> NumberedDealDeck(long number)
{
    if (!IsDealNumber(number))
        throw std::out_of_range("there is no deal number " + std::to_string(number));

    std::array<int, kDeckSize> deck{};
    for (int i = 0; i < kDeckSize; ++i)
        deck[i] = CardAt(i);

    // Each draw takes a card from what is left; the last card left fills the
    // hole. Dealt card i goes round the columns: column i mod 8, row i / 8.
    std::array<int, kDeckSize> dealt{};
    DealShuffle shuffle(number);
    for (int i = 0; i < kDeckSize; ++i) {
        const int left = kDeckSize - i;
        const int drawn = shuffle.Next() % left;
        dealt[i] = deck[drawn];
        deck[drawn] = deck[left - 1];
    }

    std::array<int, kDeckSize> order{};
    int at = 0;
    for (int column = 1; column <= kColumns; ++column)
        for (int row = 1; row <= DealtHeight(column); ++row)
            order[at++] = dealt[(row - 1) * kColumns + (column - 1)];
    return order;
}

} // namespace quorvel
