#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel::testing {

// Card names for tests: rank (A 2..9 T J Q K) then suit (C D S H), as "QH".
// Suits are numbered clubs 1, diamonds 2, spades 3, hearts 4.
inline int Card(std::string_view name)
{
    static constexpr std::string_view ranks = "A23456789TJQK";
    static constexpr std::string_view suits = "CDSH";
    if (name == "J1")
        return 110;
    if (name == "J2")
        return 111;
    auto value = ranks.find(name.at(0));
    auto suit = suits.find(name.at(1));
    if (name.size() != 2 || value == std::string_view::npos || suit == std::string_view::npos)
        throw std::invalid_argument("bad card name");
    return static_cast<int>(13 * suit + value + 1);
}

inline std::vector<int> CardIds(const std::vector<std::string>& names)
{
    std::vector<int> ids;
    for (const std::string& name : names)
        ids.push_back(Card(name));
    return ids;
}

inline std::string CardName(int id)
{
    if (id == 110)
        return "J1";
    if (id == 111)
        return "J2";
    if (id < 1 || id > 52)
        return "#" + std::to_string(id);
    return std::string(1, "A23456789TJQK"[(id - 1) % 13]) + "CDSH"[(id - 1) / 13];
}

} // namespace quorvel::testing
