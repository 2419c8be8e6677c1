#pragma once
// What the time-sheet invoicing screen hands to the invoice preview, the
// generation and the printouts. Until they are installed
// (core::installService<AcoesFaturaFicha>) their buttons tell the user the
// function is not available.
#include <QString>

namespace lavrix::billing {

class TForm_Fatura;

class AcoesFaturaFicha {
public:
    virtual ~AcoesFaturaFicha() = default;
    // "&Ver Fatura": the invoice figures of the listed (or selected) time sheets.
    virtual void VerFatura(TForm_Fatura& tela) = 0;
    // "Gerar CPR": the receivable of the previewed invoice.
    virtual void GerarCPR(TForm_Fatura& tela) = 0;
    // The printouts "F", "FI", "R" and "RI".
    virtual void Imprime(TForm_Fatura& tela, const QString& layout) = 0;
};

} // namespace lavrix::billing
