#pragma once
// The generator's calculated amounts: with several currencies in use and a
// conversion currency chosen, the record's amounts in that currency at the
// quotation date (the last payment's day or today), each payment row's
// amount from the payment's own currency; otherwise the unconverted
// amounts copied. The payments list their amount converted at their own
// exchange date. A missing quotation counts as 1 (the conversion's rule),
// so no amount is emptied; the "sem conversão" fields keep the originals.
#include "finance_reports/data/dadosgerador.h"
#include "finance_reports/rules/conversaomoedas.h"

#include <QDate>
#include <QHash>

namespace lavrix::finance_reports {

struct OpcoesValoresGerador {
    bool multiplasMoedas = false;
    QString moedaConversao;   // the conversion currency's symbol; empty: none
    int rgTipoCotacao = 0;    // 0 today's quotation, 1 the payment's day
    bool cbBaixaParcial = false;
    QDate hoje;
};

// The quotation date of a record row (rgTipoCotacao 1: its last payment, or today).
QDate dataCotacaoGerador(const OpcoesValoresGerador& o, const QDateTime& dtBaixa);

// Fills VALOR, VALOR_PG, VALOR_OR, ValorAtual and Valor_Baixa of every row;
// moedasBaixas gives a payment row's own currency by its IdBx.
void CalculaValoresCpr(TabelaGerador& t, const OpcoesValoresGerador& o, ConversorMoedas& conversor,
                       const QHash<int, QString>& moedasBaixas);
// Fills VALOR_CONVERTIDO and MoedaConverter of every payment.
void CalculaValoresBx(TabelaGerador& t, const OpcoesValoresGerador& o, ConversorMoedas& conversor);

} // namespace lavrix::finance_reports
