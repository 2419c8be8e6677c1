#pragma once
// Number routines of the shared routine unit: roundings for money and taxes,
// Brazilian number texts and the fixed-width number texts of printed
// documents. Real numbers are first reduced to 15 significant digits, so
// 2.675 rounds as the 2.675 the user sees, not as its binary neighbour.
#include "platform/money/currency.h"

#include <QString>

namespace lavrix::core {

// The value through "#######0" (0 decimals) ... "#######0.00000" (5) or
// "#######0.000000" (any other count), halves away from zero; with milhar
// the thousands are grouped. Brazilian separators: "1.234,56".
QString FormataDecimais(int decimais, bool milhar, double valor);
// FormataDecimais without thousands, read back.
double ArredondaDecimais(int decimais, double valor);
// An amount above zero rounded as FormataDecimais rounds (halves away from
// zero); other amounts unchanged.
Currency ArredondaMoeda(int decimais, bool milhar, Currency valor);
Currency ArredondaValorMoeda(int decimais, Currency valor);
// The integer part plus the fraction rounded to 4 (modo 3), 5 (modo 4) or 3
// (other modes) decimals, halves to even.
double ArredondaFracao(int modo, double valor);
// A tax amount rounded by the retention rounding mode (the parameter
// TruncRetencoesImpostos): 0 halves away from zero at the decimals (0-5,
// else 6); 1 halves to even at the decimals (1-6, else 3); 2 truncates the
// same way.
Currency ArredondaImposto(int decimais, Currency valor, int modoRetencao);
// When the value written with 3 decimals ends in 5, the value plus 0.001
// (so that a later two-decimal rounding goes up); otherwise the value.
double CorrigeArredondamento(double valor);
Currency CorrigeArredondamento(Currency valor);
// The text read as a number (decimal comma or point, no thousands), four
// decimals. Throws std::invalid_argument when it does not read.
Currency TextoParaMoeda(const QString& texto);
// A Brazilian-formatted amount: the first comma kept, later commas and
// every other character but digits dropped ("1.234,56" gives 1234.56); an
// empty result reads as 0.
Currency TextoParaNumero(const QString& texto);
// "1234,5" with 2 decimals gives "1234.50" (for filters); the input
// unchanged when it does not read as a Brazilian number.
QString FormataNumeroPonto(const QString& texto, int decimais);
// The value in fixed notation, points and commas removed, left-filled with
// "0" to precisao + decimais characters (a longer number is written whole).
QString NumeroComZeros(int precisao, int decimais, double valor);

// Fixed-width amount for screens and printed documents: W digits, D
// decimals, Brazilian separators ("," for the decimals, "." for the
// thousands) whatever the machine's locale, right-aligned, followed by a sign
// place ("-" or a blank); asterisks when it does not fit.
QString FormataValor(int largura, int decimais, double valor);
QString FormataValorBanda(int largura, int decimais, double valor);
// The same without aligning: the number and its sign place.
QString FormataValorSemAlinhar(int largura, int decimais, double valor);

namespace detail {
// |valor| reduced to 15 significant digits and rounded at `decimais`
// decimals (halves away from zero, or to even), as plain digits with "."
// ("1234.50"); the sign is returned apart.
QString decimalText(double valor, int decimais, bool halfEven, bool* negativo = nullptr);
// "1234567" -> "1.234.567" with the given separator.
QString groupThousands(const QString& inteiro, QChar separador, int maxGrupos = -1);
} // namespace detail

} // namespace lavrix::core
