/*
 * Lays out the fiscal contingency report as a page header, two groups and one detail block per
 * folder, followed by three sub-bands joined to it by folder number: value and risk, guarantees,
 * and latest movements. The input lists are first flattened into tables, and the bands then read
 * those tables by column name. Long texts are wrapped, and the bands that hold them compute their
 * height for each row from the line count. Some captions and the offset of the amount come from a
 * layout chosen by the administrative flag.
 */
#include "case_utilities/reports/relatoriocontingencia.h"

#include "platform/report/datasource.h"
#include "platform/report/wrappedtext.h"

namespace lavrix::case_utilities {

namespace {

QString sRc(const char* t) { return QString::fromUtf8(t); }

QFont fonteRc(int pontos, bool negrito = false)
{
    QFont f(QStringLiteral("Arial"), pontos);
    f.setBold(negrito);
    return f;
}

// Makes an expression that reads one column of the current row. The name is copied into the
// lambda, which outlives this call.
report::Expression campoRc(const char* nome)
{
    const QString n = QString::fromLatin1(nome);
    return [n](const report::Context& x) { return x.value(n); };
}

QString diaRc(const QDateTime& d) { return d.isValid() ? d.date().toString(QStringLiteral("dd/MM/yyyy")) : QString(); }

// One row per folder in the order of d.processos; nothing here sorts them. Names and values pair
// up by position, so both lists change together. RelContingencia builds this table twice, for the
// main data and for the value sub-band, and joins the two on NumPasta.
std::shared_ptr<report::TableData> pastasRc(const DadosContingencia& d)
{
    auto t = std::make_shared<report::TableData>(QStringList{
        QStringLiteral("Cliente"), QStringLiteral("Nome"), QStringLiteral("Contencioso"), QStringLiteral("ContaIdentificadora"),
        QStringLiteral("NumPasta"), QStringLiteral("Acao"), QStringLiteral("NumProcesso"), QStringLiteral("Vara"),
        QStringLiteral("Tribunal"), QStringLiteral("Comarca"), QStringLiteral("ProbPerda"), QStringLiteral("SituaProcesso"),
        QStringLiteral("OutraParte"), QStringLiteral("DataPasta"), QStringLiteral("ValorCausa"), QStringLiteral("Assunto")});
    t->reserve(int(d.processos.size()));
    for (const ProcessoContingencia& p : d.processos)
        t->addRow({p.cliente, p.nome, p.contencioso, p.contaIdentificadora, p.numPasta, p.acao, p.numProcesso, p.vara,
                   p.tribunal, p.comarca, p.probPerda, p.situacao, p.outraParte,
                   p.dataPasta.toString(QStringLiteral("dd/MM/yyyy")), TextoValorCausa(p.valorCausa), p.assunto});
    return t;
}

// Serves guarantees and movements alike. NumPasta is the key that ties a row to its folder's
// block, so it must carry the same text as numPasta in the folder table.
std::shared_ptr<report::TableData> movimentosRc(const QList<MovimentoContingencia>& m)
{
    auto t = std::make_shared<report::TableData>(QStringList{QStringLiteral("NumPasta"), QStringLiteral("Data"),
                                                             QStringLiteral("Movimentacao"), QStringLiteral("Descricao")});
    t->reserve(int(m.size()));
    for (const MovimentoContingencia& x : m) t->addRow({x.pasta, diaRc(x.data), x.movimentacao, x.descricao});
    return t;
}

void cabecalhoRc(report::BandedReport& r, const DadosContingencia& d)
{
    const qreal w = r.contentWidth();
    report::Band& cab = r.pageHeader();
    cab.height = 24;
    cab.elements.reserve(6);
    if (!d.logo.isNull()) cab.image(QRectF(0, 0, 30, 15), d.logo);
    // Starting at 32 and stopping 32 short of the right edge keeps the text centred on the page
    // and clear of the 30 mm logo: with w = 190 the box is 126 wide.
    cab.label(QRectF(32, 0, w - 64, 7), d.empresa, fonteRc(12, true), Qt::AlignCenter);
    cab.label(QRectF(32, 8, w - 64, 7), sRc("Relatório de contingências fiscais"), fonteRc(12, true), Qt::AlignCenter);
    // Prints the day given in d.data, or today's when that one is not valid.
    cab.label(QRectF(w - 40, 16, 40, 5),
              QStringLiteral("Data: ") + (d.data.isValid() ? d.data : QDate::currentDate()).toString(QStringLiteral("dd/MM/yyyy")),
              fonteRc(8), Qt::AlignRight | Qt::AlignVCenter);
    cab.line(0, 22, w, 22, 0.4);
}

} // namespace

std::unique_ptr<report::BandedReport> RelContingencia(const DadosContingencia& d)
{
    auto r = std::make_unique<report::BandedReport>();
    r->setTitle(sRc("Relatório de contingências fiscais"));
    r->setPage(QPageSize(QPageSize::A4), QPageLayout::Portrait);
    r->setMargins(QMarginsF(10, 10, 10, 10));
    // Two-sided over the short edge when asked.
    r->setDuplex(d.duplex, true);
    r->setPreviewPageWidth(true);
    r->setData(pastasRc(d));
    const qreal w = r->contentWidth();
    cabecalhoRc(*r, d);
    const LayoutContingencia lay = CaptionsContingencia(d.administrativo);

    report::Group& cliente = r->groupByField(QStringLiteral("Nome"), QStringLiteral("Nome"));
    cliente.newPage = true;
    cliente.header.height = 7;
    cliente.header.label(QRectF(0, 1, 30, 5), QStringLiteral("Cliente:"), fonteRc(10, true));
    cliente.header.field(QRectF(30, 1, w - 30, 5), QStringLiteral("Nome")).font = fonteRc(10, true);
    report::Group& contencioso = r->groupByField(QStringLiteral("Contencioso"), QStringLiteral("Contencioso"));
    contencioso.newPage = true;
    contencioso.header.height = 8;
    contencioso.header.label(QRectF(0, 1, 30, 5), QStringLiteral("Contencioso:"), fonteRc(10, true));
    contencioso.header.field(QRectF(30, 1, w - 30, 5), QStringLiteral("Contencioso")).font = fonteRc(10, true);

    // The folder's data, the subject growing with its text.
    report::Band& det = r->detail();
    det.elements.reserve(48);
    struct LinhaRc {
        const char* rotulo;
        const char* campo;
    };
    const LinhaRc linhas[] = {{"Ação:", "Acao"},           {"Número da Pasta:", "NumPasta"},     {"Número:", "NumProcesso"},
                              {"Situação:", "SituaProcesso"}, {"Tribunal:", "Tribunal"},          {"Órgão Julgador:", "Vara"},
                              {"Cliente:", "ContaIdentificadora"}, {"Outra Parte:", "OutraParte"}, {"Comarca:", "Comarca"}};
    // Nine lines of 4.5 starting at 1 bring y to 41.5, where the subject begins. A line added to
    // the array moves the subject and the band height with it.
    qreal y = 1;
    for (const LinhaRc& l : linhas) {
        det.label(QRectF(0, y, 32, 4.5), sRc(l.rotulo), fonteRc(8, true));
        det.field(QRectF(32, y, w - 32, 4.5), QString::fromLatin1(l.campo)).font = fonteRc(8);
        y += 4.5;
    }
    det.label(QRectF(0, y, 32, 4.5), lay.assunto, fonteRc(8, true));
    // Shared by the wrapped lines and by heightOf below, so the height is counted on the same text
    // that is printed. The width w - 32 has to equal that of the rectangle given to
    // addWrappedLines.
    auto assunto = std::make_shared<report::WrappedText>(campoRc("Assunto"), fonteRc(8), w - 32, 20);
    report::addWrappedLines(det, assunto, QRectF(32, y, w - 32, 4.5), 4);
    const qreal base = y;
    // The 4.0 per line goes with the 4 passed to addWrappedLines. A subject of three lines gives
    // 41.5 + 12 + 1 = 54.5. The captures are by value because the band keeps the lambda after this
    // function has returned.
    det.heightOf = [assunto, base](const report::Context& x) { return base + 4.0 * assunto->lineCount(x) + 1.0; };

    // Value, risk and date below the subject.
    report::SubDetail& valor = r->addSubDetail(QStringLiteral("Valor"), pastasRc(d), {QStringLiteral("NumPasta")},
                                               {QStringLiteral("NumPasta")}, 1);
    // The folder's own row comes in again through the NumPasta join. Being a band of its own, it
    // can use fixed offsets whatever height the subject above has taken.
    valor.band.height = 14;
    valor.band.elements.reserve(6);
    // lay.valorX is both the caption's width and the start of the amount, so the two stay side by
    // side in either layout.
    valor.band.label(QRectF(0, 0, lay.valorX, 4.5), lay.valor, fonteRc(8, true));
    valor.band.field(QRectF(lay.valorX, 0, w - lay.valorX, 4.5), QStringLiteral("ValorCausa")).font = fonteRc(8);
    valor.band.label(QRectF(0, 4.5, 32, 4.5), QStringLiteral("Risco de perda:"), fonteRc(8, true));
    valor.band.field(QRectF(32, 4.5, w - 32, 4.5), QStringLiteral("ProbPerda")).font = fonteRc(8);
    valor.band.label(QRectF(0, 9, 32, 4.5), QStringLiteral("Data:"), fonteRc(8, true));
    valor.band.field(QRectF(32, 9, w - 32, 4.5), QStringLiteral("DataPasta")).font = fonteRc(8);

    report::SubDetail& garantias = r->addSubDetail(QStringLiteral("Garantias"), movimentosRc(d.garantias),
                                                   {QStringLiteral("NumPasta")}, {QStringLiteral("NumPasta")});
    garantias.header.height = 5;
    garantias.header.label(QRectF(0, 0.5, w, 4.5), lay.garantias, fonteRc(8, true));
    auto textoGar = std::make_shared<report::WrappedText>(campoRc("Descricao"), fonteRc(8), w - 25, 20);
    garantias.band.elements.reserve(24);
    garantias.band.field(QRectF(5, 0, 20, 4), QStringLiteral("Data")).font = fonteRc(8);
    report::addWrappedLines(garantias.band, textoGar, QRectF(25, 0, w - 25, 4), 4);
    garantias.band.heightOf = [textoGar](const report::Context& x) { return 4.0 * textoGar->lineCount(x) + 0.5; };

    report::SubDetail& movs = r->addSubDetail(QStringLiteral("Movimentacoes"), movimentosRc(d.movimentos),
                                              {QStringLiteral("NumPasta")}, {QStringLiteral("NumPasta")});
    movs.header.height = 5;
    movs.header.label(QRectF(0, 0.5, w, 4.5), sRc("Últimas tramitações:"), fonteRc(8, true));
    auto textoMov = std::make_shared<report::WrappedText>(campoRc("Descricao"), fonteRc(8), w - 25, 20);
    movs.band.elements.reserve(24);
    movs.band.field(QRectF(5, 0, 20, 4), QStringLiteral("Data")).font = fonteRc(8);
    movs.band.field(QRectF(25, 0, w - 25, 4), QStringLiteral("Movimentacao")).font = fonteRc(8, true);
    report::addWrappedLines(movs.band, textoMov, QRectF(25, 4, w - 25, 4), 4);
    // The movement's name takes the first 4 mm and the description starts below it, hence the
    // extra 4.0: two lines of text give 12.5, against 8.5 for a guarantee of the same length,
    // whose text starts beside the date.
    movs.band.heightOf = [textoMov](const report::Context& x) { return 4.0 + 4.0 * textoMov->lineCount(x) + 0.5; };
    movs.footer.height = 4;
    movs.footer.line(0, 2, w, 2, 0.3);
    return r;
}

} // namespace lavrix::case_utilities
