#pragma once
// The rules of saved report filters that need no screen: which controls a
// family stores, which radio groups keep their index, and what of a stored
// filter may come back. A stored list item is never read back as SQL: the
// direct-filter lines come back only with fields of their view's catalogue,
// the column lists only with the catalogue's columns.
#include "core/routines/filtrorelatorio.h"

#include <QHash>
#include <QList>
#include <QString>
#include <optional>

namespace lavrix::reports {

// Whether a control of that class and name gives a row for the family
// (the filter-composition controls of the direct filters never do).
bool ControleGravadoFiltro(core::FamiliaFiltro familia, const QString& tipo, const QString& nome);
// Whether a radio group stores its item index (the others store 0).
bool RadioGuardaIndiceFiltro(core::FamiliaFiltro familia, const QString& nome);
// Whether the family stores and restores list boxes.
bool FamiliaGuardaListas(core::FamiliaFiltro familia);

// The lines read back, each condition's field checked against the
// catalogue of the view its list belongs to (visaoDaLista: list name to
// view name). Lists the owner no longer has are dropped, and a condition
// whose field left the catalogue (or that no direct filter offers).
QList<core::ListaFiltroDireto> ConfereFiltrosDiretos(const QList<core::ListaFiltroDireto>& lidas,
                                                     const QHash<QString, QString>& visaoDaLista);

// The column of a stored ordering or grouping item when the view's
// catalogue has it: "Campo", "P.Campo", with " DESC"/" ASC" after it, or
// an older "convert(varchar (8000), P.Campo)" unwrapped to its column;
// nullopt for anything else.
std::optional<QString> ColunaCatalogoFiltro(const QString& visao, const QString& item);

} // namespace lavrix::reports
