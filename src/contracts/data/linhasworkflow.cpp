/*
 * Loads, saves and deletes a contract's workflow rows and their dependencies, and fills the lists
 * from which their fields are chosen. Loading adds three values the save does not write back: the
 * place in a rule group, worked out from the two rule tables, and two movement captions. Saving
 * builds both its INSERT and its UPDATE from one table of columns. Both deletions of workflow rows
 * end in the same helper, which clears rule links, rules and dependencies before the rows;
 * apagaWorkflows gives it a transaction, while apagaWorkflowsContrato relies on the caller's.
 */
#include "contracts/data/linhasworkflow.h"

#include "platform/db/query.h"
#include "platform/db/sqlcondition.h"
#include "platform/text/texthelpers.h"

namespace lavrix::contracts::dados {

using ::lavrix::text::s;

namespace {

// The row's place in a rule group, as a column of a query over w.
const char* const kRegraWorkflowSql =
    "CASE WHEN EXISTS (SELECT 1 FROM Rirod_Workflow_Regras r WHERE r.id_workflow_contrato = w.ident) THEN 2 "
    "WHEN EXISTS (SELECT 1 FROM Rirod_Workflow_Regras_Contratos rc WHERE rc.id_workflow_contrato = w.ident) THEN 1 "
    "ELSE 0 END";

// Keeps a NULL column apart from a stored 0, a difference that toInt alone would not show in its
// int result.
std::optional<int> inteiroOuNada(const db::Query& q, const char* coluna)
{
    const QString c = s(coluna);
    if (q.isNull(c)) return std::nullopt;
    return q.toInt(c);
}

// No value gives an empty QVariant, so the column is cleared instead of receiving 0.
QVariant variante(const std::optional<int>& v) { return v ? QVariant(*v) : QVariant(); }
// Blank text counts as no value and other text loses its outer spaces: "  " is bound as null and "
// A1 " as "A1". A row read back after saving can therefore differ from the one that was passed in.
QVariant textoOuNulo(const QString& t) { return t.trimmed().isEmpty() ? QVariant() : QVariant(t.trimmed()); }

// Needs every column of rirod_workflow plus the aliases RegraWorkFlow, DescDisparo and
// DescResultante, as workflowsContrato selects them. Flags are stored as integers, and any nonzero
// value reads as true.
WorkflowContrato workflowDaConsulta(const db::Query& q)
{
    WorkflowContrato w;
    const auto b = [&q](const char* c) { return q.toInt(s(c)) != 0; };
    w.id = q.toInt(s("ident"));
    w.contrato = q.text(s("contrato"));
    w.disparo = q.text(s("movimentacao_disparo"));
    w.resultante = q.text(s("movimentacao_resultante"));
    w.gerada = q.text(s("movimentacao_gerada"));
    w.referencia = q.text(s("movimentacao_referencia"));
    w.considerarReferencia = q.toInt(s("considerar_referencia"));
    w.dispararPrazo = b("disparar_prazo");
    // An empty deadline stays empty in memory, but gravaWorkflowContrato writes 0 for it, so a
    // NULL lasts only until the row is next saved.
    w.prazo = inteiroOuNada(q, "prazo");
    w.prazoTipo = q.toInt(s("prazo_tipo"));
    w.prazoDiaUtil = b("prazo_dia_util");
    w.calcPrazoDataMov = b("calc_prazo_data_mov");
    w.avisarAntes = q.toInt(s("AvisarAntes"));
    w.prazoFatal = b("prazo_fatal");
    w.prazoFatalDias = q.toInt(s("prazo_fatal_dias"));
    // Read like the deadline above: NULL stays empty here and becomes 3 on the next save.
    w.tratamentoDependencia = inteiroOuNada(q, "tratamento_dependencia");
    w.observacao = q.text(s("observacao"));
    w.advogado = q.text(s("advogado"));
    w.grupoAdv = q.text(s("grupoadv"));
    w.setorDisparo = q.text(s("setor_disparo"));
    w.grupoUsuario = inteiroOuNada(q, "grupo_usuario");
    w.prazoRespPasta = b("prazo_resp_pasta");
    w.prazoCriadorMov = b("prazo_criador_mov");
    w.prazoSocioPasta = b("prazo_advogadosocio_pasta");
    w.prazoCorrespondentePasta = b("prazo_correspondente_pasta");
    w.dispararEmail = b("disparar_email");
    w.dispararEmailResponsavel = b("disparar_email_responsavel");
    w.dispararEmailCliente = b("disparar_email_cliente");
    w.donoPrazo = q.toInt(s("dono_prazo"));
    w.donoPrazoUsuario = q.text(s("dono_prazo_usuario"));
    w.grupoDono = inteiroOuNada(q, "SecG_Id_Dono");
    w.usaRoleta = b("UsaRoleta");
    w.gerarParaEstrategico = q.toInt(s("GerarPrazoParaProcEstrategico"));
    w.unidade = q.text(s("Unidade"));
    w.tipoProjeto = q.text(s("TipoProjeto"));
    w.decisao = q.text(s("Decisao"));
    w.localCondicao = q.text(s("local_condicao"));
    w.setorCondicao = q.text(s("setor_condicao"));
    w.faseCondicao = q.text(s("fase_condicao"));
    w.polo = inteiroOuNada(q, "Polo");
    w.contaIdentificadora = q.text(s("ContaIdentificadora"));
    w.faseProjeto = q.text(s("fase_projeto"));
    w.statusPasta = q.text(s("status_pasta"));
    w.statusProcesso = q.text(s("status_processo"));
    w.advogadoResp = inteiroOuNada(q, "Id_AdvogadoResp");
    w.advogadoSocio = inteiroOuNada(q, "Id_AdvogadoSocio");
    w.advogadoCorresp = inteiroOuNada(q, "Id_AdvogadoCorresp");
    w.grupoResp = inteiroOuNada(q, "SecG_IDResp");
    w.grupoSocio = inteiroOuNada(q, "SecG_IDSocio");
    w.grupoCorresp = inteiroOuNada(q, "SecG_IDCorresp");
    w.alteraAdvogado = b("AlteraAdvogado");
    w.usaGrupoResp = b("UsaGrupoResp");
    w.usaGrupoSocio = b("UsaGrupoSocio");
    w.usaGrupoCorresp = b("UsaGrupoCorresp");
    // This and the two captions come from the query's aliases, not from stored columns; changing
    // them in the struct has no effect on a save.
    w.regra = q.toInt(s("RegraWorkFlow"));
    w.descricaoDisparo = q.text(s("DescDisparo"));
    w.descricaoResultante = q.text(s("DescResultante"));
    return w;
}

// Deletes the rows the condition (over rirod_workflow's ident) picks, with
// the groups they head and their dependencies and group links.
void apagaWorkflowsOnde(db::Database& db, const QString& selecao, const db::Params& params)
{
    // The fragment follows a different column name in each statement below, and the selection is
    // evaluated anew each time. `selecao` must be fixed SQL returning idents, with its values in
    // `params`.
    const QString em = s(" IN (") + selecao + s(")");
    // Clears the member links of the groups these rows head. It must come first, because the
    // groups are found through Rirod_Workflow_Regras, which the next statement empties of them.
    db.exec(s("DELETE FROM Rirod_Workflow_Regras_Contratos WHERE id_workflow_regras IN "
              "(SELECT id FROM Rirod_Workflow_Regras WHERE id_workflow_contrato") + em + s(")"),
            params);
    db.exec(s("DELETE FROM Rirod_Workflow_Regras WHERE id_workflow_contrato") + em, params);
    // Now the links where the rows are themselves members of a group, including groups headed by
    // rows that stay.
    db.exec(s("DELETE FROM Rirod_Workflow_Regras_Contratos WHERE id_workflow_contrato") + em, params);
    db.exec(s("DELETE FROM rirod_workflow_dependencia WHERE workflow") + em, params);
    // The rows go last: both callers select from rirod_workflow itself, so deleting here any
    // earlier would leave the selection empty and the statements after it without effect.
    db.exec(s("DELETE FROM rirod_workflow WHERE ident") + em, params);
}

// Reads by position, so every query must give key, caption and active mark in that order; tables
// read without such a mark select a literal 1. The key stays a QVariant, which lets text codes and
// integer ids share one list.
QList<ItemLista> itensWorkflow(db::Database& db, const QString& sql)
{
    QList<ItemLista> l;
    db::Query q = db.select(sql);
    while (q.next()) l << ItemLista{q.value(0), q.value(1).toString(), q.value(2).toInt() != 0};
    return l;
}

} // namespace

QList<WorkflowContrato> workflowsContrato(db::Database& db, const QString& contrato)
{
    QList<WorkflowContrato> l;
    // The alias w is required by the rule expression, which refers to w.ident. The LEFT JOINs keep
    // rows whose movement is empty or has no entry in Rirod_CodMov; an inner join would hide them
    // from the list.
    db::Query q = db.select(s("SELECT w.*, ") + s(kRegraWorkflowSql) +
                                s(" AS RegraWorkFlow, d.Descricao AS DescDisparo, r.Descricao AS DescResultante "
                                  "FROM rirod_workflow w LEFT JOIN Rirod_CodMov d ON d.Codigo = w.movimentacao_disparo "
                                  "LEFT JOIN Rirod_CodMov r ON r.Codigo = w.movimentacao_resultante "
                                  "WHERE w.contrato = :c ORDER BY w.ident"),
                            {{s("c"), contrato}});
    while (q.next()) l << workflowDaConsulta(q);
    return l;
}

int posicaoRegraWorkflow(db::Database& db, int ident)
{
    // The expression tests for a heading first, so a row that both heads a group and is linked as
    // a member gives 2, not 1. The values are those of the RegraWorkflow enum.
    return db.scalar(s("SELECT ") + s(kRegraWorkflowSql) + s(" FROM rirod_workflow w WHERE w.ident = :id"), {{s("id"), ident}})
        .toInt();
}

int gravaWorkflowContrato(db::Database& db, const WorkflowContrato& w)
{
    // Each name serves as column and as bind marker, so a new stored field takes one line here and
    // one in workflowDaConsulta. Optional texts go through textoOuNulo, but the trigger is only
    // trimmed, so a blank one is bound as an empty string and not as null. Flags are cast to int
    // to be bound as 0 or 1.
    const std::initializer_list<std::pair<const char*, QVariant>> colunas = {
        {"contrato", w.contrato},
        {"movimentacao_disparo", w.disparo.trimmed()},
        {"movimentacao_resultante", textoOuNulo(w.resultante)},
        {"movimentacao_gerada", textoOuNulo(w.gerada)},
        {"movimentacao_referencia", textoOuNulo(w.referencia)},
        {"considerar_referencia", w.considerarReferencia},
        {"disparar_prazo", int(w.dispararPrazo)},
        {"prazo", w.prazo.value_or(0)},
        {"prazo_tipo", w.prazoTipo},
        {"prazo_dia_util", int(w.prazoDiaUtil)},
        {"calc_prazo_data_mov", int(w.calcPrazoDataMov)},
        {"AvisarAntes", w.avisarAntes},
        {"prazo_fatal", int(w.prazoFatal)},
        {"prazo_fatal_dias", w.prazoFatalDias},
        {"tratamento_dependencia", w.tratamentoDependencia.value_or(3)},
        {"observacao", textoOuNulo(w.observacao)},
        {"advogado", textoOuNulo(w.advogado)},
        {"grupoadv", textoOuNulo(w.grupoAdv)},
        {"setor_disparo", textoOuNulo(w.setorDisparo)},
        {"grupo_usuario", variante(w.grupoUsuario)},
        {"prazo_resp_pasta", int(w.prazoRespPasta)},
        {"prazo_criador_mov", int(w.prazoCriadorMov)},
        {"prazo_advogadosocio_pasta", int(w.prazoSocioPasta)},
        {"prazo_correspondente_pasta", int(w.prazoCorrespondentePasta)},
        {"disparar_email", int(w.dispararEmail)},
        {"disparar_email_responsavel", int(w.dispararEmailResponsavel)},
        {"disparar_email_cliente", int(w.dispararEmailCliente)},
        {"dono_prazo", w.donoPrazo},
        {"dono_prazo_usuario", textoOuNulo(w.donoPrazoUsuario)},
        {"SecG_Id_Dono", variante(w.grupoDono)},
        {"UsaRoleta", int(w.usaRoleta)},
        {"GerarPrazoParaProcEstrategico", w.gerarParaEstrategico},
        {"Unidade", textoOuNulo(w.unidade)},
        {"TipoProjeto", textoOuNulo(w.tipoProjeto)},
        {"Decisao", textoOuNulo(w.decisao)},
        {"local_condicao", textoOuNulo(w.localCondicao)},
        {"setor_condicao", textoOuNulo(w.setorCondicao)},
        {"fase_condicao", textoOuNulo(w.faseCondicao)},
        {"Polo", variante(w.polo)},
        {"ContaIdentificadora", textoOuNulo(w.contaIdentificadora)},
        {"fase_projeto", textoOuNulo(w.faseProjeto)},
        {"status_pasta", textoOuNulo(w.statusPasta)},
        {"status_processo", textoOuNulo(w.statusProcesso)},
        {"Id_AdvogadoResp", variante(w.advogadoResp)},
        {"Id_AdvogadoSocio", variante(w.advogadoSocio)},
        {"Id_AdvogadoCorresp", variante(w.advogadoCorresp)},
        {"SecG_IDResp", variante(w.grupoResp)},
        {"SecG_IDSocio", variante(w.grupoSocio)},
        {"SecG_IDCorresp", variante(w.grupoCorresp)},
        {"AlteraAdvogado", int(w.alteraAdvogado)},
        {"UsaGrupoResp", int(w.usaGrupoResp)},
        {"UsaGrupoSocio", int(w.usaGrupoSocio)},
        {"UsaGrupoCorresp", int(w.usaGrupoCorresp)},
    };
    db::Params v;
    QStringList nomes, marcadores, atribuicoes;
    // For "prazo" this gives the name prazo, the marker :prazo and the assignment prazo = :prazo.
    // The three lists and the values are filled in the same pass, so they cannot get out of step.
    for (const auto& [coluna, valor] : colunas) {
        const QString c = s(coluna);
        nomes << c;
        marcadores << s(":") + c;
        atribuicoes << c + s(" = :") + c;
        v.insert(c, valor);
    }
    if (w.id == 0)
        return db
            .scalar(s("INSERT INTO rirod_workflow (") + nomes.join(s(", ")) + s(") VALUES (") + marcadores.join(s(", ")) +
                        s(") RETURNING ident"),
                    v)
            .toInt();
    // The key is added only for the UPDATE. No entry of the table above is called ident, so the
    // marker clashes with none. Every listed column is rewritten, so `w` should come from a loaded
    // row or the fields not edited fall back to their defaults.
    v.insert(s("ident"), w.id);
    db.exec(s("UPDATE rirod_workflow SET ") + atribuicoes.join(s(", ")) + s(" WHERE ident = :ident"), v);
    return w.id;
}

void apagaWorkflows(db::Database& db, const QList<int>& idents)
{
    // With no ident there is nothing to select, so neither the condition nor the transaction is
    // built.
    if (idents.isEmpty()) return;
    QVariantList valores;
    for (int i : idents) valores << i;
    const db::SqlCondition em = db::SqlCondition::in(s("ident"), valores);
    db::Transaction t(db);
    // Text and parameters are asked for with the same prefix so that the markers in the condition
    // match the values bound to it.
    apagaWorkflowsOnde(db, s("SELECT ident FROM rirod_workflow WHERE ") + em.text(s("wf")), em.params(s("wf")));
    t.commit();
}

// Opens no transaction: run outside one, its five deletions would not be tied together.
void apagaWorkflowsContrato(db::Database& db, const QString& numero)
{
    const QString n = numero.trimmed();
    if (n.isEmpty()) return;
    // Spares a contract without workflows the five deletions.
    if (db.scalar(s("SELECT COUNT(*) FROM rirod_workflow WHERE contrato = :n"), {{s("n"), n}}).toInt() == 0) return;
    apagaWorkflowsOnde(db, s("SELECT ident FROM rirod_workflow WHERE contrato = :n"), {{s("n"), n}});
}

// An unknown group gives the default struct with `existe` false, so callers can tell a missing
// group from an inactive one.
GrupoSegurancaWorkflow grupoSegurancaWorkflow(db::Database& db, int id)
{
    db::Query q = db.select(s("SELECT ParticipaRoleta, Inativo FROM Rirod_Sec_Grupos WHERE SecG_Id = :id"), {{s("id"), id}});
    if (!q.next()) return {};
    return {true, q.toInt(s("ParticipaRoleta")) != 0, q.toInt(s("Inativo")) != 0};
}

// Inactive groups and those outside the roulette are listed too, with their marks; leaving any out
// is up to the caller.
QList<GrupoSegurancaItem> gruposSegurancaWorkflow(db::Database& db)
{
    QList<GrupoSegurancaItem> l;
    db::Query q = db.select(s("SELECT SecG_id, SecG_descricao, Inativo, ParticipaRoleta FROM Rirod_Sec_Grupos ORDER BY SecG_descricao"));
    while (q.next())
        l << GrupoSegurancaItem{q.toInt(s("SecG_id")), q.text(s("SecG_descricao")), q.toInt(s("Inativo")) != 0,
                                q.toInt(s("ParticipaRoleta")) != 0};
    return l;
}

QList<CodigoMovimentacao> codigosMovimentacaoWorkflow(db::Database& db)
{
    QList<CodigoMovimentacao> l;
    // A code ending in a dot is taken as a heading and left out: "1.02." is skipped, "1.02.003" is
    // kept.
    db::Query q = db.select(s("SELECT Codigo, Descricao, Status FROM Rirod_CodMov WHERE Codigo NOT LIKE '%.' ORDER BY Descricao"));
    while (q.next()) {
        const QString status = q.text(s("Status")).trimmed();
        // Only the exact spellings "Ativo" and "A", after trimming, count as active; an empty
        // Status or "ativo" gives an inactive code, which still stays in the list.
        l << CodigoMovimentacao{q.text(s("Codigo")), q.text(s("Descricao")), status == s("Ativo") || status == s("A")};
    }
    return l;
}

QList<ItemLista> gruposAdvogadosWorkflow(db::Database& db)
{
    // No active mark is read for these groups, so the literal 1 offers them all as active.
    return itensWorkflow(db, s("SELECT codigo, descricao, 1 FROM rirod_grupoadvogado ORDER BY descricao"));
}

QList<ItemLista> setoresWorkflow(db::Database& db)
{
    // Inactive sectors stay in the list with their mark; only codes ending in a dot are dropped.
    return itensWorkflow(db, s("SELECT Codigo, Descricao, Ativo FROM Rirod_Setor WHERE Codigo NOT LIKE '%.' ORDER BY Descricao"));
}

// Only the accounts depend on `cliente`; the other lists are the same for every contract. Each
// call runs all the queries again, as nothing is kept between calls.
ListasCondicoesWorkflow listasCondicoesWorkflow(db::Database& db, const QString& cliente)
{
    ListasCondicoesWorkflow l;
    // This table marks the inactive units, the reverse of what itensWorkflow expects, so the CASE
    // turns it round: NULL or 0 becomes 1, any other value becomes 0.
    l.unidades = itensWorkflow(db, s("SELECT Codigo, Descricao, CASE WHEN COALESCE(inativo, 0) = 0 THEN 1 ELSE 0 END FROM Rirod_unidade "
                                     "WHERE Codigo NOT LIKE '%.' ORDER BY Descricao"));
    l.tiposProjeto = itensWorkflow(db, s("SELECT Codigo, Descricao, 1 FROM Rirod_TipoP WHERE Codigo NOT LIKE '%.' ORDER BY Descricao"));
    l.fases = itensWorkflow(db, s("SELECT Codigo, Descricao, 1 FROM Rirod_FaseP WHERE Codigo NOT LIKE '%.' ORDER BY Descricao"));
    l.decisoes = itensWorkflow(db, s("SELECT Codigo, Descricao, 1 FROM Rirod_Decisoes ORDER BY Descricao"));
    l.locais = itensWorkflow(db, s("SELECT Codigo, Descricao, 1 FROM Rirod_Tribunais ORDER BY Descricao"));
    l.setores = setoresWorkflow(db);
    // Accounts that are not active are left out, not marked. They have no caption of their own
    // here, so the code serves as both key and caption.
    db::Query c = db.select(s("SELECT Codigo FROM Rirod_ProjetoConta WHERE Cliente = :c AND Ativo = 'S' ORDER BY Codigo"),
                            {{s("c"), cliente}});
    while (c.next()) l.contas << ItemLista{c.text(s("Codigo")), c.text(s("Codigo"))};
    // Keyed by id_advogado because the execution fields hold lawyers as integers; the same goes
    // for the two lists below.
    l.advogados = itensWorkflow(db, s("SELECT id_advogado, Nome, 1 FROM Rirod_Advogado WHERE Status = 'Ativo' ORDER BY Nome"));
    // The inner join drops lawyers whose GrupoAdv has no matching group, and COALESCE makes a NULL
    // Socio count as not a partner.
    l.socios = itensWorkflow(db, s("SELECT A.id_advogado, A.Nome, 1 FROM Rirod_Advogado A JOIN Rirod_GrupoAdvogado G ON G.Codigo = "
                                   "A.GrupoAdv WHERE A.Status = 'Ativo' AND COALESCE(G.Socio, 0) <> 0 ORDER BY A.Nome"));
    // A NULL in VisualizarCorrespPasta does not equal 1, so such lawyers are left out.
    l.correspondentes = itensWorkflow(db, s("SELECT id_advogado, Nome, 1 FROM Rirod_Advogado WHERE Status = 'Ativo' AND "
                                            "VisualizarCorrespPasta = 1 ORDER BY Nome"));
    return l;
}

QList<DependenciaWorkflow> dependenciasWorkflow(db::Database& db, int workflow)
{
    QList<DependenciaWorkflow> l;
    // LEFT JOINs again: a dependency without a decision, or with a code that has no entry, is
    // still listed. Ordering by ident gives the order of the keys, not of the captions.
    db::Query q = db.select(s("SELECT d.ident, d.workflow, d.movimentacao, d.Decisao, m.Descricao AS DescMov, "
                              "x.Descricao AS DescDecisao FROM rirod_workflow_dependencia d "
                              "LEFT JOIN Rirod_CodMov m ON m.Codigo = d.movimentacao "
                              "LEFT JOIN Rirod_Decisoes x ON x.Codigo = d.Decisao WHERE d.workflow = :w ORDER BY d.ident"),
                            {{s("w"), workflow}});
    while (q.next())
        l << DependenciaWorkflow{q.toInt(s("ident")),     q.toInt(s("workflow")),     q.text(s("movimentacao")),
                                 q.text(s("Decisao")),    q.text(s("DescMov")),      q.text(s("DescDecisao"))};
    return l;
}

int gravaDependenciaWorkflow(db::Database& db, const DependenciaWorkflow& d)
{
    // A blank decision is bound as null, while the movement is only trimmed. The two captions of
    // `d` are not written.
    const db::Params v{{s("w"), d.workflow}, {s("m"), d.movimentacao.trimmed()}, {s("d"), textoOuNulo(d.decisao)}};
    if (d.id == 0)
        return db
            .scalar(s("INSERT INTO rirod_workflow_dependencia (workflow, movimentacao, Decisao) VALUES (:w, :m, :d) "
                      "RETURNING ident"),
                    v)
            .toInt();
    // A copy receives the key, since `v` is const and the INSERT has no :id marker.
    db::Params u = v;
    u.insert(s("id"), d.id);
    db.exec(s("UPDATE rirod_workflow_dependencia SET workflow = :w, movimentacao = :m, Decisao = :d WHERE ident = :id"), u);
    return d.id;
}

// Removes a single dependency; those of a deleted workflow row go with it in apagaWorkflowsOnde.
void apagaDependenciaWorkflow(db::Database& db, int id)
{
    db.exec(s("DELETE FROM rirod_workflow_dependencia WHERE ident = :id"), {{s("id"), id}});
}

} // namespace lavrix::contracts::dados
