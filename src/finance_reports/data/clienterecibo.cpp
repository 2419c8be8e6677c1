/*
 * Finds one client by its code, narrowed by a unit prefix when one is given, and returns its
 * trimmed name and address fields, or nullopt when no row fits.
 */
#include "finance_reports/data/clienterecibo.h"

#include "platform/db/query.h"
#include "platform/db/sqlcondition.h"

namespace lavrix::finance_reports {

std::optional<ClienteRecibo> LeClienteRecibo(db::Database& db, const QString& codigo, const QString& unidade)
{
    QString sql = QStringLiteral("SELECT Clientes.Razao, Clientes.Endereco, Clientes.Bairro, Clientes.Cidade, Clientes.Cep, "
                                 "Clientes.UF, Clientes.Contato, Codigo AS Cliente FROM VW_Rirod_Clientes Clientes "
                                 "WHERE Codigo = :cod");
    db::Params p{{QStringLiteral("cod"), codigo.trimmed()}};
    if (!unidade.trimmed().isEmpty()) {
        // The parentheses keep the OR branches under the code test; without them, any client
        // lacking a unit would match.
        sql += QStringLiteral(" AND (Clientes.Unidade LIKE :un ESCAPE '\\' OR Clientes.Unidade IS NULL OR Clientes.Unidade = '')");
        // The wildcard is added after escaping, so a % or _ inside the unit stays literal.
        p.insert(QStringLiteral("un"), db::escapeLike(unidade.trimmed()) + QLatin1Char('%'));
    }
    db::Query q = db.select(sql, p);
    if (!q.next()) return std::nullopt;
    const auto t = [&q](const char* c) { return q.value(QString::fromLatin1(c)).toString().trimmed(); };
    return ClienteRecibo{t("Cliente"), t("Razao"), t("Endereco"), t("Bairro"), t("Cidade"), t("Cep"), t("UF"), t("Contato")};
}

} // namespace lavrix::finance_reports
