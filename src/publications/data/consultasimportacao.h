#pragma once
// The reads of the import screen: the statements of its record sets and the
// single values its buttons look up, by what they answer.
#include "platform/db/database.h"

#include <QString>
#include <QStringList>
#include <QVariant>

namespace lavrix::publications {

// The providers that have stored publications, in name order.
QStringList NomesPublicadores(db::Database& db);

// The record sets: the RodOdu services log (pending rows or the others),
// the work table in order (whole, or with a decision matching :Decisao),
// the Data Venia table and the work table's printout rows.
QString SqlLogRodOdu(bool pendentes);
QString SqlTrabalho();
QString SqlTrabalhoPorDecisao();
QString SqlDataVenia();
QString SqlImpressaoTrabalho();
// A stored publication's treatment history (parameter :id), newest first.
QString SqlHistoricoPublicacao();

// One work-table row's decision text, folder and lawsuit number.
QString DecisaoTrabalho(db::Database& db, int sequencial);
QString PastaTrabalho(db::Database& db, int sequencial);
QString NumProcessoTrabalho(db::Database& db, int sequencial);
// A folder's lawyer; a stored publication's text and folder.
QString AdvogadoPasta(db::Database& db, const QString& pasta);
QString TextoPublicacao(db::Database& db, const QVariant& id);
QString PastaPublicacao(db::Database& db, const QVariant& id);

} // namespace lavrix::publications
