#pragma once

#include "cardlib/CardArt.h"
#include "cardlib/CardLibrary.h"
#include "cardlib/TableSurface.h"

#include <QRect>

#include <array>
#include <vector>

namespace quorvel {

// Our card library: one record per card, the stacking order of the cards on
// the table, hit tests, drag feedback, and the art. It owns cards, not rules:
// it never decides where a card may go. Of the table's shape it knows only
// what drawing needs: a stack's cards lie a row step apart, and an empty
// slot shows its mark.
//
// It paints the window it draws on: whatever part of the table the window
// asks for, from its records, the surface's marks and imprints, and the cards
// following the pointer over everything.
class CardTable final : public CardLibrary, public TableSurface::Painter {
public:
    CardTable() = default;

    int InitializeDeck(HWnd hWnd) override;
    void SetDefaultValues() override;

    void DealCard(HWnd hWnd, int card, int x, int y) override;
    void DrawCard(HWnd hWnd, int card, int x, int y) override;
    void DrawBack(HWnd hWnd, int design, int x, int y) override;
    void DrawSymbol(HWnd hWnd, int symbol, int x, int y) override;
    void RemoveCard(HWnd hWnd, int card) override;

    int GetCardX(int card) const override;
    int GetCardY(int card) const override;
    int GetCardValue(int card) const override;
    int GetCardSuit(int card) const override;
    int GetCardColor(int card) const override;

    void SetUser3(int card, int value) override;
    int GetUser3(int card) const override;
    void SetUser4(int card, int value) override;
    int GetUser4(int card) const override;

    void AdjustCardBlocked(int card, int flag) override;
    int GetCardBlocked(int card) const override;
    void SetCardDisabled(int card, int flag) override;
    int IsCardDisabled(int card) const override;

    int PointInFreeCard(int x, int y) const override;
    int PointInCardTop(int x, int y) const override;

    int InitDrag(HWnd hWnd, int x, int y) override;
    void DoDrag(HWnd hWnd, int x, int y) override;
    int EndDrag(HWnd hWnd, int x, int y) override;
    int DroppedOn(int x, int y) const override { return droppedOn(QPoint(x, y)); }
    void ReturnDrag(HWnd hWnd, int card, int x, int y) override;
    void AbortDrag() override;

    void BlockDrag(HWnd hWnd, const std::int32_t* cards, int n, int x, int y) override;
    int EndBlockDrag(HWnd hWnd, const std::int32_t* cards, int n, int x, int y) override;
    void ReturnBlockDrag(HWnd hWnd, const std::int32_t* cards, int n, int x, int y) override;

    void PaintTable(const TableSurface& surface, QImage& target, QPoint origin, const QRect& pixels) override;

    // ---- glides (CardGlides.cpp) --------------------------------------------
    // A card that moves other than under the pointer glides on the screen
    // from where it lay to where it now lies, while its record, and every hit
    // test, has it where it landed at once. On its way it keeps its place in
    // the stacking order: the cards above it cover it. The window notes where
    // the cards rest after each command, starts the glides of those that have
    // moved since, and steps them at its frame rate.

    // Where every shown card lies now is where the next glides start from.
    void NoteResting();
    // Each card shown then and now, not carried by a drag, that lies
    // elsewhere than when NoteResting was last called glides from there;
    // glides still running land first. Returns whether it started any: with
    // nothing new to glide, those running go on.
    bool StartGlides(HWnd hWnd);
    // Takes the glides to progress, from 0 (where the cards lay) to 1 (where
    // they lie), asking the window for the pixels they leave and enter. At 1
    // the glides are over.
    void StepGlides(HWnd hWnd, double progress);
    void FinishGlides(HWnd hWnd) { StepGlides(hWnd, 1.0); }
    bool Gliding() const { return !glides_.empty(); }

    // A table about to be shown at a new scale will deal every card at it:
    // the pictures start rendering now, beside whatever the window does
    // before it deals.
    void RenderAhead(qreal scale) { art_.RenderAhead(scale); }

    // The art kept ready to draw. For tests and checks.
    const CardArt& Art() const { return art_; }

    // Shown cards, bottom of the stacking order first. For tests and checks.
    const std::vector<int>& StackingOrder() const { return stacking_; }
    bool IsShown(int card) const;
    bool IsDragging() const { return drag_.active; }

private:
    struct Record {
        int x = 0;
        int y = 0;
        int user3 = 0;
        int user4 = 0;
        int blocked = 0;
        int disabled = 0;
    };

    // A card that follows the pointer. rel is its place relative to the
    // drag's anchor (the head's place); from is where it lay when lifted, so
    // a drag that is given up can put it back.
    struct Moving {
        int card = 0;
        QPoint rel;
        QPoint from;
    };

    // A card gliding from where it lay; it lands where its record has it.
    struct Glide {
        int card = 0;
        QPoint from;
    };

    struct Drag {
        bool active = false;
        QPoint grab;   // where the drag was begun
        QPoint offset; // grab point minus the head's position when lifted
        std::vector<Moving> moving; // head first
    };

    // The records (CardTable.cpp).
    [[noreturn]] static void unknownCard(int card);
    static int recordIndex(int card); // throws for an id without a record
    Record& record(int card) { return records_[recordIndex(card)]; }
    const Record& record(int card) const { return records_[recordIndex(card)]; }
    QPoint position(int card) const { return QPoint(record(card).x, record(card).y); }
    static bool usable(HWnd hWnd);
    static void checkSurface(HWnd hWnd);

    // The stacking order and the hit tests (CardStacking.cpp).
    static QRect cardRect(QPoint at);
    QRect cardRect(int card) const;
    bool isMoving(int card) const;
    void bringToTop(int card);
    void takeOff(HWnd hWnd, int card); // off the table, what lay under it shown again
    int topmostAt(QPoint p) const;
    int droppedOn(QPoint pointer) const;

    // What drawing tells the window (CardDrawing.cpp).
    bool slotTaken(QPoint at) const;
    void blit(HWnd hWnd, CardArt::Kind kind, int id, QPoint at);
    void redraw(HWnd hWnd, const QRect& area);
    void redrawMoved(HWnd hWnd, const QRect& before, const QRect& after);

    // The drag's state (CardDrag.cpp).
    std::vector<int> checkedStack(const std::int32_t* cards, int n) const;
    void startMoving(HWnd hWnd, const std::vector<int>& cards);
    void moveTo(HWnd hWnd, QPoint headAt);
    QRect movingBounds() const;
    void settle(); // the moving cards land where they are, above everything
    void cancelDrag(HWnd hWnd); // the moving cards go back to where they were lifted

    // Where each card shows, by record index: a gliding card on its way,
    // every other where its record has it.
    using Places = std::array<QPoint, 2 + 52>;

    // An image being painted: the target's pixel (0, 0) is the window's
    // device pixel `origin`, and only the window's device pixels `pixels` are
    // painted.
    struct Canvas {
        const TableSurface& surface;
        QImage& image;
        QPoint origin;
        QRect pixels;
        QSize picture; // every picture's size at the surface's scale
        const Places& shownAt;
    };

    // Painting the window (CardTablePaint.cpp) and the glides (CardGlides.cpp).
    static QRect pictureRect(const Canvas& canvas, QPoint at);
    static void put(const Canvas& canvas, const CardPicture& picture, QPoint at, const QRect& clip);
    void paintMarks(const Canvas& canvas);
    void paintCards(const Canvas& canvas);
    void paintImprints(const Canvas& canvas);
    void paintMoving(const Canvas& canvas);
    bool isGliding(int card) const;
    QPoint glideAt(const Glide& glide) const;
    Places shownPlaces() const;
    static bool liesOn(QPoint over, QPoint at);
    QRect unhidden(const TableSurface& surface, QRect shown, int over, QPoint overAt);
    void settleImprints(HWnd hWnd);

    std::array<Record, 2 + 52> records_{}; // 1..52, then the two jokers
    std::vector<int> stacking_;
    Drag drag_;
    std::vector<Glide> glides_;
    double glideProgress_ = 0;
    std::array<QPoint, 2 + 52> resting_{};
    std::array<bool, 2 + 52> restingShown_{};
    HWnd surface_ = nullptr;
    CardArt art_;
};

} // namespace quorvel
