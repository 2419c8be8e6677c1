#pragma once
// "Cadastro WorkFlow de Pastas": the one screen where the folder workflow's
// statuses and actions are designed: the status record with its deadline and
// reference movements, the folders it applies to and what it changes in
// them, who may use it and who is told, the conditions checked before it is
// applied, the actions it offers and the sub-status names.
#include "ui_common/cadastro/tfrmcadastropadrao.h"
#include "workflow/rules/regrascadastroworkflow.h"
#include "workflow/rules/tworkflow_regras.h"

#include <QHash>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QMenu;
class QTreeWidget;

namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::workflow {

class GrupoOpcoes;
class PainelExecucoesWorkflow;
class PainelSubStatusWorkflow;
class PainelUsuariosWorkflow;

class TFrm_Cadastro_WorkFlow_Pasta : public ui_common::TfrmCadastroPadraoDX {
    Q_OBJECT
public:
    explicit TFrm_Cadastro_WorkFlow_Pasta(QWidget* parent = nullptr);
    ~TFrm_Cadastro_WorkFlow_Pasta() override;

    // Datasets (objectName as named here).
    db::RecordSet* qryListaWorkFlowPasta;
    db::RecordSet* TPrazoRef;
    db::RecordSet* qryListarUsuarios;
    db::RecordSet* qryMostrar;
    db::RecordSet* qryChecklist;
    db::RecordSet* qrySubStatus;

    // The pending scope texts (codes joined by ",").
    QString escopoPendente(Escopo e) const { return m_pendente.value(int(e)); }
    const ListaEscolha& lista(Escolha e) const { return m_listas[int(e)]; }

    void btnProcuraClick() override;
    void btnInserirClick() override;
    void btnGravarClick() override;
    void qryPadraoBeforePost(db::RecordSet& ds) override;
    void dsPadraoStateChange() override;

    // The help text of the condition groups.
    static QString AjudaGrupos();

    // The reference movements chosen by the multi-selection dialog.
    QStringList CodigosPrazoRef;

    // The status list (in place of the base's plain grid) and its commands.
    ui_common::Grid* cxGridStatus = nullptr;
    void btnExportarExcelClick();
    void btnCustomizarGridClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void criaGradeStatus();
    bool m_layoutsRestaurados = false;
    void criaPesquisa();
    void criaCadastro();
    void criaCondicoes();
    void criaAcoes();
    void criaChecagens();
    void preencheListas();

    void carregaDetalhes();
    void atualizaAbas();
    // Scope conditions.
    void escolheVarios(Escopo e);
    void limpaEscopo(Escopo e);
    void mostraPainel(Escopo e);
    // Reference movements.
    void btnIncluirPrazoRefClick();
    void btnGravarPrazoRefClick();
    void btnApagarPrazoRefClick();
    // Checklist.
    void montaArvore();
    void ajustaChecagem();
    void carregaCamposTabela(bool catalogo);
    void inserirGrupo();
    void inserirItem();
    void gravarChecagem();
    void apagarChecagem();
    void escolheVariosChecagem(int campo);
    void consultaChecagem(int campo);
    void filtrosAvancados();
    // Offered actions.
    void gravarMostrar();
    void apagarMostrar();

    // Insert, edit and delete while the list browses, save and cancel while it is edited.
    void ligaBotoes(db::RecordSet* rs, const QList<QWidget*>& navegando, const QList<QWidget*>& editando,
                    const std::function<void()>& depois = {});
    int pwIdAtual() const;
    bool editando() const;

    TWorkflow_Regras m_regras;
    ListaEscolha m_listas[10];
    QHash<int, QString> m_pendente;
    bool m_carregando = false;

    // Lookup sources.
    db::RecordSet* m_rito;
    db::RecordSet* m_tipoP;
    db::RecordSet* m_unidades;
    db::RecordSet* m_fases;
    db::RecordSet* m_statusCliente;
    db::RecordSet* m_esferas;
    db::RecordSet* m_advogados;
    db::RecordSet* m_socios;
    db::RecordSet* m_escritorios;
    db::RecordSet* m_usuarios;
    db::RecordSet* m_gruposSeg;
    db::RecordSet* m_gruposAdv;
    db::RecordSet* m_setores;
    db::RecordSet* m_codMov;

    // Controls the rules reach.
    PainelUsuariosWorkflow* tbsUsuarios;
    QWidget* tbsAcoes;
    QWidget* tbsChecagens;
    QWidget* tbsCondicoes;
    PainelExecucoesWorkflow* tbsExecucoes;
    PainelSubStatusWorkflow* tbsSubStatus;
    QComboBox* cbxExibidoStatus;
    QComboBox* cbxVaiParaPesq;
    GrupoOpcoes* rgTipoPesq;
    QLabel* pnlVarios[4];
    QTreeWidget* tlChecagens;
    QWidget* pnlGrupo;
    QComboBox* cbxTabela;
    QComboBox* cbxCampo;
    QComboBox* cbxCampo2;
    QComboBox* cbxOper;
    QComboBox* cbxOper2;
    QLabel* lblTexto;
    QLineEdit* edtDescCampo;
    QLineEdit* edtDescCampo2;
    QWidget* pnlValor[2];
    QWidget* pnlDias[2];
    QWidget* btnConsulta[2];
    QWidget* btnVarios[2];
    GrupoOpcoes* rgOperacao;
    QWidget* btnFiltrosAvancados;
    ui_common::Grid* grdPrazoRef;
    QWidget* btnGravarPrazoRef;
};

} // namespace lavrix::workflow
