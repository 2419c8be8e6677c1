#pragma once
// The editor of one workflow row of the contract's "Workflow" tab: the
// trigger, the resulting and reference deadlines, the term, the recipients,
// the owner of the deadline, the deadline roulette, "Disparar Prazo" and
// "Altera Advogado" with the controls each enables, the clear buttons and
// the help texts.
#include "contracts/data/linhasworkflow.h"
#include "contracts/rules/condicaopolo.h"

#include <QWidget>
#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;
class QToolButton;

namespace lavrix::ui_common {
class ListaRestrita;
}

namespace lavrix::contracts {

class PainelCondicoesWorkflow;

class EditorWorkflow : public QWidget {
    Q_OBJECT
public:
    // garanteEdicao puts the row into edit (false when there is no row);
    // editando answers whether the row is being edited or inserted.
    EditorWorkflow(std::function<bool()> garanteEdicao, std::function<bool()> editando, QWidget* parent = nullptr);

    // The lists the selectors offer, read again (the accounts are the
    // client's; the party-side entries the installation's).
    void carregaListas(db::Database& db, const QString& cliente, const CondicaoPolo& polo);
    void mostra(const WorkflowContrato& w);
    // The edited values over the row shown.
    WorkflowContrato lido() const;

    // The roulette switch's reaction (also after the list is reopened and
    // the rule-group and clone screens close).
    void UsaRoletaClick();
    void AlteraAdvogadoClick();
    void DispararPrazoClick();
    void HabilitaDestinatarios(bool alteraAdvogado);
    void HabilitaResponsaveis(bool dispararPrazo);
    // "Dias - avisar antes" left: false (after "Valor inválido!") out of 0..250.
    bool AvisarAntesExit();

signals:
    // The user changed a value of a browsed row.
    void alterado();

private:
    void preencheDono(bool comGrupo);
    void ajustaDono();
    void ajustaGruposExecucao();
    void limpa(QComboBox* c);
    void limpaDono();
    bool marcaEdicao();

    std::function<bool()> m_garanteEdicao;
    std::function<bool()> m_editando;
    WorkflowContrato m_buffer;
    bool m_mostrando = false;
    QList<dados::GrupoSegurancaItem> m_grupos;
    QList<CodigoMovimentacao> m_codigos;
    QList<dados::ItemLista> m_setores;
    bool m_setorInativoFiltra = false;

    ui_common::ListaRestrita* cbDisparo = nullptr;
    ui_common::ListaRestrita* cbResultante = nullptr;
    ui_common::ListaRestrita* cbReferencia = nullptr;
    QComboBox* cbConsiderarReferencia = nullptr;
    QLineEdit* edtPrazo = nullptr;
    QComboBox* cbTempoWorkFlow = nullptr;
    QCheckBox* chkCalcPrazoDataMov = nullptr;
    QLineEdit* edtAvisarAntes = nullptr;
    QCheckBox* chkPrazoFatal = nullptr;
    QSpinBox* spPrazoFatalDias = nullptr;
    QComboBox* cbTratamentoDependencia = nullptr;
    QComboBox* cbEstrategico = nullptr;
    QCheckBox* chkDispararPrazo = nullptr;
    QCheckBox* chkAlteraAdvogado = nullptr;
    QCheckBox* chkUsaRoleta = nullptr;
    QCheckBox* chkMostraSoRoleta = nullptr;
    QGroupBox* gbDestinatarios = nullptr;
    QComboBox* cbUsuarioWf = nullptr;
    QComboBox* cbGrupoAdvWf = nullptr;
    ui_common::ListaRestrita* cbSetorWf = nullptr;
    ui_common::ListaRestrita* cbGrupoSegWf = nullptr;
    QList<QCheckBox*> m_prazosEmails;  // the four deadline and three e-mail boxes
    QGroupBox* gbDono = nullptr;
    QComboBox* cbDonoPrazo = nullptr;
    QComboBox* cbDonoUsuario = nullptr;
    ui_common::ListaRestrita* cbDonoGrupo = nullptr;
    QToolButton* btApagaDono = nullptr;
    QToolButton* btLimpaResultante = nullptr;
    PainelCondicoesWorkflow* m_condicoes = nullptr;
    QPlainTextEdit* edtObservacao = nullptr;
};

} // namespace lavrix::contracts
