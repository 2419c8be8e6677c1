#pragma once
// A row of the daily cash flow's day table (Rirod_Fluxo), addressed by its
// identity key, and the parameters of a rebuild ("&Transferir dados").
// The cash-flow screens (day grid, chart, launch types, release) and the
// detail dialog read these records; #245 and the consolidated flows keep to
// them.
#include "platform/money/currency.h"

#include <QDate>
#include <QString>

namespace lavrix::finance_reports {

struct DiaFluxo {
    qint64 Id = 0;       // 0 while the row is not stored
    QDate Data;
    Currency Pagar;
    Currency Receber;
    Currency Saldo;      // accumulated up to and including the day (Recalc)
    QString OBS;
    Currency ModPag;     // manual adjustments of Pagar
    Currency ModRec;     // manual adjustments of Receber
    QString Unidade;     // empty: every unit
    QString Moeda;       // the symbol the values are in, empty when none

    Currency SaldoDia() const { return Receber - Pagar; }
    // "M/yyyy", the month the print groups on.
    QString DataMes() const { return Data.isValid() ? QStringLiteral("%1/%2").arg(Data.month()).arg(Data.year(), 4, 10, QLatin1Char('0')) : QString(); }
    // The first 16 characters and "..." when there is an observation.
    QString OBS1() const { return OBS.isEmpty() ? QString() : OBS.left(16) + QStringLiteral("..."); }
    // "X" when the day carries a manual adjustment.
    QString ins() const { return (!ModRec.isZero() || !ModPag.isZero()) ? QStringLiteral("X") : QString(); }
    bool temAjuste() const { return !ModRec.isZero() || !ModPag.isZero(); }
    bool operator==(const DiaFluxo&) const = default;
};

// "Contas em Atraso".
enum class ContasEmAtraso { NaoUsar = 0, Usar = 1, VencApos = 2 };

// What the parameter dialog TRel_Flux gives a rebuild, plus the screen's unit.
struct ParametrosFluxo {
    QDate inicio;                    // a bad text: 01/01/1900
    QDate fim;                       // a bad text: 31/12/2300
    QString setor;                   // empty: every sector
    QString banco;                   // prefix of the accounts; empty: all
    ContasEmAtraso atraso = ContasEmAtraso::NaoUsar;
    QDate vencApos;                  // with VencApos; invalid: the earliest date
    bool saldoBancario = false;      // "Saldo Bancario": "Usar"
    QString moedaDestino;            // symbol of "Converter para moeda : ", empty: none
    QString unidade;                 // the screen's unit, empty: none chosen
};

} // namespace lavrix::finance_reports
