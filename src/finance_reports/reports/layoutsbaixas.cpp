/*
 * Builds the printed layouts of the settled payments listing: a general one in either orientation,
 * a wide landscape one and a flat table for spreadsheets. montaLayoutBaixas picks the builder,
 * which sets the page, the title and the rows and then fills the bands. The first two share the
 * title band, the two header lines from cabecalhoBaixas and the total format of totalBaixas.
 * Positions are written in pixels and pass through pxBx or retBx on their way into a band. The
 * builders do not sort, so the rows have to arrive in the order their groups break on.
 */
#include "finance_reports/reports/layoutsbaixas.h"

#include "core/routines/cpfcnpj.h"
#include "platform/report/format.h"

namespace lavrix::finance_reports {

namespace {

using report::Band;
using report::Context;
using report::Element;

QFont fonteBx(int pontos, bool negrito = false)
{
    QFont f(QStringLiteral("Arial"), pontos);
    f.setBold(negrito);
    return f;
}

// Bands measure in millimetres; a bare pixel number given to a band would land in the wrong place.
qreal pxBx(qreal px) { return report::mmFromPixels(px); }
QRectF retBx(qreal x, qreal y, qreal w, qreal h) { return QRectF(pxBx(x), pxBx(y), pxBx(w), pxBx(h)); }

// Any type other than "R", an empty one included, is treated as a payment.
bool receitaBx(const Context& x) { return x.value(QStringLiteral("Tipo")).toString() == QLatin1String("R"); }

// The value of a row and its letter: "C" and black for receivables, "D",
// red and in parentheses for the rest.
void valorLinhaBx(Band& b, const QRectF& r, const QRectF& letra, const QFont& fonte)
{
    // The sign shown comes from the row's type, not from the value: the parentheses are part of
    // the format chosen for payments.
    Element& v = b.computed(r, [](const Context& x) {
        return report::formatValue(x.value(QStringLiteral("Valor")),
                                   receitaBx(x) ? QStringLiteral("###,###,##0.00") : QStringLiteral("(###,###,##0.00)"));
    }, {}, Qt::AlignRight | Qt::AlignVCenter);
    v.font = fonte;
    v.colorOf = [](const Context& x) { return receitaBx(x) ? QColor(Qt::black) : QColor(Qt::red); };
    b.computed(letra, [](const Context& x) { return receitaBx(x) ? QStringLiteral("C") : QStringLiteral("D"); }).font =
        QFont(fonte.family(), fonte.pointSize(), QFont::Bold);
}

// Gives an empty text for a missing or invalid date, so the cell stays blank.
QVariant dataCurtaBx(const Context& c, const QString& campo)
{
    const QDateTime d = c.value(campo).toDateTime();
    return d.isValid() ? d.date().toString(QStringLiteral("dd/MM/yy")) : QString();
}

// The currency line of the title band: its caption, its value and the
// left of the value; empty captions without a currency.
struct LinhaMoedaBx {
    // Without a currency both texts are one blank, not empty. The page footer of relatoCBx
    // compares the value with exactly that blank to fall back on "R$ ".
    QString legenda = QStringLiteral(" ");
    QString valor = QStringLiteral(" ");
    // Left edge of the value and, at the same time, the width of the caption in tituloBx; the
    // longer filter caption moves it from 60 to 85.
    qreal x = 60;
    int tipo = 0; // 0 none, 1 conversion, 2 filter
};

// The conversion wins over the currency filter: with both set, only the target currency is shown.
LinhaMoedaBx linhaMoedaBx(const ContextoListagemBaixas& c)
{
    LinhaMoedaBx m;
    if (c.comConversao()) {
        m.legenda = QStringLiteral("Moeda : ");
        m.valor = c.moedaConversao();
        m.tipo = 1;
    } else if (!c.filtro.DBLookMoedaFiltro.trimmed().isEmpty()) {
        m.legenda = QStringLiteral("Moeda Filtro : ");
        m.valor = c.filtro.DBLookMoedaFiltro.trimmed();
        m.x = 85;
        m.tipo = 2;
    }
    return m;
}

void paginaBx(report::BandedReport& r, bool retrato, const FiltroFinanceiro& f)
{
    r.setPage(QPageSize(QPageSize::A4), retrato ? QPageLayout::Portrait : QPageLayout::Landscape);
    r.setMargins(QMarginsF(8, 8, 8, 8));
    r.setDuplex(f.chkBoxFrenteVerso);
}

// Nothing prints over an empty listing.
report::Condition comLinhasBx()
{
    // The data pointer is tested first, since the condition may be asked before a report has data.
    return [](const Context& x) { return x.data && x.data->rowCount() > 0; };
}

void tituloBx(Band& t, const QString& titulo, const QStringList& cab, qreal largura, const LinhaMoedaBx& m)
{
    // The band's height is left to the caller, because it depends on the layout and on the
    // currency line.
    t.printIf = comLinhasBx();
    t.label(retBx(0, 0, largura, 26), titulo, fonteBx(14, true), Qt::AlignCenter);
    t.label(retBx(largura - 260, 28, 260, 14), QStringLiteral("Impresso em [DATETIME]"), fonteBx(7), Qt::AlignRight | Qt::AlignVCenter);
    // value() gives an empty text when the list is shorter, so a missing header line prints blank
    // instead of failing.
    t.label(retBx(0, 44, largura, 14), cab.value(0), fonteBx(7)).wrap = true;
    t.label(retBx(0, 60, largura, 14), cab.value(1), fonteBx(7)).wrap = true;
    t.label(retBx(0, 76, m.x, 14), m.legenda, fonteBx(8, true));
    t.label(retBx(m.x, 76, 200, 14), m.valor, fonteBx(8, true));
}

// The group key field printed in a footer.
Element& chaveRodapeBx(Band& b, const QRectF& r, const QString& campo)
{
    // Fields whose name begins with "Dt_", in any case, print as a short date; the others print as
    // they are. A new date key needs this prefix to get the same form.
    Element& e = campo.startsWith(QLatin1String("Dt_"), Qt::CaseInsensitive)
                     ? b.computed(r, [campo](const Context& x) { return dataCurtaBx(x, campo); })
                     : b.field(r, campo);
    e.font = fonteBx(8, true);
    return e;
}

// Positions of relatoC by orientation (left, width in report units).
struct PosicoesRelatoCBx {
    // The arrays hold left and width in pixels; cliExt and the leg... members hold only a left
    // edge, and detalhe is the full width of a row.
    qreal detalhe, numdoc[2], tipodocOr[2], numDocOr[2], cliExt, dtBaixa[2], valor[2], tipo[2], obs[2];
    qreal legOrigem, legCliente, legBaixa, legValor, legObs;
};

// The values follow the order in which the struct declares its members, so a member added or moved
// there must be added or moved in both lists. In portrait the value spans 503 to 568 and its
// letter starts at 570.
PosicoesRelatoCBx posicoesRelatoCBx(bool retrato)
{
    if (retrato) return {690, {34, 63}, {102, 39}, {142, 75}, 220, {455, 38}, {503, 65}, {570, 8}, {584, 140}, 102, 220, 455, 508, 584};
    return {1020, {34, 83}, {118, 39}, {158, 85}, 244, {495, 38}, {540, 65}, {610, 8}, {626, 420}, 118, 245, 496, 553, 625};
}

// chave is the field whose change starts a new group, campo the one printed in the group's footer.
// They differ where the break field is a code and the reader should see something else.
struct GrupoRelatoCBx {
    QString chave, campo;
};

GrupoRelatoCBx grupoRelatoCBx(const FiltroFinanceiro& f)
{
    // Orders 4 and 10 both break on "Cliente" and differ only in the text printed, "CNPJ" or
    // "RazaoCli"; 5 and 11 do the same with "Tipolan". An order not listed, such as 9, groups by
    // the settlement date.
    switch (f.OrdemBox) {
    case 3: return {QStringLiteral("Tipodoc"), QStringLiteral("Tipodoc")};
    case 4: return {QStringLiteral("Cliente"), QStringLiteral("CNPJ")};
    case 5: return {QStringLiteral("Tipolan"), QStringLiteral("Tipolan")};
    case 6:
    case 7: return {QStringLiteral("Mes"), QStringLiteral("Mes")};
    case 8: return {QStringLiteral("Centro"), f.cbDescricaoSetor ? QStringLiteral("DescSetor") : QStringLiteral("Centro")};
    case 10: return {QStringLiteral("Cliente"), QStringLiteral("RazaoCli")};
    case 11: return {QStringLiteral("Tipolan"), QStringLiteral("TipoLanCompleto")};
    default: return {QStringLiteral("Dt_baixa"), QStringLiteral("Dt_baixa")};
    }
}

std::unique_ptr<report::BandedReport> relatoCBx(const ImpressaoListagemBaixas& p)
{
    const ContextoListagemBaixas& c = p.contexto;
    const FiltroFinanceiro& f = c.filtro;
    auto r = std::make_unique<report::BandedReport>();
    paginaBx(*r, p.retrato, f);
    // The title has to be set before the title band is built, which reads it back from the report.
    r->setTitle(tituloRelatoCBaixas(c));
    r->setData(std::make_shared<DadosListagemBaixas>(p.linhas));
    const PosicoesRelatoCBx o = posicoesRelatoCBx(p.retrato);
    const LinhaMoedaBx moeda = linhaMoedaBx(c);
    const bool tobrin = c.instalacao == QLatin1String("Tobrin");

    Band& t = r->titleBand();
    tituloBx(t, r->title(), cabecalhoBaixas(p, LayoutListagemBaixas::relatoC), o.detalhe, moeda);
    // The currency line ends at pixel 90, so 92 is enough for the text; with a currency the band
    // gets some extra room below.
    t.height = pxBx(moeda.tipo == 1 ? 110 : moeda.tipo == 2 ? 107 : 92);

    Band& h = r->columnHeader();
    h.printIf = comLinhasBx();
    h.height = pxBx(16);
    const QFont nh = fonteBx(8, true);
    h.label(retBx(0, 1, 32, 14), QStringLiteral("Tipo"), nh);
    h.label(retBx(34, 1, 60, 14), QStringLiteral("Número"), nh);
    h.label(retBx(o.legOrigem, 1, 90, 14), QStringLiteral("Origem"), nh);
    h.label(retBx(o.legCliente, 1, 200, 14), QStringLiteral("Cliente/Fornecedor"), nh);
    h.label(retBx(o.legBaixa, 1, 40, 14), QStringLiteral("Baixa"), nh);
    h.label(retBx(o.legValor, 1, 55, 14), QStringLiteral("Valor"), nh, Qt::AlignRight | Qt::AlignVCenter);
    h.label(retBx(o.legObs, 1, 120, 14), QStringLiteral("Observação"), nh);
    h.line(0, pxBx(15.5), pxBx(o.detalhe), pxBx(15.5));

    const bool com = f.detalhes == 1;
    Band& d = r->detail();
    const QFont fd = fonteBx(7);
    d.field(retBx(0, 2, 32, 14), QStringLiteral("Tipodoc")).font = fd;
    d.field(retBx(o.numdoc[0], 2, o.numdoc[1], 14), QStringLiteral("Numdoc")).font = fd;
    d.field(retBx(o.tipodocOr[0], 2, o.tipodocOr[1], 14), QStringLiteral("TipodocOr")).font = fd;
    d.field(retBx(o.numDocOr[0], 2, o.numDocOr[1], 14), QStringLiteral("NumDocOr")).font = fd;
    // With details the name keeps to one line, since the details start right below at pixel 20.
    // Without them it may wrap.
    Element& cli = d.field(retBx(o.cliExt, 2, com ? 260 : 245, 14), QStringLiteral("cli_ext"));
    cli.font = fd;
    cli.wrap = !com;
    d.computed(retBx(o.dtBaixa[0], 2, o.dtBaixa[1], 14), [](const Context& x) { return dataCurtaBx(x, QStringLiteral("Dt_baixa")); })
        .font = fd;
    valorLinhaBx(d, retBx(o.valor[0], 2, o.valor[1], 14), retBx(o.tipo[0], 2, o.tipo[1], 14), fd);
    Element& obs = d.field(retBx(o.obs[0], 2, o.obs[1], 14), QStringLiteral("C_Obs"));
    obs.font = fd;
    obs.wrap = true;
    const bool rateio = f.cbRateio && com;
    // The row height follows what is printed: 18 without details, 50 with them, 58 with the
    // apportionment and 80 when its unit and costing line is added. The apportionment has no
    // effect on the height unless details are on.
    d.height = pxBx(com ? (rateio ? (p.usaRateioUCusteio ? 80 : 58) : 50) : 18);
    if (com) {
        // d.height is already in millimetres, so it is used without conversion, and it must be set
        // before this box is drawn.
        d.box(QRectF(0, 0, pxBx(o.detalhe), d.height - 0.2), 0.1);
        d.label(retBx(8, 20, 50, 14), QStringLiteral("Portador :"), fonteBx(7, true));
        d.field(retBx(60, 20, 100, 14), QStringLiteral("Portador")).font = fd;
        d.label(retBx(170, 20, 30, 14), QStringLiteral("Tipo:"), fonteBx(7, true));
        d.field(retBx(200, 20, 250, 14), QStringLiteral("tipo_ext")).font = fd;
        d.field(retBx(460, 20, 220, 14), f.cbDescricaoSetor ? QStringLiteral("DescSetor") : QStringLiteral("Centro")).font = fd;
        if (rateio && p.usaRateioUCusteio) {
            d.field(retBx(8, 38, 200, 14), QStringLiteral("DescUnidade")).font = fd;
            d.field(retBx(210, 38, 100, 14), QStringLiteral("TipoCusteio")).font = fd;
            d.field(retBx(320, 38, 360, 14), QStringLiteral("DescCusteio")).font = fd;
        }
    }

    // Subtotals by the order chosen; "Tipo Lan + Setor" nests the sector.
    const QString prefixo = moeda.valor + QLatin1Char(' ');
    // x is the left edge of a box 120 pixels wide. The text function takes its own copy of the
    // prefix, because it runs while printing, after this builder has returned.
    const auto somaValor = [&](Band& b, qreal x, bool comPrefixo) -> Element& {
        Element& e = b.sum(retBx(x, 4, 120, 14), QStringLiteral("Valor"));
        e.font = fonteBx(8, true);
        if (comPrefixo) e.textOf = [prefixo](const QVariant& v) { return totalBaixas(Currency::fromVariant(v), prefixo); };
        return e;
    };
    if (f.Subgroup == 1) {
        const GrupoRelatoCBx gr = grupoRelatoCBx(f);
        report::Group& g = r->groupByField(QStringLiteral("QRGroup1"), gr.chave);
        g.header.height = pxBx(1);
        g.footer.height = pxBx(24);
        // Order 11 is the one that nests: launch type outside, sector inside. The grey box sets
        // the outer subtotal apart from the inner ones.
        const bool prata = f.OrdemBox == 11;
        if (prata) g.footer.box(QRectF(0, 0, pxBx(o.detalhe), pxBx(23)), 0.1).fill = QColor(Qt::lightGray);
        g.footer.label(retBx(8, 4, 130, 14), QStringLiteral("Sub-Total do grupo :"), fonteBx(8, true));
        chaveRodapeBx(g.footer, retBx(140, 4, 300, 14), gr.campo);
        // Aligns the right edge of the subtotal with that of the value column: in portrait 503 +
        // 65 - 120 = 448, and 448 + 120 = 568.
        somaValor(g.footer, o.valor[0] + o.valor[1] - 120, true);
        if (!tobrin) g.footer.line(0, pxBx(23), pxBx(o.detalhe), pxBx(23), 0.1);
        if (prata) {
            // Added after the launch type's group, so it is the inner one. It breaks on the
            // sector's code but prints its description, whatever the filter says about
            // descriptions.
            report::Group& s = r->groupByField(QStringLiteral("QRGroupSegundo"), QStringLiteral("Centro"));
            s.footer.height = pxBx(24);
            s.footer.label(retBx(30, 4, 100, 14), QStringLiteral("Sub-Total  :"), fonteBx(8, true));
            chaveRodapeBx(s.footer, retBx(140, 4, 300, 14), QStringLiteral("DescSetor"));
            somaValor(s.footer, o.valor[0] + o.valor[1] - 120, false);
            if (!tobrin) s.footer.line(0, pxBx(23), pxBx(o.detalhe), pxBx(23), 0.1);
        }
    }

    Band& pf = r->pageFooter();
    pf.printIf = comLinhasBx();
    pf.height = pxBx(22);
    pf.line(0, pxBx(1), pxBx(o.detalhe), pxBx(1));
    pf.label(retBx(8, 4, 100, 14), QStringLiteral("Página [PAGE]"), fonteBx(7));
    // The page total always names a currency: the blank of LinhaMoedaBx becomes "R$ ", while the
    // subtotals above keep the blank.
    const QString prefixoPagina = moeda.valor == QLatin1String(" ") ? QStringLiteral("R$ ") : prefixo;
    Element& tot = pf.sum(retBx(o.valor[0] + o.valor[1] - 160, 4, 160, 14), QStringLiteral("calc_total"));
    // Only the page footer's sum is marked as running; the group sums are not.
    tot.running = true;
    tot.font = fonteBx(8, true);
    tot.textOf = [prefixoPagina](const QVariant& v) { return totalBaixas(Currency::fromVariant(v), prefixoPagina); };
    return r;
}

// Break field of the wide layout. Unlike grupoRelatoCBx, order 10 breaks on the name itself, so
// neighbouring clients with the same name fall into one group.
QString chaveHarbeltBx(int ordem)
{
    switch (ordem) {
    case 3: return QStringLiteral("Tipodoc");
    case 4: return QStringLiteral("Cliente");
    case 5:
    case 11: return QStringLiteral("Tipolan");
    case 6:
    case 7: return QStringLiteral("Mes");
    case 8: return QStringLiteral("Centro");
    case 10: return QStringLiteral("RazaoCli");
    default: return QStringLiteral("Dt_baixa");
    }
}

// Only order 4 prints another field than the one it breaks on.
QString campoHarbeltBx(int ordem)
{
    return ordem == 4 ? QStringLiteral("CNPJ") : chaveHarbeltBx(ordem);
}

std::unique_ptr<report::BandedReport> relHarbeltBx(const ImpressaoListagemBaixas& p)
{
    const ContextoListagemBaixas& c = p.contexto;
    const FiltroFinanceiro& f = c.filtro;
    auto r = std::make_unique<report::BandedReport>();
    // This layout is always landscape; the orientation asked for in p.retrato is not used.
    paginaBx(*r, false, f);
    r->setTitle(QStringLiteral("Relatório de Baixas - Pagas e Recebidas"));
    r->setData(std::make_shared<DadosListagemBaixas>(p.linhas));
    const qreal w = 1020;
    const LinhaMoedaBx moeda = linhaMoedaBx(c);
    Band& t = r->titleBand();
    tituloBx(t, r->title(), cabecalhoBaixas(p, LayoutListagemBaixas::RelHarbelt), w, moeda);
    // Sits left of the print date, on the same line: it ends at pixel 600 and the date starts at
    // 1020 - 260 = 760.
    t.label(retBx(0, 28, 600, 14), p.nomeEmpresa + QStringLiteral(" - ") + p.nomeBanco, fonteBx(8, true));
    t.height = pxBx(moeda.tipo == 0 ? 99 : 118);

    // Columns: caption, left, width.
    struct ColBx {
        const char* legenda;
        qreal x, w;
    };
    // The code below addresses the columns by index, for example 2 for the value and 10 for the
    // remarks. A column inserted in the middle shifts the indexes after it, and they must be
    // changed along with it.
    static const ColBx cols[] = {{"Tipo", 0, 36},         {"Número", 38, 70},  {"Valor (R$)", 110, 75}, {"Origem", 200, 100},
                                 {"Unidade", 302, 50},    {"Cliente/Fornecedor", 354, 200}, {"Grupo", 556, 50},
                                 {"Tipo", 608, 130},      {"SC", 740, 40},     {"Baixa", 782, 40},      {"Descrição", 824, 196}};
    Band& h = r->columnHeader();
    h.printIf = comLinhasBx();
    h.height = pxBx(16);
    // The alignment is decided by the caption: one that begins with "Valor" goes to the right,
    // above its right-aligned amounts.
    for (const ColBx& k : cols)
        h.label(retBx(k.x, 1, k.w, 14), QString::fromUtf8(k.legenda), fonteBx(8, true),
                QString::fromUtf8(k.legenda).startsWith(QLatin1String("Valor")) ? Qt::AlignRight | Qt::AlignVCenter
                                                                               : Qt::AlignLeft | Qt::AlignVCenter);
    h.line(0, pxBx(15.5), pxBx(w), pxBx(15.5));
    Band& d = r->detail();
    const QFont fd = fonteBx(7);
    const auto campo = [&](int i, const QString& nome) { d.field(retBx(cols[i].x, 2, cols[i].w, 14), nome).font = fd; };
    campo(0, QStringLiteral("Tipodoc"));
    campo(1, QStringLiteral("Numdoc"));
    // Value and letter share one column: from 110 with width 75, the amount takes 110 to 175 and
    // the letter 177 to 185.
    valorLinhaBx(d, retBx(cols[2].x, 2, cols[2].w - 10, 14), retBx(cols[2].x + cols[2].w - 8, 2, 8, 14), fd);
    d.computed(retBx(cols[3].x, 2, cols[3].w, 14), [](const Context& x) {
        return x.value(QStringLiteral("TipodocOr")).toString() + QLatin1Char(' ') + x.value(QStringLiteral("NumDocOr")).toString();
    }).font = fd;
    campo(4, QStringLiteral("Unidade"));
    campo(5, QStringLiteral("cli_ext"));
    campo(6, QStringLiteral("GrupoLan"));
    campo(7, QStringLiteral("tipo_ext"));
    campo(8, QStringLiteral("Centro"));
    d.computed(retBx(cols[9].x, 2, cols[9].w, 14), [](const Context& x) { return dataCurtaBx(x, QStringLiteral("Dt_baixa")); }).font = fd;
    Element& obs = d.field(retBx(cols[10].x, 2, cols[10].w, 14), QStringLiteral("C_Obs"));
    obs.font = fd;
    obs.wrap = true;
    const bool com = f.detalhes == 1;
    // Details add a second line at pixel 18, so the row grows to 35.
    d.height = pxBx(com ? 35 : 18);
    if (com) {
        d.label(retBx(8, 18, 50, 14), QStringLiteral("Portador :"), fonteBx(7, true));
        d.field(retBx(60, 18, 120, 14), QStringLiteral("Portador")).font = fd;
    }

    const auto textoTotal = [](const QVariant& v) { return totalBaixas(Currency::fromVariant(v), QStringLiteral("R$ ")); };
    QString chave, legenda, campoChave;
    // Consolidation comes before the chosen subtotals: it groups by document number even when
    // Subgroup is 1. If neither applies, chave stays empty and no group is made.
    if (f.cbConsolidado) {
        chave = campoChave = QStringLiteral("Numdoc");
        legenda = QStringLiteral("Total do cheque: ");
    } else if (f.Subgroup == 1) {
        chave = chaveHarbeltBx(f.OrdemBox);
        campoChave = campoHarbeltBx(f.OrdemBox);
        legenda = QStringLiteral("Sub-Total do grupo :");
    }
    if (!chave.isEmpty()) {
        report::Group& g = r->groupByField(QStringLiteral("QRGroup2"), chave);
        g.header.height = pxBx(1);
        g.footer.height = pxBx(24);
        g.footer.label(retBx(8, 4, 130, 14), legenda, fonteBx(8, true));
        // campoChave and not chave, so that order 4 shows the "CNPJ" under a group that breaks on
        // "Cliente".
        chaveRodapeBx(g.footer, retBx(140, 4, 250, 14), campoChave);
        Element& s = g.footer.sum(retBx(400, 4, 150, 14), QStringLiteral("calc_total"));
        s.font = fonteBx(8, true);
        s.textOf = textoTotal;
        if (com) g.footer.line(0, pxBx(23), pxBx(w), pxBx(23), 0.1);
    }
    Band& pf = r->pageFooter();
    pf.printIf = comLinhasBx();
    pf.height = pxBx(22);
    pf.line(0, pxBx(1), pxBx(w), pxBx(1));
    pf.label(retBx(8, 4, 100, 14), QStringLiteral("Página [PAGE]"), fonteBx(7));
    Element& tot = pf.sum(retBx(400, 4, 150, 14), QStringLiteral("calc_total"));
    tot.running = true;
    tot.font = fonteBx(8, true);
    tot.textOf = textoTotal;
    return r;
}

// A plain grid for spreadsheets: one caption row and one row per record, with no groups, totals,
// filter lines or page footer that would get in between the data.
std::unique_ptr<report::BandedReport> excelBx(const ImpressaoListagemBaixas& p)
{
    auto r = std::make_unique<report::BandedReport>();
    paginaBx(*r, false, p.contexto.filtro);
    r->setTitle(QStringLiteral("RELATÓRIO DE BAIXA"));
    r->setData(std::make_shared<DadosListagemBaixas>(p.linhas));
    struct ColExcelBx {
        const char* legenda;
        const char* campo;
        qreal w;
    };
    // An empty field name marks the origin column, which is put together from two fields. The
    // widths add up to 1020, the row width of the other landscape layouts, so a wider column has
    // to take its room from another.
    static const ColExcelBx cols[] = {{"Tipo", "Tipodoc", 40},         {"Número", "Numdoc", 80},   {"Origem", "", 100},
                                      {"Cliente/Fornecedor", "cli_ext", 200}, {"Baixa", "Dt_baixa", 60}, {"Competencia", "Dt_Compet_Ext", 70},
                                      {"Compensação", "DT_Concil", 70}, {"Valor", "Valor", 80},     {"Centro", "Centro", 50},
                                      {"Tipo Lançamento", "tipo_ext", 120}, {"Observação", "ObsExcel", 150}};
    // The captions sit in the title band and not in the column header, so they belong to the start
    // of the report.
    Band& t = r->titleBand();
    t.printIf = comLinhasBx();
    t.height = pxBx(16);
    Band& d = r->detail();
    d.height = pxBx(16);
    qreal x = 0;
    for (const ColExcelBx& k : cols) {
        const bool valor = QLatin1String(k.campo) == QLatin1String("Valor");
        const Qt::Alignment a = (valor ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
        t.label(retBx(x, 1, k.w - 2, 14), QString::fromUtf8(k.legenda), fonteBx(8, true), a);
        if (!*k.campo) {
            d.computed(retBx(x, 1, k.w - 2, 14), [](const Context& c) {
                return c.value(QStringLiteral("TipodocOr")).toString() + QLatin1Char(' ') + c.value(QStringLiteral("NumDocOr")).toString();
            }).font = fonteBx(7);
        } else if (QLatin1String(k.campo).startsWith(QLatin1String("D"), Qt::CaseSensitive) && QLatin1String(k.campo) != QLatin1String("Dt_Compet_Ext")) {
            // Reached by field names with a capital "D", here "Dt_baixa" and "DT_Concil";
            // "Dt_Compet_Ext" is left out and prints as it comes. A new field such as "DescSetor"
            // would also land here and get the date format.
            const QString campo = QString::fromLatin1(k.campo);
            d.field(retBx(x, 1, k.w - 2, 14), campo, QStringLiteral("dd/MM/yyyy")).font = fonteBx(7);
        } else {
            d.field(retBx(x, 1, k.w - 2, 14), QString::fromLatin1(k.campo), valor ? QStringLiteral("#,##0.00") : QString(), a).font =
                fonteBx(7);
        }
        // Advances by the full width, while the cells are 2 pixels narrower and so leave a gap.
        x += k.w;
    }
    return r;
}

// An index outside the list, such as -1 for no choice, gives an empty text.
QString itemBx(const QStringList& itens, int i) { return itens.value(i); }

} // namespace

// Writes a total with its prefix. A negative amount loses its sign and goes into parentheses
// together with the prefix: -50 with "R$ " becomes "(R$ ", the formatted 50 and ")". Zero stays
// without parentheses.
QString totalBaixas(Currency v, const QString& prefixo)
{
    const QString t = prefixo + report::formatValue((v < Currency() ? -v : v).toVariant(), QStringLiteral("#,##0.00"));
    return v < Currency() ? QLatin1Char('(') + t + QLatin1Char(')') : t;
}

QString tituloRelatoCBaixas(const ContextoListagemBaixas& c)
{
    // The installation's own title comes first and ignores the debit or credit choice.
    if (c.instalacao == QLatin1String("Tobrin")) return QStringLiteral("Relatório Analítico de Despesas/Receitas");
    switch (c.filtro.tipobox) {
    case 1: return QStringLiteral("Relação de Baixas - Débitos");
    case 2: return QStringLiteral("Relação de Baixas - Créditos");
    default: return QStringLiteral("Relação de Baixas");
    }
}

// Returns exactly two lines, which tituloBx prints one below the other: the period with the client
// or supplier, then the remaining filters. Text filters left blank are skipped, while choices with
// a fixed list, such as cost and type, are always named.
QStringList cabecalhoBaixas(const ImpressaoListagemBaixas& p, LayoutListagemBaixas layout)
{
    const ContextoListagemBaixas& c = p.contexto;
    const FiltroFinanceiro& f = c.filtro;
    const auto cheio = [](const QString& t) { return !t.trimmed().isEmpty(); };
    // dataUse picks the word: 0 gives "Baixa", 1 "Competência", 2 "Compensação". The period's
    // dates are printed as the filter's text.
    QString um = QStringLiteral("Data de ") +
                 itemBx({QStringLiteral("Baixa"), QStringLiteral("Competência"), QStringLiteral("Compensação")}, f.dataUse) +
                 QStringLiteral(" Inicio : ") + f.DataI + QStringLiteral(" Fim : ") + f.DataF;
    if (cheio(f.Editcli)) {
        const QString cod = f.Editcli.trimmed();
        um += QStringLiteral("    Cliente/Fornecedor :") + core::FormataCPFCNPJFixo(cod, false) + QLatin1Char(' ');
        // The lookup uses the trimmed code, not the formatted one. Clients are searched before
        // suppliers, so a code found in both shows the client's name; an unknown code shows only
        // its number.
        if (c.cadastros.clientes.contains(cod)) um += c.cadastros.clientes.value(cod);
        else if (c.cadastros.fornecedores.contains(cod)) um += c.cadastros.fornecedores.value(cod);
    }
    QString dois;
    if (cheio(f.FiltroGrupoCli)) dois += QStringLiteral("Grupo Economico : ") + textoDoFiltro(f.textoGrupoCli, f.FiltroGrupoCli);
    if (cheio(f.EditEst)) dois += QStringLiteral("Estado :") + f.EditEst;
    if (cheio(f.Edit11)) dois += QStringLiteral(" Conta Cliente: ") + f.Edit11;
    if (cheio(f.DblUnidade)) dois += QStringLiteral(" Unidade: ") + textoDoFiltro(f.textoUnidade, f.DblUnidade);
    if (cheio(f.EditLan))
        dois += QStringLiteral("   Tipo Lan. : ") + f.EditLan + QStringLiteral(" - ") + c.cadastros.tiposLan.value(f.EditLan.trimmed());
    dois += QStringLiteral("   Custo : ") + itemBx({QStringLiteral("Todos"), QStringLiteral("Fixo"), QStringLiteral("Variável")}, f.Custobox);
    dois += QStringLiteral("   Tipo : ") + itemBx({QStringLiteral("Todos"), QStringLiteral("Debitos"), QStringLiteral("Creditos")}, f.tipobox);
    // relatoC prints the centre's name, the other layout the code typed in the filter.
    if (cheio(f.EditCusto))
        dois += QStringLiteral("   Centro : ") + (layout == LayoutListagemBaixas::relatoC ? p.nomeCentro : f.EditCusto);
    if (cheio(f.FiltroTipoDoc)) dois += QStringLiteral("   Tipo Doc : ") + f.FiltroTipoDoc;
    if (cheio(f.EditBan)) dois += QStringLiteral("   Banco : ") + f.EditBan;
    if (cheio(f.Edit1)) dois += QStringLiteral("   Banco2 : ") + f.Edit1;
    if (f.cbConsolidado) dois += QStringLiteral("   Consolidado");
    if (f.Checkirrf) dois += QStringLiteral("   Valores sem retenção");
    // The warning about gross values and the note about values without retention exclude each
    // other, as both depend on Checkirrf.
    const QString aviso = f.Checkirrf ? QString() : QStringLiteral(" ATENÇÂO Valores Brutos, incluem eventuais retenções.");
    const QString locais = QStringLiteral("   Local : ") +
                           itemBx({QStringLiteral("Matriz"), QStringLiteral("Filial"), QStringLiteral("Todos")}, f.localgroup) +
                           QStringLiteral("   Clientes : ") +
                           itemBx({QStringLiteral("Locais"), QStringLiteral("Internacionais"), QStringLiteral("Todos")}, f.nacionalgroup);
    // The same two texts in both layouts, but in relatoC the warning closes the line, while the
    // other layout puts it before the places.
    dois += layout == LayoutListagemBaixas::relatoC ? locais + aviso : aviso + locais;
    return {um, dois};
}

std::unique_ptr<report::BandedReport> montaLayoutBaixas(LayoutListagemBaixas layout, const ImpressaoListagemBaixas& p)
{
    // A layout without a case of its own is printed as relatoC.
    switch (layout) {
    case LayoutListagemBaixas::RelHarbelt: return relHarbeltBx(p);
    case LayoutListagemBaixas::qrCPRExcelBX: return excelBx(p);
    default: return relatoCBx(p);
    }
}

} // namespace lavrix::finance_reports
