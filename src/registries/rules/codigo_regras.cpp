/*
 * Answers whether a service or expense type is in use by counting the rows that name it, through
 * one shared helper, and looks after the default flag and the check of a new expense code. The
 * usage questions change nothing; AtualizaServicoPadrao is the one function here that writes.
 */
#include "registries/rules/codigo_regras.h"

namespace lavrix::registries {

namespace {

// Whether tabela.coluna holds the value; false while the table or the
// column does not exist yet.
bool usado(db::Database& db, const QString& tabela, const QString& coluna, const QString& valor)
{
    if (!db.tableExists(tabela) || !db.columnExists(tabela, coluna)) return false;
    // Table and column names cannot be bound, so they are placed in the text and must be fixed
    // names of the program; the value is bound.
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = :v").arg(tabela, coluna),
                     {{QStringLiteral("v"), valor}})
               .toInt() > 0;
}

} // namespace

void AtualizaServicoPadrao(db::Database& db, const QString& codigo)
{
    // The given code's own flag is not set here, and rows already at 0 are not rewritten.
    db.exec(QStringLiteral("UPDATE Rirod_Codigo SET padrao = 0 WHERE Codigo <> :c AND padrao <> 0"),
            {{QStringLiteral("c"), codigo}});
}

bool VerificaVinculo(db::Database& db, const QString& codigo)
{
    return usado(db, QStringLiteral("Rirod_Ft_Contrato"), QStringLiteral("Tipo_Servico"), codigo);
}

bool ServicoEmFichas(db::Database& db, const QString& codigo)
{
    return usado(db, QStringLiteral("rirod_fichat"), QStringLiteral("tipo"), codigo);
}

bool TipoDebiteEmDebites(db::Database& db, const QString& codigo)
{
    return usado(db, QStringLiteral("rirod_debite"), QStringLiteral("tipodeb"), codigo);
}

QString RecusaNovoCodigoTipoDebite(db::Database& db, const QString& novo)
{
    constexpr int kTamanho = 15;
    // A code of 15 characters passes and one of 16 is refused before the table is queried.
    if (novo.size() > kTamanho)
        return QStringLiteral("O tamanho máximo do código é de %1 caracteres!").arg(kTamanho);
    if (db.scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_TipoDebite WHERE Codigo = :c"), {{QStringLiteral("c"), novo}})
            .toInt() > 0)
        return QStringLiteral("Código já cadastrado!");
    return {};
}

} // namespace lavrix::registries
