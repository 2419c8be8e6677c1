#pragma once
// The filters and options of the reimbursement invoicing screen's "Fatura"
// page: client and how it matches, period and invoice dates, folder,
// expense and service-order numbers, contract, unit, account, expense type,
// sector, group billing, billing another client, paid-only, currency, order
// and the grouping and document options. Every change is reported, so the
// screen closes its list and groups.
#include "expenses/rules/pesquisafaturadeb.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace lavrix::expenses {

class PainelFiltrosFaturaDeb : public QWidget {
    Q_OBJECT
public:
    explicit PainelFiltrosFaturaDeb(QWidget* parent);

    // Writes the typed and chosen filters into the criteria (the screen adds
    // its state: restrictions and balance-mode numbers).
    void preenche(CriteriosFaturaDeb& c) const;
    // The lookups: economic groups, expense types, units, sectors, currencies.
    void carregaListas();
    // The client's accounts for the client filter (none when it is empty).
    void AbreContasCliente();
    QString cliente() const;
    void defineUnidade(const QString& codigo);
    // Accounts listed by their description only.
    bool contaSoDescricao = false;

    QLineEdit* Editraz;
    QToolButton* SpeedButton1;
    QComboBox* cbx_TipoPesquisaCliente;
    QCheckBox* udata;
    QLineEdit* MaskEdit1;
    QLineEdit* MaskEdit2;
    QLineEdit* MaskEdit3;
    QLineEdit* MaskEdit4;
    QLineEdit* Edit11;
    QLineEdit* edtPesqNumero;
    QLineEdit* eNumeroOS;
    QLineEdit* EdtContrato;
    QComboBox* DblUnidade;
    QToolButton* splUnidade;
    QComboBox* DBLookupComboBox18;
    QToolButton* SpeedButton11;
    QComboBox* DBLookupComboBox1;
    QLineEdit* edtSetorCusto;
    QCheckBox* chbAgrupaClientes;
    QComboBox* dblGrupoEconomico;
    QLineEdit* edtGrupoTrabalho;
    QCheckBox* Ck_fatOutrocli;
    QLabel* lblOutroCliente;
    QLineEdit* Edit7;
    QCheckBox* CkJapago;
    QLabel* lblPesMoeda;
    QComboBox* dblPesMoeda;
    QComboBox* indiceB;
    QCheckBox* CkUsaged;
    QCheckBox* chkUnificaPDFs;
    QCheckBox* cbAgrupaConta;
    QCheckBox* cbAgrupaTipo;
    QCheckBox* cbAgrupaPasta;
    QCheckBox* cbOrdemPasta;
    QCheckBox* cbQuebraConta;       // "Quebrar página por conta identificadora"
    QCheckBox* cbAdvCreditar;       // "Apresentar Adv Diferente Creditar"
    QCheckBox* cbPastaRelacionada;  // "Agrupar por Pasta Relacionada"
    QCheckBox* cbOutraParte;
    QCheckBox* cbDistribuicao;
    QCheckBox* cbObjeto;
    QLabel* lblGrupoEconomico;
    QLabel* lblGrupoTrabalho;
    QToolButton* splGrupoEconomico;
    QToolButton* splTipoDebite;
    QToolButton* btSetorCusto;
    QToolButton* btContrato;

signals:
    // A filter or option changed: the list and the groups are closed.
    void mudou();

private:
    void montaFiltrosFaturaDeb();
    void ligaFiltrosFaturaDeb();
};

} // namespace lavrix::expenses
