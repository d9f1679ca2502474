#pragma once

#include "cardlib/CardTable.h"
#include "common/RuntimeError.h"
#include "cardlib/TableSurface.h"
#include "support/Cards.h"
#include "support/LayPosition.h"
#include "table/Geometry.h"

#include <QImage>
#include <QRect>

#include <stdexcept>
#include <string>
#include <vector>

namespace quorvel::testing {

// The card library on an offscreen surface of its own, with a few helpers to
// lay cards the way the game does. Two of these, one driven by a test and one
// laid out directly as the expected result, let a test compare real pixels
// without knowing what the art looks like.
struct LibraryTable {
    TableSurface surface;
    CardTable lib;
    std::vector<QRect> changed; // every rectangle reported as repainted
    QImage shown;                 // what a window shows, from Show on
    std::vector<QRect> unpainted; // reported since shown was last painted

    LibraryTable()
    {
        surface.Resize(QSize(800, 600));
        if (lib.InitializeDeck(&surface) == 0)
            throw std::runtime_error("card library not ready");
        surface.SetChangedHandler([this](const QRect& r) {
            changed.push_back(r);
            unpainted.push_back(r);
        });
    }
    LibraryTable(const LibraryTable&) = delete;
    LibraryTable& operator=(const LibraryTable&) = delete;

    HWnd hWnd() { return &surface; }

    void Deal(const std::string& card, int x, int y) { lib.DealCard(&surface, Card(card), x, y); }

    // A column dealt from row 1 down at column c, every card but the last blocked.
    void LayColumn(int c, const std::vector<std::string>& cards) { LayColumnCards(lib, &surface, c, CardIds(cards)); }

    // Cards on foundation f (x of slot f + 4), lowest first, all blocked.
    void LayFoundation(int f, const std::vector<std::string>& cards)
    {
        LayFoundationCards(lib, &surface, f, CardIds(cards));
    }

    QPoint At(const std::string& card) const { return QPoint(lib.GetCardX(Card(card)), lib.GetCardY(Card(card))); }
    QImage Image() const { return surface.Image().copy(); }
    QImage Area(const QRect& r) const { return surface.Image().copy(r); }

    // What a window shows that paints only the rectangles reported to it, as
    // Qt does: the whole table when Show is called, then, each time the
    // picture is asked for, every rectangle reported since painted again
    // from the library as it is then.
    void Show()
    {
        shown = surface.Image();
        unpainted.clear();
    }
    QImage Shown()
    {
        for (const QRect& r : unpainted)
            surface.Paint(shown, QPoint(0, 0), surface.DeviceRect(r));
        unpainted.clear();
        return shown.copy();
    }
};

inline QRect CardRect(QPoint at) { return QRect(at, QSize(kCardWidth, kCardHeight)); }

// The bounding rectangle of every rectangle reported.
inline QRect Bounds(const std::vector<QRect>& rects)
{
    QRect all;
    for (const QRect& r : rects)
        all = all.united(r);
    return all;
}

// "" when the two pictures are the same, else where they differ, so that a
// failure says which part of the table looks wrong.
inline std::string Differences(const QImage& actual, const QImage& expected)
{
    if (actual.size() != expected.size())
        return "pictures of different sizes";
    QImage a = actual.convertToFormat(QImage::Format_ARGB32);
    QImage b = expected.convertToFormat(QImage::Format_ARGB32);
    QRect where;
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) {
                ++count;
                where = where.united(QRect(x, y, 1, 1));
            }
        }
    }
    if (count == 0)
        return "";
    return std::to_string(count) + " pixels differ within x " + std::to_string(where.left()) + ".."
        + std::to_string(where.right()) + ", y " + std::to_string(where.top()) + ".." + std::to_string(where.bottom());
}

} // namespace quorvel::testing
