/*
 * Flattens the loss data into one table of typed lines and lays a banded report over it.
 * repMerrowPerda fills a LinhasPerda for each group, which wraps long texts and stamps the group's
 * keys on its rows; the grouping and the detail band read nothing but those rows. The detail band
 * holds a field for each kind of line and lets the row's type decide which ones print. The summary
 * texts come straight from the source folders, not from the table. Widths used for wrapping and
 * positions used for drawing must therefore stay in step.
 */
#include "reports/rules/relatoriomerrowperda.h"

#include "platform/report/textwrap.h"

#include <QHash>

namespace lavrix::reports {

namespace {

// Reads the literal as UTF-8, which the accented captions need.
QString tl(const char* t) { return QString::fromUtf8(t); }

// The kinds of printed line the detail band lays out.
enum class LinhaPerdaTipo { Campo, Titulo, Movimento, Texto, Separador };

// Height of an ordinary line, in millimetres; the band's heightOf and the fields drawn in it both
// use it.
constexpr qreal kAlturaLinhaPerda = 4.2;
constexpr qreal kRotuloPerda = 42;     // the labels' column
constexpr qreal kValorPerdaX = 44;     // the values' column
// With the 2 mm gap added where it is used, a dated value starts at 44 + 18 + 2 = 64.
constexpr qreal kDataPerda = 18;       // a date before a value

QFont fontePerda(int tamanho = 8, bool negrito = false)
{
    QFont f(tl("Arial"), tamanho);
    f.setBold(negrito);
    return f;
}

// The order must match the list that linha() pushes, since a row's values are matched to these
// names by position. The groups, the fields and tipoPerda look the columns up by name.
const QStringList kCamposPerda{tl("tipo"),    tl("rotulo"),      tl("data"),    tl("texto"),
                               tl("cliente"), tl("nomeCliente"), tl("grupoSetor"), tl("descricaoSetor")};

// Collects one group's printed lines as table rows, one row per line on paper, so a long text
// becomes several rows of the same type.
class LinhasPerda {
public:
    LinhasPerda(const GrupoPerda& g, qreal largura) : m_grupo(g), m_largura(largura) {}

    // A label and its value, the value wrapped in its column; continuation
    // lines carry no label.
    void campo(const QString& rotulo, const QString& texto, const QString& data = {})
    {
        // The wrap width must equal the width of the field that prints the text. On a content
        // width of 200 a text without a date wraps at 200 - 44 = 156 and one with a date at 200 -
        // 64 = 136.
        const qreal x = kValorPerdaX + (data.isEmpty() ? 0 : kDataPerda + 2);
        QStringList partes = report::wrapLines(texto, fontePerda(), m_largura - x);
        // An empty value still yields one row, otherwise its label would not print.
        if (partes.isEmpty()) partes << QString();
        for (int i = 0; i < partes.size(); ++i)
            linha(LinhaPerdaTipo::Campo, i == 0 ? rotulo : QString(), i == 0 ? data : QString(), partes[i]);
    }
    // The title travels in the "rotulo" column, which is the one the band's title field reads.
    void titulo(const QString& texto) { linha(LinhaPerdaTipo::Titulo, texto, {}, {}); }
    void movimento(const QDate& data, const QString& texto)
    {
        // The 24 is the left edge of the movement text field in the detail band; changing one
        // means changing the other.
        QStringList partes = report::wrapLines(texto, fontePerda(), m_largura - 24);
        if (partes.isEmpty()) partes << QString();
        for (int i = 0; i < partes.size(); ++i)
            linha(LinhaPerdaTipo::Movimento, {}, i == 0 ? data.toString(tl("dd/MM/yyyy")) : QString(), partes[i]);
    }
    void texto(const QString& texto)
    {
        // The 4 matches the left edge of the field that prints these lines.
        QStringList partes = report::wrapLines(texto, fontePerda(), m_largura - 4);
        if (partes.isEmpty()) partes << QString();
        for (const QString& p : partes) linha(LinhaPerdaTipo::Texto, {}, {}, p);
    }
    void separador() { linha(LinhaPerdaTipo::Separador, {}, {}, {}); }

    // Appends to the table instead of replacing it, so the groups follow one another in the order
    // para() is called.
    void para(report::TableData& t) const
    {
        for (const QVariantList& l : m_linhas) t.addRow(l);
    }

private:
    void linha(LinhaPerdaTipo tipo, const QString& rotulo, const QString& data, const QString& texto)
    {
        // The sector's key joins client and sector with the control character 0x1F. Without it
        // client "12" with sector "3" and client "1" with sector "23" would both give "123"; with
        // the client in the key, the same sector under two clients stays two groups.
        m_linhas.push_back({int(tipo), rotulo, data, texto, m_grupo.cliente, m_grupo.nome, m_grupo.cliente + QLatin1Char('\x1f') + m_grupo.setor,
                            m_grupo.descricao});
    }

    GrupoPerda m_grupo;
    qreal m_largura;
    std::vector<QVariantList> m_linhas;
};

// Reverses the int(tipo) stored by linha(), so the predicates and heights below can switch on the
// enum.
LinhaPerdaTipo tipoPerda(const report::Context& c) { return LinhaPerdaTipo(c.value(tl("tipo")).toInt()); }

} // namespace

QString TotalCorrigidoPerda(const DadosPossibilidadePerda& d)
{
    // Adds the numeric field valorCorrigidoReal, while the folder lines print the text field
    // valorCorrigido. Values of 1000.50 and 234.06 give "R$ 1.234,56". The sum runs over d.pastas
    // and does not depend on the groups.
    Currency soma;
    for (const PastaPerda& p : d.pastas) soma += p.valorCorrigidoReal;
    return tl("R$ ") + soma.toBr(2);
}

// Counts rows, not distinct folders: a folder listed twice counts twice.
QString TotalProcessosPerda(const DadosPossibilidadePerda& d) { return QString::number(d.pastas.size()); }

std::unique_ptr<report::BandedReport> repMerrowPerda(const ImpressaoPerda& p, const DadosPossibilidadePerda& d)
{
    auto r = std::make_unique<report::BandedReport>();
    r->setTitle(p.titulo);
    r->setPage(QPageSize(QPageSize::Letter), QPageLayout::Portrait);
    r->setMargins(QMarginsF(6.35, 6.35, 6.35, 6.35));
    // With no rows, the report still prints instead of being skipped.
    r->setPrintsWithoutData(true);
    const qreal w = r->contentWidth();

    // The movements and seizures of each folder.
    QHash<QString, QList<const MovimentoPerda*>> movs, penhoras;
    // The lists hold pointers into d, which is enough because they are used up before this
    // function returns. Each list keeps the order of d.movimentacoes, which decides what the limit
    // below keeps.
    for (const MovimentoPerda& m : d.movimentacoes) movs[m.pasta] << &m;
    for (const MovimentoPerda& m : d.penhoras) penhoras[m.pasta] << &m;

    auto dados = std::make_shared<report::TableData>(kCamposPerda);
    for (const GrupoPerda& g : d.grupos) {
        LinhasPerda l(g, w);
        for (const PastaPerda& f : d.pastas) {
            // A folder belongs to the group when both client and sector match. The whole folder
            // list is scanned for each group, so folders keep their order in d.pastas within it.
            if (f.cliente != g.cliente || f.setor != g.setor) continue;
            l.campo(tl("Ação:"), f.descricao);
            l.campo(tl("Nº Interno:"), f.pasta);
            l.campo(tl("Número:"), f.processoAtual);
            l.campo(tl("Tribunal/Comarca:"), f.tribunalAtual);
            l.campo(tl("Órgão Julgador"), f.varaAtual);
            l.campo(tl("Cliente:"), f.nomeCliente);
            l.campo(tl("Outra Parte:"), f.outraParte);
            l.campo(tl("Assunto:"), f.obs);
            const QList<const MovimentoPerda*> daPasta = movs.value(f.pasta);
            // The title is left out when the folder has no movements. Otherwise the first
            // limiteMovimentacoes entries print: with 5 movements and a limit of 3, the entries 0,
            // 1 and 2.
            if (!daPasta.isEmpty()) {
                l.titulo(tl("Últimos andamentos"));
                for (int i = 0; i < daPasta.size() && i < p.limiteMovimentacoes; ++i) l.movimento(daPasta[i]->data, daPasta[i]->descricao);
            }
            // An invalid date becomes a single blank, not an empty string. The blank counts as a
            // date both in campo() and in temData, so the amount stays in the dated column at 64
            // instead of moving to 44.
            l.campo(tl("Valor envolvido em"), f.valorSemCorrigir, f.dtCad.isValid() ? f.dtCad.toString(tl("dd/MM/yyyy")) : tl(" "));
            l.campo(tl("Valor envolvido (atualizado)"), f.valorCorrigido);
            l.campo(tl("Possibilidade de Perda:"), f.psucesso);
            l.campo(tl("Justificativa do Risco:"), f.infComplementares);
            l.campo(tl("Estratégia:"), f.estrategia);
            // Unlike the movements, this title prints even when the folder has no seizures;
            // value() then gives an empty list and the loop adds nothing.
            l.titulo(tl("Garantias/Penhoras:"));
            for (const MovimentoPerda* m : penhoras.value(f.pasta)) l.texto(m->descricao);
            l.separador();
        }
        l.para(*dados);
    }
    // The report shares ownership of the table, which has to outlive this function because the
    // rows are read when the report is printed.
    r->setData(dados);

    report::Band& cab = r->pageHeader();
    cab.height = 20;
    // The page number is padded to four digits: page 7 prints as 0007.
    cab.computed(QRectF(w - 20, 0, 20, 4), [](const report::Context& c) { return QString::number(c.page).rightJustified(4, QLatin1Char('0')); },
                 {}, Qt::AlignRight | Qt::AlignVCenter);
    cab.label(QRectF(0, 4, w, 6), p.empresa, fontePerda(12, true), Qt::AlignHCenter | Qt::AlignVCenter);
    cab.label(QRectF(0, 10, w, 5), p.titulo, fontePerda(10, true), Qt::AlignHCenter | Qt::AlignVCenter);
    cab.label(QRectF(w - 30, 15, 10, 4), tl("Data:"), fontePerda(8, true));
    cab.label(QRectF(w - 19, 15, 19, 4), p.data.toString(tl("dd/MM/yyyy")), fontePerda(), Qt::AlignRight | Qt::AlignVCenter);

    // The client group is created before the sector group, so it is the outer level. It breaks on
    // the "cliente" code but prints "nomeCliente", so two clients with the same name stay apart.
    report::Group& cliente = r->groupByField(tl("Cliente"), tl("cliente"));
    cliente.header.height = 8;
    cliente.header.label(QRectF(0, 1, 16, 5), tl("Cliente:"), fontePerda(10, true));
    cliente.header.field(QRectF(17, 1, w - 17, 5), tl("nomeCliente")).font = fontePerda(10, true);
    cliente.header.line(0, 7, w, 7, 0.4);
    // Breaks on the joined key, while the header shows the sector's description.
    report::Group& setor = r->groupByField(tl("Setor"), tl("grupoSetor"));
    setor.header.height = 7;
    setor.header.label(QRectF(0, 1, 24, 5), tl("Contencioso:"), fontePerda(9, true));
    setor.header.field(QRectF(25, 1, w - 25, 5), tl("descricaoSetor")).font = fontePerda(9, true);
    setor.header.line(0, 6, w, 6, 0.2);

    report::Band& det = r->detail();
    det.height = kAlturaLinhaPerda;
    // The height follows the row's type: 5 mm for a title, 4 mm for a separator and 4.2 mm for the
    // rest. The fields below are drawn to fit these heights.
    det.heightOf = [](const report::Context& c) {
        switch (tipoPerda(c)) {
        case LinhaPerdaTipo::Titulo: return 5.0;
        case LinhaPerdaTipo::Separador: return 4.0;
        default: return kAlturaLinhaPerda;
        }
    };
    // Builds a print condition for one line type. It captures by value because the conditions run
    // after this function has returned.
    const auto de = [](LinhaPerdaTipo t) { return [t](const report::Context& c) { return tipoPerda(c) == t; }; };
    const auto temData = [](const report::Context& c) { return !c.value(tl("data")).toString().isEmpty(); };
    det.field(QRectF(0, 0, kRotuloPerda, kAlturaLinhaPerda), tl("rotulo")).printIf = de(LinhaPerdaTipo::Campo);
    // back() is the label field added just above; a field inserted between the two lines would
    // take the bold font in its place.
    det.elements.back().font = fontePerda(8, true);
    {
        report::Element& e = det.field(QRectF(kValorPerdaX, 0, kDataPerda, kAlturaLinhaPerda), tl("data"));
        e.printIf = [de, temData](const report::Context& c) { return de(LinhaPerdaTipo::Campo)(c) && temData(c); };
    }
    {
        // This field and the next print the same column at two positions, and their conditions
        // exclude each other: here from 44 when the row has no date, below from 64 when it has
        // one.
        report::Element& e = det.field(QRectF(kValorPerdaX, 0, w - kValorPerdaX, kAlturaLinhaPerda), tl("texto"));
        e.printIf = [de, temData](const report::Context& c) { return de(LinhaPerdaTipo::Campo)(c) && !temData(c); };
    }
    {
        const qreal x = kValorPerdaX + kDataPerda + 2;
        report::Element& e = det.field(QRectF(x, 0, w - x, kAlturaLinhaPerda), tl("texto"));
        e.printIf = [de, temData](const report::Context& c) { return de(LinhaPerdaTipo::Campo)(c) && temData(c); };
    }
    det.field(QRectF(0, 0, w, 5), tl("rotulo")).printIf = de(LinhaPerdaTipo::Titulo);
    det.elements.back().font = fontePerda(8, true);
    det.field(QRectF(4, 0, 18, kAlturaLinhaPerda), tl("data")).printIf = de(LinhaPerdaTipo::Movimento);
    det.field(QRectF(24, 0, w - 24, kAlturaLinhaPerda), tl("texto")).printIf = de(LinhaPerdaTipo::Movimento);
    det.field(QRectF(4, 0, w - 4, kAlturaLinhaPerda), tl("texto")).printIf = de(LinhaPerdaTipo::Texto);
    // The rule sits halfway down the 4 mm separator line.
    det.line(0, 2, w, 2, 0.3).printIf = de(LinhaPerdaTipo::Separador);

    report::Band& soma = r->summary();
    soma.height = 12;
    soma.label(QRectF(0, 2, 80, 4.5), tl("Valor total envolvido (corrigido):"), fontePerda(9, true));
    // The totals are turned into text now, so the finished report keeps no reference to d.
    soma.label(QRectF(82, 2, 60, 4.5), TotalCorrigidoPerda(d), fontePerda(9, true));
    soma.label(QRectF(0, 7, 80, 4.5), tl("Nº Total de Processos (incluindo incidentes):"), fontePerda(9, true));
    soma.label(QRectF(82, 7, 60, 4.5), TotalProcessosPerda(d), fontePerda(9, true));
    return r;
}

} // namespace lavrix::reports
