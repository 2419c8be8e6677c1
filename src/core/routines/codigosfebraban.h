#pragma once
// The bank codes of payables and slips as FEBRABAN lays them out: a bank
// slip ("boleto de cobrança") has a barcode of 44 digits and a typeable
// line of 47; a collection document (utilities, taxes, fines) a barcode of
// 44 digits beginning with 8 and a line of 48 (four blocks of eleven digits,
// each followed by its check digit). Reading, converting and checking them,
// and the due-date factor both ways. No database, no screen: the payables
// screen, the save's check, the slips and the payment files read one rule.
// Every entry reduces its text to its digits first.
#include "core/clock.h"
#include "platform/money/currency.h"

#include <QDate>
#include <QString>

namespace lavrix::core {

// --- check digits -------------------------------------------------------------
// Modulo 10: the digits from the rightmost leftwards times 2, 1, 2, 1 ...,
// the digits of every product added (12 counts 1 + 2); 0 when the sum is a
// multiple of 10, else 10 - (sum mod 10).
int DigitoModulo10(const QString& digitos);
// The weighted sum modulo 11: the digits from the rightmost leftwards times
// 2, 3 ... pesoMaximo, then 2 again.
int RestoModulo11(const QString& digitos, int pesoMaximo = 9);
// Modulo 11 of the collection blocks (weights 2 to 9): 0 when the remainder
// is 0 or 1, else 11 - remainder.
int DigitoModulo11(const QString& digitos);
// The general check digit of a bank-slip barcode, over its 43 digits other
// than position 5 (a 44-digit barcode, or the 43 digits alone): weights 2 to
// 9, 11 - remainder, and 1 when that gives 0, 10 or 11.
int DigitoGeralCodigoBarras(const QString& codigo);

// --- due-date factor --------------------------------------------------------
// The factor counts days after 07/10/1997; 9999 is 21/02/2025 and the next
// day restarts at 1000, so a factor names one date every 9000 days. Read: of
// those dates, the one nearest today (the clock's date); factors below 1000
// name 1997 to 2000 only. No date for a negative factor.
QDate DataFatorVencimento(int fator, const Clock& relogio = systemClock());
// Written: the date's factor in its cycle; 0 for no date or one before
// 07/10/1997.
int FatorVencimento(const QDate& data);

// --- reading ------------------------------------------------------------------
// What a typed code means: its value, its due date (none when it carries
// none) and its kind, "BOLETO DE COBRANÇA ( Boleto bancário ) " or
// "TRIBUTOS E CONCESSIONÁRIAS" with the segment's text.
struct AnaliseLinhaDigitavel {
    Currency valor;
    QDate vencimento;
    QString tipo;
};
// A blank text gives nothing. The kind comes from the first digit whatever
// the length; value and due date only from a code that converts to 44
// digits: a bank slip's value and due date (none before 01/01/2000, which
// leaves factors below 816 and 0000 without one), a collection document's
// value only.
AnaliseLinhaDigitavel AnalisaLinhaDigitavel(const QString& texto, const Clock& relogio = systemClock());
// The value of a 47-digit line (positions 38-47) or of a barcode
// (positions 10-19), in cents.
Currency ValorLinhaDigitavel(const QString& texto);
// The due date of a 47-digit line (factor at 34-37) or of a barcode
// (factor at 6-9); factor 0 gives 07/10/1997.
QDate VencimentoLinhaDigitavel(const QString& texto, const Clock& relogio = systemClock());
// The value of a 44-digit barcode: positions 5-15 of a collection document,
// 10-19 of a bank slip; 0 for any other length.
Currency ValorCodigoBarras(const QString& texto);

// --- conversion ---------------------------------------------------------------
// The 44-digit barcode of a code: a barcode unchanged; a 47-digit line
// without its three field digits and with the general digit moved to
// position 5; a 48-digit collection line (beginning with 8) without its four
// block digits. Empty for anything else.
QString ConverteLinhaDigitavelCodigoBarras(const QString& texto);
// The typeable line of a 44-digit barcode. A bank slip's in its printed form
// "AAABC.CCCCX DDDDD.DDDDDY EEEEE.EEEEEZ K UUUUVVVVVVVVVV" (the three fields
// of the free field with their modulo-10 digits, the general digit, the
// factor and the value); a collection document's through the modulus its
// third digit names (8 or 9 modulo 11, else modulo 10). Empty for anything
// that is not 44 digits.
QString ConverteCodigoBarrasLinhaDigitavel(const QString& texto);
// The 55-character line of a 44-digit collection barcode: each block of
// eleven digits, a blank, its check digit and a blank, the last blank
// trimmed. Any other text is returned as it came.
QString LinhaDigitavelArrecadacaoModulo10(const QString& texto);
QString LinhaDigitavelArrecadacaoModulo11(const QString& texto);

// --- validation ---------------------------------------------------------------
// True for the digits of a 47-digit bank-slip line whose three field digits
// and general digit agree, or of a 48-digit collection line whose four block
// digits and general digit agree under the modulus of its third digit.
bool LinhaDigitavelValida(const QString& texto);
// True for a 44-digit barcode whose general digit agrees (position 5 of a
// bank slip, position 4 of a collection document).
bool CodigoBarrasValido(const QString& texto);

} // namespace lavrix::core
