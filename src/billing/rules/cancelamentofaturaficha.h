#pragma once
// "&Cancelar Fatura" of an issued time-sheet invoice. An invoice whose
// links are active takes the linked route (its receivables, the time sheets
// of their links); any other takes the plain route (the receivables of the
// number, the listed time sheets). Each route asks its questions first and
// then writes in one transaction: receivables to status 5 by one update
// guarded against settled ones, time sheets reopened, links, apportionment
// history and fixed-fee marks cancelled, commissions cancelled, the slip
// cancelled and detached, the billing central reopened and the audit rows.
// The first failure rolls it all back and is told, then "Fatura não
// cancelada !".
#include "billing/data/cancelamentofaturaficha.h"
#include "platform/db/database.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <functional>

namespace lavrix::billing {

struct PedidoCancelamentoFatura {
    ChaveFatura chave;              // number, type and the client field
    QString clienteVinculado;       // the user's bound client: restricts everything
    QList<int> listaCpr;            // the receivables the search found through the links
    QList<int> fichas;              // the listed time sheets
    QString clienteFicha;           // the current time sheet's client
    bool modoCentral = false;
    QString usuario;
    QDateTime agora;
    // Runs after the receivables are read, before anything is written.
    std::function<void()> aposLeitura;
};

enum class DesfechoCancelamento {
    Cancelada,      // the invoice is cancelled
    NaoCancelada,   // refused or failed (told)
    Interrompida,   // the user declined a question
    InformeCliente, // a number of several clients: the client must be given
};

struct ResultadoCancelamentoFatura {
    DesfechoCancelamento desfecho = DesfechoCancelamento::Interrompida;
    bool rotaAssociada = false;
};

// Whether the invoice has active links to invoiced time sheets.
bool ExisteAssociacaoAtivaFatura(db::Database& db, const ChaveFatura& chave, const QList<int>& listaCpr);
// Distinct clients of the invoiced time sheets of the number.
int QtdClientesFatura(db::Database& db, const QString& numero, const QString& cliente);

// The linked route; true when the invoice was cancelled.
bool CancelaFaturaAssociada(db::Database& db, const PedidoCancelamentoFatura& p);
// The plain route.
DesfechoCancelamento CancelaFaturaSimples(db::Database& db, const PedidoCancelamentoFatura& p);

// The whole cancellation: the list, the client and the confirmation, then
// the route with its final message.
ResultadoCancelamentoFatura CancelaFaturaFicha(db::Database& db, const PedidoCancelamentoFatura& p);

} // namespace lavrix::billing
