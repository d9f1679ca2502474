/*
 * Reads typed text into a deal number, or into a message saying why it names none. Blanks and one
 * '#' are stripped, then one pass over the digits builds the number.
 */
#include "shell/DealNumberText.h"

#include "table/NumberedDeal.h"

#include <cctype>

namespace quorvel {
namespace {

constexpr const char* kRange = "Deals are numbered from 1 to 1,000,000.";

std::string_view Trimmed(std::string_view text)
{
    // The cast matters: isspace is undefined for a negative char, which a typed accented letter
    // can be.
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

DealNumberReading Problem(std::string problem) { return {0, std::move(problem)}; }

} // namespace

DealNumberReading ReadDealNumber(std::string_view typed)
{
    const std::string_view text = Trimmed(typed);
    std::string_view digits = text;
    if (!digits.empty() && digits.front() == '#')
        digits.remove_prefix(1);
    if (digits.empty())
        return Problem(std::string("Type the number of a deal. ") + kRange);

    long number = 0;
    bool tooLarge = false;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // Commas are checked only against their neighbours, not for groups of three: "1,2" reads
        // as 12, while ",5" and "1,,2" are refused.
        const char c = digits[i];
        // A comma only between two digits.
        if (c == ',' && i > 0 && i + 1 < digits.size() && std::isdigit(static_cast<unsigned char>(digits[i - 1]))
            && std::isdigit(static_cast<unsigned char>(digits[i + 1])))
            continue;
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return Problem("\"" + std::string(text) + "\" is not a deal number. " + kRange);
        // Anything past the last deal is only too large: stop counting there.
        number = number * 10 + (c - '0');
        if (number > kLastNumberedDeal) {
            tooLarge = true;
            // Holding the value one past the last deal keeps the next multiplication small, while
            // the loop goes on to refuse any later letter.
            number = kLastNumberedDeal + 1;
        }
    }
    if (tooLarge || !IsDealNumber(number))
        return Problem("There is no deal " + std::string(digits) + ". " + kRange);
    return {number, ""};
}

} // namespace quorvel
