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

// Whatever a row holds, packing keeps it exactly: runs and kept pixels
// longer than one span can hold are split, rows of any width are placed,
// and a picture of more colours than a byte or two can tell apart keeps
// them all. Each is also drawn over a patterned table, so a see-through
// pixel blended wrongly shows.
TEST(CardPicture, RowsOfEveryKindPackExactly)
{
    struct Picture {
        const char* name;
        int width;
        int height;
        QRgb (*pixel)(int x, int y);
    };
    static const QRgb kHalfRed = qPremultiply(qRgba(255, 0, 0, 128));
    const Picture pictures[] = {
        {"a run longer than a span", 40000, 1, [](int, int) { return qRgb(200, 210, 220); }},
        {"kept pixels longer than a span", 40000, 1,
         [](int x, int) { return x % 3 == 0 ? qRgb(10, 20, 30) : qRgb(200, 210, 220); }},
        {"soft pixels between opaque ones", 40000, 1,
         [](int x, int) { return x % 2 ? kHalfRed : qRgb(200, 210, 220); }},
        {"a row wider than 65,535 pixels", 0x10000 + 7, 2,
         [](int x, int y) { return y == 1 && x % 5 == 0 ? qRgb(1, 2, 3) : qRgb(200, 210, 220); }},
        {"a see-through run between transparent pixels", 300, 3,
         [](int x, int) { return x >= 20 && x < 280 ? qPremultiply(qRgba(0, 0, 0, 0x28)) : 0u; }},
        {"more kept colours than a byte tells apart", 300, 1, [](int x, int) { return qRgb(x & 0xff, x >> 8, 7); }},
        {"more kept colours than two bytes tell apart", 300, 300,
         [](int x, int y) { return qRgb(x & 0xff, y & 0xff, ((x >> 8) << 4) | (y >> 8)); }},
        {"more run colours than two bytes tell apart", 8, 70000,
         [](int, int y) { return qRgb(y & 0xff, (y >> 8) & 0xff, y >> 16); }},
    };
    for (const Picture& picture : pictures) {
        QImage image(picture.width, picture.height, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < picture.height; ++y) {
            auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < picture.width; ++x)
                row[x] = picture.pixel(x, y);
        }
        const CardPicture packed = CardPicture::FromImage(image);
        ASSERT_FALSE(packed.IsNull()) << picture.name;
        EXPECT_EQ(packed.ToImage(), image) << picture.name;
        const QImage table = patternedTable(image.size());
        QImage expected = table;
        {
            QPainter p(&expected);
            p.drawImage(0, 0, image);
        }
        QImage drawn = table;
        packed.DrawOn(drawn, QPoint(0, 0));
        EXPECT_EQ(firstDifferentRow(drawn, expected), -1) << picture.name;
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
