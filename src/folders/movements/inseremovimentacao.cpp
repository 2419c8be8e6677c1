/*
 * Builds and runs the insert of a movement from a map of columns, then lets the registered rules
 * accept, drop or refuse it before the commit. The overload for the common columns looks up the
 * folder's id and goes through the same path. Rows that a record set has already stored take the
 * separate rule call, where a silent drop becomes an exception because its caller holds the
 * transaction.
 */
#include "folders/movements/inseremovimentacao.h"

#include "core/serviceregistry.h"
#include "core/session.h"

#include <QStringList>
#include <algorithm>
#include <stdexcept>

namespace lavrix::folders {

namespace {

// The columns a caller may give, as the table spells them.
const QStringList& colunasPermitidas()
{
    // Column names cannot be bound as parameters and end up in the SQL text, so only names from
    // this list get there. A new column of the table must be added here before callers can give
    // it.
    static const QStringList lista{
        QStringLiteral("Codigo_Comp"),   QStringLiteral("id_pasta"),         QStringLiteral("Data"),
        QStringLiteral("Data_Mov"),      QStringLiteral("Advogado"),         QStringLiteral("CodMov"),
        QStringLiteral("Descisao"),      QStringLiteral("Descricao"),        QStringLiteral("Valor"),
        QStringLiteral("MCliente"),      QStringLiteral("Documento"),        QStringLiteral("documento_criado"),
        QStringLiteral("faturada"),      QStringLiteral("Tribunal"),         QStringLiteral("Arquivado"),
        QStringLiteral("M_Distribuicao"), QStringLiteral("Prazo"),           QStringLiteral("Exportado"),
        QStringLiteral("prazo_origem"),  QStringLiteral("Obs_expl"),         QStringLiteral("Debite"),
        QStringLiteral("FichaT"),        QStringLiteral("moeda_correcao"),   QStringLiteral("Fatura"),
        QStringLiteral("D_Codigo"),      QStringLiteral("codigo_hist_Pluvo"), QStringLiteral("Valor_SaldoConta"),
        QStringLiteral("integracao"),    QStringLiteral("integracao_ident"), QStringLiteral("chaveSync"),
        QStringLiteral("integracao_id"), QStringLiteral("Md5Pub")};
    return lista;
}

} // namespace

// Column names and the folder code are checked before the transaction opens, so a
// std::invalid_argument leaves the database untouched.
int InsereMovimentacao(db::Database& db, const QVariantMap& colunas, core::OrigemMovimentacao origem, const QString& usuario)
{
    QStringList nomes;
    QStringList marcas;
    db::Params params;
    for (auto it = colunas.begin(); it != colunas.end(); ++it) {
        const QStringList& permitidas = colunasPermitidas();
        // Case is ignored in the match and the list's spelling is used in the statement. Keys
        // Codigo_Comp and codmov, for instance, give (Codigo_Comp, CodMov) VALUES (:c0, :c1).
        const auto achada = std::find_if(permitidas.begin(), permitidas.end(), [&](const QString& c) {
            return c.compare(it.key(), Qt::CaseInsensitive) == 0;
        });
        if (achada == permitidas.end()) throw std::invalid_argument("Rirod_ProcMov: coluna desconhecida " + it.key().toStdString());
        // Numbered by the names gathered so far, so it must be built before the name is appended;
        // the three lists then stay in step.
        const QString marca = QStringLiteral("c%1").arg(nomes.size());
        nomes << *achada;
        marcas << QLatin1Char(':') + marca;
        params.insert(marca, it.value());
    }
    // This lookup is case-sensitive, unlike the match above: the folder has to be given as
    // Codigo_Comp. Blank text counts as missing.
    if (colunas.value(QStringLiteral("Codigo_Comp")).toString().trimmed().isEmpty())
        throw std::invalid_argument("Rirod_ProcMov: Codigo_Comp obrigatório");

    db::Transaction t(db);
    const int ident = db.scalar(QStringLiteral("INSERT INTO Rirod_ProcMov (") + nomes.join(QStringLiteral(", ")) +
                                    QStringLiteral(") VALUES (") + marcas.join(QStringLiteral(", ")) +
                                    QStringLiteral(") RETURNING Ident"),
                                params)
                          .toInt();
    // The rules run on the stored row, whose Ident they receive, while it can still be undone.
    // With no rules registered the movement is simply committed.
    if (auto* regras = core::service<core::RegrasMovimentacao>()) {
        const core::MovimentacaoInserida mov{ident, usuario.isEmpty() ? core::session().userCode : usuario, origem};
        if (!regras->AplicaRegras(db, mov)) return 0; // the transaction rolls back
    }
    t.commit();
    return ident;
}

// The id lookup runs before the insert's transaction opens. No user is passed on, so the rules see
// the logged one.
int InsereMovimentacao(db::Database& db, const NovaMovimentacao& mov, core::OrigemMovimentacao origem)
{
    const QVariant idPasta = db.scalar(QStringLiteral("SELECT id_pasta FROM Rirod_Pastas WHERE Codigo_Comp = :p"),
                                       {{QStringLiteral("p"), mov.pasta}});
    return InsereMovimentacao(db,
                              {{QStringLiteral("Codigo_Comp"), mov.pasta},
                               {QStringLiteral("id_pasta"), idPasta},
                               {QStringLiteral("Advogado"), mov.advogado},
                               {QStringLiteral("CodMov"), mov.codMov},
                               {QStringLiteral("Data"), mov.data},
                               {QStringLiteral("Descricao"), mov.descricao},
                               {QStringLiteral("Documento"), mov.documento}},
                              origem);
}

// The row is already stored in the caller's transaction, so returning 0 would not remove it. The
// exception must reach that writer for the insert to be rolled back.
void AplicaRegrasMovimentacao(db::Database& db, int ident, core::OrigemMovimentacao origem)
{
    auto* regras = core::service<core::RegrasMovimentacao>();
    if (!regras) return;
    if (!regras->AplicaRegras(db, {ident, core::session().userCode, origem}))
        throw core::MovimentacaoRecusada(QStringLiteral("Movimentação recusada pelas regras do contrato."));
}

} // namespace lavrix::folders
