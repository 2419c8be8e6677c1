#pragma once
// The CNAB 400 collection records of Bradesco (237) and Itaú (341), which
// keep number series in the agreement and give the receivables their
// nosso número:
// - 237: the header carries the agreement's next remittance sequence
//   (NumeroSeq + 1, seven digits); a title without a number of its own takes
//   the next of the agreement's series (NossoNumero + 1, eleven digits) with
//   its modulo 11 base 7 digit; after each detail a message record "2" with
//   the agreement's lines flowed into four lines of 80.
// - 341: every title takes the next number of the series (eight digits);
//   the carteiras of direct collection write the record "61" (DAC modulo
//   10) and, when the agreement has lines, the record "62"; the others the
//   ordinary record "102".
// The number a title receives is kept in its work row (a row that already
// holds one sends it again) and given to its receivables
// (TituloRemessaCobranca::nossoNumeroReceber); the run stores both.
#include "bankslips/rules/arquivos/remessacobranca400.h"

#include <QString>
#include <QStringList>
#include <memory>

namespace lavrix::bankslips {

std::shared_ptr<const LayoutCobranca400> LayoutCobrancaBradesco();
std::shared_ptr<const LayoutCobranca400> LayoutCobrancaItau();

// "Espécie de Título" of the remittance screen, in its order ("Duplicata"
// first, the default), and the code a text stands for ("01" for an empty
// or unknown text; a code of two digits stays as given).
QStringList TextosEspecieTitulo();
QString CodigoEspecieTitulo(const QString& especie);

// "Condição para emissão da papeleta de cobrança": "Banco Emite" writes
// "1", "Cliente Emite" "2" (an empty choice is the bank's).
QStringList TextosEmissaoPapeleta();
QString CodigoEmissaoPapeleta(const QString& condicao);

// The four message lines of 80 of the Bradesco record "2": each line with
// its accents replaced, trimmed and one blank added, flowed one after the
// other (words cut where a line is full, what passes 320 characters
// dropped), a-z in upper case. Empty when no line has text.
QStringList LinhasMensagemBradesco(const QStringList& linhas);

// The carteiras of Itaú's direct collection (record "61").
bool CarteiraCobrancaDiretaItau(const QString& carteira);

// The next number of a series kept as text: the stored value read as a
// number plus one, zero-filled to the width (1 for an empty series).
// nullopt when the stored text is not a number or the next does not fit.
std::optional<QString> ProximoNumeroSerie(const QString& atual, int largura);

} // namespace lavrix::bankslips
