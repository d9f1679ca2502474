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
#include <deque>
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
    TablePart(TableAccessible& table, Kind kind, Place place, int card, QString said = {})
        : table_(table), kind_(kind), place_(place), card_(card), said_(std::move(said))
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
    // A notification's sentence, which it keeps: a reader that comes to it
    // late hears what it was shown for, not a later sentence.
    QString said_;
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
        for (QAccessible::Id id : retired_)
            QAccessible::deleteAccessibleInterface(id);
    }

    TableSpeech* speech() const { return TableSpeech::Of(widget()); }

    // A list the first time a reader meets it, which the reader announces
    // with its name and its count of places. After that (made anew under a
    // new id, RenewTable), a container with no role of its own, which a
    // reader passes over in silence: a list is announced again, name and
    // count, each time the focus enters it from a menu or a box, before
    // the card under the cursor.
    QAccessible::Role role() const override
    {
        TableSpeech* s = speech();
        return s != nullptr && s->Known() ? QAccessible::Client : QAccessible::List;
    }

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
    //
    // The part it replaces is kept for a while, out of the tree but still
    // answering: a reader handles each event in turn, and one a sentence or
    // two behind asks of an object the next event has already replaced.
    // Deleted at once, it was gone ("No such object path") for one read in
    // twenty with a reader that lags.
    TablePart* Renew(TablePart* part, const QString& said = {})
    {
        parts();
        for (std::size_t i = 0; i < parts_.size(); ++i) {
            if (parts_[i] != part)
                continue;
            parts_[i] = new TablePart(*this, part->kind(), part->place(), part->card(), said);
            retired_.push_back(ids_[static_cast<qsizetype>(i)]);
            while (retired_.size() > kRetiredKept) {
                QAccessible::deleteAccessibleInterface(retired_.front());
                retired_.pop_front();
            }
            ids_[static_cast<qsizetype>(i)] = QAccessible::registerAccessibleInterface(parts_[i]);
            return parts_[i];
        }
        return part;
    }
    // A few minutes of play at a key a second and a half, each key
    // replacing a part or two: more than any reader lags.
    static constexpr std::size_t kRetiredKept = 256;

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
    // The ids of replaced parts, oldest first.
    std::deque<QAccessible::Id> retired_;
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
            case Kind::Said: return said_;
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

void FilterUpdate(QAccessibleEvent* event);

// Passes the event on to the screen reader's bridge, which hears it only
// while no handler is installed; the handler in place (this one, or one
// that listens before it) is put back after.
void PassOn(QAccessibleEvent* event)
{
    const QAccessible::UpdateHandler installed = QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(installed);
}

// Qt tells the reader the table itself has the focus whenever it takes the
// keyboard back from a menu or a box, and the reader, which queues what it
// is told, reads the table's name and count of places before the card. Once
// the reader knows the table, the speech tells of the cursor's object in
// its place.
void FilterUpdate(QAccessibleEvent* event)
{
    if (event->type() == QAccessible::Focus && event->child() < 0) {
        if (auto* table = qobject_cast<TableWidget*>(event->object())) {
            TableSpeech* speech = TableSpeech::Of(table);
            if (speech != nullptr && speech->TakeTableFocus())
                return;
        }
    }
    PassOn(event);
}

} // namespace

void InstallTableAccessibility()
{
    static bool installed = false;
    if (!installed) {
        QAccessible::installFactory(TableFactory);
        QAccessible::installUpdateHandler(FilterUpdate);
    }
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

void RenewTable(TableWidget& table)
{
    if (QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(&table))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(tree));
}

QAccessibleInterface* RenewedNotification(TableWidget& table, const QString& sentence)
{
    TableAccessible* tree = AccessibleOf(table);
    return tree != nullptr ? tree->Renew(tree->SaidPart(), sentence) : nullptr;
}

} // namespace quorvel
