#pragma once
// What the folder record does with the monitoring: the folder's current
// lawsuit enrolled in the folder's rule on every save (the lawsuits of a
// replaced rule queued for removal), and the status line of an instance row.
// Both reach the folder screen through its steps (folders::ganchosPasta()).
#include "folders/record/ganchospasta.h"
#include "monitoring/record/regravigilo.h"
#include "platform/db/database.h"

#include <QDateTime>
#include <QVariant>
#include <optional>

namespace lavrix::monitoring {

// The folder's rule as the save sees it.
struct RegraDaPasta {
    QString pasta;                // Codigo_Comp
    QVariant regra;               // Cod_Regra being written
    QVariant regraGravada;        // Cod_Regra as stored before this edit
    bool emEdicao = false;        // an edit of a stored folder (not an insert)
};

// Enrolment of the folder's current lawsuit in its rule, in the caller's
// transaction. A refused write throws folders::ErroGravacaoPasta with the
// user's text; a lost connection is passed on as it came.
void AtualizaRegraVigilo(db::Database& db, const RegraDaPasta& r, const QString& usuario);

// The status line of an instance row from its enrolment (nullopt: not
// enrolled, or the row has no robot mark), its last result and the robot's
// last-run suffix.
folders::LinhaStatusVigilo LinhaStatusInstancia(const std::optional<MembroRegra>& inscricao,
                                               const QDateTime& ultimoRecebimento, const QString& sufixo);

// Installs both folder steps.
void instalaGanchosPastaVigilo();

} // namespace lavrix::monitoring
