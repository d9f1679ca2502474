#include "cardlib/CardPicture.h"

#include <QPainter>

#include <algorithm>

namespace quorvel {
namespace {

// Shorter stretches of one colour stay kept pixels. Each span costs eight
// bytes and a little time to start drawing; the gaps inside a letter or
// between two pips cost less kept as pixels. At 8 a deck zoomed to 2 keeps
// in less memory than whole pictures take at 1.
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

} // namespace

CardPicture CardPicture::FromImage(const QImage& source)
{
    CardPicture picture;
    if (source.isNull() || source.width() > kWidestPicture)
        return picture;
    const QImage image = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int width = image.width();
    picture.size_ = image.size();
    picture.rows_.reserve(image.height());
    std::vector<Span> spans;
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
        // The first band of opaque rows is kept.
        const bool rowOpaque = std::all_of(row, row + width, [](std::uint32_t pixel) { return alphaOf(pixel) == 0xff; });
        if (rowOpaque && picture.opaqueFrom_ == picture.opaqueTo_) {
            picture.opaqueFrom_ = y;
            picture.opaqueTo_ = y + 1;
        } else if (rowOpaque && picture.opaqueTo_ == y) {
            ++picture.opaqueTo_;
        }
        // Between the pips and down the sides of a court's panel, row after
        // row is the same: such a row shares the spans of the one above.
        if (y > 0 && std::equal(row, row + width, reinterpret_cast<const std::uint32_t*>(image.constScanLine(y - 1)))) {
            picture.rows_.push_back(picture.rows_.back());
            continue;
        }
        const auto first = static_cast<std::uint32_t>(spans.size());
        // Each stretch of like pixels becomes a run when it is long and
        // opaque; otherwise its pixels are kept, joining the kept pixels just
        // before them when those are of the same kind.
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
            if (alpha == 0xff && end - x >= kShortestRun) {
                spans.push_back({std::uint16_t(x), std::uint16_t(end - x), kRun, pixel});
                x = end;
                continue;
            }
            const std::uint16_t kind = alpha == 0xff ? kCopy : kBlend;
            Span* last = spans.size() > first ? &spans.back() : nullptr;
            if (last != nullptr && last->kind == kind && last->x + last->length == x
                && last->length + (end - x) <= kLongestSpan)
                last->length += end - x;
            else
                spans.push_back({std::uint16_t(x), std::uint16_t(end - x), kind, static_cast<std::uint32_t>(pixels.size())});
            pixels.insert(pixels.end(), row + x, row + end);
            x = end;
        }
        picture.rows_.push_back({first, static_cast<std::uint32_t>(spans.size())});
    }
    // At their final size: a picture is kept for as long as its ratio shows.
    picture.spans_.assign(spans.begin(), spans.end());
    picture.pixels_.assign(pixels.begin(), pixels.end());
    return picture;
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
    uchar* bits = target.bits();
    const qsizetype stride = target.bytesPerLine();
    // Columns of the picture that show, from..to.
    const int from = area.left() - at.x();
    const int to = area.right() + 1 - at.x();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        std::uint32_t* line = reinterpret_cast<std::uint32_t*>(bits + y * stride);
        const Row& row = rows_[y - at.y()];
        for (std::uint32_t s = row.first; s < row.end; ++s) {
            const Span& span = spans_[s];
            int first = span.x;
            if (first >= to)
                break; // a row's spans run left to right
            int last = first + int(span.length);
            if (last <= from)
                continue;
            first = std::max(first, from);
            last = std::min(last, to);
            std::uint32_t* pixel = line + at.x() + first;
            std::uint32_t* const end = line + at.x() + last;
            if (span.kind == kRun) {
                while (pixel != end)
                    *pixel++ = span.value;
                continue;
            }
            const std::uint32_t* kept = pixels_.data() + span.value + (first - span.x);
            if (span.kind == kCopy) {
                while (pixel != end)
                    *pixel++ = *kept++;
            } else {
                for (; pixel != end; ++pixel)
                    *pixel = over(*kept++, *pixel);
            }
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
        for (std::uint32_t s = rows_[y].first; s < rows_[y].end; ++s) {
            const Span& span = spans_[s];
            if (span.kind == kBlend)
                continue;
            const int from = span.x;
            const int to = from + int(span.length);
            if (!stretches.empty() && stretches.back().second == from)
                stretches.back().second = to;
            else
                stretches.emplace_back(from, to);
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
        + pixels_.capacity() * sizeof(std::uint32_t);
}

} // namespace quorvel
