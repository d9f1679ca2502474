#include "shell/qt/StatusLine.h"

#include "shell/StatusText.h"

#include <QLabel>

namespace quorvel {

StatusLine::StatusLine(QWidget* parent)
    : QStatusBar(parent)
    , demo_(new QLabel(QString::fromStdString(DemoStatusText()), this))
    , state_(new QLabel(this))
    , notice_(new QLabel(this))
    , verdict_(new QLabel(this))
{
    // The window manager's frame resizes the window; a grip here would only
    // add a pattern to a line meant to stay out of the way.
    setSizeGripEnabled(false);
    // A margin of about a character at either end of the line, so that
    // neither text runs into the window's edge.
    const int margin = fontMetrics().averageCharWidth();
    for (QLabel* label : {demo_, state_, notice_, verdict_}) {
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(false);
        label->setContentsMargins(margin, 0, margin, 0);
    }
    addWidget(demo_);
    demo_->hide();
    addWidget(state_, 1);
    addPermanentWidget(notice_);
    addPermanentWidget(verdict_);
}

void StatusLine::Show(const Game& game)
{
    const QString text = QString::fromStdString(StatusText(game));
    if (state_->text() != text)
        state_->setText(text);
}

void StatusLine::SetVerdict(const QString& verdict) { verdict_->setText(verdict); }

void StatusLine::SetDemoPlaying(bool playing) { demo_->setVisible(playing); }

void StatusLine::SetNotice(const QString& notice) { notice_->setText(notice); }

QString StatusLine::Verdict() const { return verdict_->text(); }

QString StatusLine::Notice() const { return notice_->text(); }

QString StatusLine::Text() const
{
    QStringList parts;
    for (const QLabel* label : {demo_, state_, notice_, verdict_}) {
        if (!label->isHidden() && !label->text().isEmpty())
            parts << label->text();
    }
    return parts.join(QStringLiteral("    "));
}

} // namespace quorvel
