#include "cardlib/CardArt.h"

#include "cardlib/CardSize.h"

#include <cmath>

namespace quorvel {

// A ratio such as 1.26 times 71 can land a hair under a whole number; the
// nudge keeps such a size from losing a pixel to the rounding.
QSize PictureSize(qreal devicePixelRatio)
{
    constexpr qreal kNudge = 1e-6;
    return QSize(static_cast<int>(std::floor(kCardWidth * devicePixelRatio + kNudge)),
                 static_cast<int>(std::floor(kCardHeight * devicePixelRatio + kNudge)));
}

bool CardArt::Draws(Kind kind, int id)
{
    switch (kind) {
    case Kind::Face: return (id >= 1 && id <= 61) || id == 110 || id == 111;
    case Kind::Back: return id >= 1 && id <= 4;
    case Kind::Symbol: return id >= 1 && id <= 3;
    }
    return false;
}

const CardPicture& CardArt::Get(Kind kind, int id, qreal devicePixelRatio)
{
    if (devicePixelRatio != ratio_) {
        cache_.clear();
        ratio_ = devicePixelRatio;
    }
    auto key = std::make_pair(static_cast<int>(kind), id);
    auto found = cache_.find(key);
    if (found != cache_.end())
        return found->second;

    QImage rendered;
    switch (kind) {
    case Kind::Face: rendered = RenderCardFace(id, devicePixelRatio); break;
    case Kind::Back: rendered = RenderCardBack(id, devicePixelRatio); break;
    case Kind::Symbol: rendered = RenderSymbol(id, devicePixelRatio); break;
    }
    return cache_.emplace(key, CardPicture::FromImage(rendered)).first->second;
}

std::size_t CardArt::Bytes() const
{
    std::size_t bytes = 0;
    for (const auto& [key, picture] : cache_)
        bytes += picture.Bytes();
    return bytes;
}

} // namespace quorvel
