#pragma once
// Texts and numbers of the NFS-e documents and the printed invoice layouts:
// Brazilian document formats, the currency text, the half-up rounding, the
// accent and character cleaning, the IBGE code of a state and the first
// e-mail address. The formatters work by character position and assume the
// expected length; they do not check digits.
#include "platform/money/currency.h"

#include <QString>

namespace lavrix::invoices {

// Every leading "0" removed ("000" gives an empty text).
QString RemoveZerosEsquerda(const QString& texto);
// 14 characters as 99.999.999/9999-99.
QString FormataCNPJ(const QString& texto);
// 11 characters as 999.999.999-99.
QString FormataCPF(const QString& texto);
// Unchanged when it holds "/" or "-"; otherwise all but the last four
// characters, "/", three characters, "-", the last one (12345678 gives
// 1234/567-8).
QString FormataInscricaoMunicipal(const QString& texto);
// Unchanged when it holds "-"; otherwise 99999-999.
QString FormataCEP(const QString& texto);
// "R$ 1.234,56" (negative: "-R$ 1.234,56").
QString FormataMoeda(Currency valor);
// The value rounded to `decimais` decimals by its decimal text: when it has
// more decimals, the next digit 5-9 rounds towards plus infinity, any other
// to the nearest; a value with fewer decimals is returned unchanged.
Currency ArredondaValor(int decimais, Currency valor);
// Accented letters, "ç", "&", "ª" and "º" replaced by plain characters
// (case kept; "&" becomes "e").
QString RemoveAcentosNFSe(const QString& texto);
// The IBGE code of a state abbreviation (case ignored); 0 when unknown.
int CodigoUF(const QString& uf);
// "&" becomes "E"; "¬" and "§" are removed; each pair of blanks becomes one
// in one left-to-right pass (three blanks become two); "¢" is removed.
QString LimpaTextoNFSe(const QString& texto);
// The first address of a ";"-separated list when it is a valid address,
// else empty (a later valid address does not count).
QString PrimeiroEmailValido(const QString& lista);

} // namespace lavrix::invoices
