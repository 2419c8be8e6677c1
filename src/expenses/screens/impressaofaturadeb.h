#pragma once
// The printouts of a reimbursement invoice (its layouts, the receipt and
// the cover), which the expense subsystem's print share installs at start.
// Until it does, the generation stores no printed invoice and a printout
// asked for tells the user the function is not available.
#include <memory>

class QString;

namespace lavrix::report {
class Report;
}

namespace lavrix::expenses {

class TForm_FaturaDeb;

class ImpressaoFaturaDeb {
public:
    virtual ~ImpressaoFaturaDeb() = default;
    // The invoice of one receivable in the screen's layout, as stored.
    virtual std::unique_ptr<report::Report> fatura(TForm_FaturaDeb& tela, int cprIdent) = 0;
    // "Deseja Imprimir a Fatura?", "Imprimir Recibo?" and "Imprimir capa?".
    virtual void imprimeFatura(TForm_FaturaDeb& tela, const QString& numero) = 0;
    virtual void imprimeRecibo(TForm_FaturaDeb& tela, const QString& numero) = 0;
    virtual void imprimeCapa(TForm_FaturaDeb& tela, const QString& numero) = 0;
};

} // namespace lavrix::expenses
