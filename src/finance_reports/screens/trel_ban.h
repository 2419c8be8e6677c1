#pragma once
// TRel_ban ("Relatório de Contas Bancárias"): the bank and cash account
// statement asked for one account, a period by payment or reconciliation
// date and its filters. "&Preview" and "&Imprime" validate the filter and
// run the layout the options choose (TRel_Ban1). The billing central opens
// it filled through TelaExtratoCentral.
#include "finance_reports/record/filtroextrato.h"
#include "finance_reports/rules/extratobancario.h"
#include "ui_common/telapassocentral.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;

namespace lavrix::finance_reports {

class TRel_ban : public QDialog, public ui_common::TelaExtratoCentral {
    Q_OBJECT

public:
    explicit TRel_ban(QWidget* parent = nullptr);

    // Keeps the mode (both callers pass 1); the opener shows the screen.
    void inicia(int modo);
    void iniciaExtratoCentral(const QString& conta, const QDate& de, const QDate& ate, const QString& cliente,
                              const QString& unidade, const QString& contrato) override;

    // The filter as the controls hold it now (before validation).
    FiltroExtrato filtroAtual() const;
    // The filter of the last "&Preview" or "&Imprime" that passed validation.
    const FiltroExtrato& filtro() const { return m_filtro; }

    void BitBtn4Click(); // "&Preview"
    void BitBtn1Click(); // "&Imprime"

protected:
    void showEvent(QShowEvent* e) override;

private:
    void monta();
    QWidget* montaFiltros();
    QWidget* montaOpcoes();
    void FormCreate();
    void EditBanChange();
    void ConsboxClick();
    void chbAgrupaCliClick();
    bool ValidaFiltros();
    void escolhe(const QString& operacao, QLineEdit* campo, const QString& argumento = {});
    void btnContratoClick();
    void configuraImpressora();

    int m_modo = 1;
    bool m_configurado = false;
    ConfiguracaoTelaBan m_config;
    FiltroExtrato m_filtro;
    QString m_impressora;
    QRadioButton *rbPagamento = nullptr, *rbConciliacao = nullptr;
    QLineEdit *DataI = nullptr, *DataF = nullptr, *Editcli = nullptr, *EditBan = nullptr, *edtTipoDespesa = nullptr,
              *edtContrato = nullptr;
    QLabel* lblTipoDespesa = nullptr;
    QToolButton *btnTipoDespesa = nullptr, *SplUnidade = nullptr;
    QComboBox* DblUnidade = nullptr;
    QCheckBox *Consbox = nullptr, *ConCliente = nullptr, *cbSubtotais = nullptr, *cbExcel = nullptr, *chbAgrupaCli = nullptr,
              *chbListaCli = nullptr, *cbCaixa = nullptr, *chkBoxFrenteVerso = nullptr, *cbUnidadeSdAnt = nullptr,
              *cbArredonda = nullptr;
};

} // namespace lavrix::finance_reports
