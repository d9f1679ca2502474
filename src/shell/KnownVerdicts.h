#pragma once

// What the searches have already found out about the tables of this game:
// for each table the verdict has decided (a line found, or loss proven with
// the jokers held counted), that answer. The verdict searches every table
// the player reaches while they think, so when a game is lost most of the
// positions its journal can return to have been judged already, and Undo to
// winnable reads them here instead of searching them again in its second.
//
// A table's answer depends on nothing but its cards and the jokers not yet
// spent, so it stays true for the rest of the process.
//
// Plain C++. Threads: the event thread's alone; a look back on a worker is
// handed the answers it needs as a copy.

#include "moves/Solver.h"
#include "shell/BackToWinnable.h"

#include <optional>
#include <string>
#include <unordered_map>

namespace quorvel {

class KnownVerdicts {
public:
    // Notes what a search found, when it decided the table.
    void Note(const SolverPosition& position, const SolverResult& result);
    std::optional<Judged> Known(const SolverPosition& position) const;
    std::size_t Size() const { return known_.size(); }

    // Tables a long session holds, at the most: a game reaches a few
    // hundred; past this the oldest sessions' are let go all at once.
    static constexpr std::size_t kMostKept = 20'000;

private:
    std::unordered_map<std::string, Judged> known_;
};

} // namespace quorvel
