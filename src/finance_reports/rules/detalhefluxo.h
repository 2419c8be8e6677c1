#pragma once
// The records behind one day of the cash flow (TCprDeta) and what the
// detail dialog computes from them: the conversion of a record's amount,
// the calculated fields and the kind-1 value panel.
#include "finance_reports/data/dadosfluxo.h"
#include "finance_reports/rules/conversaomoedas.h"

#include <vector>

namespace lavrix::finance_reports {

// A record's amount in `destino`: a partly paid record (status 3) whose
// payments carry more than one rate at today's rate; with at most one, at
// its first payment's rate; otherwise at today's rate.
Currency valorConvertidoFluxo(db::Database& db, ConversorMoedas& conv, int cprIdent, int status, const QString& moeda,
                              const QString& destino, Currency valor, const QDate& hoje);

// The detail's rows: with several currencies each amount and its payments
// converted into the day row's currency; largest open amount first.
std::vector<DetalheCprFluxo> DetalheFluxo(db::Database& db, const ConsultaDetalheFluxo& c, const QDate& hoje = {});

// (Valor - Valor_pg) x (1 - Desconto / 100).
Currency Vatual(const DetalheCprFluxo& d);
// "Aguard. Departamento", "Aguard. Diretoria", "liberado p/ Baixa", "Baixado Parcial".
QString Status_ext(int status);
// The corporate name of the client or supplier, or "Nao Encontrado".
QString CliFOr(db::Database& db, const QString& codigo);

// The kind-1 value panel.
struct PainelDetalheFluxo {
    Currency valorNoDia;      // sum of the open amounts (0 when the first row has no client)
    Currency valorNoFluxo;    // the day row's Pagar or Receber
    Currency inseridoNoFluxo; // its ModPag or ModRec
    Currency inseridoNoCpr;   // |valorNoDia - (valorNoFluxo - inseridoNoFluxo)|
};
PainelDetalheFluxo PainelDetalhe(const std::vector<DetalheCprFluxo>& linhas, const DiaFluxo& dia, bool pagar);

} // namespace lavrix::finance_reports
