#include "cardlib/CardArt.h"

#include "cardlib/CardSize.h"
#include "common/CardIdentity.h"

#include <algorithm>
#include <cmath>
#include <iterator>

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
    bool renders = false;
    std::thread([&renders] {
        renders = !RenderCardFace(1, kSmall).isNull() && !RenderCardBack(1, kSmall).isNull()
            && !RenderSymbol(1, kSmall).isNull();
    }).join();
    return renders;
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

using Key = std::pair<int, int>;

Key keyOf(CardArt::Kind kind, int id) { return {static_cast<int>(kind), id}; }

// The marks a table shows in its empty slots: the free cell's, and each
// suit's foundation's.
constexpr int kTableMarks[] = {3, 11, 12, 13, 14};

// Every picture a deal shows: the deck, the jokers and the slot marks.
std::vector<Key> dealSet()
{
    std::vector<Key> keys;
    for (int id = 1; id <= kDeckSize; ++id)
        keys.push_back(keyOf(CardArt::Kind::Face, id));
    for (int joker : {kJoker1, kJoker2})
        keys.push_back(keyOf(CardArt::Kind::Face, joker));
    for (int symbol : kTableMarks)
        keys.push_back(keyOf(CardArt::Kind::Symbol, symbol));
    return keys;
}

bool inDealSet(CardArt::Kind kind, int id)
{
    if (kind == CardArt::Kind::Symbol)
        return std::find(std::begin(kTableMarks), std::end(kTableMarks), id) != std::end(kTableMarks);
    return kind == CardArt::Kind::Face && (IsDeckCard(id) || IsJoker(id));
}

// The pictures shown together with this one, itself among them: a table
// shows the deal's, the celebration's rows its festive faces and the backs.
std::vector<Key> setOf(CardArt::Kind kind, int id)
{
    std::vector<Key> keys;
    if (kind == CardArt::Kind::Face && IsFestiveFace(id)) {
        for (int face = kFirstFestiveFace; face <= kLastFestiveFace; ++face)
            keys.push_back(keyOf(kind, face));
    } else if (kind == CardArt::Kind::Back && CardArt::Draws(kind, id)) {
        for (int design = 1; design <= 4; ++design)
            keys.push_back(keyOf(kind, design));
    } else if (inDealSet(kind, id)) {
        keys = dealSet();
    } else {
        keys.push_back(keyOf(kind, id)); // a mark no table shows, or one that renders as null
    }
    return keys;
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
    const Key key = keyOf(kind, id);
    auto found = cache_.find(key);
    if (found != cache_.end())
        return found->second;
    std::vector<Key> wanted = setOf(kind, id);
    std::erase_if(wanted, [this](const Key& k) { return cache_.contains(k); });
    startAhead(std::move(wanted), devicePixelRatio);
    collectAhead(devicePixelRatio);
    return cache_.at(key);
}

void CardArt::RenderAhead(qreal devicePixelRatio)
{
    if (ahead_ != nullptr) {
        if (ahead_->ratio == devicePixelRatio)
            return;
        collectAhead(devicePixelRatio); // drops it
    }
    std::vector<Key> wanted = dealSet();
    if (devicePixelRatio == ratio_)
        std::erase_if(wanted, [this](const Key& key) { return cache_.contains(key); });
    if (!wanted.empty())
        startAhead(std::move(wanted), devicePixelRatio);
}

void CardArt::startAhead(std::vector<Key> wanted, qreal devicePixelRatio)
{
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
    // The worker's scratch images and font caches were freed into an
    // allocator arena of its own, which would otherwise keep their pages.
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
