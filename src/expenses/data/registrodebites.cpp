/*
 * Opens, pages and deletes the expense screen's records and reads the lists its fields offer.
 * PreparaRegistroDebites sets up the database, key and fields of a record set, and must run before
 * AbreRegistroDebites fills it with the statement from MontaPesquisaDebites. ApagaDebite works
 * directly on the database, without the record set. The remaining functions are independent reads
 * that trim the codes they return.
 */
#include "expenses/data/registrodebites.h"

#include "expenses/data/pesquisadebites.h"

#include "core/audit/audit.h"
#include "core/routines/documentosged.h"
#include "core/session.h"
#include "platform/db/query.h"
#include "platform/db/sqlcondition.h"
#include "platform/text/texthelpers.h"

namespace lavrix::expenses {

using ::lavrix::text::s;

void PreparaRegistroDebites(db::RecordSet& rs, const db::Database& db)
{
    rs.close();
    rs.setDatabase(db);
    // Updates and deletions find their row by Numero, which the database assigns on insert.
    rs.setUpdateTable(s("Rirod_Debite"), {s("Numero")});
    rs.addField(s("Numero"), db::ColumnType::Integer).setAutoIncrement();
    // Id_Cont is assigned only by a new expense of a client contact; the
    // update writes the assigned fields alone, so it never changes it.
    rs.addField(s("Id_Cont"), db::ColumnType::Integer);
    rs.addField(s("Data"), db::ColumnType::DateTime).setDisplayFormat(s("dd/MM/yyyy"));
    rs.addField(s("Obs"), db::ColumnType::Text).setMemo();
    rs.addField(s("Hist"), db::ColumnType::Text).setMemo();
    // These names are aliases in the SELECT of MontaPesquisaDebites and must match it. They are
    // not columns of Rirod_Debite, so they are kept out of the writes.
    for (const char* nome : {"Cli_Ext", "Nome_ext", "TipoDebite_ext", "Setor_ext", "Nomecli", "Nomeadv", "PRConta_Ext", "FatCpr"})
        rs.addField(s(nome), db::ColumnType::Text).setInUpdate(false).setReadOnly();
    rs.addField(s("Dt_Baixa"), db::ColumnType::DateTime).setInUpdate(false).setReadOnly().setDisplayFormat(s("dd/MM/yyyy"));
}

void AbreRegistroDebites(db::RecordSet& rs, const FiltroRegistroDebites& f, const UsuarioPesquisaDebite& u, int pagina)
{
    const ConsultaPesquisaDebites q = MontaPesquisaDebites(f, u);
    // Every order ends on the number, so pages by offset neither repeat nor skip.
    const QString paginada = q.sql + s(" LIMIT :pag_qtd OFFSET :pag_inicio");
    rs.close();
    // The parameters vary with the criteria in use, so those of the previous search must go before
    // the new ones are set.
    rs.clearParams();
    // A page size of 0 or less reads the whole result, without LIMIT.
    rs.setSql(pagina > 0 ? paginada : q.sql);
    for (auto it = q.params.cbegin(); it != q.params.cend(); ++it) rs.setParam(it.key(), it.value());
    if (pagina > 0) {
        rs.setParam(s("pag_qtd"), pagina);
        rs.setParam(s("pag_inicio"), 0);
    }
    rs.open();
    // A short first page is also the last: 32 rows for a page of 50 leave nothing to fetch, so no
    // callback is set.
    if (pagina <= 0 || rs.recordCount() < pagina) return;
    // The callback runs after this function has returned, so it holds its own copies of the
    // statement, the parameters and the page size.
    rs.setNextPage([paginada, params = q.params, pagina](db::RecordSet& r, bool resto) {
        int vieram = 0;
        do {
            db::Params p = params;
            p.insert(s("pag_qtd"), pagina);
            // The rows already loaded are the next offset: with pages of 50 it is 50, then 100.
            p.insert(s("pag_inicio"), r.recordCount());
            vieram = r.appendRows(paginada, p);
        } while (resto && vieram >= pagina);
        return vieram >= pagina;
    });
}

bool ApagaDebite(db::Database& db, const ExclusaoDebite& e)
{
    db::Transaction t(db);
    const QString chave = QString::number(e.numero);
    // Checked before anything else, so that an expense already gone causes no document removal and
    // no audit row. The return leaves the transaction uncommitted with nothing written.
    if (db.scalar(s("SELECT COUNT(*) FROM Rirod_Debite WHERE Numero = :n"), {{s("n"), e.numero}}).toInt() == 0) return false;
    core::ApagaGEDRegistro(s("Debite"), chave);
    core::GravaSegNaConexao(db, core::session().userCode, s("TDebite"), s("Apagar"), chave, e.advogado, e.cliente,
                            e.valorAdv);
    db.exec(s("DELETE FROM Rirod_Debite WHERE Numero = :n"), {{s("n"), e.numero}});
    // The last step on purpose: an exception in any step above leaves the transaction uncommitted.
    t.commit();
    return true;
}

QList<AdvogadoDebite> AdvogadosDebite(db::Database& db)
{
    QList<AdvogadoDebite> l;
    db::Query q = db.select(s("SELECT Codigo, Setor, Unidade, Nome, Status, Correspondente FROM Rirod_Advogado ORDER BY Nome"));
    // Only the exact text "Ativo" counts as active; a blank or any other status makes the lawyer
    // inactive, but still listed.
    while (q.next())
        l << AdvogadoDebite{q.text(s("Codigo")).trimmed(), q.text(s("Setor")).trimmed(), q.text(s("Unidade")).trimmed(),
                            q.text(s("Nome")), q.text(s("Status")).trimmed() == s("Ativo"),
                            q.value(s("Correspondente")).toInt() != 0};
    return l;
}

QList<ContaDebite> ContasDebite(db::Database& db)
{
    QList<ContaDebite> l;
    db::Query q = db.select(s("SELECT Cliente, Codigo, Descricao FROM Rirod_ProjetoConta ORDER BY Cliente, Codigo"));
    while (q.next()) l << ContaDebite{q.text(s("Cliente")).trimmed(), q.text(s("Codigo")).trimmed(), q.text(s("Descricao"))};
    return l;
}

QList<SetorDebite> SetoresDebite(db::Database& db, bool porDescricao, bool comGrupos, const db::SqlCondition& regra)
{
    db::SqlCondition w = regra;
    if (!comGrupos) w &= db::SqlCondition(s("Setor.Codigo NOT LIKE '%.'"));
    QList<SetorDebite> l;
    // The table keeps the alias Setor because regra names its column as "Setor.Codigo". text() and
    // params() must get the same prefix, or the placeholders would not match the bound names.
    db::Query q = db.select(s("SELECT Setor.Codigo AS Codigo, Setor.Descricao AS Descricao, Setor.Ativo AS Ativo FROM Rirod_Setor Setor")
                                + (w.isEmpty() ? QString() : s(" WHERE ") + w.text(s("setor")))
                                + s(" ORDER BY Setor.") + (porDescricao ? s("Descricao") : s("Codigo")),
                            w.params(s("setor")));
    while (q.next()) l << SetorDebite{q.text(s("Codigo")).trimmed(), q.text(s("Descricao")), q.value(s("Ativo")).toInt() != 0};
    return l;
}

std::optional<ClienteDebite> LeClienteDebite(db::Database& db, const QString& codigo)
{
    if (codigo.trimmed().isEmpty()) return std::nullopt;
    db::Query q = db.select(s("SELECT Nome, Ing, Idioma FROM Rirod_CliFor WHERE Codigo = :c"), {{s("c"), codigo.trimmed()}});
    if (!q.next()) return std::nullopt;
    // A blank or non-numeric Idioma reads as 0, the same value as English.
    return ClienteDebite{q.text(s("Nome")), q.value(s("Ing")).toInt() != 0, q.text(s("Idioma")).trimmed().toInt()};
}

QList<SolicitanteDebite> SolicitantesDebite(db::Database& db, const QString& cliente)
{
    QList<SolicitanteDebite> l;
    // Contacts of every status are returned, each with its status, so narrowing is left to the
    // caller.
    db::Query q = db.select(s("SELECT Nome, Status FROM Rirod_Contato_Cli WHERE Cliente = :c ORDER BY Nome"),
                            {{s("c"), cliente.trimmed()}});
    while (q.next()) l << SolicitanteDebite{q.text(s("Nome")), q.value(s("Status")).toInt()};
    return l;
}

QList<TipoDebite> TiposDebite(db::Database& db)
{
    QList<TipoDebite> l;
    db::Query q = db.select(s("SELECT Codigo, Descricao, Status, AlertaInclusaoGED FROM Rirod_TipoDebite "
                              "WHERE Codigo NOT LIKE '%.' ORDER BY Descricao"));
    // Inactive types are kept and flagged, so an expense that already uses one can still show its
    // description.
    while (q.next())
        l << TipoDebite{q.text(s("Codigo")).trimmed(), q.text(s("Descricao")), q.text(s("Status")).trimmed() == s("Ativo"),
                        q.value(s("AlertaInclusaoGED")).toInt() != 0};
    return l;
}

QList<QPair<QString, QString>> UnidadesDebite(db::Database& db)
{
    QList<QPair<QString, QString>> l;
    db::Query q = db.select(s("SELECT Codigo, Descricao FROM Rirod_Unidade ORDER BY Codigo"));
    while (q.next()) l << qMakePair(q.text(s("Codigo")).trimmed(), q.text(s("Descricao")));
    return l;
}

QStringList UFsDebite(db::Database& db)
{
    QStringList l;
    // Rirod_Capitais has a row per city, so DISTINCT is what brings each state down to one entry.
    db::Query q = db.select(s("SELECT DISTINCT UF FROM Rirod_Capitais WHERE UF IS NOT NULL ORDER BY UF"));
    while (q.next()) l << q.text(s("UF")).trimmed();
    return l;
}

QList<CidadeDebite> CidadesDebite(db::Database& db)
{
    QList<CidadeDebite> l;
    db::Query q = db.select(s("SELECT Id, Cidade, UF FROM Rirod_Capitais ORDER BY Cidade"));
    while (q.next()) l << CidadeDebite{q.value(s("Id")).toInt(), q.text(s("Cidade")), q.text(s("UF")).trimmed()};
    return l;
}

QStringList MoedasDebite(db::Database& db)
{
    QStringList l;
    // A currency whose Moeda_Indice is NULL counts as 0 and is offered too.
    db::Query q = db.select(s("SELECT Codigo FROM Rirod_Moeda WHERE COALESCE(Moeda_Indice, 0) = 0 ORDER BY Codigo"));
    while (q.next()) l << q.text(s("Codigo")).trimmed();
    return l;
}

QString RefClientePastaDebite(db::Database& db, const QString& pasta)
{
    if (pasta.trimmed().isEmpty()) return {};
    // A NULL reference becomes an empty string through toString(), so the caller needs no separate
    // test.
    return db.scalar(s("SELECT RefCliente FROM Rirod_Pastas WHERE Codigo_Comp = :p"), {{s("p"), pasta.trimmed()}}).toString().trimmed();
}

} // namespace lavrix::expenses
