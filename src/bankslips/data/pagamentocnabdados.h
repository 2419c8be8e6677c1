#pragma once
// The statements of the CNAB 240 payment file: the checked payables with
// their suppliers and document types, and the account's file sequence.
#include "bankslips/data/pagfordados.h"

#include <QDate>
#include <QList>
#include <QString>

namespace lavrix::bankslips {

// A payable as the CNAB 240 payment file is filled from it.
struct CPRCnab {
    CPRRemessa cpr;  // the supplier's account and address, the dates, value, bar code and marks
    QString razaoFornecedor;  // the supplier's Razao as stored
    QString bairro, cidade, uf, email;
    QString tipoTributo;      // Rirod_Tipodoc.TipoTributo
    bool transferencia = false;
    QString formaLancamento;  // DOC_TED, TED_OUTRA, TED_MESMA, TED_TRANSF, TED_PGSAL
    QString moeda;            // "BRL" or "USD"
    QDate aceite;
};

// The payables among the keys with their suppliers and document types, by
// due date, programmed date and supplier; only those still unsent unless
// todas (the checks read every checked payable).
QList<CPRCnab> LeCPRsCnab(db::Database& db, const QList<int>& chaves, bool todas);

// The account's file sequence as stored (0 when NULL), -1 for no account.
int LeSequenciaArquivo(db::Database& db, const QString& conta);
// The account's sequence advanced by one in one statement and returned; 1
// for no account.
int ProximaSequenciaArquivo(db::Database& db, const QString& conta);

} // namespace lavrix::bankslips
