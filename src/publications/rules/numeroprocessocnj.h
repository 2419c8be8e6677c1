#pragma once
// The unified lawsuit number NNNNNNN-DD.AAAA.J.TR.OOOO: its digits, its
// formatting, its check digits (the core's MOD 97-10) and what it tells of
// the court, the organ and the São Paulo forum. Pure text routines.
#include <QList>
#include <QString>

namespace lavrix::publications::cnj {

// The characters 0-9 of the text, in order.
QString DigitosProcesso(const QString& texto);
// The digits padded on the left to 20 and written NNNNNNN-DD.AAAA.J.TR.OOOO;
// more than 20 digits are returned as they are. Nothing is validated.
// (The core's FormataNumeroCNJ leaves other texts unchanged instead.)
QString FormataNumeroCNJ(const QString& texto);
// True when the digits are exactly 20 and the check digits are right.
bool ConfereDigitoCNJ(const QString& texto);

struct TribunalOrgao {
    QString tribunal; // court acronym ("TJSP", "TRF1"); empty when unknown
    QString orgao;    // organ or forum name; may be empty
};
// Court (positions 14-16) and organ (OOOO) of a number; both empty for
// fewer than 16 digits.
TribunalOrgao DecodificaTribunalCNJ(const QString& numero);
// State abbreviation of a TR number (1 AC … 27 TO); empty otherwise.
QString UFPorCodigoTR(const QString& tr);
// The forum of OOOO for the court "TJSP"; empty for other courts and
// unknown keys.
QString NomeForoCNJ(const QString& oooo, const QString& tribunal);
// The keys of the São Paulo forum table, ascending.
QList<int> ChavesForoTJSP();

} // namespace lavrix::publications::cnj
