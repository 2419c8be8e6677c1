#pragma once
// The "Controle" tab of the expense screen: the billing and payment data,
// read-only, the history, "Pago ao adv." and "Revisado".
#include <QWidget>

class QCheckBox;
class QComboBox;
class QPlainTextEdit;

namespace lavrix::db {
class RecordSet;
}

namespace lavrix::expenses {

struct LayoutTelaDebite;

class PainelControleDebite : public QWidget {
    Q_OBJECT
public:
    PainelControleDebite(db::RecordSet* registro, QWidget* parent = nullptr);
    void aplicaLayout(const LayoutTelaDebite& l);

    QComboBox* cbPagoAdv = nullptr;
    QCheckBox* chkRevisado = nullptr;
    QPlainTextEdit* memHist = nullptr;
};

} // namespace lavrix::expenses
