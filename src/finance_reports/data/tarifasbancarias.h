#pragma once
// The bank fees: the fee launch types, the fee counter of the settings row,
// the day's fees and the posting of one fee (a payable already settled and
// its payment on the account that paid it).
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

namespace lavrix::finance_reports {

struct TipoTarifa {
    QString codigo, descricao, tipo;
};
// The launch types under the group "B." (the group itself left out) whose
// own kind is "P": a fee is an expense.
QList<TipoTarifa> TiposTarifa(db::Database& db);

// Takes the next fee number: one atomic increment of the settings row's
// Numdoc, the value before it being the fee's. Nothing when the settings row
// has no counter to take.
std::optional<int> TomaNumeroTarifa(db::Database& db);

struct LinhaTarifa {
    QString tipodoc, numdoc;
    Currency valor;
    QDate dtAceite;
    QString tipolan, portador;
};
// The fee payables of the date (Tipodoc "TR.BAN", Tipo "P", status 4).
QList<LinhaTarifa> TarifasDoDia(db::Database& db, const QDate& data);

struct Tarifa {
    QString numero;
    QDate data;
    Currency valor;
    QString conta;       // the paying account (Rirod_Banco)
    QString fornecedor;  // the bank as a supplier (Rirod_CliFor)
    QString tipoLan;
    QString tipo;        // the launch type's kind
    QString usuario;
    QDateTime momento;   // written in the history
};
// The history line of the payable.
QString HistoricoTarifa(const Tarifa& t);
// Writes the payable and its payment, each with its audit row, in one
// transaction; an error leaves neither and reaches the caller. Returns the
// payable's key.
int GravaTarifa(db::Database& db, const Tarifa& t);

bool ContaCadastradaTarifa(db::Database& db, const QString& conta);

} // namespace lavrix::finance_reports
