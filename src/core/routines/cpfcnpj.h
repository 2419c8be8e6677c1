#pragma once
// Taxpayer numbers: CPF (persons, 11 characters) and CNPJ (companies, 14
// characters; "CGC" in the messages). Check digits by modulus 11.
//
// The CNPJ check reads each of the first twelve characters through one
// function (valorCaractereCnpj): today only digits count, a letter counts 0;
// the alphanumeric CNPJ of the federal revenue service (letters A-Z in the
// first twelve places, valued as their character code minus 48, check digits
// still digits) is switched on with DefineCnpjAlfanumerico(true) without
// changing any caller.
#include <QChar>
#include <QString>

namespace lavrix::core {

// Program-wide: accept the alphanumeric CNPJ (off by default).
void DefineCnpjAlfanumerico(bool aceita);
bool CnpjAlfanumerico();
// The value a character adds to the CNPJ sums.
int valorCaractereCnpj(QChar c);

// The two check digits of the first 9 CPF characters, e.g. "12" (a
// character that is not a digit counts 0).
QString DigitosVerificadoresCPF(const QString& base9);
// The two check digits of the first 12 CNPJ characters.
QString DigitosVerificadoresCNPJ(const QString& base12);

// Settings-row column CliCNPJ: how client codes are checked.
enum CliCNPJ { CliCNPJ_DigitoVerificador = 0, CliCNPJ_CodigoComposto = 1, CliCNPJ_SemChecagem = 2 };

// A CPF or CNPJ written with its usual punctuation ("123.456.789-09",
// "12.345.678/0001-90") as its digits: dots, hyphens, slashes and blanks
// dropped when the text holds nothing else but digits (and the letters of
// the alphanumeric CNPJ); any other text comes back unchanged. The checks
// below take the number this way, and the screens store it so.
QString SemPontuacaoCPFCNPJ(const QString& texto);

// Checks a field's edit text as it stands (punctuation dropped). True when CliCNPJ is not 0, the
// text is empty or holds no digit; a length other than 11 or 14 shows
// "CPF/CGC Invalido", wrong check digits "Digito Verificador Invalido"
// (error boxes) and answer false.
bool ConfereCPFCNPJCampo(const QString& textoCampo, int cliCnpj);
// The same for a plain text: true when CliCNPJ is 2 or the text is empty;
// otherwise checked (no digit test).
bool ConfereCPFCNPJ(const QString& texto, int cliCnpj);
// The same two, reading CliCNPJ from the settings row.
bool ConfereCPFCNPJCampo(const QString& textoCampo);
bool ConfereCPFCNPJ(const QString& texto);

// The 18-character print form: "99.999.999/9999-99", or "999.999.999-99"
// and four blanks; another count of digits gives the text unchanged; no
// digit at all gives the text (manter) or 18 blanks.
QString FormataCPFCNPJFixo(const QString& texto, bool manter);
// The digits written 99.999.999/9999-99 (14) or 999.999.999-99 (11); any
// other count: the digits alone.
QString FormataCPFCNPJ(const QString& texto);

// Digits of the text, left-filled with zeros to 11 when 10 or fewer; false
// when empty, all digits equal or a check digit differs.
bool VerificaCPF(const QString& texto);
// 14 characters (digits, or letters too for the alphanumeric CNPJ) with
// both check digits right; all-equal digits are not refused on that ground.
bool VerificaCNPJ(const QString& texto);
// 11 digits checked as CPF, 14 as CNPJ, anything else invalid.
bool VerificaCPFCNPJ(const QString& texto);

} // namespace lavrix::core
