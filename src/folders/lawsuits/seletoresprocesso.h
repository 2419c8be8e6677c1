#pragma once
// What the lawsuit panel's choosers offer (courts, divisions, division types,
// districts and movement codes), narrowed by the choices already made, the
// folder's sector, the court link tables (VinculoTribunais) and the user's
// profile rules. Each answers the codes offered; nullopt offers every row.
// Every value is bound.
#include "platform/db/database.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace lavrix::folders {

// The group levels of a sector code ("01.02.03" gives "01.02." and "01.").
QStringList NiveisSetor(const QString& setor);

// The placement a court must serve.
struct LocalTribunal {
    QString uf;
    QString comarca; // the district's city name
    QString instancia;
    QString setor;   // the folder's sector
};

// The courts offered for the lawsuit row (TForm_Pastas.FiltraTribunaisPorLocal,
// or the link tables when vinculoTribunais is on and the folder has a
// sector), within the user's court rule. A court serves the district when its
// Comarca holds the city name, the city's id, or nothing.
QStringList TribunaisOferecidos(db::Database& db, const LocalTribunal& local, bool vinculoTribunais);

// The active divisions offered at the court: with vinculoTribunais, those
// whose type is linked to the court or to no court; otherwise those within
// the court's division limits (Limite).
QStringList VarasOferecidas(db::Database& db, const QString& tribunal, bool vinculoTribunais);
// The active division types offered (linked to the court or to no court
// with vinculoTribunais and a court).
QStringList TiposVaraOferecidos(db::Database& db, const QString& tribunal, bool vinculoTribunais);
// The districts of the state (or without one); nullopt without a state.
std::optional<QStringList> ComarcasOferecidas(db::Database& db, const QString& uf);
// The instances of the user's instance rule; nullopt without a rule.
std::optional<QStringList> InstanciasOferecidas();
// The movement codes for a lawsuit: with vinculoMovimentacaoSetor the active
// ones used by lawsuits; otherwise, with a folder sector, the active ones
// used by lawsuits whose cost sector begins with the sector, is empty or is
// one of its group levels; without a sector every code (nullopt).
std::optional<QStringList> CodigosMovOferecidos(db::Database& db, const QString& setor, bool vinculoMovimentacaoSetor);

} // namespace lavrix::folders
