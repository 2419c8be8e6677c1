#pragma once
// Importing the support desk's billable progress entries as time sheets:
// each entry with a client and a lawyer goes through the review's full
// saving path (checks and valuation, no questions); one without is logged
// and skipped. A refusal stops the run; the entries saved so far stay, and
// only those may be marked migrated in the support desk.
#include "timesheets/data/fontesuporte.h"
#include "timesheets/rules/gravacaoficha.h"

#include <functional>

namespace lavrix::timesheets {

struct ContextoSuporte {
    UsuarioFicha usuario;
    QDateTime agora;
    QString setorPadrao; // Centro of the settings
    std::function<void(const QString&)> registra; // one log line
    std::function<void()> avanca;                 // one row done
};

struct ResultadoSuporte {
    QString marca;          // "SUP" + DDMMYYHHNNSS
    QList<int> numeros;     // the time sheets saved
    QList<int> migraveis;   // the support entries they came from
    QString recusa;         // the refusal that stopped the run
    bool interrompida = false;
};

QString MarcaSuporte(const QDateTime& agora);
// The time sheet an entry makes under the mark.
FichaTempo FichaDoSuporte(const LinhaSuporte& l, const QString& marca, const ContextoSuporte& c);
ResultadoSuporte ImportaSuporte(db::Database& db, const std::vector<LinhaSuporte>& linhas, const ContextoSuporte& c);

} // namespace lavrix::timesheets
