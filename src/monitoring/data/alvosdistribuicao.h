#pragma once
// The distribution targets (Rirod_Vigilo_Cadastrar). Rows are never deleted:
// the outside robot reads a removed target by its flag excluir_integracao.
#include "monitoring/record/configuracaopluvo.h"
#include "platform/db/database.h"

#include <QList>

namespace lavrix::monitoring {

// The active targets with the client's name, ordered by the target word.
QList<AlvoDistribuicao> ListaAlvosDistribuicao(db::Database& db);
// Inserts an active target (the word in upper case); whether a row was inserted.
bool InsereAlvoDistribuicao(db::Database& db, const QString& cliente, const QString& alvo);
// Marks a target removed; whether a row changed.
bool RemoveAlvoDistribuicao(db::Database& db, qlonglong id);

} // namespace lavrix::monitoring
