#include "shell/qt/AppIcon.h"

#include "cardlib/CardArt.h"
#include "cardlib/CardSize.h"
#include "common/CardIdentity.h"

#include <QDirIterator>
#include <QPainter>
#include <QPixmap>
#include <QResource>
#include <QTransform>

#include <array>
#include <cmath>

namespace quorvel {

namespace {

struct FannedCard {
    int face;
    qreal degrees;
};

// Back to front. The ace of spades stands in front: it is the one card that
// still reads as a card at 16 pixels.
constexpr std::array<FannedCard, 3> kFan = {{{kJoker1, -21}, {40, 21}, {27, 0}}};

// The fan turns about a point below the cards, as a hand of cards does.
constexpr qreal kPivotBelow = 40;

// The card art's own corner, so the edge drawn over a card follows it.
constexpr qreal kCardCorner = 4.5;

QTransform placeCard(const FannedCard& card)
{
    QTransform t;
    t.translate(0, kCardHeight + kPivotBelow);
    t.rotate(card.degrees);
    t.translate(-kCardWidth / 2.0, -(kCardHeight + kPivotBelow));
    return t;
}

// The smallest icons are drawn pixel by pixel: shrunk from the fan, three
// cards become a grey smudge. Two upright cards on the pixel grid read at
// any size: the ace of hearts peeping out from behind the ace of spades.
struct PixelIcon {
    int size;
    QRect back;  // the ace of hearts, behind
    QRect front; // the ace of spades
    QPoint heartAt;
    std::array<const char*, 5> heart;
    QPoint spadeAt;
    std::array<const char*, 10> spade;
};

const std::array<PixelIcon, 2> kPixelIcons = {{
    {16, QRect(QPoint(0, 0), QPoint(10, 12)), QRect(QPoint(5, 3), QPoint(15, 15)), QPoint(1, 1),
     {"#.#", "###", ".#.", "", ""}, QPoint(7, 5),
     {"...#...", "..###..", ".#####.", "#######", "#######", "##.#.##", "...#...", "..###..", "", ""}},
    {22, QRect(QPoint(1, 0), QPoint(13, 17)), QRect(QPoint(7, 4), QPoint(19, 21)), QPoint(2, 2),
     {"##.##", "#####", ".###.", "..#..", ""}, QPoint(9, 7),
     {"....#....", "...###...", "..#####..", ".#######.", "#########", "#########", ".##.#.##.",
      "....#....", "...###...", "..#####.."}},
}};

// The cards' own edge and suit colours.
const QColor kIconEdge(0x30, 0x30, 0x30);
const QColor kIconRed(0xcc, 0x10, 0x1c);
const QColor kIconBlack(0x14, 0x14, 0x14);

// A card as a rectangle of white inside a one-pixel edge, its corner pixels
// left out so that it reads as rounded.
void drawPixelCard(QImage& icon, const QRect& card)
{
    for (int y = card.top(); y <= card.bottom(); ++y) {
        for (int x = card.left(); x <= card.right(); ++x) {
            const bool edgeX = x == card.left() || x == card.right();
            const bool edgeY = y == card.top() || y == card.bottom();
            if (edgeX && edgeY)
                continue;
            icon.setPixelColor(x, y, edgeX || edgeY ? kIconEdge : QColor(Qt::white));
        }
    }
}

template <std::size_t Rows>
void drawPixels(QImage& icon, QPoint at, const std::array<const char*, Rows>& rows, const QColor& colour)
{
    for (std::size_t row = 0; row < Rows; ++row)
        for (int column = 0; rows[row][column] != '\0'; ++column)
            if (rows[row][column] == '#')
                icon.setPixelColor(at + QPoint(column, static_cast<int>(row)), colour);
}

QImage drawPixelIcon(const PixelIcon& design)
{
    QImage icon(design.size, design.size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    drawPixelCard(icon, design.back);
    drawPixels(icon, design.heartAt, design.heart, kIconRed);
    drawPixelCard(icon, design.front);
    drawPixels(icon, design.spadeAt, design.spade, kIconBlack);
    return icon;
}

} // namespace

QImage ComposeAppIcon(int size)
{
    for (const PixelIcon& design : kPixelIcons)
        if (design.size == size)
            return drawPixelIcon(design);

    const QRectF card(0, 0, kCardWidth, kCardHeight);
    QRectF fan;
    for (const FannedCard& c : kFan)
        fan |= placeCard(c).mapRect(card);

    // Small icons are drawn large and shrunk, so every edge is a blend of the
    // many pixels behind it rather than a guess at one.
    const int drawn = size < 128 ? size * ((128 + size - 1) / size) : size;
    const qreal margin = drawn / 32.0;
    const qreal scale = (drawn - 2 * margin) / std::max(fan.width(), fan.height());

    QImage icon(drawn, drawn, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.translate(drawn / 2.0, drawn / 2.0);
    p.scale(scale, scale);
    p.translate(-fan.center());
    for (const FannedCard& c : kFan) {
        p.save();
        p.setTransform(placeCard(c), true);
        // Rendered for the scale it is drawn at, so the card's own lines
        // stay sharp instead of being stretched.
        p.drawImage(QPointF(0, 0), RenderCardFace(c.face, scale));
        // The card's own edge is a hairline that vanishes when the icon is
        // small; one pixel of the finished icon keeps each card apart.
        p.setPen(QPen(QColor(0x30, 0x30, 0x30), std::max(1.0, drawn / qreal(size) / scale)));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(card.adjusted(0.5, 0.5, -0.5, -0.5), kCardCorner, kCardCorner);
        p.restore();
    }
    p.end();

    if (drawn == size)
        return icon;
    return icon.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QIcon AppIcon()
{
    // Bare pixels rather than PNGs, so start-up decodes nothing: each is a
    // square of premultiplied ARGB32 words in the build machine's byte
    // order, left uncompressed in the program.
    QIcon icon;
    // No name filter: a filter is a regular expression, and compiling one
    // touches another 400 kilobytes of library.
    QDirIterator pictures(QStringLiteral(":/icons"), QDir::Files, QDirIterator::Subdirectories);
    while (pictures.hasNext()) {
        const QString path = pictures.next();
        if (!path.endsWith(QLatin1String(".argb")))
            continue;
        const QByteArray pixels = QResource(path).uncompressedData();
        const int side = qRound(std::sqrt(pixels.size() / 4.0));
        if (side == 0 || qsizetype(side) * side * 4 != pixels.size())
            continue;
        const QImage picture(reinterpret_cast<const uchar*>(pixels.constData()), side, side,
                             QImage::Format_ARGB32_Premultiplied);
        icon.addPixmap(QPixmap::fromImage(picture));
    }
    return icon;
}

} // namespace quorvel
