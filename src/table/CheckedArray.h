#pragma once

#include "common/RuntimeError.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <type_traits>

namespace quorvel {

using Int16 = std::int16_t;

// Flags hold -1 when set and 0 when clear, the same values the card library
// takes and returns.
inline constexpr Int16 kSet = -1;
inline constexpr Int16 kClear = 0;

// An array indexed from Lo to Hi inclusive. Every access is checked; an index
// outside the bounds raises a RuntimeError and nothing is read or written.
template <typename T, int Lo, int Hi>
class CheckedArray {
    static_assert(Lo <= Hi);

public:
    static constexpr int kLow = Lo;
    static constexpr int kHigh = Hi;

    T& operator()(int i) { return items_[offset(i)]; }
    const T& operator()(int i) const { return items_[offset(i)]; }

    void Fill(const T& value) { items_.fill(value); }

private:
    static std::size_t offset(int i)
    {
        if (i < Lo || i > Hi)
            throw RuntimeError(kSubscriptOutOfRange);
        return static_cast<std::size_t>(i - Lo);
    }

    std::array<T, Hi - Lo + 1> items_{};
};

// The same for a long array of plain records, most of which a game never
// reaches (the journal holds 32,766): its storage comes zeroed from the
// system and is not touched, so costs no memory, until a record is written.
// Zero bytes must be a value of T.
template <typename T, int Lo, int Hi>
class CheckedRecords {
    static_assert(Lo <= Hi);
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);

public:
    static constexpr int kLow = Lo;
    static constexpr int kHigh = Hi;

    CheckedRecords()
        : items_(static_cast<T*>(std::calloc(kCount, sizeof(T))))
    {
        if (items_ == nullptr)
            throw std::bad_alloc();
    }

    T& operator()(int i) { return items_.get()[offset(i)]; }
    const T& operator()(int i) const { return items_.get()[offset(i)]; }

private:
    static constexpr std::size_t kCount = Hi - Lo + 1;
    struct Free {
        void operator()(T* items) const { std::free(items); }
    };

    static std::size_t offset(int i)
    {
        if (i < Lo || i > Hi)
            throw RuntimeError(kSubscriptOutOfRange);
        return static_cast<std::size_t>(i - Lo);
    }

    std::unique_ptr<T, Free> items_;
};

// A two-dimensional array indexed (row, column), each with its own bounds.
template <typename T, int RowLo, int RowHi, int ColLo, int ColHi>
class CheckedArray2D {
    static_assert(RowLo <= RowHi && ColLo <= ColHi);

public:
    static constexpr int kRowLow = RowLo;
    static constexpr int kRowHigh = RowHi;
    static constexpr int kColLow = ColLo;
    static constexpr int kColHigh = ColHi;

    T& operator()(int row, int col) { return items_[offset(row, col)]; }
    const T& operator()(int row, int col) const { return items_[offset(row, col)]; }

    void Fill(const T& value) { items_.fill(value); }

private:
    static constexpr int kCols = ColHi - ColLo + 1;

    static std::size_t offset(int row, int col)
    {
        if (row < RowLo || row > RowHi || col < ColLo || col > ColHi)
            throw RuntimeError(kSubscriptOutOfRange);
        return static_cast<std::size_t>((row - RowLo) * kCols + (col - ColLo));
    }

    std::array<T, (RowHi - RowLo + 1) * kCols> items_{};
};

} // namespace quorvel
