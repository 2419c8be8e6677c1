#include "expenses/data/debiteimpressoradados.h"

#include "platform/db/query.h"
#include "platform/db/sqlcondition.h"

namespace lavrix::expenses {

std::optional<ClienteImpressora> ClienteDaContaImpressora(db::Database& db, int conta)
{
    // The short code is text of up to 20 digits: the account's code with
    // every count of leading zeros that fits, all bound.
    QVariantList formas;
    const QString numero = QString::number(conta);
    if (conta >= 0)
        for (int largura = int(numero.size()); largura <= 20; ++largura) formas << numero.rightJustified(largura, QLatin1Char('0'));
    else
        formas << numero;
    const db::SqlCondition formaCurta = db::SqlCondition::in(QStringLiteral("Short_code"), formas);
    db::Query q = db.select(QStringLiteral("SELECT Codigo, PConta, SolicitanteDB, Status FROM Rirod_CliFor WHERE TipoCF IN ('C', 'A')") +
                                formaCurta.andClause() + QStringLiteral(" ORDER BY Codigo"),
                            formaCurta.params());
    if (!q.next()) return std::nullopt;
    const QString status = q.text("Status");
    return ClienteImpressora{q.text("Codigo"), q.value("PConta").toInt() == 1, q.value("SolicitanteDB").toInt() != 0,
                             status.isEmpty() || status == QLatin1String("Ativo")};
}

} // namespace lavrix::expenses
