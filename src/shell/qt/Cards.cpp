#include "shell/qt/Cards.h"

#include "cardlib/CardTable.h"
#include "cardlib/TableSurface.h"
#include "shell/FocusOrder.h"
#include "shell/SpokenReadings.h"
#include "shell/qt/DealNumberDialog.h"
#include "shell/qt/DemoPlay.h"
#include "shell/qt/HelpAbout.h"
#include "shell/qt/HintControl.h"
#include "shell/qt/PlayKeys.h"
#include "shell/qt/QtWindowSystem.h"
#include "shell/qt/StatusLine.h"
#include "shell/qt/TableSpeech.h"
#include "shell/qt/TableWidget.h"
#include "shell/qt/WinnableControl.h"
#include "shell/ShellEvents.h"
#include "table/Game.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QWindowStateChangeEvent>

namespace quorvel {

namespace {

// The desktop's own keys for a standard command, with ours among them, ours
// first: the help names ours, and some platforms bind none at all (no Quit
// key on a Windows-like desktop).
QList<QKeySequence> DesktopKeys(QKeySequence::StandardKey standard, const QList<QKeySequence>& ours)
{
    QList<QKeySequence> keys = QKeySequence::keyBindings(standard);
    for (auto key = ours.crbegin(); key != ours.crend(); ++key) {
        if (!keys.contains(*key))
            keys.prepend(*key);
    }
    return keys;
}

QList<QKeySequence> DesktopKeys(QKeySequence::StandardKey standard, const QKeySequence& ours)
{
    return DesktopKeys(standard, QList<QKeySequence>{ours});
}

} // namespace

Cards::Cards(CardLibrary* cardlib, WindowSystem* windows, Random* random)
    : surface_(std::make_unique<TableSurface>())
{
    setWindowTitle(QStringLiteral("Quorvel"));
    table_ = new TableWidget(*surface_, this);
    setCentralWidget(table_);
    // Under the table, which fits itself into what the line leaves.
    statusLine_ = new StatusLine(this);
    setStatusBar(statusLine_);
    buildMenuBar();

    if (cardlib == nullptr) {
        ownCardlib_ = std::make_unique<CardTable>();
        cardlib = ownCardlib_.get();
        // A new zoom's deck renders while the game draws its table again.
        table_->SetScaleHandler([lib = ownCardlib_.get()](qreal scale) { lib->RenderAhead(scale); });
    }
    if (windows == nullptr) {
        ownWindows_ = std::make_unique<QtWindowSystem>(*this, *surface_);
        windows = ownWindows_.get();
    }
    if (random == nullptr) {
        ownRandom_ = std::make_unique<TimeSeededRandom>();
        random = ownRandom_.get();
    }
    cardlib_ = cardlib;
    windows_ = windows;

    // The game is loaded before the window is shown, so the surface needs a
    // size already; the window's first resize gives it its real one. One
    // pixel lies left of every card.
    QScreen* screen = QGuiApplication::primaryScreen();
    surface_->Resize(QSize(1, 1), screen != nullptr ? screen->devicePixelRatio() : 1.0);

    game_ = std::make_unique<Game>(*cardlib_, *windows_, *random, surface_.get());
    // The status line says "Won" while the cards fly, and after.
    celebration_ = std::make_unique<Celebration>();
    AnswerPlay(*game_, *celebration_, [this] {
        // The last card lands at once: the celebration takes the table.
        table_->SettleCards();
        showStatus();
    });
    table_->SetGame(game_.get(), celebration_.get());
    speech_ = std::make_unique<TableSpeech>(*game_, *table_);
    hint_ = std::make_unique<HintControl>(*game_, *windows_, *this, *table_, *statusLine_);
    hint_->SetStepShown([this](const Hint::Step& step) { speech_->Say(HintSentence(*game_, step)); });
    // The verdict changes at the line's far end, out of a listener's way.
    hint_->SetVerdictTold([this](const std::string& verdict) { speech_->Say(verdict); });
    hint_->ClearMarksOn({mnuExit, mnuDeal, mnuDealNumber, mnuUndo, mnuRedeal, mnuMark, mnuUndoMark, mnuSendHome,
                         mnuDemo, mnuUndoToWinnable, mnuHelpHow, mnuHelpAbout});
    demo_ = std::make_unique<DemoPlay>(*game_, *hint_, *this, [this] { showStatus(); });
    // Help shows the demo checked, and the status line says so, while it plays.
    mnuDemo->setCheckable(true);
    demo_->SetCommand(mnuDemo);
    demo_->SetListener([this] { return speech_->TimeToSayLast(); });
    demo_->SetRunningShown([this](bool running) {
        mnuDemo->setChecked(running);
        statusLine_->SetDemoPlaying(running);
    });
    demo_->SetStoppedTold([this] { speech_->Say("Demo stopped"); });
    demo_->StopOn({mnuExit, mnuDeal, mnuDealNumber, mnuUndo, mnuRedo, mnuRedeal, mnuMark, mnuUndoMark, mnuSendHome,
                   mnuHint, mnuUndoToWinnable, mnuHelpHow, mnuHelpAbout});
    winnable_ = std::make_unique<WinnableControl>(
        *game_, *hint_, *statusLine_, [this] { showStatus(); },
        [this](const std::string& sentence) { speech_->Say(sentence); });
    table_->SetPlayedHandler([this] { showStatus(); });
    // The game's own card library glides the cards it moves; one a caller
    // brings (a test's) lands every move at once.
    if (ownCardlib_ != nullptr)
        table_->SetGlider(ownCardlib_.get());
    game_->Load();
    showStatus();
    // The keys of play go to the table from the start.
    table_->setFocus();
}

Cards::~Cards()
{
    winnable_.reset();
    demo_.reset();
    hint_.reset();
    table_->SetGame(nullptr, nullptr);
    table_->SetScaleHandler({});
    table_->SetPlayedHandler({});
    surface_->SetChangedHandler({});
    surface_->SetPainter(nullptr);
}

void Cards::buildMenuBar()
{
    QMenuBar* bar = menuBar();
    bar->setNativeMenuBar(false);
    // Every item but Help acts at once, from the bar itself. The letter after
    // each & is the item's Alt key.
    // Each command's errors go to the apology, and the window shows what it
    // did; the speech is told which command it was, for the words the
    // table's change alone cannot give.
    const auto command = [this](SpokenCommand spoken, auto work) {
        return [this, spoken, work] {
            if (speech_)
                speech_->Commanded(spoken);
            game_->RouteErrors(work);
            showStatus();
        };
    };
    using C = SpokenCommand;
    mnuExit = bar->addAction(QStringLiteral("E&xit"), this, [this] { game_->mnuExit_Click(); });
    mnuDeal = bar->addAction(QStringLiteral("&Deal"), this,
                             command(C::Deal, [this] { game_->mnuDeal_Click(); table_->NewDeal(); }));
    mnuDealNumber = bar->addAction(QStringLiteral("Deal &number…"), this, [this] { askDealNumber(); });
    mnuUndo = bar->addAction(QStringLiteral("&UnDo"), this, command(C::Undo, [this] { game_->mnuUndo_Click(); }));
    mnuRedo = bar->addAction(QStringLiteral("R&edo"), this, command(C::Redo, [this] { game_->mnuRedo_Click(); }));
    mnuRedeal = bar->addAction(QStringLiteral("&Redeal"), this,
                               command(C::Redeal, [this] { game_->mnuRedeal_Click(); table_->NewDeal(); }));
    mnuMark = bar->addAction(QStringLiteral("&Mark"), this, command(C::Mark, [this] { game_->mnuMark_Click(); }));
    mnuUndoMark = bar->addAction(QStringLiteral("Undo Mar&k"), this,
                                 command(C::UndoMark, [this] { game_->mnuUndoMark_Click(); }));
    mnuSendHome = bar->addAction(QStringLiteral("&Send home"), this,
                                 command(C::SendHome, [this] { game_->mnuSendHome_Click(); }));
    mnuHelp = bar->addMenu(QStringLiteral("&Help"));
    // Alt+H opens Help itself, so the hint's letter is the i.
    mnuHint = mnuHelp->addAction(QStringLiteral("H&int"), this, [this] {
        keysToTable();
        game_->RouteErrors([this] { hint_->ShowHint(); });
    });
    mnuDemo = mnuHelp->addAction(QStringLiteral("&Demo"), this, [this] {
        keysToTable();
        game_->RouteErrors([this] { demo_->Toggle(); });
    });
    // Back along the journal, past the mistake that lost the deal.
    mnuUndoToWinnable = mnuHelp->addAction(QStringLiteral("Undo to &winnable"), this, [this] {
        keysToTable();
        game_->RouteErrors([this] { winnable_->UndoToWinnable(); });
        showStatus();
    });
    mnuHelpHow = mnuHelp->addAction(QStringLiteral("&How to play"));
    mnuHelpAbout = mnuHelp->addAction(QStringLiteral("&About Quorvel"));
    connect(mnuHelpHow, &QAction::triggered, this, [this] { LoadedHelpAbout().ShowRules(); });
    connect(mnuHelpAbout, &QAction::triggered, this, [this] { LoadedHelpAbout().ShowAbout(); });
    mnuExit->setObjectName(QStringLiteral("mnuExit"));
    mnuDeal->setObjectName(QStringLiteral("mnuDeal"));
    mnuDealNumber->setObjectName(QStringLiteral("mnuDealNumber"));
    mnuUndo->setObjectName(QStringLiteral("mnuUndo"));
    mnuRedo->setObjectName(QStringLiteral("mnuRedo"));
    mnuRedeal->setObjectName(QStringLiteral("mnuRedeal"));
    mnuMark->setObjectName(QStringLiteral("mnuMark"));
    mnuUndoMark->setObjectName(QStringLiteral("mnuUndoMark"));
    mnuSendHome->setObjectName(QStringLiteral("mnuSendHome"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    mnuHint->setObjectName(QStringLiteral("mnuHint"));
    mnuDemo->setObjectName(QStringLiteral("mnuDemo"));
    mnuUndoToWinnable->setObjectName(QStringLiteral("mnuUndoToWinnable"));
    mnuHelpHow->setObjectName(QStringLiteral("mnuHelpHow"));
    mnuHelpAbout->setObjectName(QStringLiteral("mnuHelpAbout"));
    buildReadingKeys();
    setShortcuts();
}

// A player who cannot see the table asks for it in words, a key for each
// part: the whole column under the cursor (on a free cell or a foundation,
// the column below it), the free cells and foundations, the status line
// with its verdict. They change nothing, so they are commands of no menu.
void Cards::buildReadingKeys()
{
    const auto say = [this](auto words) {
        return [this, words] {
            if (speech_)
                game_->RouteErrors([this, &words] { speech_->Say(words()); });
        };
    };
    readColumn = new QAction(QStringLiteral("Read the column"), this);
    connect(readColumn, &QAction::triggered, this, say([this] {
                const KeyboardPlay* keys = table_->Keys();
                const int column = keys != nullptr ? FocusHintOf(keys->CursorPlace()).column : 1;
                return ColumnSentence(*game_, column);
            }));
    readTopRow = new QAction(QStringLiteral("Read the free cells and foundations"), this);
    connect(readTopRow, &QAction::triggered, this, say([this] { return TopRowSentence(*game_); }));
    readStatus = new QAction(QStringLiteral("Read the status line"), this);
    connect(readStatus, &QAction::triggered, this,
            say([this] { return StatusSentence(*game_, statusLine_->Verdict().toStdString()); }));
}

// A key triggers the menu item's own action, so it does exactly what choosing
// the item does, during a drag or a celebration alike; while a message box
// holds the window, the keys wait for its answer just as the menu does.
// Undo Mark is Ctrl+U rather than Ctrl+Shift+Z: that is Redo's, here as on
// every desktop.
void Cards::setShortcuts()
{
    mnuExit->setShortcuts(DesktopKeys(QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q)));
    mnuDeal->setShortcuts(DesktopKeys(QKeySequence::New, QKeySequence(Qt::CTRL | Qt::Key_N))
                          << QKeySequence(Qt::Key_F2));
    mnuUndo->setShortcuts(DesktopKeys(QKeySequence::Undo, QKeySequence(Qt::CTRL | Qt::Key_Z)));
    // Both keys on every desktop, whichever of them the desktop binds.
    mnuRedo->setShortcuts(DesktopKeys(QKeySequence::Redo, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                                                           QKeySequence(Qt::CTRL | Qt::Key_Y)}));
    mnuDealNumber->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    mnuRedeal->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    mnuMark->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
    mnuUndoMark->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_U));
    // A, as other patience games have it for the cards that go home.
    mnuSendHome->setShortcut(QKeySequence(Qt::Key_A));
    mnuHint->setShortcut(QKeySequence(Qt::Key_H));
    mnuDemo->setShortcut(QKeySequence(Qt::Key_D));
    mnuUndoToWinnable->setShortcut(QKeySequence(Qt::Key_W));
    mnuHelpHow->setShortcuts(DesktopKeys(QKeySequence::HelpContents, QKeySequence(Qt::Key_F1)));
    readColumn->setShortcut(QKeySequence(kReadColumnKey));
    readTopRow->setShortcut(QKeySequence(kReadTopRowKey));
    readStatus->setShortcut(QKeySequence(kReadStatusKey));
    // Keys work while the window is active. The Help menu's items sit in a
    // menu that is shown only while it is open, so the window holds them
    // too, and with them the bar's own items; the help window, once loaded,
    // holds the same list, so that the keys work while the rules are read.
    const QList<QAction*> commands{mnuExit,     mnuDeal,           mnuDealNumber, mnuUndo,    mnuRedo,
                                   mnuRedeal,   mnuMark,           mnuUndoMark,   mnuSendHome, mnuHint,
                                   mnuDemo,     mnuUndoToWinnable, mnuHelpHow,    readColumn, readTopRow,
                                   readStatus};
    for (QAction* command : commands)
        command->setShortcutContext(Qt::WindowShortcut);
    addActions(commands);
}

// After every command: Mark changes nothing on the table, and a command run
// from inside the celebration returns to it, not to the event loop. The
// hint reads the table too, and searches it again when it changed.
//
// It runs from the event loop and from inside a message box's (a queued
// update while the apology is open), so whatever it reads must be sound at
// any moment a box can open, and its errors go to the apology too.
void Cards::showStatus()
{
    game_->RouteErrors([this] {
        table_->ShowMoves();
        statusLine_->Show(*game_);
        if (speech_)
            speech_->Update();
        if (hint_)
            hint_->PositionChanged();
        if (winnable_)
            winnable_->PositionChanged();
    });
}

// The deal chosen is dealt as Deal deals a shuffle; Cancel, or closing the
// box, leaves the table as it was.
void Cards::askDealNumber()
{
    DealNumberDialog dialog(game_->table().DealNumber(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    speech_->Commanded(SpokenCommand::DealNumber);
    game_->RouteErrors([this, number = dialog.Chosen()] {
        game_->mnuDealNumber_Click(number);
        table_->NewDeal();
    });
    showStatus();
}

HelpAbout& Cards::LoadedHelpAbout()
{
    if (helpAbout_ == nullptr) {
        helpAbout_ = new HelpAbout(this, [this] { return table_->Zoom(); });
        // The game's keys work while the rules are read: the help window
        // holds the window's commands as the window does.
        helpAbout_->addActions(actions());
        // Forgotten at once: the win celebration keeps events running without
        // ever deleting the closed window, and the next Help command must
        // load a fresh one all the same.
        connect(helpAbout_, &HelpAbout::Discarded, this, [this, window = helpAbout_] {
            if (helpAbout_ == window)
                helpAbout_ = nullptr;
            window->deleteLater();
        });
    }
    return *helpAbout_;
}

// What follows a hint or the demo is a key of the table's: Enter makes the
// hinted move, any key stops the demo. Asked for from the help window, they
// hand the table the keyboard (the help stays open, over the table), where
// Enter would have closed the help and a key only scrolled the rules.
void Cards::keysToTable()
{
    if (isActiveWindow())
        return;
    activateWindow();
    table_->setFocus();
}

void Cards::closeEvent(QCloseEvent* event)
{
    // The window's close button ends the game as Exit does.
    event->accept();
    game_->mnuExit_Click();
}

void Cards::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        auto* change = static_cast<QWindowStateChangeEvent*>(event);
        if ((change->oldState() & Qt::WindowMinimized) && !(windowState() & Qt::WindowMinimized)) {
            try {
                game_->Paint();
            } catch (const std::exception&) {
            }
        }
    }
}

} // namespace quorvel
