/*
 * Builds a closed star outline by stepping clockwise round the centre through two corners per
 * point, and leaves filling and stroking to the caller.
 */
#include "cardlib/CardPainting.h"

#include <cmath>
#include <numbers>

namespace quorvel::art {

QPainterPath StarPath(QPointF centre, qreal outer, qreal inner, int points)
{
    QPainterPath path;
    for (int i = 0; i < 2 * points; ++i) {
        // The first point stands straight up.
        qreal angle = -std::numbers::pi / 2 + i * std::numbers::pi / points;
        // Even corners are the tips, odd ones the notches between them.
        qreal radius = i % 2 == 0 ? outer : inner;
        QPointF corner = centre + QPointF(std::cos(angle), std::sin(angle)) * radius;
        if (i == 0)
            path.moveTo(corner);
        else
            path.lineTo(corner);
    }
    path.closeSubpath();
    return path;
}

} // namespace quorvel::art
