#include "shell/SoakDriver.h"

#include "shell/qt/Cards.h"
#include "shell/qt/TableWidget.h"
#include "table/Geometry.h"

#include <QAction>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace quorvel::testing {
namespace {

constexpr int kSolveBudget = 8000;
constexpr int kSolveTries = 2;
// Celebrations inside celebrations: the stream deals once this many run.
constexpr int kDeepestNesting = 6;

int ValueOf(int card) { return (card - 1) % 13 + 1; }
int SuitOf(int card) { return (card - 1) / 13 + 1; }
int ColourOf(int card) { return (SuitOf(card) - 1) % 2; }

} // namespace

int SoakDriver::Uniform(int lo, int hi) { return rng_.Uniform(lo, hi); }

bool SoakDriver::Chance(double p) { return rng_.Chance(p); }

Qt::MouseButton SoakDriver::RandomButton()
{
    switch (Uniform(0, 5)) {
    case 0: return Qt::MiddleButton;
    case 1: return Qt::RightButton;
    default: return Qt::LeftButton;
    }
}

Qt::KeyboardModifiers SoakDriver::RandomModifiers()
{
    if (!Chance(0.1))
        return Qt::NoModifier;
    static const Qt::KeyboardModifier kinds[] = {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier};
    return kinds[Uniform(0, 2)];
}

// Now and then a pointer between pixels, as a high-resolution device gives it.
QPointF SoakDriver::Jitter(QPointF p)
{
    if (Chance(0.2)) {
        static const double parts[] = {0.25, 0.5, 0.75};
        p += QPointF(parts[Uniform(0, 2)], parts[Uniform(0, 2)]);
    }
    return p;
}

// Anywhere: on a card or its edge, in the gaps and bands of the table, on the
// lines where the table's zones meet, or off the table altogether.
QPointF SoakDriver::RandomPoint()
{
    // The window's area in pixels of the table, from its left and top edges
    // (left of and above the table's corner when the table is centred) to
    // its right and bottom ones.
    const QRect area = window_->surface().Area();
    const int l = area.left();
    const int t = area.top();
    const int w = area.left() + area.width();
    const int h = area.top() + area.height();
    const double r = rng_.Rnd();
    QPointF p;
    if (r < 0.35) {
        int card = Chance(0.05) ? (Chance(0.5) ? kJoker1 : kJoker2) : Uniform(1, 52);
        p = QPointF(lib().GetCardX(card) + Uniform(-3, 73), lib().GetCardY(card) + Uniform(-3, 98));
    } else if (r < 0.5) {
        const int c = Uniform(1, 8);
        int y = 0;
        switch (Uniform(0, 2)) {
        case 0: y = Uniform(0, 95); break;
        case 1: y = Uniform(96, 192); break;
        default: y = Uniform(RowY(1), RowY(22)); break;
        }
        p = QPointF(kSlotPitch * (c - 1) + Uniform(-2, 97), y);
    } else if (r < 0.65) {
        static const int xs[] = {-1, 0, 24, 25, 95, 96, 97, 384, 385, 408, 409, 410, 767, 768, 769};
        static const int ys[] = {-1, 0, 95, 96, 97, 191, 192, 193};
        const int x = Chance(0.7) ? xs[Uniform(0, 14)] : Uniform(l, w - 1);
        const int y = Chance(0.7) ? ys[Uniform(0, 7)] : Uniform(t, h - 1);
        p = QPointF(x, y);
    } else if (r < 0.85) {
        p = QPointF(Uniform(l, w - 1), Uniform(t, h - 1));
    } else {
        switch (Uniform(0, 3)) {
        case 0: p = QPointF(Uniform(l - 300, l - 1), Uniform(t - 300, h + 300)); break;
        case 1: p = QPointF(Uniform(w, w + 300), Uniform(t - 300, h + 300)); break;
        case 2: p = QPointF(Uniform(l - 300, w + 300), Uniform(t - 300, t - 1)); break;
        default: p = QPointF(Uniform(l - 300, w + 300), Uniform(h, h + 300)); break;
        }
    }
    return Jitter(p);
}

// A point on a card's visible part: all of a column's top card or a free-cell
// card, the top strip of a covered card.
QPointF SoakDriver::Grip(int card, bool covered)
{
    return Jitter(QPointF(lib().GetCardX(card) + Uniform(2, 68),
                          lib().GetCardY(card) + (covered ? Uniform(1, 13) : Uniform(2, 92))));
}

QPointF SoakDriver::TargetPoint(const Intent& intent)
{
    Game& g = game();
    switch (intent.to) {
    case SolverMove::Place::Foundation:
        return Jitter(QPointF(g.table().Foundation(2, SuitOf(intent.card)) + Uniform(2, 68), Uniform(2, 92)));
    case SolverMove::Place::Cell: {
        std::vector<int> open;
        for (int i = 1; i <= 4; ++i)
            if (g.table().FreeCell(1, i) == 0)
                open.push_back(i);
        const int i = open.empty() ? 1 : open[static_cast<std::size_t>(Uniform(0, static_cast<int>(open.size()) - 1))];
        return Jitter(QPointF(g.table().FreeCell(2, i) + Uniform(2, 68), Uniform(2, 92)));
    }
    case SolverMove::Place::Column:
        break;
    }
    if (intent.toIndex != 0)
        return Jitter(QPointF(lib().GetCardX(intent.toIndex) + Uniform(2, 68),
                              lib().GetCardY(intent.toIndex) + Uniform(2, 92)));
    // Into an empty column: the first-row band over it, where no card lies.
    std::vector<int> empty;
    const int from = intent.run ? lib().GetUser4(intent.card) : 0;
    for (int c = 1; c <= 8; ++c)
        if (g.table().ColumnHeight(c) == 0 && c != from)
            empty.push_back(c);
    const int c = empty.empty() ? 8 : empty[static_cast<std::size_t>(Uniform(0, static_cast<int>(empty.size()) - 1))];
    return Jitter(QPointF(kSlotPitch * (c - 1) + Uniform(1, 94), Uniform(98, 190)));
}

void SoakDriver::Plan()
{
    const bool celebrating = depth_ > 0;
    if (depth_ >= kDeepestNesting || (celebrating && Chance(0.06)) || (!celebrating && --gesturesLeft_ <= 0)) {
        PlanDeal();
        return;
    }
    if (held_ != Qt::NoButton && Chance(0.5)) {
        Qt::MouseButton button = (held_ & Qt::LeftButton) ? Qt::LeftButton
            : (held_ & Qt::MiddleButton)                  ? Qt::MiddleButton
                                                          : Qt::RightButton;
        queue_.push_back({Input::Kind::Release, button, RandomPoint(), RandomModifiers(), nullptr});
        return;
    }

    // A deal that is being played for a win gets less of everything else.
    if (mode_ == Mode::Play && Chance(0.5)) {
        PlanLegalMove();
        return;
    }
    const double r = rng_.Rnd();
    if (r < 0.45) {
        PlanLegalMove();
    } else if (r < 0.57) {
        PlanRandomDrag();
    } else if (r < 0.63) {
        PlanClick(Qt::RightButton, RandomPoint());
    } else if (r < 0.68) {
        // One input by itself: a press left held, a release of a button that
        // may not be down, a move with or without buttons.
        switch (Uniform(0, 2)) {
        case 0: queue_.push_back({Input::Kind::Press, RandomButton(), RandomPoint(), RandomModifiers(), nullptr}); break;
        case 1: queue_.push_back({Input::Kind::Release, RandomButton(), RandomPoint(), RandomModifiers(), nullptr}); break;
        default: queue_.push_back({Input::Kind::Move, Qt::NoButton, RandomPoint(), RandomModifiers(), nullptr}); break;
        }
    } else if (r < 0.72) {
        PlanDoubleClick(Chance(0.7) ? Qt::LeftButton : RandomButton(), RandomPoint());
    } else if (r < 0.77) {
        // Redo most often right after an UnDo, where it has a move to make;
        // by itself, often after a new move, where it has none.
        if (Chance(0.8)) {
            PlanMenu(window_->mnuUndo);
            if (Chance(0.4))
                PlanMenu(window_->mnuRedo);
        } else {
            PlanMenu(window_->mnuRedo);
        }
    } else if (r < 0.785) {
        PlanMenu(window_->mnuMark);
    } else if (r < 0.795) {
        PlanMenu(window_->mnuUndoMark);
    } else if (r < 0.805) {
        PlanMenu(window_->mnuSendHome);
    } else if (r < 0.815) {
        PlanMenu(window_->mnuHelpHow);
    } else if (r < 0.825) {
        PlanMenu(window_->mnuHelpAbout);
    } else if (r < 0.835) {
        queue_.push_back({Input::Kind::CloseHelp, Qt::NoButton, {}, {}, nullptr});
    } else if (r < 0.85) {
        if (jokersWanted_)
            PlanJokerTake();
        else
            PlanClick(RandomButton(), RandomPoint());
    } else if (r < 0.88) {
        PlanInterruptedDrag();
    } else if (r < 0.92) {
        PlanKeys();
    } else {
        PlanLegalMove();
    }
}

// A few keys of play: the cursor walked, cards played, lifted, carried, let
// go or put back, and a joker taken only in deals that want them. What the
// keys leave carried, the next press of the mouse puts back.
void SoakDriver::PlanKeys()
{
    static const int kKeys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up,    Qt::Key_Down,  Qt::Key_Left,
                                Qt::Key_Right, Qt::Key_Up,   Qt::Key_Down,  Qt::Key_Return, Qt::Key_Space,
                                Qt::Key_Space, Qt::Key_Escape};
    for (int n = Uniform(1, 8); n > 0; --n) {
        const int key = jokersWanted_ && Chance(0.05) ? int(Qt::Key_J) : kKeys[Uniform(0, std::size(kKeys) - 1)];
        queue_.push_back({Input::Kind::Key, Qt::NoButton, {}, RandomModifiers(), nullptr, key});
    }
}

void SoakDriver::PlanMenu(QAction* action) { queue_.push_back({Input::Kind::Menu, Qt::NoButton, {}, {}, action}); }

// The deal's moves are taken back first, when nothing is in the player's hand.
void SoakDriver::PlanDeal()
{
    queue_.push_back({Input::Kind::UndoAll, Qt::NoButton, {}, {}, nullptr});
    PlanMenu(Chance(0.6) ? window_->mnuDeal : window_->mnuRedeal);
}

void SoakDriver::PlanClick(Qt::MouseButton button, QPointF at)
{
    const Qt::KeyboardModifiers modifiers = RandomModifiers();
    queue_.push_back({Input::Kind::Press, button, at, modifiers, nullptr});
    queue_.push_back({Input::Kind::Release, button, at, modifiers, nullptr});
}

// As a real window system delivers it: press, release, double-click, release.
void SoakDriver::PlanDoubleClick(Qt::MouseButton button, QPointF at)
{
    const Qt::KeyboardModifiers modifiers = RandomModifiers();
    queue_.push_back({Input::Kind::Press, button, at, modifiers, nullptr});
    queue_.push_back({Input::Kind::Release, button, at, modifiers, nullptr});
    queue_.push_back({Input::Kind::DoubleClick, button, at, modifiers, nullptr});
    queue_.push_back({Input::Kind::Release, button, at, modifiers, nullptr});
}

void SoakDriver::PlanGesture(Qt::MouseButton button, QPointF from, QPointF to, int moves)
{
    const Qt::KeyboardModifiers modifiers = RandomModifiers();
    queue_.push_back({Input::Kind::Press, button, from, modifiers, nullptr});
    for (int k = 1; k <= moves; ++k) {
        QPointF at = k == moves ? to : from + (to - from) * k / moves + QPointF(Uniform(-20, 20), Uniform(-20, 20));
        queue_.push_back({Input::Kind::Move, Qt::NoButton, at, modifiers, nullptr});
    }
    queue_.push_back({Input::Kind::Release, button, to, modifiers, nullptr});
}

void SoakDriver::PlanRandomDrag()
{
    const Qt::MouseButton button = RandomButton();
    const QPointF from = RandomPoint();
    const QPointF to = RandomPoint();
    PlanGesture(button, from, to, Uniform(0, 4));
    // Now and then the release belongs to another button than the press.
    if (Chance(0.1))
        queue_.back().button = RandomButton();
}

// A card or a run picked up, and a menu command chosen before it is let go.
void SoakDriver::PlanInterruptedDrag()
{
    std::vector<Intent> intents = LegalIntents();
    QPointF from;
    QPointF to;
    if (!intents.empty()) {
        const Intent& intent = intents[static_cast<std::size_t>(Uniform(0, static_cast<int>(intents.size()) - 1))];
        from = Grip(intent.card, intent.run);
        to = TargetPoint(intent);
    } else {
        from = RandomPoint();
        to = RandomPoint();
    }
    const Qt::MouseButton button = Chance(0.8) ? Qt::LeftButton : Qt::MiddleButton;
    queue_.push_back({Input::Kind::Press, button, from, {}, nullptr});
    for (int k = Uniform(0, 2); k > 0; --k)
        queue_.push_back({Input::Kind::Move, Qt::NoButton, from + (to - from) * (1.0 / (k + 1)), {}, nullptr});
    // A deal chosen here cuts the game short, so it comes less often.
    QAction* commands[] = {window_->mnuDeal,     window_->mnuRedeal,   window_->mnuUndo,    window_->mnuUndo,
                           window_->mnuUndo,     window_->mnuUndo,     window_->mnuRedo,    window_->mnuRedo,
                           window_->mnuMark,     window_->mnuMark,     window_->mnuUndoMark, window_->mnuUndoMark,
                           window_->mnuSendHome, window_->mnuHelpHow,  window_->mnuHelpAbout};
    const int last = static_cast<int>(std::size(commands)) - 1;
    PlanMenu(commands[Chance(0.5) ? Uniform(2, last) : Uniform(0, last)]);
    for (int k = Uniform(0, 2); k > 0; --k)
        queue_.push_back({Input::Kind::Move, Qt::NoButton, to + QPointF(Uniform(-5, 5), Uniform(-5, 5)), {}, nullptr});
    queue_.push_back({Input::Kind::Move, Qt::NoButton, to, {}, nullptr});
    queue_.push_back({Input::Kind::Release, button, to, {}, nullptr});
}

void SoakDriver::PlanJokerTake()
{
    std::vector<int> shown;
    for (int joker : {kJoker1, kJoker2})
        if (lib().IsShown(joker))
            shown.push_back(joker);
    if (shown.empty()) {
        PlanClick(Qt::LeftButton, RandomPoint());
        return;
    }
    const int joker = shown[static_cast<std::size_t>(Uniform(0, static_cast<int>(shown.size()) - 1))];
    // The lower part of a joker, where a long column is least likely to cover it.
    PlanClick(Chance(0.8) ? Qt::LeftButton : Qt::MiddleButton,
              Jitter(QPointF(lib().GetCardX(joker) + Uniform(2, 68), lib().GetCardY(joker) + Uniform(60, 93))));
}

// With a joker in hand: any covered card with everything on it onto any
// column or into an empty one, or a free card into an empty column.
bool SoakDriver::PlanJokerMove()
{
    Game& g = game();
    std::vector<std::pair<int, bool>> movable; // card, covered
    for (int c = 1; c <= 8; ++c)
        for (int r = 1; r <= g.table().ColumnHeight(c); ++r)
            movable.emplace_back(g.table().Tableau(r, c), r < g.table().ColumnHeight(c));
    for (int i = 1; i <= 4; ++i)
        if (g.table().FreeCell(1, i) != 0)
            movable.emplace_back(g.table().Tableau(0, i), false);
    if (movable.empty())
        return false;
    const auto [card, covered] = movable[static_cast<std::size_t>(Uniform(0, static_cast<int>(movable.size()) - 1))];

    Intent intent{card, covered, SolverMove::Place::Column, 0};
    if (covered) {
        const int from = lib().GetUser4(card);
        const int row = lib().GetUser3(card);
        std::vector<int> onto;
        for (int c = 1; c <= 8; ++c)
            if (c != from && g.table().ColumnHeight(c) > 0)
                onto.push_back(g.table().Tableau(g.table().ColumnHeight(c), c));
        // Back onto the card it lay on: it stays, and the joker is spent.
        if (row > 1 && Chance(0.1))
            onto.assign(1, g.table().Tableau(row - 1, from));
        bool anyEmpty = false;
        for (int c = 1; c <= 8; ++c)
            anyEmpty = anyEmpty || g.table().ColumnHeight(c) == 0;
        if (!onto.empty() && !(anyEmpty && Chance(0.3)))
            intent.toIndex = onto[static_cast<std::size_t>(Uniform(0, static_cast<int>(onto.size()) - 1))];
        else if (!anyEmpty)
            return false;
    } else {
        bool anyEmpty = false;
        for (int c = 1; c <= 8; ++c)
            anyEmpty = anyEmpty || g.table().ColumnHeight(c) == 0;
        if (!anyEmpty)
            return false;
    }
    PlanGesture(Chance(0.8) ? Qt::LeftButton : Qt::MiddleButton, Grip(card, covered), TargetPoint(intent),
                Uniform(1, 4));
    return true;
}

// Every move the rules allow now, runs included.
std::vector<SoakDriver::Intent> SoakDriver::LegalIntents()
{
    Game& g = game();
    std::vector<Intent> intents;
    const SolverTable table = SolverTableOf(g);
    for (const SolverMove& m : LegalMoves(table)) {
        Intent intent{m.card, false, m.to, 0};
        if (m.to == SolverMove::Place::Column && !table.columns[m.toIndex - 1].empty())
            intent.toIndex = table.columns[m.toIndex - 1].back();
        intents.push_back(intent);
    }
    if (g.table().FreeCellsOpen() == 0)
        return intents;
    for (int c = 1; c <= 8; ++c) {
        const int h = g.table().ColumnHeight(c);
        for (int r = h - 1; r >= 1; --r) {
            const int below = g.table().Tableau(r, c);
            const int above = g.table().Tableau(r + 1, c);
            if (ValueOf(below) != ValueOf(above) + 1 || ColourOf(below) == ColourOf(above))
                break;
            if (h - r + 1 > g.table().FreeCellsOpen() + 1)
                break;
            const int head = below;
            for (int t = 1; t <= 8; ++t) {
                if (t == c)
                    continue;
                if (g.table().ColumnHeight(t) == 0) {
                    if (ValueOf(head) == 13 && r > 1)
                        intents.push_back({head, true, SolverMove::Place::Column, 0});
                    continue;
                }
                const int top = g.table().Tableau(g.table().ColumnHeight(t), t);
                if (ValueOf(top) - ValueOf(head) == 1 && ColourOf(top) != ColourOf(head))
                    intents.push_back({head, true, SolverMove::Place::Column, top});
            }
        }
    }
    return intents;
}

// The next move of a plan that wins the deal, planned afresh whenever the
// table is not the one the plan expects.
bool SoakDriver::NextPlannedMove(Intent& intent)
{
    Game& g = game();
    // A table the apology left half done is no game to plan.
    if (apologySinceDeal_)
        return false;
    const SolverTable now = SolverTableOf(g);
    const std::string key = TableKey(now);
    if (planAt_ >= plan_.size() || planKeys_[planAt_] != key) {
        if (solveTries_ >= kSolveTries)
            return false;
        auto solution = Solve(now, kSolveBudget);
        if (!solution) {
            ++solveTries_;
            ++stats_.unsolved;
            return false;
        }
        ++stats_.solved;
        plan_ = std::move(*solution);
        planKeys_.clear();
        SolverTable expected = now;
        for (const SolverMove& m : plan_) {
            planKeys_.push_back(TableKey(expected));
            Apply(expected, m);
        }
        planAt_ = 0;
        if (plan_.empty())
            return false;
    }
    const SolverMove& m = plan_[planAt_++];
    intent = Intent{m.card, false, m.to, 0};
    if (m.to == SolverMove::Place::Column && g.table().ColumnHeight(m.toIndex) > 0)
        intent.toIndex = g.table().Tableau(g.table().ColumnHeight(m.toIndex), m.toIndex);
    return true;
}

void SoakDriver::PlanLegalMove()
{
    Game& g = game();
    Intent intent;
    if (mode_ == Mode::Play && NextPlannedMove(intent)) {
        PlanIntent(intent, true);
        return;
    }
    if (g.hand().JokerHeld() && Chance(mode_ == Mode::Play ? 0.8 : 0.3) && PlanJokerMove())
        return;
    // A game the plan cannot win is helped along with a joker.
    if (mode_ == Mode::Play && solveTries_ >= kSolveTries && !g.hand().JokerHeld()
        && (lib().IsShown(kJoker1) || lib().IsShown(kJoker2)) && Chance(0.5)) {
        solveTries_ = 0;
        PlanJokerTake();
        return;
    }
    // A right-click on any free card: the game finds the card's place.
    if (Chance(0.15)) {
        std::vector<int> free;
        for (int c = 1; c <= 8; ++c)
            if (g.table().ColumnHeight(c) > 0)
                free.push_back(g.table().Tableau(g.table().ColumnHeight(c), c));
        for (int i = 1; i <= 4; ++i)
            if (g.table().FreeCell(1, i) != 0)
                free.push_back(g.table().Tableau(0, i));
        if (!free.empty()) {
            PlanClick(Qt::RightButton, Grip(free[static_cast<std::size_t>(Uniform(0, static_cast<int>(free.size()) - 1))], false));
            return;
        }
    }
    std::vector<Intent> intents = LegalIntents();
    if (intents.empty()) {
        PlanRandomDrag();
        return;
    }
    // Cards going home keep the deal moving on; the rest wander.
    std::vector<Intent> home;
    for (const Intent& i : intents)
        if (i.to == SolverMove::Place::Foundation)
            home.push_back(i);
    if (!home.empty() && Chance(0.3))
        intents = home;
    PlanIntent(intents[static_cast<std::size_t>(Uniform(0, static_cast<int>(intents.size()) - 1))], true);
}

// A move made by a drag, or by a right-click when the game would send the
// card or run to the same place.
void SoakDriver::PlanIntent(const Intent& intent, bool rightClickAllowed)
{
    Game& g = game();
    bool sameAsRightClick = false;
    if (rightClickAllowed) {
        const int value = ValueOf(intent.card);
        const bool inCell = !intent.run && lib().GetCardY(intent.card) == 0;
        int firstEmpty = 0;
        for (int c = 8; c >= 1; --c)
            if (g.table().ColumnHeight(c) == 0)
                firstEmpty = c;
        int fits = 0;
        for (int c = 1; c <= 8 && fits == 0; ++c) {
            if (g.table().ColumnHeight(c) == 0)
                continue;
            const int top = g.table().Tableau(g.table().ColumnHeight(c), c);
            if (ValueOf(top) - value == 1 && ColourOf(top) != ColourOf(intent.card))
                fits = top;
        }
        if (!intent.run && value - g.table().Foundation(1, SuitOf(intent.card)) == 1)
            sameAsRightClick = intent.to == SolverMove::Place::Foundation;
        else if (value == 13 && firstEmpty != 0)
            sameAsRightClick = intent.to == SolverMove::Place::Column && intent.toIndex == 0;
        else if (fits != 0)
            sameAsRightClick = intent.to == SolverMove::Place::Column && intent.toIndex == fits;
        else
            sameAsRightClick = !intent.run && !inCell && intent.to == SolverMove::Place::Cell;
    }
    const QPointF from = Grip(intent.card, intent.run);
    if (sameAsRightClick && Chance(0.4)) {
        PlanClick(Qt::RightButton, from);
        return;
    }
    PlanGesture(Chance(0.8) ? Qt::LeftButton : Qt::MiddleButton, from, TargetPoint(intent), Uniform(1, 4));
}

} // namespace quorvel::testing
