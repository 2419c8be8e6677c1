/*
 * Reads the settings row into a plain structure, passing the flag columns through one reader that
 * accepts their several spellings.
 */
#include "core/routines/configuracaorotinas.h"

#include "core/session.h"
#include "platform/db/query.h"


namespace lavrix::core {

bool LeFlag(const QVariant& valor)
{
    if (!valor.isValid() || valor.isNull()) return false;
    if (valor.metaType().id() == QMetaType::Bool) return valor.toBool();
    // Blanks and case do not matter: " s " reads as true. Other texts, such as "N", "0" or "2",
    // read as false.
    const QString t = valor.toString().trimmed().toUpper();
    return t == QLatin1String("1") || t == QLatin1String("V") || t == QLatin1String("T") ||
           t == QLatin1String("S") || t == QLatin1String("TRUE");
}

ConfiguracaoRotinas LeConfiguracaoRotinas(db::Database& db)
{
    db::Query q = db.query(QStringLiteral(
        "SELECT CliCNPJ, Mask_Num_Proc, usa_sigla_centro, usa_nova_distribuicao, SetorOutraParte, Banco "
        "FROM Rirod_Default_"));
    q.exec();
    ConfiguracaoRotinas c;
    // Without a settings row the caller gets the structure's defaults: check digits required, no
    // mask, both flags off.
    if (!q.next()) return c;
    c.cliCnpj = q.toInt(QStringLiteral("CliCNPJ"));
    c.mascaraNumeroPasta = q.text(QStringLiteral("Mask_Num_Proc")).trimmed();
    c.usaSiglaCentro = LeFlag(q.value(QStringLiteral("usa_sigla_centro")));
    c.usaNovaDistribuicao = LeFlag(q.value(QStringLiteral("usa_nova_distribuicao")));
    c.setorOutraParte = q.text(QStringLiteral("SetorOutraParte"));
    c.banco = q.text(QStringLiteral("Banco"));
    return c;
}

ConfiguracaoRotinas LeConfiguracaoRotinas() { return LeConfiguracaoRotinas(database()); }

} // namespace lavrix::core
