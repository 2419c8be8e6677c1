/*
 * Reads and changes the parties of a contract and the links between contracts, with one SQL
 * statement per call and no shared state. A party is added by person code but removed by the row
 * id that the list returns. A link is a pair of contract numbers with a direction, so the two link
 * queries read the same table from opposite ends.
 */
#include "contracts/data/partescontrato.h"

#include "platform/db/query.h"
#include "platform/text/texthelpers.h"

namespace lavrix::contracts::dados {

using ::lavrix::text::s;

// The inner join drops a party whose code has no row in Rirod_CliFor. The id settles the order of
// equal names.
QList<ParteContrato> partesContrato(db::Database& db, const QString& contrato, int parte)
{
    QList<ParteContrato> l;
    db::Query q = db.select(s("SELECT P.id, P.codigo_clifor, C.Nome FROM Rirod_Contratos_Partes P "
                              "INNER JOIN Rirod_CliFor C ON P.codigo_clifor = C.Codigo "
                              "WHERE P.codigo_contrato = :c AND P.parte = :p ORDER BY C.Nome, P.id"),
                            {{s("c"), contrato}, {s("p"), parte}});
    while (q.next()) l << ParteContrato{q.toInt(s("id")), q.text(s("codigo_clifor")), q.text(s("Nome"))};
    return l;
}

bool adicionaParteContrato(db::Database& db, const QString& contrato, const QString& codigo, int parte)
{
    // A conflict with a unique key of the table inserts nothing and raises no error, so the count
    // is 0 and the answer false.
    return db.exec(s("INSERT INTO Rirod_Contratos_Partes (codigo_contrato, codigo_clifor, parte) "
                     "VALUES (:c, :p, :n) ON CONFLICT DO NOTHING"),
                   {{s("c"), contrato}, {s("p"), codigo}, {s("n"), parte}}) > 0;
}

void retiraParteContrato(db::Database& db, int id)
{
    db.exec(s("DELETE FROM Rirod_Contratos_Partes WHERE id = :id"), {{s("id"), id}});
}

QList<std::pair<int, QString>> tiposParteContrato(db::Database& db)
{
    QList<std::pair<int, QString>> l;
    db::Query q = db.select(s("SELECT id, descricao FROM Rirod_Contratos_Tipo ORDER BY descricao"));
    while (q.next()) l.append({q.toInt(s("id")), q.text(s("descricao"))});
    return l;
}

// In a link with Principal A and Apenso B, A depends on B: asking for A here gives B.
QStringList contratosQueDepende(db::Database& db, const QString& contrato)
{
    QStringList l;
    db::Query q = db.select(s("SELECT Apenso FROM Rirod_ProcLink_Contrato WHERE Principal = :c ORDER BY Apenso"),
                            {{s("c"), contrato}});
    while (q.next()) l << q.text(s("Apenso"));
    return l;
}

// The reverse reading: for that same link, asking for B gives A.
QStringList contratosDependentes(db::Database& db, const QString& contrato)
{
    QStringList l;
    db::Query q = db.select(s("SELECT Principal FROM Rirod_ProcLink_Contrato WHERE Apenso = :c ORDER BY Principal"),
                            {{s("c"), contrato}});
    while (q.next()) l << q.text(s("Principal"));
    return l;
}

void adicionaContratoApenso(db::Database& db, const QString& principal, const QString& apenso)
{
    // Adding a link that conflicts with an existing one changes nothing, and the caller isn't
    // told.
    db.exec(s("INSERT INTO Rirod_ProcLink_Contrato (Principal, Apenso) VALUES (:p, :a) ON CONFLICT DO NOTHING"),
            {{s("p"), principal}, {s("a"), apenso}});
}

void excluiContratoApenso(db::Database& db, const QString& principal, const QString& apenso)
{
    // Only the link in this direction goes; one with the two contracts swapped is another row and
    // stays.
    db.exec(s("DELETE FROM Rirod_ProcLink_Contrato WHERE Principal = :p AND Apenso = :a"),
            {{s("p"), principal}, {s("a"), apenso}});
}

} // namespace lavrix::contracts::dados
