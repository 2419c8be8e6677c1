/*
 * Builds the record sets behind the contract-workflow screen and runs its small direct reads. The
 * factory functions give a record set its statement but do not open it here, so the caller binds
 * any parameter the text names and opens it. Two functions instead swap the statement of a record
 * set the caller already has, and the rest query at once and return plain values.
 */
#include "catalogues/data/consultasworkflow.h"

#include "platform/dataset/recordset.h"
#include "platform/db/query.h"
#include "platform/text/texthelpers.h"

namespace lavrix::catalogues {

namespace {

using ::lavrix::text::s;

// Shared by the lists that are only read; the dependencies are built apart because they are not
// marked read-only.
db::RecordSet* listaWorkflow(const db::Database& base, const QString& sql, QObject* dono, const char* nome = nullptr)
{
    auto* rs = new db::RecordSet(base, sql, dono);
    if (nome) rs->setObjectName(QString::fromLatin1(nome));
    rs->setReadOnly(true);
    return rs;
}

// Carries no ORDER BY, so that users of the text can append further AND conditions first and the
// ordering last.
const QString kCorrespondentesAtivos =
    QStringLiteral("SELECT id_advogado, Codigo, Nome FROM Rirod_Advogado WHERE Status = 'Ativo' AND VisualizarCorrespPasta = 1");

} // namespace

// The general rules are the rows with a null contract, so a rule tied to a contract is left out
// even when the same movement fires it. The parameter name follows the origin: the caller binds
// :contrato in one case and :CodMov in the other.
void SelecionaWorkflows(db::RecordSet& q, OrigemWorkflow origem)
{
    q.setSql(origem == OrigemWorkflow::Contrato
                 ? s("SELECT * FROM rirod_workflow WHERE contrato = :contrato ORDER BY ident")
                 : s("SELECT * FROM rirod_workflow WHERE contrato is null and movimentacao_disparo = :CodMov ORDER BY ident"));
}

db::RecordSet* NovasDependenciasWorkflow(const db::Database& base, QObject* dono)
{
    auto* rs = new db::RecordSet(base, s("SELECT * from rirod_workflow_dependencia where workflow = :workflow ORDER BY ident"), dono);
    rs->setObjectName(s("qryDependencia"));
    return rs;
}

db::RecordSet* NovaListaGruposUsuarioWorkflow(const db::Database& base, QObject* dono)
{
    return listaWorkflow(base, s("SELECT SecG_id, SecG_descricao, ParticipaRoleta, Inativo FROM Rirod_Sec_Grupos ORDER BY SecG_descricao"),
                         dono);
}

// Inactive groups are left out here, while the user-group list keeps them and returns the Inativo
// flag.
db::RecordSet* NovaListaGruposRoleta(const db::Database& base, QObject* dono)
{
    return listaWorkflow(base, s("Select * from Rirod_Sec_Grupos Where Inativo = 0 and ParticipaRoleta = 1 ORDER BY SecG_descricao"),
                         dono, "qrySecGrupoRoleta");
}

db::RecordSet* NovaListaAdvogadosAtivos(const db::Database& base, QObject* dono)
{
    return listaWorkflow(base, s("SELECT id_advogado, Codigo, Nome FROM Rirod_Advogado WHERE Status = 'Ativo' ORDER BY Nome"), dono);
}

// The inner join drops a lawyer whose group code has no match, and a null Socio counts as 0, so
// not a partner.
db::RecordSet* NovaListaAdvogadosSocios(const db::Database& base, QObject* dono)
{
    return listaWorkflow(base,
                         s("SELECT A.id_advogado, A.Codigo, A.Nome FROM Rirod_Advogado A "
                           "JOIN Rirod_GrupoAdvogado G ON G.Codigo = A.GrupoAdv "
                           "WHERE A.Status = 'Ativo' AND COALESCE(G.Socio, 0) <> 0 ORDER BY A.Nome"),
                         dono);
}

db::RecordSet* NovaListaCorrespondentes(const db::Database& base, QObject* dono)
{
    return listaWorkflow(base, kCorrespondentesAtivos + s(" ORDER BY Nome"), dono);
}

db::RecordSet* NovaListaContasCliente(const db::Database& base, QObject* dono)
{
    return listaWorkflow(base,
                         s("SELECT Codigo, Descricao FROM Rirod_ProjetoConta WHERE Cliente = :pCliente AND Ativo = 'S' "
                           "ORDER BY Descricao"),
                         dono);
}

void FiltraCorrespondentesContrato(db::RecordSet& correspondentes, bool porGrupo05)
{
    QString sql = kCorrespondentesAtivos;
    const QVariant filtra = correspondentes.database().scalar(s("SELECT filtra_correspondente FROM Rirod_Default_"));
    // With the setting at 1, porGrupo05 true adds AND GrupoAdv = '05' and false adds AND
    // Correspondente = 1; a null or 0 setting adds neither.
    if (!filtra.isNull() && filtra.toInt() != 0) sql += porGrupo05 ? s(" AND GrupoAdv = '05'") : s(" AND Correspondente = 1");
    correspondentes.close();
    // The set stays closed after this, so the caller has to open it to see the new list.
    correspondentes.setSql(sql + s(" ORDER BY Nome"));
}

SituacaoGrupoSeg LeGrupoSeguranca(db::Database& base, const QVariant& id)
{
    db::Query g = base.select(s("SELECT ParticipaRoleta, Inativo FROM Rirod_Sec_Grupos WHERE SecG_Id = :id"), {{s("id"), id}});
    SituacaoGrupoSeg r;
    if (!g.next()) return r;
    r.participaRoleta = g.toInt(s("ParticipaRoleta")) != 0;
    r.inativo = g.toInt(s("Inativo")) != 0;
    return r;
}

std::optional<std::pair<QString, QString>> DescricoesGruposSeguranca(db::Database& base, int antigo, int atual)
{
    // Each id has its own subquery, so an id that matches no group leaves just its own column
    // null: with 0 and 7, the description of 7 is still read.
    db::Query d = base.select(s("SELECT (SELECT SecG_descricao FROM Rirod_Sec_grupos WHERE SecG_id = :Id1) AS ValorAntigo,"
                                "       (SELECT SecG_descricao FROM Rirod_Sec_grupos WHERE SecG_id = :Id2) AS ValorAtual"),
                              {{s("Id1"), antigo}, {s("Id2"), atual}});
    if (!d.next()) return std::nullopt;
    return std::make_pair(d.text(s("ValorAntigo")), d.text(s("ValorAtual")));
}

QStringList DecisoesDaMovimentacao(db::Database& base, const QString& movimentacao)
{
    // The condition on MD drops decisions without a link to this movement code.
    db::Query q = base.select(s("SELECT D.Codigo, D.Descricao FROM Rirod_Decisoes D "
                                "LEFT OUTER JOIN Rirod_Mov_Decisao MD ON MD.cod_decisao = D.Codigo "
                                "WHERE MD.cod_movimentacao = :mov ORDER BY D.Descricao"),
                              {{s("mov"), movimentacao}});
    QStringList codigos;
    while (q.next()) codigos << q.text(s("Codigo"));
    return codigos;
}

} // namespace lavrix::catalogues
