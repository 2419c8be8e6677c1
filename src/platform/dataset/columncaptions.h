#pragma once
// The words a grid, view or picker shows over a column that came from a
// query without a caption of its own: "Numdoc" reads "Nº Documento",
// "Dt_baixa" "Data Baixa", "rps_numero" "Lote". Names the table does not hold are
// read as words: split at "_" and where a capital follows a small letter,
// each part spelt as Portuguese writes it ("Codigo" "Código", "Dt" "Data").
#include <QString>

namespace lavrix::db {

// The caption of a column named so; a text already written as words (with
// a space or an accent) comes back as it is.
QString columnCaption(const QString& name);

// True when a header text is a column name rather than words: it holds "_",
// starts with a small letter, joins words in capitals ("NumDoc"), or is a
// name the table above spells otherwise ("Numdoc", "Codigo").
bool looksLikeColumnName(const QString& text);

} // namespace lavrix::db
