#pragma once
// A slip's barcode and typeable line from its title and its bank's rules:
// bank, currency "9", the general check digit, the due-date factor, the
// value in cents over 10 digits and the bank's free field of 25 digits.
#include "bankslips/record/cedente.h"
#include "bankslips/record/titulo.h"
#include "bankslips/rules/bancos/regrasbanco.h"
#include "bankslips/rules/resultado.h"

#include <QString>

namespace lavrix::bankslips {

struct CodigoBarrasBoleto {
    QString nossoNumero;          // padded to the bank's length
    QString nossoNumeroImpresso;  // with its check digit, as printed
    QString campoLivre;
    QString codigoBarras;         // 44 digits
    QString linhaDigitavel;       // the 47 digits in their printed form
};

// The largest value a barcode holds: 99.999.999,99.
Currency ValorMaximoCodigoBarras();

// The counter's number for a bank of nosso números of that length: its last
// digits when it has more.
QString NossoNumeroDoContador(const QString& contador, int tamanho);

// The title's nosso número left-filled to the bank's length; a longer one is
// refused with "Tamanho Máximo do Nosso Número é: " + the length.
Resultado<QString> NossoNumeroBanco(const RegrasBanco& regras, const Titulo& titulo, const Cedente& cedente);

// The whole code. Refused: a nosso número too long, a value below zero or
// above the maximum, a free field that is not 25 digits.
Resultado<CodigoBarrasBoleto> MontaCodigoBarras(const RegrasBanco& regras, const Titulo& titulo,
                                                const Cedente& cedente);

} // namespace lavrix::bankslips
