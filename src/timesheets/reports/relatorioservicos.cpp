/*
 * Flattens a lawyer's tree of clients, folders and entries into one flat table, then lays out a
 * banded report that prints one detail band per table row. The first column, "Linha", holds the
 * kind of row, and the other columns are generic, so "A" is a client name in one row and a date or
 * a total in another. The single detail band carries the elements of every kind on top of each
 * other, and each element's condition lets it print for its own kind. The order in which rows are
 * added is therefore the printed order, and a change to a row's values must be matched by the
 * fields that read those columns.
 */
#include "timesheets/reports/relatorioservicos.h"

#include "timesheets/data/fichatempo.h"

#include "platform/report/datasource.h"
#include "platform/text/texthelpers.h"

namespace lavrix::timesheets {

namespace {

using ::lavrix::text::s;
using report::Band;
using report::Context;

// The kinds of printed rows.
enum LinhaServicos { LsCliente, LsPasta, LsEntrada, LsTotalPasta, LsTotalCliente, LsTotalAdvogado };

QFont fonteServicos(int pontos, bool negrito = false)
{
    QFont f(s("Arial"), pontos);
    f.setBold(negrito);
    return f;
}

report::Condition linhaServicos(LinhaServicos tipo)
{
    // The kind is captured by value because the report evaluates the condition later, after this
    // function has returned.
    return [tipo](const Context& c) { return c.value(s("Linha")).toInt() == int(tipo); };
}

// One client with one folder of two entries gives seven rows: client, folder, entry, entry, folder
// total, client total, lawyer total. The minutes come ready in the client, folder and report
// structures; nothing is added up here.
std::shared_ptr<report::TableData> linhasServicos(const RelatorioServicos& r)
{
    auto d = std::make_shared<report::TableData>(QStringList{s("Linha"), s("A"), s("B"), s("C"), s("D"), s("E"), s("F"),
                                                             s("G"), s("H"), s("I"), s("J")});
    const auto linha = [&d](LinhaServicos tipo, QVariantList valores) {
        // The kind goes in front and blanks fill the row up to the eleven declared columns. A
        // folder row brings seven values, becomes eight with its kind and gets three blanks.
        valores.prepend(int(tipo));
        while (valores.size() < 11) valores << QString();
        d->addRow(valores);
    };
    for (const ClienteServicos& c : r.clientes) {
        linha(LsCliente, {c.nome});
        for (const PastaServicos& p : c.pastas) {
            linha(LsPasta, {p.rotulos.cliente, p.ident, p.rotulos.outraParte, p.outraParte, p.processo, p.tipoAcao,
                            p.localizacao});
            for (const LinhaServico& e : p.entradas) linha(LsEntrada, {e.data, e.tempo, e.atividade, e.obs});
            linha(LsTotalPasta, {TextoHoras(p.minutos)});
        }
        linha(LsTotalCliente, {TextoHoras(c.minutos)});
    }
    // This row is added even without clients, so the table is never empty; its total is then blank
    // instead of a zero time.
    linha(LsTotalAdvogado, {r.clientes.empty() ? QString() : TextoHoras(r.minutos)});
    return d;
}

void cabecalhoServicos(report::BandedReport& r, const OpcoesServicos& o, const CabecalhoImpressao& c, qreal w)
{
    // Printed on the first page only.
    Band& t = r.titleBand();
    // The height leaves room for the rule drawn at 25.5, below the period line.
    t.height = 26;
    t.label(QRectF(0, 0, w, 6), c.empresa, fonteServicos(11, true), Qt::AlignCenter);
    t.label(QRectF(0, 7, w, 6), TituloRelatorioServicos(), fonteServicos(13, true), Qt::AlignCenter);
    t.label(QRectF(0, 14, w, 5), o.advogado, fonteServicos(10, true), Qt::AlignCenter);
    t.label(QRectF(0, 19.5, w, 5),
            s("Período: ") + o.inicio.toString(s("dd/MM/yyyy")) + s(" a ") + o.fim.toString(s("dd/MM/yyyy")),
            fonteServicos(9), Qt::AlignCenter);
    t.line(0, 25.5, w, 25.5, 0.3);
}

void detalheServicos(report::BandedReport& r, qreal w)
{
    Band& b = r.detail();
    // The height follows the kind of row because all kinds share this band. It must cover the
    // lowest element of that kind: the folder's rule sits at 30, hence 31. Entries and folder
    // totals take the default of 4.5.
    b.heightOf = [](const Context& c) {
        switch (c.value(s("Linha")).toInt()) {
        case LsCliente: return 8.0;
        case LsPasta: return 31.0;
        case LsTotalAdvogado: return 9.0;
        case LsTotalCliente: return 7.0;
        default: return 4.5;
        }
    };
    const QFont normal = fonteServicos(8);
    const QFont negrito = fonteServicos(8, true);
    const auto direita = Qt::AlignRight | Qt::AlignVCenter;
    const auto campo = [&](LinhaServicos tipo, const QRectF& rect, const char* nome, const QFont& f, Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter,
                           const QString& mascara = {}) {
        // The font and the condition are set through the returned element. Without the condition
        // the field would print on every kind of row, over the other kinds' text.
        report::Element& e = b.field(rect, s(nome), mascara, a);
        e.font = f;
        e.printIf = linhaServicos(tipo);
    };
    const auto rotulo = [&](LinhaServicos tipo, const QRectF& rect, const char* texto, const QFont& f, Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter) {
        b.label(rect, s(texto), f, a).printIf = linhaServicos(tipo);
    };
    // The client.
    rotulo(LsCliente, QRectF(0, 2, 16, 5), "Cliente:", fonteServicos(10, true));
    campo(LsCliente, QRectF(17, 2, w - 17, 5), "A", fonteServicos(10, true));
    // The folder and its headings.
    campo(LsPasta, QRectF(2, 0.5, 40, 4.5), "A", negrito);
    campo(LsPasta, QRectF(43, 0.5, w - 43, 4.5), "B", normal);
    campo(LsPasta, QRectF(2, 5, 40, 4.5), "C", negrito);
    campo(LsPasta, QRectF(43, 5, w - 43, 4.5), "D", normal);
    rotulo(LsPasta, QRectF(2, 9.5, 40, 4.5), "Processo nº:", negrito);
    campo(LsPasta, QRectF(43, 9.5, w - 43, 4.5), "E", normal);
    rotulo(LsPasta, QRectF(2, 14, 40, 4.5), "Tipo de Ação:", negrito);
    campo(LsPasta, QRectF(43, 14, w - 43, 4.5), "F", normal);
    rotulo(LsPasta, QRectF(2, 18.5, 40, 4.5), "Localização:", negrito);
    campo(LsPasta, QRectF(43, 18.5, w - 43, 4.5), "G", normal);
    // The entry columns' headings belong to the folder row, so they print once per folder. Their
    // left edges (2, 23, 40 and 96) are repeated by the entry fields below and must move together
    // with them.
    rotulo(LsPasta, QRectF(2, 25, 20, 4.5), "Data", negrito);
    rotulo(LsPasta, QRectF(23, 25, 14, 4.5), "Horas", negrito, direita);
    rotulo(LsPasta, QRectF(40, 25, 55, 4.5), "Tipo de Serviço", negrito);
    rotulo(LsPasta, QRectF(96, 25, w - 96, 4.5), "Observação", negrito);
    b.line(2, 30, w, 30).printIf = linhaServicos(LsPasta);
    // The entries.
    campo(LsEntrada, QRectF(2, 0, 20, 4.5), "A", normal, Qt::AlignLeft | Qt::AlignVCenter, s("dd/MM/yyyy"));
    campo(LsEntrada, QRectF(23, 0, 14, 4.5), "B", normal, direita);
    campo(LsEntrada, QRectF(40, 0, 55, 4.5), "C", normal);
    campo(LsEntrada, QRectF(96, 0, w - 96, 4.5), "D", normal);
    // The totals.
    rotulo(LsTotalPasta, QRectF(2, 0, 30, 4.5), "Total de Horas:", negrito);
    // Same left edge, width and right alignment as the entries' hours, so the folder total stands
    // under the column it sums up.
    campo(LsTotalPasta, QRectF(23, 0, 14, 4.5), "A", negrito, direita);
    rotulo(LsTotalCliente, QRectF(0, 1, 50, 5), "TOTAL HORAS CLIENTE:", negrito);
    campo(LsTotalCliente, QRectF(51, 1, 20, 5), "A", negrito, direita);
    rotulo(LsTotalAdvogado, QRectF(0, 2, 50, 5), "TOTAL HORAS ADVOGADO:", fonteServicos(9, true));
    campo(LsTotalAdvogado, QRectF(51, 2, 20, 5), "A", fonteServicos(9, true), direita);
}

} // namespace

std::unique_ptr<report::BandedReport> RelatorioServicosAdvogado(const RelatorioServicos& r, const OpcoesServicos& o,
                                                                const CabecalhoImpressao& c)
{
    auto rel = std::make_unique<report::BandedReport>();
    rel->setTitle(TituloRelatorioServicos());
    rel->setPage(QPageSize(QPageSize::A4), QPageLayout::Portrait);
    rel->setMargins(QMarginsF(6.35, 6.35, 6.35, 6.35));
    rel->setDuplex(o.frenteVerso, true);
    rel->setData(linhasServicos(r));
    // Taken after the paper and the margins are set, since both bands are laid out against this
    // width.
    const qreal w = rel->contentWidth();
    cabecalhoServicos(*rel, o, c, w);
    detalheServicos(*rel, w);
    return rel;
}

} // namespace lavrix::timesheets
