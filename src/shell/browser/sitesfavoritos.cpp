/*
 * Keeps each user's favourite pages and settles which address opens at login. The start page is
 * the row with Padrao = 1; the list puts it first, and the choice of address relies on that order.
 */
#include "shell/browser/sitesfavoritos.h"

#include "core/routines/installation.h"
#include "platform/db/dberror.h"
#include "platform/db/query.h"
#include "platform/text/texthelpers.h"

namespace lavrix::shell {

namespace {
using ::lavrix::text::s;
} // namespace

QStringList FavoritosUsuario(db::Database& db, const QString& usuario)
{
    // With no marked row the lowest codigo comes first and so acts as the start page.
    db::Query q = db.query(s("SELECT Site FROM Rirod_Site_Usuario WHERE Cod_Usuario = :u ORDER BY Padrao DESC, codigo"),
                           {{s("u"), usuario}});
    q.exec();
    QStringList sites;
    while (q.next()) sites << q.value(0).toString();
    return sites;
}

QString PaginaInicialFixa()
{
    return core::InstallationSettings::value(s("PaginaInicialFixa"), s("https://www.lavrix.com.br/")).toString();
}

QString PaginaInicial(db::Database& db, const QString& usuario, const QString& enderecoPadrao)
{
    const QStringList favoritos = FavoritosUsuario(db, usuario);
    // Only the first favourite is looked at; when it is blank the later ones are not tried.
    if (!favoritos.isEmpty() && !favoritos.first().trimmed().isEmpty()) return favoritos.first();
    if (!enderecoPadrao.trimmed().isEmpty() && enderecoPadrao.contains(s("http"), Qt::CaseInsensitive))
        return enderecoPadrao;
    return PaginaInicialFixa();
}

bool AdicionaFavorito(db::Database& db, const QString& usuario, const QString& site, bool padrao)
{
    try {
        // A DbError skips commit(), so the cleared mark is undone along with the refused insert.
        db::Transaction t(db);
        if (padrao)
            db.exec(s("UPDATE Rirod_Site_Usuario SET Padrao = 0 WHERE Cod_Usuario = :u AND Padrao = 1"), {{s("u"), usuario}});
        db.exec(s("INSERT INTO Rirod_Site_Usuario (Cod_Usuario, Site, Padrao) VALUES (:u, :s, :p)"),
                {{s("u"), usuario}, {s("s"), site}, {s("p"), padrao ? 1 : 0}});
        t.commit();
        return true;
    } catch (const db::DbError&) {
        return false;
    }
}

bool AjustaPaginaPadrao(db::Database& db, const QString& usuario, bool padrao, const QVariant& codigo)
{
    const bool novo = !codigo.isValid() || codigo.isNull();
    // A saved row leaves itself out, so its own mark is neither cleared nor counted. The parameter
    // :c is bound only when this text uses it.
    const QString outros = novo ? QString() : s(" AND codigo <> :c");
    db::Params p{{s("u"), usuario}};
    if (!novo) p.insert(s("c"), codigo);
    if (padrao) {
        db.exec(s("UPDATE Rirod_Site_Usuario SET Padrao = 0 WHERE Padrao = 1 AND Cod_Usuario = :u") + outros, p);
        return true;
    }
    db::Query q = db.query(s("SELECT COUNT(*) FROM Rirod_Site_Usuario WHERE Padrao = 1 AND Cod_Usuario = :u") + outros, p);
    q.exec();
    // No other marked row gives true, so the row becomes the start page; one or more gives false.
    return !(q.next() && q.value(0).toInt() > 0);
}

} // namespace lavrix::shell
