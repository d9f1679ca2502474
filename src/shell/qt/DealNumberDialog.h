#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace quorvel {

// Asks for the number of a deal to play. A number that names no deal keeps
// the box open and says why under the field; only a deal's number closes it
// with Deal.
class DealNumberDialog final : public QDialog {
    Q_OBJECT

public:
    // current: the number of the deal on the table, offered to replay; 0 for
    // none.
    explicit DealNumberDialog(long current, QWidget* parent = nullptr);

    // The deal chosen, once the box closed with Deal.
    long Chosen() const { return chosen_; }

    QLineEdit* number = nullptr;
    QLabel* problem = nullptr;
    QPushButton* deal = nullptr;
    QPushButton* cancel = nullptr;

private:
    void tryDeal();

    long chosen_ = 0;
};

} // namespace quorvel
