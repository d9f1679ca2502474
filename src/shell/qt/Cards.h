#pragma once

#include <QMainWindow>

#include <memory>

class QAction;
class QMenu;

namespace quorvel {

class CardLibrary;
class CardTable;
class Celebration;
class DemoPlay;
class Game;
class HelpAbout;
class HintControl;
class QtWindowSystem;
class Random;
class StatusLine;
class TableSurface;
class TableSpeech;
class TableWidget;
class TimeSeededRandom;
class WinnableControl;
class WindowSystem;

// The main window: the table, and the menu bar with its commands.
class Cards final : public QMainWindow {
    Q_OBJECT

public:
    // The window uses the given card library, window system and generator
    // when they are given (tests put doubles in), its own otherwise. Start-up
    // runs here.
    explicit Cards(CardLibrary* cardlib = nullptr, WindowSystem* windows = nullptr, Random* random = nullptr);
    ~Cards() override;

    Game& game() { return *game_; }
    // The win celebration: whether it runs, and the look of the next.
    Celebration& celebration() { return *celebration_; }
    TableSurface& surface() { return *surface_; }
    TableWidget& table() { return *table_; }
    // The line under the table; the deal's verdict is set on it.
    StatusLine& statusLine() { return *statusLine_; }
    CardLibrary& cardlib() { return *cardlib_; }
    // The help window while it is loaded, null otherwise.
    HelpAbout* helpAbout() const { return helpAbout_; }
    // The hint's marks, box and verdict, and its search.
    HintControl& hint() { return *hint_; }
    // The game playing itself, from Help → Demo.
    DemoPlay& demo() { return *demo_; }
    // Help → Undo to winnable: back from a lost table to where it could
    // still be won.
    WinnableControl& winnable() { return *winnable_; }

    QAction* mnuExit = nullptr;
    QAction* mnuDeal = nullptr;
    QAction* mnuDealNumber = nullptr;
    QAction* mnuUndo = nullptr;
    QAction* mnuRedo = nullptr;
    QAction* mnuRedeal = nullptr;
    QAction* mnuMark = nullptr;
    QAction* mnuUndoMark = nullptr;
    QAction* mnuSendHome = nullptr;
    QMenu* mnuHelp = nullptr;
    QAction* mnuHint = nullptr;
    QAction* mnuDemo = nullptr;
    QAction* mnuUndoToWinnable = nullptr;
    QAction* mnuHelpHow = nullptr;
    QAction* mnuHelpAbout = nullptr;
    // The keys that read the table aloud (qt/PlayKeys.h), which no menu
    // shows: the column under the cursor, the top row, the status line.
    QAction* readColumn = nullptr;
    QAction* readTopRow = nullptr;
    QAction* readStatus = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildMenuBar();
    void buildReadingKeys();
    void setShortcuts();
    HelpAbout& LoadedHelpAbout();
    void keysToTable();
    void showStatus();
    void askDealNumber();

    std::unique_ptr<TableSurface> surface_;
    std::unique_ptr<CardTable> ownCardlib_;
    std::unique_ptr<TimeSeededRandom> ownRandom_;
    TableWidget* table_ = nullptr;
    StatusLine* statusLine_ = nullptr;
    std::unique_ptr<QtWindowSystem> ownWindows_;
    CardLibrary* cardlib_ = nullptr;
    WindowSystem* windows_ = nullptr;
    // Before the game, whose answers to a win run it.
    std::unique_ptr<Celebration> celebration_;
    std::unique_ptr<Game> game_;
    // After the game, so that it goes first: its search thread is joined
    // before the game it reads is gone.
    std::unique_ptr<HintControl> hint_;
    std::unique_ptr<DemoPlay> demo_;
    std::unique_ptr<WinnableControl> winnable_;
    // Last, so that it goes first: the table in words for a screen reader.
    std::unique_ptr<TableSpeech> speech_;
    HelpAbout* helpAbout_ = nullptr;
};

} // namespace quorvel
