#include "cardlib/CardPicture.h"

#include <QPainter>

#include <algorithm>

namespace quorvel {
namespace {

// Shorter stretches of one colour stay kept pixels. Each span costs four
// bytes and a little time to start drawing, and splits the kept pixels
// round it in two; the gaps inside a letter or between two pips cost less
// kept as pixels.
constexpr int kShortestRun = 8;

std::uint32_t alphaOf(std::uint32_t pixel) { return pixel >> 24; }

// Each channel of a premultiplied pixel times alpha / 255, rounded as
// QPainter rounds it, so a card drawn here matches one QPainter draws.
std::uint32_t multiply(std::uint32_t pixel, std::uint32_t alpha)
{
    std::uint64_t t = ((std::uint64_t(pixel) | (std::uint64_t(pixel) << 24)) & 0x00ff00ff00ff00ffULL) * alpha;
    t = (t + ((t >> 8) & 0x00ff00ff00ff00ffULL) + 0x0080008000800080ULL) >> 8;
    t &= 0x00ff00ff00ff00ffULL;
    return std::uint32_t(t) | std::uint32_t(t >> 24);
}

// Source over: what the picture leaves uncovered of the pixel under it shows.
std::uint32_t over(std::uint32_t source, std::uint32_t target)
{
    const std::uint32_t alpha = alphaOf(source);
    if (alpha == 0xff)
        return source;
    if (alpha == 0)
        return target;
    return source + multiply(target, 0xff - alpha);
}

// The colours a picture keeps, each given its place in the order first met.
// Packing looks up every kept pixel, so the table is a plain open hash: a
// card keeps a few hundred colours, and transparent black, the empty slot's
// key, is never kept.
class ColourPlaces {
public:
    std::uint32_t PlaceOf(std::uint32_t colour)
    {
        if (2 * (colours_.size() + 1) > keys_.size())
            grow();
        std::size_t slot = hash(colour);
        while (keys_[slot] != 0 && keys_[slot] != colour)
            slot = (slot + 1) & (keys_.size() - 1);
        if (keys_[slot] == 0) {
            keys_[slot] = colour;
            places_[slot] = static_cast<std::uint32_t>(colours_.size());
            colours_.push_back(colour);
        }
        return places_[slot];
    }
    bool Holds(std::uint32_t colour) const
    {
        if (keys_.empty())
            return false;
        std::size_t slot = hash(colour);
        while (keys_[slot] != 0 && keys_[slot] != colour)
            slot = (slot + 1) & (keys_.size() - 1);
        return keys_[slot] == colour;
    }
    std::size_t Count() const { return colours_.size(); }
    // In the order of their places.
    const std::vector<std::uint32_t>& Colours() const { return colours_; }

private:
    std::size_t hash(std::uint32_t colour) const
    {
        return static_cast<std::size_t>((colour * 0x9e3779b1u) >> 8) & (keys_.size() - 1);
    }
    void grow()
    {
        const std::vector<std::uint32_t> colours = std::move(colours_);
        colours_.clear();
        keys_.assign(std::max<std::size_t>(512, 2 * keys_.size()), 0);
        places_.assign(keys_.size(), 0);
        for (std::uint32_t colour : colours)
            PlaceOf(colour);
    }

    std::vector<std::uint32_t> keys_;
    std::vector<std::uint32_t> places_;
    std::vector<std::uint32_t> colours_;
};

} // namespace

CardPicture CardPicture::FromImage(const QImage& source)
{
    CardPicture picture;
    if (source.isNull())
        return picture;
    const QImage image = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int width = image.width();
    picture.size_ = image.size();
    picture.rows_.reserve(image.height());
    std::vector<Span> spans;
    std::vector<std::uint32_t> kept; // the kept pixels' places in keptColours, in the order drawn
    ColourPlaces keptColours;
    ColourPlaces runColours;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
        if (std::all_of(row, row + width, [](std::uint32_t pixel) { return alphaOf(pixel) == 0xff; }))
            picture.noteOpaqueRow(y);
        // Between the pips and down the sides of a court's panel, row after
        // row is the same: such a row shares the spans of the one above.
        if (y > 0 && std::equal(row, row + width, reinterpret_cast<const std::uint32_t*>(image.constScanLine(y - 1)))) {
            picture.rows_.push_back(picture.rows_.back());
            continue;
        }
        const auto first = static_cast<std::uint32_t>(spans.size());
        const auto keptFirst = static_cast<std::uint32_t>(kept.size());
        int reached = 0; // where the row's spans so far end
        auto skipTo = [&](int x) {
            for (; reached < x; reached += std::min(x - reached, kLongestSpan))
                spans.push_back({std::uint16_t(std::min(x - reached, kLongestSpan)), kSkip, 0});
        };
        // Each stretch of like pixels becomes a run when it is long enough
        // (and its colour finds a place among the runs'); otherwise its
        // pixels are kept, joining the kept pixels just before them when
        // those are of the same kind.
        int x = 0;
        while (x < width) {
            const std::uint32_t pixel = row[x];
            int end = x + 1;
            while (end < width && end - x < kLongestSpan && row[end] == pixel)
                ++end;
            const std::uint32_t alpha = alphaOf(pixel);
            if (alpha == 0) {
                x = end;
                continue;
            }
            skipTo(x);
            if (end - x >= kShortestRun && (runColours.Count() <= 0xffff || runColours.Holds(pixel))) {
                spans.push_back({std::uint16_t(end - x), kRun, static_cast<std::uint16_t>(runColours.PlaceOf(pixel))});
                reached = x = end;
                continue;
            }
            const std::uint16_t kind = alpha == 0xff ? kCopy : kBlend;
            Span* last = spans.size() > first ? &spans.back() : nullptr;
            if (last != nullptr && last->kind == kind && last->length + (end - x) <= kLongestSpan)
                last->length += end - x;
            else
                spans.push_back({std::uint16_t(end - x), kind, 0});
            const std::uint32_t place = keptColours.PlaceOf(pixel);
            kept.insert(kept.end(), end - x, place);
            reached = x = end;
        }
        picture.rows_.push_back({first, static_cast<std::uint32_t>(spans.size()), keptFirst});
    }
    // At their final size: a picture is kept for as long as its ratio shows.
    picture.spans_.assign(spans.begin(), spans.end());
    picture.runColours_ = runColours.Colours();
    picture.keepPixels(kept, keptColours.Colours());
    return picture;
}

// The first band of opaque rows is kept.
void CardPicture::noteOpaqueRow(int y)
{
    if (opaqueFrom_ == opaqueTo_) {
        opaqueFrom_ = y;
        opaqueTo_ = y + 1;
    } else if (opaqueTo_ == y) {
        ++opaqueTo_;
    }
}

// Each kept pixel as its colour's place, in the narrowest index that holds
// the picture's colours; past 65,536 colours, the pixels themselves.
void CardPicture::keepPixels(const std::vector<std::uint32_t>& kept, const std::vector<std::uint32_t>& colours)
{
    if (colours.size() <= 0x100) {
        kept8_.assign(kept.begin(), kept.end());
    } else if (colours.size() <= 0x10000) {
        kept16_.assign(kept.begin(), kept.end());
    } else {
        kept32_.reserve(kept.size());
        for (std::uint32_t place : kept)
            kept32_.push_back(colours[place]);
        return;
    }
    keptColours_ = colours;
}

void CardPicture::DrawOn(QImage& target, QPoint at, const QRect& clip) const
{
    const QRect area = QRect(at, size_) & clip & target.rect();
    if (area.isEmpty())
        return;
    if (target.format() != QImage::Format_ARGB32_Premultiplied && target.format() != QImage::Format_RGB32) {
        QPainter painter(&target);
        painter.setClipRect(area);
        painter.drawImage(at, ToImage());
        return;
    }
    if (!kept16_.empty())
        drawRows(target, at, area, kept16_.data());
    else if (!kept32_.empty())
        drawRows(target, at, area, kept32_.data());
    else
        drawRows(target, at, area, kept8_.data());
}

template <typename Index>
void CardPicture::drawRows(QImage& target, QPoint at, const QRect& area, const Index* kept) const
{
    const std::uint32_t* const colours = keptColours_.data();
    auto colourOf = [colours](Index index) -> std::uint32_t {
        if constexpr (sizeof(Index) == sizeof(std::uint32_t))
            return index;
        else
            return colours[index];
    };
    uchar* bits = target.bits();
    const qsizetype stride = target.bytesPerLine();
    // Columns of the picture that show, from..to.
    const int from = area.left() - at.x();
    const int to = area.right() + 1 - at.x();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        std::uint32_t* line = reinterpret_cast<std::uint32_t*>(bits + y * stride) + at.x();
        const Row& row = rows_[y - at.y()];
        const Index* pixels = kept + row.kept;
        int x = 0;
        for (std::uint32_t s = row.first; s < row.end && x < to; ++s) {
            const Span& span = spans_[s];
            const int next = x + int(span.length);
            if (next > from && span.kind != kSkip) {
                std::uint32_t* pixel = line + std::max(x, from);
                std::uint32_t* const end = line + std::min(next, to);
                const Index* source = pixels + (std::max(x, from) - x);
                switch (span.kind) {
                case kRun: {
                    const std::uint32_t colour = runColours_[span.colour];
                    if (alphaOf(colour) == 0xff) {
                        std::fill(pixel, end, colour);
                    } else {
                        for (; pixel != end; ++pixel)
                            *pixel = over(colour, *pixel);
                    }
                    break;
                }
                case kCopy:
                    while (pixel != end)
                        *pixel++ = colourOf(*source++);
                    break;
                default:
                    for (; pixel != end; ++pixel)
                        *pixel = over(colourOf(*source++), *pixel);
                    break;
                }
            }
            if (span.kind == kCopy || span.kind == kBlend)
                pixels += span.length;
            x = next;
        }
    }
}

// Row by row, a row like the one above it widening that row's rectangles
// rather than adding its own, so a card's region is its band of whole rows
// and a few rectangles down each rounded corner.
const QRegion& CardPicture::Opaque() const
{
    if (opaque_)
        return *opaque_;
    std::vector<QRect> rects;
    std::vector<std::pair<int, int>> above; // the opaque stretches of the row above, [from, to)
    std::size_t aboveFirst = 0;             // where the row above's rectangles start in rects
    for (int y = 0; y < size_.height(); ++y) {
        std::vector<std::pair<int, int>> stretches;
        int x = 0;
        for (std::uint32_t s = rows_[y].first; s < rows_[y].end; ++s) {
            const Span& span = spans_[s];
            const int from = x;
            x += span.length;
            const bool opaque = span.kind == kCopy || (span.kind == kRun && alphaOf(runColours_[span.colour]) == 0xff);
            if (!opaque)
                continue;
            if (!stretches.empty() && stretches.back().second == from)
                stretches.back().second = x;
            else
                stretches.emplace_back(from, x);
        }
        if (y > 0 && stretches == above) {
            for (std::size_t r = aboveFirst; r < rects.size(); ++r)
                rects[r].setBottom(y);
            continue;
        }
        aboveFirst = rects.size();
        for (const auto& [from, to] : stretches)
            rects.emplace_back(from, y, to - from, 1);
        above = std::move(stretches);
    }
    QRegion region;
    region.setRects(rects.data(), static_cast<int>(rects.size()));
    opaque_ = region;
    return *opaque_;
}

QImage CardPicture::ToImage() const
{
    if (IsNull())
        return {};
    QImage image(size_, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    DrawOn(image, QPoint(0, 0));
    return image;
}

std::size_t CardPicture::Bytes() const
{
    return sizeof(*this) + rows_.capacity() * sizeof(Row) + spans_.capacity() * sizeof(Span)
        + runColours_.capacity() * sizeof(std::uint32_t) + keptColours_.capacity() * sizeof(std::uint32_t)
        + kept8_.capacity() + kept16_.capacity() * sizeof(std::uint16_t) + kept32_.capacity() * sizeof(std::uint32_t);
}

} // namespace quorvel
