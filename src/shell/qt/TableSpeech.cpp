#include "shell/qt/TableSpeech.h"

#include "shell/KeyboardPlay.h"
#include "shell/qt/PlayKeys.h"
#include "shell/qt/TableAccessible.h"
#include "shell/qt/TableWidget.h"
#include "table/Game.h"

#include <QAccessible>
#include <QEvent>
#include <QKeyEvent>
#include <QVariant>

#include <exception>

namespace quorvel {
namespace {

constexpr const char* kSpeechProperty = "quorvelTableSpeech";

void Send(QAccessibleInterface* iface, QAccessible::Event type)
{
    if (iface == nullptr)
        return;
    QAccessibleEvent event(iface, type);
    QAccessible::updateAccessibility(&event);
}

} // namespace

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
                               keys->Shown() ? keys->CursorCard() : 0, CursorFocus()};
        }
    } else if (watched == &table_ && event->type() == QEvent::FocusOut && introduced_ && !known_) {
        // The reader read the table's name and count as it first had the
        // focus (it reads them late, as it comes to the event): only now
        // that the table has let the keyboard go is it no longer a list,
        // under a new id, as a reader keeps an object's role by its id.
        known_ = true;
        QMetaObject::invokeMethod(this, [this] { RenewTable(table_); }, Qt::QueuedConnection);
    } else if (watched == &table_ && event->type() == QEvent::FocusIn) {
        // The table has the keyboard again: the cursor's object is told
        // anew, once Qt has told of the table itself, which reads no card.
        focus_.reset();
        QMetaObject::invokeMethod(this, [this] { tableFocused(); }, Qt::QueuedConnection);
    }
    return false;
}

bool TableSpeech::Listened() { return QAccessible::isActive(); }

// The first time, at start-up, the reader says what the table is (its name
// and its count of places), then the deal and the card under the cursor,
// which shows from the start for a player who listens. Every time after,
// from a menu or a box, the table is known: the cursor's object alone is
// told (TakeTableFocus).
void TableSpeech::tableFocused()
{
    if (!table_.hasFocus())
        return;
    if (introduced_) {
        followCursor();
        return;
    }
    introduced_ = true;
    const KeyboardPlay* keys = table_.Keys();
    if (Listened() && keys != nullptr && !keys->Shown() && !game_.Holding()) {
        try {
            table_.PointAt(keys->CursorCard());
        } catch (const std::exception&) {
        }
    }
    if (!lastSaid_.isEmpty())
        Say(lastSaid_.toStdString());
    else
        followCursor();
}

bool TableSpeech::TakeTableFocus()
{
    if (!known_)
        return false;
    focus_.reset();
    followCursor();
    return focus_.has_value();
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
    // With the cursor hidden, the table itself has the focus.
    QAccessibleInterface* part =
        focus_ ? RenewedPart(table_, focus_->place, focus_->card) : QAccessible::queryAccessibleInterface(&table_);
    if (part == nullptr)
        return;
    Send(part, QAccessible::Focus);
    told_ += part->text(QAccessible::Name);
}

void TableSpeech::Update()
{
    told_.clear();
    const std::optional<Pressed> pressed = pressed_;
    pressed_.reset();
    const SpokenCommand command = command_;
    command_ = SpokenCommand::None;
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
            sentence = WhatHappened(last_, now, command);
            last_ = now;
        }
        // A key that changed nothing on the table still answers.
        if (sentence.empty() && pressed && keys != nullptr) {
            const HeardKey heard{static_cast<PlayKey>(pressed->key), pressed->carrying, keys->Carrying(),
                                 pressed->card, CursorFocus() != pressed->focus};
            sentence = WhatTheKeyDid(game_, heard, carried_, keys->CursorPlace());
        }
        if (keys == nullptr || !keys->Carrying())
            carried_ = 0;
    } catch (const std::exception&) {
        // The apology follows; it is a box that reads itself.
    }
    if (sentence.empty())
        followCursor();
    else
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
//
// The sentence goes first, the cursor's new object after it: a screen
// reader queues what it is told and stops only at the player's next key,
// so a sentence told after the card's name would begin only once the name
// had been read, and be cut with it.
//
// Until the table first has the keyboard, the reader has not met it: the
// last sentence waits, and is said once the reader has heard what the
// table is.
void TableSpeech::Say(const std::string& sentence)
{
    // The sentence stands for all the table did since the last update.
    if (!game_.Holding()) {
        try {
            last_ = SpokenTableOf(game_);
        } catch (const std::exception&) {
        }
    }
    lastSaid_ = QString::fromStdString(sentence);
    QAccessibleInterface* notification = RenewedNotification(table_, lastSaid_);
    if (!introduced_)
        return;
    Send(notification, QAccessible::ObjectShow);
    told_ += lastSaid_;
    followCursor();
}

// A voice at a screen reader's usual rate: a quarter of a second to begin,
// then about fourteen characters a second, for the words told and the word
// a reader adds of its own ("notification"); then a pause a listener can
// take a breath in before the next.
std::chrono::milliseconds TableSpeech::TimeToSayLast() const
{
    if (told_.isEmpty() || !Listened())
        return std::chrono::milliseconds(0);
    constexpr qsizetype kReadersWord = 13;
    return std::chrono::milliseconds(250 + (told_.size() + kReadersWord) * 1000 / 14 + 750);
}

} // namespace quorvel
