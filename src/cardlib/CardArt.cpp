#include "cardlib/CardArt.h"

#include "cardlib/CardSize.h"

#include <algorithm>
#include <cmath>
#include <thread>
#include <vector>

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

namespace {

bool inTheDeck(int face) { return (face >= 1 && face <= 52) || face == 110 || face == 111; }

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
    if (kind == Kind::Face && inTheDeck(id)) {
        renderDeck();
        return cache_.at(key);
    }
    return cache_.emplace(key, render(kind, id, devicePixelRatio)).first->second;
}

// A deal shows the whole deck at once, so the first face asked for at a new
// ratio brings the rest with it, rendered on every core the machine has: the
// first table at a new size then waits for a share of the deck, not for 54
// pictures one after another.
void CardArt::renderDeck()
{
    std::vector<int> faces;
    for (int id = 1; id <= 111; ++id) {
        if (inTheDeck(id) && !cache_.contains({static_cast<int>(Kind::Face), id}))
            faces.push_back(id);
    }
    const std::size_t workers = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 4);
    std::vector<CardPicture> pictures(faces.size());
    auto renderShare = [&](std::size_t first) {
        for (std::size_t i = first; i < faces.size(); i += workers)
            pictures[i] = render(Kind::Face, faces[i], ratio_);
    };
    std::vector<std::thread> helpers;
    for (std::size_t w = 1; w < workers; ++w)
        helpers.emplace_back(renderShare, w);
    renderShare(0);
    for (std::thread& helper : helpers)
        helper.join();
    for (std::size_t i = 0; i < faces.size(); ++i)
        cache_.emplace(std::make_pair(static_cast<int>(Kind::Face), faces[i]), std::move(pictures[i]));
}

std::size_t CardArt::Bytes() const
{
    std::size_t bytes = 0;
    for (const auto& [key, picture] : cache_)
        bytes += picture.Bytes();
    return bytes;
}

} // namespace quorvel
