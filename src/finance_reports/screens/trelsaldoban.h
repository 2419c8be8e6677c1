#pragma once
// TRelSaldoBan ("Saldo Bancário"): every bank and cash account's balance
// at a base date, by payment or reconciliation date, optionally with each
// account's statement under it or one combined statement with a running
// balance; with several currencies the accounts of one currency, converted
// into another through the currency dialog. "&Preview" and "&Imprime" run
// the report (TRelSaldoBan::executa).
#include "finance_reports/record/saldobancario.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace lavrix::finance_reports {

class TRelSaldoBan : public QDialog {
    Q_OBJECT

public:
    explicit TRelSaldoBan(QWidget* parent = nullptr);

    // The filter as the controls hold it (no conversion confirmed).
    FiltroSaldoBan filtroAtual() const;
    // The whole run of "&Preview" (imprime false) or "&Imprime".
    void btbPreviewClick(bool imprime);

private:
    QWidget* montaExtrato();
    QWidget* montaFiltros();
    QWidget* montaOpcoes();
    void FormCreate();
    void rgExtratoClick();

    QRadioButton *rbExtrato = nullptr, *rbExtratoBanco = nullptr, *rbSemExtrato = nullptr;
    QCheckBox* chkBoxApresentarLancamentos = nullptr;
    QLabel *lblDataInicio = nullptr, *lblMoeda = nullptr;
    QLineEdit *edtDataInicio = nullptr, *edtDataBase = nullptr;
    QComboBox *dblMoeda = nullptr, *DblUnidade = nullptr;
    QCheckBox *cbxConverte = nullptr, *chkBoxFrenteVerso = nullptr, *cbArredonda = nullptr;
    QRadioButton *rbDaEmpresa = nullptr, *rbOutraEmpresa = nullptr, *rbTodos = nullptr;
    QRadioButton *rbPagamento = nullptr, *rbConciliacao = nullptr;
    QToolButton* splUnidade = nullptr;
    bool m_multiplasMoedas = false;
};

} // namespace lavrix::finance_reports
