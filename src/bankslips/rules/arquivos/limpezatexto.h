#pragma once
// The cleanings the bank files put their texts through.
#include "core/routines/texto.h"

#include <QString>

namespace lavrix::bankslips {

// The fields the collection files send without accents: a-z in upper case,
// the accented vowels and Ç (either case) as the plain upper-case letter,
// "º", "?", "*", "\", double quote and "`" as blanks, "&" as "E".
QString TiraAcento(const QString& texto);

// The payer and payee texts of the payment files: accents removed as the
// shared routine does, upper case, and each pair of blanks made one in a
// single pass (three blanks give two).
QString LimpaTexto(const QString& texto);

// The shared routine: accented letters plain, "º" a blank.
using core::RemoveAcentos;

} // namespace lavrix::bankslips
