#pragma once

#include <QImage>
#include <QRegion>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace quorvel {

// One rendered card picture, kept small. A card is mostly paper of one
// colour, so each row is kept as runs: a run of one colour (opaque, or the
// see-through shade of an empty slot) is a colour and a length; the pixels
// between runs (edges, soft corners, letters) are kept one by one, each as
// its place in the picture's own table of colours, which a card's few inks
// and their soft edges fill with a few hundred; transparent pixels
// are skipped, and a row like the one above it is kept once. A table zoomed
// to fill a large window keeps its deck in a fraction of the memory whole
// images would take, and drawing a card fills runs and copies opaque pixels,
// blending only the soft ones.
//
// Pixels are premultiplied ARGB, as QImage::Format_ARGB32_Premultiplied holds
// them; drawing blends them over the target exactly as QPainter's source-over
// does.
class CardPicture {
public:
    CardPicture() = default;
    // A null image gives a null picture.
    static CardPicture FromImage(const QImage& image);

    bool IsNull() const { return size_.isEmpty(); }
    QSize Size() const { return size_; }
    // The band of rows that are opaque from edge to edge, from OpaqueFrom up to
    // (not including) OpaqueTo: there the picture hides whatever lies under
    // it. On a card it lies between the rounded corners. Empty (both 0) when
    // no row is opaque.
    int OpaqueFrom() const { return opaqueFrom_; }
    int OpaqueTo() const { return opaqueTo_; }

    // The pixels where the picture hides whatever lies under it, from its
    // top-left pixel: every opaque pixel. Worked out once, when first asked.
    const QRegion& Opaque() const;

    // Draws the picture with its top-left pixel at `at`, changing only the
    // target's pixels inside `clip` (and inside the target). A table surface
    // (premultiplied ARGB) and RGB32 are drawn on directly; any other format
    // goes through QPainter.
    void DrawOn(QImage& target, QPoint at, const QRect& clip) const;
    void DrawOn(QImage& target, QPoint at) const { DrawOn(target, at, target.rect()); }

    // The picture as a premultiplied image on transparency.
    QImage ToImage() const;

    // Memory the picture holds, in bytes.
    std::size_t Bytes() const;

private:
    // `length` pixels of a row, left to right from where the span before it
    // ended: transparent ones left alone (a skip), one colour from runColours_
    // (a run, blended when it is not opaque), or as many kept pixels, the
    // row's next ones, all opaque (copied) or some not (blended). Four bytes,
    // so a run of paper costs what one of its pixels would.
    enum Kind : std::uint16_t { kSkip, kRun, kCopy, kBlend };
    struct Span {
        std::uint16_t length : 14;
        std::uint16_t kind : 2;
        std::uint16_t colour; // a run's, in runColours_
    };
    static constexpr int kLongestSpan = 0x3fff;

    void noteOpaqueRow(int y);
    void keepPixels(const std::vector<std::uint32_t>& kept, const std::vector<std::uint32_t>& colours);
    template <typename Index>
    void drawRows(QImage& target, QPoint at, const QRect& area, const Index* kept) const;

    QSize size_;
    int opaqueFrom_ = 0;
    int opaqueTo_ = 0;
    // The spans of one row, [first, end) in spans_, and the place of its
    // first kept pixel. Rows alike share theirs.
    struct Row {
        std::uint32_t first;
        std::uint32_t end;
        std::uint32_t kept;
    };
    std::vector<Row> rows_;
    std::vector<Span> spans_;
    std::vector<std::uint32_t> runColours_;
    // Each kept pixel as its place in keptColours_: in kept8_ while the
    // picture keeps no more than 256 colours, in kept16_ while it keeps no
    // more than 65,536; past that the pixels themselves in kept32_, and no
    // table. Only one of the three holds anything.
    std::vector<std::uint32_t> keptColours_;
    std::vector<std::uint8_t> kept8_;
    std::vector<std::uint16_t> kept16_;
    std::vector<std::uint32_t> kept32_;
    mutable std::optional<QRegion> opaque_;
};

} // namespace quorvel
