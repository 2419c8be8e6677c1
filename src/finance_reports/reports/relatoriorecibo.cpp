/*
 * Composes the fee receipt as a single tall detail band between a page header and a page footer.
 * The amounts, taxes and words arrive already computed; here they are placed from top to bottom
 * with a running position y, so optional blocks push down whatever follows. The order of the steps
 * therefore matters: each block is drawn at the current y before y is advanced, and the band's
 * height is taken from y at the end.
 */
#include "finance_reports/reports/relatoriorecibo.h"

#include "core/routines/cpfcnpj.h"
#include "platform/report/datasource.h"

namespace lavrix::finance_reports {

namespace {

qreal pxRecibo(qreal px) { return report::mmFromPixels(px); }

// The literals hold accented letters, so they are decoded as UTF-8.
QString sRecibo(const char* t) { return QString::fromUtf8(t); }

} // namespace

std::unique_ptr<report::BandedReport> MontaReciboHonorarios(const ReciboImpressao& r)
{
    const shell::EmpresaRelatorio& e = r.empresa;
    const CalculoRecibo& c = r.calculo;
    // A title of blanks counts as empty. The header prints this text in both cases; prestadora
    // changes only the report's own title, set below.
    const QString titulo = r.titulo.trimmed().isEmpty() ? sRecibo("Recibo de Honorários") : r.titulo.trimmed();
    auto rel = std::make_unique<report::BandedReport>();
    rel->setTitle(e.prestadora ? sRecibo("Recibo") : titulo);
    rel->setPage(QPageSize(QPageSize::A4), QPageLayout::Portrait);
    rel->setMargins(QMarginsF(10, 10, 10, 10));
    const qreal w = rel->contentWidth();
    auto dados = std::make_shared<report::TableData>(QStringList{QStringLiteral("Cliente")});
    // The row's value is not bound to any element. The row is there so that the detail band, which
    // is one whole receipt, prints once.
    if (r.cliente) dados->addRow({r.cliente->codigo});
    rel->setData(dados);

    const QFont normal(sRecibo("Arial"), 10);
    QFont negrito = normal;
    negrito.setBold(true);
    const QFont pequena(sRecibo("Arial"), 8);

    // Header: the logo placement moves everything down by AlturaBand and
    // hides the firm's name under GRF_usar 2.
    report::Band& topo = rel->pageHeader();
    // The references taken below point into this container, and adding an element beyond its
    // capacity could move the earlier ones. Room for 8 covers the five added here; keep it above
    // the count when adding more.
    topo.elements.reserve(8);
    report::Element& nome = topo.label({0, pxRecibo(24), w, 8}, e.nome, QFont(sRecibo("Arial"), 14, QFont::Bold), Qt::AlignCenter);
    report::Element& tit = topo.label({0, pxRecibo(68), w, 7}, titulo, QFont(sRecibo("Arial"), 12, QFont::Bold), Qt::AlignCenter);
    report::Element& hora = topo.label({0, pxRecibo(96), 100, 5}, sRecibo("Impresso em: [DATETIME]"), pequena);
    report::Element& fatura = topo.label({w - 80, pxRecibo(96), 80, 5}, r.numeroFatura, pequena, Qt::AlignRight | Qt::AlignVCenter);
    report::Element& imagem = topo.image({0, 0, 30, 15}, e.logo);
    // The labels and the positions are parallel lists, with the null pointer and the 0 filling the
    // unused fourth slot. The call comes after all the labels exist, as it needs their references.
    core::PosicionaLogoRelatorio(imagem, topo, nome, {&tit, &hora, &fatura, nullptr},
                                 {pxRecibo(68), pxRecibo(96), pxRecibo(96), 0}, pxRecibo(24), pxRecibo(119), r.logo);
    // Set after the placement, so that an empty logo stays hidden whatever the placement did.
    if (e.logo.isNull()) imagem.visible = false;

    report::Band& det = rel->detail();
    qreal y = 4;
    const qreal colValor = 110, largValor = 38;
    // y is captured by reference, so a call draws at the current position; the caller moves y on
    // afterwards.
    const auto linhaValor = [&](const QString& legenda, const QString& valor, bool forte) {
        det.label({0, y, colValor, 5}, legenda, forte ? negrito : normal);
        det.label({colValor, y, largValor, 5}, valor, forte ? negrito : normal, Qt::AlignRight | Qt::AlignVCenter);
    };
    linhaValor(e.prestadora ? sRecibo("Serviços  .............................................................")
                            : sRecibo("Valor....................................................................."),
               TextoValorRecibo(7, c.valor), true);
    y += 6;
    if (c.retem) {
        linhaValor(sRecibo("Total Retido .........................................................."),
                   TextoValorRecibo(6, c.totalRetido), false);
        det.label({colValor + largValor + 1, y, 8, 5}, sRecibo("--->"), pequena);
        // The taxes run down the right side on their own position, 4 apart, and the text resumes
        // below the longer side. From y = 10, one tax gives max(16, 15) = 16, while five give
        // max(16, 31) = 31.
        qreal yi = y;
        for (const ImpostoRecibo& i : c.impostos) {
            det.label({colValor + largValor + 9, yi, 14, 4}, i.nome, pequena);
            det.label({colValor + largValor + 22, yi, 12, 4}, i.textoAliquota, pequena, Qt::AlignRight | Qt::AlignVCenter);
            det.label({w - 20, yi, 20, 4}, i.textoValor, pequena, Qt::AlignRight | Qt::AlignVCenter);
            yi += 4;
        }
        y = qMax(y + 6, yi + 1);
    } else {
        y += 6;
    }
    linhaValor(sRecibo("Total a pagar"), TextoValorRecibo(7, c.totalPagar), true);
    y += 12;

    // Without a client an empty record stands in, so the lines below can read its fields.
    const ClienteRecibo cli = r.cliente.value_or(ClienteRecibo{});
    det.label({0, y, 40, 5}, sRecibo("Recebemos de :"), normal);
    det.label({40, y, w - 40, 5}, cli.razao, negrito);
    y += 5;
    // Trimming removes the joining space when the address or the district is empty.
    det.label({40, y, w - 40, 5}, (cli.endereco + QLatin1Char(' ') + cli.bairro).trimmed(), normal);
    y += 5;
    det.label({40, y, w - 40, 5}, (cli.cidade + QLatin1Char(' ') + cli.uf).trimmed(), normal);
    y += 5;
    det.label({40, y, w - 40, 5}, sRecibo("CNPJ : ") + core::FormataCPFCNPJFixo(cli.codigo, true), normal);
    y += 10;
    det.label({0, y, w, 5}, sRecibo("A quantia supra referida de :"), normal);
    y += 5;
    det.label({0, y, w, 10}, c.extenso, negrito).wrap = true;
    y += 12;
    if (!r.observacao.trimmed().isEmpty()) {
        det.label({0, y, w, 15}, r.observacao, normal).wrap = true;
        y += 17;
    }
    if (!r.dravik) {
        det.label({0, y, w, 5}, sRecibo("Este recibo só terá valor após a quitação da fatura."), normal);
        y += 10;
    }
    det.label({0, y, w, 5}, e.cidade + sRecibo(" _____  de ________________ de _______."), normal);
    y += 20;
    det.line(w / 2 - 50, y, w / 2 + 50, y);
    y += 1;
    det.label({0, y, w, 6}, e.nome, negrito, Qt::AlignCenter);
    y += 6;
    // The unit's number is used only if the unit footer is on and the number isn't blank. With
    // removerCnpj the line is left empty but keeps its space.
    const QString cnpj = e.rodapeUnidade && !e.cnpjUnidade.trimmed().isEmpty() ? e.cnpjUnidade : e.cnpj;
    det.label({0, y, w, 5}, e.removerCnpj ? QString() : sRecibo("CNPJ: ") + cnpj, normal, Qt::AlignCenter);
    y += 6;
    det.height = y;

    report::Band& rod = rel->pageFooter();
    rod.height = 8;
    rod.line(0, 1, w, 1, 0.3);
    rod.label({0, 2.5, w, 5}, e.rodapeUnidade && !e.rodapeDaUnidade.trimmed().isEmpty() ? e.rodapeDaUnidade : e.rodape,
              pequena, Qt::AlignCenter);
    return rel;
}

} // namespace lavrix::finance_reports
