/*
 * Derives the parent group from the text of a hierarchical code and looks it up in the same table,
 * either to allow a save or to fetch the group's description. Both lookups check the table and
 * column names first, because these become part of the SQL text.
 */
#include "registries/rules/consistegrupo.h"

#include "platform/dataset/recordset.h"
#include "platform/db/dberror.h"
#include "platform/ui/prompt.h"

namespace lavrix::registries {

namespace {

void checaNomes(const QString& tabela, const QString& campo)
{
    if (!db::isIdentifier(tabela) || !db::isIdentifier(campo))
        throw std::invalid_argument("ConsisteGrupo: nome de tabela ou campo inválido");
}

} // namespace

QString GrupoExigido(const QString& codigo)
{
    // Dropping the last character first lets a group code find its own parent: "1.1.01" gives
    // "1.1.", "1.1." gives "1.", and "1." gives "".
    QString resto = codigo.left(codigo.size() - 1);
    while (!resto.isEmpty() && !resto.endsWith(QLatin1Char('.'))) resto.chop(1);
    return resto;
}

bool ConsisteGrupo(db::Database& db, const QString& tabela, const QString& campo, const QString& codigo,
                   bool editando)
{
    // This returns before the names are checked, so a wrong table name throws only while editing.
    if (!editando) return true;
    checaNomes(tabela, campo);
    const QString grupo = GrupoExigido(codigo);
    if (grupo.isEmpty()) return true;
    const QVariant achado = db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = :g").arg(tabela, campo),
                                      {{QStringLiteral("g"), grupo}});
    if (achado.toInt() > 0) return true;
    ui::error(QStringLiteral("Grupo ou Subgrupo não cadastrado"));
    return false;
}

QString DescricaoGrupo(db::Database& db, const QString& tabela, const QString& campo, const QString& codigo)
{
    checaNomes(tabela, campo);
    const QString grupo = GrupoExigido(codigo);
    if (grupo.isEmpty()) return {};
    return db.scalar(QStringLiteral("SELECT Descricao FROM %1 WHERE %2 = :g").arg(tabela, campo),
                     {{QStringLiteral("g"), grupo}})
        .toString();
}

} // namespace lavrix::registries
