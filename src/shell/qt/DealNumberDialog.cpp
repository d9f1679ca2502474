/*
 * Builds a small modal-style box around one text field and checks the text only when Deal is
 * pressed. The constructor wires Deal to tryDeal, which hands the text to ReadDealNumber and
 * either shows the returned problem or stores the number and accepts. Cancel rejects, leaving
 * chosen_ at 0.
 */
#include "shell/qt/DealNumberDialog.h"

#include "shell/DealNumberText.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace quorvel {

DealNumberDialog::DealNumberDialog(long current, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Quorvel"));
    setObjectName(QStringLiteral("dealNumber"));

    auto* prompt = new QLabel(QStringLiteral("&Number of the deal to play, from 1 to 1,000,000:"), this);
    number = new QLineEdit(this);
    number->setObjectName(QStringLiteral("number"));
    number->setAccessibleName(QStringLiteral("Deal number"));
    number->setMaxLength(16);
    if (current != 0)
        number->setText(QString::number(current));
    number->selectAll();
    // The buddy makes the prompt's "&N" work: Alt+N moves the focus to the field.
    prompt->setBuddy(number);

    // Empty, and taking no room, until a number is refused.
    problem = new QLabel(this);
    problem->setObjectName(QStringLiteral("problem"));
    problem->setWordWrap(true);
    problem->setAccessibleName(QStringLiteral("Problem"));
    QPalette warning = problem->palette();
    warning.setColor(QPalette::WindowText, QColor(0xb0, 0x10, 0x10));
    problem->setPalette(warning);
    problem->hide();

    auto* buttons = new QDialogButtonBox(this);
    deal = buttons->addButton(QStringLiteral("&Deal"), QDialogButtonBox::AcceptRole);
    cancel = buttons->addButton(QDialogButtonBox::Cancel);
    deal->setDefault(true);
    // Nothing connects the button box's own accepted signal, so AcceptRole alone does not close
    // the box; tryDeal decides.
    connect(deal, &QPushButton::clicked, this, &DealNumberDialog::tryDeal);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // A new try hides the last refusal.
    connect(number, &QLineEdit::textEdited, problem, &QLabel::hide);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt);
    layout->addWidget(number);
    layout->addWidget(problem);
    layout->addWidget(buttons);
    // Keeps the box at its layout's size hint, so it grows when the problem shows and shrinks when
    // it hides.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    number->setFocus();
}

void DealNumberDialog::tryDeal()
{
    const DealNumberReading reading = ReadDealNumber(number->text().toStdString());
    if (!reading.problem.empty()) {
        problem->setText(QString::fromStdString(reading.problem));
        problem->show();
        number->setFocus();
        // With the refused text selected, the next key typed replaces it.
        number->selectAll();
        return;
    }
    // Stored before accept, whose signals may run slots that read Chosen.
    chosen_ = reading.number;
    accept();
}

} // namespace quorvel
