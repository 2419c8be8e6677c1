#pragma once
// The values of a currency as a spreadsheet: the first worksheet, one value
// per row from row 1 without a header, column A the date and column B the
// value as entered. Cells are read by their type (a date cell, a number,
// a text as "dd/mm/yyyy" or "1.234,56"), never by the machine's regional
// settings.
#include "platform/db/database.h"
#include "platform/spreadsheet/spreadsheetreader.h"

#include <QDate>
#include <QString>
#include <optional>

namespace lavrix::db {
class RecordSet;
}

namespace lavrix::registries {

// The date of a cell: a date cell, a serial number, or a text "dd/mm/yyyy".
std::optional<QDate> DataDaCelula(const spreadsheet::Cell& c);
// The value of a cell: a number, or a text read as "1.234,56" (or
// "1234.56"); anything else is 0.
double ValorDaCelula(const spreadsheet::Cell& c);

// The import of one currency's values, row by row. Create it inside the
// caller's transaction: it removes the currency's base rows (the
// accumulation rebuilds them), so no imported date collides with one.
class ImportacaoValores {
public:
    ImportacaoValores(db::Database& db, int codigo, const QString& simbolo, bool substitui);
    // Imports the row (0-based); the failure text ("Erro ao processar a
    // linha …") when it cannot. Each row is its own savepoint.
    std::optional<QString> importaLinha(const spreadsheet::Sheet& planilha, int linha);

private:
    db::Database m_db;
    int m_codigo;
    QString m_simbolo;
    bool m_substitui;
};

// Writes the listed values (Data, ValorIndice) into a new .xlsx file: the
// dates as date cells, the values as numbers. Throws on failure.
void ExportaValores(db::RecordSet& valores, const QString& caminho);

} // namespace lavrix::registries
