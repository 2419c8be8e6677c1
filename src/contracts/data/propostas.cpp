/*
 * Read-only queries for the proposals screen: each one runs a single statement and copies the rows
 * into lists, except the percentage lookup, which gives one optional value.
 */
#include "contracts/data/propostas.h"

#include "platform/db/query.h"
#include "platform/text/texthelpers.h"

namespace lavrix::contracts::dados {

using ::lavrix::text::s;

QList<PrazoCliente> prazosCliente(db::Database& db, const QString& cliente)
{
    // Only the first 8000 characters of Obs are read. The key breaks ties between entries of equal
    // deadline, the higher one first.
    auto q = db.select(s("SELECT Ident, Pasta, Data_Prazo, Status, Ag_StatusExecucao, Advogado, SUBSTR(Obs, 1, 8000) AS Obs "
                         "FROM Rirod_Agenda_table WHERE P_Cliente = :c ORDER BY Data_Prazo DESC, Ident DESC"),
                       {{s("c"), cliente}});
    QList<PrazoCliente> l;
    // Filled by position, so these values must keep the order of the fields in PrazoCliente.
    while (q.next())
        l << PrazoCliente{q.toInt(s("Ident")),         q.text(s("Pasta")),    q.dateTime(s("Data_Prazo")),
                          q.toInt(s("Status")),        q.text(s("Ag_StatusExecucao")), q.text(s("Advogado")),
                          q.text(s("Obs"))};
    return l;
}

QStringList tiposContato(db::Database& db)
{
    QStringList l;
    // An entry without a description is skipped, as percentualTipoContato finds a type by that
    // very text.
    auto q = db.select(s("SELECT Descricao FROM Rirod_Tipo_Contato WHERE Descricao IS NOT NULL ORDER BY Descricao"));
    while (q.next()) l << q.text(s("Descricao"));
    return l;
}

std::optional<double> percentualTipoContato(db::Database& db, const QString& descricao)
{
    auto q = db.select(s("SELECT Percentual FROM Rirod_Tipo_Contato WHERE Descricao = :d"), {{s("d"), descricao}});
    // The row is tested before the column, since there is no value to look at without a row. A
    // stored 0 is returned as 0, distinct from no percentage.
    if (!q.next() || q.isNull(s("Percentual"))) return std::nullopt;
    return q.toDouble(s("Percentual"));
}

QList<QPair<QString, QString>> usuariosSistema(db::Database& db)
{
    QList<QPair<QString, QString>> l;
    auto q = db.select(s("SELECT Codigo, Nome FROM Rirod_Sistema ORDER BY Nome, Codigo"));
    while (q.next()) l << qMakePair(q.text(s("Codigo")), q.text(s("Nome")));
    return l;
}

QList<QPair<QString, QString>> unidadesNegocio(db::Database& db)
{
    QList<QPair<QString, QString>> l;
    auto q = db.select(s("SELECT Codigo, Descricao FROM Rirod_Unidade ORDER BY Descricao, Codigo"));
    while (q.next()) l << qMakePair(q.text(s("Codigo")), q.text(s("Descricao")));
    return l;
}

} // namespace lavrix::contracts::dados
