#pragma once
// The statements of the cash flow by launch type: the launch types, the
// period's open amounts per launch type and side, the records for the
// conversion, the table Rirod_FluxoDet (written whole, under its lock) and
// the period's totals (TTotais).
#include "finance_reports/record/diafluxo.h"
#include "platform/db/database.h"

#include <vector>

namespace lavrix::finance_reports {

// One row of Rirod_FluxoDet.
struct LinhaFluxoDet {
    QString tipo;
    Currency Pagar;
    Currency Receber;
    Currency Saldo;
    QString Moeda;
    bool operator==(const LinhaFluxoDet&) const = default;
};

// What a rebuild reads: the period, the sector (empty: every sector) and
// the unit (empty: none chosen).
struct FiltroFluxoDet {
    QDate inicio;
    QDate fim;
    QString centro;
    QString unidade;
};

// The launch types (Codigo, Descricao) in code order.
std::vector<std::pair<QString, QString>> LeTiposLanFluxoDet(db::Database& db);

// The open amount (Valor - Valor_pg) per launch type and side.
struct AbertoTipoLan {
    QString tipolan;
    QString tipo; // "P" or "R"
    Currency aberto;
};
std::vector<AbertoTipoLan> LeAbertosPorTipoLan(db::Database& db, const FiltroFluxoDet& f);

// One open record, for the conversion into a currency.
struct RegistroFluxoDet {
    int cprIdent = 0;
    QString tipolan, tipo, moeda;
    int status = 0;
    Currency valor;
};
std::vector<RegistroFluxoDet> LeRegistrosFluxoDet(db::Database& db, const FiltroFluxoDet& f);

// Keeps a second rebuild out until the transaction ends (call inside one).
void TravaFluxoDet(db::Database& db);
void ApagaFluxoDet(db::Database& db);
void InsereFluxoDet(db::Database& db, const std::vector<LinhaFluxoDet>& linhas);
// The table ordered by tipo.
std::vector<LinhaFluxoDet> LeFluxoDet(db::Database& db);

// "A Pagar" (debitos) and "A Receber" (creditos) of the period.
struct TotaisFluxoDet {
    Currency debitos;
    Currency creditos;
    Currency total() const { return creditos - debitos; }
};
TotaisFluxoDet LeTotaisFluxoDet(db::Database& db, const FiltroFluxoDet& f);

} // namespace lavrix::finance_reports
