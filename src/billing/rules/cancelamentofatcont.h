#pragma once
// Cancelling a contract invoice: the receivable becomes cancelled, its
// commissions are cancelled, the movements it billed unbilled, its
// guaranteed-minimum months free to be billed again and its folder links
// marked cancelled, with the audit row and the billing central reopened, all
// in one transaction. A receivable already settled or cancelled is refused.
// Its service-invoice drafts, sector apportionment and folder notes stay.
#include "platform/db/database.h"

#include <QString>

namespace lavrix::billing {

struct PedidoCancelamentoFatCont {
    int cprIdent = -1;        // the chosen receivable, -1 when none
    QString numero;           // the typed invoice number
    QString usuario;
    bool modoCentral = false; // the screen was opened by the billing central
};

struct ResultadoCancelamentoFatCont {
    bool cancelada = false;
    QString mensagem; // the success, the refusal or the failure
};

ResultadoCancelamentoFatCont CancelaFaturaContrato(db::Database& db, const PedidoCancelamentoFatCont& p);

} // namespace lavrix::billing
