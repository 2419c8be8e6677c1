/*
 * Turns the nested billing check (lawyer, type, client, account, entry) into a flat table and lays
 * it out as a banded report. LinhasAnaliticas writes one table row per printed line and tags it
 * with its kind in the column "Linha". The single detail band holds the elements of all kinds on
 * top of each other, and each element prints only for its own kinds. The totals arrive already
 * summed; nothing is added up here. ConferenciaAnalitica fills the table first, then sets the
 * page, and builds the bands from the resulting width.
 */
#include "timesheets/reports/conferenciaanalitica.h"

#include "timesheets/data/fichatempo.h"

#include "platform/report/datasource.h"
#include "platform/text/texthelpers.h"

#include <algorithm>

namespace lavrix::timesheets {

namespace {

using ::lavrix::text::s;
using report::Band;
using report::Context;

// The kinds of printed rows.
enum LinhaAnalitica {
    // The value is stored as an int in the column "Linha" and picks both the height of the row and
    // the elements that print. A new kind needs its elements in detalheAnalitico, or its rows come
    // out blank.
    LaAdvogado, LaTipo, LaCliente, LaConta, LaEntrada, LaTotalConta, LaTotalCliente, LaNormais, LaExtras, LaTotalTipo,
    LaGeral, LaMoeda
};

// Both masks end in 0.00, so a zero value is printed, not left blank.
const QString kMascaraEntradaAnalitica = QStringLiteral("###,###,##0.00");
const QString kMascaraResumoAnalitica = QStringLiteral("###,###,###,##0.00");

QFont fonteAnalitica(int pontos, bool negrito = false)
{
    QFont f(s("Arial"), pontos);
    f.setBold(negrito);
    return f;
}

// Collects the rows in print order. Each addRow below passes eleven values in the order of the
// column names, with empty ones where a kind has nothing to show, so a new column must be added to
// all three methods.
class LinhasAnaliticas {
public:
    LinhasAnaliticas()
        : dados(std::make_shared<report::TableData>(QStringList{s("Linha"), s("Texto"), s("Numero"), s("Data"), s("Adv"),
                                                                s("OBS"), s("Atividade"), s("Apontado"), s("Aprovado"),
                                                                s("Valor"), s("Simbolo")}))
    {
    }
    void linha(LinhaAnalitica tipo, const QString& texto)
    {
        dados->addRow({int(tipo), texto, QVariant(), QVariant(), QString(), QString(), QString(), QString(), QString(), QVariant(), QString()});
    }
    // simbolo is printed only on LaMoeda rows; the other totals leave it empty.
    void totais(LinhaAnalitica tipo, const QString& texto, const TotaisConferencia& t, const QString& simbolo = {})
    {
        dados->addRow({int(tipo), texto, QVariant(), QVariant(), QString(), QString(), QString(), TextoHoras(t.tempo),
                       TextoHoras(t.aprovado), QVariant::fromValue(t.valor), simbolo});
    }
    // The column "Atividade" takes the extra or normal mark, while the activity itself goes into
    // "OBS" in front of the notes. The two times are printed as stored, unlike the totals, which
    // are formatted from numbers.
    void entrada(const EntradaConferencia& e)
    {
        const LinhaConferencia& l = e.linha;
        // left(3) cuts the lawyer's name to fit the narrow column; a shorter name stays whole.
        dados->addRow({int(LaEntrada), QString(), l.numero, l.data, l.nomeAdvogado.left(3), l.atividade + s(" - ") + l.obs,
                       e.extra ? s("( Extra )") : s("( Normal )"), l.tempo, l.tempoSimplificado, QVariant::fromValue(l.valorT),
                       QString()});
    }
    std::shared_ptr<report::TableData> dados;
};

report::Condition quandoAnalitica(std::initializer_list<LinhaAnalitica> tipos)
{
    // The list is copied because an initializer_list only refers to its values, and the condition
    // is still used when the report is printed, long after this call.
    const std::vector<int> lista(tipos.begin(), tipos.end());
    return [lista](const Context& c) { return std::find(lista.begin(), lista.end(), c.value(s("Linha")).toInt()) != lista.end(); };
}

// All measures are in millimetres; only the logo placement comes in pixels and is converted.
void cabecalhoAnalitico(report::BandedReport& r, const OpcoesConferencia& o, const CabecalhoImpressao& c, qreal w)
{
    Band& h = r.pageHeader();
    h.height = 24;
    // The logo prints for the settings 1 and 2 alone, and only when an image was loaded.
    if ((o.logo.usar == 1 || o.logo.usar == 2) && !c.logo.isNull())
        h.image(QRectF(report::mmFromPixels(o.logo.esquerda), report::mmFromPixels(o.logo.topo),
                       report::mmFromPixels(o.logo.largura), report::mmFromPixels(o.logo.altura)),
                c.logo);
    h.label(QRectF(0, 0, w, 6), TituloConferenciaAnalitica(), fonteAnalitica(12, true), Qt::AlignCenter);
    if (o.mostraEmpresa) h.label(QRectF(0, 7, w, 5), c.empresa, fonteAnalitica(10, true), Qt::AlignCenter);
    h.label(QRectF(0, 13, w, 5),
            s("Movimentos de ") + o.inicio.toString(s("dd/MM/yyyy")) + s(" até ") + o.fim.toString(s("dd/MM/yyyy")),
            fonteAnalitica(9), Qt::AlignCenter);
    // The day the report is built, not the period checked.
    h.label(QRectF(w - 45, 0, 45, 4), s("Data : ") + QDate::currentDate().toString(s("dd/MM/yyyy")), fonteAnalitica(8),
            Qt::AlignRight | Qt::AlignVCenter);
    h.label(QRectF(w - 45, 4, 45, 4), s("Pág. : [PAGE]"), fonteAnalitica(8), Qt::AlignRight | Qt::AlignVCenter);
    h.line(0, 23, w, 23, 0.3);
}

// Adds the elements of every kind to one band. Where a font is set through elements.back(), that
// line must directly follow its field, because it changes whichever element was added last.
void detalheAnalitico(report::BandedReport& r, qreal w)
{
    Band& b = r.detail();
    // The lawyer's row needs 11: the name takes 0 to 5, the headings 6 to 10, and the rule lies at
    // 10.5. Kinds not named here get 4.5, the height of their fields.
    b.heightOf = [](const Context& c) {
        switch (c.value(s("Linha")).toInt()) {
        case LaAdvogado: return 11.0;
        case LaTipo:
        case LaGeral: return 6.0;
        default: return 4.5;
        }
    };
    const QFont negrito = fonteAnalitica(8, true);
    const auto direita = Qt::AlignRight | Qt::AlignVCenter;
    // The lawyer and the column headings.
    b.field(QRectF(0, 0, w, 5), s("Texto")).printIf = quandoAnalitica({LaAdvogado});
    b.elements.back().font = fonteAnalitica(10, true);
    // The headings must line up with the entry fields further down. "Atividade / Histórico" covers
    // two of them: it runs from 45 to 135, over the text at 45 to 115 and the mark at 116 to 135.
    const struct {
        qreal x, largura;
        const char* texto;
        bool direita;
    } colunas[] = {{0, 14, "Ficha", false}, {15, 18, "Data", false}, {34, 10, "Adv", false},
                   {45, 90, "Atividade / Histórico", false}, {136, 36, "H : M Apontado / Aprovado", true},
                   {173, w - 173, "Valor", true}};
    for (const auto& col : colunas) {
        report::Element& e = b.label(QRectF(col.x, 6, col.largura, 4), s(col.texto), negrito, col.direita ? direita : Qt::AlignLeft | Qt::AlignVCenter);
        e.printIf = quandoAnalitica({LaAdvogado});
    }
    b.line(0, 10.5, w, 10.5).printIf = quandoAnalitica({LaAdvogado});
    // Levels' captions.
    b.field(QRectF(2, 0.5, w - 2, 5), s("Texto")).printIf = quandoAnalitica({LaTipo});
    b.elements.back().font = fonteAnalitica(9, true);
    b.field(QRectF(6, 0, w - 6, 4.5), s("Texto")).printIf = quandoAnalitica({LaCliente});
    b.elements.back().font = negrito;
    b.field(QRectF(10, 0, w - 10, 4.5), s("Texto")).printIf = quandoAnalitica({LaConta});
    b.elements.back().font = negrito;
    // Entries.
    b.field(QRectF(0, 0, 14, 4.5), s("Numero")).printIf = quandoAnalitica({LaEntrada});
    b.field(QRectF(15, 0, 18, 4.5), s("Data"), s("dd/MM/yyyy")).printIf = quandoAnalitica({LaEntrada});
    b.field(QRectF(34, 0, 10, 4.5), s("Adv")).printIf = quandoAnalitica({LaEntrada});
    b.field(QRectF(45, 0, 70, 4.5), s("OBS")).printIf = quandoAnalitica({LaEntrada});
    b.field(QRectF(116, 0, 19, 4.5), s("Atividade")).printIf = quandoAnalitica({LaEntrada});
    // Joins two columns into one text to fit under the double heading, recorded time before
    // approved time.
    b.computed(QRectF(136, 0, 36, 4.5),
               [](const Context& c) { return c.value(s("Apontado")).toString() + s(" / ") + c.value(s("Aprovado")).toString(); },
               {}, direita)
        .printIf = quandoAnalitica({LaEntrada});
    b.field(QRectF(173, 0, w - 173, 4.5), s("Valor"), kMascaraEntradaAnalitica, direita).printIf = quandoAnalitica({LaEntrada});
    // Totals: caption, approved, recorded, value.
    const auto totais = {LaTotalConta, LaTotalCliente, LaNormais, LaExtras, LaTotalTipo};
    // One set of fields serves the five kinds of totals; only the caption in "Texto" tells them
    // apart.
    b.field(QRectF(60, 0, 60, 4.5), s("Texto"), {}, direita).printIf = quandoAnalitica(totais);
    b.elements.back().font = negrito;
    b.field(QRectF(121, 0, 16, 4.5), s("Aprovado"), {}, direita).printIf = quandoAnalitica(totais);
    b.field(QRectF(138, 0, 16, 4.5), s("Apontado"), {}, direita).printIf = quandoAnalitica(totais);
    b.field(QRectF(155, 0, w - 155, 4.5), s("Valor"), kMascaraResumoAnalitica, direita).printIf = quandoAnalitica(totais);
    // The lawyer's totals per currency.
    b.field(QRectF(0, 1, 60, 5), s("Texto")).printIf = quandoAnalitica({LaGeral});
    b.elements.back().font = fonteAnalitica(9, true);
    b.label(QRectF(100, 1, 20, 5), s("Apontado"), negrito, direita).printIf = quandoAnalitica({LaGeral});
    b.label(QRectF(121, 1, 20, 5), s("Aprovado"), negrito, direita).printIf = quandoAnalitica({LaGeral});
    b.label(QRectF(155, 1, w - 155, 5), s("Valor"), negrito, direita).printIf = quandoAnalitica({LaGeral});
    // These fields share their positions with the headings of the LaGeral row just above, so both
    // have to move together. The symbol goes in the gap between approved time and value.
    b.field(QRectF(0, 0, 99, 4.5), s("Texto")).printIf = quandoAnalitica({LaMoeda});
    b.field(QRectF(100, 0, 20, 4.5), s("Apontado"), {}, direita).printIf = quandoAnalitica({LaMoeda});
    b.field(QRectF(121, 0, 20, 4.5), s("Aprovado"), {}, direita).printIf = quandoAnalitica({LaMoeda});
    b.field(QRectF(142, 0, 12, 4.5), s("Simbolo"), {}, direita).printIf = quandoAnalitica({LaMoeda});
    b.field(QRectF(155, 0, w - 155, 4.5), s("Valor"), kMascaraEntradaAnalitica, direita).printIf = quandoAnalitica({LaMoeda});
}

} // namespace

// Each caption comes before its children and each total after them. One lawyer with one type,
// client, account and currency and two entries gives 13 rows: four captions, two entries, five
// totals, the general heading and one currency line. With no lawyers the table has no rows.
std::unique_ptr<report::BandedReport> ConferenciaAnalitica(const std::vector<AdvogadoConferencia>& advogados,
                                                           const OpcoesConferencia& o, const CabecalhoImpressao& c)
{
    LinhasAnaliticas l;
    for (const AdvogadoConferencia& a : advogados) {
        // A lawyer without a name is shown by code, so the heading isn't empty.
        l.linha(LaAdvogado, a.nome.isEmpty() ? a.codigo : a.nome);
        for (const TipoConferencia& t : a.tipos) {
            l.linha(LaTipo, t.descricao);
            for (const ClienteConferencia& cli : t.clientes) {
                l.linha(LaCliente, cli.nome);
                for (const ContaConferencia& p : cli.contas) {
                    l.linha(LaConta, p.descricao);
                    for (const EntradaConferencia& e : p.entradas) l.entrada(e);
                    l.totais(LaTotalConta, s("Total do Caso :"), p.total);
                }
                l.totais(LaTotalCliente, s("Total do Cliente :"), cli.total);
            }
            // These three rows print for every type, even when it has no extra activities.
            l.totais(LaNormais, s("Atividades Normais :"), t.normal);
            l.totais(LaExtras, s("Atividades Extras :"), t.extra);
            l.totais(LaTotalTipo, s("Total do Tipo de Cobrança :"), t.total);
        }
        l.linha(LaGeral, s("Total Geral do Advogado"));
        // One line per currency, since amounts in different currencies can't be added together.
        for (const MoedaConferencia& m : a.moedas) l.totais(LaMoeda, m.descricao, m.total, m.simbolo);
    }
    auto r = std::make_unique<report::BandedReport>();
    r->setTitle(TituloConferenciaAnalitica());
    r->setPage(QPageSize(QPageSize::Letter), QPageLayout::Portrait);
    r->setMargins(QMarginsF(6.35, 6.35, 6.35, 6.35));
    r->setDuplex(o.frenteVerso, true);
    // The report shares the table through the shared_ptr, so it stays alive after l is gone.
    r->setData(l.dados);
    // Read after page size and margins are set, because the last column and the centred texts are
    // sized from it.
    const qreal w = r->contentWidth();
    cabecalhoAnalitico(*r, o, c, w);
    detalheAnalitico(*r, w);
    return r;
}

} // namespace lavrix::timesheets
