#pragma once
// The workbook loaded for the fixed-layout import and its checks before a
// run: the header against the fixed layout (missing and unknown names),
// the dates of the date fields, the two process numbers of a row and, when
// asked, the unified number's check digits. Each check answers its list;
// the texts the window shows are built here too.
#include "platform/spreadsheet/spreadsheetreader.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

namespace lavrix::case_intake {

// The first sheet's used block: the header row, then the data rows, every
// text with its apostrophes removed and trimmed.
struct PlanilhaImportacao {
    QStringList cabecalho;
    std::vector<std::vector<spreadsheet::Cell>> linhas; // data rows (workbook row 2 on)
    // The cell of a field in a data row (empty when the column is absent).
    const spreadsheet::Cell& celula(int linha, const QString& campo) const;
    QString texto(int linha, const QString& campo) const;
    int coluna(const QString& campo) const;

private:
    // The column of each field name asked for, found once.
    mutable QHash<QString, int> m_colunas;
};
// The sheet turned into the import's workbook (texts cleaned).
PlanilhaImportacao PlanilhaDeFolha(const spreadsheet::Sheet& folha);

// The date of a cell: a date cell's date, a text "dd/mm/yyyy" (time of day
// allowed after it); invalid otherwise.
QDate DataCelula(const spreadsheet::Cell& c);
// The staging text of a cell: dates as dd/mm/yyyy, the rest as read.
QString TextoCelula(const spreadsheet::Cell& c);

struct OpcoesLayout {
    bool abaProdutoPastas = true;   // the "Produto." names are required
    bool mostraTabFormato = true;   // the "Pasta.Formato" names are required
    bool validaCnj = false;         // "Valida numeração CNJ"
};

// (1) The names of the fixed header the workbook lacks.
QStringList CamposAusentes(const PlanilhaImportacao& p, const OpcoesLayout& o);
// (2) The header cells that are no name of the fixed header.
QStringList CamposDesconhecidos(const PlanilhaImportacao& p);
// (3)-(5) The problems of the data rows, in row order.
QStringList InconsistenciasDados(const PlanilhaImportacao& p, const OpcoesLayout& o);

QString MensagemLayoutInvalido(const QStringList& ausentes);
QString MensagemCamposDesconhecidos(const QStringList& desconhecidos);
QString MensagemInconsistencias(const QStringList& problemas);

} // namespace lavrix::case_intake
