#pragma once
// "&Ver Fatura" of the time-sheet invoicing screen: the time sheets to
// invoice confirmed, the list checked against the database, the invoice
// groups and the figures shown; the printouts go to the invoice layouts.
// "Gerar CPR" generates the previewed invoice.
#include "billing/screens/acoesfaturaficha.h"

namespace lavrix::billing {

class PreviaFaturaFicha : public AcoesFaturaFicha {
public:
    void VerFatura(TForm_Fatura& tela) override;
    void GerarCPR(TForm_Fatura& tela) override;
    void Imprime(TForm_Fatura& tela, const QString& layout) override;
};

} // namespace lavrix::billing
