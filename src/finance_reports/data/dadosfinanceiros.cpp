/*
 * Reads bank accounts, opening balances, record currencies and payments, each function running one
 * statement with bound values and keeping nothing between calls.
 */
#include "finance_reports/data/dadosfinanceiros.h"

#include "platform/db/query.h"

namespace lavrix::finance_reports {

ContasPermitidas LeContasPermitidas(db::Database& db, bool restringeUsuarioUnidadeBanco, const QString& unidadeUsuario,
                                    bool todasUnidades)
{
    // nullopt means no restriction, while an empty list means that no account is permitted.
    // Callers must keep the two apart, or a user whose unit has no account would see them all.
    if (!restringeUsuarioUnidadeBanco || todasUnidades || unidadeUsuario.trimmed().isEmpty()) return std::nullopt;
    QStringList contas;
    db::Query q = db.select(QStringLiteral("SELECT Codigo FROM rirod_banco WHERE Unidade = :u ORDER BY Codigo"),
                            {{QStringLiteral("u"), unidadeUsuario.trimmed()}});
    while (q.next()) contas << q.text(QStringLiteral("Codigo")).trimmed();
    return contas;
}

SaldoAnteriorConta LeSaldoAnteriorConta(db::Database& db, const QString& conta)
{
    db::Query q = db.select(QStringLiteral("SELECT DataSdAnt, ValorSdAnt FROM rirod_banco WHERE Codigo = :c"),
                            {{QStringLiteral("c"), conta.trimmed()}});
    // An unknown account gives a null date and a default amount, not an error.
    if (!q.next()) return {};
    return {q.dateTime(QStringLiteral("DataSdAnt")), q.money(QStringLiteral("ValorSdAnt"))};
}

QString LeMoedaRegistro(db::Database& db, int cprIdent)
{
    return db.scalar(QStringLiteral("SELECT Moeda FROM Rirod_ContaPR WHERE Cpr_ident = :i"), {{QStringLiteral("i"), cprIdent}})
        .toString();
}

QList<BaixaDoRegistro> LeBaixasDoRegistro(db::Database& db, int cprIdent)
{
    QList<BaixaDoRegistro> r;
    // B_Ident fixes the sequence; without the ORDER BY the database may return the payments in any
    // order.
    db::Query q = db.select(QStringLiteral("SELECT Valor, Desconto, moeda, dataCambioBX, valorCambioBX FROM Rirod_ContPrBx "
                                           "WHERE Ident_Cpr = :i ORDER BY B_Ident"),
                            {{QStringLiteral("i"), cprIdent}});
    while (q.next())
        r << BaixaDoRegistro{q.money(QStringLiteral("Valor")), q.money(QStringLiteral("Desconto")), q.text(QStringLiteral("moeda")),
                             q.dateTime(QStringLiteral("dataCambioBX")), q.money(QStringLiteral("valorCambioBX"))};
    return r;
}

} // namespace lavrix::finance_reports
