#pragma once
// The expense screen's record set and its writes: the rows a search returns
// (every column), the writes keyed on the old number (Id_Cont only on
// insert), the deletion with the documents and the audit row in one
// transaction, and the screen's own lists (lawyers, sectors).
#include "expenses/rules/novodebite.h"
#include "platform/dataset/recordset.h"
#include "platform/db/database.h"

#include <QDate>
#include <QList>
#include <QString>

namespace lavrix::expenses {

// The criteria the screen's search panel gives.
struct FiltroRegistroDebites {
    QString numero;   // empty: any
    int status = -1;  // -1: every visible status
    QString advogado;
    bool usarDatas = false;
    QDate de, ate;
};

// Prepares the record set (statements, keys, the date mask) and opens it on
// the criteria.
void PreparaRegistroDebites(db::RecordSet& rs, const db::Database& db);
void AbreRegistroDebites(db::RecordSet& rs, const FiltroRegistroDebites& f);

// What the audit row of a deletion names.
struct ExclusaoDebite {
    int numero = 0;
    Currency valorAdv;
    QString cliente;
    QString advogado;
};
// The expense's document links and documents, the audit row "TDebite"
// "Apagar" and the row, all or nothing. False when the row did not exist.
bool ApagaDebite(db::Database& db, const ExclusaoDebite& e);

// The screen's lawyer list: every lawyer ordered by name.
QList<AdvogadoDebite> AdvogadosDebite(db::Database& db);

struct SetorDebite {
    QString codigo;
    QString descricao;
};
// The screen's own sector list: sectors whose code does not end in ".",
// by code, or by description with OrdenacaoSetorCustoPorDescrica.
QList<SetorDebite> SetoresDebite(db::Database& db, bool porDescricao);

} // namespace lavrix::expenses
