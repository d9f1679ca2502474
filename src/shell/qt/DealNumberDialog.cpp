#include "shell/qt/DealNumberDialog.h"

#include "shell/DealNumberText.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace quorvel {
namespace {

// The refusal under the field, which a screen reader must speak when it
// appears: the keyboard stays in the field, so no focus event would read
// it. Shown as a notification whose name is its text, it is read out
// wherever the focus is, as the table's sentences are.
class RefusalLabel final : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;
};

class RefusalAccessible final : public QAccessibleWidget {
public:
    explicit RefusalAccessible(RefusalLabel* label) : QAccessibleWidget(label, QAccessible::Notification) {}
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<const QLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* RefusalFactory(const QString&, QObject* object)
{
    if (auto* label = qobject_cast<RefusalLabel*>(object))
        return new RefusalAccessible(label);
    return nullptr;
}

// A screen reader keeps what it read of an object by its id, and Qt 6.4
// tells it of a new name without the words: a second refusal shown on the
// same object would be heard as the first. The label's object is made anew,
// under an id no reader has seen, before each refusal shows.
void RenewAccessible(QWidget* widget)
{
    if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
}

} // namespace

DealNumberDialog::DealNumberDialog(long current, QWidget* parent)
    : QDialog(parent)
{
    // Once, for every box to come.
    [[maybe_unused]] static const bool readable = [] {
        QAccessible::installFactory(RefusalFactory);
        return true;
    }();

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
    prompt->setBuddy(number);

    // Empty, and taking no room, until a number is refused.
    problem = new RefusalLabel(this);
    problem->setObjectName(QStringLiteral("problem"));
    problem->setWordWrap(true);
    QPalette warning = problem->palette();
    warning.setColor(QPalette::WindowText, QColor(0xb0, 0x10, 0x10));
    problem->setPalette(warning);
    problem->hide();

    auto* buttons = new QDialogButtonBox(this);
    deal = buttons->addButton(QStringLiteral("&Deal"), QDialogButtonBox::AcceptRole);
    cancel = buttons->addButton(QDialogButtonBox::Cancel);
    deal->setDefault(true);
    connect(deal, &QPushButton::clicked, this, &DealNumberDialog::tryDeal);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // A new try hides the last refusal.
    connect(number, &QLineEdit::textEdited, problem, &QLabel::hide);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt);
    layout->addWidget(number);
    layout->addWidget(problem);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    number->setFocus();
}

void DealNumberDialog::tryDeal()
{
    const DealNumberReading reading = ReadDealNumber(number->text().toStdString());
    if (!reading.problem.empty()) {
        // Hidden first, so that the same refusal twice is said twice.
        problem->hide();
        problem->setText(QString::fromStdString(reading.problem));
        RenewAccessible(problem);
        problem->show();
        number->setFocus();
        number->selectAll();
        return;
    }
    chosen_ = reading.number;
    accept();
}

} // namespace quorvel

#include "DealNumberDialog.moc"
