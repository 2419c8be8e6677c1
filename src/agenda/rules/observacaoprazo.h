#pragma once
// "Inserir Observação": who may add an observation to an entry, and the
// text appended to its Obs.
#include "agenda/rules/gravacaoprazo.h"
#include "platform/db/database.h"

#include <QDateTime>
#include <optional>

namespace lavrix::agenda {

// The refusal of adding an observation to the entry, or nullopt.
std::optional<QString> RecusaObservacaoPrazo(db::Database& db, int ident, const UsuarioPrazo& usuario,
                                             const QString& instalacao);

// Obs with the observation appended: "-- em  " + date and time + " por " +
// login + " -> " + text, on a new line unless Obs is blank.
QString ObservacaoAcrescentada(const QString& obs, const QString& texto, const QString& login, const QDateTime& quando);

// Appends a non-empty observation to the entry through the write service;
// false when nothing was written.
bool InsereObservacaoPrazo(db::Database& db, int ident, const QString& texto, const QString& login, const QDateTime& quando);

} // namespace lavrix::agenda
