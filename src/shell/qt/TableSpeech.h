#pragma once

// What the table says to a screen reader: the keyboard's cursor followed as
// the focused child of the table's accessible object (TableAccessible.h),
// and after every input a sentence saying what it did, as the name of the
// table's notification.

#include "shell/SpokenNames.h"
#include "table/Place.h"

#include <QObject>
#include <QString>

#include <chrono>
#include <optional>
#include <string>

namespace quorvel {

class Game;
class TableWidget;

// The link between the game and the table's accessible objects: it follows
// the cursor and the table after every input and tells the screen reader.
class TableSpeech final : public QObject {
public:
    TableSpeech(Game& game, TableWidget& table);
    ~TableSpeech() override;

    // The speech for a table widget, null when it has none.
    static TableSpeech* Of(const QObject* table);

    // After every input and command: the cursor's object takes the focus
    // when it moved, and what the input did is said.
    void Update();
    // The command the next Update follows, for the words the table's change
    // alone cannot give ("Deal again", "Redone: …", "No mark to go back to").
    void Commanded(SpokenCommand command) { command_ = command; }
    // Says the sentence now, then the cursor's object when the cursor moved.
    // It stands for whatever the table did since the last update: the next
    // update tells only what changes after it.
    void Say(const std::string& sentence);
    // The last sentence said: the notification's name.
    QString LastSaid() const { return lastSaid_; }
    // How long a screen reader takes to say what the last input told it
    // (its sentence and the cursor's new object), and to pause after: zero
    // when none listens.
    std::chrono::milliseconds TimeToSayLast() const;
    // Whether a screen reader listens.
    static bool Listened();
    // Qt is telling the reader that the table itself took the keyboard:
    // once the reader knows the table, the cursor's object takes the focus
    // instead, and the answer is true; false leaves it to Qt.
    bool TakeTableFocus();
    // The reader has heard what the table is: the table had the keyboard
    // and has let it go since.
    bool Known() const { return known_; }

    Game& game() const { return game_; }
    TableWidget& table() const { return table_; }

    // What the cursor stands on, as the accessible child that has the focus:
    // a column card, or a place (an empty one, or the one cards are carried
    // over). None while the cursor is not shown: the table itself has it.
    struct Focus {
        Place place;
        int card = 0;
        bool operator==(const Focus&) const = default;
    };
    std::optional<Focus> CursorFocus() const;
    // The card the keys carry, 0 when none.
    int Carried() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void tableFocused();
    void followCursor();

    Game& game_;
    TableWidget& table_;
    SpokenTable last_;
    std::optional<Focus> focus_;
    QString lastSaid_;
    // What the last input told a reader.
    QString told_;
    // The table has had the keyboard: what was said before is said now.
    bool introduced_ = false;
    bool known_ = false;
    // The key of play the table heard last, and what stood then.
    struct Pressed {
        int key = 0;
        bool carrying = false;
        int card = 0;
        std::optional<Focus> focus;
    };
    std::optional<Pressed> pressed_;
    SpokenCommand command_ = SpokenCommand::None;
    int carried_ = 0;
};

} // namespace quorvel
