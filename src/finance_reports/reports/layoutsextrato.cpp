/*
 * Builds the bank movement reports as banded layouts: the standard landscape listing, the plain
 * columns for spreadsheets and two layouts grouped by client. Every builder takes a prepared
 * ImpressaoExtrato, creates a report, sets page and data source, fills the bands and hands
 * ownership to the caller. Nothing is queried here; amounts, balances and texts arrive ready, and
 * the code decides position, wording and which parts appear. Installation name, cash variation,
 * currencies and the subtotal flag drive those choices. Positions are written in layout pixels and
 * converted by shared helpers, so header, detail and total cells line up only while they use the
 * same numbers.
 */
#include "finance_reports/reports/layoutsextrato.h"

#include "finance_reports/rules/extratobancario.h"
#include "platform/report/format.h"

namespace lavrix::finance_reports {

namespace {

using report::Band;
using report::Context;
using report::Element;

// One mask serves both paths to a printed amount: text made by dinheiroEx, and fields that hand
// the mask to the report layer. Changing it keeps the two alike.
const QString kMascaraExtrato = QStringLiteral("#,##0.00");

QFont fonteEx(int pontos, bool negrito = false)
{
    QFont f(QStringLiteral("Arial"), pontos);
    f.setBold(negrito);
    return f;
}

// Layout numbers are pixels while the bands take millimetres. Heights and line coordinates go
// through pxEx and cell rectangles through retEx; a raw number passed to a band would be read in
// the wrong unit.
qreal pxEx(qreal px) { return report::mmFromPixels(px); }
QRectF retEx(qreal x, qreal y, qreal w, qreal h) { return QRectF(pxEx(x), pxEx(y), pxEx(w), pxEx(h)); }

QString dinheiroEx(Currency v) { return report::formatValue(QVariant::fromValue(v), kMascaraExtrato); }

// An invalid date becomes empty text, so a row without a date leaves its cell blank.
QString dataEx(const QDateTime& d) { return d.isValid() ? d.date().toString(QStringLiteral("dd/MM/yyyy")) : QString(); }

// If the variant holds nothing convertible to Currency, value<Currency>() yields a default
// Currency, so relatoCExtrato prints a missing amount as zero and not as a blank cell.
Currency moneyEx(const Context& x, const char* campo) { return x.value(QString::fromLatin1(campo)).value<Currency>(); }

// The installation's column positions (left, width in layout units).
struct ColunasExtrato {
    // The defaults tile the row with small gaps: creditos runs 470 to 550, debitos 555 to 635,
    // saldo 640 to 710, tipoLan 714 to 798, and obs 800 to 1080, the full width. Moving one start
    // means checking the neighbour's width, including the widths written directly in
    // relatoCExtrato.
    qreal tipo = 1, numero = 40, origem = 91, numOrigem = 120, unidade = 800, unidadeW = 69, cliente = 171, clienteW = 230,
          data = 405, moeda = 440, creditos = 470, debitos = 555, saldo = 640, tipoLan = 714, obs = 800, obsW = 280;
    // Left edges of the subtotal and grand total captions. Their widths are derived from creditos,
    // so both end 4 units before the credit column: 470 - 282 - 4 = 184 wide for the subtotal, 470
    // - 306 - 4 = 160 for the total.
    qreal subtotal = 282, total = 306;
    bool mostraUnidade = false;
};

// Starts from the default positions and overrides just what the installation changes. The two
// branches exclude each other, and mostraUnidade must be set with the shifted positions, since
// otherwise the room is made but the unit column is not drawn.
ColunasExtrato colunasExtrato(const FiltroExtrato& f)
{
    ColunasExtrato c;
    if (perfilQuelvoExtrato(f.instalacao)) {
        // The unit takes the client's old place and the client shrinks to make room: unit 171 to
        // 241, client 242 to 402, still short of the date at 405.
        c.unidade = 171;
        c.unidadeW = 70;
        c.cliente = 242;
        c.clienteW = 160;
        c.mostraUnidade = true;
    } else if (f.instalacao == QLatin1String("Merrow") && f.DblUnidade.trimmed().isEmpty()) {
        // Without a unit filter the rows may belong to different units, so a unit column is shown
        // at its default 800 to 869 and the notes move to 869 to 1041. When a unit is chosen,
        // relatoCExtrato names it in the title instead and the default columns stay.
        c.obs = 869;
        c.obsW = 172;
        c.mostraUnidade = true;
    }
    return c;
}

void paginaExtrato(report::BandedReport& r, const FiltroExtrato& f, const QPageSize& tamanho, QPageLayout::Orientation o, qreal margem)
{
    r.setPage(tamanho, o);
    r.setMargins(QMarginsF(margem, margem, margem, margem));
    r.setDuplex(f.chkBoxFrenteVerso);
}

} // namespace

// The comparison is exact and case-sensitive, and both names share one profile. Column positions
// and the title, balance and summary variants of relatoCExtrato all depend on this answer, so a
// new name added here changes them together.
bool perfilQuelvoExtrato(const QString& instalacao)
{
    return instalacao == QLatin1String("Quelvo") || instalacao == QLatin1String("QuelvoV");
}

QString linhaEnderecoExtrato(const QString& endereco, const QString& bairro, const QString& cidade, const QString& uf,
                             const QString& cep, const QString& telefone, const QString& fax)
{
    // Only the fax is optional. The other separators and captions are written even when the part
    // between them is empty.
    QString t = endereco + QStringLiteral(", ") + bairro + QStringLiteral(" - ") + cidade + QLatin1Char('/') + uf +
                QStringLiteral(" - CEP ") + cep + QStringLiteral(" - Tel. ") + telefone;
    if (!fax.trimmed().isEmpty()) t += QStringLiteral(" - Fax ") + fax;
    return t;
}

QString textoPeriodoExtrato(const FiltroExtrato& f, const QString& antesInicio, const QString& antesFim)
{
    // The caller supplies the wording before each date because the layouts punctuate differently:
    // relatoCExtrato passes " Inicio : " and " Fim : ", the grouped header " - Inicio: " and ";
    // Fim: ". Either limit may be missing, and its wording then disappears with it, leaving just
    // the kind of date when both are open.
    QString t = QStringLiteral("Data de ") + f.textoTipoData();
    if (f.temInicio()) t += antesInicio + f.dataInicial.toString(QStringLiteral("dd/MM/yyyy"));
    if (dataDoTextoExtrato(f.DataF).isValid()) t += antesFim + f.dataFinal.toString(QStringLiteral("dd/MM/yyyy"));
    return t;
}

QString linhaSaldoAnterior(const ImpressaoExtrato& p)
{
    // An opening balance has meaning only relative to a start date, so without one the line is
    // empty. A zero balance still gives a full line here; relatoCExtrato decides whether to print
    // it.
    if (!p.filtro.temInicio()) return {};
    return QStringLiteral("Saldo anterior a ") + p.filtro.dataInicial.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" : ") +
           dinheiroEx(p.saldoAnterior);
}

std::unique_ptr<report::BandedReport> relatoCExtrato(const ImpressaoExtrato& p)
{
    const FiltroExtrato& f = p.filtro;
    // These two flags are independent: quelvo picks the installation's title and summary, caixa
    // picks the captions and source fields of the cash variation. Both can affect the same column,
    // as with the notes caption.
    const bool quelvo = perfilQuelvoExtrato(f.instalacao);
    const bool caixa = f.variacaoCaixa();
    const ColunasExtrato c = colunasExtrato(f);
    auto r = std::make_unique<report::BandedReport>();
    r->setTitle(QStringLiteral("Movimentação Bancária"));
    paginaExtrato(*r, f, QPageSize(QPageSize::A4), QPageLayout::Landscape, 8);
    r->setData(std::make_shared<DadosExtrato>(p.linhas));
    // A period without movements still gives a printed page, whose title can then show the opening
    // balance.
    r->setPrintsWithoutData(true);
    const qreal largura = 1080;

    // Title lines.
    Band& t = r->titleBand();
    // The height must cover the last title line. From y = 44 the usual path steps by 16 to the
    // balance line at 92, ending at 106 within 120; the firm line of the quelvo path pushes it to
    // 108, ending at 122 within 150.
    t.height = pxEx(quelvo ? 150 : 120);
    t.label(retEx(0, 0, largura, 26), QStringLiteral("Movimentação Bancária"), fonteEx(14, true), Qt::AlignCenter);
    t.label(retEx(largura - 260, 28, 260, 14), QStringLiteral("Impresso em [DATETIME]"), fonteEx(7), Qt::AlignRight | Qt::AlignVCenter);
    QString cliente;
    // The client text appears only when the filter names one. It starts with spaces because the
    // other path appends it directly to the period text.
    if (!f.Editcli.trimmed().isEmpty()) cliente = QStringLiteral("    Cliente/Fornecedor :") + p.textoCliente;
    qreal y = 44;
    if (quelvo) {
        t.label(retEx(0, y, largura, 14), p.nomeEmpresa + QStringLiteral(" - ") + p.nomeBanco, fonteEx(9, true));
        y += 16;
        t.label(retEx(0, y, 200, 14), QStringLiteral("Data de ") + f.textoTipoData() + QStringLiteral(" Inicio : "), fonteEx(8));
        t.label(retEx(200, y, 80, 14), f.temInicio() ? f.dataInicial.toString(QStringLiteral("dd/MM/yyyy")) : QString(), fonteEx(8));
        t.label(retEx(285, y, 40, 14), QStringLiteral("Fim : "), fonteEx(8));
        t.label(retEx(325, y, 80, 14), dataDoTextoExtrato(f.DataF).isValid() ? f.dataFinal.toString(QStringLiteral("dd/MM/yyyy")) : QString(),
                fonteEx(8));
        t.label(retEx(410, y, largura - 410, 14), cliente, fonteEx(8));
    } else {
        t.label(retEx(0, y, largura, 14), textoPeriodoExtrato(f, QStringLiteral(" Inicio : "), QStringLiteral(" Fim : ")) + cliente,
                fonteEx(8));
    }
    y += 16;
    t.label(retEx(0, y, largura, 14), QStringLiteral("Banco : ") + p.textoConta, fonteEx(8));
    y += 16;
    // The unit's slot is reserved even when nothing is printed in it: y advances either way, which
    // keeps the balance line at the same height.
    if (f.instalacao == QLatin1String("Merrow") && !f.DblUnidade.trimmed().isEmpty())
        t.label(retEx(0, y, largura, 14), QStringLiteral("Unidade: ") + f.textoUnidade, fonteEx(8));
    y += 16;
    // Quelvo prints a non-zero opening balance only; the others always
    // with a start date.
    if (!quelvo)
        t.label(retEx(0, y, largura, 14), linhaSaldoAnterior(p), fonteEx(8, true));
    else if (f.temInicio() && p.saldoAnterior != Currency())
        t.label(retEx(0, y, largura, 14), linhaSaldoAnterior(p), fonteEx(8, true));

    // Column header, on every page under the title.
    Band& h = r->columnHeader();
    h.height = pxEx(18);
    // Captures by reference are fine here because cab runs only while this function does. Captions
    // go through fromUtf8 since they contain accented letters.
    const auto cab = [&](qreal x, qreal w, const char* texto, Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter) {
        h.label(retEx(x, 2, w, 14), QString::fromUtf8(texto), fonteEx(8, true), a);
    };
    cab(c.tipo, 38, "Tipo");
    cab(c.numero, 50, "Número");
    // One caption spans two detail cells: TipodocOr at 91 to 119 and NumDocOr at 120 to 170.
    cab(c.origem, 78, "Origem");
    if (caixa) cab(c.cliente, c.clienteW, "Nome do cliente");
    else cab(c.cliente, c.clienteW, "Cliente/Fornecedor");
    cab(c.data, 60, "Data");
    // The currency column depends on the run holding more than one currency. The detail cell below
    // tests the same flag, and the two must stay paired.
    if (p.multiplasMoedas) cab(c.moeda, 28, "Moeda");
    cab(c.creditos, 80, "Créditos", Qt::AlignRight | Qt::AlignVCenter);
    cab(c.debitos, 80, "Débitos", Qt::AlignRight | Qt::AlignVCenter);
    cab(c.saldo, 70, "Saldo", Qt::AlignRight | Qt::AlignVCenter);
    if (caixa) cab(c.tipoLan, 84, "Tipo de debite");
    else cab(c.tipoLan, 84, "Tipo");
    if (c.mostraUnidade) cab(c.unidade, c.unidadeW, "Unidade");
    if (quelvo || caixa) cab(c.obs, c.obsW, "Descrição");
    else cab(c.obs, c.obsW, "Observação");
    h.line(0, pxEx(17), pxEx(largura), pxEx(17));

    // Detail rows.
    Band& d = r->detail();
    d.height = pxEx(15);
    const auto campo = [&](qreal x, qreal w, const QString& nome) { d.field(retEx(x, 0, w, 14), nome).font = fonteEx(7); };
    campo(c.tipo, 38, QStringLiteral("Tipodoc"));
    campo(c.numero, 50, QStringLiteral("Numdoc"));
    campo(c.origem, 28, QStringLiteral("TipodocOr"));
    campo(c.numOrigem, 50, QStringLiteral("NumDocOr"));
    // The report keeps this function and calls it after relatoCExtrato has returned, so caixa is
    // captured by value. A reference to a local would dangle by then.
    d.computed(retEx(c.cliente, 0, c.clienteW, 14), [caixa](const Context& x) -> QVariant {
        if (caixa) return x.value(QStringLiteral("lk_clideb"));
        // A transfer names the receiving account.
        if (ehTransferenciaExtrato(x.value(QStringLiteral("Tipolan")).toString())) return x.value(QStringLiteral("banco_ext"));
        return x.value(QStringLiteral("razao"));
    }).font = fonteEx(7);
    d.computed(retEx(c.data, 0, 60, 14), [](const Context& x) { return dataEx(x.value(QStringLiteral("Dt_baixa")).toDateTime()); }).font =
        fonteEx(7);
    if (p.multiplasMoedas) campo(c.moeda, 28, QStringLiteral("moeda"));
    // The element is kept in a reference because it needs both a font and a colour rule. Colour
    // follows the row's ehCredito flag, not the sign of the amount: rows not marked as credits
    // show this cell in red.
    Element& cred = d.computed(retEx(c.creditos, 0, 80, 14), [](const Context& x) { return dinheiroEx(moneyEx(x, "Credito")); }, {},
                               Qt::AlignRight | Qt::AlignVCenter);
    cred.font = fonteEx(7);
    cred.colorOf = [](const Context& x) { return x.value(QStringLiteral("ehCredito")).toBool() ? QColor(Qt::black) : QColor(Qt::red); };
    d.computed(retEx(c.debitos, 0, 80, 14), [](const Context& x) { return dinheiroEx(moneyEx(x, "Debito")); }, {},
               Qt::AlignRight | Qt::AlignVCenter)
        .font = fonteEx(7);
    d.computed(retEx(c.saldo, 0, 70, 14), [](const Context& x) { return dinheiroEx(moneyEx(x, "Saldo")); }, {},
               Qt::AlignRight | Qt::AlignVCenter)
        .font = fonteEx(7);
    campo(c.tipoLan, 84, caixa ? QStringLiteral("DescTipoDebite") : QStringLiteral("tipol_ext"));
    if (c.mostraUnidade) campo(c.unidade, c.unidadeW, quelvo ? QStringLiteral("Unidade") : QStringLiteral("unidade_ext"));
    campo(c.obs, c.obsW, caixa ? QStringLiteral("Obs_Debite") : QStringLiteral("Obs_varchar"));

    // Totals count positive amounts only. A reversal still shows in its detail row but adds zero
    // below: credits of 100, -30 and 50 total 150, not 120. Subtotals and the grand total share
    // these functions, so the daily figures add up to the final one.
    const auto creditoPositivo = [](const Context& x) {
        const Currency v = moneyEx(x, "Credito");
        return QVariant::fromValue(v > Currency() ? v : Currency());
    };
    const auto debitoPositivo = [](const Context& x) {
        const Currency v = moneyEx(x, "Debito");
        return QVariant::fromValue(v > Currency() ? v : Currency());
    };

    // Daily subtotals.
    report::Group& dia = r->addGroup(QStringLiteral("Dia"), [](const Context& x) { return QVariant(x.value(QStringLiteral("Dt_baixa")).toDateTime().date()); });
    // With subtotals off the group still exists, but its footer has no height and no cells.
    dia.footer.height = f.cbSubtotais ? pxEx(16) : 0;
    if (f.cbSubtotais) {
        dia.footer.computed(retEx(c.subtotal, 1, c.creditos - c.subtotal - 4, 14), [](const Context& x) {
            return QStringLiteral("SubTotal do Dia:    ") + dataEx(x.value(QStringLiteral("Dt_baixa")).toDateTime());
        }).font = fonteEx(7, true);
        dia.footer.sumOf(retEx(c.creditos, 1, 80, 14), creditoPositivo).font = fonteEx(7, true);
        dia.footer.sumOf(retEx(c.debitos, 1, 80, 14), debitoPositivo).font = fonteEx(7, true);
    }

    // Summary.
    Band& s = r->summary();
    // The closing balance is the running balance of the last row, so it relies on the order in
    // which p.linhas arrives. With no rows nothing moved, and the opening balance is also the
    // closing one.
    const Currency saldoFinal = p.linhas.isEmpty() ? p.saldoAnterior : p.linhas.constLast().Saldo;
    if (f.cbSubtotais) {
        s.height = pxEx(18);
        s.label(retEx(c.total, 2, c.creditos - c.total - 4, 14), QStringLiteral("Total Geral:"), fonteEx(8, true));
        s.sumOf(retEx(c.creditos, 2, 80, 14), creditoPositivo).font = fonteEx(8, true);
        s.sumOf(retEx(c.debitos, 2, 80, 14), debitoPositivo).font = fonteEx(8, true);
        // The total's caption and sums are common to all installations; the closing balance is
        // added just for this profile.
        if (quelvo)
            s.label(retEx(c.saldo, 2, 70, 14), dinheiroEx(saldoFinal), fonteEx(8, true), Qt::AlignRight | Qt::AlignVCenter);
    } else if (quelvo) {
        // Without subtotals this profile still closes with its final balance. In the remaining
        // case the summary gets neither height nor cells.
        s.height = pxEx(18);
        s.label(retEx(498, 2, 80, 14), QStringLiteral("Saldo Final: "), fonteEx(8, true));
        s.label(retEx(c.saldo, 2, 70, 14), dinheiroEx(saldoFinal), fonteEx(8, true), Qt::AlignRight | Qt::AlignVCenter);
    }

    Band& rp = r->pageFooter();
    rp.height = pxEx(16);
    rp.label(retEx(largura - 120, 1, 120, 14), QStringLiteral("Página [PAGE]"), fonteEx(7), Qt::AlignRight | Qt::AlignVCenter);
    return r;
}

// Uses one flat table of columns with no title band, groups or totals, so the output is a caption
// row followed by data rows. The filter affects just the page setup here.
std::unique_ptr<report::BandedReport> qrBancoExcel(const ImpressaoExtrato& p)
{
    auto r = std::make_unique<report::BandedReport>();
    r->setTitle(QStringLiteral("Movimentação Bancária"));
    paginaExtrato(*r, p.filtro, QPageSize(QPageSize::A4), QPageLayout::Landscape, 8);
    r->setData(std::make_shared<DadosExtrato>(p.linhas));
    struct Col {
        const char* titulo;
        const char* campo;
        qreal x, w;
    };
    // Caption, source field, left edge and width. Each column starts where the one before ends (0
    // + 40 = 40, 40 + 70 = 110, and so on to 860 + 220 = 1080), so widening one means shifting all
    // those to its right. These positions are independent of ColunasExtrato.
    static const Col cols[] = {{"Tipo", "Tipodoc", 0, 40},       {"Número", "Numdoc", 40, 70},        {"Origem", "TipodocOr", 110, 45},
                               {"Doc Origem", "NumDocOr", 155, 70}, {"Cliente/Fornecedor", "razao", 225, 200}, {"Data", "Dt_baixa", 425, 65},
                               {"Créditos", "Credito", 490, 80}, {"Débitos", "Debito", 570, 80},     {"Saldo", "Saldo", 650, 90},
                               {"Tipo", "tipol_ext", 740, 120},  {"Observação", "Obs_varchar", 860, 220}};
    Band& h = r->columnHeader();
    h.height = pxEx(16);
    Band& d = r->detail();
    d.height = pxEx(15);
    for (const Col& c : cols) {
        h.label(retEx(c.x, 0, c.w, 14), QString::fromUtf8(c.titulo), fonteEx(8, true));
        // Field names are plain ASCII, so fromLatin1 is enough, unlike the accented captions. The
        // name also selects the formatting: the date and the balance are turned into text, credit
        // and debit stay values with a mask, and the rest print as they come.
        const QString campo = QString::fromLatin1(c.campo);
        if (campo == QLatin1String("Dt_baixa"))
            d.computed(retEx(c.x, 0, c.w, 14), [](const Context& x) { return dataEx(x.value(QStringLiteral("Dt_baixa")).toDateTime()); });
        else if (campo == QLatin1String("Saldo"))
            d.computed(retEx(c.x, 0, c.w, 14), [](const Context& x) { return QStringLiteral("R$") + dinheiroEx(moneyEx(x, "Saldo")); });
        else if (campo == QLatin1String("Credito") || campo == QLatin1String("Debito"))
            d.field(retEx(c.x, 0, c.w, 14), campo, kMascaraExtrato, Qt::AlignRight | Qt::AlignVCenter);
        else
            d.field(retEx(c.x, 0, c.w, 14), campo);
    }
    return r;
}

namespace {

// The header of the grouped layouts: page, printing time, firm, title,
// period, account and unit.
void cabecalhoAgrupado(report::BandedReport& r, const ImpressaoExtrato& p, qreal largura)
{
    const FiltroExtrato& f = p.filtro;
    Band& h = r.pageHeader();
    // Shared by both grouped layouts. The lowest line starts at 76 and is 14 high, ending at 90
    // inside the 96. The unit line's place stays empty when no unit is printed.
    h.height = pxEx(96);
    h.label(retEx(largura - 150, 0, 150, 14), QStringLiteral("Página [PAGE]"), fonteEx(7), Qt::AlignRight | Qt::AlignVCenter);
    h.label(retEx(largura - 150, 14, 150, 14), QStringLiteral("[DATETIME]"), fonteEx(7), Qt::AlignRight | Qt::AlignVCenter);
    // The firm's name stops 160 short of the right edge, clear of the 150-wide page number and
    // printing time.
    h.label(retEx(0, 0, largura - 160, 18), p.nomeEmpresa, fonteEx(11, true));
    h.label(retEx(0, 20, largura, 20), QStringLiteral("Movimentação Bancária"), fonteEx(12, true), Qt::AlignCenter);
    QString periodo = textoPeriodoExtrato(f, QStringLiteral(" - Inicio: "), QStringLiteral("; Fim: "));
    if (!f.Editcli.trimmed().isEmpty()) periodo += QStringLiteral("    Cliente/Fornecedor: ") + p.textoCliente;
    h.label(retEx(0, 44, largura, 14), periodo, fonteEx(8));
    h.label(retEx(0, 60, largura, 14), QStringLiteral("    Banco: ") + p.textoConta, fonteEx(8));
    if (f.instalacao == QLatin1String("Merrow") && !f.DblUnidade.trimmed().isEmpty())
        h.label(retEx(0, 76, largura, 14), QStringLiteral("Unidade: ") + f.textoUnidade, fonteEx(8));
    Band& rp = r.pageFooter();
    rp.height = pxEx(20);
    rp.line(0, pxEx(1), pxEx(largura), pxEx(1));
    rp.label(retEx(0, 3, largura, 14), p.enderecoEmpresa, fonteEx(7), Qt::AlignCenter);
}

// Page setup for the grouped layouts, which use Letter where the others use A4. The widths their
// builders pass around depend on this paper size and these margins.
void paginaCarta(report::BandedReport& r, const FiltroExtrato& f, QPageLayout::Orientation o)
{
    r.setPage(QPageSize(QPageSize::Letter), o);
    // 6.35 mm is a quarter of an inch. At 96 units per inch, landscape Letter leaves 11 - 0.5 =
    // 10.5 inches, or 1008 units, and portrait 8.5 - 0.5 = 8 inches, or 768: the largura values of
    // repMerrowAgrupado and repMerrowLista. Change these together.
    r.setMargins(QMarginsF(6.35, 6.35, 6.35, 6.35));
    // Vertical duplex: the long edge.
    r.setDuplex(f.chkBoxFrenteVerso, false);
    r.setPreviewPageWidth(true);
}

// Presents the grouped rows to the report layer by field name. It holds its own list, so the
// report does not depend on the caller's one staying alive.
class DadosAgrupado : public report::DataSource {
public:
    explicit DadosAgrupado(QList<LinhaExtratoAgrupado> l) : m_l(std::move(l)) {}
    int rowCount() const override { return int(m_l.size()); }
    QStringList fields() const override
    {
        // These names, the comparisons in value() and the field names used in repMerrowAgrupado
        // must match. A name that value() does not know gives an empty variant, not an error, so a
        // typo shows up just as a blank cell.
        return {QStringLiteral("NomeCliente"), QStringLiteral("DescricaoLancamento"), QStringLiteral("Tipodoc"), QStringLiteral("Numdoc"),
                QStringLiteral("Origem"),      QStringLiteral("Credito"),             QStringLiteral("Debito"),  QStringLiteral("Data"),
                QStringLiteral("Unidade"),     QStringLiteral("Obs")};
    }
    QVariant value(int row, const QString& c) const override
    {
        const LinhaExtratoAgrupado& l = m_l.at(row);
        if (c == QLatin1String("NomeCliente")) return l.NomeCliente;
        if (c == QLatin1String("DescricaoLancamento")) return l.DescricaoLancamento;
        if (c == QLatin1String("Tipodoc")) return l.Tipodoc;
        if (c == QLatin1String("Numdoc")) return l.Numdoc;
        if (c == QLatin1String("Origem")) return l.Origem;
        // Credit and debit are optional: an absent one becomes an invalid variant, which keeps "no
        // amount" distinct from zero. The sums pass through somaOuZero for that reason.
        if (c == QLatin1String("Credito")) return l.Credito ? QVariant::fromValue(*l.Credito) : QVariant();
        if (c == QLatin1String("Debito")) return l.Debito ? QVariant::fromValue(*l.Debito) : QVariant();
        // The date leaves here already formatted as text, so the detail cell needs no mask.
        // Sorting or grouping on this field would work on the text, day first.
        if (c == QLatin1String("Data")) return dataEx(l.Data);
        if (c == QLatin1String("Unidade")) return l.Unidade;
        if (c == QLatin1String("Obs")) return l.Obs;
        return {};
    }

private:
    QList<LinhaExtratoAgrupado> m_l;
};

// Source for the layout with one row per client and kind of entry. Its amounts are plain values,
// not optional ones, so they can be summed directly by field name.
class DadosPorCliente : public report::DataSource {
public:
    explicit DadosPorCliente(QList<LinhaExtratoCliente> l) : m_l(std::move(l)) {}
    int rowCount() const override { return int(m_l.size()); }
    QStringList fields() const override
    {
        return {QStringLiteral("NomeCliente"), QStringLiteral("DescricaoLancamento"), QStringLiteral("Credito"), QStringLiteral("Debito")};
    }
    QVariant value(int row, const QString& c) const override
    {
        const LinhaExtratoCliente& l = m_l.at(row);
        if (c == QLatin1String("NomeCliente")) return l.NomeCliente;
        if (c == QLatin1String("DescricaoLancamento")) return l.DescricaoLancamento;
        if (c == QLatin1String("Credito")) return QVariant::fromValue(l.Credito);
        if (c == QLatin1String("Debito")) return QVariant::fromValue(l.Debito);
        return {};
    }

private:
    QList<LinhaExtratoCliente> m_l;
};

// Turns a missing amount into a zero Currency so that an addition has a value of the right type.
// Negative amounts pass unchanged, unlike the totals of relatoCExtrato, which drop them: 100 and
// -30 total 70 here.
QVariant somaOuZero(const Context& x, const char* campo)
{
    const QVariant v = x.value(QString::fromLatin1(campo));
    return v.isValid() ? v : QVariant::fromValue(Currency());
}

} // namespace

std::unique_ptr<report::BandedReport> repMerrowAgrupado(const ImpressaoExtrato& p, const QList<LinhaExtratoAgrupado>& linhas)
{
    const FiltroExtrato& f = p.filtro;
    auto r = std::make_unique<report::BandedReport>();
    r->setTitle(QStringLiteral("Movimentação Bancária"));
    // The orientation has to agree with largura below, since the header and footer spread over
    // that width.
    paginaCarta(*r, f, QPageLayout::Landscape);
    r->setData(std::make_shared<DadosAgrupado>(linhas));
    const qreal largura = 1008;
    cabecalhoAgrupado(*r, p, largura);
    // The same two functions feed the type subtotal, the client total and the grand total, so the
    // three levels treat missing amounts alike.
    const auto cred = [](const Context& x) { return somaOuZero(x, "Credito"); };
    const auto deb = [](const Context& x) { return somaOuZero(x, "Debito"); };

    // The client is the outer group and the kind of entry, added after it, the inner one. The
    // order of these two calls sets the nesting of headers and totals.
    report::Group& gc = r->groupByField(QStringLiteral("Cliente"), QStringLiteral("NomeCliente"));
    gc.header.height = pxEx(18);
    gc.header.field(retEx(0, 2, 600, 14), QStringLiteral("NomeCliente")).font = fonteEx(9, true);
    gc.footer.height = f.cbSubtotais ? pxEx(18) : 0;
    if (f.cbSubtotais) {
        gc.footer.label(retEx(240, 2, 150, 14), QStringLiteral("Total do cliente:"), fonteEx(8, true));
        gc.footer.sumOf(retEx(400, 2, 90, 14), cred).font = fonteEx(8, true);
        gc.footer.sumOf(retEx(495, 2, 90, 14), deb).font = fonteEx(8, true);
    }
    report::Group& gt = r->groupByField(QStringLiteral("TipoLancamento"), QStringLiteral("DescricaoLancamento"));
    // Two lines fit in this header: the kind of entry at 0 and the column captions at 17, ending
    // at 31 within 34. The captions therefore repeat for each kind of entry.
    gt.header.height = pxEx(34);
    gt.header.label(retEx(10, 0, 100, 14), QStringLiteral("Tipo de Despesa"), fonteEx(8, true));
    gt.header.field(retEx(110, 0, 500, 14), QStringLiteral("DescricaoLancamento")).font = fonteEx(8, true);
    struct T {
        const char* t;
        qreal x, w;
        bool dir;
    };
    // Left edges match the detail cells below, and dir right-aligns the captions of the amount
    // columns. A column moved here must also move in the detail band and, for amounts, in the
    // three total bands.
    static const T titulos[] = {{"Tipo", 10, 50, false},     {"Numdoc", 60, 90, false},   {"Origem", 150, 90, false},
                                {"Credito", 400, 90, true},  {"Debito", 495, 90, true},   {"Data", 590, 70, false},
                                {"Unidade", 665, 120, false}, {"Observação", 790, 218, false}};
    for (const T& t : titulos)
        gt.header.label(retEx(t.x, 17, t.w, 14), QString::fromUtf8(t.t), fonteEx(8, true),
                        (t.dir ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    gt.footer.height = f.cbSubtotais ? pxEx(18) : 0;
    if (f.cbSubtotais) {
        gt.footer.label(retEx(240, 2, 150, 14), QStringLiteral("Sub-total:"), fonteEx(8, true));
        gt.footer.sumOf(retEx(400, 2, 90, 14), cred).font = fonteEx(8, true);
        gt.footer.sumOf(retEx(495, 2, 90, 14), deb).font = fonteEx(8, true);
    }
    Band& d = r->detail();
    d.height = pxEx(15);
    d.field(retEx(10, 0, 50, 14), QStringLiteral("Tipodoc"));
    d.field(retEx(60, 0, 90, 14), QStringLiteral("Numdoc"));
    // Wider than its caption: the cell uses the free space up to 390, just before the credit
    // column at 400.
    d.field(retEx(150, 0, 240, 14), QStringLiteral("Origem"));
    d.field(retEx(400, 0, 90, 14), QStringLiteral("Credito"), kMascaraExtrato, Qt::AlignRight | Qt::AlignVCenter);
    d.field(retEx(495, 0, 90, 14), QStringLiteral("Debito"), kMascaraExtrato, Qt::AlignRight | Qt::AlignVCenter);
    d.field(retEx(590, 0, 70, 14), QStringLiteral("Data"));
    d.field(retEx(665, 0, 120, 14), QStringLiteral("Unidade"));
    d.field(retEx(790, 0, 218, 14), QStringLiteral("Obs"));
    Band& s = r->summary();
    // The grand total is printed whether or not subtotals were requested; the flag governs only
    // the two group footers.
    s.height = pxEx(18);
    s.label(retEx(240, 2, 150, 14), QStringLiteral("Total geral:"), fonteEx(8, true));
    s.sumOf(retEx(400, 2, 90, 14), cred).font = fonteEx(8, true);
    s.sumOf(retEx(495, 2, 90, 14), deb).font = fonteEx(8, true);
    return r;
}

// The condensed counterpart of repMerrowAgrupado: it shows amounts per kind of entry without
// documents or dates, so it fits portrait paper and needs one group level.
std::unique_ptr<report::BandedReport> repMerrowLista(const ImpressaoExtrato& p, const QList<LinhaExtratoCliente>& linhas)
{
    const FiltroExtrato& f = p.filtro;
    auto r = std::make_unique<report::BandedReport>();
    r->setTitle(QStringLiteral("Movimentação Bancária"));
    paginaCarta(*r, f, QPageLayout::Portrait);
    r->setData(std::make_shared<DadosPorCliente>(linhas));
    const qreal largura = 768;
    cabecalhoAgrupado(*r, p, largura);
    report::Group& gc = r->groupByField(QStringLiteral("Cliente"), QStringLiteral("NomeCliente"));
    // The column captions live in the client's header, at 19 under the name, and so come back with
    // each client. The 36 units cover both lines, the second ending at 33.
    gc.header.height = pxEx(36);
    gc.header.field(retEx(0, 2, 600, 14), QStringLiteral("NomeCliente")).font = fonteEx(9, true);
    gc.header.label(retEx(10, 19, 300, 14), QStringLiteral("Tipo de Lançamento"), fonteEx(8, true));
    gc.header.label(retEx(420, 19, 110, 14), QStringLiteral("Crédito"), fonteEx(8, true), Qt::AlignRight | Qt::AlignVCenter);
    gc.header.label(retEx(540, 19, 110, 14), QStringLiteral("Débito"), fonteEx(8, true), Qt::AlignRight | Qt::AlignVCenter);
    gc.footer.height = f.cbSubtotais ? pxEx(18) : 0;
    if (f.cbSubtotais) {
        gc.footer.label(retEx(250, 2, 160, 14), QStringLiteral("Total do cliente:"), fonteEx(8, true));
        // Sums by field name are possible because DadosPorCliente supplies an amount for each row.
        // The cells reuse the detail's 420 and 540 positions so totals fall under their columns.
        gc.footer.sum(retEx(420, 2, 110, 14), QStringLiteral("Credito")).font = fonteEx(8, true);
        gc.footer.sum(retEx(540, 2, 110, 14), QStringLiteral("Debito")).font = fonteEx(8, true);
    }
    Band& d = r->detail();
    d.height = pxEx(15);
    d.field(retEx(10, 0, 400, 14), QStringLiteral("DescricaoLancamento"));
    d.field(retEx(420, 0, 110, 14), QStringLiteral("Credito"), kMascaraExtrato, Qt::AlignRight | Qt::AlignVCenter);
    d.field(retEx(540, 0, 110, 14), QStringLiteral("Debito"), kMascaraExtrato, Qt::AlignRight | Qt::AlignVCenter);
    return r;
}

} // namespace lavrix::finance_reports
