#pragma once
// Each user's favourite web pages (Rirod_Site_Usuario), one of them the
// user's start page, shown when the program starts with MostraBrowser on.
#include "platform/db/database.h"

#include <QString>
#include <QStringList>

namespace lavrix::shell {

// The user's favourites, the start page first.
QStringList FavoritosUsuario(db::Database& db, const QString& usuario);

// The address shown at login: the user's first favourite when it is not
// blank; else the default address (SiteDefaultLoginAllUsers) when it holds
// "http" in any letter case; else the installation's fixed start page.
QString PaginaInicial(db::Database& db, const QString& usuario, const QString& enderecoPadrao);
// The installation's fixed start page (setting "PaginaInicialFixa").
QString PaginaInicialFixa();

// Adds a favourite; as the start page, the user's previous start page is
// cleared first, in the same transaction. False (nothing changed) when the
// database refuses the row.
bool AdicionaFavorito(db::Database& db, const QString& usuario, const QString& site, bool padrao);

// The start-page rule before a favourite is posted: marked, it clears the
// user's other start pages; not marked while the user has no start page
// (other than the row itself, `codigo`; null for a new row), it becomes
// the start page. Answers the mark to post.
bool AjustaPaginaPadrao(db::Database& db, const QString& usuario, bool padrao, const QVariant& codigo);

} // namespace lavrix::shell
