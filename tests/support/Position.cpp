/*
 * Reads a one-line description section by section into a Position, and reports a bad one by an
 * invalid_argument that quotes the whole text. Cards given by name, whether in a cell, on a
 * foundation or in a column, pass through one check that shares a single set, so a repeat is
 * caught across sections.
 */
#include "support/Position.h"

#include "common/Trim.h"
#include "support/Cards.h"

#include <cctype>
#include <set>
#include <sstream>
#include <stdexcept>

namespace quorvel::testing {
namespace {

std::vector<std::string> Words(std::string_view s)
{
    std::istringstream in{std::string(s)};
    std::vector<std::string> words;
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

// Digits only and at least one, so "13" passes while "5C", "-1" and an empty word do not.
bool IsCount(const std::string& word)
{
    for (char ch : word)
        if (!std::isdigit(static_cast<unsigned char>(ch)))
            return false;
    return !word.empty();
}

} // namespace

Position Position::Parse(std::string_view text)
{
    Position p;
    std::set<std::string> seen;
    auto fail = [&text](const std::string& why) {
        throw std::invalid_argument("position \"" + std::string(text) + "\": " + why);
    };
    auto name = [&](const std::string& card) {
        try {
            // Called only to see whether it throws; the id is dropped, and the error is raised
            // again with the position's text.
            Card(card);
        } catch (const std::exception&) {
            fail("no card named " + card);
        }
        if (!seen.insert(card).second)
            fail(card + " named twice");
        return card;
    };

    std::string_view rest = text;
    // Blank text gives an empty position and a trailing '|' is accepted, but a blank section
    // between two bars fails for want of a ':'.
    while (!Trim(rest).empty()) {
        auto bar = rest.find('|');
        std::string_view section = Trim(rest.substr(0, bar));
        // Without the test for npos, bar + 1 would wrap to 0 and the last section would be read
        // again.
        rest = bar == std::string_view::npos ? std::string_view{} : rest.substr(bar + 1);
        auto colon = section.find(':');
        if (colon == std::string_view::npos)
            fail("section \"" + std::string(section) + "\" has no ':'");
        const std::string key(Trim(section.substr(0, colon)));
        const std::vector<std::string> words = Words(section.substr(colon + 1));

        if (key == "fc") {
            // Keeps the index below within the four cells; cells not listed stay empty.
            if (words.size() > 4)
                fail("more than four free cells");
            for (std::size_t i = 0; i < words.size(); ++i)
                p.freeCells[i] = words[i] == "--" ? "" : name(words[i]);
        } else if (key == "f") {
            // The first word decides the form: "13" means four counts, "5C" means top cards by
            // name.
            if (!words.empty() && IsCount(words[0])) {
                if (words.size() != 4)
                    fail("foundation counts come four at a time");
                for (int f = 0; f < 4; ++f) {
                    if (!IsCount(words[f]) || std::stoi(words[f]) > 13)
                        fail("bad foundation count " + words[f]);
                    p.foundations[f] = std::stoi(words[f]);
                }
                continue;
            }
            for (const std::string& top : words) {
                const int id = Card(name(top));
                // Must come before the division: id 53 would give index 4, past the last
                // foundation.
                if (id > 52)
                    fail("a joker on a foundation");
                if (p.foundations[(id - 1) / 13] != 0)
                    fail("two top cards for the foundation of " + top);
                // For 3S, id 29, this is 28 / 13 = 2, the spades' place, and 28 % 13 + 1 = 3.
                p.foundations[(id - 1) / 13] = (id - 1) % 13 + 1;
            }
        } else if (key.size() == 1 && key[0] >= '1' && key[0] <= '8') {
            auto& column = p.columns[key[0] - '1'];
            if (!column.empty())
                fail("column " + key + " given twice");
            for (const std::string& card : words)
                column.push_back(name(card));
        } else {
            fail("unknown section \"" + key + "\"");
        }
    }
    return p;
}

} // namespace quorvel::testing
