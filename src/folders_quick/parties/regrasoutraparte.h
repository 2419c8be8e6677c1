#pragma once
// The rules of opposing parties that do not need a window: the wording
// normalisation of ValidaOutraParte, the CPF/CNPJ check of the Keltra
// installation, the duplicate code and the rename of the tied non-client
// co-litigants.
#include "platform/db/database.h"

#include <QString>
#include <optional>

namespace lavrix::folders_quick {

// Runs of blanks become one blank, accented letters plain letters, and the
// text is put in upper case (leading and trailing blanks dropped).
QString normalizaOutraParte(const QString& texto);

// The Keltra check of a party code: empty when it passes, else its error
// text: a length other than 11 or 14 gives "CPF/CGC Invalido" (before any
// digit is read), a wrong check digit "Digito Verificador Invalido". Each
// character counts as its digit value, any other character as 0.
QString erroCodigoKeltra(const QString& codigo);

// The name (Descricao) of another party holding the code; nullopt when
// none. iCod: the party itself (null for a new one), never counted.
std::optional<QString> parteComCodigo(db::Database& db, const QString& codigo, const QVariant& iCod);

// The non-client co-litigants tied to the party take its name.
void renomeiaLitisconsortesDaParte(db::Database& db, const QVariant& iCod, const QString& descricao);

} // namespace lavrix::folders_quick
