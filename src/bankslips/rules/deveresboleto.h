#pragma once
// What the database keeps of a slip, done by the program inside the
// writer's transaction: every writer of slips and links calls these.
//  - A new slip takes the account's interest, fine and interest mode, and
//    its protest date when the account protests.
//  - A changed due date moves the programmed date of the receivables that
//    carry the slip, with a history line.
//  - New links, with the parameter AlteraDataVencCPRBoleto "V", move the due
//    date of the slip's receivables to the slip's, with a history line.
// History lines are appended by the database, never by rewriting the text.
#include "core/routines/datas.h"
#include "platform/db/database.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace lavrix::bankslips {

// The protest date of a slip due on the date: none unless the account
// protests and states a count type of 0 or more; then the due date plus
// the days (5 when none), as calendar days, or as working days for type 1.
QDateTime DataProtesto(const QDateTime& vencimento, bool protestar, std::optional<int> dias, std::optional<int> tipo,
                       const core::Feriados& feriados);

// A carriage return, then the text, "(", the moment "dd/mm/yyyy hh:mm:ss"
// and ")".
QString LinhaGerenciadorBoleto(const QString& texto, const QDateTime& momento);

// After the slip's insert.
void DeveresInsercaoBoleto(db::Database& db, int boleto);
// Sets the slip's due date and moves the programmed date of its
// receivables whose date differs; returns how many moved.
int AlteraVencimentoBoleto(db::Database& db, int boleto, const QDateTime& vencimento, const QDateTime& momento);
// After links were written for the slip: with alteraVencimento (the
// parameter AlteraDataVencCPRBoleto "V") the receivables of the slip whose
// due date differs take the slip's; returns how many moved.
int DeveresVinculosBoleto(db::Database& db, int boleto, bool alteraVencimento, const QDateTime& momento);

} // namespace lavrix::bankslips
