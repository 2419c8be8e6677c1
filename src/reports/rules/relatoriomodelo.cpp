/*
 * Lays out a user-defined report model on pages, and writes the same sections to a workbook.
 * camposImpressos first matches a section's fields to the columns its data set has, and both
 * outputs work from that list. prepare() then walks the folders, prints each as a row or a caption
 * block, adds the detail rows that linhasPorPasta indexed under its key, and closes with the
 * summary. PaginadorModelo keeps the current height on the page: callers ask garante() for room,
 * draw at y and move y down themselves.
 */
#include "reports/rules/relatoriomodelo.h"

#include "platform/money/currency.h"
#include "platform/report/format.h"
#include "platform/report/textwrap.h"
#include "platform/spreadsheet/xlsxwriter.h"
#include "reports/rules/arquivomodelo.h"

#include <QHash>

namespace lavrix::reports {

namespace {

QString tr_(const char* t) { return QString::fromUtf8(t); }

// Every row advances y by this step, so it has to suit the 8-point font used for the rows.
const qreal kLinha = 4.2;      // mm per printed line (8 pt)
// Values in the block start here; the caption itself gets 2 mm less, which leaves a gap between
// them.
const qreal kLegendaBloco = 48; // the caption column of the folder block

QFont fonteModelo(int pontos, bool negrito = false)
{
    QFont f(tr_("Arial"), pontos);
    f.setBold(negrito);
    return f;
}

// A field of a section with what the report needs of its column.
struct CampoImpresso {
    CampoModelo campo;
    QString legenda;
    // camposImpressos keeps no field with a negative index, so rows can be indexed with this
    // directly.
    int coluna = -1; // in the section's set
    // 'N' prints with two decimals and aligned right, 'D' as a date, and 'I' has totals without
    // decimals. Other types take the default format.
    char tipo = 'T';
};

QList<CampoImpresso> camposImpressos(const SecaoModelo& s, const ConjuntoRelatorio& c, const CatalogosRelatorio& catalogos)
{
    QList<CampoImpresso> r;
    for (const CampoModelo& f : s.campos) {
        const int col = c.coluna(f.campo);
        // A field whose column the set lacks is dropped without notice, so a section can end up
        // with no fields; callers check for that.
        if (col < 0) continue;
        r << CampoImpresso{f, legendaCampo(s.nome, f, catalogos), col, c.colunas[col].tipoColuna};
    }
    return r;
}

// The text's printed lines in a column; a text short enough for the column
// at the font's widest letters is one line without measuring it.
QStringList linhasNaColuna(const QString& texto, const QFont& fonte, qreal largura)
{
    // Converts points to millimetres (0.3528 each) and takes 0.8 of the font size per letter. At 8
    // points that is about 2.26 mm, so a 30 mm column accepts 13 letters (29.4 mm) unmeasured,
    // while 14 (31.6 mm) go to wrapLines. The font must be sized in points, since pointSizeF gives
    // -1 for one sized in pixels.
    const qreal larguraLetra = fonte.pointSizeF() * 0.3528 * 0.8;
    if (!texto.contains(QLatin1Char('\n')) && texto.size() * larguraLetra <= largura) return {texto};
    return report::wrapLines(texto, fonte, largura);
}

QString textoCampo(const QVariant& v, char tipo)
{
    if (tipo == 'N') return report::formatValue(v, tr_("#,##0.00"));
    if (tipo == 'D') return report::formatValue(v, tr_("dd/MM/yyyy"));
    return report::formatValue(v);
}

// A running sum of a field (amounts exact).
struct SomaCampo {
    Currency total;
    void soma(const QVariant& v)
    {
        // Null and non-numeric values are skipped, so callers can pass every field of a row and
        // decide later which totals to print.
        if (v.isValid() && !v.isNull() && report::isNumeric(v)) total += Currency::fromVariant(v);
    }
    QString texto(char tipo) const
    {
        // Integer columns total without decimals: 12, not 12 with two zeros.
        if (tipo == 'I') return QString::number(total.toDouble(), 'f', 0);
        return report::formatValue(total.toVariant(), tr_("#,##0.00"));
    }
};

// A cursor over the document being built. x counts from the left margin, but y counts from the top
// edge of the paper, so a fresh page starts with y at the margin.
class PaginadorModelo {
public:
    // Keeps references to the document, the model and the header data, which must outlive the
    // paginator; the title is its own copy.
    PaginadorModelo(report::Document& doc, const ModeloRelatorio& m, const CabecalhoModelo& cab, QString titulo)
        : m_doc(doc), m_modelo(m), m_cab(cab), m_titulo(std::move(titulo))
    {
        QSizeF s = tamanhoPaginaModelo(m).size(QPageSize::Millimeter);
        // tamanhoPaginaModelo gives the portrait size, so landscape swaps the sides here. A4
        // landscape with a margin of 10 leaves a width of 297 - 20 = 277.
        if (m.paisagem) s.transpose();
        m_altura = s.height();
        largura = s.width() - 2 * m.margem;
    }

    qreal largura = 0;
    qreal y = 0;
    std::function<void()> aoAbrirPagina; // the repeated column header

    void novaPagina()
    {
        m_doc.pages.emplace_back();
        y = m_modelo.margem;
        cabecalho();
        // Runs after cabecalho(), so the column captions land below the header's rule and are not
        // marked as repeated texts the way the header's own are.
        if (aoAbrirPagina) aoAbrirPagina();
    }
    void garante(qreal altura)
    {
        // A block may end exactly on the bottom margin. On A4 portrait with a margin of 10 the
        // limit is 287: a 4.2 mm row at 282 stays, and one at 284 would reach 288.2 and opens a
        // new page. Call this before drawing, as texto() and linha() write to the last page and
        // need one to exist.
        if (m_doc.pages.empty() || y + altura > m_altura - m_modelo.margem) novaPagina();
    }
    void texto(qreal x, qreal w, qreal h, const QString& t, const QFont& f, Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter,
               const QVariant& valor = {})
    {
        // Columns that begin past the right margin are dropped, and one that crosses it is
        // narrowed: with a width of 190, a 30 mm column at 180 keeps 10 mm. y does not move here;
        // the caller advances it.
        if (x >= largura || t.isEmpty()) return;
        w = std::min(w, largura - x);
        report::TextItem i;
        i.rect = QRectF(m_modelo.margem + x, y, w, h);
        i.text = t;
        i.font = f;
        i.align = a;
        // The typed value travels with the formatted text.
        i.value = valor;
        i.band = m_banda;
        m_doc.pages.back().items.emplace_back(std::move(i));
    }
    // The largura parameter is the pen's thickness and hides the member of the same name, the
    // printable width.
    void linha(qreal x1, qreal x2, qreal largura = 0.2)
    {
        m_doc.pages.back().items.emplace_back(
            report::LineItem{QLineF(m_modelo.margem + x1, y, m_modelo.margem + x2, y), largura, Qt::black});
    }
    // Texts drawn between two calls share a band number, which marks them as one printed row. Call
    // it before each new row.
    void proximaBanda() { ++m_banda; }

private:
    void cabecalho()
    {
        // This band and the elements below are scratch objects in the form the logo placement
        // takes; they are drawn by hand further down, with texto().
        report::Band banda(report::BandKind::PageHeader);
        report::Element empresa;
        empresa.kind = report::ElementKind::Label;
        empresa.rect = QRectF(0, 0, largura, 6);
        empresa.text = m_cab.empresa;
        empresa.font = fonteModelo(12, true);
        empresa.align = Qt::AlignHCenter | Qt::AlignVCenter;
        // Copied from the firm's name to inherit its kind and centred alignment, so only what
        // differs is set.
        report::Element titulo = empresa;
        titulo.rect = QRectF(0, 7, largura, 7);
        titulo.text = m_titulo;
        titulo.font = fonteModelo(14, true);
        report::Element data = empresa;
        data.rect = QRectF(largura - 45, 0, 45, 4);
        data.text = m_cab.data.toString(tr_("dd/MM/yyyy"));
        data.font = fonteModelo(8);
        data.align = Qt::AlignRight | Qt::AlignVCenter;
        report::Element pagina = data;
        pagina.rect.moveTop(4);
        // novaPagina() has already added the page, so the count is the number of the current one,
        // starting at 1.
        pagina.text = tr_("Pág. ") + QString::number(int(m_doc.pages.size()));
        report::Element imagem;
        imagem.kind = report::ElementKind::Image;
        imagem.image = m_cab.logo;
        // Rectangles, visibility and the band's height are read only after this call, so that the
        // logo's position can take effect. No height is set here beforehand.
        core::PosicionaLogoRelatorio(imagem, banda, empresa, {&titulo, &data, &pagina, nullptr}, {7, 0, 4, 0}, 0, 16, m_cab.posicao);
        proximaBanda();
        for (const report::Element* e : {&empresa, &titulo, &data, &pagina}) {
            if (!e->visible) continue;
            // texto() draws at the current y, so y moves to the element's top for the call and
            // then returns to the top of the header.
            const qreal topo = y;
            y = topo + e->rect.top();
            texto(e->rect.left(), e->rect.width(), e->rect.height(), e->text, e->font, e->align);
            y = topo;
        }
        if (imagem.visible && !imagem.image.isNull())
            m_doc.pages.back().items.emplace_back(report::ImageItem{imagem.rect.translated(m_modelo.margem, y), imagem.image});
        // From here y is below the header, where the rule and then the page's content go.
        y += banda.height;
        linha(0, largura, 0.4);
        y += 1.5;
        // Every item of the header repeats on each page.
        for (report::Item& it : m_doc.pages.back().items)
            if (auto* t = std::get_if<report::TextItem>(&it)) t->repeated = true;
    }

    report::Document& m_doc;
    const ModeloRelatorio& m_modelo;
    const CabecalhoModelo& m_cab;
    QString m_titulo;
    qreal m_altura = 0;
    int m_banda = 0;
};

// The captions over columns, each in up to two lines.
void legendasEmColunas(PaginadorModelo& p, const QList<CampoImpresso>& campos, qreal recuo, const QFont& fonte)
{
    // A first pass wraps the captions to find the tallest, because y can move past the row only
    // once that height is known.
    QList<QStringList> linhas;
    int altura = 1;
    for (const CampoImpresso& f : campos) {
        // A third line and beyond is cut, which keeps the caption row at 8.4 mm or less.
        QStringList l = linhasNaColuna(f.legenda, fonte, f.campo.largura).mid(0, 2);
        altura = std::max<int>(altura, int(l.size()));
        linhas << l;
    }
    qreal x = recuo;
    for (int k = 0; k < campos.size(); ++k) {
        const CampoImpresso& f = campos[k];
        const qreal topo = p.y;
        for (const QString& t : linhas[k]) {
            p.texto(x, f.campo.largura, kLinha, t, fonte, f.tipo == 'N' ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
            p.y += kLinha;
        }
        p.y = topo;
        // The 1 mm gap must equal the one used for the data rows, or the captions drift away from
        // their columns.
        x += f.campo.largura + 1;
    }
    p.y += altura * kLinha;
}

} // namespace

QPageSize tamanhoPaginaModelo(const ModeloRelatorio& modelo)
{
    // Any paper other than A4 prints as Letter. The size is the portrait one; callers handle the
    // orientation.
    return modelo.papel == PapelModelo::A4 ? QPageSize(QPageSize::A4) : QPageSize(QPageSize::Letter);
}

QHash<QString, QList<int>> linhasPorPasta(const ConjuntoRelatorio& c, const QString& colunaPasta)
{
    QHash<QString, QList<int>> r;
    const int col = c.coluna(colunaPasta);
    // Without the folder column the index is empty, and the section then prints under no folder.
    if (col < 0) return r;
    // Row numbers are stored in the set's order, so a folder's details print in the order the data
    // came.
    for (int i = 0; i < c.tamanho(); ++i) r[c.linhas[std::size_t(i)][col].toString()] << i;
    return r;
}

RelatorioModelo::RelatorioModelo(ModeloRelatorio modelo, const DadosRelatorioGerador& dados, const CatalogosRelatorio& catalogos,
                                 CabecalhoModelo cabecalho)
    : m_modelo(std::move(modelo)), m_dados(dados), m_catalogos(catalogos), m_cabecalho(std::move(cabecalho))
{
    CompletaSecoes(m_modelo);
}

QString RelatorioModelo::title() const
{
    // A title made of blanks counts as missing; any other title is used untrimmed.
    return m_modelo.titulo.trimmed().isEmpty() ? tr_("Relatório de Pastas") : m_modelo.titulo;
}

report::Document RelatorioModelo::prepare()
{
    report::Document doc;
    doc.title = title();
    doc.pageSize = tamanhoPaginaModelo(m_modelo);
    doc.orientation = m_modelo.paisagem ? QPageLayout::Landscape : QPageLayout::Portrait;
    doc.printsWithoutData = true;
    PaginadorModelo p(doc, m_modelo, m_cabecalho, title());
    const QFont negrito = fonteModelo(8, true), normal = fonteModelo(8), secaoFonte = fonteModelo(9, true);

    const ConjuntoRelatorio& pastas = m_dados[ConjuntoGeral::Pastas];
    const SecaoModelo* secaoPastas = m_modelo.secao(tr_("Pastas"));
    // With the folder section absent or hidden the list is empty, but the folders are still
    // walked, so their detail sections print.
    const QList<CampoImpresso> camposPastas =
        secaoPastas && secaoPastas->exibir ? camposImpressos(*secaoPastas, pastas, m_catalogos) : QList<CampoImpresso>{};
    const bool colunas = m_modelo.formaPastas == FormaPastasModelo::Colunas;
    // Has to be set before the first novaPagina(), or page 1 would lack the captions. The lambda
    // refers to locals of this function and cannot be used after it returns.
    if (colunas && !camposPastas.isEmpty())
        p.aoAbrirPagina = [&] {
            legendasEmColunas(p, camposPastas, 0, negrito);
            p.linha(0, p.largura);
            p.y += 0.5;
        };

    struct Detalhe {
        // Points into m_modelo.secoes, so the sections must not be added to or removed while the
        // report is being built.
        const SecaoModelo* secao;
        const DefinicaoSecaoModelo* def;
        const ConjuntoRelatorio* conjunto;
        QList<CampoImpresso> campos;
        QHash<QString, QList<int>> porPasta;
        // Running totals for the whole report, parallel to campos; the totals of a single folder
        // are kept apart in somaPasta.
        std::vector<SomaCampo> totais;
        bool temSoma = false;
    };
    std::vector<Detalhe> detalhes;
    for (const SecaoModelo& s : m_modelo.secoes) {
        const DefinicaoSecaoModelo* def = definicaoSecaoModelo(s.nome);
        // The folder set is left out because it drives the outer loop. Unknown and hidden sections
        // are skipped too.
        if (!def || def->conjunto == ConjuntoGeral::Pastas || !s.exibir) continue;
        Detalhe d{&s, def, &m_dados[def->conjunto], {}, {}, {}, false};
        d.campos = camposImpressos(s, *d.conjunto, m_catalogos);
        if (d.campos.isEmpty()) continue;
        d.porPasta = linhasPorPasta(*d.conjunto, def->colunaPasta);
        d.totais.resize(std::size_t(d.campos.size()));
        for (const CampoImpresso& f : d.campos) d.temSoma = d.temSoma || f.campo.soma;
        detalhes.push_back(std::move(d));
    }
    std::vector<SomaCampo> totaisPastas(std::size_t(camposPastas.size()));

    p.novaPagina();
    const int colPasta = pastas.coluna(tr_("Pasta"));
    for (int i = 0; i < pastas.tamanho(); ++i) {
        const QVariantList& linha = pastas.linhas[std::size_t(i)];
        // The first folder uses the page opened above; without the i > 0 test the report would
        // begin with an empty page.
        if (m_modelo.novaPaginaPorPasta && i > 0) p.novaPagina();
        p.proximaBanda();
        for (int k = 0; k < camposPastas.size(); ++k) totaisPastas[std::size_t(k)].soma(linha[camposPastas[k].coluna]);
        if (colunas) {
            p.garante(kLinha);
            qreal x = 0;
            for (const CampoImpresso& f : camposPastas) {
                const QVariant v = linha[f.coluna];
                // In column form a folder takes exactly one line: a value that wraps shows its
                // first line and the rest is cut. The block form below prints values in full.
                const QStringList l = linhasNaColuna(textoCampo(v, f.tipo), normal, f.campo.largura);
                p.texto(x, f.campo.largura, kLinha, l.value(0), normal,
                        f.tipo == 'N' ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter, v);
                x += f.campo.largura + 1;
            }
            p.y += kLinha;
        } else {
            for (const CampoImpresso& f : camposPastas) {
                const QVariant v = linha[f.coluna];
                QStringList l = linhasNaColuna(textoCampo(v, f.tipo), normal, p.largura - kLegendaBloco);
                if (l.isEmpty()) l << QString();
                // Asks for the whole wrapped value at once, so that a caption is not separated
                // from its text.
                p.garante(kLinha * l.size());
                p.proximaBanda();
                p.texto(0, kLegendaBloco - 2, kLinha, f.legenda + QLatin1Char(':'), negrito);
                for (int n = 0; n < l.size(); ++n) {
                    // The typed value goes with the first line alone, so a wrapped value is not
                    // carried more than once.
                    p.texto(kLegendaBloco, p.largura - kLegendaBloco, kLinha, l[n], normal, Qt::AlignLeft | Qt::AlignVCenter,
                            n == 0 ? v : QVariant());
                    p.y += kLinha;
                }
            }
        }
        const QString pasta = colPasta < 0 ? QString() : linha[colPasta].toString();
        for (Detalhe& d : detalhes) {
            QList<int> linhas = d.porPasta.value(pasta);
            // The limit applies to each folder separately and keeps the first rows: with a limit
            // of 10, a folder with 14 movements prints 10.
            if (d.def->conjunto == ConjuntoGeral::Movimentacoes && linhas.size() > m_dados.limiteMovimentacoes)
                linhas = linhas.mid(0, m_dados.limiteMovimentacoes);
            // Checked before the title is drawn, so a folder without rows shows no empty section.
            if (linhas.isEmpty()) continue;
            const qreal recuo = 4;
            // Asks for 12.6 mm together, so that the section title is not printed as the last line
            // of a page.
            p.garante(3 * kLinha);
            p.y += 1;
            p.proximaBanda();
            p.texto(recuo, p.largura - recuo, kLinha, d.def->titulo, secaoFonte);
            p.y += kLinha;
            const auto cabecalhoColunas = [&] {
                p.proximaBanda();
                legendasEmColunas(p, d.campos, recuo, negrito);
            };
            cabecalhoColunas();
            std::vector<SomaCampo> somaPasta(std::size_t(d.campos.size()));
            for (int r : linhas) {
                const QVariantList& dl = d.conjunto->linhas[std::size_t(r)];
                // garante() does not report a page break, so the page count is compared before and
                // after. On a new page the section's captions are repeated before the row, below
                // the folder captions if the model prints in columns.
                const std::size_t antes = doc.pages.size();
                p.garante(kLinha);
                if (doc.pages.size() != antes) cabecalhoColunas();
                p.proximaBanda();
                qreal x = recuo;
                for (int k = 0; k < d.campos.size(); ++k) {
                    const CampoImpresso& f = d.campos[k];
                    const QVariant v = dl[f.coluna];
                    // Both totals take the rows actually listed, so movements cut by the limit are
                    // not in them.
                    somaPasta[std::size_t(k)].soma(v);
                    d.totais[std::size_t(k)].soma(v);
                    const QStringList l = linhasNaColuna(textoCampo(v, f.tipo), normal, f.campo.largura);
                    p.texto(x, f.campo.largura, kLinha, l.value(0), normal,
                            f.tipo == 'N' ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter, v);
                    x += f.campo.largura + 1;
                }
                p.y += kLinha;
            }
            // The row prints if the section has at least one summed field, and only summed fields
            // show an amount.
            if (d.temSoma) {
                p.garante(kLinha);
                p.proximaBanda();
                qreal x = recuo;
                bool primeiro = true;
                for (int k = 0; k < d.campos.size(); ++k) {
                    const CampoImpresso& f = d.campos[k];
                    if (f.campo.soma)
                        p.texto(x, f.campo.largura, kLinha, somaPasta[std::size_t(k)].texto(f.tipo), negrito, Qt::AlignRight | Qt::AlignVCenter,
                                somaPasta[std::size_t(k)].total.toVariant());
                    else if (primeiro)
                        p.texto(x, f.campo.largura, kLinha, tr_("Total"), negrito);
                    // Cleared after the first field whatever it printed. If that field is itself
                    // summed, its amount takes the place and the word "Total" does not appear.
                    primeiro = false;
                    x += f.campo.largura + 1;
                }
                p.y += kLinha;
            }
        }
        p.y += 1;
        // A plain column listing gets no rule between folders; the block form, or any detail
        // section, closes each folder with one.
        if (!colunas || !detalhes.empty()) {
            p.linha(0, p.largura);
            p.y += 1.5;
        }
    }
    doc.detailCount = pastas.tamanho();

    if (m_modelo.resumo) {
        // The summary has no folder columns, so a page opened from here on must not print their
        // captions.
        p.aoAbrirPagina = {};
        p.garante(3 * kLinha);
        p.y += 2;
        p.proximaBanda();
        p.texto(0, p.largura, kLinha, tr_("Resumo"), secaoFonte);
        p.y += kLinha;
        // Each line asks for its own room, so a long summary can run over several pages.
        const auto linhaResumo = [&](const QString& legenda, const QString& valor, const QVariant& tipado) {
            p.garante(kLinha);
            p.proximaBanda();
            p.texto(0, 90, kLinha, legenda, negrito);
            p.texto(92, 40, kLinha, valor, normal, Qt::AlignRight | Qt::AlignVCenter, tipado);
            p.y += kLinha;
        };
        linhaResumo(tr_("Quantidade de pastas:"), QString::number(pastas.tamanho()), pastas.tamanho());
        for (int k = 0; k < camposPastas.size(); ++k)
            if (camposPastas[k].campo.soma)
                linhaResumo(camposPastas[k].legenda + QLatin1Char(':'), totaisPastas[std::size_t(k)].texto(camposPastas[k].tipo),
                            totaisPastas[std::size_t(k)].total.toVariant());
        // Prefixes the section's title, because two sections may sum fields with the same caption.
        for (const Detalhe& d : detalhes)
            for (int k = 0; k < d.campos.size(); ++k)
                if (d.campos[k].campo.soma)
                    linhaResumo(d.def->titulo + tr_(" - ") + d.campos[k].legenda + QLatin1Char(':'),
                                d.totais[std::size_t(k)].texto(d.campos[k].tipo), d.totais[std::size_t(k)].total.toVariant());
    }
    return doc;
}

void GravaPlanilhaModelo(const ModeloRelatorio& modelo, const DadosRelatorioGerador& dados, const CatalogosRelatorio& catalogos,
                         const QString& caminho)
{
    // Works on a copy, since CompletaSecoes changes the model and the caller's is const.
    ModeloRelatorio m = modelo;
    CompletaSecoes(m);
    spreadsheet::XlsxWriter w(caminho);
    for (const SecaoModelo& s : m.secoes) {
        const DefinicaoSecaoModelo* def = definicaoSecaoModelo(s.nome);
        // Unlike prepare(), this does not skip the folder set: the folders get a sheet like any
        // other section.
        if (!def || !s.exibir) continue;
        const ConjuntoRelatorio& c = dados[def->conjunto];
        const QList<CampoImpresso> campos = camposImpressos(s, c, catalogos);
        if (campos.isEmpty()) continue;
        const int colPasta = c.coluna(def->colunaPasta);
        spreadsheet::XlsxSheet& sh = w.addSheet(s.nome);
        // Column 0 holds the folder on each sheet, which is why the fields start at k + 1.
        sh.writeHeader(0, 0, tr_("Pasta"));
        for (int k = 0; k < campos.size(); ++k) sh.writeHeader(0, k + 1, campos[k].legenda);
        QHash<QString, int> impressas; // movements per folder, cut at the limit
        int linha = 1;
        for (const QVariantList& l : c.linhas) {
            const QString pasta = colPasta < 0 ? QString() : l[colPasta].toString();
            // The counter rises only for movements, as the && stops earlier for other sets. With a
            // limit of 2 a folder's third row counts 3 and is skipped; linha does not advance, so
            // the sheet has no gaps.
            if (def->conjunto == ConjuntoGeral::Movimentacoes && ++impressas[pasta] > dados.limiteMovimentacoes) continue;
            sh.writeText(linha, 0, pasta);
            // Writes the raw value, not the formatted text the pages print.
            for (int k = 0; k < campos.size(); ++k) sh.write(linha, k + 1, l[campos[k].coluna]);
            ++linha;
        }
        sh.fitColumns();
    }
    // Comes last, after all sheets have been filled.
    w.close();
}

} // namespace lavrix::reports
