#pragma once
// Robot events into folder movements: the movement code found by keyword and
// the import of one event with its mark.
#include "monitoring/record/eventovigilo.h"
#include "platform/db/database.h"

#include <functional>

namespace lavrix::monitoring {

// The code of the rule with the longest keyword the text contains, compared
// literally under fold() (no wildcards), ties by the lower rule id. The
// hearing keyword and the catch-all "Todas" never match here. Empty: none.
QString RetCodMovPalavra(const QList<RegraMovPalavra>& regras, const QString& texto);
// The code of the hearing rule "[PROX.AUDIENCIA]"; empty when none.
QString RetCodMovProximaAudiencia(const QList<RegraMovPalavra>& regras);
// The keyword's code, else the code of the catch-all rule "Todas"; empty
// when neither (the caller asks the user).
QString CodMovEvento(const QList<RegraMovPalavra>& regras, const QString& texto);

struct ResultadoImportacaoEvento {
    int ident = 0;          // the new movement; 0 when none was made
    bool jaVinculada = false; // a linked movement existed: only the mark
};

// One event into its folder, in one transaction: when a movement linked to
// the event exists only the mark is refreshed; otherwise the movement
// (date of the event, text, the folder's lawyer, the code, the link) goes
// through the movement writer as a monitoring movement, then the mark. A
// movement the rules drop silently still marks the event. Errors roll the
// event back and reach the caller.
ResultadoImportacaoEvento ImportarMovimentacao(db::Database& db, const EventoVigilo& evento, const QString& codMov);

// One event of a run with the movement code chosen for it (unused when a
// movement is already linked to the event).
struct EventoAImportar {
    EventoVigilo evento;
    QString codMov;
};

struct ResultadoImportacaoEventos {
    int importados = 0;     // events done (a movement made, or only the mark), committed
    bool cancelado = false; // cancelled: nothing written
    QString erro;           // the failure that stopped the run: that event is undone, those before it stay
};

// The events in order, as ImportarMovimentacao imports each, in one
// transaction with a savepoint per event: the texts, the links and the
// folders are read once for the whole list, and an event whose movement or
// mark fails is undone alone, stops the run and the events before it are
// committed. avanca (when given) is asked after each event; false rolls
// the whole run back. Nothing is asked of the user here.
ResultadoImportacaoEventos ImportarMovimentacoes(db::Database& db, const QList<EventoAImportar>& eventos,
                                                 const std::function<bool(int feitos, int total)>& avanca = {});

} // namespace lavrix::monitoring
