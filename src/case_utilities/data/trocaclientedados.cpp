/*
 * Reassigns rows from one client to another with one UPDATE per table, built from the same
 * request, so folders, expenses and time sheets are narrowed by the same client, account and
 * folder. The look-ups only read and can be called in any order before the swap. The swap opens
 * its transaction first, updates the tables, adds the audit row on the same connection and commits
 * last, so the audit row and the changes stand or fall together.
 */
#include "case_utilities/data/trocaclientedados.h"

#include "core/audit/audit.h"
#include "platform/db/sqlcondition.h"

namespace lavrix::case_utilities {

namespace {

using db::SqlCondition;

// One table's share of the swap: the new client (and account), filtered by
// the origin client, its account and the folder column of the table.
int trocaClienteNaTabela(db::Database& db, const QString& tabela, const QString& colunaPasta,
                         const PedidoTrocaCliente& p)
{
    // Table and column names are joined into the text because SQL cannot bind them; they come from
    // literals in the calls below, while the request's values go in as parameters.
    db::Params valores{{QStringLiteral("destino"), p.destino}};
    QString sql = QStringLiteral("UPDATE ") + tabela + QStringLiteral(" SET Cliente = :destino");
    if (!p.contaDestino.isEmpty()) {
        sql += QStringLiteral(", PRConta = :contadestino");
        valores.insert(QStringLiteral("contadestino"), p.contaDestino);
    }
    SqlCondition filtro = SqlCondition::equals(QStringLiteral("Cliente"), p.origem);
    if (!p.contaOrigem.isEmpty()) filtro &= SqlCondition::equals(QStringLiteral("PRConta"), p.contaOrigem);
    if (!p.pasta.isEmpty()) filtro &= SqlCondition::equals(colunaPasta, p.pasta);
    // The text and its parameters must be asked for with the same prefix, or the placeholders
    // would not match the bound names.
    sql += QStringLiteral(" WHERE ") + filtro.text(QStringLiteral("trc"));
    valores.insert(filtro.params(QStringLiteral("trc")));
    return db.exec(sql, valores);
}

} // namespace

QString NomeClienteTroca(db::Database& db, const QString& codigo)
{
    const QVariant v = db.scalar(QStringLiteral("SELECT Nome FROM Rirod_CliFor WHERE Codigo = :c"),
                                 {{QStringLiteral("c"), codigo.trimmed()}});
    // A missing row and a NULL name both come out as an empty string, so the caller cannot tell
    // them apart.
    return v.isValid() && !v.isNull() ? v.toString() : QString();
}

int ContaPastasCodigo(db::Database& db, const QString& codigoComp)
{
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_Pastas WHERE Codigo_Comp = :p"),
                     {{QStringLiteral("p"), codigoComp}})
        .toInt();
}

bool ContaIdentExiste(db::Database& db, const QString& cliente, const QString& conta)
{
    if (cliente.trimmed().isEmpty() || conta.trimmed().isEmpty()) return false;
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_ProjetoConta WHERE Cliente = :c AND Codigo = :k"),
                     {{QStringLiteral("c"), cliente}, {QStringLiteral("k"), conta}})
               .toInt() > 0;
}

ResultadoTrocaCliente GravaTrocaCliente(db::Database& db, const PedidoTrocaCliente& pedido, const QString& usuario)
{
    ResultadoTrocaCliente r;
    db::Transaction t(db);
    // Each update filters on its own table's Cliente, so changing the folders first does not hide
    // the expenses and time sheets from the next two.
    r.pastas = trocaClienteNaTabela(db, QStringLiteral("Rirod_Pastas"), QStringLiteral("Codigo_Comp"), pedido);
    if (pedido.fichasEDebites) {
        r.debites = trocaClienteNaTabela(db, QStringLiteral("Rirod_Debite"), QStringLiteral("Pasta"), pedido);
        r.fichas = trocaClienteNaTabela(db, QStringLiteral("Rirod_FichaT"), QStringLiteral("Pasta"), pedido);
    }
    const QString pasta = pedido.pasta.trimmed();
    core::GravaSegNaConexao(db, usuario, QStringLiteral("Troca_Cliente"), QStringLiteral("Alterar"), usuario,
                            pedido.destino, pasta.isEmpty() ? pedido.origem : pasta);
    t.commit();
    return r;
}

} // namespace lavrix::case_utilities
