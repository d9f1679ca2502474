#include "cardlib/CardArt.h"

#include "cardlib/CardSize.h"
#include "common/CardIdentity.h"

#include <cmath>

#ifdef __GLIBC__
#include <malloc.h>
#endif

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
    case Kind::Face: return IsDeckCard(id) || IsFestiveFace(id) || IsJoker(id);
    case Kind::Back: return id >= 1 && id <= 4;
    case Kind::Symbol: return (id >= 1 && id <= 3) || (id >= 11 && id <= 14);
    }
    return false;
}

bool CardArt::Renders()
{
    constexpr qreal kSmall = 0.25;
    return !RenderCardFace(1, kSmall).isNull() && !RenderCardBack(1, kSmall).isNull() && !RenderSymbol(1, kSmall).isNull();
}

namespace {

CardPicture render(CardArt::Kind kind, int id, qreal devicePixelRatio)
{
    switch (kind) {
    case CardArt::Kind::Face: return CardPicture::FromImage(RenderCardFace(id, devicePixelRatio));
    case CardArt::Kind::Back: return CardPicture::FromImage(RenderCardBack(id, devicePixelRatio));
    case CardArt::Kind::Symbol: return CardPicture::FromImage(RenderSymbol(id, devicePixelRatio));
    }
    return {};
}

} // namespace

CardArt::~CardArt()
{
    if (ahead_ != nullptr) {
        ahead_->dropped = true;
        ahead_->worker.join();
    }
}

const CardPicture& CardArt::Get(Kind kind, int id, qreal devicePixelRatio)
{
    if (ahead_ != nullptr)
        collectAhead(devicePixelRatio);
    if (devicePixelRatio != ratio_) {
        cache_.clear();
        ratio_ = devicePixelRatio;
    }
    auto key = std::make_pair(static_cast<int>(kind), id);
    auto found = cache_.find(key);
    if (found != cache_.end())
        return found->second;
    return cache_.emplace(key, render(kind, id, devicePixelRatio)).first->second;
}

void CardArt::RenderAhead(qreal devicePixelRatio)
{
    if (ahead_ != nullptr) {
        if (ahead_->ratio == devicePixelRatio)
            return;
        collectAhead(devicePixelRatio); // drops it
    }
    std::vector<Key> wanted;
    for (int id = 1; id <= kDeckSize; ++id)
        wanted.emplace_back(static_cast<int>(Kind::Face), id);
    for (int joker : {kJoker1, kJoker2})
        wanted.emplace_back(static_cast<int>(Kind::Face), joker);
    for (int symbol : {1, 2, 3, 11, 12, 13, 14})
        wanted.emplace_back(static_cast<int>(Kind::Symbol), symbol);
    if (devicePixelRatio == ratio_)
        std::erase_if(wanted, [this](const Key& key) { return cache_.contains(key); });
    if (wanted.empty())
        return;
    ahead_ = std::make_unique<Ahead>();
    ahead_->ratio = devicePixelRatio;
    // The worker touches nothing but its own job until it is joined.
    ahead_->worker = std::thread([job = ahead_.get(), wanted = std::move(wanted)] {
        for (const Key& key : wanted) {
            if (job->dropped)
                return;
            job->pictures.emplace_back(key, render(static_cast<Kind>(key.first), key.second, job->ratio));
        }
    });
}

// Waits for the render ahead; its pictures are kept when they are of the
// ratio asked for, dropped otherwise.
void CardArt::collectAhead(qreal devicePixelRatio)
{
    const bool wanted = ahead_->ratio == devicePixelRatio;
    ahead_->dropped = !wanted;
    ahead_->worker.join();
    if (wanted) {
        if (ratio_ != devicePixelRatio) {
            cache_.clear();
            ratio_ = devicePixelRatio;
        }
        for (auto& [key, picture] : ahead_->pictures)
            cache_.emplace(key, std::move(picture));
    }
    ahead_.reset();
#ifdef __GLIBC__
    // The worker's scratch images were freed into an allocator arena of its
    // own, which would otherwise keep their pages.
    malloc_trim(0);
#endif
}

std::size_t CardArt::Bytes() const
{
    std::size_t bytes = 0;
    for (const auto& [key, picture] : cache_)
        bytes += picture.Bytes();
    return bytes;
}

} // namespace quorvel
