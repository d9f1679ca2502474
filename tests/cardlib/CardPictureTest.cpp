#include "cardlib/CardArt.h"
#include "cardlib/CardPicture.h"

#include "support/Cards.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace quorvel {
namespace {

using testing::CardName;

struct Rendered {
    std::string name;
    QImage image;
};

// Every picture a deal shows: the deck, the jokers and the slot marks, plus
// a back.
std::vector<Rendered> dealPictures(qreal ratio)
{
    std::vector<Rendered> pictures;
    auto add = [&](std::string name, QImage image) {
        image.setDevicePixelRatio(1); // drawn pixel for pixel below
        pictures.push_back({std::move(name), std::move(image)});
    };
    for (int id = 1; id <= 52; ++id)
        add("face " + CardName(id), RenderCardFace(id, ratio));
    add("joker 110", RenderCardFace(110, ratio));
    add("joker 111", RenderCardFace(111, ratio));
    add("back 1", RenderCardBack(1, ratio));
    for (int symbol = 1; symbol <= 3; ++symbol)
        add("symbol " + std::to_string(symbol), RenderSymbol(symbol, ratio));
    return pictures;
}

// A table that is not one colour, so that a soft pixel blended wrongly, or a
// transparent one drawn at all, shows.
QImage patternedTable(QSize size)
{
    QImage table(size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            table.setPixel(x, y, qRgb((x * 7) & 0xff, (y * 5) & 0xff, ((x + y) * 3) & 0xff));
    return table;
}

int firstDifferentRow(const QImage& a, const QImage& b)
{
    for (int y = 0; y < a.height(); ++y) {
        if (std::memcmp(a.constScanLine(y), b.constScanLine(y), a.width() * 4) != 0)
            return y;
    }
    return -1;
}

struct Clip {
    const char* name;
    // Relative to the picture's place on the table.
    QRect (*area)(QSize picture);
};

const Clip kClips[] = {
    {"the whole picture", [](QSize p) { return QRect(QPoint(-5, -5), p + QSize(10, 10)); }},
    {"a covered card's top strip", [](QSize p) { return QRect(0, 0, p.width(), p.height() / 6); }},
    {"the top-left corner", [](QSize p) { return QRect(-3, -3, p.width() / 3, p.height() / 4); }},
    {"a middle band", [](QSize p) { return QRect(p.width() / 4, p.height() / 3, p.width() / 2, p.height() / 3); }},
    {"the right edge past the table", [](QSize p) { return QRect(p.width() - 4, 0, 40, p.height()); }},
    {"beside the picture", [](QSize p) { return QRect(p.width() + 2, 0, 10, 10); }},
};

class CardPictureAtRatio : public ::testing::TestWithParam<qreal> {};

// A packed picture must put on the table exactly the pixels QPainter puts
// there from the whole picture: a card drawn one way and wiped out the
// other would leave a trace.
TEST_P(CardPictureAtRatio, DrawsExactlyWhatQPainterDraws)
{
    for (const Rendered& r : dealPictures(GetParam())) {
        const CardPicture packed = CardPicture::FromImage(r.image);
        ASSERT_FALSE(packed.IsNull()) << r.name;
        ASSERT_EQ(packed.ToImage(), r.image.convertToFormat(QImage::Format_ARGB32_Premultiplied)) << r.name;
        const QSize size = r.image.size();
        // The picture hangs over the table's right edge by a few pixels.
        const QImage table = patternedTable(QSize(size.width() + 20, size.height() + 20));
        const QPoint at(24, 9);
        for (const Clip& clip : kClips) {
            const QRect area = clip.area(size).translated(at);
            QImage expected = table;
            {
                QPainter p(&expected);
                p.setClipRect(area);
                p.drawImage(at, r.image);
            }
            QImage drawn = table;
            packed.DrawOn(drawn, at, area);
            EXPECT_EQ(firstDifferentRow(drawn, expected), -1) << r.name << ", clipped to " << clip.name;
        }
    }
}

// From OpaqueFrom up to OpaqueTo nothing under the picture shows; the rows
// just outside that band let something through.
TEST_P(CardPictureAtRatio, TheOpaqueBandIsWhereNothingUnderTheCardShows)
{
    for (const Rendered& r : dealPictures(GetParam())) {
        const CardPicture packed = CardPicture::FromImage(r.image);
        const QImage image = r.image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        auto opaqueRow = [&](int y) {
            for (int x = 0; x < image.width(); ++x) {
                if (qAlpha(image.pixel(x, y)) != 0xff)
                    return false;
            }
            return true;
        };
        const int from = packed.OpaqueFrom();
        const int to = packed.OpaqueTo();
        for (int y = from; y < to; ++y)
            ASSERT_TRUE(opaqueRow(y)) << r.name << ", row " << y << " of the band " << from << " to " << to;
        if (from > 0) {
            EXPECT_FALSE(opaqueRow(from - 1)) << r.name;
        }
        if (to < image.height()) {
            EXPECT_FALSE(opaqueRow(to)) << r.name;
        }
        if (r.name.starts_with("face") || r.name.starts_with("joker")) {
            // Only the rounded corners are left out.
            EXPECT_LT(from, image.height() / 10) << r.name;
            EXPECT_GT(to, image.height() * 9 / 10) << r.name;
        }
    }
}

// The point of packing: a deck zoomed to 2 keeps in less memory than a deck
// of whole pictures at 1.
TEST(CardPicture, ADeckAtTwiceTheSizeKeepsInLessThanWholePicturesAtOne)
{
    std::size_t whole = 0;
    for (const Rendered& r : dealPictures(1.0))
        whole += r.image.sizeInBytes();
    std::size_t packed = 0;
    for (const Rendered& r : dealPictures(2.0))
        packed += CardPicture::FromImage(r.image).Bytes();
    EXPECT_LT(packed, whole);
}

INSTANTIATE_TEST_SUITE_P(CardPicture, CardPictureAtRatio, ::testing::Values(1.0, 2.0, 0.8, 1.943223),
                         [](const auto& info) { return "ratio_" + std::to_string(qRound(info.param * 1000)); });

// Runs and kept pixels longer than one span can hold are split, and a row
// wider than a span can place is refused rather than drawn wrong.
TEST(CardPicture, LongRowsSplitIntoSpansAndTooWideOnesAreRefused)
{
    struct Row {
        const char* name;
        int width;
        bool alternating; // kept pixels instead of one run
        bool packs;
    };
    const Row rows[] = {
        {"a run longer than a span", 40000, false, true},
        {"kept pixels longer than a span", 40000, true, true},
        {"the widest row", 0xffff, false, true},
        {"a row too wide to place", 0x10000, false, false},
    };
    for (const Row& row : rows) {
        QImage image(row.width, 2, QImage::Format_ARGB32_Premultiplied);
        for (int x = 0; x < row.width; ++x) {
            const QRgb colour = row.alternating && (x % 3 == 0) ? qRgb(10, 20, 30) : qRgb(200, 210, 220);
            image.setPixel(x, 0, colour);
            image.setPixel(x, 1, x % 2 ? qPremultiply(qRgba(255, 0, 0, 128)) : colour);
        }
        const CardPicture packed = CardPicture::FromImage(image);
        EXPECT_EQ(packed.IsNull(), !row.packs) << row.name;
        if (row.packs) {
            EXPECT_EQ(packed.ToImage(), image) << row.name;
        }
    }
}

// Targets in other formats than a table's are drawn through QPainter, with
// the same result.
TEST(CardPicture, DrawsOnAnyFormatAsQPainterDoes)
{
    const QImage picture = []() {
        QImage face = RenderCardFace(1, 1.5);
        face.setDevicePixelRatio(1);
        return face;
    }();
    const CardPicture packed = CardPicture::FromImage(picture);
    for (QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32, QImage::Format_RGB16,
                                  QImage::Format_RGB888}) {
        const QImage table = patternedTable(picture.size() + QSize(10, 10)).convertToFormat(format);
        const QRect clip(3, 20, picture.width(), 60);
        QImage expected = table;
        {
            QPainter p(&expected);
            p.setClipRect(clip);
            p.drawImage(QPoint(5, 5), picture);
        }
        QImage drawn = table;
        packed.DrawOn(drawn, QPoint(5, 5), clip);
        EXPECT_EQ(drawn, expected) << "format " << format;
    }
}

TEST(CardPicture, NullImageGivesANullPictureThatDrawsNothing)
{
    const CardPicture packed = CardPicture::FromImage(QImage());
    EXPECT_TRUE(packed.IsNull());
    EXPECT_TRUE(packed.ToImage().isNull());
    QImage table = patternedTable(QSize(8, 8));
    const QImage before = table;
    packed.DrawOn(table, QPoint(0, 0));
    EXPECT_EQ(table, before);
}

} // namespace
} // namespace quorvel
