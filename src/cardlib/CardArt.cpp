#include "cardlib/CardArt.h"

namespace quorvel {

const QImage& CardArt::Get(Kind kind, int id, qreal devicePixelRatio)
{
    auto key = std::make_pair(std::make_pair(static_cast<int>(kind), id), devicePixelRatio);
    auto found = cache_.find(key);
    if (found != cache_.end())
        return found->second;

    QImage picture;
    switch (kind) {
    case Kind::Face: picture = RenderCardFace(id, devicePixelRatio); break;
    case Kind::Back: picture = RenderCardBack(id, devicePixelRatio); break;
    case Kind::Symbol: picture = RenderSymbol(id, devicePixelRatio); break;
    }
    return cache_.emplace(key, std::move(picture)).first->second;
}

} // namespace quorvel
