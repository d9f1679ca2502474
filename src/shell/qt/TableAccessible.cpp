#include "shell/qt/TableAccessible.h"

#include "common/CardIdentity.h"
#include "shell/FocusOrder.h"
#include "shell/TableAreas.h"
#include "shell/qt/TableSpeech.h"
#include "shell/qt/TableWidget.h"
#include "table/Game.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include <array>
#include <exception>

namespace quorvel {
namespace {

// The table's children: the places in the keyboard's order
// (shell/FocusOrder.h), then the two jokers; each column's cards are its
// children, from row 1 up.
constexpr int kPlaces = kFocusPlaces;
constexpr int kJokers = 2;
// Last, the line that says what the last input did.
constexpr int kSaidIndex = kPlaces + kJokers;

Place PlaceAtIndex(int index) { return kFocusOrder[static_cast<std::size_t>(index)].place; }

int IndexOfPlace(Place place) { return FocusIndex(place); }

class TableAccessible;

// One place, card or joker of the table. It holds no state of its own: each
// question is answered from the game as it stands.
class TablePart final : public QAccessibleInterface {
public:
    enum class Kind { Place, Card, Joker, Said };
    TablePart(TableAccessible& table, Kind kind, Place place, int card)
        : table_(table), kind_(kind), place_(place), card_(card)
    {
    }

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override
    {
        return kind_ == Kind::Said ? QAccessible::Notification : QAccessible::ListItem;
    }
    QAccessible::State state() const override;

    Kind kind() const { return kind_; }
    Place place() const { return place_; }
    int card() const { return card_; }

private:
    TableSpeech* speech() const;
    bool isFocus() const;

    TableAccessible& table_;
    Kind kind_;
    Place place_;
    int card_;
};

// The table widget: its children are made once and registered with Qt's
// cache, which hands out their ids to the screen reader; they go with it.
class TableAccessible final : public QAccessibleWidget {
public:
    explicit TableAccessible(TableWidget* table) : QAccessibleWidget(table, QAccessible::List) {}
    ~TableAccessible() override
    {
        for (QAccessible::Id id : ids_)
            QAccessible::deleteAccessibleInterface(id);
    }

    TableSpeech* speech() const { return TableSpeech::Of(widget()); }

    int childCount() const override { return speech() != nullptr ? kSaidIndex + 1 : 0; }
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        if (index == kSaidIndex)
            return SaidPart();
        return index < kPlaces ? PlacePart(PlaceAtIndex(index)) : JokerPart(index - kPlaces);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (int i = 0; i < childCount(); ++i)
            if (this->child(i) == child)
                return i;
        return -1;
    }
    QAccessibleInterface* focusChild() const override
    {
        TableSpeech* s = speech();
        if (s == nullptr || !widget()->hasFocus())
            return nullptr;
        const auto focus = s->CursorFocus();
        if (!focus)
            return nullptr;
        return focus->card != 0 ? CardPart(focus->card) : PlacePart(focus->place);
    }
    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name: return QStringLiteral("Table, the arrows show the cursor");
        default: return QAccessibleWidget::text(t);
        }
    }

    TablePart* PlacePart(Place place) const
    {
        const int index = IndexOfPlace(place);
        return index >= 0 ? parts()[index] : nullptr;
    }
    TablePart* JokerPart(int which) const { return parts()[kPlaces + which]; }
    TablePart* CardPart(int card) const { return IsDeckCard(card) ? parts()[kSaidIndex + card] : nullptr; }
    TablePart* SaidPart() const { return parts()[kSaidIndex]; }

    // The part made anew, under a new id, before a screen reader is told of
    // it: a reader keeps what it once read of an object by its id, and Qt
    // 6.4 tells it of a new name without the words, so a name read before
    // (the notification's last sentence, a free cell once empty) would be
    // heard again as it was.
    TablePart* Renew(TablePart* part)
    {
        parts();
        for (std::size_t i = 0; i < parts_.size(); ++i) {
            if (parts_[i] != part)
                continue;
            parts_[i] = new TablePart(*this, part->kind(), part->place(), part->card());
            QAccessible::deleteAccessibleInterface(ids_[static_cast<qsizetype>(i)]);
            ids_[static_cast<qsizetype>(i)] = QAccessible::registerAccessibleInterface(parts_[i]);
            return parts_[i];
        }
        return part;
    }

private:
    const std::array<TablePart*, kSaidIndex + 1 + kDeckSize>& parts() const
    {
        if (parts_[0] == nullptr) {
            auto* self = const_cast<TableAccessible*>(this);
            for (int i = 0; i < kPlaces; ++i)
                parts_[i] = new TablePart(*self, TablePart::Kind::Place, PlaceAtIndex(i), 0);
            for (int j = 0; j < kJokers; ++j)
                parts_[kPlaces + j] = new TablePart(*self, TablePart::Kind::Joker, {}, j == 0 ? kJoker1 : kJoker2);
            parts_[kSaidIndex] = new TablePart(*self, TablePart::Kind::Said, {}, 0);
            for (int card = 1; card <= kDeckSize; ++card)
                parts_[kSaidIndex + card] = new TablePart(*self, TablePart::Kind::Card, {}, card);
            for (TablePart* part : parts_)
                ids_.push_back(QAccessible::registerAccessibleInterface(part));
        }
        return parts_;
    }

    mutable std::array<TablePart*, kSaidIndex + 1 + kDeckSize> parts_{};
    mutable QList<QAccessible::Id> ids_;
};

TableSpeech* TablePart::speech() const { return table_.speech(); }

bool TablePart::isValid() const { return speech() != nullptr; }

QWindow* TablePart::window() const { return table_.window(); }

QAccessibleInterface* TablePart::parent() const
{
    if (kind_ == Kind::Card && speech() != nullptr) {
        const Place at = speech()->game().table().WhereIs(static_cast<Int16>(card_));
        if (TablePart* place = table_.PlacePart(at))
            return place;
    }
    return &table_;
}

int TablePart::childCount() const
{
    if (kind_ != Kind::Place || !place_.IsColumn() || speech() == nullptr)
        return 0;
    return speech()->game().table().ColumnHeight(place_.index);
}

QAccessibleInterface* TablePart::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    return table_.CardPart(speech()->game().table().Tableau(index + 1, place_.index));
}

int TablePart::indexOfChild(const QAccessibleInterface* child) const
{
    for (int i = 0; i < childCount(); ++i)
        if (this->child(i) == child)
            return i;
    return -1;
}

QString TablePart::text(QAccessible::Text t) const
{
    TableSpeech* s = speech();
    if (s == nullptr)
        return {};
    try {
        switch (t) {
        case QAccessible::Name:
            switch (kind_) {
            case Kind::Place: return QString::fromStdString(PlaceName(s->game(), place_));
            case Kind::Card: return QString::fromStdString(CardWhereItLies(s->game(), card_));
            case Kind::Joker: return QString::fromStdString(JokerName(s->game(), card_));
            case Kind::Said: return s->LastSaid();
            }
            break;
        default:
            break;
        }
    } catch (const std::exception&) {
        // A table the arrays cannot describe has no words; the next move
        // that reaches it ends in the apology.
    }
    return {};
}

QRect TablePart::rect() const
{
    TableSpeech* s = speech();
    if (s == nullptr)
        return {};
    TableArea area;
    try {
        switch (kind_) {
        case Kind::Place: area = PlaceArea(s->game(), place_); break;
        case Kind::Card: area = CardArea(s->game(), card_); break;
        case Kind::Joker: area = JokerArea(s->game(), card_); break;
        case Kind::Said: return {};
        }
    } catch (const std::exception&) {
        return {};
    }
    const QRect widget = s->table().ToWidget(QRect(area.x, area.y, area.width, area.height));
    return QRect(s->table().mapToGlobal(widget.topLeft()), widget.size());
}

bool TablePart::isFocus() const
{
    const auto focus = speech()->CursorFocus();
    if (!focus)
        return false;
    return kind_ == Kind::Card ? focus->card == card_ : kind_ == Kind::Place && focus->card == 0 && focus->place == place_;
}

QAccessible::State TablePart::state() const
{
    QAccessible::State state;
    TableSpeech* s = speech();
    if (s == nullptr)
        return state;
    state.focusable = kind_ == Kind::Place || kind_ == Kind::Card;
    state.focused = s->table().hasFocus() && isFocus();
    state.selectable = kind_ == Kind::Card;
    const int carried = s->Carried();
    if (carried != 0) {
        state.selected = kind_ == Kind::Card ? carried == card_
                                             : place_.IsFreeCell() && s->game().table().WhereIs(static_cast<Int16>(carried)) == place_;
    }
    return state;
}

QAccessibleInterface* TableFactory(const QString&, QObject* object)
{
    if (auto* table = qobject_cast<TableWidget*>(object))
        return new TableAccessible(table);
    return nullptr;
}

TableAccessible* AccessibleOf(TableWidget& table)
{
    return static_cast<TableAccessible*>(QAccessible::queryAccessibleInterface(&table));
}

} // namespace

void InstallTableAccessibility()
{
    static bool installed = false;
    if (!installed)
        QAccessible::installFactory(TableFactory);
    installed = true;
}

QAccessibleInterface* RenewedPart(TableWidget& table, Place place, int card)
{
    TableAccessible* tree = AccessibleOf(table);
    if (tree == nullptr)
        return nullptr;
    TablePart* part = card != 0 ? tree->CardPart(card) : tree->PlacePart(place);
    return part != nullptr ? tree->Renew(part) : nullptr;
}

QAccessibleInterface* RenewedNotification(TableWidget& table)
{
    TableAccessible* tree = AccessibleOf(table);
    return tree != nullptr ? tree->Renew(tree->SaidPart()) : nullptr;
}

} // namespace quorvel
