#pragma once
// A payment behind a cell of a consolidated cash flow: the rows the detail
// dialog shows in its kinds 2 and 4 (DBGrid2, dbgOrc and the print
// repDetalhe). The consolidated flows fill them from their own queries.
#include "platform/money/currency.h"

#include <QDate>
#include <QString>

namespace lavrix::finance_reports {

struct BaixaDetalheFluxo {
    QString Tipodoc;
    QString Numdoc;
    QDate Dt_baixa;
    QString CliFor;      // client or supplier name
    Currency Valor;
    QString TipodocOr;
    QString NumDocOr;
    QString Portador;    // the account
    QString Obs;
    QString lk_centro;   // the cost sector's description
    QString lk_unidade;  // the business unit's description
    QString moedaRel;    // the currency printed
    QString Tipolan;     // the launch type's display text (the caption when the text is empty)
};

} // namespace lavrix::finance_reports
