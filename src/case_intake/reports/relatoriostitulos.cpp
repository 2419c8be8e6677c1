#include "case_intake/reports/relatoriostitulos.h"

namespace lavrix::case_intake {

namespace {

QString rtt(const char* t) { return QString::fromUtf8(t); }

QString remessaTexto(const std::optional<int>& r) { return r ? QString::number(*r) : QString(); }

// Page header: the firm, the title, the page and the printing date and time;
// page footer: the firm's address line.
void cabecalhoRelTitulos(report::BandedReport& r, report::Band& topo, const FirmaRelTitulos& firma, const QString& titulo)
{
    r.setPage(QPageSize(QPageSize::A4), QPageLayout::Portrait);
    r.setMargins(QMarginsF(8, 8, 8, 8));
    const qreal w = r.contentWidth();
    QFont negrito(QStringLiteral("Arial"), 12);
    negrito.setBold(true);
    QFont grande(QStringLiteral("Arial"), 14);
    grande.setBold(true);
    const QFont pequena(QStringLiteral("Arial"), 8);
    topo.height = 22;
    topo.label(QRectF(0, 0, w - 40, 6), firma.nome, negrito);
    topo.label(QRectF(w - 40, 0, 40, 5), rtt("Pag. [PAGE]"), pequena, Qt::AlignRight | Qt::AlignVCenter);
    topo.label(QRectF(w - 40, 5, 40, 5), rtt("[DATE] [TIME]"), pequena, Qt::AlignRight | Qt::AlignVCenter);
    topo.label(QRectF(0, 10, w, 8), titulo, grande, Qt::AlignCenter);
    topo.line(0, 20, w, 20, 0.3);
    report::Band& rodape = r.pageFooter();
    rodape.height = 8;
    rodape.line(0, 1, w, 1, 0.3);
    rodape.label(QRectF(0, 2, w, 5), firma.endereco, pequena, Qt::AlignCenter);
}

QFont fonteAviso()
{
    QFont f(QStringLiteral("Arial"), 9);
    f.setBold(true);
    return f;
}

} // namespace

std::unique_ptr<report::BandedReport> MontaRelImportaTitulo(const std::vector<TituloImportado>& titulos,
                                                            const OpcoesRelTitulos& opcoes, const FirmaRelTitulos& firma,
                                                            const QString& titulo)
{
    auto dados = std::make_shared<report::TableData>(QStringList{
        rtt("Prescrita"), rtt("NrUC"), rtt("NrFatura"), rtt("OrigemFatura"), rtt("Importacao"), rtt("Vencimento"),
        rtt("Ajuizado"), rtt("LinhaPasta")});
    dados->reserve(int(titulos.size()));
    for (const TituloImportado& t : titulos)
        dados->addRow({PrescricaoTitulo(t.vencimento, opcoes.anosPrescricao, DataComparadaTitulo(t, opcoes)),
                       QString::number(t.nrUC), t.nrFatura, t.origemFatura, remessaTexto(t.remessa),
                       t.vencimento.isValid() ? t.vencimento.toString(QStringLiteral("dd/MM/yyyy")) : QString(),
                       AjuizamentoTitulo(t.ajuizamento), LinhaPastaTitulo(t)});
    auto r = std::make_unique<report::BandedReport>();
    r->setTitle(titulo);
    cabecalhoRelTitulos(*r, r->pageHeader(), firma, rtt("Listagem de Títulos Importados"));
    const qreal w = r->contentWidth();
    const QColor marrom(128, 0, 0);
    report::Band& d = r->detail();
    d.height = 17;
    const QFont f(QStringLiteral("Arial"), 9);
    d.field(QRectF(0, 0, 40, 5), rtt("Prescrita")).font = fonteAviso();
    d.elements.back().color = marrom;
    d.label(QRectF(0, 5, 10, 5), rtt("UC:"), f);
    d.field(QRectF(10, 5, 30, 5), rtt("NrUC")).font = f;
    d.label(QRectF(42, 5, 12, 5), rtt("Título:"), f);
    d.field(QRectF(54, 5, 40, 5), rtt("NrFatura")).font = f;
    d.label(QRectF(96, 5, 13, 5), rtt("Origem:"), f);
    d.field(QRectF(109, 5, 12, 5), rtt("OrigemFatura")).font = f;
    d.label(QRectF(123, 5, 20, 5), rtt("Importação:"), f);
    d.field(QRectF(143, 5, 14, 5), rtt("Importacao")).font = f;
    d.label(QRectF(0, 10, 20, 5), rtt("Vencimento:"), f);
    d.field(QRectF(20, 10, 22, 5), rtt("Vencimento")).font = f;
    d.field(QRectF(44, 10, 40, 5), rtt("Ajuizado")).font = fonteAviso();
    d.elements.back().color = marrom;
    d.field(QRectF(86, 10, w - 86, 5), rtt("LinhaPasta")).font = f;
    d.line(0, 16, w, 16, 0.1);
    r->setData(std::move(dados));
    return r;
}

std::unique_ptr<report::BandedReport> MontaRelInconsistencia(const std::vector<InconsistenciaTitulo>& linhas,
                                                             const FirmaRelTitulos& firma, const QString& titulo)
{
    auto dados = std::make_shared<report::TableData>(
        QStringList{rtt("NrUC"), rtt("NrFatura"), rtt("Importacao"), rtt("Data"), rtt("Descricao")});
    dados->reserve(int(linhas.size()));
    for (const InconsistenciaTitulo& i : linhas)
        dados->addRow({QString::number(i.nrUC), i.nrFatura, remessaTexto(i.remessa),
                       i.data.isValid() ? i.data.toString(QStringLiteral("dd/MM/yyyy, hh:mm")) : QString(), i.descricao});
    auto r = std::make_unique<report::BandedReport>();
    r->setTitle(titulo);
    // The firm's name and address line, as the imported-titles listing prints them.
    cabecalhoRelTitulos(*r, r->titleBand(), firma, rtt("Listagem de Inconsistências em Títulos Importados"));
    const qreal w = r->contentWidth();
    const QFont f(QStringLiteral("Arial"), 9);
    report::Band& d = r->detail();
    d.height = 12;
    d.label(QRectF(0, 0, 10, 5), rtt("UC:"), f);
    d.field(QRectF(10, 0, 30, 5), rtt("NrUC")).font = f;
    d.label(QRectF(42, 0, 12, 5), rtt("Título:"), f);
    d.field(QRectF(54, 0, 40, 5), rtt("NrFatura")).font = f;
    d.label(QRectF(96, 0, 20, 5), rtt("Importação:"), f);
    d.field(QRectF(116, 0, 14, 5), rtt("Importacao")).font = f;
    d.label(QRectF(132, 0, 10, 5), rtt("Data:"), f);
    d.field(QRectF(142, 0, w - 142, 5), rtt("Data")).font = f;
    report::Element& desc = d.field(QRectF(0, 5, w, 6), rtt("Descricao"));
    desc.font = f;
    desc.wrap = true;
    r->setData(std::move(dados));
    return r;
}

} // namespace lavrix::case_intake
