#include "cardlib/CardArt.h"
#include "cardlib/CardTable.h"
#include "cardlib/TableSurface.h"
#include "shell/qt/Cards.h"
#include "shell/qt/QtWindowSystem.h"
#include "shell/qt/TableWidget.h"
#include "support/DragSupport.h"
#include "shell/qt/TableZoom.h"
#include "support/Positions.h"
#include "support/TableFixture.h"
#include "support/WindowFixture.h"
#include "table/Game.h"
#include "table/Geometry.h"

#include <QPaintEvent>
#include <QTest>
#include <QtMath>

#include <gtest/gtest.h>

#include <memory>

namespace quorvel::testing {
namespace {

// Collects the rectangles the table widget paints.
class PaintLog : public QObject {
public:
    QRect painted;
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            painted = painted.united(static_cast<QPaintEvent*>(event)->rect());
            ++paints;
        }
        return QObject::eventFilter(watched, event);
    }
};

// The real window at a chosen size, driven with real mouse events at the
// widget pixels where the cards' pictures are.
class ZoomWindowTest : public WindowFixture {
protected:
    TableWidget& table() { return window->table(); }
    TableSurface& surface() { return window->surface(); }

    // Sizes the table widget (the window with its menu bar around it).
    void SizeTable(QSize size)
    {
        window->setWindowState(Qt::WindowNoState);
        window->resize(size + (window->size() - table().size()));
        QCoreApplication::processEvents();
    }

    // Laid, and the zoom fitted to it.
    void Lay(const Position& p)
    {
        WindowFixture::Lay(p);
        QCoreApplication::processEvents();
    }

    // Where the card's picture lies in the window (device pixels).
    QRect PictureOf(const std::string& card)
    {
        const QPoint at(lib().GetCardX(Card(card)), lib().GetCardY(Card(card)));
        return QRect(surface().DevicePoint(at), PictureSize(surface().Scale()));
    }

    // A widget pixel inside the card's picture, `strip` of the way down the
    // 16 table pixels every card shows, covered or not; the middle across.
    QPoint OnPicture(const std::string& card, qreal down = 0.5)
    {
        const QRect picture = PictureOf(card);
        const qreal dpr = table().devicePixelRatioF();
        const qreal y = picture.top() + down * kStackStep * surface().Scale();
        return QPoint(qFloor((picture.left() + picture.width() / 2.0) / dpr), qFloor(y / dpr));
    }

    // The window shows the card's own picture at the table's scale, pixel for
    // pixel: the band below its round corners is compared, where the picture
    // is opaque and hides whatever lies under it.
    bool ShowsCrisp(const std::string& card)
    {
        const QRect picture = PictureOf(card);
        const QImage art = RenderCardFace(Card(card), surface().Scale());
        const int corner = qCeil(8 * surface().Scale());
        const QRect band(0, corner, art.width(), art.height() - 2 * corner);
        return art.size() == picture.size()
            && WindowPixels().copy(band.translated(picture.topLeft())) == art.copy(band);
    }

    void Drag(QPoint from, QPoint to)
    {
        QTest::mousePress(&table(), Qt::LeftButton, {}, from);
        for (int step = 1; step <= 4; ++step)
            QTest::mouseMove(&table(), from + (to - from) * step / 4);
        QTest::mouseRelease(&table(), Qt::LeftButton, {}, to);
        QCoreApplication::processEvents();
    }

    void RightClick(QPoint at)
    {
        QTest::mousePress(&table(), Qt::RightButton, {}, at);
        QTest::mouseRelease(&table(), Qt::RightButton, {}, at);
        QCoreApplication::processEvents();
    }
};

// A column laid well past the twenty cards ordinary play builds: the named
// cards on top, the rest of the deck under them, and the four foundations up
// to the five.
Position LongColumnTable(int length)
{
    Position p;
    p.foundations = {5, 5, 5, 5};
    p.columns[0] = {"7H"};
    p.columns[1] = {"6C"};
    p = Complete(p, 1);
    // Complete put 30 cards under 7H; those past the wanted length go to column 8.
    auto& column = p.columns[0];
    const auto extra = static_cast<std::ptrdiff_t>(column.size()) - length;
    p.columns[7].assign(column.begin(), column.begin() + extra);
    column.erase(column.begin(), column.begin() + extra);
    return p;
}

struct WindowSize {
    const char* name;
    QSize asked;
    QSize table;
    double zoom;
};

// Zooms worked out by hand: the table is 793 wide (eight columns and the top
// row, a 25-pixel margin) and 546 high (twenty cards, the jokers, a margin).
const WindowSize kWindowSizes[] = {
    {"below the minimum", {400, 300}, {635, 437}, 437.0 / 546},
    {"minimum", {635, 437}, {635, 437}, 437.0 / 546},
    {"800x600", {800, 600}, {800, 600}, 800.0 / 793},
    {"1920x1080", {1920, 1080}, {1920, 1080}, 1080.0 / 546},
    {"very wide", {3000, 700}, {3000, 700}, 700.0 / 546},
    {"very tall", {900, 2000}, {900, 2000}, 900.0 / 793},
};

TEST_F(ZoomWindowTest, TheTableFillsTheWindowAndPlaysWhereThePixelsSay)
{
    QtWindowSystem windows(*window, surface());
    for (const WindowSize& size : kWindowSizes) {
        SCOPED_TRACE(size.name);
        SizeTable(size.asked);
        ASSERT_EQ(table().size(), size.table) << "the window's minimum size does not hold the table";
        EXPECT_NEAR(table().Zoom(), size.zoom, 1e-9);

        // The surface spans the window, device pixel for device pixel, and
        // the celebration's area, in table pixels, reaches each of its edges
        // and no further than the table pixel that holds it.
        const qreal dpr = table().devicePixelRatioF();
        const qreal zoom = table().Zoom();
        EXPECT_EQ(surface().Pixels(), size.table * dpr);
        const QPointF areaCorner = table().Corner() + QPointF(windows.ScaleLeft(), windows.ScaleTop()) * zoom;
        const QPointF areaEnd = areaCorner + QPointF(windows.ScaleWidth(), windows.ScaleHeight()) * zoom;
        constexpr qreal kHair = 1e-6;
        EXPECT_LE(areaCorner.x(), kHair);
        EXPECT_LE(areaCorner.y(), kHair);
        EXPECT_GT(areaCorner.x() + zoom, 0);
        EXPECT_GT(areaCorner.y() + zoom, 0);
        EXPECT_GE(areaEnd.x(), size.table.width() - kHair);
        EXPECT_GE(areaEnd.y(), size.table.height() - kHair);
        EXPECT_LT(areaEnd.x() - zoom, size.table.width());
        EXPECT_LT(areaEnd.y() - zoom, size.table.height());

        // A few table pixels to the window and back: the far corners of the
        // eighth column's twentieth card and of the second joker (below that column).
        for (QPoint p : {QPoint(0, 0), QPoint(SlotX(8) + kCardWidth - 1, RowY(20) + kCardHeight - 1),
                         QPoint(SlotX(8) + kCardWidth - 1, kJokerPaintY + kCardHeight - 1)}) {
            const QPoint shown = table().ToWidget(p);
            EXPECT_TRUE(table().rect().contains(shown)) << p.x() << "," << p.y() << " is off the window";
            const QPointF back = table().ToTable(shown);
            EXPECT_LE(std::abs(back.x() - (p.x() + 0.5)), std::max(0.5, 1 / table().Zoom())) << p.x();
            EXPECT_LE(std::abs(back.y() - (p.y() + 0.5)), std::max(0.5, 1 / table().Zoom())) << p.y();
        }

        // A card dragged from where its picture shows onto another's picture,
        // and a right-click on a third's, do what they did at zoom 1.
        Lay(SingleDropTable());
        EXPECT_TRUE(ShowsCrisp("7H")) << "7H is not its own picture rendered at the zoom";
        EXPECT_TRUE(ShowsCrisp("8C"));
        Drag(OnPicture("7H"), OnPicture("8C", 3));
        EXPECT_EQ(game().table().Tableau(game().table().ColumnHeight(3), 3), Card("7H")) << "7H should lie on 8C";
        EXPECT_TRUE(ShowsCrisp("7H")) << "7H after its drop";

        RightClick(OnPicture("6C"));
        EXPECT_EQ(game().table().Foundation(1, 1), 6) << "the right-click should send 6C home";
        EXPECT_EQ(TableProblems(game(), lib()), "");
    }
}

struct Centring {
    const char* name;
    QSize table;
    QPoint corner; // worked out by hand: half of what the table's shape leaves
};

// The table's shape is 793 x 546 table pixels (a 25-pixel margin right of the
// last column as left of the first, and below the jokers). A window of
// another shape shows it in the middle: at 1920 x 1080 the zoom is 1080 / 546
// and the table 1568.6 pixels wide, which leaves 175.7 on either side.
const Centring kCentrings[] = {
    {"1920x1080", {1920, 1080}, {176, 0}},
    {"3440x1440", {3440, 1440}, {674, 0}},
    {"1366x768", {1366, 768}, {125, 0}},
    {"900x2000, taller than wide", {900, 2000}, {0, 690}},
};

TEST_F(ZoomWindowTest, TheTableStandsInTheMiddleAndPlaysThroughTheMargin)
{
    for (const Centring& c : kCentrings) {
        SCOPED_TRACE(c.name);
        SizeTable(c.table);
        ASSERT_EQ(table().size(), c.table);
        Lay(SingleDropTable());
        EXPECT_EQ(table().Corner(), QPointF(c.corner));

        // The margins left and right (above and below) are even, to the
        // pixel, and they are the bare table.
        const qreal zoom = table().Zoom();
        const qreal right = c.table.width() - (c.corner.x() + TableWidth() * zoom);
        const qreal bottom = c.table.height() - (c.corner.y() + TableHeight(20) * zoom);
        EXPECT_LE(std::abs(right - c.corner.x()), 1.0) << "left " << c.corner.x() << ", right " << right;
        EXPECT_LE(std::abs(bottom - c.corner.y()), 1.0) << "top " << c.corner.y() << ", bottom " << bottom;
        const QColor felt(0x40, 0x40, 0x40);
        const qreal dpr = table().devicePixelRatioF();
        const QImage shown = WindowPixels();
        EXPECT_EQ(shown.pixelColor(0, shown.height() / 2), felt);
        EXPECT_EQ(shown.pixelColor(shown.width() - 1, shown.height() / 2), felt);
        EXPECT_EQ(surface().DevicePoint(QPoint(SlotX(1), 0)), (c.corner + QPoint(qRound(SlotX(1) * zoom), 0)) * dpr)
            << "the first free cell is not where the margin ends";

        // A right-click aimed at 6C's picture, where the margin puts it,
        // sends it home.
        const QPoint sixOfClubs(lib().GetCardX(Card("6C")) + kCardWidth / 2, lib().GetCardY(Card("6C")) + 8);
        RightClick(c.corner + QPoint(qFloor(sixOfClubs.x() * zoom), qFloor(sixOfClubs.y() * zoom)));
        EXPECT_EQ(game().table().Foundation(1, 1), 6) << "the right-click should send 6C home";
        EXPECT_EQ(TableProblems(game(), lib()), "");
    }
}

// The drag feedback repaints exactly the cards' old and new places, in widget
// pixels, and nothing else of a window zoomed to a fraction.
TEST_F(ZoomWindowTest, ADragRepaintsOnlyWhereTheCardWasAndIs)
{
    SizeTable({3000, 700});
    Lay(SingleDropTable());
    const QPoint from = OnPicture("7H");
    QTest::mousePress(&table(), Qt::LeftButton, {}, from);
    QTest::mouseMove(&table(), from + QPoint(10, 10));
    QCoreApplication::processEvents();
    ASSERT_EQ(game().hand().Dragging(), kSet);

    const QRect before = table().ToWidget(QRect(lib().GetCardX(Card("7H")), lib().GetCardY(Card("7H")), kCardWidth, kCardHeight));
    PaintLog log;
    table().installEventFilter(&log);
    QTest::mouseMove(&table(), from + QPoint(60, 40));
    QCoreApplication::processEvents();
    table().removeEventFilter(&log);
    const QRect after = table().ToWidget(QRect(lib().GetCardX(Card("7H")), lib().GetCardY(Card("7H")), kCardWidth, kCardHeight));

    EXPECT_GT(log.paints, 0) << "the carried card was not drawn again";
    EXPECT_EQ(log.painted, before.united(after))
        << "painted " << log.painted.width() << "x" << log.painted.height() << " at " << log.painted.x() << ","
        << log.painted.y();
    QTest::mouseRelease(&table(), Qt::LeftButton, {}, from);
}

TEST_F(ZoomWindowTest, AColumnTooLongForTheWindowShrinksTheZoomUntilItIsGone)
{
    SizeTable({800, 600});
    const double wide = 800.0 / 793;
    ASSERT_NEAR(table().Zoom(), wide, 1e-9);

    // Thirty-one cards reach 101 + 30 * 16 + 96 = 677 table pixels down.
    Lay(LongColumnTable(31));
    EXPECT_NEAR(table().Zoom(), 600.0 / (677 + 25), 1e-9);
    const QRect last = table().ToWidget(QRect(SlotX(1), RowY(31), kCardWidth, kCardHeight));
    EXPECT_LE(last.bottom(), table().height() - 1) << "the column's last card is off the window";
    EXPECT_TRUE(ShowsCrisp("7H")) << "the table was not drawn again at the new zoom";

    Lay(SingleDropTable());
    EXPECT_NEAR(table().Zoom(), wide, 1e-9) << "the zoom did not grow back";
    EXPECT_TRUE(ShowsCrisp("7H"));
}

// The zoom follows a column grown by a drop at once, and shrunk by UnDo from
// the menu once the command has returned.
TEST_F(ZoomWindowTest, ADropAndAnUndoRefitTheZoom)
{
    SizeTable({1920, 1080});
    const double fits = 1080.0 / 546;
    Lay(LongColumnTable(21));
    ASSERT_NEAR(table().Zoom(), fits, 1e-9) << "twenty-one cards still fit";

    Drag(OnPicture("6C"), OnPicture("7H", 3));
    ASSERT_EQ(game().table().ColumnHeight(1), 22) << "6C should lie on 7H";
    // Twenty-two cards reach 101 + 21 * 16 + 96 = 533, 558 with the margin.
    EXPECT_NEAR(table().Zoom(), 1080.0 / 558, 1e-9);
    EXPECT_LE(table().ToWidget(QRect(SlotX(1), RowY(22), kCardWidth, kCardHeight)).bottom(), table().height() - 1);
    EXPECT_TRUE(ShowsCrisp("6C"));

    window->mnuUndo->trigger();
    QCoreApplication::processEvents();
    ASSERT_EQ(game().table().ColumnHeight(1), 21);
    EXPECT_NEAR(table().Zoom(), fits, 1e-9);
    EXPECT_TRUE(ShowsCrisp("7H"));
}

// The deck for a new zoom renders while the game draws its table again: the
// scale is told before the surface takes it.
TEST_F(ZoomWindowTest, ANewScaleIsToldBeforeTheTableTakesIt)
{
    std::vector<std::pair<qreal, qreal>> told; // the new scale, the image's scale then
    table().SetScaleHandler([&](qreal scale) { told.emplace_back(scale, surface().Scale()); });
    const qreal before = surface().Scale();
    SizeTable({1100, 760});
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].first, surface().Scale());
    EXPECT_EQ(told[0].second, before);
    EXPECT_NE(told[0].first, before);
    table().SetScaleHandler({});
}

// Resizing step by step keeps one scale of art, not a deck per step.
TEST_F(ZoomWindowTest, TheArtKeepsOnlyTheCurrentScale)
{
    Lay(SingleDropTable());
    for (int width = 700; width <= 1500; width += 100) {
        SizeTable({width, 700});
        EXPECT_TRUE(ShowsCrisp("7H")) << "at width " << width;
    }
    EXPECT_LE(lib().Art().Kept(), 61u + 2 + 4 + 3);
}

} // namespace
} // namespace quorvel::testing
