#pragma once

#include "cardlib/CardTable.h"
#include "support/FailingCardLibrary.h"
#include "support/FreeCellSolver.h"
#include "support/SeededRandom.h"
#include "support/SoakWindowSystem.h"
#include "support/TableFixture.h"

#include <QEvent>
#include <QPointF>

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QAction;

namespace quorvel {
class Cards;
class QtWindowSystem;
} // namespace quorvel

namespace quorvel::testing {

struct SoakOptions {
    std::uint64_t seed = 1;
    long events = 3000;
    // When set, about one card library call in this many fails with a
    // run-time error in some deals (fewer in others, none in the rest), so
    // the apology and its two answers come up under load.
    int faultEvery = 0;
};

struct SoakStats {
    long events = 0;
    int deals = 0;
    int wins = 0; // celebrations started, a win played again after an Undo included
    int deepestCelebration = 0;  // celebrations running inside one another
    int eventsInCelebration = 0;
    int longestJournal = 0;
    int undoAllChecks = 0;
    std::map<std::string, int> undoAllSkipped; // why a deal was not taken back
    int jokerStackMoves = 0;
    int redos = 0; // Redo chosen with a move taken back to make again
    int sendsHome = 0; // Send home chosen with a card to send
    int solved = 0;
    int unsolved = 0;
    int injectedFaults = 0;
    std::map<std::string, int> messages; // message box texts (the apology by caption)
};

// Drives the real table window with a seeded stream of input: mouse presses,
// moves, releases and double-clicks with every button anywhere on the
// window, and every menu command but Exit, part of it aimed at legal moves so
// that deals progress and games are won. The stream goes on from inside the
// win celebration, whose DoEvents hands each pass to the next input. After
// every input the table is checked; the first failure stops the run and is
// reported with the seed and the input's number, so it can be replayed.
class SoakDriver {
public:
    explicit SoakDriver(const SoakOptions& options);
    ~SoakDriver();

    // "" when all went well, else the first failure.
    std::string Run();
    const SoakStats& Stats() const { return stats_; }

private:
    // One input of the stream.
    struct Input {
        enum class Kind { Press, Move, Release, DoubleClick, Menu, CloseHelp, UndoAll, Key };
        Kind kind = Kind::Move;
        Qt::MouseButton button = Qt::NoButton;
        QPointF at;
        Qt::KeyboardModifiers modifiers;
        QAction* action = nullptr;
        int key = 0; // a key of play pressed and let go on the table
    };

    // A move the stream means to make: one card or a run, from where it lies
    // to a column (onto its top card, or into it when empty), a free cell or
    // its foundation.
    struct Intent {
        int card = 0;
        bool run = false;
        SolverMove::Place to = SolverMove::Place::Column;
        int toIndex = 0;
    };

    enum class Mode { Play, Wander };

    Game& game();
    CardTable& lib() { return real_; }

    // ---- the stream (SoakDriver.cpp) ----
    bool Step();
    void Deliver(const Input& in);
    void SendMouse(QEvent::Type type, const Input& in);
    std::string Spell(const Input& in) const;
    void Fail(const std::string& what);
    // dealtDuring: a deal came in while the input was delivered.
    void AfterInput(bool dealtDuring, const std::array<int, 2>& jokersBefore);
    void Dealt();
    void CheckTable(const char* when);
    void UndoAll();
    MsgAnswer Answer(const std::string& text, MsgButtons buttons, const std::string& caption);
    void OnDoEvents();
    void Unwind();

    // ---- choosing the next inputs (SoakInput.cpp) ----
    void Plan();
    void PlanDeal();
    void PlanMenu(QAction* action);
    void PlanLegalMove();
    void PlanRandomDrag();
    void PlanInterruptedDrag();
    void PlanDoubleClick(Qt::MouseButton button, QPointF at);
    void PlanClick(Qt::MouseButton button, QPointF at);
    void PlanJokerTake();
    void PlanKeys();
    bool PlanJokerMove();
    void PlanIntent(const Intent& intent, bool rightClickAllowed);
    void PlanGesture(Qt::MouseButton button, QPointF from, QPointF to, int moves);
    bool NextPlannedMove(Intent& intent);
    std::vector<Intent> LegalIntents();
    QPointF Grip(int card, bool covered);
    QPointF TargetPoint(const Intent& intent);
    QPointF RandomPoint();
    QPointF Jitter(QPointF p);
    Qt::MouseButton RandomButton();
    Qt::KeyboardModifiers RandomModifiers();
    int Uniform(int lo, int hi);
    bool Chance(double p);

    SoakOptions options_;
    SoakStats stats_;
    SeededRandom rng_;  // the stream's own choices

    CardTable real_;
    std::unique_ptr<FailingCardLibrary> flaky_;
    SoakWindowSystem ws_;
    SeededRandom random_;
    std::unique_ptr<Cards> window_;
    std::unique_ptr<QtWindowSystem> realWs_;

    std::deque<Input> queue_;
    Qt::MouseButtons held_;
    long eventNo_ = 0;
    int depth_ = 0;                  // inputs being delivered, one inside another
    std::vector<bool> celebrating_;  // by depth: that input's move started a celebration
    bool stopping_ = false;
    bool trace_ = false;             // QUORVEL_SOAK_TRACE: each input is printed
    bool injecting_ = false;         // library errors may be injected now
    std::string failure_;
    bool ended_ = false;

    // The deal now on the table.
    int dealNumber_ = 0;
    bool dealPending_ = false;     // an apology's Yes has dealt again
    bool apologySinceDeal_ = false;
    bool journalCut_ = false;      // a joker's stack move emptied the journal
    Position dealtLayout_;
    Mode mode_ = Mode::Wander;
    int gesturesLeft_ = 0;         // until the stream deals again
    bool jokersWanted_ = false;    // the stream takes jokers on purpose in this deal
    int faultEvery_ = 0;           // this deal's rate of library errors, 0 for none
    std::vector<SolverMove> plan_;
    std::vector<std::string> planKeys_; // the table expected before each planned move
    std::size_t planAt_ = 0;
    int solveTries_ = 0;
};

} // namespace quorvel::testing
