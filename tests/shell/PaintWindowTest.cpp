// The window paints its table from the cards, straight into Qt's backing
// store: what the screen shows, and any part of the window painted again,
// must be exactly the table as the card library knows it, whatever is
// carried or celebrated over it.
#include "cardlib/CardArt.h"
#include "cardlib/CardTable.h"
#include "cardlib/TableSurface.h"
#include "shell/Finale.h"
#include "shell/qt/Cards.h"
#include "shell/qt/TableWidget.h"
#include "support/StateAccess.h"
#include "support/DragSupport.h"
#include "cardlib/LibraryTable.h"
#include "support/Positions.h"
#include "support/WindowFixture.h"
#include "table/Game.h"
#include "table/Geometry.h"

#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QtMath>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace quorvel::testing {
namespace {

class PaintWindowTest : public WindowFixture {
public:
    using WindowFixture::Lay;

    TableWidget& table() { return window->table(); }

    void SizeTable(QSize size)
    {
        window->setWindowState(Qt::WindowNoState);
        // At the screen's corner, so that a wide window lies on the screen
        // whole where a real X server grabs it.
        window->move(0, 0);
        window->resize(size + (window->size() - table().size()));
        QCoreApplication::processEvents();
    }

    // The table's part of the screen, as Qt last put the backing store there.
    QImage OnScreen()
    {
        QCoreApplication::processEvents();
        const QPoint at = table().mapTo(window.get(), QPoint(0, 0));
        QImage shown = window->screen()
                           ->grabWindow(window->winId(), at.x(), at.y(), table().width(), table().height())
                           .toImage()
                           .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        shown.setDevicePixelRatio(1);
        return shown;
    }

    QImage Table() { return window->surface().Image(); }

    QPoint Widget(const std::string& card, QPoint offset)
    {
        return table().ToWidget(At(card, offset));
    }
};

// The table laid, a card carried over it, a run carried, and each
// celebration drawn over the won table: the screen shows the table exactly.
TEST_F(PaintWindowTest, TheScreenShowsTheTableAsTheCardsPaintIt)
{
    struct Case {
        const char* what;
        QSize size;
        std::function<void(PaintWindowTest&)> make;
    };
    const Case cases[] = {
        {"a table laid", {1100, 760}, [](PaintWindowTest& t) { t.Lay(SingleDropTable()); }},
        {"a card carried", {1100, 760},
         [](PaintWindowTest& t) {
             t.Lay(SingleDropTable());
             const QPoint grip = t.Widget("7H", {35, 8});
             QTest::mousePress(&t.table(), Qt::LeftButton, {}, grip);
             QTest::mouseMove(&t.table(), grip + QPoint(90, 130));
             QTest::mouseMove(&t.table(), grip + QPoint(170, 210));
         }},
        {"a run carried in a wide window", {1900, 560},
         [](PaintWindowTest& t) {
             t.Lay(StackDropTable());
             const QPoint grip = t.Widget("QH", {35, 8});
             QTest::mousePress(&t.table(), Qt::LeftButton, {}, grip);
             QTest::mouseMove(&t.table(), grip + QPoint(-40, 60));
             QTest::mouseMove(&t.table(), grip + QPoint(-300, 90));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SizeTable(c.size);
        c.make(*this);
        const QImage table = Table();
        EXPECT_EQ(Differences(OnScreen(), table), "");
        EXPECT_EQ(Differences(WindowPixels(), table), "");
        QTest::mouseRelease(&this->table(), Qt::LeftButton, {}, QPoint(5, 5));
    }
}

// The celebration's drawings have no card records behind them; the screen
// shows them over the table, the latest one whole, its own picture pixel for
// pixel.
TEST_F(PaintWindowTest, TheScreenShowsBothCelebrationsOverTheTable)
{
    for (Int16 style : {kSet, kClear}) {
        SCOPED_TRACE(style == kSet ? "rows" : "scatter");
        SizeTable({1100, 760});
        Lay(WonPosition());
        StateAccess::FinaleStyle(window->celebration()) = style;
        std::string differences = "the celebration never ran";
        bool latestShows = false;
        QTimer::singleShot(400, window.get(), [&] {
            const QImage shown = OnScreen();
            differences = Differences(shown, Table());
            const TableSurface::Imprint& latest = window->surface().Imprints().back();
            const qreal scale = window->surface().Scale();
            const QImage art = latest.kind == static_cast<int>(CardArt::Kind::Back) ? RenderCardBack(latest.id, scale)
                                                                                    : RenderCardFace(latest.id, scale);
            // Below and above the round corners, where the picture is opaque.
            const int corner = qCeil(8 * scale);
            const QRect band(0, corner, art.width(), art.height() - 2 * corner);
            latestShows = shown.copy(band.translated(latest.pixels.topLeft())) == art.copy(band);
            window->mnuDeal->trigger();
        });
        window->celebration().Run(game());
        EXPECT_EQ(differences, "");
        EXPECT_TRUE(latestShows) << "the latest drawing does not show whole";
        EXPECT_TRUE(window->surface().Imprints().empty()) << "the new deal still shows the celebration";
    }
}

// Any part of the window painted again, into a picture that held something
// else, comes out exactly as the table: a single pixel, bands of rows across
// the cards, a margin beside the table, the whole window.
TEST_F(PaintWindowTest, AnyPartPaintedAgainIsTheTableExactly)
{
    const QRect parts[] = {
        {0, 0, 1, 1}, {37, 53, 201, 177}, {0, 95, 2400, 310}, {5, 0, 180, 700}, {2200, 300, 200, 400}, {0, 0, 2400, 700},
    };
    SizeTable({2400, 700});
    Lay(StackDropTable());
    const QPoint grip = Widget("QH", {35, 8});
    QTest::mousePress(&table(), Qt::LeftButton, {}, grip);
    QTest::mouseMove(&table(), grip + QPoint(60, 90));
    const QImage whole = Table();
    for (const QRect& part : parts) {
        SCOPED_TRACE(std::to_string(part.x()) + "," + std::to_string(part.y()) + " " + std::to_string(part.width()) + "x"
                     + std::to_string(part.height()));
        ASSERT_TRUE(table().rect().contains(part));
        QImage painted(table().size(), QImage::Format_ARGB32_Premultiplied);
        painted.fill(Qt::magenta);
        table().render(&painted, part.topLeft(), QRegion(part), QWidget::DrawChildren);
        QImage expected(table().size(), QImage::Format_ARGB32_Premultiplied);
        expected.fill(Qt::magenta);
        QPainter(&expected).drawImage(part.topLeft(), whole, part);
        EXPECT_EQ(Differences(painted, expected), "");
    }
    QTest::mouseRelease(&table(), Qt::LeftButton, {}, grip);
}

// Start-up deals before the window is laid out and maximised; nothing of the
// art is rendered until the window paints, and then only what it shows, at
// the one scale it shows.
TEST(FirstPaint, RendersOnlyThePicturesItShows)
{
    Cards window;
    auto& lib = dynamic_cast<CardTable&>(window.cardlib());
    std::vector<qreal> renderedAhead;
    window.table().SetScaleHandler([&](qreal scale) { renderedAhead.push_back(scale); });
    window.show();
    EXPECT_EQ(lib.Art().Kept(), 0u) << "the deal before the first paint rendered art";
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
    EXPECT_TRUE(renderedAhead.empty()) << "a deck was rendered ahead for a size the window had not shown";
    // The deck, the two jokers and the empty slots' marks: the free cell's
    // and each suit's foundation's.
    EXPECT_GT(lib.Art().Kept(), 0u);
    EXPECT_LE(lib.Art().Kept(), 52u + 2 + 1 + 4);
    window.table().SetScaleHandler({});
}

} // namespace
} // namespace quorvel::testing
