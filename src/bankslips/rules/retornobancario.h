#pragma once
// The collection return viewer's reading: the layout and bank recognised
// from the file's first line, the bank's return reader of the slip library,
// and the text report of what the file holds. It settles nothing.
#include "bankslips/rules/bancos/registrobancos.h"
#include "bankslips/rules/resultado.h"

#include <QDate>
#include <QString>

namespace lavrix::bankslips {

// The file's first line: 240 characters with "2" at position 143 is a
// CNAB 240 return (bank at 1-3); 400 characters beginning
// "02RETORNO01COBRANCA" a CNAB 400 return (bank at 77-79).
struct CabecalhoRetorno {
    LayoutArquivo layout = LayoutArquivo::Cnab400;
    QString banco;  // three digits
};
Resultado<CabecalhoRetorno> ReconheceRetornoCobranca(const QString& primeiraLinha);

// What the viewer shows of a file.
struct LeituraRetornoBancario {
    QString arquivo;
    CabecalhoRetorno cabecalho;
    Retorno retorno;
};

// Reads the file by its own first line, whatever the screen's layout
// choice. A file of two records or fewer holds no titles. Refused: a file
// that does not exist or is empty, a first line of neither layout, a bank
// without a reader for the layout, a refusal of the reader.
Resultado<LeituraRetornoBancario> LeRetornoBancario(const RegistroBancos& bancos, const QString& arquivo);

// The report: file name, date, layout and movement type, then a block per
// title with its wallet, dates, values, assignor and payer.
QString RelatorioRetornoBancario(const LeituraRetornoBancario& leitura);

// The saved report beside the return file: its full name + "RelatorioCNAB"
// + "DDMMYYYY" + ".Txt".
QString ArquivoRelatorioRetorno(const QString& arquivoRetorno, const QDate& hoje);

} // namespace lavrix::bankslips
