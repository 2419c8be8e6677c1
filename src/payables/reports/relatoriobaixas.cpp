/*
 * Builds the two printouts of payments as banded reports. Both follow the same path: rows are
 * copied into a TableData whose column names the detail fields then refer to, so a name changed in
 * one place must change in the other. ListagemBaixas prints one short line per row and a total, on
 * top of the standard listing layout. ReciboContasPagar sets up its own page and header and prints
 * a tall detail band for each row, with the same content drawn twice.
 */
#include "payables/reports/relatoriobaixas.h"

#include "platform/report/datasource.h"

namespace lavrix::payables {

namespace {

QString sr(const char* t) { return QString::fromUtf8(t); }

} // namespace

// The rows come already filtered and converted; the function only lays them out. An empty list
// still gives a report with its headings.
std::unique_ptr<report::BandedReport> ListagemBaixas(const QList<LinhaListagemBaixas>& linhas,
                                                     const QStringList& cabecalho, const QString& moeda,
                                                     const report::FirmHeader& empresa)
{
    auto rel = std::make_unique<report::BandedReport>();
    report::applyStandardListing(*rel, empresa, sr("Relatório de Baixas"));
    rel->setTitle(sr("Relatório de Baixas"));

    // The order of these names is the order in which addRow fills the values below.
    auto dados = std::make_shared<report::TableData>(QStringList{sr("Numdoc"), sr("TipodocOr"), sr("NumDocOr"),
                                                                 sr("Clifor"), sr("Tipodoc"), sr("TipoLan"), sr("Valor")});
    // The amount travels as a Currency inside the QVariant, not as text, so that the number format
    // and the sum of the summary band can work on it.
    for (const LinhaListagemBaixas& l : linhas)
        dados->addRow({l.numdoc, l.tipodocOr, l.numDocOr, l.clifor, l.tipodoc, l.tipoLancamento, QVariant::fromValue(l.valor)});
    rel->setData(dados);

    const QFont normal(sr("Arial"), 8);
    const QFont negrito(sr("Arial"), 8, QFont::Bold);
    const qreal largura = rel->contentWidth();
    report::Band& cab = rel->columnHeader();
    cab.height = 22;
    // value() gives an empty string when the list is shorter, so a caller with one filter line or
    // none needs no padding.
    cab.label({0, 0, largura, 5}, cabecalho.value(0), normal);
    cab.label({0, 5, largura, 5}, cabecalho.value(1), normal);
    cab.label({0, 10, largura, 5}, moeda.isEmpty() ? QString() : sr("Moeda : ") + moeda, normal);
    // The headings share their x positions and widths with the detail fields below: a column moved
    // here must be moved there too. Neighbours are one unit apart, for example 0 to 22 and then
    // 23.
    cab.label({0, 16, 22, 5}, sr("Número"), negrito);
    cab.label({23, 16, 14, 5}, sr("Tp. Or."), negrito);
    cab.label({38, 16, 22, 5}, sr("Nº Origem"), negrito);
    cab.label({61, 16, 60, 5}, sr("Cliente \\ Fornecedor \\ Banco"), negrito);
    cab.label({122, 16, 14, 5}, sr("Tp. Doc"), negrito);
    cab.label({137, 16, 30, 5}, sr("Tipo Lançamento"), negrito);
    // The last column takes what is left of the content width after 168, so its right edge follows
    // the page.
    cab.label({168, 16, largura - 168, 5}, sr("Valor"), negrito, Qt::AlignRight | Qt::AlignVCenter);
    cab.line(0, 21.5, largura, 21.5);

    report::Band& det = rel->detail();
    // As tall as the fields themselves, so rows follow each other without a gap.
    det.height = 5;
    det.field({0, 0, 22, 5}, sr("Numdoc"));
    det.field({23, 0, 14, 5}, sr("TipodocOr"));
    det.field({38, 0, 22, 5}, sr("NumDocOr"));
    det.field({61, 0, 60, 5}, sr("Clifor"));
    det.field({122, 0, 14, 5}, sr("Tipodoc"));
    det.field({137, 0, 30, 5}, sr("TipoLan"));
    det.field({168, 0, largura - 168, 5}, sr("Valor"), sr("#,##0.00"), Qt::AlignRight | Qt::AlignVCenter);

    report::Band& tot = rel->summary();
    tot.height = 7;
    tot.line(120, 0.5, largura, 0.5);
    tot.label({120, 1, 40, 5}, sr("Total"), negrito);
    // Sums the Valor column over the rows; its right edge is 160 + (largura - 160) = largura, the
    // same as the column's, so the total lines up under the amounts.
    tot.sum({160, 1, largura - 160, 5}, sr("Valor"), sr("#,##0.00")).font = negrito;
    return rel;
}

std::unique_ptr<report::BandedReport> ReciboContasPagar(const QList<LinhaReciboBaixa>& linhas,
                                                        const report::FirmHeader& empresa,
                                                        const core::PosicaoLogo& logo)
{
    auto rel = std::make_unique<report::BandedReport>();
    rel->setTitle(sr("Contas a Pagar"));
    rel->setPage(QPageSize(QPageSize::A4), QPageLayout::Portrait);
    const qreal largura = rel->contentWidth();

    // The firm's header above the first half, with the logo placed by the
    // settings row and the band grown by AlturaBand.
    report::Band& topo = rel->pageHeader();
    // The logo placement writes through references to the band's elements:
    // room for all of them first, so adding one never moves the others.
    topo.elements.reserve(topo.elements.size() + 8);
    report::Element& imagem = topo.image({0, 0, 30, 15}, empresa.logo);
    report::Element& nome = topo.label({0, 2, largura, 7}, empresa.name, QFont(sr("Arial"), 12, QFont::Bold), Qt::AlignCenter);
    report::Element& endereco = topo.label({0, 9, largura, 5}, empresa.addressLine, QFont(sr("Arial"), 8), Qt::AlignCenter);
    core::PosicionaLogoRelatorio(imagem, topo, nome, {&endereco, nullptr, nullptr, nullptr}, {9, 0, 0, 0}, 2, 16, logo);
    // Must follow the placement call, so that a firm without a logo never shows the image element.
    if (empresa.logo.isNull()) imagem.visible = false;

    auto dados = std::make_shared<report::TableData>(QStringList{sr("fornecedor"), sr("tipo_lancamento"), sr("descricao"),
                                                                 sr("numero"), sr("data"), sr("valor"), sr("setor"),
                                                                 sr("conta_identificadora")});
    // Each payment becomes one row and so one print of the detail band, which holds both copies.
    for (const LinhaReciboBaixa& l : linhas)
        dados->addRow({l.fornecedor, l.tipoLancamento, l.descricao, l.numero, l.data, QVariant::fromValue(l.valor), l.setor,
                       l.contaIdentificadora});
    rel->setData(dados);

    // Two identical halves; a payment fills the page.
    report::Band& det = rel->detail();
    // Height of one copy. Everything below is placed relative to y, which is 0 for the first copy
    // and 125 for the second.
    const qreal metade = 125;
    det.height = 2 * metade;
    const QFont rotulo(sr("Arial"), 9, QFont::Bold);
    const QFont valor(sr("Arial"), 9);
    for (int i = 0; i < 2; ++i) {
        const qreal y = i * metade;
        det.label({0, y + 2, largura, 8}, sr("Contas a Pagar"), QFont(sr("Arial"), 14, QFont::Bold), Qt::AlignCenter);
        const struct {
            const char* titulo;
            const char* campo;
        } linhasRecibo[] = {{"Fornecedor:", "fornecedor"}, {"Tipo de lançamento:", "tipo_lancamento"},
                            {"Descrição:", "descricao"},   {"Número:", "numero"},
                            {"Data:", "data"},             {"Setor:", "setor"},
                            {"Conta identificadora:", "conta_identificadora"}};
        // Seven rows, 8 apart, start at y + 14, so the loop leaves yl at y + 70 for the amount.
        // The signature line is at y + 103; rows added to the table use up the space between.
        qreal yl = y + 14;
        for (const auto& l : linhasRecibo) {
            det.label({0, yl, 42, 6}, sr(l.titulo), rotulo);
            det.field({44, yl, largura - 44, 6}, sr(l.campo)).font = valor;
            yl += 8;
        }
        // Kept out of the table because this field needs a number format and the others are
        // printed as they are.
        det.label({0, yl, 42, 6}, sr("Valor:"), rotulo);
        det.field({44, yl, 50, 6}, sr("valor"), sr("#,##0.00")).font = valor;
        det.line(20, y + metade - 22, 100, y + metade - 22);
        det.label({20, y + metade - 21, 80, 5}, sr("Assinatura"), valor, Qt::AlignCenter);
        // The cutting line between the copies, drawn once, just above the start of the second at
        // 125.
        if (i == 0) det.line(0, metade - 1, largura, metade - 1, 0.1);
    }
    return rel;
}

} // namespace lavrix::payables
