#pragma once

// What a card id means. The card library draws and records cards by these
// ids and the rules reason about them; both read the numbering from here.

namespace quorvel {

// 0 is no card at all.
inline constexpr int kNoCard = 0;

// The deck: ids 1..52, suit by suit, each from the ace up to the king, so
// that id = 13 * (suit - 1) + rank. Suits are numbered clubs 1, diamonds 2,
// spades 3, hearts 4, so the colours alternate: odd suits black, even red.
inline constexpr int kSuits = 4;
inline constexpr int kRanks = 13;
inline constexpr int kDeckSize = kSuits * kRanks;
inline constexpr int kAce = 1;
inline constexpr int kKing = kRanks;

// The extra faces only the celebration draws, after the deck.
inline constexpr int kFirstFestiveFace = kDeckSize + 1;
inline constexpr int kLastFestiveFace = 61;

// The two jokers, far from the deck's ids. Joker 110 is spent first.
inline constexpr int kJoker1 = 110;
inline constexpr int kJoker2 = 111;

constexpr bool IsDeckCard(int id) { return id >= 1 && id <= kDeckSize; }
constexpr bool IsFestiveFace(int id) { return id >= kFirstFestiveFace && id <= kLastFestiveFace; }
constexpr bool IsJoker(int id) { return id == kJoker1 || id == kJoker2; }

// Rank 1 (ace) .. 13 (king) and suit 1..4 of a deck card.
constexpr int RankOf(int id) { return (id - 1) % kRanks + 1; }
constexpr int SuitOf(int id) { return (id - 1) / kRanks + 1; }
constexpr int CardOf(int suit, int rank) { return kRanks * (suit - 1) + rank; }
constexpr bool IsRedSuit(int suit) { return suit % 2 == 0; }

// The card of the same suit one rank lower, for a card above the ace: the
// one a foundation shows again when its top card is taken back.
constexpr int NextLowerOfSuit(int id) { return id - 1; }

} // namespace quorvel
