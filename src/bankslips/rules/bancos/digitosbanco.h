#pragma once
// The check digits the banks' collection standards share: the modulo 11 of
// base 7 of Bradesco, the modulo 10 DAC of Itaú, and the account digit
// written "X". One implementation for the slips and every collection writer.
#include <QString>

namespace lavrix::bankslips {

// The digits from the rightmost leftwards times 2, 3 ... 7, then 2 again,
// summed; the remainder r modulo 11 gives "P" for 1, "0" for 0 and 11 - r
// otherwise ("09" + "00000000002" gives "P").
QString DigitoModulo11Base7(const QString& digitos);

// The digits from the rightmost leftwards times 2 and 1 alternately, the
// digits of the products summed; 10 - (sum mod 10), 0 for a multiple of 10
// ("75" gives 2, "123" gives 0).
int DacModulo10(const QString& digitos);

// The modulo 11 digit written by the weights 9 down to 2 from the right:
// the remainder itself, "X" for 10 (Banco do Brasil's nosso número and
// account digits).
QString DigitoModulo11X(const QString& digitos);

// An agency or account check digit as the bank states it: a digit stored
// as "10" stands for "X" when the bank number is written "001"; any other
// bank, or the same bank written otherwise, keeps it as stored.
QString DigitoContaBanco(const QString& numeroBanco, const QString& digito);

} // namespace lavrix::bankslips

namespace lavrix::bankslips {

// The two check digits of the ASBACE key (Banrisul, BRB, Banestes): the
// modulo 10 digit, then the modulo 11 digit of weights 2 to 7 over the
// digits and the first one; a remainder of 1 adds one to the first digit
// (10 becoming 0) and the second is taken again; a remainder of 0 gives 0.
QString DigitosAsbace(const QString& digitos);

// Modulo 11 of weights 2 to pesoMaximo from the right: 0 for a remainder
// of 0 or 1, else 11 - remainder.
int DigitoModulo11Pesos(const QString& digitos, int pesoMaximo);

} // namespace lavrix::bankslips
