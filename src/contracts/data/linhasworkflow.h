#pragma once
// A contract's workflow rows (rirod_workflow): which movement of a folder of
// the contract fires which deadline, for whom and within what time, or
// which folder lawyers it changes; their dependencies; and their deletion
// with the rule groups they head.
#include "contracts/data/contrato.h"
#include "platform/db/database.h"

#include <QList>
#include <QString>
#include <optional>

namespace lavrix::contracts {

// The owner kinds of a deadline ("Dono do Prazo").
enum DonoPrazo { DonoUsuario = 0, DonoSocio = 1, DonoCorrespondente = 2, DonoRespPasta = 3, DonoInclusao = 4, DonoGrupo = 5 };

// How a row takes part in a rule group (RegraWorkFlow).
enum RegraWorkflow { SemRegra = 0, MembroDeRegra = 1, RegraPrincipal = 2 };

// The columns the contract's workflow tab edits; the others (conditions,
// executions' lawyers) are kept as stored.
struct WorkflowContrato {
    int id = 0;  // ident; 0 for a row not saved yet
    QString contrato;
    QString disparo;      // movimentacao_disparo
    QString resultante;   // movimentacao_resultante
    QString gerada;       // movimentacao_gerada
    QString referencia;   // movimentacao_referencia
    int considerarReferencia = 0;
    bool dispararPrazo = true;
    std::optional<int> prazo = 0;
    int prazoTipo = 1;  // 1 "Dias Úteis" ... 5 "Dias Mistos"
    bool prazoDiaUtil = false;
    bool calcPrazoDataMov = false;
    int avisarAntes = 3;
    bool prazoFatal = false;
    int prazoFatalDias = 0;
    std::optional<int> tratamentoDependencia = 3;
    QString observacao;
    // Recipients.
    QString advogado;
    QString grupoAdv;
    QString setorDisparo;
    std::optional<int> grupoUsuario;  // -1 or none: no group
    bool prazoRespPasta = false;
    bool prazoCriadorMov = false;
    bool prazoSocioPasta = false;
    bool prazoCorrespondentePasta = false;
    bool dispararEmail = false;
    bool dispararEmailResponsavel = false;
    bool dispararEmailCliente = false;
    // Owner.
    int donoPrazo = DonoRespPasta;
    QString donoPrazoUsuario;
    std::optional<int> grupoDono;  // SecG_Id_Dono; -1 or none: no group
    bool usaRoleta = false;
    int gerarParaEstrategico = 0;
    // Conditions.
    QString unidade;
    QString tipoProjeto;
    QString decisao;
    QString localCondicao;
    QString setorCondicao;
    QString faseCondicao;
    std::optional<int> polo;
    QString contaIdentificadora;
    // Executions.
    QString faseProjeto;
    QString statusPasta;
    QString statusProcesso;
    std::optional<int> advogadoResp;  // Id_AdvogadoResp ...
    std::optional<int> advogadoSocio;
    std::optional<int> advogadoCorresp;
    std::optional<int> grupoResp;  // SecG_IDResp ...
    std::optional<int> grupoSocio;
    std::optional<int> grupoCorresp;
    bool alteraAdvogado = false;
    bool usaGrupoResp = false;
    bool usaGrupoSocio = false;
    bool usaGrupoCorresp = false;
    // Read only: the row's place in a rule group and the trigger's caption.
    int regra = SemRegra;
    QString descricaoDisparo;
    QString descricaoResultante;

    bool operator==(const WorkflowContrato&) const = default;
};

// A security group as the roulette checks read it.
struct GrupoSegurancaWorkflow {
    bool existe = false;
    bool participaRoleta = false;
    bool inativo = false;
};

struct DependenciaWorkflow {
    int id = 0;
    int workflow = 0;
    QString movimentacao;
    QString decisao;
    QString descricaoMovimentacao;  // not stored
    QString descricaoDecisao;       // not stored

    bool operator==(const DependenciaWorkflow&) const = default;
};

// A movement code offered by the selectors.
struct CodigoMovimentacao {
    QString codigo;
    QString descricao;
    bool ativo = true;
};

namespace dados {

QList<WorkflowContrato> workflowsContrato(db::Database& db, const QString& contrato);
// The row's place in a rule group now.
int posicaoRegraWorkflow(db::Database& db, int ident);
// Inserts (id 0, answering the new key) or updates the row of that id.
int gravaWorkflowContrato(db::Database& db, const WorkflowContrato& w);
// Deletes the rows, the rule groups they head and their dependencies, in
// one transaction.
void apagaWorkflows(db::Database& db, const QList<int>& idents);
// Every workflow row of the contract the same way, in the caller's
// transaction; a blank number deletes nothing.
void apagaWorkflowsContrato(db::Database& db, const QString& numero);

GrupoSegurancaWorkflow grupoSegurancaWorkflow(db::Database& db, int id);
// Security groups: id, caption, active mark (Inativo = 0) and, in
// roleta, ParticipaRoleta.
struct GrupoSegurancaItem {
    int id = 0;
    QString descricao;
    bool inativo = false;
    bool roleta = false;
};
QList<GrupoSegurancaItem> gruposSegurancaWorkflow(db::Database& db);
// Leaf movement codes with their active mark.
QList<CodigoMovimentacao> codigosMovimentacaoWorkflow(db::Database& db);
// Lawyer groups and cost sectors (with their active mark).
QList<ItemLista> gruposAdvogadosWorkflow(db::Database& db);
QList<ItemLista> setoresWorkflow(db::Database& db);

// What the conditions and executions choose from: leaf units (inactive
// marked), project types and phases, decisions, courts, leaf cost sectors,
// the contract client's active accounts, and the active lawyers by id (all,
// partners' groups, those who see correspondents' folders).
struct ListasCondicoesWorkflow {
    QList<ItemLista> unidades, tiposProjeto, fases, decisoes, locais, setores, contas;
    QList<ItemLista> advogados, socios, correspondentes;
};
ListasCondicoesWorkflow listasCondicoesWorkflow(db::Database& db, const QString& cliente);

QList<DependenciaWorkflow> dependenciasWorkflow(db::Database& db, int workflow);
int gravaDependenciaWorkflow(db::Database& db, const DependenciaWorkflow& d);
void apagaDependenciaWorkflow(db::Database& db, int id);

} // namespace dados
} // namespace lavrix::contracts
