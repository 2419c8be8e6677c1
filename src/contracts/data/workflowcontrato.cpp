#include "contracts/data/workflowcontrato.h"

#include "platform/db/query.h"
#include "platform/text/texthelpers.h"

namespace lavrix::contracts::dados {

using ::lavrix::text::s;

QList<int> regrasDisparadas(db::Database& db, const QString& contrato, const QString& codMov)
{
    QList<int> l;
    db::Query q = db.select(s("SELECT ident FROM rirod_workflow WHERE contrato = :c AND movimentacao_disparo = :m "
                              "ORDER BY ident"),
                            {{s("c"), contrato}, {s("m"), codMov}});
    while (q.next()) l << q.toInt(s("ident"));
    return l;
}

std::optional<RegraWorkflowContrato> regraWorkflow(db::Database& db, int ident)
{
    db::Query q = db.select(s("SELECT w.ident, w.contrato, w.movimentacao_disparo, w.movimentacao_resultante, w.advogado, "
                              "w.grupoadv, w.prazo, w.prazo_tipo, w.tratamento_dependencia, w.observacao, m.Descricao "
                              "FROM rirod_workflow w LEFT JOIN Rirod_CodMov m ON m.Codigo = w.movimentacao_disparo "
                              "WHERE w.ident = :i"),
                            {{s("i"), ident}});
    if (!q.next()) return std::nullopt;
    RegraWorkflowContrato r;
    r.ident = q.toInt(s("ident"));
    r.contrato = q.text(s("contrato"));
    r.disparo = q.text(s("movimentacao_disparo"));
    r.resultante = q.text(s("movimentacao_resultante"));
    r.advogado = q.text(s("advogado")).trimmed();
    r.grupoAdv = q.text(s("grupoadv")).trimmed();
    r.prazo = q.toInt(s("prazo"));
    r.prazoTipo = q.toInt(s("prazo_tipo"));
    r.tratamento = q.toInt(s("tratamento_dependencia"));
    r.observacao = q.text(s("observacao"));
    r.descricaoDisparo = q.text(s("Descricao"));
    db::Query d = db.select(s("SELECT movimentacao FROM rirod_workflow_dependencia WHERE workflow = :i ORDER BY movimentacao"),
                            {{s("i"), ident}});
    while (d.next()) r.dependencias << d.text(s("movimentacao"));
    return r;
}

bool pastaTemMovimentacao(db::Database& db, const QString& pasta, const QString& codMov)
{
    return db.scalar(s("SELECT COUNT(*) FROM Rirod_ProcMov WHERE Codigo_Comp = :p AND CodMov = :m"),
                     {{s("p"), pasta}, {s("m"), codMov}})
               .toInt() > 0;
}

QStringList advogadosAtivosGrupo(db::Database& db, const QString& grupo)
{
    QStringList l;
    db::Query q = db.select(s("SELECT Codigo FROM Rirod_Advogado WHERE Status = 'Ativo' AND GrupoAdv = :g ORDER BY Codigo"),
                            {{s("g"), grupo}});
    while (q.next()) l << q.text(s("Codigo")).trimmed();
    return l;
}

void insereCopiaPrazo(db::Database& db, int identAgenda, const QString& advogado)
{
    db.exec(s("INSERT INTO Rirod_Copia_Prazo (Ident_Agenda, Advogado) VALUES (:i, :a)"),
            {{s("i"), identAgenda}, {s("a"), advogado}});
}

} // namespace lavrix::contracts::dados
