#pragma once
// The right-hand panel of the contract billing screen: the period, the
// rule groups, the filters with their pickers and the options, with the
// couplings between the boxes. It gives its state as the search criteria.
#include "billing/rules/criteriosfatcont.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace lavrix::billing {

class PainelFiltrosFatCont : public QWidget {
    Q_OBJECT
public:
    explicit PainelFiltrosFatCont(QWidget* parent = nullptr);

    // The panel's part of the criteria (filters, groups, options, period).
    CriteriosFatCont criterios() const;

    QLineEdit* inicio() const { return MaskEdit1; }
    QLineEdit* fim() const { return MaskEdit2; }
    QLineEdit* cliente() const { return Edit1; }
    QComboBox* unidade() const { return DblUnidade; }
    QToolButton* limpaUnidade() const { return btnLimpaUnidade; }
    QCheckBox* contaIdentificadora() const { return chbContaIdentificadora; }
    QCheckBox* porProcesso() const { return ck1processo; }
    QCheckBox* descritivo() const { return chbDescritivo; }
    QCheckBox* numeroProprio() const { return chbNumeroProprio; }
    QCheckBox* fatMinimo() const { return cbFatMinimo; }
    QLineEdit* mesAno() const { return edtMesAno; }

    // The billing central's step: client, contract and period, every
    // project group and the billing by conditions ticked.
    void preencheCentral(const QString& cliente, const QString& contrato, const QString& inicio, const QString& fim);

    void carregaUnidades(const QList<QPair<QString, QString>>& unidades);
    void selecionaUnidade(const QString& codigo);

signals:
    void contaIdentificadoraClicada();
    void porProcessoClicado();
    void fatMinimoClicado();

private:
    void porProcessoClick();
    void fatMinimoClick();
    void marcarTodosClick(bool marcado);
    void ajudaDetalharClick();

    QLineEdit* MaskEdit1 = nullptr;
    QLineEdit* MaskEdit2 = nullptr;
    QLineEdit* edtMesAno = nullptr;
    QLabel* lblInicio = nullptr;
    QLabel* lblFim = nullptr;
    QLabel* rotuloMesAno = nullptr;
    QGroupBox* RadioStatus = nullptr;
    QCheckBox* FatAtivos = nullptr;
    QCheckBox* FatNovos = nullptr;
    QCheckBox* FatEncerrados = nullptr;
    QCheckBox* FatCond = nullptr;
    QCheckBox* FatLitis = nullptr;
    QCheckBox* cbFatMinimo = nullptr;
    QCheckBox* cbx_MarcarTodos = nullptr;
    QLineEdit* Edit1 = nullptr;
    QComboBox* cbx_TipoPesquisaCliente = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QLineEdit* Edit4 = nullptr;
    QComboBox* DblUnidade = nullptr;
    QToolButton* btnLimpaUnidade = nullptr;
    QLineEdit* EdtContrato = nullptr;
    QRadioButton* rbStatusPasta = nullptr;
    QRadioButton* rbStatusProcesso = nullptr;
    QCheckBox* chkStatusCli = nullptr;
    QCheckBox* chbContaIdentificadora = nullptr;
    QCheckBox* ck1processo = nullptr;
    QCheckBox* chkDetalharProcessos = nullptr;
    QToolButton* btnAjudaDetalhar = nullptr;
    QCheckBox* CKPAstas = nullptr;
    QCheckBox* chbDescritivo = nullptr;
    QCheckBox* chbNumeroProprio = nullptr;
};

} // namespace lavrix::billing
