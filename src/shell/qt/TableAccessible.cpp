#include "shell/qt/TableAccessible.h"

#include "common/CardIdentity.h"
#include "shell/FocusOrder.h"
#include "shell/KeyboardPlay.h"
#include "shell/TableAreas.h"
#include "shell/qt/PlayKeys.h"
#include "shell/qt/TableWidget.h"
#include "table/Game.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QVariant>

#include <array>
#include <exception>

namespace quorvel {
namespace {

constexpr const char* kSpeechProperty = "quorvelTableSpeech";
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

void Send(QAccessibleInterface* iface, QAccessible::Event type)
{
    if (iface == nullptr)
        return;
    QAccessibleEvent event(iface, type);
    QAccessible::updateAccessibility(&event);
}

} // namespace

void InstallTableAccessibility()
{
    static bool installed = false;
    if (!installed)
        QAccessible::installFactory(TableFactory);
    installed = true;
}

TableSpeech::TableSpeech(Game& game, TableWidget& table)
    : game_(game), table_(table)
{
    InstallTableAccessibility();
    table_.setProperty(kSpeechProperty, QVariant::fromValue(static_cast<QObject*>(this)));
    table_.installEventFilter(this);
    try {
        last_ = SpokenTableOf(game_);
    } catch (const std::exception&) {
    }
}

TableSpeech::~TableSpeech()
{
    table_.removeEventFilter(this);
    table_.setProperty(kSpeechProperty, QVariant());
}

TableSpeech* TableSpeech::Of(const QObject* table)
{
    if (table == nullptr)
        return nullptr;
    return static_cast<TableSpeech*>(table->property(kSpeechProperty).value<QObject*>());
}

std::optional<TableSpeech::Focus> TableSpeech::CursorFocus() const
{
    const KeyboardPlay* keys = table_.Keys();
    if (keys == nullptr || !keys->Shown())
        return std::nullopt;
    const Place place = keys->CursorPlace();
    if (!keys->Carrying() && place.IsColumn())
        return Focus{place, keys->CursorCard()};
    return Focus{place, 0};
}

int TableSpeech::Carried() const
{
    const KeyboardPlay* keys = table_.Keys();
    return keys != nullptr && keys->Carrying() ? carried_ : 0;
}

// The play keys the table hears, before it answers them: a key that then
// changes nothing was refused.
bool TableSpeech::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &table_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<const QKeyEvent*>(event);
        const KeyboardPlay* keys = table_.Keys();
        if (keys != nullptr && PlayKeyOf(key->key())
            && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
            pressed_ = Pressed{static_cast<int>(*PlayKeyOf(key->key())), keys->Carrying(),
                               keys->Shown() ? keys->CursorCard() : 0};
        }
    } else if (watched == &table_ && event->type() == QEvent::FocusIn) {
        // The table has the keyboard again: the cursor's object is told
        // anew, as the focus Qt gives the table itself reads no card.
        focus_.reset();
        QMetaObject::invokeMethod(this, [this] { followCursor(); }, Qt::QueuedConnection);
    }
    return false;
}

QAccessibleInterface* TableSpeech::focused() const
{
    TableAccessible* table = AccessibleOf(table_);
    if (table == nullptr)
        return nullptr;
    if (!focus_)
        return table;
    return focus_->card != 0 ? static_cast<QAccessibleInterface*>(table->CardPart(focus_->card))
                             : table->PlacePart(focus_->place);
}

void TableSpeech::followCursor()
{
    std::optional<Focus> now;
    try {
        now = CursorFocus();
    } catch (const std::exception&) {
        return;
    }
    if (now == focus_)
        return;
    focus_ = now;
    if (!table_.hasFocus())
        return;
    QAccessibleInterface* part = focused();
    if (focus_ && part != nullptr)
        part = AccessibleOf(table_)->Renew(static_cast<TablePart*>(part));
    Send(part, QAccessible::Focus);
}

void TableSpeech::Update()
{
    const std::optional<Pressed> pressed = pressed_;
    pressed_.reset();
    std::string sentence;
    try {
        const KeyboardPlay* keys = table_.Keys();
        if (game_.Holding()) {
            // Cards in the hand lie nowhere yet: the table is compared once
            // they are down.
            if (keys != nullptr && keys->Carrying() && pressed && !pressed->carrying && pressed->card != 0) {
                carried_ = pressed->card;
                sentence = PickedUp(game_, carried_);
            }
        } else {
            const SpokenTable now = SpokenTableOf(game_);
            sentence = WhatHappened(last_, now);
            last_ = now;
            if (sentence.empty() && pressed && keys != nullptr) {
                const auto key = static_cast<PlayKey>(pressed->key);
                if (pressed->carrying && key == PlayKey::PutBack)
                    sentence = "Put back";
                else if (pressed->carrying && carried_ != 0)
                    sentence = RefusedOn(game_, carried_, keys->CursorPlace());
                else if (key == PlayKey::Play && pressed->card != 0)
                    sentence = Refused(pressed->card);
            }
            if (keys == nullptr || !keys->Carrying())
                carried_ = 0;
        }
    } catch (const std::exception&) {
        // The apology follows; it is a box that reads itself.
    }
    followCursor();
    if (!sentence.empty())
        Say(sentence);
}

// The sentence becomes the name of the table's notification, which is
// shown anew: a notification that shows is read out, name and all,
// wherever the focus is, and the same sentence twice is said twice. No name
// or description change is sent: Qt 6.4's bridge sends one with the object
// where the new words belong, so Orca, which speaks those words, said
// nothing, and stalled on such a change sent as the win's celebration
// began. Each sentence is said by a notification made anew (Renew), whose
// name no reader has kept.
void TableSpeech::Say(const std::string& sentence)
{
    followCursor();
    lastSaid_ = QString::fromStdString(sentence);
    TableAccessible* table = AccessibleOf(table_);
    if (table == nullptr)
        return;
    Send(table->Renew(table->SaidPart()), QAccessible::ObjectShow);
}

} // namespace quorvel
