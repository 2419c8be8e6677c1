/*
 * Lays out a receipt as an A4 report with a heading, one justified body text and a signature line.
 * ReciboLiberapg only prepares the input: it derives the text and the signer from the settlement
 * data and passes them on with an empty date line. ReciboComposto does all the drawing, so a
 * change of layout there reaches every receipt that goes through it.
 */
#include "payables/reports/reciboliberapg.h"

#include "platform/report/datasource.h"

namespace lavrix::payables {

namespace {
QString srl(const char* t) { return QString::fromUtf8(t); }
} // namespace

std::unique_ptr<report::BandedReport> ReciboLiberapg(const DadosReciboLiberapg& dados, const report::FirmHeader& empresa,
                                                     const core::PosicaoLogo& logo)
{
    // The caller's header is const, so the settlement's own firm name goes into a copy; the logo
    // and the other fields stay those of empresa.
    report::FirmHeader firma = empresa;
    firma.name = dados.empresa;
    return ReciboComposto(TextoReciboLiberapg(dados), AssinaturaReciboLiberapg(dados), QString(), firma, logo);
}

std::unique_ptr<report::BandedReport> ReciboComposto(const QString& corpo, const QString& assinante, const QString& linhaData,
                                                     const report::FirmHeader& empresa, const core::PosicaoLogo& logo)
{
    auto rel = std::make_unique<report::BandedReport>();
    rel->setTitle(srl("Recibo"));
    rel->setPage(QPageSize(QPageSize::A4), QPageLayout::Portrait);
    const qreal largura = rel->contentWidth();
    // The heading: the firm's name and, as GRF_usar says, the logo.
    report::Band& topo = rel->pageHeader();
    // The logo placement writes through references to the band's elements:
    // room for all of them first, so adding one never moves the others.
    topo.elements.reserve(topo.elements.size() + 8);
    report::Element& imagem = topo.image({0, 0, 30, 15}, empresa.logo);
    report::Element& nome = topo.label({0, 4, largura, 8}, empresa.name, QFont(srl("Arial"), 14, QFont::Bold), Qt::AlignCenter);
    core::PosicionaLogoRelatorio(imagem, topo, nome, {nullptr, nullptr, nullptr, nullptr}, {0, 0, 0, 0}, 4, 18, logo);
    // Runs after the placement, so a null logo ends up hidden whatever the settings row decided.
    if (empresa.logo.isNull()) imagem.visible = false;
    // A single row makes the detail band print once. The column name must match the one given to
    // det.field below.
    auto linha = std::make_shared<report::TableData>(QStringList{srl("texto")});
    linha->addRow({corpo});
    rel->setData(linha);
    report::Band& det = rel->detail();
    det.height = 120;
    det.label({0, 4, largura, 10}, srl("RECIBO"), QFont(srl("Arial"), 16, QFont::Bold), Qt::AlignCenter);
    report::Element& texto = det.field({10, 24, largura - 20, 60}, srl("texto"));
    texto.font = QFont(srl("Arial"), 11);
    texto.wrap = true;
    texto.align = Qt::AlignJustify | Qt::AlignTop;
    // Falls between the body, which ends at 24 + 60 = 84, and the signature line at 104; without a
    // date the gap stays blank.
    if (!linhaData.isEmpty()) det.label({0, 88, largura, 6}, linhaData, QFont(srl("Arial"), 11), Qt::AlignCenter);
    det.line(largura / 2 - 45, 104, largura / 2 + 45, 104);
    det.label({largura / 2 - 60, 105, 120, 6}, assinante, QFont(srl("Arial"), 10), Qt::AlignCenter);
    return rel;
}

} // namespace lavrix::payables
