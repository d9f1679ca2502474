#include "shell/SoakDriver.h"

#include "moves/SendHome.h"
#include "shell/qt/Cards.h"
#include "shell/qt/HelpAbout.h"
#include "shell/qt/QtWindowSystem.h"
#include "shell/qt/TableWidget.h"
#include "support/Positions.h"
#include "table/Geometry.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>
#include <utility>

// Present in sanitizer builds only.
extern "C" void __sanitizer_set_death_callback(void (*callback)(void)) __attribute__((weak));

namespace quorvel::testing {
namespace {

// Where the run is, for a crash report: a crash ends the process before any
// test can say which input it was.
char gWhere[160] = "";

void SayWhere()
{
    ssize_t written = write(STDERR_FILENO, gWhere, std::strlen(gWhere));
    (void)written;
}

void OnFatalSignal(int signal)
{
    SayWhere();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void ReportCrashes(bool on)
{
    // The sanitizers catch faults themselves and print their own report; they
    // call back before the process dies.
    if (__sanitizer_set_death_callback != nullptr) {
        __sanitizer_set_death_callback(on ? SayWhere : nullptr);
    } else {
        for (int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL})
            std::signal(signal, on ? OnFatalSignal : SIG_DFL);
    }
    std::signal(SIGABRT, on ? OnFatalSignal : SIG_DFL);
}

bool IsDealCommand(const Cards& window, const QAction* action)
{
    return action == window.mnuDeal || action == window.mnuRedeal;
}

} // namespace

SoakDriver::SoakDriver(const SoakOptions& options)
    : options_(options)
    , rng_(options.seed)
    , random_(options.seed ^ 0x9e3779b97f4a7c15ull)
{
    trace_ = std::getenv("QUORVEL_SOAK_TRACE") != nullptr;
    CardLibrary* cardlib = &real_;
    if (options_.faultEvery > 0) {
        flaky_ = std::make_unique<FailingCardLibrary>(real_);
        flaky_->StopLogging();
        flaky_->FailWhen([this](const char*) {
            if (!injecting_ || faultEvery_ == 0 || Uniform(1, faultEvery_) != 1)
                return false;
            ++stats_.injectedFaults;
            return true;
        });
        cardlib = flaky_.get();
    }
    ws_.onMsgBox = [this](const std::string& text, MsgButtons buttons, const std::string& caption) {
        return Answer(text, buttons, caption);
    };
    ws_.onDoEvents = [this] { OnDoEvents(); };
    ws_.onEnd = [this] {
        ended_ = true;
        Fail("the program ended");
    };

    window_ = std::make_unique<Cards>(cardlib, &ws_, &random_);
    realWs_ = std::make_unique<QtWindowSystem>(*window_, window_->surface());
    ws_.Attach(*realWs_);
    window_->show();
    if (!QTest::qWaitForWindowExposed(window_.get()))
        Fail("the window was never shown");
    if (game().table().TableDealt() != kSet)
        Fail("the first paint did not deal");
    Dealt();
    CheckTable("after the first deal");
}

SoakDriver::~SoakDriver()
{
    if (window_ != nullptr && window_->helpAbout() != nullptr)
        window_->helpAbout()->close();
    window_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    gWhere[0] = '\0';
}

Game& SoakDriver::game() { return window_->game(); }

std::string SoakDriver::Run()
{
    ReportCrashes(true);
    while (failure_.empty() && !stopping_) {
        Step();
        if (depth_ == 0) {
            // What the event loop does between inputs: paint, and delete the
            // help windows that were closed.
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    // No button stays down for the tests that follow.
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::MiddleButton, Qt::RightButton}) {
        if (held_ & button) {
            held_ &= ~button;
            Input release{Input::Kind::Release, button, QPointF(-10, -10), {}, nullptr};
            try {
                SendMouse(QEvent::MouseButtonRelease, release);
            } catch (...) {
            }
        }
    }
    ReportCrashes(false);
    return failure_;
}

void SoakDriver::Fail(const std::string& what)
{
    if (failure_.empty()) {
        failure_ = "seed " + std::to_string(options_.seed) + ", event " + std::to_string(eventNo_) + ": " + what
            + "\nreplay: QT_QPA_PLATFORM=offscreen QUORVEL_SOAK_SEED=" + std::to_string(options_.seed)
            + " QUORVEL_SOAK_EVENTS=" + std::to_string(eventNo_);
    }
    stopping_ = true;
}

// One input: planned when nothing is left of the last gesture, delivered, and
// the table checked after it. Inputs delivered from inside a celebration run
// inside the input whose move won the game.
bool SoakDriver::Step()
{
    if (stopping_)
        return false;
    if (eventNo_ >= options_.events) {
        stopping_ = true;
        return false;
    }
    ++eventNo_;
    ++stats_.events;
    if (depth_ > 0)
        ++stats_.eventsInCelebration;
    std::snprintf(gWhere, sizeof gWhere, "\nsoak: seed %llu, event %ld\n",
                  static_cast<unsigned long long>(options_.seed), eventNo_);

    if (queue_.empty()) {
        try {
            Plan();
        } catch (const std::exception&) {
            // Planning reads the table; after an apology it may read nonsense.
            queue_.clear();
            PlanClick(Qt::LeftButton, RandomPoint());
        }
    }
    const Input in = queue_.front();
    queue_.pop_front();

    if (trace_)
        std::fprintf(stderr, "soak %ld (depth %d): %s\n", eventNo_, depth_, Spell(in).c_str());

    const int dealBefore = dealNumber_;
    const std::array<int, 2> jokersBefore{lib().IsCardDisabled(kJoker1), lib().IsCardDisabled(kJoker2)};
    ++depth_;
    celebrating_.resize(static_cast<std::size_t>(depth_) + 1);
    celebrating_[static_cast<std::size_t>(depth_)] = false;
    try {
        Deliver(in);
    } catch (const ProgramEnded&) {
        Fail("the program ended");
    } catch (const std::exception& error) {
        Fail(std::string("an exception escaped the window: ") + error.what());
    } catch (...) {
        Fail("an unknown exception escaped the window");
    }
    --depth_;
    if (failure_.empty())
        AfterInput(dealBefore != dealNumber_, jokersBefore);
    return failure_.empty();
}

std::string SoakDriver::Spell(const Input& in) const
{
    static const char* kinds[] = {"press", "move", "release", "double-click", "menu", "close help", "undo all", "key"};
    std::string text = kinds[static_cast<int>(in.kind)];
    if (in.kind == Input::Kind::Key)
        return text + " " + QKeySequence(in.key).toString().toStdString();
    if (in.kind == Input::Kind::Menu)
        return text + " " + in.action->text().toStdString();
    if (in.kind == Input::Kind::CloseHelp || in.kind == Input::Kind::UndoAll)
        return text;
    const char* button = in.button == Qt::LeftButton ? " left" : in.button == Qt::MiddleButton ? " middle"
        : in.button == Qt::RightButton                                                         ? " right"
                                                                                                : "";
    char at[64];
    std::snprintf(at, sizeof at, " at (%g, %g)", in.at.x(), in.at.y());
    return text + button + at;
}

// Inputs are planned in pixels of the table; the window shows it zoomed,
// from the table's corner.
void SoakDriver::SendMouse(QEvent::Type type, const Input& in)
{
    TableWidget* table = &window_->table();
    const QPointF at = in.at * table->Zoom() + table->Corner();
    const QPointF global = table->mapToGlobal(at);
    QMouseEvent event(type, at, global, in.button, held_, in.modifiers, QPointingDevice::primaryPointingDevice());
    QApplication::sendEvent(table, &event);
}

// Library errors are injected only where the game catches them: in the mouse
// handlers, in Undo and in Redo. Elsewhere (a deal, say) an error would end the
// program, as it would in any program that did not expect it.
void SoakDriver::Deliver(const Input& in)
{
    struct Restore {
        bool& flag;
        bool was;
        ~Restore() { flag = was; }
    } restore{injecting_, injecting_};
    injecting_ = in.kind == Input::Kind::Press || in.kind == Input::Kind::Release || in.kind == Input::Kind::Move
        || in.kind == Input::Kind::DoubleClick || in.kind == Input::Kind::Key
        || (in.kind == Input::Kind::Menu
            && (in.action == window_->mnuUndo || in.action == window_->mnuRedo || in.action == window_->mnuUndoMark
                || in.action == window_->mnuSendHome));

    switch (in.kind) {
    case Input::Kind::Press:
        held_ |= in.button;
        SendMouse(QEvent::MouseButtonPress, in);
        break;
    case Input::Kind::Release:
        held_ &= ~in.button;
        SendMouse(QEvent::MouseButtonRelease, in);
        break;
    case Input::Kind::DoubleClick:
        held_ |= in.button;
        SendMouse(QEvent::MouseButtonDblClick, in);
        break;
    case Input::Kind::Move:
        SendMouse(QEvent::MouseMove, in);
        break;
    case Input::Kind::Menu:
        if (in.action == window_->mnuRedo && !game().journal().RedoList().empty())
            ++stats_.redos;
        if (in.action == window_->mnuSendHome) {
            // Counted through the card library, which must not fail here,
            // outside the game's handlers.
            const bool injecting = std::exchange(injecting_, false);
            if (NextCardHome(game()).card != 0)
                ++stats_.sendsHome;
            injecting_ = injecting;
        }
        in.action->trigger();
        if (IsDealCommand(*window_, in.action))
            dealPending_ = true;
        break;
    case Input::Kind::CloseHelp:
        if (HelpAbout* help = window_->helpAbout()) {
            switch (Uniform(0, 2)) {
            case 0: help->close(); break;
            case 1: help->Command1->click(); break;
            default: help->Command2->click(); break;
            }
        }
        break;
    case Input::Kind::UndoAll:
        UndoAll();
        break;
    case Input::Kind::Key: {
        QKeyEvent press(QEvent::KeyPress, in.key, in.modifiers);
        QApplication::sendEvent(&window_->table(), &press);
        QKeyEvent release(QEvent::KeyRelease, in.key, in.modifiers);
        QApplication::sendEvent(&window_->table(), &release);
        break;
    }
    }
}

void SoakDriver::AfterInput(bool dealtDuring, const std::array<int, 2>& jokersBefore)
{
    if (dealPending_) {
        dealPending_ = false;
        Dealt();
        return;
    }
    Game& g = game();
    // A deal chosen during the celebration ends it, and the move that won
    // the game returns: nothing of the finished game may touch the new deal.
    if (dealtDuring && !apologySinceDeal_ && g.hand().Dragging() == kClear && g.hand().BlockPending() == kClear) {
        if (Describe(g) != Describe(dealtLayout_) || g.journal().UndoCount() != 0)
            Fail("the new deal did not stay as dealt once the input under it returned:\n" + Describe(g)
                 + "the deal was:\n" + Describe(dealtLayout_));
    }
    if (!dealtDuring) {
        // A joker spent on a stack empties the journal: that deal can no
        // longer be taken back to its start.
        bool spent = (jokersBefore[0] == 0 && lib().IsCardDisabled(kJoker1) == -1)
            || (jokersBefore[1] == 0 && lib().IsCardDisabled(kJoker2) == -1);
        if (spent && g.journal().UndoCount() == 0) {
            journalCut_ = true;
            ++stats_.jokerStackMoves;
        }
    }
    stats_.longestJournal = std::max<int>(stats_.longestJournal, g.journal().UndoCount());
    CheckTable("after the input");
}

// A new deal: it must lay out the deck, with nothing of the last game left.
void SoakDriver::Dealt()
{
    ++dealNumber_;
    ++stats_.deals;
    Game& g = game();
    apologySinceDeal_ = false;
    journalCut_ = false;
    dealtLayout_ = PositionOf(g);
    if (Describe(dealtLayout_) != Describe(DealtFrom(g)))
        Fail("the deal does not lay out the deck:\n" + Describe(dealtLayout_));
    if (g.journal().UndoCount() != 0)
        Fail("a fresh deal has " + std::to_string(g.journal().UndoCount()) + " journal records");
    for (int joker : {kJoker1, kJoker2}) {
        if (lib().IsCardDisabled(joker) != 0 || !lib().IsShown(joker))
            Fail("joker " + std::to_string(joker) + " is not back on a fresh deal");
    }
    if (g.hand().Joker1Held() != kClear || g.hand().Joker2Held() != kClear)
        Fail("a joker is still held on a fresh deal");

    mode_ = Chance(0.6) ? Mode::Play : Mode::Wander;
    jokersWanted_ = Chance(0.25);
    // Some deals are played without errors, or with few, so that games are
    // won and errors come up in the celebration too.
    const double faults = rng_.Rnd();
    faultEvery_ = options_.faultEvery == 0 || faults < 0.4 ? 0
        : faults < 0.7                                     ? options_.faultEvery * 50
                                                           : options_.faultEvery;
    const double length = rng_.Rnd();
    if (mode_ == Mode::Play)
        gesturesLeft_ = Uniform(400, 1500);
    else if (length < 0.3)
        gesturesLeft_ = Uniform(15, 100);
    else if (length < 0.8)
        gesturesLeft_ = Uniform(150, 600);
    else
        gesturesLeft_ = Uniform(800, 2500);
    plan_.clear();
    planKeys_.clear();
    planAt_ = 0;
    solveTries_ = 0;
}

void SoakDriver::CheckTable(const char* when)
{
    if (apologySinceDeal_ || !failure_.empty())
        return;
    Game& g = game();
    // Cards that follow the pointer are not where the table says they lie.
    if (g.hand().Dragging() == kSet || g.hand().BlockDragging() == kSet)
        return;
    std::string problems = TableProblems(g, lib()) + JournalProblems(g);
    if (!problems.empty())
        Fail(std::string(when) + ", the table is not whole: " + problems + "\n" + Describe(g));
}

// Before the stream deals again: every move of the deal is taken back, one
// UnDo at a time, and the deal's own layout must come back.
void SoakDriver::UndoAll()
{
    Game& g = game();
    const char* skipped = held_ != Qt::NoButton                          ? "a button is down"
        : g.hand().Dragging() == kSet || g.hand().BlockPending() == kSet || lib().IsDragging() ? "a card is held"
        : apologySinceDeal_                                                 ? "an apology"
        : journalCut_                                                       ? "a joker emptied the journal"
                                                                            : nullptr;
    if (skipped != nullptr) {
        ++stats_.undoAllSkipped[skipped];
        return;
    }
    while (g.journal().UndoCount() > 0 && failure_.empty()) {
        const int before = g.journal().UndoCount();
        window_->mnuUndo->trigger();
        if (apologySinceDeal_ || dealPending_)
            return;
        if (g.journal().UndoCount() >= before) {
            Fail("UnDo took nothing back with " + std::to_string(before) + " records in the journal");
            return;
        }
        CheckTable("while taking every move back");
    }
    if (!failure_.empty())
        return;
    if (Describe(g) != Describe(dealtLayout_))
        Fail("taking every move back does not give the deal back:\n" + Describe(g) + "the deal was:\n"
             + Describe(dealtLayout_));
    ++stats_.undoAllChecks;
}

MsgAnswer SoakDriver::Answer(const std::string& text, MsgButtons buttons, const std::string& caption)
{
    if (caption == "Quorvel Unknown Bug") {
        ++stats_.messages["(the apology)"];
        // Only an injected error may reach the apology from a whole table.
        // Once the apology's No has left a move half done (nothing repairs
        // it), later errors are its consequences.
        if (options_.faultEvery == 0 || (!apologySinceDeal_ && text.find("INJECTED FAILURE") == std::string::npos))
            Fail("the apology was shown:\n" + text);
        apologySinceDeal_ = true;
        const bool yes = Chance(0.5);
        ++stats_.messages[yes ? "(the apology) Yes" : "(the apology) No"];
        if (yes) {
            dealPending_ = true;
            // The redeal that follows runs outside the handlers' protection.
            injecting_ = false;
        }
        return yes ? MsgAnswer::Yes : MsgAnswer::No;
    }
    ++stats_.messages[text];
    if (buttons != MsgButtons::Ok) {
        Fail("an unexpected question: " + text);
        return MsgAnswer::No;
    }
    if (text != "Nothing to undo" && text != "Nothing to redo" && text != "Mark limit reached" && text != "error2")
        Fail("an unexpected message: " + text);
    return MsgAnswer::Ok;
}

// Each pass of a celebration lets the next input through.
void SoakDriver::OnDoEvents()
{
    if (depth_ > 0 && !celebrating_[static_cast<std::size_t>(depth_)]) {
        celebrating_[static_cast<std::size_t>(depth_)] = true;
        ++stats_.wins;
        const int running = static_cast<int>(std::count(celebrating_.begin(), celebrating_.end(), true));
        stats_.deepestCelebration = std::max(stats_.deepestCelebration, running);
    }
    if (!stopping_)
        Step();
    if (stopping_)
        Unwind();
}

// A run that stops inside a celebration ends it the player's way, so the
// handlers under it can return.
void SoakDriver::Unwind()
{
    if (window_->celebration().FinaleRunning() == kClear)
        return;
    try {
        window_->mnuRedeal->trigger();
        Dealt();
    } catch (...) {
        window_->celebration().End();
    }
}

} // namespace quorvel::testing
