#pragma once
// The report a layout makes of the generator's data sets, laid out into the
// page model (preview, printer and PDF render it) and the workbook of its
// sections. Each folder prints as a block of caption and value lines or as
// a line of columns, followed by each shown detail section with its rows (a
// detail linked by its folder column; the movements cut at the limit per
// folder) and the section's sums; the summary gives the folder count and
// the sums over the report.
#include "core/routines/logorelatorio.h"
#include "platform/report/bandedreport.h"
#include "reports/data/dadosimpressaogerador.h"
#include "reports/record/modelorelatorio.h"

#include <QDate>
#include <QImage>
#include <QString>

namespace lavrix::reports {

// The page header: the firm's name and logo (placed by the settings row),
// the print date and the page number.
struct CabecalhoModelo {
    QString empresa;
    QImage logo;
    core::PosicaoLogo posicao;
    QDate data;
};

class RelatorioModelo final : public report::Report {
public:
    RelatorioModelo(ModeloRelatorio modelo, const DadosRelatorioGerador& dados, const CatalogosRelatorio& catalogos,
                    CabecalhoModelo cabecalho);
    report::Document prepare() override;
    QString title() const override;

private:
    ModeloRelatorio m_modelo;
    const DadosRelatorioGerador& m_dados;
    const CatalogosRelatorio& m_catalogos;
    CabecalhoModelo m_cabecalho;
};

// The page size of a layout.
QPageSize tamanhoPaginaModelo(const ModeloRelatorio& modelo);

// The rows of a detail set per folder (row indices in the set's order).
QHash<QString, QList<int>> linhasPorPasta(const ConjuntoRelatorio& conjunto, const QString& colunaPasta);

// The workbook: one sheet per shown section with the layout's fields under
// their captions, each row beginning with its folder ("Pasta"), typed cells.
// Throws spreadsheet::XlsxError when the file cannot be written.
void GravaPlanilhaModelo(const ModeloRelatorio& modelo, const DadosRelatorioGerador& dados, const CatalogosRelatorio& catalogos,
                         const QString& caminho);

} // namespace lavrix::reports
