#pragma once

#include "cardlib/CardPicture.h"

#include <QImage>
#include <QSize>

#include <atomic>
#include <cstddef>
#include <map>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

namespace quorvel {

// Card art, drawn by our own code. Each Render function paints one picture of
// 71 x 96 pixels of the table (card size), at the given device pixel ratio, and
// returns a null image for an id, design or symbol it does not draw. The
// ratio may be fractional (the window's zoom times the screen's ratio).
//
// Faces: 1..52 the deck (id = 13 * (suit - 1) + value; suits 1 clubs,
// 2 diamonds, 3 spades, 4 hearts, so colours alternate), 53..61 extra faces,
// 110 and 111 the jokers. Backs: designs 1..4. Symbols: 1 the empty
// foundation (a ring round an A), 2 a spare mark (a ring), 3 the empty free
// cell (the corners of a card), 11..14 the empty foundation of suit 1..4
// (the suit in its colour, in a ring).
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
//
// Every picture is rendered on a thread that ends once it has rendered:
// Qt keeps the fonts, glyphs and text shapes the card art's letters need in
// caches of the thread that drew them, so they go with the thread, and the
// window keeps only its status line's. A thread renders a whole set at a
// time (the deal's pictures, the celebration's faces, the backs), so a table
// at a new ratio starts one thread, not sixty. A worker touches nothing but
// its own job (Ahead) until it is joined, and only the owner's thread calls
// in here.
class CardArt {
public:
    enum class Kind { Face, Back, Symbol };

    CardArt() = default;
    CardArt(const CardArt&) = delete;
    CardArt& operator=(const CardArt&) = delete;
    ~CardArt();

    // Null when the picture does not exist. A picture not yet kept at the
    // ratio is rendered with its set, and the caller waits for them.
    const CardPicture& Get(Kind kind, int id, qreal devicePixelRatio);
    // Whether the picture exists, without rendering it.
    static bool Draws(Kind kind, int id);
    // Whether the art renders at all: a face, a back and a mark, rendered
    // small and not kept, so that no table size pays for the check, on a
    // thread of its own like every picture.
    static bool Renders();

    // Starts rendering, on a thread of its own, every picture a deal shows at
    // the ratio: the deck, the jokers and the marks of the empty slots. A
    // window that has just taken a new size has a whole table of pixels to
    // clear before it deals, and this runs beside that. A Get at the ratio waits for what is
    // still rendering; a Get at another ratio, or a render ahead for another,
    // drops it.
    void RenderAhead(qreal devicePixelRatio);

    std::size_t Kept() const { return cache_.size(); }
    // Memory the kept pictures hold, in bytes.
    std::size_t Bytes() const;

private:
    using Key = std::pair<int, int>;
    struct Ahead {
        qreal ratio = 0;
        std::atomic<bool> dropped{false};
        std::vector<std::pair<Key, CardPicture>> pictures;
        std::thread worker;
    };

    void startAhead(std::vector<Key> wanted, qreal devicePixelRatio);
    void collectAhead(qreal devicePixelRatio);

    qreal ratio_ = 0;
    std::map<Key, CardPicture> cache_;
    std::unique_ptr<Ahead> ahead_;
};

} // namespace quorvel
