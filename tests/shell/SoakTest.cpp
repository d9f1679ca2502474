#include "shell/SoakDriver.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <string>

// Long runs of random input on the real window. By default a short run with
// a fixed seed; QUORVEL_SOAK_SEED (a number, or "random") and
// QUORVEL_SOAK_EVENTS choose another run, and a failure names the two values
// that replay it.

namespace quorvel::testing {
namespace {

SoakOptions OptionsFromEnvironment(std::uint64_t seed, long events)
{
    SoakOptions options;
    options.seed = seed;
    options.events = events;
    if (const char* text = std::getenv("QUORVEL_SOAK_SEED"); text != nullptr && *text != '\0') {
        if (std::string(text) == "random")
            options.seed = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())
                % 1000000000u;
        else
            options.seed = std::strtoull(text, nullptr, 10);
    }
    if (const char* text = std::getenv("QUORVEL_SOAK_EVENTS"); text != nullptr && *text != '\0')
        options.events = std::strtol(text, nullptr, 10);
    return options;
}

void Report(const char* name, const SoakOptions& options, const SoakStats& s, double seconds)
{
    std::cout << "[ soak     ] " << name << ": seed " << options.seed << ", " << s.events << " inputs in "
              << seconds << " s; " << s.deals << " deals, " << s.wins << " celebrations (" << s.eventsInCelebration
              << " inputs during celebrations, up to " << s.deepestCelebration << " at once), longest journal "
              << s.longestJournal << ", " << s.undoAllChecks << " deals taken back to the start, "
              << s.jokerStackMoves << " joker stack moves, " << s.redos << " Redos with a move to make, "
              << s.sendsHome << " Send homes with a card to send, plans "
              << s.solved << " found / " << s.unsolved
              << " not\n[ soak     ] messages:";
    for (const auto& [text, count] : s.messages)
        std::cout << " \"" << text << "\" x" << count << ";";
    std::cout << "\n[ soak     ] deals not taken back:";
    for (const auto& [why, count] : s.undoAllSkipped)
        std::cout << " " << why << " x" << count << ";";
    std::cout << std::endl;
}

SoakStats RunSoak(const char* name, const SoakOptions& options)
{
    const auto start = std::chrono::steady_clock::now();
    SoakDriver driver(options);
    const std::string failure = driver.Run();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    Report(name, options, driver.Stats(), seconds);
    EXPECT_EQ(failure, "") << "the soak broke the table";
    return driver.Stats();
}

// Everything a player can do with the mouse and the menu, in any order and at
// any moment, celebrations included: the program never ends, no error escapes
// and no apology is needed, the table stays whole after every input, and
// every deal can be taken back move by move to the layout it was dealt with.
TEST(Soak, RandomInputKeepsTheTableWhole)
{
    const SoakOptions options = OptionsFromEnvironment(20240611, 10000);
    const SoakStats stats = RunSoak("random input", options);
    if (options.events >= 10000) {
        // A stream that never won or never took a deal back proved little.
        EXPECT_GT(stats.wins, 0) << "no game was won";
        EXPECT_GT(stats.undoAllChecks, 0) << "no deal was taken back to its start";
        EXPECT_GT(stats.redos, 0) << "no move taken back was made again";
        EXPECT_GT(stats.sendsHome, 0) << "no card was sent home by the command";
    }
}

// The same with the card library failing now and then inside the table's
// handlers: each error ends in the apology, answered Yes or No at random, and
// after the next deal the table is whole again.
TEST(Soak, LibraryErrorsEndInTheApologyAndPlayGoesOn)
{
    SoakOptions options = OptionsFromEnvironment(777, 6000);
    options.faultEvery = 300;
    const SoakStats stats = RunSoak("library errors", options);
    if (options.events >= 6000) {
        EXPECT_GT(stats.messages.count("(the apology)"), 0u) << "no error reached the apology";
    }
}

} // namespace
} // namespace quorvel::testing
