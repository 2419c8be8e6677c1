#pragma once
// "&Revisar selecionados" of the revision screen without a window.
#include "platform/db/database.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace lavrix::expenses {

enum class ResultadoRevisaoDebites { Desistiu, NenhumRevisado, Revisados, Falhou };

// Asks, marks the selected expenses not yet revised with one history line
// each, and tells the user the outcome. An empty selection does nothing
// after the question.
ResultadoRevisaoDebites RevisaDebitesSelecionados(db::Database& db, const QList<int>& numeros, const QString& usuario,
                                                  const QDateTime& agora);

} // namespace lavrix::expenses
