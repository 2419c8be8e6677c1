/*
 * Loads the invoice data needed for bank slips and finds the bank account to charge through. The
 * invoices come from one query and are then put back in the caller's order.
 */
#include "invoices/data/cobrancanotaf.h"

#include "invoices/data/registronotaf.h"
#include "platform/db/query.h"

#include <QHash>

namespace lavrix::invoices {

QList<NotaCobranca> LeNotasCobranca(db::Database& db, const QStringList& numeros)
{
    QStringList lista;
    for (const QString& n : numeros)
        if (!n.trimmed().isEmpty()) lista << n.trimmed();
    // Blank numbers are dropped first; with none left there is nothing to query.
    if (lista.isEmpty()) return {};
    const db::SqlCondition onde = CondicaoNotas(QStringLiteral("Numero"), lista);
    // Without COALESCE a single NULL would make the whole net value NULL. With Valor 1000,
    // Retencoes 60 and Desconto NULL, liquido is 940.
    auto q = db.select(QStringLiteral("SELECT Numero, Fatura, nossonumero, Numero_NFSE, Cliente, Unidade, UsaPRConta, "
                                      "ContratoPRConta, PRConta, Vencimento, COALESCE(Valor, 0) - COALESCE(Retencoes, 0) - "
                                      "COALESCE(Desconto, 0) AS liquido FROM Rirod_NotaF WHERE ") +
                           onde.text(),
                       onde.params());
    // The query has no ORDER BY, so rows are kept by trimmed number and picked in the order of
    // lista. A number given twice comes out twice.
    QHash<QString, NotaCobranca> lidas;
    while (q.next()) {
        NotaCobranca n;
        n.numero = q.text(QStringLiteral("Numero")).trimmed();
        n.fatura = q.text(QStringLiteral("Fatura"));
        n.nossoNumero = q.text(QStringLiteral("nossonumero"));
        n.nfse = q.text(QStringLiteral("Numero_NFSE"));
        n.cliente = q.text(QStringLiteral("Cliente"));
        n.unidade = q.text(QStringLiteral("Unidade"));
        // The contract and account stay empty unless the flag is exactly 1, even when the columns
        // hold values.
        if (q.toInt(QStringLiteral("UsaPRConta")) == 1) {
            n.contrato = q.text(QStringLiteral("ContratoPRConta"));
            n.conta = q.text(QStringLiteral("PRConta"));
        }
        n.vencimento = q.date(QStringLiteral("Vencimento"));
        n.valorLiquido = q.money(QStringLiteral("liquido"));
        lidas.insert(n.numero, n);
    }
    QList<NotaCobranca> saida;
    for (const QString& n : lista)
        if (lidas.contains(n)) saida << lidas.value(n);
    return saida;
}

QString ContaBancariaNotaF(db::Database& db, const QString& unidade)
{
    if (!unidade.trimmed().isEmpty()) {
        // MIN gives NULL when the unit has no account, which becomes an empty text and leads to
        // the default below.
        const QString conta = db.scalar(QStringLiteral("SELECT MIN(Codigo) FROM rirod_banco WHERE Unidade = :u"),
                                        {{QStringLiteral("u"), unidade.trimmed()}})
                                  .toString()
                                  .trimmed();
        if (!conta.isEmpty()) return conta;
    }
    return db.scalar(QStringLiteral("SELECT Banco FROM Rirod_Default_")).toString().trimmed();
}

} // namespace lavrix::invoices
