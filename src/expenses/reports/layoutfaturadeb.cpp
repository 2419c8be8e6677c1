/*
 * Turns one FaturaDebImpressa into a printable report: the Portuguese invoice, the English invoice
 * or the receipt. Each builder first copies the expenses into a table through dadosDeb, then fills
 * the header, detail, summary and footer bands, placing everything in millimetres. Bands find
 * their values by column name, so a name in dadosDeb has to match the one used by the fields, sums
 * and groups. Closures handed to the report run later, while it prints, and therefore hold copies
 * instead of references to the builder's locals.
 */
#include "expenses/reports/layoutfaturadeb.h"
#include "expenses/reports/layoutsdespesadeb.h"

#include "core/routines/ajusteperfil.h"
#include "core/routines/datas.h"
#include "core/routines/extenso.h"
#include "core/routines/numeros.h"
#include "expenses/rules/impressaodebite.h"
#include "platform/report/format.h"
#include "platform/report/wrappedtext.h"
#include "platform/text/texthelpers.h"

#include <functional>

namespace lavrix::expenses {

using ::lavrix::text::s;

// The texts are compared exactly, case included. An unknown or empty tipoFatura is not an error:
// it falls through to the client's language. With pastaRelacionada set, even "Despesa 1" gives
// PastaRelacionada.
LayoutFaturaDeb EscolheLayoutFaturaDeb(const QString& tipoFatura, bool clienteIngles, bool pastaRelacionada)
{
    if (pastaRelacionada) return LayoutFaturaDeb::PastaRelacionada;
    if (tipoFatura == s("Despesa 1")) return LayoutFaturaDeb::Despesa1;
    if (tipoFatura == s("Despesa 2")) return LayoutFaturaDeb::Despesa2;
    return clienteIngles ? LayoutFaturaDeb::Ingles : LayoutFaturaDeb::Portugues;
}

// multiMoeda wins over transConta: with both set the row prints valorTCon. The "Valor" column and
// soma() both go through here, which keeps the printed rows and the computed total in step.
Currency FaturaDebImpressa::valor(const DebiteFatura& d) const
{
    if (multiMoeda) return d.valorTCon;
    return transConta ? d.valorFaturar : d.valorT;
}

Currency FaturaDebImpressa::soma() const
{
    Currency t;
    for (const DebiteFatura& d : debites) t += valor(d);
    return t;
}

// The currency symbol travels inside the number mask, so a symbol of "US$" gives "US$ #,##0.00".
// In multi-currency mode with an empty symbol the choice falls through to the profile test and
// then to the bare mask.
QString FaturaDebImpressa::mascara() const
{
    if (multiMoeda && !simboloMoeda.isEmpty()) return simboloMoeda + s(" #,##0.00");
    if (core::PerfilAbrange(s("Merrow|QuillonSP"), perfil)) return s("R$ #,##0.00");
    return s("#,##0.00");
}

QString FaturaDebImpressa::tituloAdvogado() const
{
    // The || binds tighter than the ?:, so either condition alone is enough for "Prestador".
    return empresa.prestadora || core::PerfilAbrange(s("Abrell|Lumor"), perfil) ? s("Prestador") : s("Advogado");
}

// On a reprint liquido already has the discount taken off, so desconto must not be subtracted
// again. Otherwise a zero totalBruto means that no gross was given and the rows are summed: rows
// of 100 and 50 with a discount of 20 give 130.
Currency FaturaDebImpressa::totalRecibo() const
{
    if (reimpressaoOriginal) return liquido;
    return (totalBruto.isZero() ? soma() : totalBruto) - desconto;
}

// An empty result tells the caller to skip the line and keep its y where it was, so the prefix is
// not printed alone. When rodapeUnidade is set and the unit has no CNPJ, the result is empty too;
// the firm's number does not step in.
QString LinhaCnpjFaturaDeb(const FaturaDebImpressa& f, const QString& prefixo)
{
    const billing::EmpresaFatura& e = f.empresa;
    if (e.removerCnpj) return {};
    const QString cnpj = e.rodapeUnidade ? e.cnpjUnidade : e.cnpj;
    return cnpj.isEmpty() ? QString() : prefixo + cnpj;
}

// The flag rodapeUnidade also picks the number in LinhaCnpjFaturaDeb, so the address and the CNPJ
// on a page belong to the same unit.
QString LinhaEnderecoFaturaDeb(const FaturaDebImpressa& f)
{
    return f.empresa.rodapeUnidade ? f.empresa.rodapeDaUnidade : f.empresa.rodape;
}

// Blank lines are dropped here because the footer moves down 3.5 mm for each entry it gets, and
// would otherwise leave gaps. The lines that stay keep their own spaces.
QStringList CreditosFaturaDeb(const FaturaDebImpressa& f)
{
    if (core::PerfilAbrange(s("Tobrin"), f.perfil)) return {};
    QStringList r;
    for (const QString& l : f.empresa.creditos)
        if (!l.trimmed().isEmpty()) r << l;
    return r;
}

namespace {

QFont fonteDeb(int pt, bool negrito = false)
{
    QFont f(s("Arial"), pt);
    f.setBold(negrito);
    return f;
}

// The distance between two wrapped lines of a row, mm (Arial 7).
constexpr qreal kLinhaDeb = 3.2;

QString dinheiroDeb(Currency v, const QString& mascara) { return report::formatValue(QVariant::fromValue(v), mascara); }
// Qt returns an empty string for an invalid date, so an unset start or end of the period prints as
// a blank.
QString dataDeb(const QDate& d) { return d.toString(s("dd/MM/yyyy")); }

// The rows as a table the bands read.
std::shared_ptr<report::TableData> dadosDeb(const FaturaDebImpressa& f)
{
    // The values in addRow below follow this list by position. A column added or moved in one
    // place only would put values under the wrong names, with no compile error.
    auto t = std::make_shared<report::TableData>(QStringList{
        s("Numero"), s("Data"), s("Tipo"), s("Obs"), s("Advogado"), s("Cliente"), s("CliExt"), s("PRConta"), s("Pasta"),
        s("GrupoTipoDeb"), s("TipoDeb"), s("Valor"), s("ValorUS"), s("RefCliente"), s("NomeAdvogado"), s("TypeExt"),
        s("Solicitante")});
    t->reserve(int(f.debites.size()));
    // One row goes in for each expense, in the same order; the client line in the header of
    // Relating uses the table's row number as an index into debites and depends on that. A lawyer
    // without a name in responsaveis shows the code, and an empty typeExt shows tipoExt. In
    // multi-currency mode "ValorUS" carries the same valorTCon as "Valor".
    for (const DebiteFatura& d : f.debites)
        t->addRow({d.numero, d.data.date(), d.tipoExt, DescricaoImpressaDebite(d.obs), d.advogado, d.cliente, d.cliExt, d.prConta, d.pasta,
                   d.grupoTipoDeb, d.tipoDeb, QVariant::fromValue(f.valor(d)),
                   QVariant::fromValue(f.multiMoeda ? d.valorTCon : (f.transConta ? d.valorFatUS : d.valorUS)),
                   d.refCliente, f.responsaveis.value(d.advogado, d.advogado), d.typeExt.isEmpty() ? d.tipoExt : d.typeExt,
                   d.solicitante});
    return t;
}

// The header's top: the extra height of AlturaBand; the firm name and the
// logo by GRF_usar (0 none and the lines at the top, 1 logo and name, 2
// logo alone). Answers where the next line goes.
qreal cabecalhoFirma(report::Band& b, const FaturaDebImpressa& f, qreal largura)
{
    // alturaBand is in pixels while the bands work in millimetres. The logo and the firm name both
    // move down by this offset.
    const qreal base = report::mmFromPixels(f.alturaBand);
    const billing::EmpresaFatura& e = f.empresa;
    qreal y = base;
    if (e.usoLogo != 0 && !e.logo.isNull()) {
        b.image(e.posicaoLogo.translated(0, base), e.logo);
        // The next line may start up to 6 mm above the logo's bottom edge, but not less than 7 mm
        // below base, where the firm name ends. A logo ending at 20 gives base + 14; one ending at
        // 10 would give base + 4, so base + 7 is used.
        y = std::max(y, base + e.posicaoLogo.bottom() - 6);
    }
    if (e.usoLogo != 2) b.label(QRectF(0, base, largura, 6), e.nome, fonteDeb(11, true), Qt::AlignHCenter | Qt::AlignVCenter);
    return std::max(y, base + 7);
}

void rodapeDeb(report::BandedReport& r, const FaturaDebImpressa& f, qreal largura)
{
    report::Band& p = r.pageFooter();
    p.height = 16;
    p.line(0, 0.5, largura, 0.5);
    p.label(QRectF(0, 1, largura, 4), LinhaEnderecoFaturaDeb(f), fonteDeb(7), Qt::AlignHCenter | Qt::AlignVCenter);
    // y moves only for lines that print, first the free lines at 4 mm each and then the credits at
    // 3.5 mm each.
    qreal y = 5;
    for (const QString& l : f.linhasRodape) {
        if (l.trimmed().isEmpty()) continue;
        p.label(QRectF(0, y, largura, 4), l, fonteDeb(7), Qt::AlignHCenter | Qt::AlignVCenter);
        y += 4;
    }
    for (const QString& l : CreditosFaturaDeb(f)) {
        // The credits stop 32 mm short of the right edge, which leaves room for the page number,
        // 30 mm wide, beside them.
        p.label(QRectF(0, y, largura - 32, 3.5), l, fonteDeb(6));
        y += 3.5;
    }
    // This has to come after both loops, since the height depends on how many lines printed. Two
    // free lines and three credits take y to 5 + 8 + 10.5 = 23.5 and the band to 24.5; with no
    // lines the minimum of 16 still holds the page number, which ends at 16.
    p.height = std::max<qreal>(16, y + 1);
    p.label(QRectF(largura - 30, 12, 30, 4), s("Pág. [PAGE]"), fonteDeb(6), Qt::AlignRight | Qt::AlignVCenter);
}

// The account (or folder) group and the expense-type group of both invoices.
void gruposDeb(report::BandedReport& r, const FaturaDebImpressa& f, qreal largura, bool ingles)
{
    const QString mascara = f.mascara();
    // Folder grouping excludes the others: the return at the end of this block skips both the
    // account group and the type subtotals, even when agrupaConta is set as well. Nothing in this
    // function sorts the rows; they reach the groups in the order of f.debites.
    if (f.agrupaPasta) {
        report::Group& g = r.addGroup(s("Pasta"), [](const report::Context& c) { return c.value(s("Pasta")); });
        g.header.height = 6;
        g.header.computed(QRectF(0, 1, largura, 5), [ingles](const report::Context& c) {
            return QVariant((ingles ? s("File : ") : s("Pasta : ")) + c.value(s("Pasta")).toString());
        }).font = fonteDeb(8, true);
        g.footer.height = 6;
        g.footer.label(QRectF(largura - 75, 1, 35, 5), s("Subtotal"), fonteDeb(8, true));
        // The English invoice prints "ValorUS" in its rows, so its subtotals must add that column
        // and not "Valor".
        g.footer.sum(QRectF(largura - 35, 1, 35, 5), ingles ? s("ValorUS") : s("Valor"), mascara).font = fonteDeb(8, true);
        return;
    }
    if (f.agrupaConta) {
        // The key joins client and account with a null character between them. Without it client
        // "1" with account "23" and client "12" with account "3" would both give "123" and fall
        // into one group.
        report::Group& g = r.addGroup(s("Conta"), [](const report::Context& c) {
            return QVariant(c.value(s("Cliente")).toString() + QChar(0) + c.value(s("PRConta")).toString());
        });
        g.newPage = f.quebraConta;
        g.header.height = 6;
        // The longer caption applies to the Portuguese invoice only and needs the account value
        // further right, at 128 pixels instead of 38.
        if (f.contaIdentificadora && !ingles) {
            g.header.label(QRectF(0, 1, 33, 5), s("Conta Identificadora : "), fonteDeb(8, true));
            g.header.field(QRectF(report::mmFromPixels(128), 1, largura - report::mmFromPixels(128), 5), s("PRConta")).font =
                fonteDeb(8, true);
        } else {
            g.header.label(QRectF(0, 1, 12, 5), ingles ? s("Case") : s("Caso"), fonteDeb(8, true));
            g.header.field(QRectF(report::mmFromPixels(38), 1, largura - report::mmFromPixels(38), 5), s("PRConta")).font =
                fonteDeb(8, true);
        }
        g.footer.height = 6;
        g.footer.label(QRectF(largura - 75, 1, 35, 5), s("Subtotal"), fonteDeb(8, true));
        g.footer.sum(QRectF(largura - 35, 1, 35, 5), ingles ? s("ValorUS") : s("Valor"), mascara).font = fonteDeb(8, true);
    }
    if (!ingles) {
        // agrupaTipo does not turn this group on or off; it only chooses the column that breaks
        // it. The group has a footer but no header, so a type shows up as a subtotal after its
        // rows.
        const QString campo = f.agrupaTipo ? s("GrupoTipoDeb") : s("TipoDeb");
        report::Group& t = r.addGroup(s("Tipo"), [campo](const report::Context& c) { return c.value(campo); });
        t.footer.height = 5;
        t.footer.label(QRectF(largura - 75, 0.5, 35, 4.5), s("Subtotal"), fonteDeb(7));
        t.footer.sum(QRectF(largura - 35, 0.5, 35, 4.5), s("Valor"), mascara).font = fonteDeb(7);
    }
}

// The words and formats the two invoices' summaries differ in.
struct SumarioDeb {
    // Relat and Relating fill these by position, and since they are all strings, two swapped
    // values would still compile. saldo is the caption for balance mode, total the one for the
    // plain total, and campo names the table column to add.
    QString saldo, total, campo, mascara, desconto, liquido;
    // Formats both the discount and the net, so the two stay on the same scale. The Portuguese
    // invoice applies a mask here, while the English one first divides by the conversion rate.
    std::function<QString(Currency)> formataDesconto;
};

// The summary: the total (balance mode's line instead), the invoice text,
// and with a discount its caption, the discount and the net.
void sumarioDeb(report::BandedReport& r, const FaturaDebImpressa& f, qreal w, const SumarioDeb& x)
{
    // Leaving before r.summary() is called means that neither the discount nor the invoice text
    // prints in this case.
    if (!f.comSumario) return;
    report::Band& sm = r.summary();
    qreal ys = 2;
    sm.line(0, 1, w, 1);
    // In balance mode the total is the given totalBruto, not the sum of the rows. Caption and
    // amount form one right-aligned label over the full width, so the number is trimmed before it
    // is joined to the caption.
    if (f.porSaldo) {
        const QString total = f.multiMoeda ? dinheiroDeb(f.totalBruto, x.mascara)
                                           : core::FormataValor(7, 2, f.totalBruto.toDouble()).trimmed();
        sm.label(QRectF(0, ys, w, 5), x.saldo + total, fonteDeb(9, true), Qt::AlignRight | Qt::AlignVCenter);
    } else {
        sm.label(QRectF(w - 80, ys, 45, 5), x.total, fonteDeb(9, true));
        sm.sum(QRectF(w - 35, ys, 35, 5), x.campo, x.mascara).font = fonteDeb(9, true);
    }
    ys += 7;
    if (!f.textoFatura.isEmpty()) {
        sm.label(QRectF(0, ys, w, 10), f.textoFatura, fonteDeb(8)).wrap = true;
        ys += 11;
    }
    if (!f.desconto.isZero()) {
        sm.label(QRectF(w - 80, ys, 45, 5), f.textoDesconto.isEmpty() ? x.desconto : f.textoDesconto, fonteDeb(8));
        sm.label(QRectF(w - 35, ys, 35, 5), x.formataDesconto(f.desconto), fonteDeb(8), Qt::AlignRight | Qt::AlignVCenter);
        ys += 5;
        sm.label(QRectF(w - 80, ys, 45, 5), x.liquido, fonteDeb(8, true));
        // The net is printed as it was given in f.liquido; nothing here checks it against the
        // total less the discount.
        sm.label(QRectF(w - 35, ys, 35, 5), x.formataDesconto(f.liquido), fonteDeb(8, true), Qt::AlignRight | Qt::AlignVCenter);
        ys += 5;
    }
    // ys grows with each block that prints. The total alone ends at 9 and gives a height of 11;
    // with the invoice text and a discount it ends at 9 + 11 + 10 = 30 and gives 32.
    sm.height = ys + 2;
}

// The margins are set here, before the builders ask for contentWidth(), because every column
// position depends on that width.
std::unique_ptr<report::BandedReport> novoRelatorioDeb(const FaturaDebImpressa& f, const QString& titulo)
{
    auto r = std::make_unique<report::BandedReport>();
    r->setTitle(titulo);
    r->setMargins(QMarginsF(10, 8, 10, 8));
    r->setData(dadosDeb(f));
    return r;
}

} // namespace

// Lets the per-process layouts print the same footer as the invoices, while the helper itself
// stays local.
void RodapeFaturaDeb(report::BandedReport& r, const FaturaDebImpressa& f, qreal largura) { rodapeDeb(r, f, largura); }

// The header is stacked from the top: an optional line moves y only when it prints, so a missing
// CNPJ or sector leaves no gap. The column headings come next and fix the x positions that the
// detail fields reuse, which is why they are placed before the detail band is built.
std::unique_ptr<report::BandedReport> Relat(const FaturaDebImpressa& f)
{
    auto r = novoRelatorioDeb(f, s("Fatura de Reembolso de Despesas"));
    const qreal w = r->contentWidth();
    const QString mascara = f.mascara();
    report::Band& h = r->pageHeader();
    qreal y = cabecalhoFirma(h, f, w);
    // Only the default title gets the invoice number. The match includes its two trailing spaces,
    // which also separate the number: "123" gives "Fatura de Reembolso de Despesas  123". If those
    // spaces change in only one of the two places, the number disappears from the title.
    const QString titulo = f.titulo == s("Fatura de Reembolso de Despesas  ") ? f.titulo + f.numero : f.titulo;
    h.label(QRectF(0, y, w, 7), titulo, fonteDeb(13, true), Qt::AlignHCenter | Qt::AlignVCenter);
    y += 8;
    if (const QString cnpj = LinhaCnpjFaturaDeb(f, s("CNPJ - ")); !cnpj.isEmpty()) {
        h.label(QRectF(0, y, w, 4.5), cnpj, fonteDeb(8), Qt::AlignHCenter | Qt::AlignVCenter);
        y += 5;
    }
    QString cliente = s("Cliente: ") + f.razaoCliente;
    if (!f.conta.isEmpty()) cliente += s(" - ") + f.conta;
    h.label(QRectF(0, y, w, 5), cliente, fonteDeb(9, true));
    y += 5;
    const QString periodo = core::PerfilAbrange(s("Ostrem"), f.perfil) ? s("Período de: ") : s("Período: ");
    h.label(QRectF(0, y, w, 5), periodo + dataDeb(f.inicio) + s("  a  ") + dataDeb(f.fim), fonteDeb(8));
    y += 5;
    if (!f.setor.isEmpty()) {
        h.label(QRectF(0, y, w, 5), s("Setor de Custo: ") + f.setor + s(" - ") + f.nomeSetor, fonteDeb(8));
        y += 5;
    }
    const bool semAdvogado = core::PerfilAbrange(s("Lodrim"), f.perfil);
    qreal x = 0;
    // Prints a heading at the current x, moves x past it and returns where the column began. The
    // order of the calls below is therefore the order of the columns on paper.
    auto coluna = [&](const QString& texto, qreal largura, Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter) {
        h.label(QRectF(x, y + 1, largura, 5), texto, fonteDeb(8, true), a);
        const qreal inicio = x;
        x += largura;
        return inicio;
    };
    // A start of -1 marks a column that does not print. x then stays put and the columns after it
    // slide left.
    const qreal xNumero = f.exibeNumero ? coluna(s("Número"), 16) : -1;
    const qreal xData = coluna(s("Data"), 20);
    const qreal xTipo = coluna(s("Tipo Despesa"), 38);
    // The description takes whatever width is left after 40 mm for the lawyer and 35 mm for the
    // value. With w at 190 and the number shown, x is 74 here and the column gets 41 mm; without
    // the lawyer it gets 81.
    const qreal xObs = coluna(s("Descrição"), semAdvogado ? w - x - 35 : w - x - 75);
    const qreal xAdv = semAdvogado ? -1 : coluna(f.tituloAdvogado(), 40);
    coluna(s("Valor"), 35, Qt::AlignRight | Qt::AlignVCenter);
    h.line(0, y + 6.5, w, y + 6.5);
    h.height = y + 7;

    gruposDeb(*r, f, w, false);

    // The type, the description (every line of the expense's Obs) and the
    // lawyer's name wrap inside their columns, a little apart, and the row
    // grows with the longest of them.
    report::Band& d = r->detail();
    // The wrapped texts are shared pointers because the row height, the printing conditions and
    // the printed lines all use them after Relat has returned. The 1.5 mm taken off the width is
    // the gap to the next column.
    const auto quebrada = [](const char* campo, qreal largura, int maximo) {
        return std::make_shared<report::WrappedText>([c = s(campo)](const report::Context& x) { return x.value(c); },
                                                     fonteDeb(7), largura - 1.5, maximo);
    };
    const qreal larguraObs = (xAdv >= 0 ? xAdv : w - 35) - xObs;
    const auto tipo = quebrada("Tipo", 38, 4);
    const auto descricao = quebrada("Obs", larguraObs, 40);
    // Under Tobrin the heading and its space remain, but the names are left out and do not count
    // towards the row height.
    const bool comAdvogado = xAdv >= 0 && !core::PerfilAbrange(s("Tobrin"), f.perfil);
    const auto advogado = quebrada("NomeAdvogado", 40, 3);
    const auto linhas = [=](const report::Context& c) {
        return std::max({tipo->lineCount(c), descricao->lineCount(c), comAdvogado ? advogado->lineCount(c) : 1});
    };
    const bool linhaExtra = f.exibeIdentCliente || f.porGrupo;
    // One line needs 5 mm and each further one adds kLinhaDeb. A row of three lines with the extra
    // line is 5 + 2 * 3.2 + 4.5 = 15.9 mm high.
    d.heightOf = [=](const report::Context& c) { return qreal(5 + (linhas(c) - 1) * kLinhaDeb + (linhaExtra ? 4.5 : 0)); };
    if (xNumero >= 0) d.field(QRectF(xNumero, 0, 16, 4.5), s("Numero")).font = fonteDeb(7);
    d.field(QRectF(xData, 0, 20, 4.5), s("Data"), s("dd/MM/yyyy")).font = fonteDeb(7);
    report::addWrappedLines(d, tipo, QRectF(xTipo, 0, 38, 4.5), kLinhaDeb);
    report::addWrappedLines(d, descricao, QRectF(xObs, 0, larguraObs, 4.5), kLinhaDeb);
    if (comAdvogado) report::addWrappedLines(d, advogado, QRectF(xAdv, 0, 40, 4.5), kLinhaDeb);
    d.field(QRectF(w - 35, 0, 35, 4.5), s("Valor"), mascara, Qt::AlignRight | Qt::AlignVCenter).font = fonteDeb(7);
    // The group's client and the client's reference on a line below the row's lines.
    for (int k = 0; linhaExtra && k < descricao->maxLines(); ++k) {
        // An element's position is fixed while the row height varies, so a copy of the extra line
        // is placed for each possible line count and printIf lets through the one that fits. A row
        // of three lines prints the copy with k = 2, at 10.9 mm. The loop runs to the
        // description's limit, which must stay the largest of the three limits, or taller rows
        // would lose this line.
        const qreal y = 4.5 + k * kLinhaDeb;
        const auto nessaLinha = [linhas, k](const report::Context& c) { return linhas(c) == k + 1; };
        if (f.porGrupo) {
            report::Element& e = d.field(QRectF(xData, y, 90, 4.5), s("CliExt"));
            e.font = fonteDeb(7);
            e.printIf = nessaLinha;
        }
        if (f.exibeIdentCliente) {
            report::Element& e = d.computed(QRectF(f.porGrupo ? xData + 92 : xData, y, 90, 4.5), [](const report::Context& c) {
                return QVariant(s("Identificador do cliente (nº próprio): ") + c.value(s("RefCliente")).toString());
            });
            e.font = fonteDeb(7);
            e.printIf = nessaLinha;
        }
    }

    // Unlike mascara, this format carries a symbol whatever the profile: the discount and the net
    // show "R$" even where the rows print bare numbers.
    const QString formato = f.multiMoeda && !f.simboloMoeda.isEmpty() ? f.simboloMoeda + s(" #,##0.00") : s("R$ #,##0.00");
    sumarioDeb(*r, f, w,
               {s("Total a pagar(Inclui saldo de conta de despesas): "), s("Total a pagar"), s("Valor"), mascara, s("Desconto"),
                s("Valor Liq."), [formato](Currency v) { return dinheiroDeb(v, formato); }});
    rodapeDeb(*r, f, w);
    return r;
}

// The dash and the account are added only when there is an account, so a row without one gives
// just "Client: " and the name.
QString LinhaClienteInglesDeb(const FaturaDebImpressa& f, const QString& nomeDaLinha, const QString& contaDaLinha)
{
    const bool outroOuGrupo = f.outroCliente || f.porGrupo;
    QString l = s("Client: ") + (outroOuGrupo ? f.nomeCliente : nomeDaLinha);
    if (!contaDaLinha.isEmpty() && !outroOuGrupo && !core::PerfilAbrange(s("Tobrin|QuillonSP|QuillonBH"), f.perfil))
        l += s(" - ") + contaDaLinha;
    return l;
}

// Header lines sit at fixed offsets, unlike in Relat: topos holds, in order, the firm name and
// page number, the title, the client, the period and the currency. An optional line that is
// missing does not move the others.
std::unique_ptr<report::BandedReport> Relating(const FaturaDebImpressa& f)
{
    auto r = novoRelatorioDeb(f, s("Invoice"));
    const qreal w = r->contentWidth();
    const QString mascara = f.multiMoeda && !f.simboloMoeda.isEmpty() ? f.simboloMoeda + s(" #,##0.00") : s("#,##0.00");
    const auto mm = [](int px) { return report::mmFromPixels(px); };
    const PosicaoCabecalhoDeb pos = PosicaoCabecalhoFaturaDeb(CabecalhoFaturaDeb::Ingles, f.empresa.usoLogo, f.alturaBand);
    report::Band& h = r->pageHeader();
    h.height = mm(pos.altura);
    if (pos.logo && !f.empresa.logo.isNull()) h.image(f.empresa.posicaoLogo, f.empresa.logo);
    if (pos.nomeFirma)
        h.label(QRectF(0, mm(pos.topos[0]), w, 6), f.empresa.nome, fonteDeb(11, true), Qt::AlignHCenter | Qt::AlignVCenter);
    h.label(QRectF(w - 40, mm(pos.topos[0]), 40, 4), s("Pag. [PAGE]"), fonteDeb(7), Qt::AlignRight | Qt::AlignVCenter);
    h.label(QRectF(w - 40, mm(pos.topos[0]) + 4, 40, 4), dataDeb(f.hoje.isValid() ? f.hoje : QDate::currentDate()), fonteDeb(7),
            Qt::AlignRight | Qt::AlignVCenter);
    h.label(QRectF(0, mm(pos.topos[1]), w, 7), s("Expenses Report ") + f.numero, fonteDeb(13, true),
            Qt::AlignHCenter | Qt::AlignVCenter);
    // The page's current expense: the first one before any row printed.
    // (A copy: the report outlives the value it was built from.)
    const auto fp = std::make_shared<const FaturaDebImpressa>(f);
    h.computed(QRectF(0, mm(pos.topos[2]), w, 5), [fp](const report::Context& c) {
        // The negative row has to be caught before the cast, since -1 as a size_t would be a huge
        // index. A row past the end, or an invoice with no expenses, leaves d null and the line
        // shows the billed client without an account.
        const std::size_t i = c.row < 0 ? 0 : std::size_t(c.row);
        const DebiteFatura* d = i < fp->debites.size() ? &fp->debites[i] : nullptr;
        const QString nome = d && !d->cliExt.isEmpty() ? d->cliExt : fp->nomeCliente;
        return QVariant(LinhaClienteInglesDeb(*fp, nome, d ? d->prConta : QString()));
    }).font = fonteDeb(9, true);
    h.label(QRectF(0, mm(pos.topos[3]), w, 5), s("From ") + dataDeb(f.inicio) + s(" To ") + dataDeb(f.fim), fonteDeb(8));
    h.label(QRectF(0, mm(pos.topos[4]), w, 5), s("Amount in ") + (f.multiMoeda ? f.simboloMoeda : f.moedaIngles), fonteDeb(8));

    // The columns by "Exibir número Debite/FT" and the installation.
    const bool lodrim = core::PerfilAbrange(s("Lodrim"), f.perfil);
    const bool tobrin = core::PerfilAbrange(s("Tobrin"), f.perfil);
    // The folder column needs both the folder order and one of these installations; the order
    // alone does not add it.
    const bool pasta = f.ordemPasta && core::PerfilAbrange(s("Ulmo-BH|Ulmo-SP|Ulmo-BSB|Ulmo-ES|Ulmo-RIO"), f.perfil);
    const bool advogado = !lodrim && !tobrin;
    const bool numero = f.exibeNumero && !tobrin;
    report::Band& ch = r->columnHeader();
    ch.height = 7;
    report::Band& d = r->detail();
    d.height = 5;
    // Heading and value take separate x positions because they differ for the attorney when the
    // folder column is present. Capturing by reference is fine here, as the lambda is called only
    // while the report is being built.
    const auto coluna = [&](const QString& titulo, qreal xTitulo, qreal xValor, qreal largura, const QString& campo,
                            const QString& formato = {}) {
        ch.label(QRectF(xTitulo, 1, largura, 5), titulo, fonteDeb(8, true));
        d.field(QRectF(xValor, 0, largura, 4.5), campo, formato).font = fonteDeb(7);
    };
    if (pasta) coluna(s("Folder"), 0, 0, 26, s("Pasta"));
    if (advogado) coluna(s("Attorney"), pasta ? mm(63) : mm(8), pasta ? mm(105) : mm(8), 38, s("NomeAdvogado"));
    coluna(s("Date"), 70, 70, 20, s("Data"), s("dd/MM/yyyy"));
    // Under Lodrim there is no attorney column, so the number moves to the left edge. Elsewhere it
    // fills the 15 mm between the date, which ends at 90, and the type, which starts at 105.
    if (numero) coluna(s("Number"), lodrim ? mm(3) : 90, lodrim ? mm(3) : 90, 15, s("Numero"));
    coluna(s("Type"), 105, 105, 30, s("TypeExt"));
    if (advogado) coluna(s("Requested by"), 136, 136, w - 35 - 136, s("Solicitante"));
    // In balance mode the summary prints totalBruto instead of the sum of this column, and the
    // heading changes with it, except under Tobrin.
    ch.label(QRectF(w - 35, 1, 35, 5), !tobrin && f.porSaldo ? s("Orig.Vl.") : s("Amount"), fonteDeb(8, true),
             Qt::AlignRight | Qt::AlignVCenter);
    d.field(QRectF(w - 35, 0, 35, 4.5), s("ValorUS"), mascara, Qt::AlignRight | Qt::AlignVCenter).font = fonteDeb(7);
    ch.line(0, 6.5, w, 6.5);

    gruposDeb(*r, f, w, true);

    // A zero rate counts as 1, which avoids a division by zero and leaves the amounts unchanged.
    // Only the discount and the net are divided: 50 at a rate of 5 prints as 10, while the
    // "ValorUS" sum is printed as it stands.
    const Currency taxa = f.taxaConversao.isZero() ? Currency(1) : f.taxaConversao;
    sumarioDeb(*r, f, w,
               {s("Total Amount Payable (Include expenses account balance): "), s("Total"), s("ValorUS"), mascara,
                s("Discount"), s("Net Value"),
                [taxa](Currency v) { return core::FormataDecimais(2, true, (v / taxa).toDouble()).rightJustified(8); }});
    rodapeDeb(*r, f, w);
    return r;
}

// Has no groups and does not use sumarioDeb: the receipt's wording, date and signature are all
// stacked in the summary band, after the last expense. The first amount there is the plain sum of
// the rows; the words state totalRecibo(), which may be lower.
std::unique_ptr<report::BandedReport> QuickRep1(const FaturaDebImpressa& f)
{
    auto r = novoRelatorioDeb(f, s("Recibo de Despesas"));
    const qreal w = r->contentWidth();
    report::Band& h = r->pageHeader();
    qreal y = cabecalhoFirma(h, f, w);
    h.label(QRectF(0, y, w, 7), s("Recibo de Despesas  ") + f.numero, fonteDeb(13, true), Qt::AlignHCenter | Qt::AlignVCenter);
    h.height = y + 9;

    report::Band& d = r->detail();
    d.height = 4.5;
    d.field(QRectF(0, 0, 20, 4.5), s("Data"), s("dd/MM/yyyy")).font = fonteDeb(7);
    d.field(QRectF(20, 0, w - 55, 4.5), s("Tipo")).font = fonteDeb(7);
    d.field(QRectF(w - 35, 0, 35, 4.5), s("Valor"), s("R$ #,##0.00"), Qt::AlignRight | Qt::AlignVCenter).font = fonteDeb(7);

    report::Band& sm = r->summary();
    qreal ys = 3;
    sm.label(QRectF(0, ys, w - 40, 5), s("Despesas ............................................................."), fonteDeb(9));
    sm.sum(QRectF(w - 35, ys, 35, 5), s("Valor"), s("R$ #,##0.00")).font = fonteDeb(9, true);
    ys += 8;
    const Currency total = f.totalRecibo();
    int largura = 80;
    // In multi-currency mode the words come ready-made from the caller. Otherwise they are written
    // from total, so they agree with the net figure printed when there is a discount.
    const QString extenso = f.multiMoeda && !f.extensoMoeda.isEmpty()
                                ? f.extensoMoeda
                                : core::ValorPorExtenso(largura, s("REAL"), s("REAIS"), total);
    QString pagador = s("Recebemos de ") + f.pagador;
    if (!f.codigoPagador.isEmpty()) pagador += s(" (") + billing::DocumentoClienteRecibo(f.codigoPagador) + s(")");
    // Each paragraph gets a 10 mm wrapping box and moves ys by 11, whether its text fills one line
    // or two.
    auto linha = [&](const QString& texto, bool negrito = false) {
        sm.label(QRectF(0, ys, w, 10), texto, fonteDeb(9, negrito)).wrap = true;
        ys += 11;
    };
    linha(pagador);
    if (!f.desconto.isZero()) {
        sm.label(QRectF(0, ys, w - 40, 5), f.textoDesconto.isEmpty() ? s("Desconto") : f.textoDesconto, fonteDeb(9));
        sm.label(QRectF(w - 35, ys, 35, 5), dinheiroDeb(f.desconto, s("R$ #,##0.00")), fonteDeb(9),
                 Qt::AlignRight | Qt::AlignVCenter);
        ys += 6;
        sm.label(QRectF(0, ys, w - 40, 5), s("Valor Total........................................................."), fonteDeb(9));
        sm.label(QRectF(w - 35, ys, 35, 5), dinheiroDeb(total, s("R$ #,##0.00")), fonteDeb(9, true),
                 Qt::AlignRight | Qt::AlignVCenter);
        ys += 8;
    }
    // Pellor prints the amount and the receipt text as one paragraph; the others get a second
    // paragraph built by LinhaReferenteRecibo.
    if (core::PerfilAbrange(s("Pellor"), f.perfil)) {
        linha(s("a quantia supra referida de ") + extenso + s(" ") + f.textoRecibo);
    } else {
        linha(s("a quantia supra referida de ") + extenso);
        linha(billing::LinhaReferenteRecibo(f.textoRecibo));
    }
    ys += 6;
    // Nestol's receipt has the date filled in from f.hoje, which must be valid because no current
    // date replaces it here. The others print blanks to be completed by hand.
    const QString lugar = core::PerfilAbrange(s("Nestol"), f.perfil)
                              ? f.empresa.cidade + s(", ") + QString::number(f.hoje.day()) + s(" de ") +
                                    core::MesPortugues(f.hoje.month()) + s(" de ") + QString::number(f.hoje.year())
                              : f.empresa.cidade + s(" _____  de ________________ de _______.");
    sm.label(QRectF(0, ys, w, 5), lugar, fonteDeb(9));
    ys += 16;
    // The signature rule is 90 mm long and centred: with w at 190 it runs from 50 to 140.
    sm.line(w / 2 - 45, ys, w / 2 + 45, ys);
    sm.label(QRectF(0, ys + 1, w, 5), f.empresa.nome, fonteDeb(9, true), Qt::AlignHCenter | Qt::AlignVCenter);
    ys += 6;
    if (const QString cnpj = LinhaCnpjFaturaDeb(f, s("CNPJ: ")); !cnpj.isEmpty()) {
        sm.label(QRectF(0, ys, w, 5), cnpj, fonteDeb(8), Qt::AlignHCenter | Qt::AlignVCenter);
        ys += 5;
    }
    sm.height = ys + 2;
    rodapeDeb(*r, f, w);
    return r;
}

} // namespace lavrix::expenses
