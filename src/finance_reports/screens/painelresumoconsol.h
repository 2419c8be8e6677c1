#pragma once
// The seven totals under both consolidated cash flows: paid, to pay, their
// sum, received, to receive, their sum and the difference, read-only.
#include <QWidget>

class QLineEdit;

namespace lavrix::finance_reports {

class PainelResumoConsol : public QWidget {
public:
    explicit PainelResumoConsol(QWidget* parent);

    QLineEdit* Edit2 = nullptr; // Pagos
    QLineEdit* Edit3 = nullptr; // Recebidos
    QLineEdit* Edit4 = nullptr; // A pagar
    QLineEdit* Edit5 = nullptr; // Total a receber
    QLineEdit* Edit6 = nullptr; // Pago/a pagar
    QLineEdit* Edit7 = nullptr; // Recebido/a receb.
    QLineEdit* Edit8 = nullptr; // Diferença
};

} // namespace lavrix::finance_reports
