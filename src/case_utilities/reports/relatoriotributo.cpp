/*
 * Builds a letter as a banded report: the title band holds the address lines and opening
 * paragraph, each section prints a heading with its tax lines below, and the summary carries the
 * closing. Two tables feed the middle part and are joined by the section's index. In the title and
 * summary a running y places one item after the other, and the band height is taken from it at the
 * end, so an added line has to advance y.
 */
#include "case_utilities/reports/relatoriotributo.h"

#include "platform/report/datasource.h"
#include "platform/report/wrappedtext.h"

namespace lavrix::case_utilities {

namespace {

QString sRt(const char* t) { return QString::fromUtf8(t); }

QFont fonteRt(int pontos, bool negrito = false, bool sublinhado = false)
{
    QFont f(QStringLiteral("Arial"), pontos);
    f.setBold(negrito);
    f.setUnderline(sublinhado);
    return f;
}

report::Expression campoRt(const char* nome)
{
    const QString n = QString::fromLatin1(nome);
    return [n](const report::Context& x) { return x.value(n); };
}

// The font of the line elements just added for a wrapped text.
void fonteLinhasRt(report::Band& b, const report::WrappedText& t)
{
    // Counts back from the end of the band, one element per possible line, so it must run straight
    // after addWrappedLines, before anything else is added. In the title band, four labels and
    // eight lines make 12 elements and the loop starts at 4. A band with fewer elements is handled
    // from 0.
    const size_t n = size_t(t.maxLines());
    for (size_t k = b.elements.size() >= n ? b.elements.size() - n : 0; k < b.elements.size(); ++k) b.elements[k].font = t.font();
}

// A paragraph of the letter that grows with its text.
qreal paragrafoRt(report::Band& b, const QString& texto, qreal y, qreal w, const QFont& fonte)
{
    // The text is copied into the lambda and is the same for every row, so an empty context is
    // enough to count its lines now. The y returned lies 5 mm lower per line: two lines from y =
    // 30 end at 40. At most 8 lines are set up.
    auto t = std::make_shared<report::WrappedText>([texto](const report::Context&) { return QVariant(texto); }, fonte, w, 8);
    const int n = t->lineCount(report::Context{});
    report::addWrappedLines(b, t, QRectF(0, y, w, 5), 5);
    fonteLinhasRt(b, *t);
    return y + 5.0 * n;
}

} // namespace

std::unique_ptr<report::BandedReport> RelFennickTributo(const CartaTributo& c)
{
    auto r = std::make_unique<report::BandedReport>();
    r->setTitle(sRt("Relatório de processos por tributo"));
    r->setPage(QPageSize(QPageSize::A4), QPageLayout::Portrait);
    r->setMargins(QMarginsF(40, 35, 40, 50));
    r->setPreviewPageWidth(true);
    r->setPrintsWithoutData(true);
    const qreal w = r->contentWidth();

    // One row per section shown; its lines come under it.
    auto secoes = std::make_shared<report::TableData>(QStringList{QStringLiteral("Secao"), QStringLiteral("Titulo")});
    auto linhas = std::make_shared<report::TableData>(
        QStringList{QStringLiteral("Secao"), QStringLiteral("Descricao"), QStringLiteral("Quantidade"), QStringLiteral("Valor")});
    for (int i = 0; i < c.secoes.size(); ++i) {
        // The index is the key and not the title, so two sections with equal titles keep their own
        // lines. The value goes in as finished text, which is why its field has no number format.
        secoes->addRow({i, c.secoes[i].titulo});
        for (const LinhaTributo& l : c.secoes[i].linhas)
            linhas->addRow({i, l.descricao, l.quantidade, TextoTotalTributo(l, c.corrigido)});
    }
    r->setData(secoes);

    report::Band& titulo = r->titleBand();
    titulo.elements.reserve(48);
    qreal y = 0;
    titulo.label(QRectF(0, y, w, 5), c.destinatario, fonteRt(10, true));
    y += 6;
    // The cut applies to this line only; the signature at the end prints the name in full.
    titulo.label(QRectF(0, y, w, 5), QStringLiteral("De: ") + c.empresa.left(70) + c.advogado, fonteRt(10, true));
    y += 6;
    titulo.label(QRectF(0, y, w, 5), QStringLiteral("Assunto: Contingenciamento"), fonteRt(10, true));
    y += 10;
    titulo.label(QRectF(0, y, w, 5), QStringLiteral("Prezados senhores,"), fonteRt(10));
    y += 8;
    y = paragrafoRt(titulo, sRt("Segue uma segregação dos processos, por tributo e respectivos valores para fins de "
                                "contingenciamento."),
                    y, w, fonteRt(10));
    titulo.height = y + 4;

    report::Band& det = r->detail();
    det.height = 9;
    det.field(QRectF(0, 2, w, 6), QStringLiteral("Titulo")).font = fonteRt(10, true);

    // Links the lines to the section being printed; a section without lines still has its row in
    // the main table.
    report::SubDetail& sub = r->addSubDetail(QStringLiteral("Linhas"), linhas, {QStringLiteral("Secao")}, {QStringLiteral("Secao")});
    sub.header.height = 7;
    sub.header.label(QRectF(w - 95, 0.5, 50, 5), QStringLiteral("Quantidade de Processos"), fonteRt(9, true), Qt::AlignCenter);
    sub.header.label(QRectF(w - 40, 0.5, 40, 5), QStringLiteral("Valor"), fonteRt(9, true), Qt::AlignRight | Qt::AlignVCenter);
    auto descricao = std::make_shared<report::WrappedText>(campoRt("Descricao"), fonteRt(9, true, true), w - 95, 6);
    sub.band.elements.reserve(12);
    report::addWrappedLines(sub.band, descricao, QRectF(0, 0.5, w - 97, 4.5), 4.5);
    // Has to stay before the two fields below: these would otherwise be among the last elements
    // and take the underlined bold font.
    fonteLinhasRt(sub.band, *descricao);
    sub.band.field(QRectF(w - 95, 0.5, 50, 4.5), QStringLiteral("Quantidade"), {}, Qt::AlignCenter).font = fonteRt(9);
    sub.band.field(QRectF(w - 45, 0.5, 45, 4.5), QStringLiteral("Valor"), {}, Qt::AlignRight | Qt::AlignVCenter).font = fonteRt(9);
    // Grows with the wrapped description; two lines take 4.5 * 2 + 1.5 = 10.5 mm.
    sub.band.heightOf = [descricao](const report::Context& x) { return 4.5 * descricao->lineCount(x) + 1.5; };
    sub.footer.height = 4;

    report::Band& fim = r->summary();
    fim.elements.reserve(48);
    // The summary is a band of its own, so y starts again from its top.
    y = 4;
    y = paragrafoRt(fim, TextoCorrecaoTributo(c.corrigido, c.indice), y, w, fonteRt(10));
    y = paragrafoRt(fim, sRt("Sendo o que se apresenta para o momento, e ao inteiro dispor de V.Sas. para quaisquer "
                             "esclarecimentos adicionais, porventura necessários, subscrevemo-nos."),
                    y + 2, w, fonteRt(10));
    y += 5; // an empty line
    fim.label(QRectF(0, y, w, 5), QStringLiteral("Atenciosamente,"), fonteRt(10));
    y += 14;
    fim.label(QRectF(0, y, w, 5), c.empresa, fonteRt(10, true));
    fim.height = y + 6;
    return r;
}

} // namespace lavrix::case_utilities
