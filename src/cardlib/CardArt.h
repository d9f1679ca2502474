#pragma once

#include "cardlib/CardPicture.h"

#include <QImage>
#include <QSize>

#include <cstddef>

#include <map>
#include <utility>

namespace quorvel {

// Card art, drawn by our own code. Each Render function paints one picture of
// 71 x 96 pixels of the table (card size), at the given device pixel ratio, and
// returns a null image for an id, design or symbol it does not draw. The
// ratio may be fractional (the window's zoom times the screen's ratio).
//
// Faces: 1..52 the deck (id = 13 * (suit - 1) + value; suits 1 clubs,
// 2 diamonds, 3 spades, 4 hearts, so colours alternate), 53..61 extra faces,
// 110 and 111 the jokers. Backs: designs 1..4. Symbols: 1 the empty
// foundation (an X), 2 a spare mark, 3 the empty free cell.
QImage RenderCardFace(int id, qreal devicePixelRatio);
QImage RenderCardBack(int design, qreal devicePixelRatio);
QImage RenderSymbol(int symbol, qreal devicePixelRatio);

// A picture's size in device pixels: the card's size at the ratio, rounded
// down. Rounded down, a card placed at any table position stays inside the
// device pixels its table rectangle touches, so redrawing that rectangle
// always wipes it out completely.
QSize PictureSize(qreal devicePixelRatio);

// Renders each picture once per device pixel ratio and keeps it, packed as a
// CardPicture, so that drawing a card is one copy of its runs. Only the
// pictures of the latest ratio are kept: the table shows one ratio at a time,
// and a window resized step by step would otherwise pile up a deck per step.
class CardArt {
public:
    enum class Kind { Face, Back, Symbol };

    // Null when the picture does not exist.
    const CardPicture& Get(Kind kind, int id, qreal devicePixelRatio);
    // Whether the picture exists, without rendering it.
    static bool Draws(Kind kind, int id);

    std::size_t Kept() const { return cache_.size(); }
    // Memory the kept pictures hold, in bytes.
    std::size_t Bytes() const;

private:
    qreal ratio_ = 0;
    std::map<std::pair<int, int>, CardPicture> cache_;
};

} // namespace quorvel
