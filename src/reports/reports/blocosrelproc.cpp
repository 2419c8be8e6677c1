/*
 * Gathers the labels and values of one print block in a band, each placed at the current y, which
 * the caller moves. Placing an element leaves y alone, so several can share a line until avanca()
 * steps down; fecha() then copies the band and takes y as its height. The free functions below
 * build logo and address bands for the layouts and turn row columns into date and money texts.
 */
#include "reports/reports/blocosrelproc.h"

#include "platform/report/textwrap.h"
#include "reports/reports/layoutsrelproc.h"

namespace lavrix::reports {

BlocoRelProc::BlocoRelProc(qreal largura, int pontos)
    : m_largura(largura), m_fonte(FonteRelProc(pontos)), m_linha(AlturaLinhaRelProc(FonteRelProc(pontos)))
{
}

report::Element& BlocoRelProc::rotulo(qreal x, qreal w, const QString& texto, bool negrito, Qt::Alignment alinhamento)
{
    QFont f = m_fonte;
    f.setBold(negrito);
    return m_banda.label(QRectF(x, y, w, m_linha), texto, f, alinhamento);
}

void BlocoRelProc::par(qreal x, qreal wLegenda, const QString& legenda, qreal wValor, const QString& valor)
{
    rotulo(x, wLegenda, legenda, true);
    rotulo(x + wLegenda, wValor, valor);
}

report::Element& BlocoRelProc::valor(qreal x, qreal w, const QVariant& v, const QString& texto, Qt::Alignment alinhamento)
{
    // Both closures keep their own copies of the value and the text, so the element does not
    // depend on the block or the row after this call.
    report::Element& e = m_banda.computed(QRectF(x, y, w, m_linha), [v](const report::Context&) { return v; }, {}, alinhamento);
    e.font = m_fonte;
    e.textOf = [texto](const QVariant&) { return texto; };
    return e;
}

int BlocoRelProc::memo(qreal x, qreal w, const QString& texto, bool inteiro, qreal passo)
{
    QStringList linhas = report::wrapLines(texto, m_fonte, w);
    // An empty text still counts as one blank line: callers add (result - 1) line heights and then
    // call avanca(), so a 0 would put the next line on top of this one.
    if (linhas.isEmpty()) linhas << QString();
    if (!inteiro) linhas = linhas.mid(0, 1);
    const qreal p = passo > 0 ? passo : m_linha;
    for (int i = 0; i < linhas.size(); ++i) m_banda.label(QRectF(x, y + i * p, w, qMin(p, m_linha)), linhas[i], m_fonte);
    return int(linhas.size());
}

void BlocoRelProc::traco() { m_banda.line(0, y + 0.3, m_largura, y + 0.3, 0.2); }

report::Band BlocoRelProc::fecha(qreal minimo)
{
    report::Band b = m_banda;
    // A last line whose avanca() was not called adds no height, so callers step down once more
    // before closing.
    b.height = qMax(y, minimo);
    return b;
}

// The logo at its placement of the settings row; the header's bottom.
qreal LogoSempreRelProc(report::Band& h, const EmpresaRelProc& e)
{
    const core::PosicaoLogo& p = e.logoPosicao;
    const QRectF r(PxRelProc(p.esquerda), PxRelProc(p.topo), PxRelProc(p.largura), PxRelProc(p.altura));
    if (!e.logo.isNull()) h.image(r, e.logo);
    return r.bottom();
}

report::Band RodapeEnderecoRelProc(qreal w, const QString& texto)
{
    BlocoRelProc rb(w, 7);
    rb.traco();
    rb.y = 0.8;
    rb.rotulo(0, w, texto, false, Qt::AlignHCenter | Qt::AlignVCenter);
    rb.avanca();
    return rb.fecha();
}

QString DataRelProc(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); }

QString DataRelProc(const LinhaRelProc& l, const char* coluna)
{
    const QVariant v = l.valor(QString::fromLatin1(coluna));
    if (v.isNull()) return {};
    QDate d = v.toDate();
    if (!d.isValid()) d = v.toDateTime().date();
    // Last resort: the first ten characters of the text read as an ISO date. If that fails too,
    // the invalid date becomes an empty text.
    if (!d.isValid()) d = QDate::fromString(v.toString().left(10), QStringLiteral("yyyy-MM-dd"));
    return DataRelProc(d);
}

QString ValorRelProc(const Currency& v) { return v.toBr(2); }

QString ValorMoedaRelProc(const QString& moeda, const Currency& v)
{
    return moeda.trimmed().isEmpty() ? ValorRelProc(v) : moeda.trimmed() + QLatin1Char(' ') + ValorRelProc(v);
}

Currency MoedaDe(const LinhaRelProc& l, const char* coluna) { return Currency::fromVariant(l.valor(QString::fromLatin1(coluna))); }

} // namespace lavrix::reports
