#pragma once
// The payments listing's rows from its statement: the value column (the
// payment grossed up by the retentions of the record it settled, converted
// into the conversion currency), the consolidated rows merged per
// document, and the values computed for each row (TcprCalcFields).
#include "finance_reports/data/listagembaixas.h"
#include "finance_reports/data/listagemcpr.h"
#include "finance_reports/rules/conversaomoedas.h"

namespace lavrix::finance_reports {

// A run of the listing: the state, the installation and what is read once.
struct ContextoListagemBaixas {
    FiltroFinanceiro filtro;
    QString instalacao;
    bool multiplasMoedas = false;     // MultiplasMoedas "V": payments convert at their own rates
    CadastrosListagemCpr cadastros;   // clients, suppliers, bank accounts and launch types

    bool comConversao() const { return !filtro.DBLookMoeda.trimmed().isEmpty(); }
    // The conversion currency as displayed (its symbol).
    QString moedaConversao() const;
};

// The retentions of the settled record in proportion to the payment: none
// without the record's retentions, the whole retentions when its value is
// null, none when its value is 0.
Currency grossUpBaixa(const LinhaBaixa& l);

// The detailed statement's value: 0 for a payment of 0 or less, else the
// payment plus the gross-up (converted with MultiplasMoedas; the payment
// alone under a conversion currency without it), at two decimals.
Currency valorDetalhadoBaixa(const LinhaBaixa& l, const ContextoListagemBaixas& c, ConversorMoedas& conv);

// The consolidated rows: the payments of one document, dates, launch type,
// origin, account, client, unit and currency merged (each payment apart in
// the Quelvo profiles and in the sector orders; per value and rate under a
// conversion currency), in the order of their first payment, valued.
QList<LinhaBaixa> consolidaLinhasBaixa(const QList<LinhaBaixa>& linhas, const ContextoListagemBaixas& c, ConversorMoedas& conv);

// The values computed for one row.
void TcprCalcFields(LinhaBaixa& l, const ContextoListagemBaixas& c, bool consolidado);

// The listing's rows: read, merged or valued, calculated.
QList<LinhaBaixa> AbreConsulta(db::Database& db, const ContextoListagemBaixas& c, const ConsultaBaixas& consulta);

} // namespace lavrix::finance_reports
