#pragma once

// Shared pieces of the card art: the card's outline, the suit shapes, the
// corner index and a few ornaments. Private to the card library's art files.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include "cardlib/CardSize.h"

#include <QPainterPath>
#include <QPointF>
#include <QString>

namespace quorvel::art {

// A picture covers one card of the table.
inline constexpr int kWidth = kCardWidth;
inline constexpr int kHeight = kCardHeight;
inline constexpr qreal kCornerRadius = 4.5;

inline constexpr int kClubs = 1;
inline constexpr int kDiamonds = 2;
inline constexpr int kSpades = 3;
inline constexpr int kHearts = 4;

// SuitShapes.cpp
// The suit's shape, filling a box of 100 x 100 centred on the origin.
const QPainterPath& SuitShape(int suit);
bool IsRedSuit(int suit);
QColor SuitColour(int suit);
// Fills the suit's shape, `size` pixels high, centred on `centre`; pips in the
// lower half of a card stand upside down.
void FillSuit(QPainter& p, int suit, QPointF centre, qreal size, const QBrush& brush,
              bool upsideDown = false);
// The same in the suit's own colour.
inline void DrawSuit(QPainter& p, int suit, QPointF centre, qreal size, bool upsideDown = false)
{
    FillSuit(p, suit, centre, size, SuitColour(suit), upsideDown);
}

// Ornaments.cpp
QPainterPath StarPath(QPointF centre, qreal outer, qreal inner, int points = 5);

// CardBody.cpp
// A transparent picture of one card at the device pixel ratio, and a painter
// on it with the hints every picture wants.
QImage BlankPicture(qreal devicePixelRatio);
void PrepareToPaint(QPainter& p);
// A blank white card at the device pixel ratio: the paper and its edge, drawn
// once per ratio and copied for every picture that starts from it.
QImage BlankCard(qreal devicePixelRatio);
// The card's rounded outline for an edge `edge` pixels wide, on the pixel grid
// so its edges stay sharp at 1x.
QPainterPath CardOutline(qreal edge = 1);
// The card's paper (or a back's ground) inside a thin dark edge.
void PaintCardBody(QPainter& p, const QBrush& fill);
QFont IndexFont(qreal pixelSize);
// The corner index across the top edge (rank, then a small suit shape when
// `suit` is not 0) and the same turned round in the bottom-right corner. A
// covered card shows only its top 16 pixels, so this is what the player reads.
void PaintCornerIndex(QPainter& p, const QString& rank, int suit, const QColor& colour);

// CourtCards.cpp: jack, queen and king (values 11..13).
void PaintCourt(QPainter& p, int suit, int value);
// Jokers.cpp
void PaintJoker(QPainter& p, bool red);
// FestiveFaces.cpp: faces 53..61.
void PaintFestiveFace(QPainter& p, int id);

} // namespace quorvel::art
