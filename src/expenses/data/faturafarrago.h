#pragma once
// What the English invoice cover reads: a client's open time sheets (with
// lawyer, lawyer group's English title, rate and the client's discount), its
// open expenses per expense type, and its accounts. Dates bound as dates.
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QDate>
#include <QList>
#include <QString>

namespace lavrix::expenses {

// One client, optionally one account (empty: any), a period of whole days.
struct FiltroFarrago {
    QString cliente;
    QString conta;
    QDate inicio;
    QDate fim;
};

// One open time sheet (Status 0) of the period.
struct FichaFarrago {
    QString advogado;     // the lawyer's name
    QString titulo;       // the lawyer group's English description, empty when none
    Currency valor;       // the time sheet's rate
    Currency desconto;    // the client's discount percent (0 when none)
    QString tempo;        // "HH:MM"
    Currency valorT;
};

// The open expenses (Status 0) of one type: its English description, the
// Portuguese one when there is none.
struct DespesaFarrago {
    QString descricao;
    Currency total;
};

struct ContaFarrago {
    QString codigo;
    QString descricao;
};

QList<FichaFarrago> FichasFarrago(db::Database& db, const FiltroFarrago& f);
// By description.
QList<DespesaFarrago> DespesasFarrago(db::Database& db, const FiltroFarrago& f);
// The client's accounts by code.
QList<ContaFarrago> ContasFarrago(db::Database& db, const QString& cliente);
// The client's name; empty when there is no such client.
QString NomeClienteFarrago(db::Database& db, const QString& cliente);

} // namespace lavrix::expenses
