#include "shell/qt/AppIcon.h"

#include <QColor>

#include <gtest/gtest.h>

namespace quorvel {
namespace {

// The smallest icons are drawn on the pixel grid: a picture shrunk from the
// large one blends every edge into half-covered pixels and reads as a smudge
// in a title bar. Each pixel is the table's card or nothing, and the two aces
// still show their suits' colours.
TEST(AppIcon, TheSmallestSizesAreDrawnPixelByPixel)
{
    for (int size : {16, 22}) {
        SCOPED_TRACE(size);
        const QImage icon = ComposeAppIcon(size).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(icon.size(), QSize(size, size));
        int halfCovered = 0, red = 0, black = 0, white = 0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const QColor pixel = icon.pixelColor(x, y);
                halfCovered += pixel.alpha() != 0 && pixel.alpha() != 255 ? 1 : 0;
                if (pixel.alpha() != 255)
                    continue;
                red += pixel.red() > 150 && pixel.green() < 60 ? 1 : 0;
                black += qGray(pixel.rgb()) < 40 ? 1 : 0;
                white += qGray(pixel.rgb()) > 240 ? 1 : 0;
            }
        }
        EXPECT_EQ(halfCovered, 0) << "edges blurred as in a shrunk picture";
        EXPECT_GE(red, 5) << "the ace of hearts does not show";
        EXPECT_GE(black, 2 * size) << "the ace of spades does not show";
        EXPECT_GE(white, size * size / 5) << "the cards' faces do not show";
    }
}

} // namespace
} // namespace quorvel
