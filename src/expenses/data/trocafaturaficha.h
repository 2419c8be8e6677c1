#pragma once
// The statements of the time-sheet invoice exchange: the receivables of a
// number and document type, the origin's time-sheet count, and the three
// writes of the exchange (time sheets, origin receivable, billing links) on
// the caller's connection and transaction. Every value is bound.
#include "platform/db/database.h"

#include <QList>
#include <QString>

namespace lavrix::expenses {

// One receivable (Tipo "R") of Rirod_ContaPR as the exchange grid shows it.
struct ReceitaTroca {
    int cprIdent = 0;
    QString numDoc;
    QString tipoDoc;
    QString tipoLan;
    QString descricaoTipoLan;
    QString cliente;
    QString nomeCliente;
    int status = 0;
};

// The receivables of the number and document type, by identity.
QList<ReceitaTroca> ReceitasDoNumero(db::Database& db, const QString& numDoc, const QString& tipoDoc);
// The receivable of the identity; cprIdent 0 when there is none.
ReceitaTroca ReceitaDaTroca(db::Database& db, int cprIdent);

// The billing links of the receivable.
int ContaAssociacoes(db::Database& db, int cprIdent);
// The client's time sheets whose Fatura is the number.
int ContaFichasDaFatura(db::Database& db, const QString& cliente, const QString& numero);

// The client's time sheets of the origin number get the destination number
// and the suffix appended to Hist. Answers how many changed.
int MoveFichasDaFatura(db::Database& db, const QString& cliente, const QString& origem, const QString& destino,
                       const QString& sufixo);
// The receivable's Status 5 and the suffix appended to Historico.
int CancelaReceitaTroca(db::Database& db, int cprIdent, const QString& sufixo);
// The billing links of the origin receivable point at the destination.
int MoveAssociacoes(db::Database& db, int origem, int destino);

} // namespace lavrix::expenses
