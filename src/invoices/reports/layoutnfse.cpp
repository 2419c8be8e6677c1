/*
 * Draws the NFS-e page as a banded report with one group per invoice: the header carries issuer
 * and taker, the detail rows the description, the footer the values and the city hall. The two
 * TQR_ functions turn their input into a list of NotaImpressa and pass it, with a set of captions,
 * to montaLayoutNFSe. The report's data table holds only an invoice index and one description line
 * per row. Everything else is looked up in the shared list through that index while printing, so
 * the list must keep its order once the table is filled. Pictures and the stamp are placed once
 * for the whole report, and a printIf decides on which invoice they show.
 */
#include "invoices/reports/layoutnfse.h"

#include "platform/report/datasource.h"
#include "platform/report/textwrap.h"

#include <QFileInfo>

namespace lavrix::invoices {

namespace {

QFont fonteNFSe(int pontos, bool negrito = false)
{
    QFont f(QStringLiteral("Arial"), pontos);
    f.setBold(negrito);
    return f;
}

// Used both to wrap the description and to print it. With two different fonts the wrapped lines
// would no longer match the width of the detail field.
QFont fonteDescricaoNFSe() { return QFont(QStringLiteral("Tahoma"), 8); }

// Height of one description row. The side strokes of the detail band have the same length, so they
// join from row to row into an unbroken frame.
constexpr qreal kLinhaDescricaoNFSe = 3.5;

// The captions that differ between the generic layout and the city layouts.
struct TextosLayoutNFSe {
    // The defaults are the generic layout's captions, and textosCidadeNFSe replaces each of them.
    // A caption added here shows its generic text in the city layouts until it is set there too.
    QString titulo = QStringLiteral("NFS-e - NOTA FISCAL DE SERVIÇO ELETRÔNICA");
    QString emitida = QStringLiteral("Emitida em :");
    QString regime = QStringLiteral("Regime Especial de Tributação :");
    QString email = QStringLiteral("Email:");
    QString cnae = QStringLiteral("CNAE: ");
    QString subitem = QStringLiteral("Subitem Lista de Serviço :");
    QString natureza = QStringLiteral("Natureza da Operação");
    QString descontoIncondicional = QStringLiteral("(-) Desconto Incondicional");
    QString aliquota = QStringLiteral("(x) Alíquota");
    QString outras = QStringLiteral("Outras :");
};

TextosLayoutNFSe textosCidadeNFSe()
{
    TextosLayoutNFSe t;
    t.titulo = QStringLiteral("NFS-e NOTA FISCAL DE SERVIÇOS ELETRÔNICA");
    t.emitida = QStringLiteral("Emitida em:");
    t.regime = QStringLiteral("Regime Especial de Tributação: ");
    t.email = QStringLiteral("E-mail:");
    t.cnae = QStringLiteral("CTISS:");
    t.subitem = QStringLiteral("Subitem Lista de Serviços LC 116/03");
    t.natureza = QStringLiteral("Natureza da Operação:");
    t.descontoIncondicional = QStringLiteral("(-) Desconto Incondicionado:");
    t.aliquota = QStringLiteral("(x) Alíquota:");
    t.outras = QStringLiteral("Outras Retenções: ");
    return t;
}

// What the layout prints of one invoice.
struct NotaImpressa {
    LinhaImpressaoNFSe linha;
    CamposImpressaoNFSe campos;
    // Position in the options' prefeituras, not a municipality code; -1 leaves the city hall's
    // lines blank.
    int prefeitura = -1;
    // Already resolved by logoNFSe; a null image gets no element in the header.
    QImage logo;
};

using Notas = std::shared_ptr<std::vector<NotaImpressa>>;

// The link between a data row and its invoice: the "Nota" column holds the position in the list.
// An index outside the list makes at() throw std::out_of_range.
const NotaImpressa& notaDoContexto(const Notas& n, const report::Context& c)
{
    return n->at(std::size_t(c.value(QStringLiteral("Nota")).toInt()));
}

// A text of the current invoice.
report::Expression textoNFSe(const Notas& n, std::function<QString(const NotaImpressa&)> f)
{
    // Evaluated while the report prints, after the building functions have returned. The captured
    // shared pointer keeps the invoices alive until then.
    return [n, f = std::move(f)](const report::Context& c) { return QVariant(f(notaDoContexto(n, c))); };
}

QString dinheiroNFSe(Currency v) { return QStringLiteral("R$ ") + v.toBr(2); }

void rotuloValorNFSe(report::Band& b, qreal x, qreal y, qreal wRotulo, qreal wValor, const QString& rotulo,
                     report::Expression valor, bool direita = false)
{
    // The value starts where the caption ends: x 2, caption 18 and value 50 put the caption at 2
    // to 20 and the value at 20 to 70. A longer caption therefore needs a larger wRotulo.
    b.label(QRectF(x, y, wRotulo, 4), rotulo, fonteNFSe(7, true));
    b.computed(QRectF(x + wRotulo, y, wValor, 4), std::move(valor), {},
               direita ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter)
        .font = fonteNFSe(7);
}

void cabecalhoNFSe(report::Band& h, const Notas& n, const TextosLayoutNFSe& t, qreal w)
{
    h.box(QRectF(0, 0, w, 95));
    // Issuer's logo: one element per invoice, so each page shows its own unit's.
    for (std::size_t i = 0; i < n->size(); ++i) {
        if (n->at(i).logo.isNull()) continue;
        report::Element& e = h.image(QRectF(2, 2, 38, 24), n->at(i).logo);
        // All logos lie on the same rectangle, and the captured index lets one through: with three
        // invoices, the page of index 1 draws only the second logo.
        e.printIf = [i](const report::Context& c) { return c.value(QStringLiteral("Nota")).toInt() == int(i); };
    }
    // Ends at w - 54, two units short of the number box that starts at w - 52.
    h.label(QRectF(40, 3, w - 94, 8), t.titulo, fonteNFSe(9, true),
            Qt::AlignHCenter | Qt::AlignVCenter);
    h.box(QRectF(w - 52, 2, 50, 26));
    rotuloValorNFSe(h, w - 51, 3, 8, 40, QStringLiteral("Nº:"), textoNFSe(n, [](const NotaImpressa& x) { return x.campos.numeroNFSe; }));
    rotuloValorNFSe(h, w - 51, 9, 18, 30, t.emitida,
                    textoNFSe(n, [](const NotaImpressa& x) { return x.campos.dataEmissao; }));
    rotuloValorNFSe(h, w - 51, 15, 18, 30, QStringLiteral("Competência:"),
                    textoNFSe(n, [](const NotaImpressa& x) { return x.campos.dataCompetenciaForm; }));
    h.label(QRectF(w - 51, 20, 48, 4), QStringLiteral("Código de Verificação:"), fonteNFSe(7, true));
    h.computed(QRectF(w - 51, 24, 48, 4), textoNFSe(n, [](const NotaImpressa& x) { return x.linha.codVerificacao; }))
        .font = fonteNFSe(7);
    // Caption and value share this condition, so neither prints without the other.
    const auto mostraRegime = [n](const report::Context& c) { return notaDoContexto(n, c).campos.mostraRegime; };
    h.label(QRectF(42, 14, 45, 4), t.regime, fonteNFSe(7, true)).printIf = mostraRegime;
    report::Element& regime =
        h.computed(QRectF(87, 14, 55, 4), textoNFSe(n, [](const NotaImpressa& x) { return x.campos.regime; }));
    regime.font = fonteNFSe(7);
    regime.printIf = mostraRegime;

    // Issuer.
    h.line(0, 30, w, 30);
    // y walks down the issuer's rows: 31, 36, 40.5, 45 and 49.5, the last ending at 53.5. The
    // separator at 56 is a fixed coordinate, so another row here means moving it and everything
    // below.
    qreal y = 31;
    h.computed(QRectF(2, y, w - 4, 5), textoNFSe(n, [](const NotaImpressa& x) { return x.linha.unidadeRazao; })).font =
        fonteNFSe(9, true);
    y += 5;
    rotuloValorNFSe(h, 2, y, 18, 50, QStringLiteral("CPF/CNPJ: "), textoNFSe(n, [](const NotaImpressa& x) { return x.campos.cnpjPrestadorForm; }));
    rotuloValorNFSe(h, 80, y, 30, 60, QStringLiteral("Inscrição Municipal:"), textoNFSe(n, [](const NotaImpressa& x) { return x.linha.unidadeIM; }));
    y += 4.5;
    h.computed(QRectF(2, y, w - 4, 4), textoNFSe(n, [](const NotaImpressa& x) { return x.campos.unidadeEndCompleto; })).font =
        fonteNFSe(7);
    y += 4.5;
    h.computed(QRectF(2, y, 90, 4), textoNFSe(n, [](const NotaImpressa& x) { return x.linha.unidadeCidade; })).font = fonteNFSe(7);
    h.computed(QRectF(95, y, 15, 4), textoNFSe(n, [](const NotaImpressa& x) { return x.linha.unidadeUF; })).font = fonteNFSe(7);
    y += 4.5;
    rotuloValorNFSe(h, 2, y, 15, 60, QStringLiteral("Telefone: "), textoNFSe(n, [](const NotaImpressa& x) { return x.linha.unidadeTelefone; }));
    rotuloValorNFSe(h, 80, y, 10, 95, t.email, textoNFSe(n, [](const NotaImpressa& x) { return x.linha.unidadeEmail; }));

    // Taker.
    h.line(0, 56, w, 56);
    // The taker's rows run from 57 to 84.5, just above the fixed line at 88.
    y = 57;
    h.label(QRectF(0, y, w, 5), QStringLiteral("Tomador do(s) Serviço(s)"), fonteNFSe(9, true), Qt::AlignHCenter | Qt::AlignVCenter);
    y += 5.5;
    rotuloValorNFSe(h, 2, y, 18, 50, QStringLiteral("CPF/CNPJ: "), textoNFSe(n, [](const NotaImpressa& x) { return x.campos.cnpjTomadorForm; }));
    rotuloValorNFSe(h, 80, y, 30, 60, QStringLiteral("Inscrição Municipal:"), textoNFSe(n, [](const NotaImpressa& x) { return x.linha.inscricaoMTomador; }));
    y += 4.5;
    h.computed(QRectF(2, y, w - 4, 4), textoNFSe(n, [](const NotaImpressa& x) { return x.linha.nome; })).font = fonteNFSe(8, true);
    y += 4.5;
    h.computed(QRectF(2, y, w - 4, 4), textoNFSe(n, [](const NotaImpressa& x) { return x.campos.enderecoTomador; })).font =
        fonteNFSe(7);
    y += 4.5;
    h.computed(QRectF(2, y, 90, 4), textoNFSe(n, [](const NotaImpressa& x) { return x.linha.cidade; })).font = fonteNFSe(7);
    h.computed(QRectF(95, y, 15, 4), textoNFSe(n, [](const NotaImpressa& x) { return x.linha.uf; })).font = fonteNFSe(7);
    y += 4.5;
    rotuloValorNFSe(h, 2, y, 15, 60, QStringLiteral("Telefone: "), textoNFSe(n, [](const NotaImpressa& x) { return x.linha.foneTomador; }));
    rotuloValorNFSe(h, 80, y, 10, 95, t.email, textoNFSe(n, [](const NotaImpressa& x) { return x.linha.emailTomador; }));

    // The cancelled stamp: nine large letters across the band.
    const QString carimbo = QStringLiteral("CANCELADA");
    // With w = 190 each letter gets 170 / 9, about 18.9: the first starts at 10 and the last ends
    // at 180, leaving a margin of 10 on both sides.
    const qreal passo = (w - 20) / carimbo.size();
    for (int i = 0; i < carimbo.size(); ++i) {
        report::Element& e = h.label(QRectF(10 + i * passo, 60, passo, 30), carimbo.mid(i, 1), fonteNFSe(48, true),
                                     Qt::AlignHCenter | Qt::AlignVCenter);
        e.color = QColor(200, 0, 0);
        e.printIf = [n](const report::Context& c) { return notaDoContexto(n, c).campos.cancelada; };
    }

    h.line(0, 88, w, 88);
    h.label(QRectF(0, 89, w, 5), QStringLiteral("Discriminação do(s) Serviço(s)"), fonteNFSe(9, true),
            Qt::AlignHCenter | Qt::AlignVCenter);
    // Must equal the height of the frame drawn first, so that the side strokes of the detail rows
    // begin exactly where the frame ends.
    h.height = 95;
}

void rodapeNFSe(report::Band& f, const Notas& n, const OpcoesLayoutNFSe& o, const TextosLayoutNFSe& t, qreal w)
{
    // Provisional, like the height of the box below; both are replaced at the end, once the rows
    // have fixed the real height.
    f.height = 84;
    // Has to stay the first element added, because the last statement resizes elements.front().
    f.box(QRectF(0, 0, w, 84));
    qreal y = 1;
    rotuloValorNFSe(f, 2, y, 12, w - 16, t.cnae, textoNFSe(n, [](const NotaImpressa& x) { return x.campos.cnaeImpressao; }));
    y += 4.5;
    rotuloValorNFSe(f, 2, y, 50, w - 54, t.subitem,
                    textoNFSe(n, [](const NotaImpressa& x) { return x.campos.listaItemImpressao; }));
    y += 4.5;
    rotuloValorNFSe(f, 2, y, 62, w - 66, QStringLiteral("Código do Município da Incidência do ISSQN:"),
                    textoNFSe(n, [](const NotaImpressa& x) { return x.campos.codigoMunicipioImpressao; }));
    y += 4.5;
    rotuloValorNFSe(f, 2, y, 32, w - 36, t.natureza,
                    textoNFSe(n, [](const NotaImpressa& x) { return x.campos.naturezaOperacao; }));
    y += 5.5;
    f.line(0, y, w, y);
    y += 1;
    // Values: the left column and the right column.
    const qreal meio = w / 2;
    const struct {
        QString rotulo;
        std::function<QString(const NotaImpressa&)> valor;
    } esquerda[] = {
        {QStringLiteral("Valor dos serviços :"), [](const NotaImpressa& x) { return dinheiroNFSe(x.linha.valor); }},
        {QStringLiteral("(-) Descontos:"), [](const NotaImpressa& x) { return dinheiroNFSe(x.linha.desconto); }},
        {QStringLiteral("(-) Retenções Federais:"), [](const NotaImpressa& x) { return dinheiroNFSe(x.campos.retencoesFederais); }},
        {QStringLiteral("(-) ISS Retido na Fonte:"), [](const NotaImpressa& x) { return dinheiroNFSe(x.campos.valorIRCal); }},
        {QStringLiteral("Valor Líquido:"), [](const NotaImpressa& x) { return dinheiroNFSe(x.linha.totalLiquido); }},
    };
    // The rate and the ISS value arrive as finished text and bypass dinheiroNFSe; deductions are a
    // fixed "R$ 0,00".
    const struct {
        QString rotulo;
        std::function<QString(const NotaImpressa&)> valor;
    } direita[] = {
        {QStringLiteral("Valor dos serviços :"), [](const NotaImpressa& x) { return dinheiroNFSe(x.linha.valor); }},
        {QStringLiteral("(-) Deduções:"), [](const NotaImpressa&) { return QStringLiteral("R$ 0,00"); }},
        {t.descontoIncondicional, [](const NotaImpressa& x) { return dinheiroNFSe(x.campos.descontoIncondicionado); }},
        {QStringLiteral("(=) Base de Cálculo:"), [](const NotaImpressa& x) { return dinheiroNFSe(x.campos.baseCalculo); }},
        {t.aliquota, [](const NotaImpressa& x) { return x.campos.aliquotaCal; }},
        {QStringLiteral("(=) Valor do ISS:"), [](const NotaImpressa& x) { return x.campos.valorISSCalc; }},
    };
    qreal ye = y;
    for (const auto& l : esquerda) {
        // textoNFSe keeps its own copy of the function, so the local tables may vanish when this
        // function returns.
        rotuloValorNFSe(f, 2, ye, 40, meio - 46, l.rotulo, textoNFSe(n, l.valor), true);
        ye += 4.5;
    }
    qreal yd = y;
    for (const auto& l : direita) {
        rotuloValorNFSe(f, meio + 2, yd, 40, meio - 46, l.rotulo, textoNFSe(n, l.valor), true);
        yd += 4.5;
    }
    // The right column has six rows against five on the left, so the divider and everything below
    // follow yd. A left column longer than the right would need ye here.
    f.line(meio, y - 1, meio, yd);
    y = yd + 1;
    f.line(0, y, w, y);
    y += 1;
    f.label(QRectF(2, y, 32, 4), QStringLiteral("Retenções Federais : "), fonteNFSe(7, true));
    const struct {
        QString rotulo;
        std::function<QString(const NotaImpressa&)> valor;
    } federais[] = {
        {QStringLiteral("PIS:"), [](const NotaImpressa& x) { return dinheiroNFSe(x.linha.totalPIS); }},
        {QStringLiteral("COFINS:"), [](const NotaImpressa& x) { return dinheiroNFSe(x.linha.totalCOFINS); }},
        {QStringLiteral("IR:"), [](const NotaImpressa& x) { return dinheiroNFSe(x.linha.totalIRRF); }},
        {QStringLiteral("CSLL:"), [](const NotaImpressa& x) { return dinheiroNFSe(x.linha.totalCSLL); }},
        {QStringLiteral("INSS:"), [](const NotaImpressa& x) { return dinheiroNFSe(x.linha.totalINSS); }},
        {t.outras, [](const NotaImpressa&) { return QStringLiteral("R$ 0,00"); }},
    };
    // Five short columns; the last, whose caption is longer, takes the rest.
    qreal x = 34;
    // With w = 190 the step is 156 / 6.8, about 22.9. The sixth column starts near 148.7 and keeps
    // about 41.3, room for its caption of 24 and a value of about 16.
    const qreal passo = (w - 34) / 6.8;
    for (std::size_t i = 0; i < std::size(federais); ++i) {
        const bool ultima = i + 1 == std::size(federais);
        const qreal rotulo = ultima ? 24 : 11;
        const qreal largura = ultima ? w - x : passo;
        rotuloValorNFSe(f, x, y, rotulo, largura - rotulo - 1, federais[i].rotulo, textoNFSe(n, federais[i].valor));
        x += passo;
    }
    y += 5;
    f.line(0, y, w, y);
    y += 1;
    // The city hall: its coat of arms and its four lines, the number beside.
    for (auto it = o.brasoes.cbegin(); it != o.brasoes.cend(); ++it) {
        if (it->isNull()) continue;
        report::Element& e = f.image(QRectF(2, y, 18, 18), *it);
        // Chosen by the invoice's own codigoMunicipio, whereas the lines beside it come from
        // x.prefeitura. A code without a picture in brasoes prints none.
        e.printIf = [n, codigo = it.key()](const report::Context& c) {
            return notaDoContexto(n, c).linha.codigoMunicipio == codigo;
        };
    }
    // The report outlives the options it was built from: the table is copied.
    const auto linhaPrefeitura = [prefeituras = o.prefeituras](const NotaImpressa& x, int k) -> QString {
        // Without a city hall the four lines are empty, but the number beside them still prints.
        if (x.prefeitura < 0) return {};
        const DadosPrefeitura& p = prefeituras.at(std::size_t(x.prefeitura));
        return k == 0 ? p.nome : k == 1 ? p.endereco : k == 2 ? p.telefone : p.email;
    };
    for (int k = 0; k < 4; ++k) {
        report::Element& e = f.computed(QRectF(22, y + k * 4.5, w - 80, 4.5),
                                        textoNFSe(n, [linhaPrefeitura, k](const NotaImpressa& x) { return linhaPrefeitura(x, k); }));
        e.font = fonteNFSe(k == 0 ? 8 : 7, k == 0);
    }
    rotuloValorNFSe(f, w - 55, y + 4, 8, 45, QStringLiteral("Nº:"), textoNFSe(n, [](const NotaImpressa& x) { return x.campos.numeroNFSe; }));
    // y is 56 here, so the footer becomes 75 high instead of the provisional 84: the coat of arms
    // and the fourth line both end at 74.
    f.height = y + 19;
    // Pulls the frame in to the final height; left at 84 it would reach beyond the band.
    f.elements.front().rect.setHeight(f.height);
}

} // namespace

namespace {

QImage logoNFSe(const QString& arquivo, const OpcoesLayoutNFSe& o)
{
    // A unit's own logo when its file exists; otherwise the program's.
    const QString logo = arquivo.trimmed();
    QImage i;
    if (!logo.isEmpty() && QFileInfo::exists(logo)) i = QImage(logo);
    // Also covers a file that exists but cannot be read as an image. The result is still null when
    // the installation has no default logo.
    return i.isNull() ? o.logoPadrao : i;
}

std::unique_ptr<report::BandedReport> montaLayoutNFSe(std::vector<NotaImpressa> lista, const OpcoesLayoutNFSe& o,
                                                      const TextosLayoutNFSe& t)
{
    // One list shared by every expression of the report. It must be complete before the header is
    // built, since that loops over it to place the logos.
    auto notas = std::make_shared<std::vector<NotaImpressa>>(std::move(lista));
    auto r = std::make_unique<report::BandedReport>();
    r->setTitle(QStringLiteral("NOTAS FISCAIS DE SERVIÇO"));
    r->setPage(QPageSize(QPageSize::A4), QPageLayout::Portrait);
    r->setMargins(QMarginsF(10, 10, 10, 10));
    // Taken after page size and margins are set, because it depends on both; every horizontal
    // position is derived from it.
    const qreal w = r->contentWidth();
    auto dados = std::make_shared<report::TableData>(QStringList{QStringLiteral("Nota"), QStringLiteral("Linha")});
    for (std::size_t i = 0; i < notas->size(); ++i) {
        // The description as printed lines: at least the fixed band's, and
        // exactly those (cut) when the installation keeps the band fixed.
        QStringList texto = report::wrapLines(notas->at(i).campos.descricao, fonteDescricaoNFSe(), w - 4);
        // Without cortaDescricao the surplus lines become further detail rows. Shorter texts are
        // padded below, so even an invoice with a blank description gets rows, and with them its
        // group.
        if (o.cortaDescricao && texto.size() > kLinhasDescricaoFixaNFSe) texto = texto.mid(0, kLinhasDescricaoFixaNFSe);
        while (texto.size() < kLinhasDescricaoFixaNFSe) texto << QString();
        // Rows of one invoice stay together and carry its list position, the value notaDoContexto
        // reads back.
        for (const QString& linha : texto) dados->addRow({int(i), linha});
    }
    r->setData(dados);

    // Grouping by position instead of invoice number keeps two entries with the same number apart,
    // each on its own page.
    report::Group& g = r->groupByField(QStringLiteral("nota"), QStringLiteral("Nota"));
    g.newPage = true;
    cabecalhoNFSe(g.header, notas, t, w);
    report::Band& d = r->detail();
    d.height = kLinhaDescricaoNFSe;
    d.computed(QRectF(2, 0, w - 4, kLinhaDescricaoNFSe), [](const report::Context& c) { return c.value(QStringLiteral("Linha")); })
        .font = fonteDescricaoNFSe();
    // Left and right edges of the page frame, closing the gap between the header's box and the
    // footer's.
    d.line(0, 0, 0, kLinhaDescricaoNFSe);
    d.line(w, 0, w, kLinhaDescricaoNFSe);
    rodapeNFSe(g.footer, notas, o, t, w);
    return r;
}

} // namespace

std::unique_ptr<report::BandedReport> TQR_ImpressaoNFSe(const std::vector<LinhaImpressaoNFSe>& linhas,
                                                        const OpcoesLayoutNFSe& o)
{
    std::vector<NotaImpressa> notas;
    for (const LinhaImpressaoNFSe& l : linhas) {
        NotaImpressa x;
        x.linha = l;
        // Here each invoice looks up its own city hall, so one report can mix municipalities; the
        // city layouts use one for the whole list.
        x.prefeitura = IndicePrefeitura(o.prefeituras, l.codigoMunicipio);
        // An unknown municipality is passed as nullopt, so the calculation can tell it from any
        // real layout type.
        const std::optional<int> tipo =
            x.prefeitura >= 0 ? std::optional<int>(o.prefeituras.at(std::size_t(x.prefeitura)).tipoLayout) : std::nullopt;
        x.campos = CalculaCamposImpressaoNFSe(l, tipo, o.descricaoSemSocios);
        x.logo = logoNFSe(l.logoMarca, o);
        notas.push_back(std::move(x));
    }
    return montaLayoutNFSe(std::move(notas), o, TextosLayoutNFSe());
}

std::unique_ptr<report::BandedReport> TQR_ImprimirNFSeCidade(const std::vector<NFSeCidadeImpressa>& lista,
                                                             const OpcoesLayoutNFSe& o, LayoutCidadeNFSe cidade, bool umaNotaBH)
{
    // The city's own header lines on every page, whatever the invoice's
    // municipality; the city's layout names its city hall by its own caption
    // unless the installation's file names it.
    OpcoesLayoutNFSe opcoes = o;
    // Any city other than Belo Horizonte gets Nova Lima's code. A code missing from the table
    // gives -1 and blank city hall lines.
    const int prefeitura = IndicePrefeitura(
        opcoes.prefeituras, cidade == LayoutCidadeNFSe::BeloHorizonte ? QStringLiteral("3106200") : QStringLiteral("3144805"));
    // Changes the local copy only; the caller's options keep their names.
    if (prefeitura >= 0 && !opcoes.prefeituras[std::size_t(prefeitura)].nomeDoArquivo)
        opcoes.prefeituras[std::size_t(prefeitura)].nome = cidade == LayoutCidadeNFSe::BeloHorizonte
                                                               ? QStringLiteral("Prefeitura de Belo Horizonte - Secretaria Municipal de Finanças")
                                                               : QStringLiteral("Prefeitura Municipal de Nova Lima / MG");
    std::vector<NotaImpressa> notas;
    for (const NFSeCidadeImpressa& n : lista) {
        NotaImpressa x;
        x.linha = n.linha;
        // Taken as given, with no recalculation, so the description and stamp that MontaNFSeCidade
        // overrides for the one-NFS-e print reach the page.
        x.campos = n.campos;
        x.prefeitura = prefeitura;
        x.logo = logoNFSe(n.linha.logoMarca, opcoes);
        notas.push_back(std::move(x));
    }
    TextosLayoutNFSe textos = textosCidadeNFSe();
    // Affects this single caption; the other texts stay those of the city layouts.
    if (umaNotaBH) textos.cnae = QStringLiteral("CNAE/BH:");
    return montaLayoutNFSe(std::move(notas), opcoes, textos);
}

} // namespace lavrix::invoices
