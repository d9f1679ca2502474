#pragma once

#include <QIcon>
#include <QImage>

namespace quorvel {

// The game's icon, drawn from our own card art: the red joker and the ace of
// hearts fanned behind the ace of spades, on a transparent square of `size`
// pixels a side. The build draws it once per desktop icon size.
QImage ComposeAppIcon(int size);

// The icon the build drew, every size of it, from the pictures embedded in
// the game's program. Empty in a program that does not embed them (the
// tests, the tools).
QIcon AppIcon();

} // namespace quorvel
