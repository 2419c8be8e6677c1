#pragma once
// The expense receipts: one page per expense with two framed copies, the
// lower one repeating the firm, the title and the print time. QuickRep1 in
// Portuguese, relating in English (clients marked as foreign-language).
// Every receipt shows "NÃO COBRAR" ("DO NOT CHARGE") when its own expense
// is not to be charged (status 2).
#include "expenses/reports/relatdebite.h"

namespace lavrix::expenses {

struct OpcoesReciboDebite {
    QString moeda;                 // the chosen currency; empty: none
    bool comNumeroProprio = false; // "Com nº próprio": the folder's reference
    bool valorCliente = false;     // the client's values instead of the lawyer's
    bool descricaoConta = false;   // Elbrin: the account's description instead of its code
    PerfilImpressaoDebite perfil;
};

std::unique_ptr<report::BandedReport> QuickRep1(const QList<LinhaReciboDebite>& linhas, const OpcoesReciboDebite& o,
                                                const CabecalhoDebite& c);
std::unique_ptr<report::BandedReport> relating(const QList<LinhaReciboDebite>& linhas, const OpcoesReciboDebite& o,
                                               const CabecalhoDebite& c);

} // namespace lavrix::expenses
