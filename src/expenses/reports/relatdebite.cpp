/*
 * Produces two printed expense listings from the same kind of rows: a general one with optional
 * subtotals, and one with framed blocks grouped by expense type. Both load the rows into one
 * shared table layout, whose column names the bands use, and both take their page header from one
 * helper. In the general listing, options and the print profile change heights, columns and
 * grouping while the bands are being built. Nothing here sorts the rows: they are loaded in the
 * order received, so the caller has to deliver them in the order the groups expect.
 */
#include "expenses/reports/relatdebite.h"

#include "platform/report/datasource.h"

namespace lavrix::expenses {

namespace {

QString sd(const char* t) { return QString::fromUtf8(t); }
qreal px(qreal pixels) { return report::mmFromPixels(pixels); }

// Values are matched to the column names by position, so a new column has to be inserted at the
// same place in both lists. imprimeConta affects ClienteTexto alone, which then holds the
// account's description; Cli_Ext keeps the client's name for the group header and the framed
// listing.
std::shared_ptr<report::TableData> dadosRelatDebite(const QList<LinhaRelatDebite>& linhas, bool imprimeConta)
{
    auto d = std::make_shared<report::TableData>(
        QStringList{sd("Numero"), sd("Cliente"), sd("ClienteTexto"), sd("Cli_Ext"), sd("PRConta"), sd("Advogado"),
                    sd("AdvogadoNome"), sd("AdvDifCreditar"), sd("Status"), sd("Tipo"), sd("TipoDeb"), sd("TipoDescricao"),
                    sd("Obs"), sd("Setor"), sd("SetorDescricao"), sd("Data"), sd("Valor"), sd("Valor_Adv")});
    d->reserve(int(linhas.size()));
    for (const LinhaRelatDebite& l : linhas)
        d->addRow({l.numero, l.cliente, imprimeConta ? l.contaDescricao : l.clienteNome, l.clienteNome, l.conta, l.advogado,
                   l.advogadoNome, l.advDifNome, l.status, l.tipo, l.tipoDeb, l.tipoDescricao, l.obs, l.setor,
                   l.setorDescricao, l.data, QVariant::fromValue(l.valor), QVariant::fromValue(l.valorAdv)});
    return d;
}

// The page header of both listings: firm name, title, date and time, page,
// logo and the chosen currency, placed by the settings row.
void cabecalhoRelatDebite(report::BandedReport& rel, const CabecalhoDebite& c, const QString& titulo, const QString& moeda)
{
    const qreal largura = rel.contentWidth();
    report::Band& topo = rel.pageHeader();
    topo.label({0, px(8), largura, 6}, c.empresa, QFont(sd("Arial"), 12, QFont::Bold), Qt::AlignCenter);
    topo.label({0, px(43), largura, 7}, titulo, QFont(sd("Arial"), 14, QFont::Bold), Qt::AlignCenter);
    topo.label({largura - 45, px(8), 45, 4}, sd("[DATETIME]"), QFont(sd("Arial"), 7), Qt::AlignRight | Qt::AlignVCenter);
    topo.label({largura - 45, px(24), 45, 4}, sd("Pag. [PAGE]"), QFont(sd("Arial"), 7), Qt::AlignRight | Qt::AlignVCenter);
    // Added even without a currency, as an empty text, so that the logo stays at index 5.
    topo.label({0, px(70), 90, 4}, moeda.isEmpty() ? QString() : sd("Moeda : ") + moeda, QFont(sd("Arial"), 8));
    topo.image({0, 0, 30, 15}, c.logo);
    std::vector<report::Element>& e = topo.elements;
    // The indexes count from the first element of the band, so nothing may be put into the page
    // header before this helper runs. The four tops repeat those of title, date and time, page and
    // currency above; when one moves, its entry here has to move too.
    core::PosicionaLogoRelatorio(e[5], topo, e[0], {&e[1], &e[2], &e[3], &e[4]}, {px(43), px(8), px(24), px(70)}, px(8),
                                 px(91), c.posicao);
    // Done after the placement, so that a missing logo stays hidden whatever the settings row asks
    // for.
    if (c.logo.isNull()) e[5].visible = false;
}

} // namespace

std::unique_ptr<report::BandedReport> Relat(const QList<LinhaRelatDebite>& linhas, const OpcoesRelatDebite& o,
                                            const CabecalhoDebite& c)
{
    auto rel = std::make_unique<report::BandedReport>();
    rel->setTitle(sd("Listagem de Debites"));
    rel->setPage(QPageSize(QPageSize::A4), QPageLayout::Portrait);
    rel->setData(dadosRelatDebite(linhas, o.imprimeConta));
    const qreal largura = rel->contentWidth();
    cabecalhoRelatDebite(*rel, c, sd("Listagem de Debites"), o.moeda);

    const PerfilImpressaoDebite& p = o.perfil;
    const QString mascara = MascaraValorDebite(p.mascaraReais);
    const bool simples = o.listagemSimples;
    const QFont rotulo(sd("Arial"), 7, QFont::Bold);
    const QFont normal(sd("Arial"), 7);
    // Line heights are given directly in millimetres, whereas the tops pass through px.
    const qreal alturaLinha = 3.6;
    const auto direita = Qt::AlignRight | Qt::AlignVCenter;

    // Column header: 50 pixels (Rostel 66), the second lawyer and the
    // description below the first line, Rostel's cost centre between them.
    report::Band& cab = rel->columnHeader();
    cab.height = px(p.setorComDescricao ? 66 : 50);
    cab.label({0, px(2), 14, alturaLinha}, sd("Nº Debite"), rotulo);
    cab.label({15, px(2), 17, alturaLinha}, sd("Data"), rotulo);
    cab.label({33, px(2), 50, alturaLinha}, sd("Cliente"), rotulo);
    cab.label({84, px(2), 30, alturaLinha}, sd("Tipo"), rotulo);
    cab.label({115, px(2), 22, alturaLinha}, sd("Valor"), rotulo, direita);
    // With the option on, two names share this column, so the upper caption becomes more specific
    // and a lower one is added at 16 pixels.
    cab.label({139, px(2), 30, alturaLinha}, o.advDifCreditar ? sd("Advogado a creditar") : sd("Advogado"), rotulo);
    cab.label({170, px(2), 20, alturaLinha}, sd("Status"), rotulo);
    cab.label({largura - 20, px(16), 20, alturaLinha}, sd("Pag. [PAGE]"), normal, direita);
    if (o.advDifCreditar) cab.label({139, px(16), 30, alturaLinha}, sd("Advogado (dif. a creditar)"), rotulo);
    if (p.setorComDescricao) cab.label({15, px(32), 100, alturaLinha}, sd("Centro de Custo"), rotulo);
    // The cost centre takes the line at 32 pixels when present, pushing this caption to 48.
    if (!simples) cab.label({15, px(p.setorComDescricao ? 48 : 32), 100, alturaLinha}, sd("Descrição"), rotulo);
    cab.line(0, cab.height - 0.3, largura, cab.height - 0.3);

    // Detail: 35 pixels (Rostel 53); the simple listing 21, or 35 with the
    // second lawyer.
    report::Band& det = rel->detail();
    // The simple listing ignores setorComDescricao for its row height, because cost centre and
    // description are printed only in the full listing.
    det.height = px(simples ? (o.advDifCreditar ? 35 : 21) : (p.setorComDescricao ? 53 : 35));
    if (!simples) det.line(0, 0, largura, 0, 0.1);
    det.field({0, px(2), 14, alturaLinha}, sd("Numero")).font = normal;
    det.field({15, px(2), 17, alturaLinha}, sd("Data"), sd("dd/MM/yyyy")).font = normal;
    det.field({33, px(2), 50, alturaLinha}, sd("ClienteTexto")).font = normal;
    det.field({84, px(2), 30, alturaLinha}, sd("TipoDescricao")).font = normal;
    det.field({115, px(2), 22, alturaLinha}, sd("Valor"), mascara, direita).font = normal;
    det.field({139, px(2), 30, alturaLinha}, sd("AdvogadoNome")).font = normal;
    det.field({170, px(2), 20, alturaLinha}, sd("Status")).font = normal;
    // Sits at 18 pixels, which is why the simple listing grows from 21 to 35 when this name is
    // printed.
    if (o.advDifCreditar) det.field({139, px(18), 30, alturaLinha}, sd("AdvDifCreditar")).font = normal;
    if (!simples) {
        // Setor and SetorDescricao are joined at print time; the " - " stays even when both are
        // empty.
        if (p.setorComDescricao)
            det.computed({15, px(16), 120, alturaLinha},
                         [](const report::Context& x) {
                             return QVariant(x.value(QStringLiteral("Setor")).toString() + QStringLiteral(" - ")
                                             + x.value(QStringLiteral("SetorDescricao")).toString());
                         })
                .font = normal;
        // The wrapped text has 16 pixels: from 18 it ends at 34 inside the 35-pixel band, and
        // below the cost centre it runs from 35 to 51 inside 53.
        report::Element& obs = det.field({15, px(p.setorComDescricao ? 35 : 18), 122, px(16)}, sd("Obs"));
        obs.font = normal;
        obs.wrap = true;
    }

    // Groups by "Listar por:", printed only with "Com Sub-Totais"; each new
    // group on a new page in the full listing.
    if (o.comSubTotais) {
        const GrupoListagemDebite g = GrupoDaOrdemDebite(o.ordem, p);
        // A separate copy of the field names for the closure, which is still called after g has
        // gone out of scope.
        const QStringList campos = g.campos;
        report::Group& grupo = rel->addGroup(sd("grupo"), [campos](const report::Context& x) {
            QString chave;
            // Each field is closed with the control character 0x1f so that neighbouring values
            // cannot run together: "1" and "23" would otherwise give the same key as "12" and "3",
            // and two groups would merge.
            for (const QString& campo : campos) chave += x.value(campo).toString() + QChar(0x1f);
            return QVariant(chave);
        });
        grupo.newPage = !simples;
        // A height of zero or less from the chosen ordering falls back to 20 pixels.
        grupo.header.height = px(g.alturaCabecalhoPx > 0 ? g.alturaCabecalhoPx : 20);
        grupo.header.field({0, px(3), 120, 4.5}, sd("Cli_Ext")).font = QFont(sd("Arial"), 8, QFont::Bold);
        if (simples) grupo.header.line(0, grupo.header.height - 0.2, largura, grupo.header.height - 0.2, 0.1);
        report::Band& rod = grupo.footer;
        rod.height = px(22);
        rod.line(84, px(1), largura, px(1), 0.1);
        rod.label({84, px(4), 30, alturaLinha}, sd("Total Parcial"), rotulo);
        rod.sum({115, px(4), 22, alturaLinha}, sd("Valor"), mascara).font = rotulo;
        rod.count({139, px(4), 12, alturaLinha}).font = rotulo;
        // The mask goes to the last element, so this has to follow the count directly.
        rod.elements.back().mask = sd("#,##0");
        // Anything but type "D" is named an advance, the same test the summary loop uses; both
        // must agree for footers and totals to tell the same story.
        rod.computed({153, px(4), 37, alturaLinha}, [](const report::Context& x) {
               return QVariant(x.value(QStringLiteral("Tipo")).toString() != QLatin1String("D") ? QStringLiteral("Adiantamento")
                                                                                              : QStringLiteral("Debites"));
           }).font = rotulo;
    }

    // Summary: the overall sum and count; with "Cliente/Tipo" the debit and
    // advance totals and counts.
    report::Band& tot = rel->summary();
    const bool clienteTipo = o.ordem == OrdemDebites::ClienteTipo;
    // The extra height makes room for the three lines at 24, 36 and 48 pixels.
    tot.height = px(clienteTipo ? 62 : 24);
    tot.line(84, px(1), largura, px(1));
    tot.label({84, px(5), 30, alturaLinha}, sd("TOTAL"), rotulo);
    tot.sum({115, px(5), 22, alturaLinha}, sd("Valor"), mascara).font = rotulo;
    tot.count({139, px(5), 12, alturaLinha}).font = rotulo;
    tot.elements.back().mask = sd("#,##0");
    if (clienteTipo) {
        // The split by type is worked out here from the list and printed as fixed text, since the
        // sum element above adds the whole Valor column. Rows D 10.00, A 5.00 and D 2.50 give
        // 12.50, 5.00 and the count "2 / 1"; an empty list gives "0 / 0".
        Currency debites, adiantamentos;
        int nDebites = 0, nAdiantamentos = 0;
        for (const LinhaRelatDebite& l : linhas) {
            if (l.tipo != QLatin1String("D")) {
                adiantamentos += l.valor;
                ++nAdiantamentos;
            } else {
                debites += l.valor;
                ++nDebites;
            }
        }
        tot.label({60, px(24), 54, alturaLinha}, sd("Total de Debites"), rotulo);
        tot.label({115, px(24), 22, alturaLinha}, TotalResumoDebite(debites, p.mascaraReais), rotulo, direita);
        tot.label({60, px(36), 54, alturaLinha}, sd("Total de Adiantamentos"), rotulo);
        tot.label({115, px(36), 22, alturaLinha}, TotalResumoDebite(adiantamentos, p.mascaraReais), rotulo, direita);
        tot.label({60, px(48), 54, alturaLinha}, sd("Debites/Adiantamentos"), rotulo);
        tot.label({115, px(48), 22, alturaLinha}, QString::number(nDebites) + sd(" / ") + QString::number(nAdiantamentos),
                  rotulo, direita);
    }
    return rel;
}

std::unique_ptr<report::BandedReport> qrListagemDespesasOstrem(const QList<LinhaRelatDebite>& linhas,
                                                               const OpcoesRelatDebite& o, const CabecalhoDebite& c)
{
    auto rel = std::make_unique<report::BandedReport>();
    rel->setTitle(sd("Listagem de Despesas"));
    rel->setPage(QPageSize(QPageSize::Folio), QPageLayout::Portrait);
    rel->setData(dadosRelatDebite(linhas, false));
    const qreal largura = rel->contentWidth();
    // The empty currency leaves that header line blank; the amounts carry "R$" in their own mask
    // instead.
    cabecalhoRelatDebite(*rel, c, sd("Listagem de Despesas"), QString());
    const QString mascara = sd("R$  #,##0.00");
    const QFont rotulo(sd("Arial"), 8, QFont::Bold);
    const QFont normal(sd("Arial"), 8);

    report::Band& det = rel->detail();
    det.height = 22;
    // The frame takes 21 mm of the 22 mm band, half a millimetre in from top and bottom, so
    // consecutive frames stay 1 mm apart.
    det.box({0, 0.5, largura, 21}, 0.1);
    // Each entry pairs a caption with the column printed 4 mm below it; campo must be a name from
    // dadosRelatDebite. Blocks in a row are 2 mm apart, for example 48 + 80 = 128 before Status at
    // 130.
    const struct {
        const char* legenda;
        const char* campo;
        qreal x, y, largura;
    } blocos[] = {{"Nº", "Numero", 2, 1.5, 20},           {"Data", "Data", 24, 1.5, 22},
                  {"Cliente", "Cli_Ext", 48, 1.5, 80},     {"Status", "Status", 130, 1.5, 30},
                  {"Responsável", "AdvogadoNome", 2, 11, 80}, {"Tipo", "Tipo", 84, 11, 12}};
    for (const auto& b : blocos) {
        det.label({b.x, b.y, b.largura, 4}, sd(b.legenda), rotulo);
        det.field({b.x, b.y + 4, b.largura, 4}, sd(b.campo), QString::fromLatin1(b.campo) == QLatin1String("Data") ? sd("dd/MM/yyyy") : QString())
            .font = normal;
    }
    det.label({162, 1.5, largura - 164, 4}, sd("Valor"), rotulo, Qt::AlignRight | Qt::AlignVCenter);
    // Row, subtotal and total all take Valor_Adv, where the other listing uses Valor; changing one
    // alone would make the sums disagree with the rows.
    det.field({162, 5.5, largura - 164, 4}, sd("Valor_Adv"), mascara, Qt::AlignRight | Qt::AlignVCenter).font = normal;
    det.label({98, 11, 30, 4}, sd("Tipo de despesas: "), rotulo);
    det.field({98, 15, largura - 100, 4}, sd("TipoDescricao")).font = normal;

    // Groups on TipoDeb while the rows show TipoDescricao. Rows of one type must arrive together,
    // or that type gets several subtotals. Only a footer is laid out, so a new type starts without
    // a heading.
    report::Group& grupo = rel->groupByField(sd("tipo"), sd("TipoDeb"));
    grupo.footer.height = 8;
    grupo.footer.label({120, 1.5, 30, 5}, sd("Subtotal"), rotulo);
    // The width ends 2 mm before the right edge, as in the rows and the total, which keeps the
    // amounts aligned.
    grupo.footer.sum({150, 1.5, largura - 152, 5}, sd("Valor_Adv"), mascara).font = rotulo;

    report::Band& tot = rel->summary();
    tot.height = 9;
    tot.line(120, 0.5, largura, 0.5);
    tot.label({120, 2, 30, 5}, sd("Total"), rotulo);
    tot.sum({150, 2, largura - 152, 5}, sd("Valor_Adv"), mascara).font = rotulo;

    report::Band& rodape = rel->pageFooter();
    rodape.height = 7;
    rodape.line(0, 0.5, largura, 0.5);
    rodape.label({0, 1.5, largura, 5}, c.rodape, normal, Qt::AlignCenter);
    return rel;
}

} // namespace lavrix::expenses
