#pragma once

#include <QSize>
#include <QtGlobal>

namespace quorvel {

// How large the window shows the table. The game works in pixels of the
// table; the window shows each as `zoom` of its own pixels, chosen so that
// the table fills the window the way it filled an 800 x 600 screen.

// The eight columns and the top row, with a right margin as wide as the gap
// between columns.
int TableWidth();
// Enough for the longest column (never counted shorter than the twenty cards
// ordinary play builds) and the jokers, with the same margin below.
int TableHeight(int longestColumn);

// The largest zoom at which the table fits the window, never so small that a
// window not laid out yet makes it vanish.
qreal FitZoom(QSize window, int longestColumn);

// Below this a covered card's strip no longer reads: its 13-pixel index font
// would fall under 10 pixels.
inline constexpr qreal kMinimumZoom = 0.8;
// The smallest table widget that shows an ordinary game at the minimum zoom.
QSize MinimumTableSize();

} // namespace quorvel
