#pragma once
// "&Procurar" and "&Cancelar Fatura" of the tab "Cancela/Reimprime Fatura"
// of the service-order billing. The search lists the orders billed under a
// number with its payables. The cancellation asks every question first (the
// confirmation, the expenses' question) and refuses a number with several
// payables of active order links, none, or an expense already in billing,
// and a closed month; then one transaction appends the line to the
// payable's whole history and cancels it, frees the orders, cancels the
// links and the expenses (their links deleted). A failure rolls it all
// back and writes the "Erro" audit row afterwards. Execution status, billed
// values and apportionment rows are left as they are.
#include "expenses/data/cancelamentofaturaosdados.h"

#include <QDateTime>
#include <functional>

namespace lavrix::expenses {

struct ResultadoBuscaFaturaOS {
    bool ok = false;
    std::vector<OrdemListadaOS> ordens;
    std::vector<PagavelFaturaOS> pagaveis;
    Currency total; // the first payable's Valor
};
// Tells the empty number and the number without orders.
ResultadoBuscaFaturaOS BuscaFaturaOS(db::Database& db, const QString& numero);

struct PedidoCancelamentoFaturaOS {
    QString numero;
    QString advogado; // the lawyer of the current order row (audit)
    QString usuario;
    QDateTime agora;
    // Runs inside the transaction just before the expenses are written (tests).
    std::function<void()> antesDebites;
};

enum class DesfechoCancelamentoOS { Cancelada, Recusada, Falhou };

DesfechoCancelamentoOS CancelaFaturaOS(db::Database& db, const PedidoCancelamentoFaturaOS& p);

} // namespace lavrix::expenses
