#pragma once
// The robot's result tables (Rirod_PluvoHistorico, Rirod_PluvoMovimento)
// read over the firm's folders, and the links between an event and the
// folder movement made from it (Rirod_ProcMov.codigo_hist_Pluvo holds the
// event's local codigo).
#include "monitoring/record/eventovigilo.h"
#include "platform/db/database.h"

#include <QHash>
#include <QPair>
#include <QSet>
#include <optional>

namespace lavrix::monitoring {

// The events of monitored instances that belong to a folder, filtered,
// newest first, without duplicates.
QList<EventoVigilo> PesquisaEventosVigilo(db::Database& db, const FiltroEventosVigilo& filtro);
// The full text of one event (empty when the event is gone).
QString TextoEventoVigilo(db::Database& db, qlonglong codigo);
// Per monitored instance (status, process, level) the count of events
// received, by status and process.
QList<LinhaSintetica> ConsultaSinteticaVigilo(db::Database& db, const FiltroSintetico& filtro);
// The full texts of the events by codigo, in one read for the whole list
// (an event gone has none).
QHash<qlonglong, QString> TextosEventosVigilo(db::Database& db, const QList<qlonglong>& codigos);
// Of the events, those a movement is already linked to, in one read.
QSet<qlonglong> EventosComMovimentacao(db::Database& db, const QList<qlonglong>& codigos);
// The id_pasta of the folders by Codigo_Comp, in one read (a folder gone
// has none).
QHash<QString, QVariant> IdsPastasVigilo(db::Database& db, const QStringList& pastas);
// The folder of a movement already linked to the event, if any.
std::optional<QString> MovimentacaoJaImportada(db::Database& db, qlonglong codigo);
// The Ident of the movement linked to the event; 0 when none.
int RetCodMovimento(db::Database& db, qlonglong codigo);
// Marks the event imported at the database's current time.
void MarcaEventoImportado(db::Database& db, qlonglong codigo);
// Every movement keyword rule with its code, by ICM_Id.
QList<RegraMovPalavra> RegrasMovPalavra(db::Database& db);

} // namespace lavrix::monitoring
