/*
 * Lays out three reports over rows that were already read. The listing and the first collection
 * report share one table builder, which repeats the client's contact history on every receivable
 * so that a group header or footer can print it once per client; the Ulmo layout fills its own
 * table from lines whose conversions and sub-totals are already worked out. Texts of varying
 * length go through a WrappedText shared by the band's height function and its printed lines,
 * which keeps the two in agreement. Page and margins have to be set before contentWidth is read,
 * since the layouts are measured from it.
 */
#include "case_utilities/reports/relatorioscontatos.h"

#include "case_utilities/reports/cabecalhofirmarelatorio.h"
#include "platform/report/datasource.h"
#include "platform/report/format.h"
#include "platform/report/wrappedtext.h"

#include <algorithm>
#include <tuple>

namespace lavrix::case_utilities {

namespace {

// Decodes as UTF-8 because the headings carry accents; a Latin-1 conversion would garble words
// such as "Lançamento".
QString sCrm(const char* t) { return QString::fromUtf8(t); }

const QString kDinheiroCrm = QStringLiteral("#,##0.00");

QFont fonteCrm(int pontos, bool negrito = false)
{
    QFont f(QStringLiteral("Arial"), pontos);
    f.setBold(negrito);
    return f;
}

// Drops the time of day and turns an invalid date into a null QVariant, so the table holds no
// value rather than an invalid date.
QVariant dataCrm(const QDateTime& d) { return d.isValid() ? QVariant(d.date()) : QVariant(); }

// Gives one table row per receivable. The history is looked up by the client's code, and every row
// of a client carries the same first contact and the same memo, so it does not matter which of its
// rows a group band reads.
std::shared_ptr<report::TableData> dadosContatosCrm(const CabecalhoContatos& c, const QList<LinhaContatoCR>& linhas,
                                                   const QHash<QString, QList<ContatoHistorico>>& historico)
{
    // Names and values are matched by position: the fourteen names here and the fourteen values in
    // addRow have to keep the same order.
    auto d = std::make_shared<report::TableData>(QStringList{
        QStringLiteral("Cliente"), QStringLiteral("Cliente_Ext"), QStringLiteral("contato_ext"), QStringLiteral("Tipo"),
        QStringLiteral("Tipodoc"), QStringLiteral("Numdoc"), QStringLiteral("Dt_Vencim"), QStringLiteral("valorapagar"),
        QStringLiteral("desclan"), QStringLiteral("moeda"), QStringLiteral("DataContato"), QStringLiteral("UsuarioContato"),
        QStringLiteral("TextoContato"), QStringLiteral("Historico")});
    d->reserve(int(linhas.size()));
    for (const LinhaContatoCR& l : linhas) {
        const QList<ContatoHistorico> h = historico.value(l.cliente);
        // The first contact is simply the head of the list, in the order the caller put it. A
        // client without contacts gets a default-constructed one, so no element is read from an
        // empty list.
        const ContatoHistorico primeiro = h.isEmpty() ? ContatoHistorico{} : h.first();
        // With a conversion currency set, its code replaces the row's own in "moeda". The amount
        // is whatever ValorAPagar returns for the row; it is not converted here.
        d->addRow({l.cliente, l.contatoExt, l.contatoExt, l.tipo, l.tipodoc, l.numdoc, dataCrm(l.dtVencim),
                   QVariant::fromValue(ValorAPagar(l)), l.desclan, c.moedaConverte.isEmpty() ? l.moeda : c.moedaConverte,
                   dataCrm(primeiro.data), primeiro.usuario, primeiro.texto, MemoHistorico(h)});
    }
    return d;
}

// The header scheme of the settings row: the band grows by AlturaBand, the
// logo placed by Grf_* (210 units to the right of its left) or hidden.
void cabecalhoCrm(report::Band& cab, const CabecalhoContatos& c, qreal w, const QString& titulo)
{
    cab.elements.reserve(12);
    CabecalhoFirmaRelatorio(cab, c.empresa, c.logo, c.posicaoLogo, w, titulo);
}

void rodapeCrm(report::BandedReport& r, const CabecalhoContatos& c)
{
    // Reads the width from the report, so the page and margins must already be set when this is
    // called.
    const qreal w = r.contentWidth();
    report::Band& rod = r.pageFooter();
    rod.height = 8;
    rod.line(0, 1, w, 1, 0.3);
    rod.label(QRectF(0, 2.5, w, 5), c.endereco, fonteCrm(8), Qt::AlignCenter);
}

// The name is copied into the closure because the expression is evaluated later, while printing,
// when it reads the value from the context it is given.
report::Expression campoCrm(const char* nome)
{
    const QString n = QString::fromLatin1(nome);
    return [n](const report::Context& x) { return x.value(n); };
}

} // namespace

// Keeps the order of the list and joins without a trailing line break, so an empty history gives
// an empty string. A contact with an invalid date still gets its line, beginning with " - ".
QString MemoHistorico(const QList<ContatoHistorico>& h)
{
    QStringList linhas;
    for (const ContatoHistorico& c : h)
        linhas << c.data.date().toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" - ") + c.texto;
    return linhas.join(QLatin1Char('\n'));
}

std::unique_ptr<report::BandedReport> RelListagemContatos(const CabecalhoContatos& c, const QList<LinhaContatoCR>& linhas,
                                                          const QHash<QString, QList<ContatoHistorico>>& historico)
{
    auto r = std::make_unique<report::BandedReport>();
    r->setTitle(QStringLiteral("Listagem de Contatos"));
    r->setPage(QPageSize(QPageSize::A4), QPageLayout::Landscape);
    // Landscape A4 is 297 mm wide; less 2 x 6.35 this leaves about 284, which is where the last
    // columns below end.
    r->setMargins(QMarginsF(6.35, 6.35, 6.35, 6.35));
    r->setDuplex(c.duplex);
    r->setPreviewPageWidth(true);
    r->setData(dadosContatosCrm(c, linhas, historico));
    const qreal w = r->contentWidth();
    report::Band& cab = r->pageHeader();
    cabecalhoCrm(cab, c, w, QStringLiteral("Listagem de Contatos"));
    // The firm's header has already set the band's height, which can vary with the logo, so the
    // column headings start where it ends. If it took 30, the headings would run from 30 to 35,
    // the rule would lie at 35.5 and the band would end at 36.5.
    const qreal y = cab.height;
    struct ColunaCrm {
        const char* titulo;
        qreal x, largura;
        Qt::Alignment align;
    };
    // One row of headings serves two bands: "Data", "Cliente", "Usuario" and "Tipo" stand over the
    // group header's fields, "Documento" to "Lançamento" over the detail's. The gap from 201 to
    // 212 leaves room for the currency, which has no heading.
    const ColunaCrm colunas[] = {
        {"Data", 0, 18, Qt::AlignLeft}, {"Cliente", 18, 60, Qt::AlignLeft}, {"Usuario", 78, 22, Qt::AlignLeft},
        {"Tipo", 100, 8, Qt::AlignLeft}, {"Documento", 108, 18, Qt::AlignLeft}, {"Numero", 126, 25, Qt::AlignLeft},
        {"Dt.Vencimento", 151, 22, Qt::AlignLeft}, {"Valor a Pagar", 173, 28, Qt::AlignRight},
        {"Lançamento", 212, 40, Qt::AlignLeft}, {"Texto", 252, 32, Qt::AlignLeft}};
    for (const ColunaCrm& col : colunas)
        cab.label(QRectF(col.x, y, col.largura, 5), sCrm(col.titulo), fonteCrm(8, true), col.align | Qt::AlignVCenter);
    cab.line(0, y + 5.5, w, y + 5.5, 0.3);
    cab.height = y + 6.5;

    report::Group grupo;
    grupo.name = QStringLiteral("Cliente");
    // Groups by the client's code while printing the name, so two clients with the same name stay
    // apart.
    grupo.key = campoCrm("Cliente");
    // Shared ownership matters here: the height function and the printed lines use this object
    // after the function has returned. The width has to equal that of the rectangle passed to
    // addWrappedLines, or the breaks would be measured for another width.
    auto texto = std::make_shared<report::WrappedText>(campoCrm("TextoContato"), fonteCrm(8), w - 20, 6);
    grupo.header.elements.reserve(12);
    grupo.header.field(QRectF(0, 0.5, 18, 4.5), QStringLiteral("DataContato"), QStringLiteral("dd/MM/yyyy"));
    grupo.header.field(QRectF(18, 0.5, 60, 4.5), QStringLiteral("Cliente_Ext")).font = fonteCrm(8, true);
    grupo.header.field(QRectF(78, 0.5, 22, 4.5), QStringLiteral("UsuarioContato"));
    grupo.header.field(QRectF(100, 0.5, 8, 4.5), QStringLiteral("Tipo"));
    report::addWrappedLines(grupo.header, texto, QRectF(20, 5, w - 20, 4), 4);
    // The 6 covers the line of fields above the text, which starts at 5, and a small gap below it.
    // Three lines of text give 6 + 3 x 4 = 18, with the text ending at 17.
    grupo.header.heightOf = [texto](const report::Context& x) { return 6.0 + 4.0 * texto->lineCount(x); };
    // The group is moved from here, so everything on it must be set before this line.
    r->groups().push_back(std::move(grupo));

    report::Band& det = r->detail();
    det.height = 4.5;
    det.field(QRectF(108, 0, 18, 4.5), QStringLiteral("Tipodoc"));
    det.field(QRectF(126, 0, 25, 4.5), QStringLiteral("Numdoc"));
    det.field(QRectF(151, 0, 22, 4.5), QStringLiteral("Dt_Vencim"), QStringLiteral("dd/MM/yyyy"));
    det.field(QRectF(173, 0, 28, 4.5), QStringLiteral("valorapagar"), kDinheiroCrm, Qt::AlignRight | Qt::AlignVCenter);
    det.field(QRectF(202, 0, 10, 4.5), QStringLiteral("moeda"));
    det.field(QRectF(212, 0, 72, 4.5), QStringLiteral("desclan"));

    report::Band& sum = r->summary();
    sum.height = 12;
    sum.line(0, 0.5, w, 0.5, 0.3);
    sum.label(QRectF(126, 1.5, 40, 5), QStringLiteral("Total a Pagar.:"), fonteCrm(8, true));
    sum.sum(QRectF(166, 1.5, 35, 5), QStringLiteral("valorapagar")).font = fonteCrm(8, true);
    // Without conversion this text is empty and the total stands without a currency.
    sum.label(QRectF(202, 1.5, 10, 5), c.moedaConverte, fonteCrm(8, true));
    sum.label(QRectF(126, 6.5, 40, 5), QStringLiteral("Total de Ocorr.:"), fonteCrm(8, true));
    sum.count(QRectF(166, 6.5, 35, 5)).font = fonteCrm(8, true);
    rodapeCrm(*r, c);
    return r;
}

// Each client reads from top to bottom as group header, one detail line per receivable, then a
// footer with the whole history and the subtotal. The address footer of the listing is not used;
// the page number goes in the header instead.
std::unique_ptr<report::BandedReport> RelCobrancaContatos(const CabecalhoContatos& c, const QList<LinhaContatoCR>& linhas,
                                                          const QHash<QString, QList<ContatoHistorico>>& historico)
{
    auto r = std::make_unique<report::BandedReport>();
    r->setTitle(sCrm("Relatório de Cobrança"));
    r->setPage(QPageSize(QPageSize::A4), QPageLayout::Portrait);
    r->setMargins(QMarginsF(6.35, 6.35, 6.35, 6.35));
    r->setDuplex(c.duplex);
    r->setPrintsWithoutData(true);
    r->setData(dadosContatosCrm(c, linhas, historico));
    const qreal w = r->contentWidth();

    report::Band& cab = r->pageHeader();
    cab.height = 24;
    cab.label(QRectF(0, 1, w, 6), c.empresa, fonteCrm(10, true), Qt::AlignCenter);
    cab.label(QRectF(0, 8, 70, 6), sCrm("Relatório de Cobrança  -"), fonteCrm(12, true));
    cab.label(QRectF(70, 8, 90, 6), c.periodo, fonteCrm(10, true));
    cab.label(QRectF(w - 40, 8, 40, 6), QStringLiteral("Pag. [PAGE]"), fonteCrm(8), Qt::AlignRight | Qt::AlignVCenter);
    cab.label(QRectF(0, 14, 25, 5), sCrm("Lançamento :"), fonteCrm(8, true));
    cab.label(QRectF(25, 14, 100, 5), c.lancamento, fonteCrm(8));
    const char* titulos[] = {"Cliente", "Fatura", "Valor", "Vencto.", "Contato", "Situação"};
    const qreal xs[] = {0, 60, 90, 125, 150, 175};
    for (int i = 0; i < 6; ++i) cab.label(QRectF(xs[i], 19, 30, 4.5), sCrm(titulos[i]), fonteCrm(8, true));
    cab.line(0, 23.5, w, 23.5, 0.3);

    report::Group grupo;
    grupo.name = QStringLiteral("Cliente");
    grupo.key = campoCrm("Cliente");
    grupo.header.height = 5;
    grupo.header.field(QRectF(0, 0.5, 90, 4.5), QStringLiteral("Cliente_Ext")).font = fonteCrm(8, true);
    grupo.header.field(QRectF(90, 0.5, 100, 4.5), QStringLiteral("contato_ext"));
    // The last argument matches the upper bound of the subtotal loop below; raise one and the
    // other has to follow.
    auto memo = std::make_shared<report::WrappedText>(campoCrm("Historico"), fonteCrm(8), w - 10, 40);
    grupo.footer.elements.reserve(48);
    report::addWrappedLines(grupo.footer, memo, QRectF(10, 0.5, w - 10, 4), 4);
    // Room for the history plus 7 for the subtotal line. Three lines give 19: the text ends at
    // 12.5 and the subtotal takes 13 to 18.
    grupo.footer.heightOf = [memo](const report::Context& x) { return 4.0 * memo->lineCount(x) + 7.0; };
    // "Subtotal " below the history, wherever the history ends.
    for (int n = 1; n <= 40; ++n) {
        // An element's position is fixed when the report is built, but the length of the history
        // is known only while printing. So forty label and sum pairs are laid out, one for each
        // possible line count, and printIf lets through the pair whose n equals the count: for
        // three lines, the one at 4 x 3 + 1 = 13.
        const qreal ys = 4.0 * n + 1.0;
        // Captures by value, since the test runs long after the loop variable is gone.
        const auto so = [memo, n](const report::Context& x) { return memo->lineCount(x) == n; };
        report::Element& l = grupo.footer.label(QRectF(60, ys, 30, 5), QStringLiteral("Subtotal "), fonteCrm(8, true));
        // Set before the next element is added, because growing the footer's element list may move
        // the ones already in it.
        l.printIf = so;
        report::Element& s = grupo.footer.sum(QRectF(90, ys, 30, 5), QStringLiteral("valorapagar"));
        s.printIf = so;
        s.font = fonteCrm(8, true);
    }
    r->groups().push_back(std::move(grupo));

    report::Band& det = r->detail();
    det.height = 4.5;
    det.field(QRectF(60, 0, 30, 4.5), QStringLiteral("Numdoc"));
    det.field(QRectF(90, 0, 30, 4.5), QStringLiteral("valorapagar"), kDinheiroCrm, Qt::AlignRight | Qt::AlignVCenter);
    det.field(QRectF(125, 0, 22, 4.5), QStringLiteral("Dt_Vencim"), QStringLiteral("dd/MM/yyyy"));
    det.field(QRectF(150, 0, 12, 4.5), QStringLiteral("moeda"));

    report::Band& sum = r->summary();
    sum.height = 8;
    sum.line(0, 0.5, w, 0.5, 0.3);
    sum.label(QRectF(60, 2, 30, 5), QStringLiteral("Total a Receber"), fonteCrm(8, true));
    sum.sum(QRectF(90, 2, 30, 5), QStringLiteral("valorapagar")).font = fonteCrm(8, true);
    return r;
}

// One column table drives the headings, the detail fields and the client totals, so the three stay
// aligned. The wrapped text and the sub-total line are added separately because their place
// depends on the length of the text.
std::unique_ptr<report::BandedReport> RelCobrancaUlmo(const CabecalhoContatos& c, const QList<LinhaImpressaUlmo>& linhas)
{
    auto r = std::make_unique<report::BandedReport>();
    r->setTitle(sCrm("Relatório de Cobrança"));
    r->setPage(QPageSize(QPageSize::A4), QPageLayout::Landscape);
    r->setMargins(QMarginsF(6.35, 6.35, 6.35, 6.35));
    r->setDuplex(c.duplex);
    r->setPrintsWithoutData(true);
    r->setPreviewPageWidth(true);
    auto d = std::make_shared<report::TableData>(QStringList{
        QStringLiteral("Cliente"), QStringLiteral("Nome"), QStringLiteral("TipoLan"), QStringLiteral("TipoLan_Ext"),
        QStringLiteral("Centro"), QStringLiteral("NumDoc"), QStringLiteral("Dt_Aceite"), QStringLiteral("Dt_Vencim"),
        QStringLiteral("Moeda"), QStringLiteral("Valor_Or"), QStringLiteral("Bruto"), QStringLiteral("Liquido"),
        QStringLiteral("Data"), QStringLiteral("Texto"), QStringLiteral("Sub"), QStringLiteral("SubOr"),
        QStringLiteral("SubBruto"), QStringLiteral("SubLiquido"), QStringLiteral("Simbolo")});
    // A real conversion needs a currency that is set and that ehReal does not accept. Otherwise
    // each row keeps its own currency code and the headings show "R$".
    const bool converte = !c.moedaConverte.isEmpty() && !ehReal(c.moedaConverte);
    for (const LinhaImpressaUlmo& p : linhas) {
        const LinhaUlmo& l = p.linha;
        // Again matched to the names by position, nineteen of each. The converted amounts and the
        // sub-totals arrive ready in the line; no arithmetic is done on them here.
        d->addRow({l.cliente, l.nome, l.tipoLan, l.tipoLanExt, l.centro, l.numDoc, dataCrm(l.dtAceite), dataCrm(l.dtVencim),
                   converte ? c.moedaConverte : l.moeda, QVariant::fromValue(l.valorOr),
                   QVariant::fromValue(p.brutoConvertido), QVariant::fromValue(p.liquidoConvertido), dataCrm(l.data),
                   p.textoContato, p.subTotal, QVariant::fromValue(p.subBrutoOrigem),
                   QVariant::fromValue(p.subBrutoConvertido), QVariant::fromValue(p.subLiquidoConvertido), p.simbolo});
    }
    r->setData(d);
    const qreal w = r->contentWidth();
    const QString simbolo = converte ? c.moedaConverte : QStringLiteral("R$");

    report::Band& cab = r->pageHeader();
    cab.elements.reserve(40);
    cab.label(QRectF(0, 1, w, 6), c.empresa, fonteCrm(12, true), Qt::AlignCenter);
    cab.label(QRectF(0, 7, w, 7), sCrm("Relatório de Cobrança"), fonteCrm(14, true), Qt::AlignCenter);
    cab.label(QRectF(w - 50, 1, 50, 5), QStringLiteral("Pag. [PAGE]"), fonteCrm(8), Qt::AlignRight | Qt::AlignVCenter);
    cab.label(QRectF(w - 50, 6, 50, 5), c.inicioPrograma.toString(QStringLiteral("dd/MM/yyyy")), fonteCrm(8),
              Qt::AlignRight | Qt::AlignVCenter);
    qreal y = 15;
    // Each filter line pushes the rest of the header down by 4.5. With three of them y goes from
    // 15 to 28.5, then 29.5 after the gap; the two heading rows start at 29.5 and 34, the rule
    // lies at 39 and the band ends at 40.
    for (const QString& f : c.filtrosUlmo) {
        cab.label(QRectF(0, y, w, 4.5), f, fonteCrm(8));
        y += 4.5;
    }
    y += 1;
    // The columns; consolidated, the cost sector is left out.
    struct ColUlmo {
        const char* titulo;
        // Must be a column name of the table above: it is used both to fetch the value and to
        // single out the columns treated specially.
        const char* campo;
        qreal x, largura;
        // An amount: aligned to the right and, in the detail, printed with two decimals.
        bool valor;
    };
    // The two empty titles are filled in by the heading loop, as they depend on the currency
    // symbol. The last column takes the width left over from 232 on.
    const ColUlmo cols[] = {{"Tipo", "TipoLan", 0, 22, false},
                            {"Setor de Custo", "Centro", 22, 22, false},
                            {"Número", "NumDoc", 44, 24, false},
                            {"Competência", "Dt_Aceite", 68, 20, false},
                            {"Vencimento", "Dt_Vencim", 88, 20, false},
                            {"Moeda Origem", "Moeda", 108, 18, false},
                            {"M. Origem", "Valor_Or", 126, 26, true},
                            {"", "Bruto", 152, 28, true},
                            {"", "Liquido", 180, 28, true},
                            {"Data último contato", "Data", 209, 22, false},
                            {"Ocorrência", "Texto", 232, w - 232, false}};
    // Consolidated, the cost sector's headings and field are hidden rather than removed, so the
    // other columns keep their places.
    cab.label(QRectF(22, y, 22, 4.5), QStringLiteral("Fatura"), fonteCrm(7, true)).visible = !c.consolidado;
    cab.label(QRectF(126, y, 82, 4.5), QStringLiteral("Valor Bruto"), fonteCrm(7, true), Qt::AlignCenter);
    y += 4.5;
    for (const ColUlmo& col : cols) {
        QString t = sCrm(col.titulo);
        // Wrapped in QLatin1String to compare the characters; == on two plain char pointers would
        // compare addresses.
        if (QLatin1String(col.campo) == QLatin1String("Bruto")) t = simbolo;
        if (QLatin1String(col.campo) == QLatin1String("Liquido")) t = sCrm("Valor Líquido ") + simbolo;
        report::Element& e = cab.label(QRectF(col.x, y, col.largura, 4.5), t, fonteCrm(7, true),
                                       (col.valor ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        if (QLatin1String(col.campo) == QLatin1String("Centro")) e.visible = !c.consolidado;
    }
    cab.line(0, y + 5, w, y + 5, 0.3);
    cab.height = y + 6;

    report::Group grupo;
    grupo.name = QStringLiteral("Nome");
    // The key is the client's name here, not the code used by the other two reports; the code is
    // only printed beside it.
    grupo.key = campoCrm("Nome");
    grupo.header.height = 5;
    grupo.header.label(QRectF(0, 0.5, 14, 4.5), QStringLiteral("Cliente:"), fonteCrm(8, true));
    grupo.header.field(QRectF(14, 0.5, 120, 4.5), QStringLiteral("Nome")).font = fonteCrm(8, true);
    grupo.header.label(QRectF(140, 0.5, 22, 4.5), QStringLiteral("CPF / CNPJ:"), fonteCrm(8, true));
    grupo.header.field(QRectF(162, 0.5, 60, 4.5), QStringLiteral("Cliente"));
    grupo.footer.height = 6;
    grupo.footer.label(QRectF(44, 0.5, 60, 5), QStringLiteral("TOTAL DO CLIENTE"), fonteCrm(8, true));
    // Looks up each column by name so that the totals follow it if it is moved. A name added to
    // this list has to exist in cols, because col is used without a null check.
    for (const char* campo : {"Valor_Or", "Bruto", "Liquido"}) {
        const ColUlmo* col = nullptr;
        for (const ColUlmo& x : cols)
            if (QLatin1String(x.campo) == QLatin1String(campo)) col = &x;
        grupo.footer.sum(QRectF(col->x, 0.5, col->largura, 5), QString::fromLatin1(campo)).font = fonteCrm(8, true);
    }
    r->groups().push_back(std::move(grupo));

    report::Band& det = r->detail();
    det.elements.reserve(64);
    auto texto = std::make_shared<report::WrappedText>(campoCrm("Texto"), fonteCrm(7), w - 232, 40);
    const auto eSub = [](const report::Context& x) { return x.value(QStringLiteral("Sub")).toBool(); };
    // The text needs 3.5 per line but the row never gets less than 4, the height of its fields. A
    // closing line of an entry type adds 5 for its sub-total: three lines of text with one give
    // 10.5 + 5 = 15.5.
    det.heightOf = [texto, eSub](const report::Context& x) {
        return std::max(4.0, 3.5 * texto->lineCount(x)) + (eSub(x) ? 5.0 : 0.0);
    };
    for (const ColUlmo& col : cols) {
        // The text may run over several lines, so it is left to addWrappedLines after the loop.
        if (QLatin1String(col.campo) == QLatin1String("Texto")) continue;
        const QString campo = QString::fromLatin1(col.campo);
        if (campo == QLatin1String("Bruto") || campo == QLatin1String("Liquido")) {
            // Computed rather than bound to the field so that the row's own symbol goes before the
            // formatted amount.
            det.computed(QRectF(col.x, 0, col.largura, 4), [campo](const report::Context& x) {
                return QVariant(x.value(QStringLiteral("Simbolo")).toString() + QLatin1Char(' ') +
                                report::formatValue(x.value(campo), QStringLiteral("#,##0.00")));
            }, {}, Qt::AlignRight | Qt::AlignVCenter);
            continue;
        }
        // Amounts get the money format, the "Dt_" fields and "Data" the date format, and the rest
        // an empty one. A new date column must follow that naming or be added to the test.
        report::Element& e = det.field(QRectF(col.x, 0, col.largura, 4), campo,
                                       col.valor ? kDinheiroCrm
                                                 : (campo.startsWith(QLatin1String("Dt_")) || campo == QLatin1String("Data")
                                                        ? QStringLiteral("dd/MM/yyyy")
                                                        : QString()),
                                       (col.valor ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        e.font = fonteCrm(7);
        if (campo == QLatin1String("Centro")) e.visible = !c.consolidado;
    }
    report::addWrappedLines(det, texto, QRectF(232, 0, w - 232, 3.5), 3.5);
    // The sub-total of the entry type on its last line, below the text.
    for (int n = 1; n <= 40; ++n) {
        // Repeats the text part of the band's height, so the sub-total starts right below the
        // text: at 4 for one line, at 7 for two. Its 4.5 fits in the 5 that heightOf adds.
        const qreal ys = std::max(4.0, 3.5 * n);
        // As in the collection report, forty candidates are laid out and at most one prints, here
        // only on rows flagged in "Sub".
        const auto aqui = [texto, eSub, n](const report::Context& x) { return eSub(x) && texto->lineCount(x) == n; };
        report::Element& l = det.computed(QRectF(0, ys, 126, 4.5), [](const report::Context& x) {
            return QVariant(QStringLiteral("SUB-TOTAL - ") + x.value(QStringLiteral("TipoLan_Ext")).toString());
        });
        l.printIf = aqui;
        l.font = fonteCrm(7, true);
        // These are plain fields, not sums: the row already carries the sub-totals. Positions and
        // widths repeat those of "Valor_Or", "Bruto" and "Liquido" in cols and must move with
        // them.
        for (const auto& [campo, xx, lw] : {std::tuple{"SubOr", 126.0, 26.0}, std::tuple{"SubBruto", 152.0, 28.0},
                                            std::tuple{"SubLiquido", 180.0, 28.0}}) {
            report::Element& s = det.field(QRectF(xx, ys, lw, 4.5), QString::fromLatin1(campo), kDinheiroCrm,
                                           Qt::AlignRight | Qt::AlignVCenter);
            s.printIf = aqui;
            s.font = fonteCrm(7, true);
        }
    }

    report::Band& sum = r->summary();
    sum.height = 8;
    sum.line(0, 0.5, w, 0.5, 0.3);
    sum.label(QRectF(44, 2, 100, 5), QStringLiteral("Total geral a receber em ") + simbolo, fonteCrm(8, true));
    // Adds up the net amounts only, under their own column at 180.
    sum.sum(QRectF(180, 2, 28, 5), QStringLiteral("Liquido")).font = fonteCrm(8, true);
    return r;
}

} // namespace lavrix::case_utilities
