/*
 * Runs short independent reads for the contract billing screen, each returning plain values with
 * no state kept between calls. Missing rows and blank settings become defaults here, so callers
 * get an empty text, a false flag or nullopt.
 */
#include "billing/data/consultasfatcont.h"

#include "platform/db/query.h"
#include "platform/text/texthelpers.h"

namespace lavrix::billing::dados {

using ::lavrix::text::s;

QList<QPair<QString, QString>> unidadesFatCont(db::Database& db)
{
    QList<QPair<QString, QString>> out;
    db::Query q = db.select(s("SELECT Codigo, Descricao FROM Rirod_Unidade ORDER BY Codigo"));
    while (q.next()) out.append({q.text(s("Codigo")), q.text(s("Descricao"))});
    return out;
}

QHash<QString, QString> descricoesSetores(db::Database& db)
{
    QHash<QString, QString> out;
    db::Query q = db.select(s("SELECT Codigo, Descricao FROM Rirod_Setor"));
    while (q.next()) out.insert(q.text(s("Codigo")), q.text(s("Descricao")));
    return out;
}

std::optional<int> diaFaturamentoCliente(db::Database& db, const QString& cliente)
{
    db::Query q = db.select(s("SELECT DiaFat FROM Rirod_CliFor WHERE Codigo = :c"), {{s("c"), cliente}});
    if (!q.next()) return std::nullopt;
    // toInt gives 0 for text that is blank or not a number, so " 15 " is day 15 and "" is 0.
    return q.text(s("DiaFat")).trimmed().toInt();
}

QStringList moedasFatCont(db::Database& db)
{
    // Seeding the list puts "R$" first, and the contains test below keeps the registry's own "R$"
    // from repeating it. That test also catches symbols differing only in outer blanks, which
    // DISTINCT lets through.
    QStringList out{s("R$")};
    db::Query q = db.select(s("SELECT DISTINCT Simbolo FROM Rirod_Moeda WHERE Simbolo IS NOT NULL ORDER BY Simbolo"));
    while (q.next())
        if (const QString m = q.text(s("Simbolo")).trimmed(); !m.isEmpty() && !out.contains(m)) out << m;
    return out;
}

QString moedaContratoFatCont(db::Database& db, const QString& contrato)
{
    if (contrato.isEmpty()) return {};
    return db.scalar(s("SELECT Moeda FROM Rirod_Contratos WHERE Numero = :n"), {{s("n"), contrato}}).toString().trimmed();
}

AjustesGeracaoFatCont ajustesGeracaoFatCont(db::Database& db)
{
    AjustesGeracaoFatCont a;
    db::Query q = db.select(s("SELECT RetemCRDtEmissao, DataFatMov FROM Rirod_Default_ ORDER BY Id LIMIT 1"));
    // Without a settings row both choices stay false.
    if (!q.next()) return a;
    a.retemDataEmissao = q.toInt(s("RetemCRDtEmissao")) != 0;
    // Only whether the column is filled counts, not its value.
    a.marcaMovimentos = !q.isNull(s("DataFatMov"));
    return a;
}

} // namespace lavrix::billing::dados
