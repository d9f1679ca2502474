#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel::testing {

// A position to lay out on the table. Columns list their cards from row 1 up,
// by name ("KS", "QH" ...); free cells hold a card name or ""; foundations give
// the value of their top card, 0 for empty (foundation f takes suit f).
struct Position {
    std::array<std::vector<std::string>, 8> columns;
    std::array<std::string, 4> freeCells;
    std::array<int, 4> foundations{};

    // A position written in a line, sections split by '|', any left out empty:
    //   "fc: 8D KS 4S -- | f: 5C 3S AH | 1: KS QH JC | 2: 9S 8D | 8:"
    // "fc:" lists free cells 1 to 4 ("--" for an empty one); "f:" gives each
    // foundation's top card (its suit says which), or four counts in suit
    // order clubs, diamonds, spades, hearts ("f: 13 13 0 0"); "1:" to "8:"
    // give a column from row 1 up. A card named twice is an error.
    static Position Parse(std::string_view text);
};

} // namespace quorvel::testing
