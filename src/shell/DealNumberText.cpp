#include "shell/DealNumberText.h"

#include "common/Trim.h"
#include "table/NumberedDeal.h"

#include <algorithm>
#include <cctype>

namespace quorvel {
namespace {

constexpr const char* kRange = "Deals are numbered from 1 to 1,000,000.";

DealNumberReading Problem(std::string problem) { return {0, std::move(problem)}; }

// The text as the box's field shows it: a line break pasted into it is a
// space there, and the refusal quotes it on one line the same way.
std::string AsShown(std::string_view text)
{
    std::string shown(text);
    for (char& c : shown)
        if (c == '\n' || c == '\r')
            c = ' ';
    return shown;
}

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// Digits alone, or grouped in thousands by commas as numbers are written:
// one to three digits, then groups of exactly three ("1,000,000"). Any
// other comma would make "1,0000" a deal the player never meant.
bool IsWrittenNumber(std::string_view digits)
{
    std::size_t group = 0;
    bool grouped = false;
    for (const char c : digits) {
        if (c == ',') {
            if (group == 0 || group > 3 || (grouped && group != 3))
                return false;
            grouped = true;
            group = 0;
        } else if (IsDigit(c)) {
            ++group;
        } else {
            return false;
        }
    }
    return group > 0 && (!grouped || group == 3);
}

} // namespace

DealNumberReading ReadDealNumber(std::string_view typed)
{
    const std::string_view text = Trim(typed);
    std::string_view digits = text;
    if (!digits.empty() && digits.front() == '#')
        digits.remove_prefix(1);
    if (digits.empty())
        return Problem(std::string("Type the number of a deal. ") + kRange);
    if (!IsWrittenNumber(digits))
        return Problem("\"" + AsShown(text) + "\" is not a deal number. " + kRange);

    long number = 0;
    for (const char c : digits) {
        if (c == ',')
            continue;
        // Anything past the last deal is only too large: stop counting there.
        number = std::min<long>(number * 10 + (c - '0'), kLastNumberedDeal + 1);
    }
    if (!IsDealNumber(number))
        return Problem("There is no deal " + std::string(digits) + ". " + kRange);
    return {number, ""};
}

} // namespace quorvel
