#pragma once
// Small text functions that SQL statements call on both engines (registered
// on SQLite in sqlfunctions.cpp, created in the program-objects script on
// PostgreSQL). The shared routines call the same C++ so that a filter made
// in C++ and one made in SQL agree.
#include <QString>

namespace lavrix::db {

// Lower case with accents removed: the meaning of a case- and
// accent-insensitive comparison (SQL: fold, the same on both engines). The
// grids filter and sort text by it too, so a grid and a query agree on what
// matches.
QString fold(const QString& text);

// Only the characters 0 to 9, in order (SQL: SoNumeros).
QString soNumeros(const QString& text);
// True when every character is a digit 0 to 9; true for an empty text
// (SQL: NumeroValido, 1 or 0).
bool numeroValido(const QString& text);
// Accented letters (À…Ü, Ç and their lower case) become their plain letter,
// then every character other than A-Z, a-z and 0-9 is dropped
// (SQL: RetiraCaracteresEspeciais). "12.345.678/0001-95" gives
// "12345678000195"; letters stay, so alphanumeric taxpayer numbers survive.
QString retiraCaracteresEspeciais(const QString& text);
// Leading zeros removed; a text of zeros only stays as it is
// (SQL: RetiraZeroEsquerda).
QString retiraZeroEsquerda(const QString& text);
// The accented letters À Á Â Ã Ä, È É Ê Ë, Ì Í Î Ï, Ò Ó Ô Õ Ö, Ù Ú Û Ü, Ç and
// their lower-case forms turned into the plain letter of the same case;
// every other character kept.
QString semAcentos(const QString& text);
// The four-character American Soundex of the first word of the text's
// first 30 characters, accents folded ("Robert" R163, "Tymczak" T522);
// a null text when that word has no letter (SQL: Soundex, so two texts
// without letters never match).
QString soundex(const QString& text);

} // namespace lavrix::db
