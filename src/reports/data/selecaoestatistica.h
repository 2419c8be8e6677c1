#pragma once
// The statistics screen's folder selection (MontaSQLView): the codes of the
// folders that pass the fixed filters of the "Pastas/Processos" page, always
// inside the user's rights (reports/rules/segurancapastas.h), every value
// bound. The result statement nests it as
//   <view>.Pasta IN (<subSelect>) AND <condicaoVisao>.
#include "platform/db/database.h"
#include "platform/db/sqlcondition.h"
#include "platform/money/currency.h"
#include "reports/rules/segurancapastas.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

namespace lavrix::reports {

struct CriteriosPastasEstatistica {
    // Page "Pastas/Processos".
    QString cliente;        // also the folders where a client beginning with it is a co-litigant
    QString identificacao;  // RefCliente, prefix
    QString setor;          // prefix
    QString status;         // folder status text; empty for none or "Todos"
    QString pasta;
    QString descricao, outraParte, advOutraParte;  // prefixes
    QString responsavel;
    std::optional<QString> advAssinante;  // a signing lawyer (no folder signed: no folder)
    QString advSocio;
    QString unidade;
    bool pastasSemUnidade = true;  // "Considerar pastas sem unidade"
    QString contaCliente;
    QString escritorio;
    enum class UsarData { NaoUsar, UltimaAtualizacao, Movimentacao, Entrada, Saida, EntradaProcesso, LimiteWorkflow, Insercao };
    UsarData usarData = UsarData::NaoUsar;
    QDate dataIni, dataFim;  // the end day is taken whole; an empty edit: no bound on that side
    bool usaRelacionamento = false;  // "Usar relacionamento de pastas"
    // Page "Workflow".
    std::optional<int> statusWorkflow;
    std::optional<QString> subStatusWorkflow;
    // Page "Formato".
    std::optional<int> formato;
    QString valoresFormato[15];  // the visible edits' texts (contains)
    // Page "Complementos".
    QString contrato, faseProcesso, rito, demanda, esfera, grupoEconomico, grupoTrabalho;
    std::optional<QString> tipoProcesso;  // the lookup
    QStringList listaTipoP;               // the multi-selection dialog's codes
    // Page "Processos".
    std::optional<QString> local;
    QStringList listaTribunal;  // the dialog's codes, as they are (unquoted)
    QString instancia, numeroProcesso, comarca, uf, possibPerda, varas;
    QString statusProcesso;  // "ND", "Ativo", "Suspenso", "Encerrado"; empty for "Todos"
    struct Faixa { Currency ini, fim; };
    Faixa valorCausa, valorProvavel, valorArbitrado, valorFinal;
    bool valorInestimavel = false;
    // Page "Objetos".
    QString objeto, objetoLocal, objetoDecisao;
    // Page "Movimentações".
    QString movResponsavel, movDescricao, movDecisao;
    QDate semMovIni, semMovFim;  // "Somente pastas que não possuam movimentações entre"
    // Page "Relacionamento": combo 0 "Contenha", 1 "Não contenha", -1 none.
    int relPrincipalOp = -1;
    QString relPrincipal;
    int relDependenteOp = -1;
    QString relDependente;
    int relCapturar = 2;  // 0 principal folders, 1 dependent ones, 2 all
};

struct SelecaoPastasEstatistica {
    // "SELECT DISTINCT P.Codigo_Comp FROM rirod_pastas P ..." (SQLCodigos).
    db::SqlCondition subSelect;
    // On the result view (the relationship criteria "neither" given): empty
    // or VW_Rirod_Pastas_Comp_Estatisticas.Principal = 1 / 0.
    db::SqlCondition condicaoVisao;
    // Both together over the result view.
    db::SqlCondition condicao() const;
};

// The workflow of the user's security group, which locks the workflow
// status for him (nullopt: none).
std::optional<int> WorkflowTravadoDoUsuario(db::Database& db, const QString& usuario);

// The folder selection. workflowTravado, when set, stands for the workflow
// status whatever the criteria say.
SelecaoPastasEstatistica MontaSQLView(const CriteriosPastasEstatistica& criterios,
                                      const ContextoSegurancaPastas& seguranca,
                                      const std::optional<int>& workflowTravado);

} // namespace lavrix::reports
