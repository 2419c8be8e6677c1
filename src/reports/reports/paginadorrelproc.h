#pragma once
// The page flow of the case-folder report's layouts: each layout lays its
// blocks (report bands whose texts are already filled) out top to bottom,
// so a block moves down with a long text above it; a block that does not
// fit starts a new page, under the page header and above the page footer
// that every page repeats. The runner previews, prints and exports the
// result like any report.
#include "platform/report/bandedreport.h"

#include <QDateTime>
#include <functional>

namespace lavrix::reports {

class PaginadorRelProc : public report::Report {
public:
    PaginadorRelProc(QString titulo, QPageLayout::Orientation orientacao, const QMarginsF& margens = {8, 8, 8, 8});

    QString title() const override { return m_doc.title; }
    report::Document prepare() override;

    qreal largura() const;
    report::Band cabecalho{report::BandKind::PageHeader}; // printed at the top of every page
    report::Band rodape{report::BandKind::PageFooter};    // printed at the bottom of every page
    // The end of a page (the page number), before the next starts or the
    // document ends.
    std::function<void(int pagina)> aoFimDaPagina;
    void setDuplex(bool ligado) { m_doc.duplex = ligado; }

    // Places a block; a new page first when it does not fit below the
    // blocks already on the page.
    void poe(const report::Band& bloco);
    // Ends the page (a following block starts on a new one).
    void novaPagina();
    // The page the next block goes to (1-based; a new page counts when the
    // current one is ended).
    int pagina() const;
    // Whether a block of that height still fits on the current page.
    bool cabe(qreal altura) const;
    // Detail blocks placed (0: the report had no data).
    void contaDetalhe() { ++m_doc.detailCount; }

private:
    void abrePagina();
    void carimba(const report::Band& banda, qreal topo, bool repetida);

    report::Document m_doc;
    QMarginsF m_margens;
    QDateTime m_agora = QDateTime::currentDateTime();
    qreal m_y = 0;
    bool m_aberta = false;
    bool m_terminado = false;
    int m_banda = 0;
};

// Text helpers of the layouts, in millimetres.
qreal AlturaLinhaRelProc(const QFont& fonte);
// The height of a text wrapped in a width (at least one line).
qreal AlturaTextoRelProc(const QString& texto, const QFont& fonte, qreal largura);
QFont FonteRelProc(int pontos, bool negrito = false);

} // namespace lavrix::reports
