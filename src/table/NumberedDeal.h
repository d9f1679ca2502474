#pragma once

// The numbered deals free-cell players share: deal 1 to deal 1,000,000, each
// the same on every machine and in every free-cell game that numbers its
// deals, so that a deal can be named, replayed and its solutions compared.

#include "common/CardIdentity.h"

#include <array>

namespace quorvel {

inline constexpr int kFirstNumberedDeal = 1;
inline constexpr int kLastNumberedDeal = 1000000;

constexpr bool IsDealNumber(long number) { return number >= kFirstNumberedDeal && number <= kLastNumberedDeal; }

// Deal number's cards in the order Deal takes them from Deck: column 1 from
// row 1 up, then column 2, and so on. Throws std::out_of_range for a number
// that names no deal.
std::array<int, kDeckSize> NumberedDealDeck(long number);

} // namespace quorvel
