/*
 * Builds the grouped invoice as a banded report. The rows are copied into a table whose columns
 * the bands read by name; then the page header, the nested groups, the detail and the summary are
 * declared, outermost group first. One flag tells the two variants apart: it adds a group and
 * changes which description is printed. Heights that depend on text are measured with the same
 * wrap, font and width that print it, so these must change together. The band callbacks run after
 * the building functions have returned, so they capture by value.
 */
#include "billing/reports/faturaagrupada.h"

#include "platform/money/exactamount.h"
#include "platform/report/format.h"
#include "platform/report/textwrap.h"
#include "platform/text/texthelpers.h"

#include <QLocale>

#include <memory>

namespace lavrix::billing {

using ::lavrix::text::s;

namespace {

// Printable width in millimetres: with the 10 mm margins set in montaAgrupada, 190 + 20 gives the
// 210 mm of an A4 sheet.
constexpr qreal kLarguraAgrupada = 190;

QFont fonteAgrupada(int pontos, bool negrito = false)
{
    QFont f(s("Arial"), pontos);
    f.setBold(negrito);
    return f;
}

// An empty currency leaves the bare amount, without a leading space.
QString dinheiroAgrupada(Currency v, const QString& moeda)
{
    const QString valor = report::formatValue(QVariant::fromValue(v), s("#,##0.00"));
    return moeda.isEmpty() ? valor : moeda + s(" ") + valor;
}

// Rounds as Currency before going through double, so the conversion has no say in the last digit;
// the Brazilian locale gives the decimal comma. 10 with one decimal prints as "10,0 %".
QString percentualAgrupada(Currency v, int decimais)
{
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v.rounded(decimais).toDouble(), 'f', decimais) + s(" %");
}

// The values of addRow must keep the order of the column names, since only the position ties them
// together. Amounts stay Currency so that masks and group sums can work on them, while the date is
// already text here.
std::shared_ptr<report::TableData> dadosAgrupada(const std::vector<LinhaGrupoFatura>& linhas)
{
    auto t = std::make_shared<report::TableData>(QStringList{
        s("Cliente"), s("Advogado"), s("Tipo"), s("Data"), s("Tempo"), s("Valor"), s("ValorT"), s("Descricao"), s("PRConta"),
        s("Identificador"), s("Pasta"), s("DescPasta"), s("ObsPasta"), s("OutraParte"), s("Processo"), s("lk_cliente"),
        s("calc_obs"), s("Principal"), s("DescricaoCompleta")});
    t->reserve(int(linhas.size()));
    for (const LinhaGrupoFatura& l : linhas)
        t->addRow({l.cliente, l.advogado, l.tipo, l.data.toString(s("dd/MM/yyyy")), l.tempo, QVariant::fromValue(l.valor),
                   QVariant::fromValue(l.valorT), l.descricao, l.prConta, l.identificador, l.pasta, l.descPasta, l.obsPasta,
                   l.outraParte, l.processo, l.lkCliente, l.calcObs, l.principal, l.descricaoCompleta});
    return t;
}

// Line pitch in millimetres of the 8-point texts. Printing and measuring both use it, so changing
// it moves the lines and the band heights alike.
constexpr qreal kLinhaAgrupada = 3.6;

// A wrapped text as one element per line, so each line prints (and reads
// back) at its own height; at most maximo lines, the last ending in "...".
void textoQuebradoAgrupada(report::Band& b, const QString& campo, const QRectF& primeira, int maximo)
{
    // The line elements of one band share the last wrap: a text is broken once
    // per printed row, not once per line element.
    struct QuebraAgrupada {
        QString texto;
        QStringList linhas;
        // Tells "nothing wrapped yet" from an empty text, which would otherwise compare equal to
        // the initial texto.
        bool feita = false;
    };
    // Held by a shared pointer because the callbacks outlive this function and all of them must
    // see the same wrap.
    auto ultima = std::make_shared<QuebraAgrupada>();
    for (int k = 0; k < maximo; ++k) {
        // Element k sits k pitches below the first: with the first line at 9 mm, the third is at 9
        // + 2 * 3.6 = 16.2 mm.
        report::Element& e = b.computed(
            primeira.translated(0, k * kLinhaAgrupada),
            [campo, k, maximo, largura = primeira.width(), ultima](const report::Context& c) {
                const QString texto = c.value(campo).toString();
                // The cache is keyed by the text itself, so two rows in a row with the same
                // description also share one wrap.
                if (!ultima->feita || ultima->texto != texto) {
                    ultima->linhas = report::wrapLines(texto, fonteAgrupada(8), largura);
                    ultima->texto = texto;
                    ultima->feita = true;
                }
                const QStringList& l = ultima->linhas;
                // Lines beyond the end of the text yield an empty value, so a short text leaves
                // its remaining elements blank.
                if (k >= l.size()) return QVariant();
                // Marks the cut only when lines are really left out: with a maximum of 8, a text
                // of 8 lines prints whole and one of 9 ends its eighth line in "...".
                if (k == maximo - 1 && l.size() > maximo) return QVariant(l[k] + s("..."));
                return QVariant(l[k]);
            },
            {}, Qt::AlignLeft | Qt::AlignVCenter);
        e.font = fonteAgrupada(8);
    }
}

// Must be given the width and maximum used for the printed elements, or the band will not fit
// them. Three lines take 10.8 mm; 50 lines with a maximum of 40 take 144 mm.
qreal alturaTextoAgrupada(const QString& texto, qreal largura, int maximo)
{
    return qMin<int>(maximo, report::wrapLines(texto, fonteAgrupada(8), largura).size()) * kLinhaAgrupada;
}

void cabecalhoAgrupada(report::BandedReport& r, const OpcoesFaturaAgrupada& o)
{
    const EmpresaFatura& e = o.empresa;
    report::Band& b = r.pageHeader();
    b.height = 34;
    // usoLogo 0 prints the name without the image and 2 the image without the name; other values
    // allow both. A null image is never drawn.
    if (e.usoLogo != 0 && !e.logo.isNull()) b.image(e.posicaoLogo, e.logo);
    if (e.usoLogo != 2) b.label(QRectF(0, 0, kLarguraAgrupada, 6), e.nome, fonteAgrupada(12, true), Qt::AlignCenter);
    const QString titulo = e.prestadora ? s("Fatura de Prestação de Serviços ") : s("Fatura de Honorários Advocatícios ");
    b.label(QRectF(0, 7, kLarguraAgrupada, 7), titulo + o.numero, fonteAgrupada(13, true), Qt::AlignCenter);
    QString cnpj;
    // The unit's number replaces the firm's when the footer belongs to the unit. removerCnpj wins
    // in both cases and leaves no label at all.
    if (e.rodapeUnidade) cnpj = e.removerCnpj ? QString() : s("CNPJ: ") + e.cnpjUnidade;
    else if (!e.removerCnpj) cnpj = s("CNPJ: ") + e.cnpj;
    if (!cnpj.isEmpty()) b.label(QRectF(0, 14, kLarguraAgrupada, 4), cnpj, fonteAgrupada(8), Qt::AlignCenter);
    if (TemAjusteFaturaAgrupada(o.perfil, DiferencaFaturaAgrupada::OutroClienteNoTitulo))
        b.label(QRectF(0, 20, 140, 5), s("Cliente : ") + o.nomeOutroCliente, fonteAgrupada(9, true));
    else
        b.computed(QRectF(0, 20, 140, 5),
                   [](const report::Context& c) {
                       // The first page's heading is laid out before its first row.
                       const int linha = qMax(0, c.row);
                       // With no rows, or no table bound, the heading still prints, with just the
                       // caption.
                       const bool temLinha = c.data && linha < c.data->rowCount();
                       return QVariant(s("Cliente: ") + (temLinha ? c.data->value(linha, s("lk_cliente")).toString() : QString()));
                   })
            .font = fonteAgrupada(9, true);
    const QString periodo = o.usarDatas ? s("Período: de ") + o.inicio.toString(s("dd/MM/yyyy")) + s(" até ") +
                                              o.fim.toString(s("dd/MM/yyyy"))
                                        : s("Período não informado");
    b.label(QRectF(0, 25, 140, 5), periodo, fonteAgrupada(9));
    // A given print time is fixed into the label; otherwise the placeholder leaves the time to the
    // report.
    const QString impresso = o.impressoEm.isValid() ? o.impressoEm.toString(s("dd/MM/yyyy hh:mm:ss")) : s("[DATETIME]");
    b.label(QRectF(140, 20, 50, 5), impresso, fonteAgrupada(7), Qt::AlignRight | Qt::AlignVCenter);
    b.label(QRectF(140, 25, 50, 5), s("Pág. [PAGE]"), fonteAgrupada(7), Qt::AlignRight | Qt::AlignVCenter);
    b.line(0, 32, kLarguraAgrupada, 32, 0.3);

    report::Band& f = r.pageFooter();
    f.height = 11;
    f.line(0, 1, kLarguraAgrupada, 1, 0.3);
    f.label(QRectF(0, 2, kLarguraAgrupada, 4), e.rodapeUnidade ? e.rodapeDaUnidade : e.rodape, fonteAgrupada(7), Qt::AlignCenter);
    if (!o.creditoRodape.isEmpty())
        f.label(QRectF(0, 6, kLarguraAgrupada, 4), o.creditoRodape, fonteAgrupada(6), Qt::AlignRight | Qt::AlignVCenter);
}

// A group: its heading with the key and a rule, and its subtotal.
void grupoAgrupada(report::BandedReport& r, const QString& campo, const QString& titulo, const QString& subtotal,
                   bool comLinha, const OpcoesFaturaAgrupada& o)
{
    // The field serves as both the group's name and its key, so each call needs a different field.
    report::Group& g = r.groupByField(campo, campo);
    g.header.height = comLinha ? 7 : 6;
    g.header.label(QRectF(0, 1, 45, 5), titulo, fonteAgrupada(9, true));
    g.header.field(QRectF(45, 1, 145, 5), campo).font = fonteAgrupada(9, true);
    if (comLinha) g.header.line(0, 6.5, kLarguraAgrupada, 6.5);
    // With amounts hidden the subtotal takes no height, so the groups follow one another without a
    // gap.
    g.footer.height = o.exibeValores ? 6 : 0;
    g.footer.label(QRectF(0, 0.5, 60, 5), subtotal, fonteAgrupada(8, true));
    g.footer.field(QRectF(60, 0.5, 90, 5), campo).font = fonteAgrupada(8);
    g.footer.sum(QRectF(150, 0.5, 40, 5), s("ValorT")).font = fonteAgrupada(8, true);
}

// One column, used for both its title and its detail cell, so the two stay aligned. Positions and
// widths are in millimetres.
struct ColunaAgrupada {
    const char* titulo;
    // Null marks the description, which is wrapped over several lines instead of being printed as
    // a plain field.
    const char* campo;
    qreal x, largura;
    // Amount columns are right-aligned, use the money mask and disappear when exibeValores is off.
    bool valor;
};

// Lines a folder description and a time sheet's description print at most.
constexpr int kLinhasPasta = 8;
// At 3.6 mm a line, the 40 lines allowed here make a row of up to 144.8 mm with its spacing.
constexpr int kLinhasFicha = 40;
// Width the description is wrapped to, both when the row is measured and when it is printed.
constexpr qreal kLarguraDescricao = 40;

// The description column is one millimetre wider than kLarguraDescricao because the detail takes
// that millimetre off as a gap: 41 - 1 gives the 40 mm the row height is measured with. It runs
// from 119 to 160, where the next column starts, and the last column ends at 178 + 12 = 190, the
// full width.
constexpr ColunaAgrupada kColunasAgrupada[] = {
    {"Advogado", "Advogado", 0, 34, false},     {"Tipo", "Tipo", 34, 28, false},
    {"Data", "Data", 62, 17, false},            {"Valor Hora", "Valor", 79, 18, true},
    {"Total", "ValorT", 97, 20, true},          {"Descrição", nullptr, 119, kLarguraDescricao + 1, false},
    {"Nº Próprio", "Identificador", 160, 18, false}, {"Tempo", "Tempo", 178, 12, false},
};

// The lawsuit heading: the folder's lines, then (an inner group on the same
// key) the column titles, below a description of any length.
void processoAgrupada(report::BandedReport& r, const OpcoesFaturaAgrupada& o, bool relacionada)
{
    report::Group& g = r.groupByField(s("Processo"), s("Processo"));
    const bool observacao = TemAjusteFaturaAgrupada(o.perfil, DiferencaFaturaAgrupada::ObservacaoDaPasta);
    const QString campoParte = observacao ? s("ObsPasta") : s("OutraParte");
    const QString campoDescricao = relacionada ? s("DescricaoCompleta") : s("DescPasta");
    // The description starts at 9 mm, so the 10 mm leave one below it: two lines give 10 + 7.2 =
    // 17.2 mm. The 160 mm and the line limit repeat those of the printed text below.
    g.header.heightOf = [campoDescricao](const report::Context& c) {
        return 10 + alturaTextoAgrupada(c.value(campoDescricao).toString(), 160, kLinhasPasta);
    };
    g.header.label(QRectF(0, 1, 30, 4), observacao ? s("Observação:") : s("Outra Parte:"), fonteAgrupada(8, true));
    g.header.field(QRectF(30, 1, 160, 4), campoParte).font = fonteAgrupada(8);
    g.header.label(QRectF(0, 5, 30, 4), s("Processo:"), fonteAgrupada(8, true));
    g.header.field(QRectF(30, 5, 160, 4), s("Processo")).font = fonteAgrupada(8);
    g.header.label(QRectF(0, 9, 30, kLinhaAgrupada), s("Descrição:"), fonteAgrupada(8, true));
    textoQuebradoAgrupada(g.header, campoDescricao, QRectF(30, 9, 160, kLinhaAgrupada), kLinhasPasta);
    g.footer.height = o.exibeValores ? 6 : 0;
    g.footer.label(QRectF(0, 0.5, 60, 5), s("Sub-total do processo:"), fonteAgrupada(8, true));
    g.footer.field(QRectF(60, 0.5, 90, 5), s("Processo")).font = fonteAgrupada(8);
    g.footer.sum(QRectF(150, 0.5, 40, 5), s("ValorT")).font = fonteAgrupada(8, true);

    // A separate group because the titles would need a fixed position in the header above, whose
    // height varies. Having the same key, it opens together with the lawsuit group, and being
    // declared after it, it prints below.
    report::Group& colunas = r.groupByField(s("Colunas"), s("Processo"));
    colunas.header.height = 6;
    for (const ColunaAgrupada& c : kColunasAgrupada) {
        report::Element& t = colunas.header.label(QRectF(c.x, 0.5, c.largura, 4), QString::fromUtf8(c.titulo),
                                                  fonteAgrupada(8, true),
                                                  (c.valor ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        t.visible = !c.valor || o.exibeValores;
    }
    colunas.header.line(0, 5, kLarguraAgrupada, 5);
}

void detalheAgrupada(report::BandedReport& r, const OpcoesFaturaAgrupada& o, bool relacionada)
{
    // The contract description applies to the plain variant only; the related one keeps the
    // sheet's own text whatever the profile.
    const QString campoDescricao =
        !relacionada && TemAjusteFaturaAgrupada(o.perfil, DiferencaFaturaAgrupada::DescricaoComContrato) ? s("calc_obs")
                                                                                                          : s("Descricao");
    report::Band& b = r.detail();
    // One line needs 3.6 + 0.8 = 4.4 mm and is raised to the 4.5 minimum; three lines give 11.6
    // mm.
    b.heightOf = [campoDescricao](const report::Context& c) {
        return qMax<qreal>(4.5, alturaTextoAgrupada(c.value(campoDescricao).toString(), kLarguraDescricao, kLinhasFicha) + 0.8);
    };
    for (const ColunaAgrupada& c : kColunasAgrupada) {
        // A millimetre between neighbouring columns.
        const QRectF r(c.x, 0.4, c.largura - 1, kLinhaAgrupada);
        // Inside this loop r is the cell's rectangle and hides the report parameter.
        if (!c.campo) {
            textoQuebradoAgrupada(b, campoDescricao, r, kLinhasFicha);
            continue;
        }
        report::Element& e = b.field(r, QString::fromLatin1(c.campo), c.valor ? s("#,##0.00") : QString(),
                                     (c.valor ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        e.font = fonteAgrupada(8);
        e.visible = !c.valor || o.exibeValores;
    }
}

// Lays the summary out from top to bottom: y is the next free position, and each block that prints
// moves it on by its own height, so skipped blocks leave no gap.
void resumoAgrupada(report::BandedReport& r, const std::vector<LinhaGrupoFatura>& linhas, const OpcoesFaturaAgrupada& o)
{
    Currency soma;
    for (const LinhaGrupoFatura& l : linhas) soma += l.valorT;
    // The gross passed in wins over the rows' sum. It feeds the discount, the retention percent
    // and the net, while the "Valor total" line adds up the rows themselves.
    const Currency bruto = o.bruto.value_or(soma);
    const FiguraFatura& f = o.figura;
    const bool comCliente = o.clienteEncontrado || o.reimpressao;

    const bool desconto = comCliente && f.PercDesconto > Currency();
    const bool retem = comCliente && f.TotalRetencao > Currency() && !o.naoReter;
    Currency liquido;
    // With several currencies the net is taken as already worked out in the figures, without
    // recomputing it from the gross.
    if (o.multiplasMoedas) liquido = f.ValorLiquido;
    else liquido = bruto - mulDiv(f.PercDesconto.rounded(5), bruto, Currency(100)) - f.TotalRetencao;

    report::Band& b = r.summary();
    qreal y = 1;
    if (o.exibeValores) {
        b.line(0, y, kLarguraAgrupada, y, 0.3);
        b.label(QRectF(100, y + 1, 50, 5), s("Valor total:"), fonteAgrupada(9, true));
        b.sum(QRectF(150, y + 1, 40, 5), s("ValorT")).font = fonteAgrupada(9, true);
        y += 7;
    }
    if (desconto) {
        b.label(QRectF(100, y, 30, 5), s("Desconto:"), fonteAgrupada(9, true));
        b.label(QRectF(130, y, 20, 5), percentualAgrupada(f.PercDesconto, 1), fonteAgrupada(9), Qt::AlignRight | Qt::AlignVCenter);
        b.label(QRectF(150, y, 40, 5), dinheiroAgrupada(mulDiv(f.PercDesconto, bruto, Currency(100)), o.moeda), fonteAgrupada(9),
                Qt::AlignRight | Qt::AlignVCenter);
        y += 5;
    }
    if (retem) {
        b.label(QRectF(0, y, 40, 5), s("Retenções:"), fonteAgrupada(9, true));
        const QString junta = s("\n");
        // Room for one line per tax plus a millimetre, at least 5 mm: four taxes give 3.6 * 4 + 1
        // = 15.4 mm.
        const qreal altura = qMax<qreal>(5, 3.6 * o.retencoes.nomes.size() + 1);
        const qreal larguras[] = {30, 18, 30};
        // Names, rates and amounts are three separate labels, each joined by line breaks. They
        // line up only while the three lists have the same length and order.
        const QStringList* colunas[] = {&o.retencoes.nomes, &o.retencoes.aliquotas, &o.retencoes.valores};
        qreal x = 0;
        for (int i = 0; i < 3; ++i) {
            report::Element& e = b.label(QRectF(x, y + 5, larguras[i], altura), colunas[i]->join(junta), fonteAgrupada(8),
                                         (i == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignTop);
            e.wrap = true;
            x += larguras[i] + 2;
        }
        b.label(QRectF(100, y, 30, 5), s("Total retido:"), fonteAgrupada(9, true));
        b.label(QRectF(130, y, 20, 5), PercentualRetencaoAgrupada(o, bruto), fonteAgrupada(9), Qt::AlignRight | Qt::AlignVCenter);
        b.label(QRectF(150, y, 40, 5), dinheiroAgrupada(f.TotalRetencao, o.moeda), fonteAgrupada(9),
                Qt::AlignRight | Qt::AlignVCenter);
        // The lists start 5 mm below the caption, so the block takes those 5 mm, their height and
        // one more of spacing.
        y += 6 + altura;
    }
    if (o.exibeValores) {
        b.line(100, y, kLarguraAgrupada, y, 0.3);
        b.label(QRectF(100, y + 1, 40, 5), s("Valor líquido:"), fonteAgrupada(9, true));
        b.label(QRectF(140, y + 1, 50, 5), dinheiroAgrupada(liquido, o.moeda), fonteAgrupada(9, true),
                Qt::AlignRight | Qt::AlignVCenter);
        y += 7;
    }
    // The last row decides for the whole invoice; the test for an empty list must come first,
    // since back() needs a row.
    const bool pessoaJuridica = !linhas.empty() && !linhas.back().pessoaFisica;
    if (pessoaJuridica && TemAjusteFaturaAgrupada(o.perfil, DiferencaFaturaAgrupada::NotaRetencao)) {
        report::Element& e = b.label(
            QRectF(0, y + 1, kLarguraAgrupada, 8),
            s("OBS.: É dispensada a retenção do CSLL, PIS e COFINS para pagamentos de valor igual ou inferior a R$5.000,00 "
              "(cinco mil reais). Artigo 31, §3º da Lei nº 10.833/2003, com a redação dada pelo artigo 5º da Lei nº "
              "10.925/2004."),
            fonteAgrupada(7), Qt::AlignLeft | Qt::AlignTop);
        e.wrap = true;
        y += 10;
    }
    // Set last, when y has passed every block that prints.
    b.height = y + 1;
}

// Declares the whole report without laying it out. The order of the group calls is the nesting,
// from account to lawsuit, and the optional main-folder group has to stay between account and
// folder.
std::unique_ptr<report::BandedReport> montaAgrupada(const std::vector<LinhaGrupoFatura>& linhas, const OpcoesFaturaAgrupada& o,
                                                    bool relacionada)
{
    auto r = std::make_unique<report::BandedReport>();
    r->setTitle(s("Fatura ") + o.numero);
    r->setMargins(QMarginsF(10, 10, 10, 10));
    r->setData(dadosAgrupada(linhas));
    cabecalhoAgrupada(*r, o);
    grupoAgrupada(*r, s("PRConta"), s("Conta identificadora:"), s("Sub-total da conta identificadora:"), true, o);
    if (relacionada)
        grupoAgrupada(*r, s("Principal"), s("Pasta principal: "), s("Sub-total da pasta principal:"), true, o);
    grupoAgrupada(*r, s("Pasta"), s("Pasta:"), s("Sub-total da pasta:"), false, o);
    processoAgrupada(*r, o, relacionada);
    detalheAgrupada(*r, o, relacionada);
    resumoAgrupada(*r, linhas, o);
    return r;
}

} // namespace

// Looks for an exact, case-sensitive match of profile and adjustment. A profile has one table row
// per adjustment, so it may appear more than once, and one that is not listed gets the standard
// layout.
bool TemAjusteFaturaAgrupada(const QString& perfil, DiferencaFaturaAgrupada diferenca)
{
    struct Linha {
        const char* perfil;
        DiferencaFaturaAgrupada diferenca;
    };
    static constexpr Linha kAjustes[] = {
        {"Norvik", DiferencaFaturaAgrupada::ObservacaoDaPasta},
        {"Tessar", DiferencaFaturaAgrupada::ObservacaoDaPasta},
        {"Zeph", DiferencaFaturaAgrupada::DescricaoComContrato},
        {"Zeph", DiferencaFaturaAgrupada::NotaRetencao},
        {"Orvane", DiferencaFaturaAgrupada::OutroClienteNoTitulo},
    };
    for (const Linha& l : kAjustes)
        if (l.diferenca == diferenca && perfil == QLatin1String(l.perfil)) return true;
    return false;
}

// Divides the total withheld by the gross or by the gross after discount. With 1000.00 gross, a
// discount of 10 and 54.00 withheld, the first gives "5,40 %" and the second 54 / 900, "6,00 %".
// One profile prints no percent, hence the empty text.
QString PercentualRetencaoAgrupada(const OpcoesFaturaAgrupada& o, Currency bruto)
{
    if (o.perfil == QLatin1String("Ostrem")) return {};
    const FiguraFatura& f = o.figura;
    const QString zero = s("0,00 %");
    if (bruto == Currency()) return zero;
    if (o.sobreBruto || o.percRetSemDesc) return percentualAgrupada(mulDiv(f.TotalRetencao, Currency(100), bruto), 2);
    // A full discount would leave a base of zero to divide by.
    if (f.PercDesconto == Currency(100)) return zero;
    const Currency base = bruto - mulDiv(f.PercDesconto, bruto, Currency(100));
    return percentualAgrupada(mulDiv(f.TotalRetencao, Currency(100), base), 2);
}

std::unique_ptr<report::BandedReport> repGrupo(const std::vector<LinhaGrupoFatura>& linhas, const OpcoesFaturaAgrupada& o)
{
    return montaAgrupada(linhas, o, false);
}

std::unique_ptr<report::BandedReport> repRelac(const std::vector<LinhaGrupoFatura>& linhas, const OpcoesFaturaAgrupada& o)
{
    return montaAgrupada(linhas, o, true);
}

// Builds and lays out in one step: the report object lasts only for this call and the caller keeps
// the document.
report::Document imprimeFaturaAgrupada(const std::vector<LinhaGrupoFatura>& linhas, const OpcoesFaturaAgrupada& o)
{
    return repGrupo(linhas, o)->prepare();
}

report::Document imprimeFaturaRelacionada(const std::vector<LinhaGrupoFatura>& linhas, const OpcoesFaturaAgrupada& o)
{
    return repRelac(linhas, o)->prepare();
}

} // namespace lavrix::billing
