#pragma once
// The statements of a payment saved from the payments grid of the
// payables/receivables screen: the row (new or edited) with the columns the
// grid edits, its bearer written on its own when the installation lets the
// grid change it, and the audit rows "Tbaixa", all in one transaction.
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QDateTime>
#include <QString>

namespace lavrix::payables {

// A payment as the grid holds it.
struct BaixaGrade {
    int bIdent = 0; // 0: a new payment
    int identCpr = 0;
    QString tipodoc, numdoc, cliente, moeda, portador, obs;
    // A new payment's classification and origin (the record's).
    QString tipo, tipolan, centro, unidade, tipodocOr, numDocOr;
    QDateTime dtBaixa, dtConcil; // invalid: Null
    Currency valor, juros;
};

struct GravacaoBaixaGrade {
    QString usuario;
    // The bearer changed in the grid (installation profile "Pirk"): written
    // by a statement of its own after the row.
    bool portadorAlterado = false;
    // The user went on past the question of a value above what is due:
    // the audit row "InconsValor" first.
    bool valorInconsistente = false;
};

// Writes the payment; answers its key (the insert's for a new one). An
// error undoes everything, the audit rows too.
int GravaBaixaGradeCPR(db::Database& db, const BaixaGrade& b, const GravacaoBaixaGrade& g);

} // namespace lavrix::payables
