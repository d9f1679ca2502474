#include "cardlib/CardArt.h"
#include "cardlib/CardSize.h"
#include "shell/Credits.h"
#include "shell/KeysText.h"
#include "shell/RulesText.h"
#include "shell/qt/Cards.h"
#include "shell/qt/HelpAbout.h"
#include "shell/qt/TableWidget.h"
#include "support/Cards.h"
#include "support/RatioTwo.h"
#include "support/ScriptedWindowSystem.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QtMath>
#include <QWindow>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace quorvel {
namespace {

// The help window's layout is in twips, 15 to a pixel of a table shown pixel
// for pixel, grown by the table's zoom when the window loaded.
int Twips(const HelpAbout& w, int twips)
{
    return qRound(twips * w.Scale() / 15.0);
}

QPoint PlaceInPixels(const HelpAbout& w, int leftTwips, int topTwips)
{
    return QPoint(Twips(w, leftTwips), Twips(w, topTwips));
}

QSize SizeInPixels(const HelpAbout& w, int widthTwips, int heightTwips)
{
    return QSize(Twips(w, widthTwips), Twips(w, heightTwips));
}

QStringList Lines(const std::string& crLfText)
{
    return QString::fromStdString(crLfText).split(QStringLiteral("\r\n"));
}

// What a text with CR LF line breaks looks like once Qt shows it.
std::string AsShown(const std::string& crLfText)
{
    return Lines(crLfText).join(QLatin1Char('\n')).toStdString();
}

int VisibleHelpWindows()
{
    int count = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<HelpAbout*>(w) != nullptr && w->isVisible())
            ++count;
    return count;
}

// The table window, shown, with its Help menu at hand.
class HelpAboutWindow : public ::testing::Test {
protected:
    HelpAboutWindow()
        : cards(nullptr, &windows)
    {
        // The scripted window system leaves sizing to the test. The table
        // shows pixel for pixel, so the help window has its design size.
        cards.resize(kDesignTable);
        cards.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&cards));
    }

    ~HelpAboutWindow() override
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    HelpAbout& HowToPlay()
    {
        cards.mnuHelpHow->trigger();
        return Shown();
    }

    HelpAbout& About()
    {
        cards.mnuHelpAbout->trigger();
        return Shown();
    }

    HelpAbout& Shown()
    {
        HelpAbout* help = cards.helpAbout();
        if (help == nullptr)
            throw std::runtime_error("the Help command loaded no window");
        EXPECT_TRUE(QTest::qWaitForWindowExposed(help));
        return *help;
    }

    // The window lies on the screen, frame and all, out of the way of
    // nothing the player needs to reach.
    static void ExpectOnScreen(const HelpAbout& help)
    {
        const QRect room = help.screen()->availableGeometry();
        EXPECT_TRUE(room.contains(help.frameGeometry())) << "the help window reaches past the screen";
    }

    // Where the player is looking: the middle of the table's window.
    void ExpectCentredOverTheTable(const HelpAbout& help)
    {
        const QPointF help_centre = QRectF(help.frameGeometry()).center();
        const QPointF table_centre = QRectF(cards.frameGeometry()).center();
        EXPECT_LE((help_centre - table_centre).manhattanLength(), 1.0)
            << "the help window's middle is at " << help_centre.x() << "," << help_centre.y()
            << ", the table window's at " << table_centre.x() << "," << table_centre.y();
    }

    void ExpectRulesAtDesignSize(HelpAbout& help)
    {
        EXPECT_EQ(help.windowTitle(), "Quorvel Help");
        ExpectCentredOverTheTable(help);
        EXPECT_EQ(help.height(), SizeInPixels(help, 6615, 6480).height());
        // As wide as the design, or wider to show the rules' lines whole.
        EXPECT_GE(help.width(), SizeInPixels(help, 6615, 6480).width());
        ExpectOnScreen(help);
        EXPECT_TRUE(help.Frame1->isVisible());
        EXPECT_TRUE(help.Text1->isVisible());
        EXPECT_TRUE(help.Command1->isVisible());
        EXPECT_TRUE(help.Label1->text().isEmpty()) << "the label kept the credits";
    }

    void ExpectAboutView(HelpAbout& help)
    {
        EXPECT_EQ(help.windowTitle(), "About Quorvel");
        ExpectCentredOverTheTable(help);
        // The design's size, or larger to hold the credits and Close.
        const QSize design = SizeInPixels(help, 4000, 2500);
        EXPECT_GE(help.width(), design.width());
        EXPECT_GE(help.height(), design.height());
        ExpectOnScreen(help);
        EXPECT_FALSE(help.Frame1->isVisible()) << "the rules cover the credits";
        EXPECT_TRUE(help.Command2->isVisible());
        EXPECT_TRUE(help.Label1->isVisible());
        EXPECT_EQ(help.Label1->text().toStdString(), AsShown(Credits() + "\r\n\r\n" + VersionAndLicence()));
    }

    static constexpr QSize kDesignTable{800, 600};
    testing::ScriptedWindowSystem windows;
    Cards cards;
};

TEST(HelpAboutLoad, ANewWindowHasTheDesignLayoutWithTheFrameHidden)
{
    HelpAbout help;
    EXPECT_EQ(help.Scale(), 1.0) << "with no table to follow, the design is pixel for pixel";
    EXPECT_EQ(help.windowTitle(), "Quorvel Help");
    EXPECT_EQ(help.pos(), PlaceInPixels(help, 2250, 1680)) << "with no table to open over, the design's place";
    EXPECT_EQ(help.height(), SizeInPixels(help, 6615, 6480).height());
    EXPECT_TRUE(help.Frame1->isHidden());
    EXPECT_TRUE(help.Label1->text().isEmpty());
    EXPECT_EQ(help.Frame1->geometry(), help.rect()) << "the frame covers the whole window";
    EXPECT_EQ(help.Command1->size(), SizeInPixels(help, 1215, 495));
    EXPECT_EQ(help.Command2->geometry(),
              QRect(QPoint((help.width() - help.Command2->width()) / 2, Twips(help, 1440)),
                    SizeInPixels(help, 1215, 495)));
    EXPECT_EQ(help.Text1->pos(), PlaceInPixels(help, 120, 0));
    EXPECT_EQ(help.Text1->geometry().right(), help.Frame1->rect().right())
        << "the text box does not reach the frame's edge, or its scroll bar is cut off";
    EXPECT_EQ(help.Label1->pos(), PlaceInPixels(help, 480, 240));
    EXPECT_EQ(help.Command1->text(), "OK");
    EXPECT_EQ(help.Command2->text(), "Close");
    EXPECT_TRUE(help.Command1->isDefault());
    EXPECT_EQ(help.Frame1->parentWidget(), &help);
    EXPECT_EQ(help.Text1->parentWidget(), help.Frame1);
    EXPECT_EQ(help.Command1->parentWidget(), help.Frame1);
    EXPECT_EQ(help.Command2->parentWidget(), &help);
    EXPECT_EQ(help.Label1->parentWidget(), &help);
}

TEST_F(HelpAboutWindow, HowToPlayShowsTheRulesOverTheTable)
{
    HelpAbout& help = HowToPlay();
    ExpectRulesAtDesignSize(help);
    EXPECT_EQ(help.Text1->toPlainText().toStdString(), AsShown(RulesText() + KeysText()))
        << "the rules, and the keys below them, are not what the box shows";
    EXPECT_TRUE(help.Text1->isReadOnly());
    EXPECT_EQ(help.Text1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_TRUE(help.Text1->verticalScrollBar()->isVisible());
    // The blanks that centre the titles and set the indents only line up
    // when every letter is as wide as a blank, and no line may be broken or
    // pushed out of sight.
    EXPECT_TRUE(QFontInfo(help.Text1->font()).fixedPitch());
    EXPECT_EQ(help.Text1->horizontalScrollBar()->maximum(), 0) << "the widest rules line is cut off";
}

TEST_F(HelpAboutWindow, AboutShowsTheCreditsVersionAndLicenceInASmallWindow)
{
    HelpAbout& help = About();
    ExpectAboutView(help);
    const std::string shown = help.Label1->text().toStdString();
    EXPECT_NE(shown.find("Version " QUORVEL_VERSION), std::string::npos)
        << "About does not show the version the build set: " << shown;
    EXPECT_NE(shown.find("MIT licence"), std::string::npos) << "About does not name the licence: " << shown;
    // The label grew from its design size to hold every line, and Close
    // lies below it, inside the window.
    const QFontMetrics metrics(help.Label1->font());
    const QStringList lines = help.Label1->text().split(QLatin1Char('\n'));
    for (const QString& line : lines)
        EXPECT_GE(help.Label1->width(), metrics.horizontalAdvance(line)) << line.toStdString();
    EXPECT_GE(help.Label1->height(), lines.size() * metrics.height() - lines.size());
    EXPECT_GT(help.Command2->y(), help.Label1->geometry().bottom()) << "Close covers the credits";
    EXPECT_TRUE(help.rect().contains(help.Command2->geometry())) << "Close is cut off";
    EXPECT_TRUE(help.rect().contains(help.Label1->geometry())) << "the credits are cut off";
    EXPECT_TRUE(help.Label1->font().bold());
}

// Either view opens over the middle of the table's window, whatever its size
// and place, and never past the screen's edge: a table window reaching past
// the screen pushes the help back onto it.
TEST_F(HelpAboutWindow, BothViewsOpenCentredOverTheTableWhereverItIs)
{
    struct Case {
        const char* table;
        QRect geometry; // the table window's, on a screen of 800 x 600
        bool onScreen;  // the table window lies wholly on the screen
    };
    const Case cases[] = {
        {"at the top left", {0, 0, 800, 600}, true},
        {"smaller, moved right and down", {150, 90, 640, 500}, true},
        {"narrow and tall, at the left", {5, 20, 650, 575}, true},
        {"reaching past the bottom right", {450, 350, 700, 500}, false},
        {"reaching past the top left", {-400, -300, 700, 500}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        cards.setGeometry(c.geometry);
        ASSERT_TRUE(QTest::qWaitFor([&] { return cards.geometry() == c.geometry; }))
            << "the table window did not take its place: " << cards.x() << "," << cards.y() << " "
            << cards.width() << " x " << cards.height();
        for (const bool about : {false, true}) {
            SCOPED_TRACE(about ? "About" : "How to play");
            HelpAbout& help = about ? About() : HowToPlay();
            if (c.onScreen)
                ExpectCentredOverTheTable(help);
            ExpectOnScreen(help);
            help.close();
        }
    }
}

TEST_F(HelpAboutWindow, HowToPlayOverTheAboutViewKeepsItsSizeAndCaption)
{
    HelpAbout& about = About();
    const QRect aboutGeometry = about.geometry();
    HelpAbout& rules = HowToPlay();
    EXPECT_EQ(&rules, &about) << "a second help window opened";
    EXPECT_EQ(rules.windowTitle(), "About Quorvel");
    EXPECT_EQ(rules.geometry(), aboutGeometry);
    EXPECT_TRUE(rules.Frame1->isVisible());
    EXPECT_TRUE(rules.Text1->isVisible());
    EXPECT_EQ(VisibleHelpWindows(), 1);
}

TEST_F(HelpAboutWindow, AboutOverTheRulesShrinksToTheAboutView)
{
    HelpAbout& rules = HowToPlay();
    HelpAbout& about = About();
    EXPECT_EQ(&about, &rules) << "a second help window opened";
    ExpectAboutView(about);
    EXPECT_EQ(VisibleHelpWindows(), 1);
}

// Every accessible object in the window, the window's own first.
void CollectAccessible(QAccessibleInterface* iface, std::vector<QAccessibleInterface*>& all)
{
    all.push_back(iface);
    for (int i = 0; i < iface->childCount(); ++i)
        CollectAccessible(iface->child(i), all);
}

// A screen reader reads either view as it reads a document window: the
// window is a window on the accessibility bus and holds none of its own
// (Orca takes the innermost for the window, and drops the focus events of
// one that never becomes active), the keyboard lands in the view's text,
// and Tab reaches only what shows.
TEST_F(HelpAboutWindow, EitherViewIsReadAsADocumentWindowWithOnlyWhatShowsInTheTabOrder)
{
    struct Case {
        const char* view;
        std::vector<bool> about; // the views opened, in turn
    };
    const Case cases[] = {
        {"How to play", {false}},
        {"About", {true}},
        {"How to play over About", {true, false}},
        {"About over How to play", {false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view);
        HelpAbout* opened = nullptr;
        for (const bool about : c.about)
            opened = about ? &About() : &HowToPlay();
        HelpAbout& help = *opened;
        ASSERT_TRUE(QTest::qWaitForWindowActive(&help));
        const bool about = c.about.back();
        QWidget* const text = about ? static_cast<QWidget*>(help.Label1) : help.Text1;
        QWidget* const button = about ? help.Command2 : help.Command1;
        EXPECT_EQ(QApplication::focusWidget(), text) << "the keyboard is not in the text";

        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&help);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->role(), QAccessible::Window);
        std::vector<QAccessibleInterface*> all;
        CollectAccessible(window, all);
        for (std::size_t i = 1; i < all.size(); ++i) {
            // Qt's bridge tells a screen reader that a Border is a frame.
            EXPECT_NE(all[i]->role(), QAccessible::Window) << all[i]->text(QAccessible::Name).toStdString();
            EXPECT_NE(all[i]->role(), QAccessible::Border) << all[i]->text(QAccessible::Name).toStdString();
        }

        std::vector<QWidget*> reached{QApplication::focusWidget()};
        for (int press = 0; press < 4; ++press) {
            QTest::keyClick(help.windowHandle(), Qt::Key_Tab);
            reached.push_back(QApplication::focusWidget());
        }
        const std::vector<QWidget*> expected{text, button, text, button, text};
        EXPECT_EQ(reached, expected) << "Tab reaches a control that does not show, or skips one that does";
        help.close();
    }
}

TEST_F(HelpAboutWindow, ClosingDiscardsTheWindowSoTheNextCommandLoadsItAfresh)
{
    struct Case {
        const char* name;
        bool aboutView;
        std::function<void(HelpAbout&)> close;
    };
    const Case cases[] = {
        {"OK", false, [](HelpAbout& h) { QTest::mouseClick(h.Command1, Qt::LeftButton); }},
        {"Enter on the rules", false,
         [](HelpAbout& h) {
             h.Text1->setFocus();
             QTest::keyClick(h.Text1, Qt::Key_Return);
         }},
        {"Close", true, [](HelpAbout& h) { QTest::mouseClick(h.Command2, Qt::LeftButton); }},
        // Through the window system to whatever has the window's keyboard,
        // as the player presses it.
        {"Escape on the rules", false, [](HelpAbout& h) { QTest::keyClick(h.windowHandle(), Qt::Key_Escape); }},
        {"Escape in the rules' text",
         false,
         [](HelpAbout& h) {
             h.Text1->setFocus();
             QTest::keyClick(h.windowHandle(), Qt::Key_Escape);
         }},
        {"Escape over About", true, [](HelpAbout& h) { QTest::keyClick(h.windowHandle(), Qt::Key_Escape); }},
        {"Escape on Close",
         true,
         [](HelpAbout& h) {
             h.Command2->setFocus();
             QTest::keyClick(h.windowHandle(), Qt::Key_Escape);
         }},
        {"the window's own close over the rules", false, [](HelpAbout& h) { h.close(); }},
        {"the window's own close over About", true, [](HelpAbout& h) { h.close(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HelpAbout& first = c.aboutView ? About() : HowToPlay();
        QPointer<HelpAbout> old(&first);
        c.close(first);
        // No event loop has run: the win celebration's loop would not delete
        // the old window either, and the next command must still start over.
        EXPECT_EQ(cards.helpAbout(), nullptr) << "the closed window is still in use";
        EXPECT_FALSE(old && old->isVisible()) << "the closed window still shows";

        HelpAbout& next = HowToPlay();
        EXPECT_NE(&next, old.data());
        ExpectRulesAtDesignSize(next);
        EXPECT_EQ(VisibleHelpWindows(), 1);

        next.close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(old.isNull()) << "a closed help window was never deleted";
        EXPECT_EQ(VisibleHelpWindows(), 0);
    }
}

TEST_F(HelpAboutWindow, TheTableStillTakesTheMouseWhileHelpIsOpen)
{
    HelpAbout& help = HowToPlay();
    EXPECT_FALSE(help.isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // A window of the game's: the window manager keeps it above the table
    // it belongs to, so a click on the table does not bury it. X11 is told
    // whose window it is (WM_TRANSIENT_FOR) only for a dialog or a tool.
    ASSERT_NE(help.windowHandle(), nullptr);
    EXPECT_EQ(help.windowHandle()->transientParent(), cards.windowHandle());
    EXPECT_TRUE(help.windowType() == Qt::Dialog || help.windowType() == Qt::Tool)
        << "a plain window of its own is buried by a click on the table";
    EXPECT_TRUE(help.windowFlags() & Qt::WindowMaximizeButtonHint) << "the rules cannot be maximised";

    struct PressSpy : QObject {
        int presses = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::MouseButtonPress)
                ++presses;
            return false;
        }
    } spy;
    cards.table().installEventFilter(&spy);
    // Through the table window itself, as the window system delivers a
    // click: that is where a modal window would block it.
    const QPoint emptyTable = cards.table().mapTo(&cards, QPoint(400, 400));
    QTest::mouseClick(cards.windowHandle(), Qt::RightButton, {}, emptyTable);
    EXPECT_EQ(spy.presses, 1) << "the table ignored a click while the help window was open";
    EXPECT_TRUE(help.isVisible());
}

TEST_F(HelpAboutWindow, TheRulesFollowTheWindowWhenThePlayerResizesIt)
{
    HelpAbout& help = HowToPlay();
    const QSize start = help.size();
    const QSize startText = help.Text1->size();
    const int fullPixels = QFontInfo(help.Text1->font()).pixelSize();
    struct Case {
        const char* what;
        QSize size;
        bool linesFit; // the window is wide enough for the rules at their full size
    };
    const Case cases[] = {
        {"larger", start + QSize(200, 150), true},
        {"taller only", start + QSize(0, 200), true},
        {"narrower than the rules' lines", start - QSize(150, 120), false},
        {"back to its first size", start, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        help.resize(c.size);
        ASSERT_TRUE(QTest::qWaitFor([&] { return help.Frame1->size() == c.size; }))
            << "the frame does not cover the resized window";
        EXPECT_EQ(help.Text1->size(), startText + (c.size - start)) << "the text box kept its size";
        const QRect ok = help.Command1->geometry();
        EXPECT_GT(ok.top(), help.Text1->geometry().bottom()) << "OK covers the rules";
        EXPECT_TRUE(help.rect().contains(ok)) << "OK is cut off";
        EXPECT_LE(std::abs(ok.center().x() - help.rect().center().x()), 1) << "OK is not centred";
        const int pixels = QFontInfo(help.Text1->font()).pixelSize();
        if (c.linesFit) {
            EXPECT_EQ(pixels, fullPixels) << "the rules did not keep their size";
            EXPECT_EQ(help.Text1->horizontalScrollBar()->maximum(), 0) << "the widest rules line is cut off";
        } else {
            EXPECT_LT(pixels, fullPixels) << "the rules did not shrink towards the window's width";
            EXPECT_GE(pixels, Twips(help, 165)) << "the rules shrank below the design's size";
        }
    }
}

// How large the rank of a covered card's index stands on the table, in device
// pixels: the rows of ink of a black card's rank, below the card's edge and
// left of its suit.
int CoveredIndexHeight(qreal tableScale)
{
    const QImage face = RenderCardFace(testing::Card("KS"), tableScale).convertToFormat(QImage::Format_ARGB32);
    const int strip = qRound(kStackStep * tableScale);
    int rows = 0;
    for (int y = qRound(2 * tableScale); y < strip; ++y) {
        bool ink = false;
        for (int x = qRound(3 * tableScale); x < qRound(12 * tableScale) && !ink; ++x)
            ink = qAlpha(face.pixel(x, y)) > 200 && qGray(face.pixel(x, y)) < 128;
        rows += ink ? 1 : 0;
    }
    return rows;
}

// The same measure of a capital drawn in the rules' font at the window's ratio.
int RulesCapitalHeight(const QFont& font, qreal ratio)
{
    const int side = qCeil(QFontMetricsF(font).height() * ratio) + 4;
    QImage image(side * 2, side, QImage::Format_ARGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(QPointF(2, QFontMetricsF(font).ascent() + 1), QStringLiteral("K"));
    }
    int rows = 0;
    for (int y = 0; y < image.height(); ++y) {
        bool ink = false;
        for (int x = 0; x < image.width() && !ink; ++x)
            ink = qGray(image.pixel(x, y)) < 128;
        rows += ink ? 1 : 0;
    }
    return rows;
}

// A screen of 2560 x 1600 device pixels shown at a ratio of two, as a
// high-resolution laptop is. The ratio is fixed when the program starts, so
// the test runs itself again in a program started that way.
TEST(HelpAboutAtRatioTwo, TheRulesReadAtLeastAsLargeAsACoveredCardsIndex)
{
    if (!testing::AtRatioTwo()) {
        testing::RunAtRatioTwo(QStringLiteral("HelpAboutAtRatioTwo.*"), QSize(2560, 1600));
        return;
    }

    ASSERT_EQ(qApp->devicePixelRatio(), 2.0);
    testing::ScriptedWindowSystem windows;
    Cards cards(nullptr, &windows);
    cards.resize(1280, 760);
    cards.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&cards));
    // The table is zoomed past pixel for pixel: the design's 8.25-point text
    // would read at two thirds of the cards' index.
    const qreal tableScale = cards.table().Zoom() * cards.table().devicePixelRatioF();
    ASSERT_GT(cards.table().Zoom(), 1.2);

    cards.mnuHelpHow->trigger();
    HelpAbout* help = cards.helpAbout();
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(help));
    const qreal ratio = help->devicePixelRatioF();
    EXPECT_EQ(ratio, 2.0);
    const int index = CoveredIndexHeight(tableScale);
    const int rules = RulesCapitalHeight(help->Text1->font(), ratio);
    EXPECT_GT(index, 20) << "the index was not found on the card";
    EXPECT_GE(rules, index) << "the rules' capitals stand " << rules << " device pixels high beside a covered card's "
                            << index;
    EXPECT_EQ(help->Text1->horizontalScrollBar()->maximum(), 0) << "the widest rules line is cut off";
    EXPECT_TRUE(help->screen()->availableGeometry().contains(help->frameGeometry()))
        << "the help window reaches past the screen";
}

} // namespace
} // namespace quorvel
