#pragma once
// The checks and decisions of the import-layout wizard: the header of the
// chosen workbook, the text of a pair and the refusals of its steps.
#include "case_utilities/data/importexceldados.h"
#include "platform/spreadsheet/spreadsheetreader.h"

#include <QString>
#include <QStringList>

namespace lavrix::case_utilities {

// The columns a workbook offers: the last used column of its first sheet
// and the header, the first of rows 1 to 9 with a non-empty cell, its
// non-empty cells from left to right.
struct CabecalhoImportacao {
    int ultimaColuna = 0;
    QStringList colunas;
};
CabecalhoImportacao LeCabecalhoImportacao(const spreadsheet::Sheet& sheet);
// The first sheet of the file; throws spreadsheet::ReadError.
CabecalhoImportacao LeCabecalhoArquivoImportacao(const QString& path);

// "coluna | campo" of a pair, and back: split at the first "|", both parts
// trimmed, the database column at most 200 characters.
QString TextoAssociacao(const AssociacaoImportacao& a);
AssociacaoImportacao ParteAssociacao(const QString& texto);

// The refusal of the first step's "Criar" (empty when it may go on).
QString RecusaCriarLayout(const QString& nome, const QStringList& colunas);
// The refusal of "Adicionar Campo Calculado".
QString RecusaCampoCalculado(bool parSelecionado, int codigoRegra);
// The refusal of the computed value's "Concluir".
QString RecusaConcluirCalculado(const CampoCalculado& c);
// The refusal of adding a condition (condition, field and comparison chosen).
QString RecusaCondicaoImportacao(const QString& condicao, const QString& campo, const QString& comparacao);

} // namespace lavrix::case_utilities
