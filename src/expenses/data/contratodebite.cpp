/*
 * Resolves which contract governs an expense and reads what that contract allows. ContratoDoDebite
 * tries the folder's contract, checks that it exists in Rirod_Contratos, and otherwise falls back
 * on the client's master contract; the number it answers is what LeDespesasContrato takes. Codes
 * are trimmed before they are bound, and blank ones are answered without a query.
 */
#include "expenses/data/contratodebite.h"

#include "platform/db/query.h"
#include "platform/text/texthelpers.h"

namespace lavrix::expenses {

using ::lavrix::text::s;

std::optional<QString> ContratoDaPasta(db::Database& db, const QString& pasta)
{
    // An engaged but empty result, distinct from the nullopt of a folder that has no row.
    if (pasta.trimmed().isEmpty()) return QString();
    db::Query q = db.select(s("SELECT Contrato FROM Rirod_Pastas WHERE Codigo_Comp = :p"), {{s("p"), pasta.trimmed()}});
    if (!q.next()) return std::nullopt;
    return q.value(0).toString().trimmed();
}

QString ContratoMasterCliente(db::Database& db, const QString& cliente)
{
    if (cliente.trimmed().isEmpty()) return {};
    // MAX yields a single null row when nothing matches, which toString turns into an empty text.
    return db.scalar(s("SELECT MAX(Numero) FROM Rirod_Contratos WHERE Cliente = :c AND Master = 1"), {{s("c"), cliente.trimmed()}})
        .toString()
        .trimmed();
}

bool ContratoExiste(db::Database& db, const QString& contrato)
{
    return !contrato.trimmed().isEmpty()
           && !db.scalar(s("SELECT Numero FROM Rirod_Contratos WHERE Numero = :n"), {{s("n"), contrato.trimmed()}}).isNull();
}

QString ContratoDoDebite(db::Database& db, const QString& pasta, const QString& cliente)
{
    // nullopt and empty are treated alike: ContratoExiste is false for both, and a number missing
    // from Rirod_Contratos also leads to the master contract.
    const QString daPasta = ContratoDaPasta(db, pasta).value_or(QString());
    if (ContratoExiste(db, daPasta)) return daPasta;
    return ContratoMasterCliente(db, cliente);
}

DespesasContrato LeDespesasContrato(db::Database& db, const QString& contrato)
{
    DespesasContrato d;
    if (contrato.trimmed().isEmpty()) return d;
    db::Query q = db.select(s("SELECT c.Despesas, d.Codigo, d.Aut_desp FROM Rirod_Contratos c "
                              "INNER JOIN Rirod_Desp_Contrato d ON d.Contrato = c.Numero WHERE c.Numero = :n ORDER BY d.DCT_Id"),
                            {{s("n"), contrato.trimmed()}});
    bool primeira = true;
    while (q.next()) {
        // The regime repeats on the joined rows, so the first suffices; with no rows in
        // Rirod_Desp_Contrato the join is empty and d keeps its defaults.
        if (primeira) d.regime = q.value(0).toInt();
        primeira = false;
        if (!q.value(1).isNull()) d.tipos << TipoDespesaContrato{q.text(s("Codigo")).trimmed(), q.text(s("Aut_desp")).trimmed()};
    }
    return d;
}

QString DebitesMesmoValorPasta(db::Database& db, int numero, const QString& pasta, Currency valorAdv)
{
    if (pasta.trimmed().isEmpty()) return {};
    db::Query q = db.select(s("SELECT d.Numero, a.Nome FROM Rirod_Debite d INNER JOIN Rirod_Advogado a ON a.Codigo = d.Advogado "
                              "WHERE d.Pasta = :p AND d.Valor_Adv = :v AND d.Numero <> :n ORDER BY d.Numero"),
                            {{s("p"), pasta.trimmed()}, {s("v"), valorAdv.toVariant()}, {s("n"), numero}});
    QString linhas;
    while (q.next())
        linhas += s("Número Debite : ") + q.text(s("Numero")) + s("  -  Adv : ") + q.text(s("Nome")) + QLatin1Char('\r');
    return linhas;
}

} // namespace lavrix::expenses
