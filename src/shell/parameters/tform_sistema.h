#pragma once
// "Parâmetros de configuração": the administrator's screen over the settings
// row (the data module's TSistema, edited in place so every reader sees a
// saved change at once), the small tables that hang on it (additions per
// service type, retention exclusions, document templates, launch-type
// blocks per user), the receivable apportionment history and the named
// parameters. Modal; built from the one table of columns (colunassistema.h).
#include "shell/parameters/parametrosnomeados.h"
#include "ui_common/grids/bindgrid.h"

#include <QDialog>
#include <QHash>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace lavrix::db {
class RecordSet;
}

namespace lavrix::shell {

class ControlesSistema;
class PainelBloqueiosLancamento;
class PainelHistoricoRateios;
class PainelNovaLima;
class PainelParametros;
struct ColunaSistema;

class TForm_sistema : public QDialog {
    Q_OBJECT
public:
    explicit TForm_sistema(QWidget* parent = nullptr);
    ~TForm_sistema() override;

    // The handlers, in the screen's order.
    void BtokClick();
    void BtgravaClick();
    void BtcancelClick();
    void ChamaLan(QLineEdit* edit);
    void ChamaSeletor(const ColunaSistema& coluna);
    void GravarHistoricoClick();
    void ExcluirHistoricoClick();
    void ProjetosClick();
    void RecalcularRateiosClick();
    void GravarBloqueioClick();
    void ExcluirBloqueioClick();
    void HabilitarComponentesClick();
    void CertificadoClick();

    // The control that shows a column of the settings row (nullptr when none).
    QWidget* controle(const QString& coluna) const { return m_controles.value(coluna.toLower()); }
    QStringList& projetosSelecionados();

protected:
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;
    // Closing (FormClose): the lookups closed, a pending change cancelled,
    // the main window's components set again when the rule editing mode
    // changed while the screen was open.
    void done(int resultado) override;

private:
    void FormCreate();
    void FormShow();
    void constroiAbas();
    void constroiAbasPastas(QWidget* aba);
    void abreConsultas();
    void fechaConsultas();
    void aplicaGuardas();
    void atualizaEstado();
    void atualizaDependencias();
    // The controls that follow a column of the row; all of them when empty.
    void aplicaDependencias(const QString& somente = {});
    void mostraNomeCliente();
    void preencheParametros();
    void gravaParametros();
    void carregaImagemNFSe();
    bool salvaLinha();
    bool permitido(int guarda) const;
    void editaLinha();
    QWidget* aba(const QString& nome) const;

    db::RecordSet& m_sis;
    QTabWidget* PageControl1 = nullptr;
    QTabWidget* PageControl2 = nullptr; // inner tabs of "NFSe"
    QPushButton* Btok = nullptr;
    QPushButton* Btgrava = nullptr;
    QPushButton* Btcancel = nullptr;
    ControlesSistema* m_fabrica = nullptr; // makes the columns' controls
    QHash<QString, QWidget*> m_controles;   // column (lower case) -> control
    QHash<QString, QWidget*> m_abas;        // tab name -> page
    QHash<QString, QList<QWidget*>> m_acompanham; // column (lower case) -> its caption and picker button
    QComboBox* cmbQuemBloqueio = nullptr;
    QLabel* lblNomeCliente = nullptr;
    QLabel* imgNFSe = nullptr;
    QGroupBox* pnlVault = nullptr;
    QWidget* pnlAdicionais = nullptr;

    // Side tables.
    db::RecordSet* qryAdicional = nullptr;
    db::RecordSet* qryRetencao = nullptr;
    db::RecordSet* qryGedModelos = nullptr;
    db::RecordSet* qryAreaGed = nullptr;
    db::RecordSet* qryCodMov = nullptr;
    db::RecordSet* qryListaServico = nullptr;
    db::RecordSet* qryCnae = nullptr;
    db::RecordSet* qryBloqueios = nullptr;
    QList<ui_common::Grid*> m_grades; // additions, retention types, document templates

    // The panels of their own tabs.
    PainelBloqueiosLancamento* painelBloqueios = nullptr;
    PainelHistoricoRateios* painelHistorico = nullptr;
    PainelNovaLima* painelNovaLima = nullptr; // named parameters of the Nova Lima NFS-e

    // Named parameters.
    QCheckBox* chkAbaProdutoPastas = nullptr;
    QCheckBox* chkAbaTrabalhistaPastas = nullptr;
    PainelParametros* painelParametros = nullptr;
    int m_botoesParametro = -1; // -1 none; 0/1 "&Gravar"/"&Cancela" follow "Editar Parâmetro"

    bool m_modoEdicaoInicial = false;
    bool m_mostrado = false;
    bool m_fechado = false;
};

} // namespace lavrix::shell
