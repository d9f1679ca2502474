#include "shell/qt/HelpAbout.h"

#include "shell/Credits.h"
#include "shell/KeysText.h"
#include "shell/RulesText.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include <algorithm>

namespace quorvel {

namespace {

// The window's layout in twips (1440 to the inch), so it keeps its
// proportions to the text on any screen.
struct TwipsBox {
    int left;
    int top;
    int width;
    int height;
};

constexpr TwipsBox kWindow{2250, 1680, 6615, 6480};
constexpr TwipsBox kFrame{0, 0, 6615, 6615};
constexpr TwipsBox kText{120, 0, 6615, 5655};
constexpr TwipsBox kOk{2400, 5760, 1215, 495};
constexpr TwipsBox kClose{1320, 1440, 1215, 495};
constexpr TwipsBox kLabel{480, 240, 75, 195};
constexpr TwipsBox kAboutWindow{4000, 4000, 4000, 2500};

constexpr qreal kFontPoints = 8.25;
// The rules text is never set smaller than this to make its lines fit.
constexpr qreal kSmallestRulesPoints = 6.0;

QFont SansSerif(bool bold)
{
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(kFontPoints);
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

} // namespace

HelpAbout::HelpAbout(QWidget* owner)
    : QWidget(owner, Qt::Window)
{
    setObjectName(QStringLiteral("HelpAbout"));
    setWindowTitle(QStringLiteral("Quorvel Help"));
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::black);
    colours.setColor(QPalette::WindowText, Qt::white);
    setPalette(colours);
    setAutoFillBackground(true);
    setFont(SansSerif(true));

    // The label and the Close button belong to the About view and lie under
    // the frame, which is made last so that it covers them in the rules view.
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setTextFormat(Qt::PlainText);
    Label1->setAutoFillBackground(true);
    Label1->setGeometry(TwipsRect(kLabel.left, kLabel.top, kLabel.width, kLabel.height));

    Command2 = new QPushButton(QStringLiteral("Close"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setFont(SansSerif(false));
    Command2->setGeometry(TwipsRect(kClose.left, kClose.top, kClose.width, kClose.height));

    // The text box starts at the frame's top edge and would cover a caption
    // drawn there, so the frame draws none: its caption is only a name.
    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setWindowTitle(QStringLiteral("Frame1"));
    Frame1->setFont(SansSerif(false));
    Frame1->setGeometry(TwipsRect(kFrame.left, kFrame.top, kFrame.width, kFrame.height));
    Frame1->hide();

    Text1 = new QPlainTextEdit(Frame1);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Breaking a line would spoil the indents and the centred titles.
    Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Kept inside the frame, so that its scroll bar shows whole.
    QRect text = TwipsRect(kText.left, kText.top, kText.width, kText.height);
    text.setWidth(std::min(text.width(), Frame1->width() - text.left()));
    Text1->setGeometry(text);
    // The keys follow the rules in the same box, where a player looking for
    // how to play finds them.
    Text1->setPlainText(ShownText(RulesText() + KeysText()));
    FitRulesFont();

    Command1 = new QPushButton(QStringLiteral("OK"), Frame1);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setDefault(true);
    Command1->setGeometry(TwipsRect(kOk.left, kOk.top, kOk.width, kOk.height));

    const QRect window = TwipsRect(kWindow.left, kWindow.top, kWindow.width, kWindow.height);
    resize(window.size());
    move(window.topLeft());

    connect(Command1, &QPushButton::clicked, this, &QWidget::close);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
}

void HelpAbout::ShowRules()
{
    Frame1->show();
    ShowNonModal();
}

void HelpAbout::ShowAbout()
{
    Frame1->hide();
    const QRect window = TwipsRect(kAboutWindow.left, kAboutWindow.top, kAboutWindow.width,
                                   kAboutWindow.height);
    resize(window.size());
    move(window.topLeft());
    setWindowTitle(QStringLiteral("About Quorvel"));
    Label1->setText(ShownText(Credits()));
    Label1->adjustSize();
    ShowNonModal();
}

void HelpAbout::ShowNonModal()
{
    show();
    raise();
    activateWindow();
}

QRect HelpAbout::TwipsRect(int left, int top, int width, int height) const
{
    const QScreen* shownOn = screen();
    const qreal dpiX = shownOn != nullptr ? shownOn->logicalDotsPerInchX() : 96.0;
    const qreal dpiY = shownOn != nullptr ? shownOn->logicalDotsPerInchY() : 96.0;
    const auto x = [dpiX](int twips) { return qRound(twips * dpiX / 1440.0); };
    const auto y = [dpiY](int twips) { return qRound(twips * dpiY / 1440.0); };
    return QRect(x(left), y(top), x(width), y(height));
}

// The rules are laid out in columns with blanks, which only line up in a
// fixed-width font. At the window's design size the longest lines need a
// little less than the design's 8.25 points, so the font shrinks until they
// fit beside the scroll bar and no line has to scroll sideways.
void HelpAbout::FitRulesFont()
{
    const int room = Text1->width() - 2 * Text1->frameWidth()
                     - Text1->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, Text1)
                     - qCeil(2 * Text1->document()->documentMargin()) - Text1->cursorWidth();
    const QStringList lines = Text1->toPlainText().split(QLatin1Char('\n'));
    QFont font = RulesFont();
    for (qreal points = kFontPoints; points >= kSmallestRulesPoints; points -= 0.25) {
        font.setPointSizeF(points);
        const QFontMetricsF metrics(font, Text1);
        qreal widest = 0;
        for (const QString& line : lines)
            widest = std::max(widest, metrics.horizontalAdvance(line));
        if (widest <= room)
            break;
    }
    Text1->setFont(font);
}

void HelpAbout::closeEvent(QCloseEvent* event)
{
    event->accept();
    emit Discarded();
}

void HelpAbout::keyPressEvent(QKeyEvent* event)
{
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
