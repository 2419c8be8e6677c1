/*
 * Turns worksheet lines into a landscape report with a table row for each line, a total and a page
 * footer. The description texts are composed first and stored in the table; at print time the
 * detail band breaks them into lines again, once to find its height and once for each printed
 * line. Both go through the same helper functions and the same column width, which is what keeps
 * the text inside its band. Grouping by account only changes the columns and heights, not the
 * order of the rows.
 */
#include "billing/reports/listagemfatcont.h"

#include "billing/rules/ajustefaturamento.h"
#include "platform/text/texthelpers.h"

#include <algorithm>

namespace lavrix::billing {

using ::lavrix::text::s;

namespace {

// The most lines one description prints.
constexpr int kMaxLinhasListagemFatCont = 200;

// A text broken into the lines of a column of the width (mm) in Arial 8,
// at blanks where it can.
QStringList linhasListagemFatCont(const QString& texto, qreal largura)
{
    // Counts 1.55 mm a character, so 100 mm hold 64. The minimum of 1 guarantees that the loop
    // below always shortens the text and ends.
    const int porLinha = std::max(1, int(largura / 1.55));
    QStringList out;
    for (QString parte : texto.split(QChar('\n'))) {
        while (parte.size() > porLinha) {
            // Searches backwards from index porLinha, so a blank right after a full line counts.
            // With 10 a line, "honorarios advocaticios" gives "honorarios", then "advocatici" and
            // "os", the long word being cut where no blank helps.
            int corte = parte.lastIndexOf(QChar(' '), porLinha);
            if (corte <= 0) corte = porLinha;
            out << parte.left(corte);
            parte = parte.mid(corte).trimmed();
        }
        out << parte;
    }
    return out;
}

QString descricaoListagemFatCont(const report::Context& c)
{
    QStringList partes;
    // The names must match the table columns set in ListagemFatCont. Empty texts are left out, so
    // they add no blank line.
    for (const char* campo : {"Ext_Processo2", "Ext_Processo3", "Ext_Processo4"}) {
        const QString t = c.value(QLatin1String(campo)).toString();
        if (!t.isEmpty()) partes << t;
    }
    return partes.join(QChar('\n'));
}

} // namespace

TextosListagemFatCont TextosLinhaListagemFatCont(const LinhaPlanilha& l, const OpcoesListagemFatCont& o)
{
    const QChar cr('\n');
    TextosListagemFatCont t;
    if (TemAjusteFaturamento(o.perfil, DiferencaFaturamento::ObservacaoHonorarios)) {
        t.texto2 = s("Honorários Advocatícios") + cr;
        if (!o.descricaoTipoLan.isEmpty()) t.texto2 += o.descricaoTipoLan + cr;
        t.texto2 += l.descricao1;
        t.texto3 = l.descricao2;
        // value() returns an empty string for a missing signature, so a short list is no error.
        // This text always has four lines: description, blank, and one for each signature.
        t.texto4 = l.descricao3 + cr + cr + o.assinaturas.value(0) + cr + o.assinaturas.value(1);
    } else {
        t.texto2 = l.descricao1;
    }
    // The function is optional, and calling an empty std::function throws, so it is tested first.
    if (o.mostraPastas && o.mostraPastas(l)) t.texto2 += cr + l.extProcesso;
    return t;
}

std::unique_ptr<report::BandedReport> ListagemFatCont(const std::vector<LinhaPlanilha>& linhas,
                                                      const OpcoesListagemFatCont& o)
{
    auto r = std::make_unique<report::BandedReport>();
    r->setTitle(s("Listagem de Processos/Projetos"));
    r->setPage(QPageSize(QPageSize::A4), QPageLayout::Landscape);
    r->setDuplex(o.frenteVerso);
    auto dados = std::make_shared<report::TableData>(QStringList{s("Cliente"), s("Setor"), s("Valor"), s("PRConta"),
                                                                 s("Ext_Processo2"), s("Ext_Processo3"), s("Ext_Processo4")});
    for (const LinhaPlanilha& l : linhas) {
        const TextosListagemFatCont t = TextosLinhaListagemFatCont(l, o);
        // The order has to follow the column list above. An absent value becomes a null QVariant,
        // not a zero.
        dados->addRow({l.nomeCli.isEmpty() ? l.cliente : l.nomeCli, l.setorExt.isEmpty() ? l.setor : l.setorExt,
                       l.valor ? QVariant::fromValue(*l.valor) : QVariant(), l.prConta, t.texto2, t.texto3, t.texto4});
    }
    r->setData(dados);

    const qreal w = r->contentWidth();
    const QFont negrito(s("Arial"), 8, QFont::Bold);
    // Columns: client, account (grouping only), sector, value, description.
    const qreal xCliente = 0, lCliente = o.porConta ? 55 : 65;
    const qreal xConta = lCliente + 2, lConta = o.porConta ? 40 : 0;
    const qreal xSetor = xConta + (o.porConta ? lConta + 2 : 0), lSetor = 45;
    const qreal xValor = xSetor + lSetor + 2, lValor = 28;
    const qreal xDesc = xValor + lValor + 4, lDesc = w - xDesc;

    report::Band& h = r->pageHeader();
    h.height = o.porConta ? 20 : 16;
    h.label(QRectF(0, 0, w, 8), s("Listagem de Processos/Projetos"), QFont(s("Arial"), 12, QFont::Bold),
            Qt::AlignHCenter | Qt::AlignVCenter);
    const qreal yCab = h.height - 6;
    h.label(QRectF(xCliente, yCab, lCliente, 5), s("Cliente"), negrito);
    if (o.porConta) h.label(QRectF(xConta, yCab, lConta, 5), s("Conta Identificadora"), negrito);
    h.label(QRectF(xSetor, yCab, lSetor, 5), s("Setor de Custo"), negrito);
    h.label(QRectF(xValor, yCab, lValor, 5), s("Valor"), negrito, Qt::AlignRight | Qt::AlignVCenter);
    h.label(QRectF(xDesc, yCab, lDesc, 5), s("Descrição"), negrito);
    h.line(0, h.height - 0.5, w, h.height - 0.5);

    report::Band& d = r->detail();
    const qreal minimo = o.porConta ? 7 : 5;
    d.height = minimo;
    const qreal alturaLinha = 3.6;
    // Runs while the report is printed, after this function has returned, hence the capture by
    // copy. Three lines give 3 * 3.6 + 1.5 = 12.3 mm; a single one gives 5.1, which the account
    // layout raises to 7. Only the description makes the band grow.
    d.heightOf = [=](const report::Context& c) {
        const int n = std::min(kMaxLinhasListagemFatCont, int(linhasListagemFatCont(descricaoListagemFatCont(c), lDesc).size()));
        return std::max(minimo, n * alturaLinha + 1.5);
    };
    d.field(QRectF(xCliente, 0.5, lCliente, 4), s("Cliente")).wrap = true;
    if (o.porConta) d.field(QRectF(xConta, 0.5, lConta, 4), s("PRConta")).wrap = true;
    d.field(QRectF(xSetor, 0.5, lSetor, 4), s("Setor")).wrap = true;
    d.field(QRectF(xValor, 0.5, lValor, 4), s("Valor"), s("#,##0.00"), Qt::AlignRight | Qt::AlignTop);
    // The description grows with the band, one element per line.
    for (int i = 0; i < kMaxLinhasListagemFatCont; ++i) {
        auto linha = [i, lDesc](const report::Context& c) {
            return linhasListagemFatCont(descricaoListagemFatCont(c), lDesc).value(i);
        };
        report::Element& e = d.computed(QRectF(xDesc, 0.5 + i * alturaLinha, lDesc, alturaLinha), linha);
        e.printIf = [linha](const report::Context& c) { return !linha(c).isEmpty(); };
    }

    report::Band& soma = r->summary();
    soma.height = 8;
    soma.line(0, 1, w, 1);
    soma.label(QRectF(xSetor, 2, lSetor, 5), s("Total:"), negrito, Qt::AlignRight | Qt::AlignVCenter);
    // Shares position and width with the detail's value column, so the total stands under the
    // amounts; moving one means moving both.
    soma.sum(QRectF(xValor, 2, lValor, 5), s("Valor"), s("#,##0.00")).font = negrito;

    report::Band& rodape = r->pageFooter();
    rodape.height = 6;
    rodape.label(QRectF(0, 1, 80, 4), s("[DATETIME]"));
    rodape.label(QRectF(w - 60, 1, 60, 4), s("Página [PAGE] de [PAGES]"), QFont(s("Arial"), 8),
                 Qt::AlignRight | Qt::AlignVCenter);
    return r;
}

} // namespace lavrix::billing
