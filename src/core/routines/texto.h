#pragma once
// Text routines of the shared routine unit: emptiness tests, fixed widths,
// character filters, accents, hierarchical codes, lists and the SQL text of
// a query for error reports. No state, no database, no messages.
#include "platform/db/database.h"
#include "platform/db/query.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <initializer_list>

namespace lavrix::core {

// --- emptiness and defaults -------------------------------------------------
// True when the text is empty after trimming; with apenasDigitos the text is
// first reduced to its digits, so a blank mask "  /  /    " counts as empty.
bool EstaVazio(const QString& texto, bool apenasDigitos = false);
bool EstaPreenchido(const QString& texto);
QString TextoOuPadrao(const QString& texto, const QString& padrao);
// The value as text; empty for a null or invalid value.
QString VariantParaTexto(const QVariant& valor);
QString VariantTextoPadrao(const QVariant& valor, const QString& padrao);

// --- fixed widths -----------------------------------------------------------
// The first n characters, left-filled with "0" to exactly n.
QString ZerosEsquerda(const QString& texto, int n);
// Left-filled with "0" up to n; longer texts kept whole.
QString CompletaZeros(const QString& texto, int n);
// The first n characters, right-filled with blanks to exactly n.
QString BrancosDireita(const QString& texto, int n);
QString CompletaBrancos(const QString& texto, int n);
// Carriage returns become blanks, the text is cut to n, then the fill is
// put in front (lado "E") or appended, repeatedly, until the length is at
// least n (a fill of several characters may pass n).
QString PreencheTexto(const QString& texto, const QString& preenchimento, const QString& lado, int n);
// Its first n characters, or the text followed by the filler repeated
// n - length times (a filler of several characters may pass n).
QString AjustaTamanho(const QString& texto, const QString& preenchimento, int n);
// The number's decimal digits cut to their first `largura` characters and
// left-filled with "0" to `largura`.
QString PreencheZerosEsquerda(int largura, qint64 numero);

// --- character filters ------------------------------------------------------
QString ApenasNumeros(const QString& texto);
QString FiltraDigitos(const QString& texto);
QString ApenasAlfanumericos(const QString& texto);
// True when the text is empty or holds any character other than 0-9.
bool ContemNaoDigito(const QString& texto);
// True when the text holds at least one digit 0-9.
bool TemDigito(const QString& texto);
// Accented vowels and Ç become plain letters; ª and º become blanks.
QString RetiraAcentos(const QString& texto);
// The same, but only º becomes a blank (ª stays).
QString RemoveAcentos(const QString& texto);
// Every blank removed, accents removed, then upper case (modo 0), lower
// case (modo 1) or as it is (other modes).
QString NormalizaTexto(const QString& texto, int modo);
QString TiraEspacosDuplos(const QString& texto);
// The part after the first "." (at most 999 characters), or the whole text.
QString RetiraAliasCampo(const QString& texto);
// The part between the first "[" and the first "]", any other "[" and "]"
// removed.
QString TextoEntreColchetes(const QString& texto);
// The digits of the text without leading zeros; zeros only stay as they are.
QString RetiraZerosEsquerda(const QString& texto);
// Only 0-9, A-Z and "_" (names of temporary tables).
QString LimpaIdentificador(const QString& texto);
// Only "-", 0-9, A-Z and "_" (folder names).
QString LimpaNomeDiretorio(const QString& texto);
// Only 0-9, A-Z, a-z and "_"; the text unchanged when nothing is left.
QString LimpaNomeComponente(const QString& texto);
// One of the 27 state abbreviations (case ignored).
bool UFValida(const QString& texto);

// --- hierarchical codes ("1.2.3." groups, "1.2.3" leaves) ---------------------
// The description preceded by five blanks per level of the code.
QString IndentaPorNivel(const QString& codigo, const QString& descricao);
// The parent group: "1.2.3." and "1.2.3" give "1.2."; "1." stays "1.".
QString GrupoPai(const QString& codigo);
// True when the code ends with "." (a group, which postings refuse).
bool EhGrupo(const QString& codigo);
// " or campo='1.2.' or campo='1.'" for the prefixes of the code ending in
// ".", longest first; empty when the code has no dot. The field name must
// be an identifier of the program (not user input); codes are quoted.
QString MontaFiltroHierarquia(const QString& codigo, const QString& campo);
// " AND ( campo IN ( '1.2.3','1.2.','1.') )".
QString MontaFiltroHierarquiaIN(const QString& campo, const QString& codigo);
// A text as an SQL string literal, embedded quotes doubled.
QString LiteralSql(const QString& texto);

// --- lists --------------------------------------------------------------------
// Blanks become ";", and the non-empty parts between ";" replace the list;
// an empty text leaves the list as it was.
void SeparaPorPontoVirgula(const QString& texto, QStringList& lista);
bool AlgumPreenchido(const QStringList& textos);
void LimpaTextos(std::initializer_list<QString*> textos);
// A parameter of that name (case ignored).
bool ExisteParamQuery(const db::Params& parametros, const QString& nome);
// A column of that name in the query's result (case ignored).
bool ExisteCampoQuery(const db::Query& consulta, const QString& nome);
// The SQL with each ":name" replaced by its value (texts quoted, dates
// 'yyyymmdd', date-times 'yyyymmdd hh:mm:ss'). Only for error reports and
// log lines: never run the result.
QString MontaSQLParametros(const QString& sql, const db::Params& parametros);

// The program's reversible scramble of a short text (machine names, robot
// settings kept in the database): each character is combined by exclusive
// or with a value made from its position, so scrambling twice restores the
// text. Printable characters stay printable and never become NUL.
QString EmbaralhaTexto(const QString& texto);

} // namespace lavrix::core
