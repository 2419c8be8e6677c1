#pragma once
// The filter panel "Pesquisa" of the contract screen: its controls give the
// search's filter record.
#include "contracts/data/pesquisacontratos.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;
class QPushButton;

namespace lavrix::ui_common {
class ListaRestrita;
}

namespace lavrix::contracts {

class CampoData;

class PainelPesquisaContratos : public QWidget {
    Q_OBJECT
public:
    explicit PainelPesquisaContratos(QWidget* parent = nullptr);

    void carregaListas(db::Database& db);
    FiltroContratos filtro() const;
    void setNumeroExato(const QString& numero);
    void setNumeroPrefixo(const QString& prefixo);
    void setUnidade(const QString& unidade);
    void setUnidadeHabilitada(bool on);
    // "Observação que contenha" is offered by some installations only.
    void mostraObservacao(bool on);
    void renomeiaParte(bool outraParte);
    // "Empreendimento" reads "Classificação" in some installations.
    void renomeiaEmpreendimento(bool classificacao);
    // The client-kind filter back on its first entry.
    void iniciaEscopo();

signals:
    void procurar();

private:
    QLineEdit* edtCliente;
    QRadioButton* rbIniciaCom;
    QRadioButton* rbIgual;
    ui_common::ListaRestrita* cbGrupoFinanceiro;
    ui_common::ListaRestrita* cbEmpreendimento;
    ui_common::ListaRestrita* cbGrupoEconomico;
    QComboBox* cbListarPor;
    QComboBox* cbEscopo;
    QLineEdit* edtObservacao;
    QLineEdit* edtNumero;
    QLineEdit* edtConta;
    QLineEdit* edtNumeroExato;
    QComboBox* cbStatus;
    QCheckBox* chkUsarDatas;
    QComboBox* cbCampoData;
    CampoData* edtDe;
    CampoData* edtAte;
    CampoData* edtIniAditivo;
    CampoData* edtFimAditivo;
    ui_common::ListaRestrita* cbUnidade;
    QComboBox* cbMoeda;
    QComboBox* cbTipo;
    ui_common::ListaRestrita* cbResponsavel;
    QLineEdit* edtSolicitante;
    QLineEdit* edtBeneficiario;
    QCheckBox* chkRelacionamento;
    QPushButton* btnProcurar;
};

} // namespace lavrix::contracts
