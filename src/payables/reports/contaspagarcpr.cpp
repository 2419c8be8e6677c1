#include "payables/reports/contaspagarcpr.h"

#include "platform/report/datasource.h"

namespace lavrix::payables {

namespace {
QString scp(const char* t) { return QString::fromUtf8(t); }
} // namespace

std::unique_ptr<report::BandedReport> ContasPagarCPR(const LinhaReciboBaixa& l, const report::FirmHeader& empresa,
                                                     const core::PosicaoLogo& logo, const QDateTime& impresso)
{
    auto rel = std::make_unique<report::BandedReport>();
    rel->setTitle(scp("Contas a Pagar"));
    rel->setPage(QPageSize(QPageSize::A4), QPageLayout::Portrait);
    const qreal largura = rel->contentWidth();
    const QString quando = scp("Impresso em: ") + impresso.toString(scp("dd/MM/yyyy hh:mm:ss"));
    const QFont titulo(scp("Arial"), 14, QFont::Bold);
    const QFont pequeno(scp("Arial"), 8);

    // The header: firm name, title and print time, moved down by
    // AlturaBand; GRF_usar 0 hides the logo and keeps the designed places.
    report::Band& topo = rel->pageHeader();
    // The logo placement writes through references to the band's elements:
    // room for all of them first, so adding one never moves the others.
    topo.elements.reserve(topo.elements.size() + 8);
    report::Element& imagem = topo.image({0, 0, 30, 15}, empresa.logo);
    report::Element& nome = topo.label({0, 2, largura, 7}, empresa.name, QFont(scp("Arial"), 12, QFont::Bold), Qt::AlignCenter);
    report::Element& tit = topo.label({0, 10, largura, 7}, scp("Contas a Pagar"), titulo, Qt::AlignCenter);
    report::Element& hora = topo.label({0, 15, largura, 5}, quando, pequeno, Qt::AlignRight);
    core::PosicionaLogoRelatorio(imagem, topo, nome, {&tit, &hora, nullptr, nullptr}, {10, 15, 0, 0}, 2, 24, logo);
    if (empresa.logo.isNull()) imagem.visible = false;

    auto dados = std::make_shared<report::TableData>(QStringList{scp("linha")});
    dados->addRow({1});
    rel->setData(dados);

    // Two copies; the second repeats the firm name, the title and the time.
    report::Band& det = rel->detail();
    const qreal metade = 125;
    det.height = 2 * metade;
    const QFont rotulo(scp("Arial"), 9, QFont::Bold);
    const QFont valor(scp("Arial"), 9);
    for (int i = 0; i < 2; ++i) {
        qreal y = i * metade;
        if (i == 1) {
            det.label({0, y + 2, largura, 7}, empresa.name, QFont(scp("Arial"), 12, QFont::Bold), Qt::AlignCenter);
            det.label({0, y + 10, largura, 7}, scp("Contas a Pagar"), titulo, Qt::AlignCenter);
            det.label({0, y + 15, largura, 5}, quando, pequeno, Qt::AlignRight);
            y += 22;
        }
        const std::pair<const char*, QString> linhas[] = {
            {"Fornecedor:", l.fornecedor},   {"Tipo de Despesa :", l.tipoLancamento}, {"Descrição :", l.descricao},
            {"Conta :", l.contaIdentificadora}, {"Numero :", l.numero},              {"Data :", l.data},
            {"Setor :", l.setor},            {"Valor :", l.valor.toBr(2)}};
        qreal yl = y + 6;
        for (const auto& [titulo_, texto] : linhas) {
            det.label({0, yl, 42, 6}, scp(titulo_), rotulo);
            det.label({44, yl, largura - 44, 6}, texto, valor);
            yl += 8;
        }
        det.line(0, yl + 2, largura, yl + 2, 0.1);
        det.label({0, yl + 3, largura, 5}, empresa.addressLine, pequeno, Qt::AlignCenter);
    }
    return rel;
}

} // namespace lavrix::payables
