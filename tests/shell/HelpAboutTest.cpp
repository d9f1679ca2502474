#include "shell/Credits.h"
#include "shell/KeysText.h"
#include "shell/RulesText.h"
#include "shell/qt/Cards.h"
#include "shell/qt/HelpAbout.h"
#include "shell/qt/TableWidget.h"
#include "support/ScriptedWindowSystem.h"

#include <QAction>
#include <QApplication>
#include <QFontInfo>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace quorvel {
namespace {

// The help window's layout is in twips; the player sees pixels at the
// screen's logical resolution.
QPoint PlaceInPixels(const QWidget& w, int leftTwips, int topTwips)
{
    return QPoint(qRound(leftTwips * w.screen()->logicalDotsPerInchX() / 1440.0),
                  qRound(topTwips * w.screen()->logicalDotsPerInchY() / 1440.0));
}

QSize SizeInPixels(const QWidget& w, int widthTwips, int heightTwips)
{
    const QPoint p = PlaceInPixels(w, widthTwips, heightTwips);
    return QSize(p.x(), p.y());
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
        // The scripted window system leaves sizing to the test.
        cards.resize(windows.width, windows.height);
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

    void ExpectRulesAtDesignPlace(HelpAbout& help)
    {
        EXPECT_EQ(help.windowTitle(), "Quorvel Help");
        EXPECT_EQ(help.pos(), PlaceInPixels(help, 2250, 1680));
        EXPECT_EQ(help.size(), SizeInPixels(help, 6615, 6480));
        EXPECT_TRUE(help.Frame1->isVisible());
        EXPECT_TRUE(help.Text1->isVisible());
        EXPECT_TRUE(help.Command1->isVisible());
        EXPECT_TRUE(help.Label1->text().isEmpty()) << "the label kept the credits";
    }

    void ExpectAboutView(HelpAbout& help)
    {
        EXPECT_EQ(help.windowTitle(), "About Quorvel");
        EXPECT_EQ(help.pos(), PlaceInPixels(help, 4000, 4000));
        EXPECT_EQ(help.size(), SizeInPixels(help, 4000, 2500));
        EXPECT_FALSE(help.Frame1->isVisible()) << "the rules cover the credits";
        EXPECT_TRUE(help.Command2->isVisible());
        EXPECT_TRUE(help.Label1->isVisible());
        EXPECT_EQ(help.Label1->text().toStdString(), AsShown(Credits()));
    }

    testing::ScriptedWindowSystem windows;
    Cards cards;
};

TEST(HelpAboutLoad, ANewWindowHasTheDesignLayoutWithTheFrameHidden)
{
    HelpAbout help;
    EXPECT_EQ(help.windowTitle(), "Quorvel Help");
    EXPECT_EQ(help.pos(), PlaceInPixels(help, 2250, 1680));
    EXPECT_EQ(help.size(), SizeInPixels(help, 6615, 6480));
    EXPECT_TRUE(help.Frame1->isHidden());
    EXPECT_TRUE(help.Label1->text().isEmpty());
    EXPECT_EQ(help.Frame1->geometry(), QRect(PlaceInPixels(help, 0, 0), SizeInPixels(help, 6615, 6615)));
    EXPECT_EQ(help.Command1->geometry(),
              QRect(PlaceInPixels(help, 2400, 5760), SizeInPixels(help, 1215, 495)));
    EXPECT_EQ(help.Command2->geometry(),
              QRect(PlaceInPixels(help, 1320, 1440), SizeInPixels(help, 1215, 495)));
    EXPECT_EQ(help.Text1->pos(), PlaceInPixels(help, 120, 0));
    EXPECT_EQ(help.Text1->height(), SizeInPixels(help, 6615, 5655).height());
    EXPECT_LE(help.Text1->geometry().right(), help.Frame1->rect().right())
        << "the text box's scroll bar is cut off by the frame";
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

TEST_F(HelpAboutWindow, HowToPlayShowsTheRulesAtTheDesignPlace)
{
    HelpAbout& help = HowToPlay();
    ExpectRulesAtDesignPlace(help);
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

TEST_F(HelpAboutWindow, AboutShowsTheCreditsInASmallWindow)
{
    HelpAbout& help = About();
    ExpectAboutView(help);
    // The label grew from its design size to hold every line.
    const QFontMetrics metrics(help.Label1->font());
    for (const QString& line : Lines(Credits()))
        EXPECT_GE(help.Label1->width(), metrics.horizontalAdvance(line)) << line.toStdString();
    EXPECT_GE(help.Label1->height(), 5 * metrics.height() - 5);
    EXPECT_TRUE(help.Label1->font().bold());
}

TEST_F(HelpAboutWindow, HowToPlayOverTheAboutViewKeepsItsSizeAndCaption)
{
    HelpAbout& about = About();
    HelpAbout& rules = HowToPlay();
    EXPECT_EQ(&rules, &about) << "a second help window opened";
    EXPECT_EQ(rules.windowTitle(), "About Quorvel");
    EXPECT_EQ(rules.pos(), PlaceInPixels(rules, 4000, 4000));
    EXPECT_EQ(rules.size(), SizeInPixels(rules, 4000, 2500));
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
        ExpectRulesAtDesignPlace(next);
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
    const QPoint emptyTable = cards.table().mapTo(&cards, QPoint(900, 600));
    QTest::mouseClick(cards.windowHandle(), Qt::RightButton, {}, emptyTable);
    EXPECT_EQ(spy.presses, 1) << "the table ignored a click while the help window was open";
    EXPECT_TRUE(help.isVisible());
}

} // namespace
} // namespace quorvel
