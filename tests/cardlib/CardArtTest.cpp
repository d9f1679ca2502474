#include "cardlib/CardArt.h"

#include "support/Cards.h"

#include <QColor>
#include <QPainter>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace quorvel {
namespace {

using testing::Card;
using testing::CardName;

struct Picture {
    std::string name;
    std::function<QImage(qreal)> render;
    bool wholeCard; // a face or back: opaque up to its edge
};

std::vector<Picture> everyPicture()
{
    std::vector<Picture> pictures;
    auto face = [&](int id) {
        pictures.push_back({"face " + CardName(id), [id](qreal dpr) { return RenderCardFace(id, dpr); }, true});
    };
    for (int id = 1; id <= 61; ++id)
        face(id);
    face(110);
    face(111);
    for (int design = 1; design <= 4; ++design)
        pictures.push_back({"back " + std::to_string(design),
                            [design](qreal dpr) { return RenderCardBack(design, dpr); }, true});
    for (int symbol : {1, 2, 3, 11, 12, 13, 14})
        pictures.push_back({"symbol " + std::to_string(symbol),
                            [symbol](qreal dpr) { return RenderSymbol(symbol, dpr); }, false});
    return pictures;
}

// The part of a card a covering card leaves in view.
QImage topStrip(const QImage& card)
{
    return card.copy(0, 0, card.width(), qRound(16 * card.devicePixelRatio()));
}

bool isRed(QRgb pixel)
{
    return qAlpha(pixel) > 200 && qRed(pixel) > 150 && qGreen(pixel) < 100 && qBlue(pixel) < 100;
}

// Any pixel with a clear red cast, however faint (antialiased edges included).
bool hasRedCast(QRgb pixel)
{
    return qRed(pixel) - qGreen(pixel) > 40;
}

int countPixels(const QImage& image, const std::function<bool(QRgb)>& test)
{
    QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    int count = 0;
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            count += test(argb.pixel(x, y)) ? 1 : 0;
    return count;
}

class CardArtAtRatio : public ::testing::TestWithParam<qreal> {};

TEST_P(CardArtAtRatio, EveryPictureCoversOneCardWithSharpEdgesAndRoundCorners)
{
    const qreal dpr = GetParam();
    for (const Picture& picture : everyPicture()) {
        SCOPED_TRACE(picture.name);
        QImage image = picture.render(dpr);
        ASSERT_FALSE(image.isNull());
        // Rounded down at a fractional ratio, so a card never spills past the
        // device pixels of its place on the table.
        EXPECT_EQ(image.size(), QSize(static_cast<int>(71 * dpr), static_cast<int>(96 * dpr)));
        EXPECT_EQ(image.devicePixelRatio(), dpr);
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << "a rounded corner shows the table";
        EXPECT_EQ(qAlpha(image.pixel(image.width() - 1, image.height() - 1)), 0);
        if (picture.wholeCard) {
            // A half-covered edge pixel would show as a blurred outline.
            EXPECT_EQ(qAlpha(image.pixel(0, image.height() / 2)), 255) << "left edge";
            EXPECT_EQ(qAlpha(image.pixel(image.width() - 1, image.height() / 2)), 255) << "right edge";
            EXPECT_EQ(qAlpha(image.pixel(image.width() / 2, image.height() - 1)), 255) << "bottom edge";
        }
    }
}

TEST_P(CardArtAtRatio, CoveredCardsShowTheirSuitColourInTheTopSixteenPixels)
{
    const qreal dpr = GetParam();
    for (int id = 1; id <= 52; ++id) {
        SCOPED_TRACE(CardName(id));
        int suit = (id - 1) / 13 + 1;
        QImage strip = topStrip(RenderCardFace(id, dpr));
        if (suit == 2 || suit == 4)
            EXPECT_GT(countPixels(strip, isRed), 4 * dpr * dpr) << "a red card's index is not red";
        else
            EXPECT_EQ(countPixels(strip, hasRedCast), 0) << "a black card's index shows red";
    }
}

TEST_P(CardArtAtRatio, CoveredCardsCanBeToldApartByTheirTopSixteenPixels)
{
    const qreal dpr = GetParam();
    std::vector<std::pair<int, QImage>> strips;
    for (int id = 1; id <= 52; ++id)
        strips.emplace_back(id, topStrip(RenderCardFace(id, dpr)));
    for (size_t i = 0; i < strips.size(); ++i)
        for (size_t j = i + 1; j < strips.size(); ++j)
            EXPECT_NE(strips[i].second, strips[j].second)
                << CardName(strips[i].first) << " and " << CardName(strips[j].first) << " look alike when covered";
}

// Besides the screens' own ratios, the zoomed table's: the smallest zoom the
// window allows, where a covered card's strip must still read, and a
// fractional one whose picture sizes do not come out whole.
INSTANTIATE_TEST_SUITE_P(CardArt, CardArtAtRatio, ::testing::Values(1.0, 2.0, 0.8, 1282.0 / 1000),
                         [](const auto& info) {
                             return info.param == 1.0   ? std::string("OneX")
                                 : info.param == 2.0    ? std::string("TwoX")
                                 : info.param == 0.8    ? std::string("MinimumZoom")
                                                        : std::string("FractionalZoom");
                         });

TEST(CardArt, DrawsKnowsEveryPictureThatRenders)
{
    for (int id = -1; id <= 120; ++id) {
        EXPECT_EQ(CardArt::Draws(CardArt::Kind::Face, id), !RenderCardFace(id, 1).isNull()) << "face " << id;
        EXPECT_EQ(CardArt::Draws(CardArt::Kind::Back, id), !RenderCardBack(id, 1).isNull()) << "back " << id;
        EXPECT_EQ(CardArt::Draws(CardArt::Kind::Symbol, id), !RenderSymbol(id, 1).isNull()) << "symbol " << id;
    }
}

// The deal's pictures rendered ahead on a thread of their own must come out
// exactly as rendered alone, letters and all, and only at the ratio asked for.
TEST(CardArt, PicturesRenderedAheadAreTheOnesAskedFor)
{
    std::vector<std::pair<CardArt::Kind, int>> dealt{{CardArt::Kind::Face, Card("J1")},
                                                     {CardArt::Kind::Face, Card("J2")}};
    for (int id = 1; id <= 52; ++id)
        dealt.emplace_back(CardArt::Kind::Face, id);
    for (int symbol : {3, 11, 12, 13, 14})
        dealt.emplace_back(CardArt::Kind::Symbol, symbol);
    auto alone = [](CardArt::Kind kind, int id, qreal ratio) {
        QImage image = kind == CardArt::Kind::Face ? RenderCardFace(id, ratio) : RenderSymbol(id, ratio);
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(1);
        return image;
    };

    {
        CardArt art;
        art.RenderAhead(1.943223);
        for (auto [kind, id] : dealt)
            EXPECT_EQ(art.Get(kind, id, 1.943223).ToImage(), alone(kind, id, 1.943223)) << "picture " << id;
        EXPECT_EQ(art.Kept(), dealt.size()) << "nothing rendered twice";
    }

    struct Case {
        const char* what;
        std::vector<qreal> ahead;
        qreal asked;
        std::size_t kept;
    };
    const Case cases[] = {
        {"a second ratio ahead replaces the first", {1.5, 2.0}, 2.0, dealt.size()},
        {"the same ratio twice renders once", {2.0, 2.0}, 2.0, dealt.size()},
        {"a Get at another ratio drops what was ahead and renders the deal's there", {1.5}, 1.0, dealt.size()},
        {"a Get renders the deal's pictures with the one asked for", {}, 1.0, dealt.size()},
    };
    for (const Case& c : cases) {
        CardArt art;
        for (qreal ratio : c.ahead)
            art.RenderAhead(ratio);
        const CardPicture& ace = art.Get(CardArt::Kind::Face, Card("AS"), c.asked);
        EXPECT_EQ(ace.Size(), PictureSize(c.asked)) << c.what;
        EXPECT_EQ(art.Kept(), c.kept) << c.what;
    }

    // Art that goes away while rendering ahead waits for its thread.
    CardArt leaving;
    leaving.RenderAhead(2.5);
}

// A picture not kept yet is rendered with the others shown beside it, on
// one thread: a table's first paint waits once, not once a card. What that
// thread renders must be exactly what rendering each alone gives.
TEST(CardArt, APictureIsRenderedWithTheSetItIsShownIn)
{
    struct Case {
        const char* what;
        CardArt::Kind kind;
        int id;
        std::vector<int> set; // the ids kept after the Get, of the same kind
        std::size_t kept;
    };
    const std::vector<int> festive{53, 54, 55, 56, 57, 58, 59, 60, 61};
    const Case cases[] = {
        {"a festive face brings the celebration's others", CardArt::Kind::Face, 57, festive, festive.size()},
        {"a back brings the other designs", CardArt::Kind::Back, 2, {1, 2, 3, 4}, 4},
        {"a slot mark brings the deal's pictures", CardArt::Kind::Symbol, 3, {3, 11, 12, 13, 14}, 59},
        {"a mark no table shows comes alone", CardArt::Kind::Symbol, 2, {2}, 1},
        {"a picture that does not exist comes alone", CardArt::Kind::Face, 200, {}, 1},
    };
    constexpr qreal kRatio = 1.25;
    for (const Case& c : cases) {
        CardArt art;
        EXPECT_EQ(art.Get(c.kind, c.id, kRatio).IsNull(), c.set.empty()) << c.what;
        EXPECT_EQ(art.Kept(), c.kept) << c.what;
        for (int id : c.set) {
            QImage alone = c.kind == CardArt::Kind::Face ? RenderCardFace(id, kRatio)
                : c.kind == CardArt::Kind::Back          ? RenderCardBack(id, kRatio)
                                                         : RenderSymbol(id, kRatio);
            alone = alone.convertToFormat(QImage::Format_ARGB32_Premultiplied);
            alone.setDevicePixelRatio(1);
            EXPECT_EQ(art.Get(c.kind, id, kRatio).ToImage(), alone) << c.what << ": picture " << id;
        }
        EXPECT_EQ(art.Kept(), c.kept) << c.what << ": nothing rendered twice";
    }
}

TEST(CardArt, UnknownPicturesAreNull)
{
    for (int id : {-1, 0, 62, 100, 109, 112, 200})
        EXPECT_TRUE(RenderCardFace(id, 1).isNull()) << "face " << id;
    for (int design : {-1, 0, 5})
        EXPECT_TRUE(RenderCardBack(design, 1).isNull()) << "back " << design;
    for (int symbol : {-1, 0, 4, 10, 15})
        EXPECT_TRUE(RenderSymbol(symbol, 1).isNull()) << "symbol " << symbol;
}

TEST(CardArt, JokersBackAndSlotMarksAreDistinct)
{
    QImage redJoker = RenderCardFace(Card("J1"), 1);
    QImage blackJoker = RenderCardFace(Card("J2"), 1);
    EXPECT_GT(countPixels(redJoker, isRed), 20) << "joker 110 is the red one";
    EXPECT_EQ(countPixels(blackJoker, isRed), 0) << "joker 111 is the black one";

    for (int a = 1; a <= 4; ++a)
        for (int b = a + 1; b <= 4; ++b)
            EXPECT_NE(RenderCardBack(a, 1), RenderCardBack(b, 1)) << "backs " << a << " and " << b;

    for (int a = 1; a <= 3; ++a)
        for (int b = a + 1; b <= 3; ++b)
            EXPECT_NE(RenderSymbol(a, 1), RenderSymbol(b, 1)) << "symbols " << a << " and " << b;
}

// An empty slot's mark as it shows: drawn over the table's colour.
QImage onTable(int symbol)
{
    QImage slot(71, 96, QImage::Format_ARGB32);
    slot.fill(QColor(0x40, 0x40, 0x40));
    QPainter(&slot).drawImage(0, 0, RenderSymbol(symbol, 1));
    return slot;
}

// An empty slot must not be taken for a card (white up to its edge) nor for
// the other kind of slot: a foundation and a free cell take different cards.
TEST(CardArt, SlotMarksReadAsPlacesNotCardsAndDifferFromEachOther)
{
    for (int symbol : {1, 3}) {
        int light = countPixels(onTable(symbol), [](QRgb pixel) { return qGray(pixel) > 200; });
        EXPECT_EQ(light, 0) << "symbol " << symbol << " has a card's white in it";
    }
    const QImage foundation = onTable(1);
    const QImage freeCell = onTable(3);
    int differ = 0;
    for (int y = 0; y < 96; ++y)
        for (int x = 0; x < 71; ++x)
            differ += std::abs(qGray(foundation.pixel(x, y)) - qGray(freeCell.pixel(x, y))) > 30 ? 1 : 0;
    EXPECT_GT(differ, 300) << "the foundation's and the free cell's marks look alike";
}

// Each foundation takes one suit, and its empty slot says which: the suit's
// shape in the suit's colour, so that a right-clicked ace's landing place is
// no surprise. Each differs from the others and from the free cell's mark.
TEST(CardArt, EachSuitsFoundationShowsItsSuitInItsColour)
{
    const auto dark = [](QRgb pixel) { return qGray(pixel) < 30; };
    for (int suit = 1; suit <= 4; ++suit) {
        SCOPED_TRACE(::testing::Message() << "suit " << suit);
        const QImage slot = onTable(10 + suit);
        const bool red = suit % 2 == 0;
        EXPECT_EQ(countPixels(slot, isRed) > 100, red) << "not in the suit's colour";
        EXPECT_EQ(countPixels(slot, dark) > 100, !red) << "not in the suit's colour";
        for (int other = suit + 1; other <= 4; ++other)
            EXPECT_NE(slot, onTable(10 + other)) << "the same mark as suit " << other;
        EXPECT_NE(slot, onTable(3)) << "the free cell's mark";
    }
}

TEST(CardArt, SlotMarksShowOnTheTable)
{
    // The library fills the slot with the table's colour and draws the mark
    // over it; a mark lost in the table would leave the slot invisible.
    const QColor table(0x40, 0x40, 0x40);
    for (int symbol : {1, 2, 3, 11, 12, 13, 14}) {
        QImage slot(71, 96, QImage::Format_ARGB32);
        slot.fill(table);
        QPainter(&slot).drawImage(0, 0, RenderSymbol(symbol, 1));
        int visible = countPixels(slot, [&](QRgb pixel) {
            return std::abs(qGray(pixel) - qGray(table.rgb())) > 30;
        });
        EXPECT_GT(visible, 150) << "symbol " << symbol << " hardly shows on the table";
    }
}

} // namespace
} // namespace quorvel
