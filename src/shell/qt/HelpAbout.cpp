#include "shell/qt/HelpAbout.h"

#include "cardlib/CardSize.h"
#include "shell/Credits.h"
#include "shell/KeysText.h"
#include "shell/RulesText.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTextDocument>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace quorvel {

namespace {

// The window's layout in twips (1440 to the inch, 15 to a pixel of a table
// shown pixel for pixel), so it keeps its proportions to the text.
struct TwipsBox {
    int left;
    int top;
    int width;
    int height;
};

constexpr TwipsBox kWindow{2250, 1680, 6615, 6480};
constexpr TwipsBox kAboutWindow{4000, 4000, 4000, 2500};
constexpr int kTextLeft = 120;
constexpr int kButtonWidth = 1215;
constexpr int kButtonHeight = 495;
// Between the text box and OK, and between OK and the window's bottom.
constexpr int kButtonGap = 105;
constexpr TwipsBox kLabel{480, 240, 75, 195};
constexpr int kCloseTop = 1440;
// What the design leaves between the credits and Close, and below Close.
constexpr int kAboveClose = 225;
constexpr int kBelowClose = 240;
constexpr int kTwipsPerPixel = 15;

// 8.25 points at 96 dots per inch.
constexpr int kFontPixels = 11;

// A window never covers more of the screen than this, so its frame and the
// table around it stay in view.
constexpr qreal kMostOfScreen = 0.9;

QFont SansSerif(bool bold, int pixels)
{
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// The rules' columns line up only in a font whose every letter is as wide as
// a blank. The desktop's fixed-width font is taken when it is one; some are
// not quite (a few wide glyphs make Qt count them as proportional), and then
// a font known to be fixed-width is looked for instead.
QFont RulesFont()
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    if (QFontInfo(font).fixedPitch())
        return font;
    for (const char* family : {"DejaVu Sans Mono", "Liberation Mono", "Monospace"}) {
        QFont candidate(QString::fromLatin1(family));
        candidate.setStyleHint(QFont::Monospace);
        candidate.setFixedPitch(true);
        if (QFontInfo(candidate).fixedPitch())
            return candidate;
    }
    return font;
}

// Qt breaks lines at "\n" alone; a lone "\r" left behind would show.
QString ShownText(const std::string& text)
{
    return QString::fromStdString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// A screen reader treats a window by its role. Qt gives a plain widget
// window a filler's, and Orca then takes the nearest frame inside it for the
// window, which is never active, and drops every focus event in it; the
// window is a frame as the table's window is, and nothing inside is one.
QAccessibleInterface* HelpAboutAccessible(const QString&, QObject* object)
{
    if (auto* window = qobject_cast<HelpAbout*>(object))
        return new QAccessibleWidget(window, QAccessible::Window);
    return nullptr;
}

} // namespace

HelpAbout::HelpAbout(QWidget* owner, const std::function<qreal()>& tableZoom)
    // A dialog of the game's window: the window system keeps it above the
    // table, where an ordinary window of its own was buried by a click on
    // the table. It is still not modal, and can be resized and maximised.
    : QWidget(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                         | Qt::WindowCloseButtonHint)
{
    // Once, for every help window to come: Qt asks the factory for each
    // object a screen reader reaches.
    [[maybe_unused]] static const bool readable = [] {
        QAccessible::installFactory(HelpAboutAccessible);
        return true;
    }();
    // A table shown smaller than pixel for pixel still gets the design's
    // text: it is the smallest that reads comfortably.
    if (tableZoom)
        scale_ = std::max<qreal>(1.0, tableZoom());
    // The rules read at least as large as a covered card's index beside them.
    rulesPixels_ = static_cast<int>(std::ceil(kCardIndexPixels * scale_));

    setObjectName(QStringLiteral("HelpAbout"));
    setWindowTitle(QStringLiteral("Quorvel Help"));
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::black);
    colours.setColor(QPalette::WindowText, Qt::white);
    setPalette(colours);
    setAutoFillBackground(true);
    const int fontPixels = Pixels(kFontPixels * kTwipsPerPixel);
    setFont(SansSerif(true, fontPixels));

    // The label and the Close button belong to the About view and lie under
    // the frame, which is made last so that it covers them in the rules view.
    BuildAboutView(fontPixels);
    const QFont rules = BuildRulesView(fontPixels);

    // Wide enough for the rules' longest line at their full size, which the
    // design's width is not once the text is grown to read beside the table.
    QSize window = DesignSize(kWindow.width, kWindow.height);
    window.setWidth(std::max(window.width(), Pixels(kTextLeft) + RulesWidth(rules)));
    PlaceOnScreen(window, kWindow.left, kWindow.top);

    connect(Command1, &QPushButton::clicked, this, &QWidget::close);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
}

void HelpAbout::BuildAboutView(int fontPixels)
{
    // Hidden in the rules view, so that Tab never reaches a button out of
    // sight.
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setTextFormat(Qt::PlainText);
    Label1->setAutoFillBackground(true);
    // The keyboard lands in the credits, as in the rules' text, so that a
    // screen reader reads them when the window opens and again on request.
    Label1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // A label takes the keyboard only when clicked; Tab goes between it and
    // Close, as between the rules and OK.
    Label1->setFocusPolicy(Qt::StrongFocus);
    Label1->hide();
    Label1->setGeometry(QRect(QPoint(Pixels(kLabel.left), Pixels(kLabel.top)),
                              DesignSize(kLabel.width, kLabel.height)));

    Command2 = new QPushButton(QStringLiteral("Close"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setFont(SansSerif(false, fontPixels));
    Command2->hide();
}

// The rules' frame, its text and OK; the rules' font, for the window's width.
QFont HelpAbout::BuildRulesView(int fontPixels)
{
    // The text box starts at the frame's top edge and would cover a caption
    // drawn there, so the frame draws none: its caption is only a name. It
    // is a plain container, not a QFrame, which a screen reader is told is a
    // window of its own.
    Frame1 = new QWidget(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setWindowTitle(QStringLiteral("Frame1"));
    Frame1->setFont(SansSerif(false, fontPixels));
    Frame1->hide();

    Text1 = new QPlainTextEdit(Frame1);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    // A caret the arrows move line by line, which a screen reader follows
    // and reads from; read-only text has none of its own.
    Text1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // A screen reader names the box by this, not by its first line.
    Text1->setAccessibleName(QStringLiteral("How to play"));
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Breaking a line would spoil the indents and the centred titles.
    Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The keys follow the rules in the same box, where a player looking for
    // how to play finds them.
    Text1->setPlainText(ShownText(RulesText() + KeysText()));
    QFont rules = RulesFont();
    rules.setPixelSize(rulesPixels_);
    Text1->setFont(rules);

    Command1 = new QPushButton(QStringLiteral("OK"), Frame1);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setDefault(true);
    return rules;
}

void HelpAbout::ShowRules()
{
    Label1->hide();
    Command2->hide();
    Frame1->show();
    ShowNonModal();
    Text1->setFocus();
}

void HelpAbout::ShowAbout()
{
    Frame1->hide();
    Label1->show();
    Command2->show();
    setWindowTitle(QStringLiteral("About Quorvel"));
    Label1->setText(ShownText(Credits() + "\r\n\r\n" + VersionAndLicence()));
    Label1->adjustSize();
    // The design's size, grown to hold the credits and Close below them.
    const QSize design = DesignSize(kAboutWindow.width, kAboutWindow.height);
    const int closeBottom = std::max(Pixels(kCloseTop), Label1->geometry().bottom() + 1 + Pixels(kAboveClose))
                            + Pixels(kButtonHeight);
    PlaceOnScreen(QSize(std::max(design.width(), Label1->geometry().right() + 1 + Pixels(kLabel.left)),
                        std::max(design.height(), closeBottom + Pixels(kBelowClose))),
                  kAboutWindow.left, kAboutWindow.top);
    ShowNonModal();
    Label1->setFocus();
    // Read from the first line, as the rules are.
    Label1->setSelection(0, 0);
}

void HelpAbout::ShowNonModal()
{
    show();
    raise();
    activateWindow();
}

int HelpAbout::Pixels(int twips) const
{
    return qRound(twips * scale_ / kTwipsPerPixel);
}

QSize HelpAbout::DesignSize(int widthTwips, int heightTwips) const
{
    return QSize(Pixels(widthTwips), Pixels(heightTwips));
}

// Over the game's window, centred on it whatever its size and place, where
// the player's eyes already are; a window with no owner keeps the design's
// place on the screen, grown with the window. A window too large for the
// screen shrinks, and one that would reach past the screen's edge moves back
// onto it.
void HelpAbout::PlaceOnScreen(QSize size, int leftTwips, int topTwips)
{
    const QWidget* owner = parentWidget();
    const QScreen* shownOn = owner != nullptr ? owner->screen() : screen();
    if (shownOn == nullptr)
        shownOn = QGuiApplication::primaryScreen();
    // The window manager's frame is not known before the window shows. It
    // frames this window as it framed the owner; with no owner to go by, the
    // title bar is left room above the window.
    QMargins frame(0, style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this), 0, 0);
    if (owner != nullptr) {
        const QRect outer = owner->frameGeometry();
        const QRect inner = owner->geometry();
        frame = QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                         outer.bottom() - inner.bottom());
    }
    QPoint place(Pixels(leftTwips), Pixels(topTwips));
    if (shownOn != nullptr) {
        const QRect room = shownOn->availableGeometry();
        size = size.boundedTo(QSize(qRound(room.width() * kMostOfScreen), qRound(room.height() * kMostOfScreen)));
        const QSize framed = size.grownBy(frame);
        if (owner != nullptr) {
            const QRect over = owner->frameGeometry();
            place = over.topLeft() + QPoint((over.width() - framed.width()) / 2, (over.height() - framed.height()) / 2);
        } else {
            place += shownOn->geometry().topLeft();
        }
        place.setX(std::clamp(place.x(), room.left(), room.right() + 1 - framed.width()));
        place.setY(std::clamp(place.y(), room.top(), room.bottom() + 1 - framed.height()));
    }
    resize(size);
    // A window's place is its frame's.
    move(place);
    LayOut();
}

// The frame covers the whole window with the text box filling it above OK;
// the credits and Close keep the design's place below the top left corner.
void HelpAbout::LayOut()
{
    Frame1->setGeometry(rect());
    const QSize button = DesignSize(kButtonWidth, kButtonHeight);
    const int gap = Pixels(kButtonGap);
    const int textBottom = std::max(0, height() - 2 * gap - button.height());
    Text1->setGeometry(Pixels(kTextLeft), 0, std::max(0, width() - Pixels(kTextLeft)), textBottom);
    Command1->setGeometry(QRect(QPoint((width() - button.width()) / 2, textBottom + gap), button));
    Command2->setGeometry(QRect(
        QPoint((width() - button.width()) / 2,
               std::max(Pixels(kCloseTop), Label1->geometry().bottom() + 1 + Pixels(kAboveClose))),
        button));
    FitRulesFont();
}

void HelpAbout::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    LayOut();
}

// The width the text box needs to show every line of `font` beside its
// scroll bar, with no line scrolling sideways.
int HelpAbout::RulesWidth(const QFont& font) const
{
    const QFontMetricsF metrics(font, Text1);
    qreal widest = 0;
    for (const QString& line : Text1->toPlainText().split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return qCeil(widest) + 2 * Text1->frameWidth()
           + Text1->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, Text1)
           + qCeil(2 * Text1->document()->documentMargin()) + Text1->cursorWidth();
}

// The rules are laid out in columns with blanks, so a window narrowed below
// their width shrinks the text to keep whole lines in view, down to the
// design's own size; widened again, the text grows back to its full size.
void HelpAbout::FitRulesFont()
{
    QFont font = Text1->font();
    const int smallest = std::min(rulesPixels_, Pixels(kFontPixels * kTwipsPerPixel));
    int pixels = rulesPixels_;
    for (; pixels > smallest; --pixels) {
        font.setPixelSize(pixels);
        if (RulesWidth(font) <= Text1->width())
            break;
    }
    if (Text1->font().pixelSize() != pixels) {
        font.setPixelSize(pixels);
        Text1->setFont(font);
    }
}

void HelpAbout::closeEvent(QCloseEvent* event)
{
    event->accept();
    emit Discarded();
}

void HelpAbout::keyPressEvent(QKeyEvent* event)
{
    // Escape closes the window, as Close and OK do, in either view.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    // Enter presses OK, the default button, while the rules show; in the
    // About view it presses Close when that has the focus.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (Command1->isVisible()) {
            Command1->click();
            return;
        }
        if (Command2->hasFocus()) {
            Command2->click();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

} // namespace quorvel
