/*
 * Keeps the receivable projects and reads what the apportionment of their payments needs. A
 * receivable belongs to at most one project, through Id_Projeto in Rirod_ContaPR, so linking
 * overwrites that column and unlinking sets it to NULL. The functions that take a list of
 * receivables return at once when it is empty and otherwise build one IN condition with the ids
 * bound.
 */
#include "contracts/data/projetoscpr.h"

#include "platform/db/sqlcondition.h"
#include "platform/text/texthelpers.h"

namespace lavrix::contracts {

using ::lavrix::text::s;

namespace {

db::SqlCondition condicaoContasProjeto(const QString& coluna, const QList<int>& cprs)
{
    QVariantList v;
    for (int id : cprs) v << id;
    return db::SqlCondition::in(coluna, v);
}

// The query must return a column named Cpr_ident.
QList<int> idsContasProjeto(db::Query q)
{
    QList<int> l;
    while (q.next()) l << q.toInt(s("Cpr_ident"));
    return l;
}

} // namespace

QList<ProjetoCPR> projetosCPR(db::Database& db)
{
    db::Query q = db.select(s("SELECT Id_Projeto, Descricao FROM Rirod_ProjetosCPR ORDER BY Descricao, Id_Projeto"));
    QList<ProjetoCPR> l;
    while (q.next()) l << ProjetoCPR{q.toInt(s("Id_Projeto")), q.text(s("Descricao"))};
    return l;
}

int insereProjetoCPR(db::Database& db, const QString& descricao)
{
    return db.scalar(s("INSERT INTO Rirod_ProjetosCPR (Descricao) VALUES (:d) RETURNING Id_Projeto"), {{s("d"), descricao}})
        .toInt();
}

// Removes the project row alone. The receivables keep its id until desvinculaContasProjeto clears
// them, so a caller deleting a project needs both.
void apagaProjetoCPR(db::Database& db, int idProjeto)
{
    db.exec(s("DELETE FROM Rirod_ProjetosCPR WHERE Id_Projeto = :p"), {{s("p"), idProjeto}});
}

void desvinculaContasProjeto(db::Database& db, int idProjeto)
{
    db.exec(s("UPDATE Rirod_ContaPR SET Id_Projeto = NULL WHERE Id_Projeto = :p"), {{s("p"), idProjeto}});
}

void desvinculaContaProjeto(db::Database& db, int cprIdent)
{
    db.exec(s("UPDATE Rirod_ContaPR SET Id_Projeto = NULL WHERE Cpr_ident = :c"), {{s("c"), cprIdent}});
}

// Replaces whatever project the receivable had.
void carimbaProjetoConta(db::Database& db, int cprIdent, int idProjeto)
{
    db.exec(s("UPDATE Rirod_ContaPR SET Id_Projeto = :p WHERE Cpr_ident = :c"), {{s("p"), idProjeto}, {s("c"), cprIdent}});
}

QList<int> contasBaixadasProjeto(db::Database& db, int idProjeto)
{
    return idsContasProjeto(db.select(
        s("SELECT Cpr_ident FROM Rirod_ContaPR WHERE Id_Projeto = :p AND Status IN (3, 4) ORDER BY Cpr_ident"),
        {{s("p"), idProjeto}}));
}

// The answer comes in id order, not in the order of the list, and a repeated id appears once.
QList<int> contasBaixadas(db::Database& db, const QList<int>& cprs)
{
    if (cprs.isEmpty()) return {};
    const db::SqlCondition c = condicaoContasProjeto(s("Cpr_ident"), cprs);
    return idsContasProjeto(db.select(s("SELECT Cpr_ident FROM Rirod_ContaPR WHERE Status IN (3, 4)") + c.andClause()
                                          + s(" ORDER BY Cpr_ident"),
                                      c.params()));
}

QList<QPair<QString, Currency>> setoresFichasLigadas(db::Database& db, const QList<int>& cprs)
{
    if (cprs.isEmpty()) return {};
    const db::SqlCondition c = condicaoContasProjeto(s("H.Cpr_Ident"), cprs);
    // The sheets are chosen by IN rather than by a join with the history. A sheet worth 100 with
    // two active history rows thus weighs 100 and not 200. A NULL value counts as zero, so a
    // sector whose sheets have no value still appears.
    db::Query q = db.select(s("SELECT F.Setor, SUM(COALESCE(F.ValorT_Se_Faturavel, 0)) AS Peso FROM Rirod_FichaT F "
                              "WHERE F.Numero IN (SELECT H.Numero_FT FROM Rirod_RateioCPRFT_Hist H "
                              "WHERE H.DataCancelado IS NULL") + c.andClause() + s(") GROUP BY F.Setor ORDER BY F.Setor"),
                            c.params());
    QList<QPair<QString, Currency>> l;
    while (q.next()) l << qMakePair(q.text(s("Setor")), q.money(s("Peso")));
    return l;
}

QList<PagamentoProjeto> pagamentosContas(db::Database& db, const QList<int>& cprs)
{
    if (cprs.isEmpty()) return {};
    const db::SqlCondition c = condicaoContasProjeto(s("Ident_Cpr"), cprs);
    db::Query q = db.select(s("SELECT B_Ident, Ident_Cpr, Valor FROM Rirod_ContPrBx WHERE 1 = 1") + c.andClause()
                                + s(" ORDER BY B_Ident"),
                            c.params());
    QList<PagamentoProjeto> l;
    while (q.next()) l << PagamentoProjeto{q.toInt(s("B_Ident")), q.toInt(s("Ident_Cpr")), q.money(s("Valor"))};
    return l;
}

bool existeHistoricoRateioDia(db::Database& db, QDate dia)
{
    // An invalid QTime with a valid date gives midnight, so the range runs from the start of the
    // day up to, but not including, the next midnight. A snapshot at 23:59:59 still counts for the
    // day.
    const db::SqlCondition c = db::SqlCondition::halfOpen(s("DataHist"), QDateTime(dia, QTime()), QDateTime(dia.addDays(1), QTime()));
    return db.scalar(s("SELECT COUNT(*) FROM Rirod_ContaPR_Hist WHERE 1 = 1") + c.andClause(), c.params()).toInt() > 0;
}

} // namespace lavrix::contracts
