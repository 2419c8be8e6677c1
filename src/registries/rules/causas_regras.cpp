/*
 * Answers each check with text for the user, an empty string meaning that nothing stands in the
 * way. The functions only read, so acting on the answer before saving or deleting is left to the
 * caller.
 */
#include "registries/rules/causas_regras.h"

#include "platform/db/query.h"

#include <QRegularExpression>
#include <stdexcept>

namespace lavrix::registries {

namespace {

// Table and column names cannot be bound as parameters and go into the SQL as text, so they are
// checked first: "Id_Causa" passes, "Id Causa" throws.
void checaNome(const QString& nome)
{
    static const QRegularExpression id(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!id.match(nome).hasMatch()) throw std::invalid_argument("nome de tabela ou campo inválido");
}

// Table and field are pasted into the statement unchecked, so pass only literals, as the callers
// here do; the id is bound.
bool temVinculo(db::Database& db, const char* tabela, const char* campo, const QVariant& id)
{
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = :id")
                         .arg(QString::fromLatin1(tabela), QString::fromLatin1(campo)),
                     {{QStringLiteral("id"), id}})
               .toInt() > 0;
}

// Adds the closing request only when some link was found, so an empty result still means deletion
// may go on.
QString comPedido(const QString& linhas)
{
    return linhas.isEmpty() ? QString()
                            : linhas + QStringLiteral("\nFavor apagar os vínculos antes de fazer a exclusão do registro.");
}

} // namespace

QString AvisoCodigoCausaDuplicado(db::Database& db, const QString& tabela, const QString& campoId,
                                  const QString& campoCodigo, const QString& codigo, const QVariant& id)
{
    for (const QString& n : {tabela, campoId, campoCodigo}) checaNome(n);
    // A new record has a null id, and "<> NULL" would match no row and hide the duplicate; -1
    // stands in so every stored row with another id is compared. The placeholders take table, code
    // field, id field, unlike the order of the arguments.
    db::Query q = db.select(QStringLiteral("SELECT %2, Descricao FROM %1 WHERE %2 = :c AND %3 <> :id")
                                .arg(tabela, campoCodigo, campoId),
                            {{QStringLiteral("c"), codigo.trimmed()},
                             {QStringLiteral("id"), id.isNull() ? QVariant(-1) : id}});
    if (!q.next()) return {};
    return QStringLiteral("O Código \"") + codigo.trimmed() +
           QStringLiteral("\" já está cadastrado no sistema. Registro: \"") + q.value(0).toString().trimmed() +
           QStringLiteral(" - ") + q.value(1).toString().trimmed() + QLatin1Char('"');
}

QString ValidaExclusaoCausaPedir(db::Database& db, const QVariant& idCausaPedir)
{
    QString linhas;
    // The tests do not stop at the first hit, so the user sees all kinds of link at once.
    if (temVinculo(db, "Rirod_CausaPedir_Objeto_Assoc", "Id_Causa_Pedir", idCausaPedir))
        linhas += QStringLiteral("Este registro já está vinculado com um ou mais Objetos.\n");
    if (temVinculo(db, "Rirod_CausaPedir_Setor_Assoc", "Id_Causa_Pedir", idCausaPedir))
        linhas += QStringLiteral("Este registro já está vinculado com um ou mais Setores de Custo.\n");
    if (temVinculo(db, "Rirod_CausaPedir_CausaReal_Assoc", "Id_Causa_Pedir", idCausaPedir))
        linhas += QStringLiteral("Este registro já está vinculado com uma ou mais Causas Reais.\n");
    return comPedido(linhas);
}

QString ValidaExclusaoCausaReal(db::Database& db, const QVariant& idCausaReal)
{
    if (!temVinculo(db, "Rirod_CausaPedir_CausaReal_Assoc", "Id_Causa_Real", idCausaReal)) return {};
    return comPedido(QStringLiteral("Este registro já está vinculado com uma ou mais Causas de Pedir.\n"));
}

} // namespace lavrix::registries
