#pragma once
// What one print of a time-sheet invoice layout is asked with: each print
// carries its own value, so nothing on the screen is changed and restored
// around it.
#include <QString>

namespace lavrix::billing {

struct OpcoesImpressaoFatura {
    // The invoice number of the titles; empty before the invoice exists.
    QString numero;
    // A reprint: client and totals come from the time sheets, not from the
    // invoice groups.
    bool reimpressao = false;
    // The business unit whose CNPJ and footer the layouts print (with
    // UtilizaRodapeUnidade); empty: the firm's.
    QString unidadeRodape;
    // A title of its own (the transfer voucher); empty: the invoice's title,
    // to which the number is appended.
    QString titulo;
    // The summary band (discount, retentions, total to pay).
    bool resumo = true;
};

} // namespace lavrix::billing
