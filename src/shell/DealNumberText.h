#pragma once

// What the player typed as the number of a deal, read as a number or as the
// reason it is none, in words the deal-number box shows under the field.

#include <string>
#include <string_view>

namespace quorvel {

struct DealNumberReading {
    long number = 0;     // 1..1,000,000 when the text names a deal
    std::string problem; // empty when it does
};

// Spaces around the number and a leading '#' are allowed, as deals are
// written ("#617"), and commas between thousands ("1,000,000").
DealNumberReading ReadDealNumber(std::string_view typed);

} // namespace quorvel
