#pragma once

#include "shell/KeyboardPlay.h"

#include <QtCore/qnamespace.h>

#include <optional>

namespace quorvel {

// The keys of play, on the main keys or the keypad alike; none for any other.
inline std::optional<PlayKey> PlayKeyOf(int key)
{
    switch (key) {
    case Qt::Key_Left: return PlayKey::Left;
    case Qt::Key_Right: return PlayKey::Right;
    case Qt::Key_Up: return PlayKey::Up;
    case Qt::Key_Down: return PlayKey::Down;
    case Qt::Key_Return:
    case Qt::Key_Enter: return PlayKey::Play;
    case Qt::Key_Space: return PlayKey::LiftOrDrop;
    case Qt::Key_Escape: return PlayKey::PutBack;
    case Qt::Key_J: return PlayKey::Joker;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return PlayKey::TopRowOrColumns;
    case Qt::Key_1:
    case Qt::Key_2:
    case Qt::Key_3:
    case Qt::Key_4:
    case Qt::Key_5:
    case Qt::Key_6:
    case Qt::Key_7:
    case Qt::Key_8: return ColumnKey(key - Qt::Key_0);
    default: return std::nullopt;
    }
}

// The keys that read the table aloud and change nothing: the column under
// the cursor, the free cells and foundations along the top, the status line.
// Each is the initial of what it reads, and free: no key of play, no
// command's key (A, D, H and the Ctrl keys) and no key Orca keeps for
// itself (its own go with Insert or on the keypad) is a plain C, T or S.
inline constexpr Qt::Key kReadColumnKey = Qt::Key_C;
inline constexpr Qt::Key kReadTopRowKey = Qt::Key_T;
inline constexpr Qt::Key kReadStatusKey = Qt::Key_S;

inline bool ReadsAloud(int key) { return key == kReadColumnKey || key == kReadTopRowKey || key == kReadStatusKey; }

} // namespace quorvel
