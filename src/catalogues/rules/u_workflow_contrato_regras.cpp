/*
 * Stores rule groups in two tables, one row per group naming its principal and one link row per
 * member, and keeps the members' rows equal to the principal's. The lookups turn a rule's ident
 * into its group and role, and saving, replicating and deleting build on them. Replication is a
 * save of the group with its present members, so one routine does the overwriting of members.
 * IdRegraAtual carries state between calls: it decides whether a save rewrites a group or creates
 * one. The last routines copy, count, delete and clone rules per contract, the clone working from
 * a fixed column list instead of the table's catalog.
 */
#include "catalogues/rules/u_workflow_contrato_regras.h"

#include "core/routines/safesave.h"
#include "platform/dataset/recordset.h"
#include "platform/db/query.h"
#include "platform/ui/prompt.h"
#include "platform/text/texthelpers.h"

#include <stdexcept>

namespace lavrix::catalogues {

namespace {

using ::lavrix::text::s;

// Used to ask the catalog for the columns; the statements below spell the table name themselves,
// so a rename must change both.
const QString kTabelaRegras = QStringLiteral("rirod_workflow");

// ":p0, :p1, ..." for a list of bound values.
QString marcadores(const QString& prefixo, int n, db::Params& params, const QList<int>& valores)
{
    // With prefix "id" and the values 7 and 9 this returns ":id0, :id1" and binds id0 = 7 and id1
    // = 9. n must not exceed the size of valores. Two lists bound into one Params need different
    // prefixes, or the second would replace the first's values.
    QStringList m;
    for (int i = 0; i < n; ++i) {
        m << QLatin1Char(':') + prefixo + QString::number(i);
        params.insert(prefixo + QString::number(i), valores.at(i));
    }
    return m.join(QStringLiteral(", "));
}

} // namespace

U_WorkFlow_Contrato_Regras::U_WorkFlow_Contrato_Regras(const db::Database& db) : m_db(db) {}

bool U_WorkFlow_Contrato_Regras::ExisteRegraWorkflowContrato(int ident, bool& principal)
{
    // Cleared before any return, so the caller never reads a stale flag. A rule that heads one
    // group and is a member of another reports principal = true, as the heading lookup comes
    // first.
    principal = false;
    if (ident <= 0) return false;
    const db::Params p{{s("id"), ident}};
    if (m_db.scalar(s("SELECT id FROM Rirod_Workflow_Regras WHERE id_workflow_contrato = :id LIMIT 1"), p).isValid()) {
        principal = true;
        return true;
    }
    return m_db.scalar(s("SELECT id FROM Rirod_Workflow_Regras_Contratos WHERE id_workflow_contrato = :id LIMIT 1"), p)
        .isValid();
}

int U_WorkFlow_Contrato_Regras::IdRegraWorkflowContrato(int ident)
{
    // Looks in the same order as ExisteRegraWorkflowContrato, so when that one reports a principal
    // this one returns a group the rule heads. ORDER BY id makes the choice stable when several
    // rows match: the lowest id wins.
    if (ident <= 0) return 0;
    const db::Params p{{s("id"), ident}};
    QVariant g = m_db.scalar(s("SELECT id FROM Rirod_Workflow_Regras WHERE id_workflow_contrato = :id ORDER BY id LIMIT 1"), p);
    if (!g.isValid())
        g = m_db.scalar(s("SELECT id_workflow_regras FROM Rirod_Workflow_Regras_Contratos WHERE id_workflow_contrato = :id "
                          "ORDER BY id LIMIT 1"),
                        p);
    return g.toInt();
}

int U_WorkFlow_Contrato_Regras::WorkflowPadraoDaRegra(int grupo)
{
    const db::Params p{{s("g"), grupo}};
    // A missing group and a null principal both read as 0 here, and both fall through to the
    // member linked first.
    const int principal = m_db.scalar(s("SELECT id_workflow_contrato FROM Rirod_Workflow_Regras WHERE id = :g"), p).toInt();
    if (principal > 0) return principal;
    return m_db
        .scalar(s("SELECT id_workflow_contrato FROM Rirod_Workflow_Regras_Contratos WHERE id_workflow_regras = :g "
                  "ORDER BY id LIMIT 1"),
                p)
        .toInt();
}

QStringList U_WorkFlow_Contrato_Regras::ListaWorkflowsDaRegra(int ident)
{
    QStringList lista;
    bool principal = false;
    // The principal test matters because IdRegraWorkflowContrato also answers for a mere member;
    // without it a member would get the list of the group it belongs to.
    if (ident <= 0 || !ExisteRegraWorkflowContrato(ident, principal) || !principal) return lista;
    db::Query q = m_db.select(s("SELECT id_workflow_contrato FROM Rirod_Workflow_Regras_Contratos "
                               "WHERE id_workflow_regras = :g ORDER BY id"),
                             {{s("g"), IdRegraWorkflowContrato(ident)}});
    while (q.next()) lista << QString::number(q.toInt(s("id_workflow_contrato")));
    return lista;
}

QStringList U_WorkFlow_Contrato_Regras::ListaColunasTabela(const QString& tabela)
{
    QStringList colunas;
    for (const core::ColunaInfo& c : core::colunasDaTabela(m_db, tabela)) colunas << c.coluna;
    return colunas;
}

bool U_WorkFlow_Contrato_Regras::ColunaReplicavel(const QString& coluna)
{
    // The names are compared without regard to case, since they come from the catalog. Copying
    // ident would give a member the principal's identity, and copying contrato would move it into
    // the principal's contract.
    return coluna.compare(QLatin1String("Ident"), Qt::CaseInsensitive) != 0 &&
           coluna.compare(QLatin1String("Contrato"), Qt::CaseInsensitive) != 0;
}

bool U_WorkFlow_Contrato_Regras::ExcluirRegraWorkflowContrato(int ident)
{
    // The lookup accepts members too: called with a member's ident, this deletes the whole group
    // and not just that member's link. True means a group row was really removed.
    const int grupo = IdRegraWorkflowContrato(ident);
    if (grupo == 0) return false;
    return m_db.exec(s("DELETE FROM Rirod_Workflow_Regras WHERE id = :g"), {{s("g"), grupo}}) > 0;
}

bool U_WorkFlow_Contrato_Regras::SalvarRegraWorkflowContrato(int principal, const QString& nome, const QStringList& membros)
{
    if (principal == 0) {
        ui::warning(s("Não foi identificado um Workflow de contrato !"));
        return false;
    }
    // The principal's values, read once and bound into every member; the
    // column names come from the engine's catalog and are checked.
    QStringList colunas;
    // Reading the catalog at each save means a column added to the table is replicated with no
    // change here.
    for (const QString& c : ListaColunasTabela(kTabelaRegras)) {
        if (!ColunaReplicavel(c)) continue;
        // Column names are joined into the SQL text, where a bound parameter cannot stand for
        // them. A rejected name throws before the transaction opens, so nothing has been written
        // yet.
        if (!db::isIdentifier(c)) throw std::runtime_error("coluna inválida em rirod_workflow: " + c.toStdString());
        colunas << c;
    }

    db::Transaction t(m_db);
    // The group comes from IdRegraAtual and not from the principal's ident, so the caller must set
    // it first: a group's id to rewrite that group, 0 to create one.
    int grupo = IdRegraAtual;
    if (grupo > 0) {
        db::Params p{{s("p"), principal}, {s("g"), grupo}};
        QString sql = s("UPDATE Rirod_Workflow_Regras SET id_workflow_contrato = :p");
        // An empty name leaves the stored description alone, which is what lets
        // ReplicaRegraWorkflowContrato save without knowing it.
        if (!nome.isEmpty()) {
            sql += s(", descricao = :nome");
            p.insert(s("nome"), nome);
        }
        m_db.exec(sql + s(" WHERE id = :g"), p);
        // The links are dropped and built again from membros in the loop below. A rule left out of
        // the list leaves the group but keeps the column values it was last given.
        m_db.exec(s("DELETE FROM Rirod_Workflow_Regras_Contratos WHERE id_workflow_regras = :g"), {{s("g"), grupo}});
    } else {
        grupo = m_db
                    .scalar(s("INSERT INTO Rirod_Workflow_Regras (descricao, id_workflow_contrato) VALUES (:nome, :p) "
                              "RETURNING id"),
                            {{s("nome"), nome}, {s("p"), principal}})
                    .toInt();
    }

    db::Params valores;
    QStringList atribuicoes;
    if (!colunas.isEmpty()) {
        db::Query q = m_db.select(s("SELECT ") + colunas.join(s(", ")) + s(" FROM rirod_workflow WHERE ident = :p"),
                                 {{s("p"), principal}});
        // Throwing here skips the commit, so the group is not saved around a principal that has no
        // row.
        if (!q.next()) throw std::runtime_error("o workflow principal não existe mais");
        for (int i = 0; i < colunas.size(); ++i) {
            const QString marca = s("v") + QString::number(i);
            // With the columns prazo and setor this builds "prazo = :v0" and "setor = :v1", with
            // the principal's values bound as v0 and v1. The numbered markers cannot clash with
            // ident_membro, added for each member.
            atribuicoes << colunas.at(i) + s(" = :") + marca;
            valores.insert(marca, q.value(colunas.at(i)));
        }
    }

    for (const QString& texto : membros) {
        const int m = texto.toInt();
        // Text that is not a number converts to 0 and is skipped. The principal must be skipped as
        // well: the next DELETE would wipe its own dependencies before they could be copied to the
        // other members.
        if (m <= 0 || m == principal) continue;
        const db::Params pm{{s("m"), m}, {s("p"), principal}};
        // Deleting first makes the member's dependencies an exact copy; inserting alone would keep
        // those the principal no longer has.
        m_db.exec(s("DELETE FROM Rirod_Workflow_Dependencia WHERE workflow = :m"), {{s("m"), m}});
        m_db.exec(s("INSERT INTO Rirod_Workflow_Dependencia (workflow, movimentacao, decisao) "
                    "SELECT :m, movimentacao, decisao FROM Rirod_Workflow_Dependencia WHERE workflow = :p"),
                  pm);
        m_db.exec(s("INSERT INTO Rirod_Workflow_Regras_Contratos (id_workflow_regras, id_workflow_contrato) VALUES (:g, :m)"),
                  {{s("g"), grupo}, {s("m"), m}});
        if (!atribuicoes.isEmpty()) {
            db::Params p = valores;
            p.insert(s("ident_membro"), m);
            m_db.exec(s("UPDATE rirod_workflow SET ") + atribuicoes.join(s(", ")) + s(" WHERE ident = :ident_membro"), p);
        }
    }
    t.commit();
    // Set only after the commit, so a save that throws leaves the previous group selected, while a
    // second save after a creation updates the new group.
    IdRegraAtual = grupo;
    return true;
}

bool U_WorkFlow_Contrato_Regras::ReplicaRegraWorkflowContrato(int ident)
{
    bool principal = false;
    if (!ExisteRegraWorkflowContrato(ident, principal) || !principal) return false;
    IdRegraAtual = IdRegraWorkflowContrato(ident);
    // The member list is read in full before the save starts, which is necessary because the save
    // deletes those very links.
    return SalvarRegraWorkflowContrato(ident, QString(), ListaWorkflowsDaRegra(ident));
}

int U_WorkFlow_Contrato_Regras::CopiaBasica(int origem, const QString& contrato)
{
    // The row is inserted from a SELECT on the source, so a missing source inserts nothing,
    // RETURNING yields no value and the result is 0.
    return m_db
        .scalar(s("INSERT INTO rirod_workflow (contrato, movimentacao_disparo, movimentacao_resultante, prazo) "
                  "SELECT :contrato, movimentacao_disparo, movimentacao_resultante, prazo FROM rirod_workflow "
                  "WHERE ident = :o RETURNING ident"),
                {{s("contrato"), contrato}, {s("o"), origem}})
        .toInt();
}

int U_WorkFlow_Contrato_Regras::CopiarWorkflowParaContrato(int principal, const QString& contrato)
{
    if (principal <= 0) return 0;
    // Refuses only a rule that is already in this contract and in a group. A rule of another
    // contract, or an ungrouped one of this contract, goes on to be copied.
    const QVariant agrupado = m_db.scalar(
        s("SELECT 1 FROM rirod_workflow C WHERE C.ident = :idwf AND C.contrato = :contrato AND "
          "(EXISTS (SELECT 1 FROM Rirod_Workflow_Regras r WHERE r.id_workflow_contrato = C.ident) OR "
          " EXISTS (SELECT 1 FROM Rirod_Workflow_Regras_Contratos r WHERE r.id_workflow_contrato = C.ident))"),
        {{s("idwf"), principal}, {s("contrato"), contrato}});
    if (agrupado.isValid()) return 0;
    db::Transaction t(m_db);
    const int copia = CopiaBasica(principal, contrato);
    if (copia <= 0) return 0;
    const QVariant grupo =
        m_db.scalar(s("SELECT id FROM Rirod_Workflow_Regras WHERE id_workflow_contrato = :p ORDER BY id LIMIT 1"),
                    {{s("p"), principal}});
    // Only a group headed by the source gains the link; copying a plain member gives an unlinked
    // rule.
    if (grupo.isValid())
        m_db.exec(s("INSERT INTO Rirod_Workflow_Regras_Contratos (id_workflow_regras, id_workflow_contrato) VALUES (:g, :c)"),
                  {{s("g"), grupo}, {s("c"), copia}});
    t.commit();
    return copia;
}

int U_WorkFlow_Contrato_Regras::RegrasAgrupadasDoContrato(const QString& contrato)
{
    // UNION drops repeated idents, so a rule that heads one group and belongs to another counts
    // once. UNION ALL would count it twice.
    return m_db
        .scalar(s("SELECT COUNT(*) FROM ("
                  " SELECT r.id_workflow_contrato FROM Rirod_Workflow_Regras r "
                  "  JOIN rirod_workflow C ON C.ident = r.id_workflow_contrato WHERE C.contrato = :contrato "
                  " UNION "
                  " SELECT r.id_workflow_contrato FROM Rirod_Workflow_Regras_Contratos r "
                  "  JOIN rirod_workflow C ON C.ident = r.id_workflow_contrato WHERE C.contrato = :contrato) X"),
                {{s("contrato"), contrato}})
        .toInt();
}

void U_WorkFlow_Contrato_Regras::ExcluirWorkflows(const QList<int>& idents, const QList<int>& principais)
{
    // An empty idents ends the call even when principais has entries, so no group is deleted
    // alone. Both emptiness tests also keep an empty "IN ()" out of the SQL.
    if (idents.isEmpty()) return;
    db::Transaction t(m_db);
    if (!principais.isEmpty()) {
        db::Params p;
        const QString lista = marcadores(s("pr"), int(principais.size()), p, principais);
        m_db.exec(s("DELETE FROM Rirod_Workflow_Regras WHERE id_workflow_contrato IN (") + lista + s(")"), p);
    }
    db::Params p;
    const QString lista = marcadores(s("id"), int(idents.size()), p, idents);
    m_db.exec(s("DELETE FROM rirod_workflow WHERE ident IN (") + lista + s(")"), p);
    t.commit();
}

const QStringList& U_WorkFlow_Contrato_Regras::ColunasClonadas()
{
    // Unlike a group save, a clone takes a new table column only once it is named here. Each piece
    // but the last must end in one blank: without it "setor" and "tratamento_dependencia" would
    // fuse into one name, and a double blank would give an empty one.
    static const QStringList colunas = QStringLiteral(
        "movimentacao_disparo movimentacao_resultante prazo prazo_dia_util observacao advogado grupoadv setor "
        "tratamento_dependencia prazo_tipo ident_original id_temp calc_prazo_data_mov Unidade TipoProjeto fase_projeto "
        "status_pasta status_processo Decisao disparar_prazo local_condicao setor_condicao grupo_usuario prazo_resp_pasta "
        "prazo_criador_mov disparar_email movimentacao_gerada setor_disparo movimentacao_referencia considerar_referencia "
        "fase_condicao disparar_email_responsavel disparar_email_cliente dono_prazo dono_prazo_usuario prazo_fatal "
        "prazo_fatal_dias prazo_advogadosocio_pasta prazo_correspondente_pasta UsaRoleta SecG_Id_Dono Polo "
        "GerarPrazoParaProcEstrategico AvisarAntes AlteraAdvogado Id_AdvogadoResp Id_AdvogadoSocio Id_AdvogadoCorresp "
        "SecG_IDResp SecG_IDSocio SecG_IDCorresp UsaGrupoResp UsaGrupoSocio UsaGrupoCorresp")
                                          .split(QLatin1Char(' '));
    return colunas;
}

int U_WorkFlow_Contrato_Regras::ClonarRegra(int origem, const QString& contratoDestino)
{
    // The same joined list serves the INSERT and the SELECT, so each value lands in its own column
    // whatever the order of the names.
    const QString lista = ColunasClonadas().join(s(", "));
    db::Transaction t(m_db);
    const QVariant nova = m_db.scalar(s("INSERT INTO rirod_workflow (contrato, ") + lista + s(") SELECT :contrato, ") + lista +
                                          s(" FROM rirod_workflow WHERE ident = :o RETURNING ident"),
                                      {{s("contrato"), contratoDestino}, {s("o"), origem}});
    // Leaves before the dependencies are copied and before the commit, so the caller gets an
    // exception and never an ident of 0.
    if (!nova.isValid()) throw std::runtime_error("a regra de origem não existe mais");
    m_db.exec(s("INSERT INTO Rirod_Workflow_dependencia (workflow, movimentacao, decisao) "
                "SELECT :n, movimentacao, decisao FROM Rirod_Workflow_dependencia WHERE workflow = :o"),
              {{s("n"), nova}, {s("o"), origem}});
    t.commit();
    return nova.toInt();
}

} // namespace lavrix::catalogues
