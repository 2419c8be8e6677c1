/*
 * Groups the data operations behind the receivables tab into single transactions.
 */
#include "contracts/rules/contascontrato.h"

#include "contracts/data/parcelasfixas.h"
#include "contracts/rules/rateiofatura.h"
#include "platform/text/texthelpers.h"

namespace lavrix::contracts {

using ::lavrix::text::s;

int CancelaContasContrato(db::Database& db, const QList<int>& cprs, const QString& usuario, const QDateTime& agora)
{
    // Built once, so all receivables cancelled together carry the same moment.
    const QString linha = s("Cancelada no contrato em ") + agora.toString(s("dd/MM/yyyy hh:mm:ss")) + s(" por ") + usuario;
    db::Transaction t(db);
    int n = 0;
    // Only receivables that cancelaContaContrato really cancels are counted, so the answer can be
    // lower than the number of ids; a failure part way undoes the ones before it.
    for (int id : cprs)
        if (dados::cancelaContaContrato(db, id, linha)) ++n;
    t.commit();
    return n;
}

// Both steps share one transaction, so the payments' marks never outlive the apportionment they
// refer to.
void ApagaRateioContrato(db::Database& db, int cprIdent, const QString& usuario, const QDateTime& agora)
{
    db::Transaction t(db);
    excluiRateioFatura(db, cprIdent, usuario, agora);
    desmarcaPagamentosRateados(db, cprIdent);
    t.commit();
}

} // namespace lavrix::contracts
