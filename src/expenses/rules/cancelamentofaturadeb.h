#pragma once
// "&Cancela Fatura" of an issued reimbursement invoice. Every question
// (the client, the confirmation, the closed month, the bank slip and the
// "NÃO RECOMENDADO" one) is answered before anything is written; then one
// transaction cancels the receivables (guarded against settled ones), their
// links, reopens the invoiced expenses, cancels and detaches the slip,
// reopens the billing central's mark and writes the audit rows. The first
// failure rolls it all back, writes the rollback's audit row and says
// "Erro no cancelamento de fatura. Fatura não foi cancelada!".
#include "expenses/data/cancelamentofaturadebdados.h"

#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>

namespace lavrix::expenses {

struct PedidoCancelamentoFaturaDeb {
    ChaveFaturaDeb chave;         // the client is the page's client box
    QString clienteVinculado;     // the user's bound client: restricts everything
    bool ignorarClientes = false; // "Ignorar clientes "
    bool listaAberta = false;     // the issued invoice's expenses are listed
    QString clienteDebite;        // the list's current expense's client (audit)
    bool modoCentral = false;
    QString usuario;
    QDateTime agora;
    // Runs when the transaction is open, before the first write (tests).
    std::function<void()> aposAbrir;
};

enum class DesfechoCancelamentoDeb {
    Cancelada,
    NaoCancelada,   // a failure, told with the final message
    Interrompida,   // nothing to cancel, a question declined, or the month closed
    InformeCliente, // several clients: the client box must be shown
};

struct ResultadoCancelamentoDeb {
    DesfechoCancelamentoDeb desfecho = DesfechoCancelamentoDeb::Interrompida;
    // A receivable that could not be saved: what the unexpected-situation
    // dialog reports (the screen shows it).
    std::optional<QString> erroComunicar;
    QString detalheErro;
};

ResultadoCancelamentoDeb CancelaFaturaDeb(db::Database& db, const PedidoCancelamentoFaturaDeb& p);

} // namespace lavrix::expenses
