#pragma once
// The English invoice cover's figures: the time sheets summed per timekeeper
// (lawyer, title, rate and client discount; hours as minutes), the fee total
// after the client's discount, the fixed ½ % discount on it and the
// disbursements, all on exact money rounded to cents as printed.
#include "expenses/data/faturafarrago.h"

#include <QList>
#include <QString>

namespace lavrix::expenses {

struct TimekeeperFarrago {
    QString nome;
    QString titulo;
    Currency padrao;     // "Standard" rate
    Currency descontado; // "Discounted" rate: less the client's discount
    int minutos = 0;
    Currency total;      // the time sheets' values less the client's discount
    Currency descontoCliente; // the client's discount percent
};

struct CapaFarrago {
    QList<TimekeeperFarrago> timekeepers;
    QList<DespesaFarrago> despesas;
    Currency honorarios; // "Total Fees at Negotiated Rates"
    Currency desconto;   // "Discount ½%"
    Currency totalDespesas;

    Currency honorariosDevidos() const { return honorarios - desconto; }
    Currency totalGeral() const { return honorariosDevidos() + totalDespesas; }
    bool vazia() const { return timekeepers.isEmpty() && despesas.isEmpty(); }
};

// The client and both dates must be given.
bool FiltroFarragoCompleto(const FiltroFarrago& f);

CapaFarrago MontaCapaFarrago(const QList<FichaFarrago>& fichas, const QList<DespesaFarrago>& despesas);

// 605 gives "10:05".
QString HorasFarrago(int minutos);

} // namespace lavrix::expenses
