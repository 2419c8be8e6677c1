/*
 * Builds three case-folder reports from rows that are already loaded. Two of them compose text
 * blocks one after the other and hand each to a paginator, looking up a folder's detail rows by
 * its code. The one with process groups instead gives a banded report a table of processes and
 * three detail tables, joined on the same four key fields, and its totals are computed while it
 * prints. Each function returns a new report to its caller and keeps nothing between calls.
 */
#include "reports/reports/modelo4relproc.h"

#include "platform/report/datasource.h"
#include "reports/reports/blocosrelproc.h"

#include <tuple>

namespace lavrix::reports {

namespace {

// Reads the literal as UTF-8, so accented captions come out right.
QString tL4(const char* t) { return QString::fromUtf8(t); }

// A detail sub-report: its title, its column captions and one line per row.
struct ColunaM4 {
    QString legenda;
    qreal largura;
    std::function<QString(const LinhaRelProc&)> texto;
    // A right-aligned column stays on one line even when it is the last one; only a left-aligned
    // last column wraps.
    bool direita = false;
};
// Prints the title, the captions and then the rows. An empty list still prints the title and
// captions, so a caller that wants nothing in that case has to test first. The widths should add
// up to no more than the page width less x0, because nothing here shortens them.
void subRelatorioM4(PaginadorRelProc& r, const QString& titulo, const QList<ColunaM4>& colunas, const QList<LinhaRelProc>& linhas,
                    qreal x0 = 4)
{
    const qreal w = r.largura();
    BlocoRelProc cab(w, 8);
    cab.rotulo(x0, w - x0, titulo, true);
    cab.avanca();
    qreal x = x0;
    for (const ColunaM4& c : colunas) {
        cab.rotulo(x, c.largura, c.legenda, true, c.direita ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
        x += c.largura;
    }
    cab.avanca();
    // Title and captions go out as one block, and each row then gets a block of its own.
    r.poe(cab.fecha());
    for (const LinhaRelProc& l : linhas) {
        BlocoRelProc b(w, 8);
        x = x0;
        // One line unless the last column wraps. Only that column is a memo, so a long text in an
        // earlier one does not make the row taller.
        int altura = 1;
        for (int i = 0; i < colunas.size(); ++i) {
            const ColunaM4& c = colunas[i];
            if (i == colunas.size() - 1 && !c.direita) altura = b.memo(x, c.largura, c.texto(l));
            else b.rotulo(x, c.largura, c.texto(l), false, c.direita ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
            x += c.largura;
        }
        b.avanca(altura);
        r.poe(b.fecha());
    }
}

Currency valorM4(const LinhaRelProc& l, const char* c) { return MoedaDe(l, c); }

} // namespace

// The account line would only repeat the client's name when the two are equal, so it is left out
// then and when there is no account. The comparison is exact: a difference in case or spacing
// makes it show.
bool MostraContaClienteZeph(const QString& conta, const QString& nome) { return !conta.isEmpty() && conta != nome; }

QString VaraVeldenRelProc(const QVariant& numero, const QVariant& nome)
{
    QString r;
    // Number 3 and name "Cível" give "3ª Cível". A null or empty number leaves just the name,
    // while a 0 counts as a number and prints "0ª ".
    if (!numero.isNull() && !numero.toString().isEmpty()) r = numero.toString() + tL4("ª ");
    if (!nome.isNull()) r += nome.toString();
    return r;
}

QString AdvogadosVeldenRelProc(const QString& responsavel, const QString& correspondente)
{
    // With both names given the result is "A ,  B"; without a correspondent the first name stands
    // alone, with no separator.
    return correspondente.isEmpty() ? responsavel : responsavel + tL4(" ,  ") + correspondente;
}

// ---- Zeph -------------------------------------------------------------

std::unique_ptr<PaginadorRelProc> ppMovimentacao(const RelatorioZephRelProc& z, const AmbienteRelProc& a, const QDate& hoje)
{
    // One block per folder, followed by its objects and, on request, its movements. z.objetos and
    // z.movimentos are looked up by the folder code, so their keys must be written as p.codigo()
    // gives them.
    const LegendasRelProc leg = LegendasDoRelProc(a.perfil, a.projetos);
    auto r = std::make_unique<PaginadorRelProc>(tL4("Relatório de Movimentação Processual"), QPageLayout::Portrait);
    const qreal w = r->largura();
    // The header prints on the first page only.
    {
        BlocoRelProc h(w, 11);
        h.rotulo(0, w, a.empresa.nome, true);
        h.avanca();
        h.rotulo(0, w, tL4("Relatório de Movimentação Processual"), true);
        h.avanca();
        h.rotulo(0, w, tL4("Atualizado até ") + hoje.toString(QStringLiteral("dd/MM/yyyy")));
        h.avanca();
        h.traco();
        h.y += 1;
        // The heading is placed as an ordinary block instead of the paginator's header, which is
        // what keeps it from repeating.
        r->poe(h.fecha());
    }
    r->rodape.height = 5;
    r->rodape.label(QRectF(w - 45, 1, 45, 4), QStringLiteral("Pag. [PAGE]"), FonteRelProc(7), Qt::AlignRight | Qt::AlignVCenter);
    // Caption width of the left column. The right-hand pairs start at 95 mm with a caption just as
    // wide, so their values begin at 127 mm and get the rest of the page.
    const qreal c = 32;
    for (const PastaRelProc& p : z.pastas) {
        const LinhaRelProc& l = p.linha;
        BlocoRelProc b(w, 8);
        b.y = 1;
        b.traco();
        b.y += 0.5;
        b.par(0, c, tL4("Pasta:"), 50, p.codigo());
        b.avanca();
        b.par(0, c, p.calc_clientedemanda, w - c, TxtRelProc(l, "DemandaCliente"));
        b.avanca();
        // The line is skipped altogether, with its advance, so no gap remains.
        if (MostraContaClienteZeph(TxtRelProc(l, "ContaCliente"), TxtRelProc(l, "Nome"))) {
            b.par(0, c, tL4("Conta Cliente:"), w - c, TxtRelProc(l, "ContaCliente"));
            b.avanca();
        }
        b.rotulo(0, c, p.calc_outrapartedemanda, true);
        b.avanca(b.memo(c, w - c, TxtRelProc(l, "OutraParte")));
        b.par(0, c, tL4("Fase Processual:"), w - c, TxtRelProc(l, "FaseP_Desc"));
        b.avanca();
        b.par(0, c, tL4("Valor da Causa:"), 45, ValorRelProc(valorM4(l, "ValorCausa")));
        // The caption depends on the installation's profile. When it has none the general wording
        // is used, which already carries its colon; the profile's wording gets one added.
        b.par(95, c, leg.valorProvavel.isEmpty() ? tL4("Valor Provável:") : leg.valorProvavel + QLatin1Char(':'), w - 95 - c,
              ValorRelProc(valorM4(l, "ValorPCausa")));
        b.avanca();
        b.par(0, c, tL4("Prob. de Êxito:"), w - c, TxtRelProc(l, "PSucesso_Desc"));
        b.avanca();
        b.par(0, c, tL4("Processo nº:"), 60, p.calc_processo);
        b.par(95, c, tL4("Data de Distr.:"), w - 95 - c, p.calc_datadist);
        b.avanca();
        b.par(0, c, tL4("Localização:"), w - c, p.calc_localizacao);
        b.avanca();
        b.par(0, c, tL4("Comarca:"), 60, p.calc_comarca);
        b.par(95, c, tL4("Tipo de Ação:"), w - 95 - c, TxtRelProc(l, "TipoP_Desc"));
        b.avanca();
        b.rotulo(0, c, tL4("Proc. Rel.:"), true);
        QString apenso = p.calc_apenso;
        // The related cases may arrive separated by a line feed followed by a carriage return. The
        // pair becomes one line break, and the trim removes breaks at either end, so the memo does
        // not count blank lines there.
        apenso.replace(tL4("\n\r"), tL4("\n"));
        b.avanca(b.memo(c, w - c, apenso.trimmed()));
        b.rotulo(0, c, tL4("Observações:"), true);
        b.avanca(b.memo(c, w - c, TxtRelProc(l, "Obs")));
        r->poe(b.fecha());
        r->contaDetalhe();
        // A folder missing from the hash gives an empty list, and the objects section is then left
        // out, title included.
        const QList<LinhaRelProc> objetos = z.objetos.value(p.codigo());
        if (!objetos.isEmpty())
            subRelatorioM4(*r, tL4("Objeto:"), {{QString(), w - 8, [](const LinhaRelProc& x) { return TxtRelProc(x, "Descricao"); }}},
                           objetos);
        // Unlike the objects, the movements print their title and captions even for a folder that
        // has none. The widths fill the page: an indent of 4 plus 22 and 50 leaves w - 76 for the
        // description.
        if (a.filtro.movimentacoes)
            subRelatorioM4(*r, tL4("Movimentações"),
                           {{tL4("Data"), 22, [](const LinhaRelProc& x) { return DataRelProc(x, "Data"); }},
                            {tL4("Movimentação"), 50, [](const LinhaRelProc& x) { return TxtRelProc(x, "Movimentacao"); }},
                            {tL4("Descrição"), w - 76, [](const LinhaRelProc& x) { return TxtRelProc(x, "Descricao"); }}},
                           z.movimentos.value(p.codigo()));
    }
    return r;
}

// ---- Orvane -----------------------------------------------------------

namespace {

const QStringList& chavesTarvonM4()
{
    // The four fields that identify a process. The master table, the detail tables and the totals
    // all use this list, and the links pair the fields by position, so a change belongs here and
    // in ChaveTarvonRelProc, which makes the lookup key.
    static const QStringList k = {QStringLiteral("CodClienteBrelta"), QStringLiteral("CodPessoaCliente"),
                                  QStringLiteral("CodTipoPessoaCliente"), QStringLiteral("CodSeqProc")};
    return k;
}

// The rows of a query as the report's data, with the fields named.
std::shared_ptr<report::TableData> tabelaM4(const QList<LinhaRelProc>& linhas, const QStringList& campos)
{
    // Each row's values are added in the order of campos, the order the table was created with, so
    // every value lands under its own name.
    auto t = std::make_shared<report::TableData>(campos);
    for (const LinhaRelProc& l : linhas) {
        QVariantList v;
        for (const QString& c : campos) v << l.valor(c);
        t->addRow(v);
    }
    return t;
}
std::shared_ptr<report::TableData> tabelaM4(const DetalhesPorChaveRelProc& porChave, const QList<LinhaRelProc>& mestres,
                                            const QStringList& campos)
{
    // Gathers the details of all processes into one flat table, in the order of the masters. The
    // key fields go in front of the requested ones because the report needs them to find each
    // process's rows again. A process listed twice in mestres would bring its details in twice, so
    // each should come once.
    QList<LinhaRelProc> todas;
    for (const LinhaRelProc& m : mestres) todas += porChave.value(ChaveTarvonRelProc(m));
    return tabelaM4(todas, chavesTarvonM4() + campos);
}

// Takes the raw value and gives the printed amount. It is used as a text function, so the tables
// keep the unformatted value for the sums.
QString valorTextoM4(const QVariant& v) { return ValorRelProc(Currency::fromVariant(v)); }

// A caption and its field on one line of a band.
void parM4(report::Band& b, qreal x, qreal y, qreal wl, const QString& legenda, qreal wv, const QString& campo, bool valor = false)
{
    b.label(QRectF(x, y, wl, 4), legenda, FonteRelProc(8, true));
    // Caption and field are both 4 mm high at the same y. The field begins where the caption's
    // width ends, and only amounts get the money format.
    report::Element& e = b.field(QRectF(x + wl, y, wv, 4), campo);
    e.font = FonteRelProc(8);
    if (valor) e.textOf = valorTextoM4;
}

// A sub-report: its title and captions as the header, one line per row,
// the column texts by field.
struct ColunaTarvonM4 {
    QString legenda;
    qreal largura;
    QString campo;
    std::function<QString(const QVariant&)> texto;
};
report::SubDetail& subTarvonM4(report::BandedReport& r, const QString& titulo, std::shared_ptr<report::TableData> dados,
                               const QList<ColunaTarvonM4>& colunas)
{
    // The key list is given twice, once for the process and once for the detail side, so a detail
    // row prints under the process that agrees with it in all four fields.
    report::SubDetail& s = r.addSubDetail(titulo, std::move(dados), chavesTarvonM4(), chavesTarvonM4());
    // Room for two lines: the title from 0.5 mm and the captions from 4.5 to 8.5 mm.
    s.header.height = 9;
    s.header.label(QRectF(4, 0.5, 80, 4), titulo, FonteRelProc(8, true));
    s.band.height = 4;
    qreal x = 4;
    for (const ColunaTarvonM4& c : colunas) {
        s.header.label(QRectF(x, 4.5, c.largura, 4), c.legenda, FonteRelProc(8, true));
        report::Element& e = s.band.field(QRectF(x, 0, c.largura, 4), c.campo);
        e.font = FonteRelProc(8);
        // Without a text function the field prints its value as it is.
        if (c.texto) e.textOf = c.texto;
        x += c.largura;
    }
    return s;
}

// "Totais:" of a sub-report: the sums of its value fields over the master
// row's detail rows.
void totaisTarvonM4(report::SubDetail& s, qreal x, const QList<QPair<qreal, QString>>& valores, qreal largura)
{
    s.footer.height = 5;
    s.footer.label(QRectF(x - 20, 0.5, 20, 4), QStringLiteral("Totais:"), FonteRelProc(8, true));
    // The lambdas below run when the report prints, after this function has returned. They hold
    // their own shared pointer to the table, which keeps it alive until then.
    const std::shared_ptr<report::DataSource> dados = s.data;
    for (const auto& [xv, campo] : valores) {
        report::Element& e = s.footer.computed(
            QRectF(xv, 0.5, largura, 4),
            [dados, campo = campo](const report::Context& c) {
                // Goes through the whole detail table for each footer and adds the rows whose four
                // keys match the current process. Rows of two processes with 100 and 50 against 30
                // therefore give 150 and 30. Keys are compared as text, so a number and the same
                // number held as a string are equal.
                Currency soma;
                for (int i = 0; i < dados->rowCount(); ++i) {
                    bool mesmo = true;
                    for (const QString& k : chavesTarvonM4())
                        mesmo = mesmo && dados->value(i, k).toString() == c.value(k).toString();
                    if (mesmo) soma += Currency::fromVariant(dados->value(i, campo));
                }
                return soma.toVariant();
            },
            {}, Qt::AlignLeft | Qt::AlignVCenter);
        e.font = FonteRelProc(8);
        // The sum stays an amount until it prints and is then formatted like the column above it.
        e.textOf = valorTextoM4;
    }
}

} // namespace

std::unique_ptr<report::Report> ppReport1(const RelatorioOrvaneRelProc& o, const AmbienteRelProc& a, const QDateTime& agora)
{
    const LegendasRelProc leg = LegendasDoRelProc(a.perfil, a.projetos);
    const QString titulo = tL4("Listagem de Pastas/Processos");
    auto r = std::make_unique<report::BandedReport>();
    r->setTitle(titulo);
    r->setMargins(QMarginsF(8, 8, 8, 8));
    // A run that finds no process still gives a page with the header and footer.
    r->setPrintsWithoutData(true);
    const qreal w = r->contentWidth();
    // Every field named by the groups and the detail band must be in this list, since the table
    // carries only these. A field added to the band below has to be added here too.
    const QStringList campos = chavesTarvonM4() + QStringList{
        QStringLiteral("NumProcUsuario"), QStringLiteral("DescResumidaProc"), QStringLiteral("DescCentroCusto"), QStringLiteral("NomeAdv"),
        QStringLiteral("DescProbPerdaProc"), QStringLiteral("NomeAdvCorrespondente"), QStringLiteral("DescTipoProjeto"),
        QStringLiteral("DescFaseProjeto"), QStringLiteral("ValorInicialProc"), QStringLiteral("ValorProvProc"), QStringLiteral("SimboloMoeda"),
        QStringLiteral("DataInicioProc"), QStringLiteral("DataEncProc"), QStringLiteral("DescQualifCliente"), QStringLiteral("SituacaoPasta"),
        QStringLiteral("SituacaoProcesso"), QStringLiteral("OutrasPartesProc"), QStringLiteral("NomeCli")};
    r->setData(tabelaM4(o.processos, campos));

    // The header: the logo, the firm's name and address line, the title
    // and the print moment.
    report::Band& h = r->pageHeader();
    // The logo call returns the height below which the text may start, and everything after it is
    // placed from there. With a base of 20 mm the rule lies at 37 and the header ends at 38.
    const qreal base = LogoSempreRelProc(h, a.empresa);
    h.label(QRectF(0, base + 1, w, 5), a.empresa.nome, FonteRelProc(10, true));
    h.label(QRectF(0, base + 6, w, 4), a.empresa.endereco, FonteRelProc(8));
    h.label(QRectF(0, base + 11, w - 45, 5), titulo, FonteRelProc(10, true));
    h.label(QRectF(w - 45, base + 11, 45, 5), agora.toString(QStringLiteral("dd/MM/yyyy hh:mm")), FonteRelProc(8),
            Qt::AlignRight | Qt::AlignVCenter);
    h.line(0, base + 17, w, base + 17);
    h.height = base + 18;
    r->pageFooter().height = 5;
    r->pageFooter().label(QRectF(0, 1, w, 4), QStringLiteral("Página [PAGE] de [PAGES]"), FonteRelProc(7), Qt::AlignRight | Qt::AlignVCenter);

    // Grouped by the client's name, then by the process.
    report::Group& g = r->groupByField(QStringLiteral("Cliente"), QStringLiteral("NomeCli"));
    g.header.height = 6;
    g.header.label(QRectF(0, 1, 18, 5), tL4("Cliente:"), FonteRelProc(10, true));
    g.header.field(QRectF(18, 1, w - 18, 5), QStringLiteral("NomeCli")).font = FonteRelProc(10, true);
    // This inner level gets no header or footer here; the process's own data is printed by the
    // detail band.
    r->groupByField(QStringLiteral("Processo"), QStringLiteral("CodSeqProc"));

    // The two captions differ in their colon. provavel has none, because it also serves as a
    // column caption, and gets one where it labels a field; perda is used as it stands in both
    // places.
    const QString provavel = leg.valorProvavel.isEmpty() ? tL4("Valor Provável") : leg.valorProvavel;
    const QString perda = leg.probPerda.isEmpty() ? tL4("Probabilidade de Perda:") : leg.probPerda;
    report::Band& d = r->detail();
    const qreal c = 34, m = w / 2;
    d.line(0, 0.3, w, 0.3);
    // Each entry is one printed line: a caption and field on the left, another pair on the right,
    // and a flag that formats both as amounts. The flag covers the pair, so an amount and a plain
    // text cannot share an entry.
    const QList<std::tuple<QString, QString, QString, QString, bool>> linhas = {
        {tL4("Pasta:"), QStringLiteral("NumProcUsuario"), tL4("Descrição:"), QStringLiteral("DescResumidaProc"), false},
        {tL4("Centro de Custo:"), QStringLiteral("DescCentroCusto"), tL4("Advogado:"), QStringLiteral("NomeAdv"), false},
        {perda, QStringLiteral("DescProbPerdaProc"), tL4("Correspondente:"), QStringLiteral("NomeAdvCorrespondente"), false},
        {tL4("Tipo Projeto:"), QStringLiteral("DescTipoProjeto"), tL4("Fase Projeto:"), QStringLiteral("DescFaseProjeto"), false},
        {tL4("Valor inicial:"), QStringLiteral("ValorInicialProc"), provavel + QLatin1Char(':'), QStringLiteral("ValorProvProc"), true},
        {tL4("Moeda:"), QStringLiteral("SimboloMoeda"), tL4("Qualificação:"), QStringLiteral("DescQualifCliente"), false},
        {tL4("Data início:"), QStringLiteral("DataInicioProc"), tL4("Data encerramento:"), QStringLiteral("DataEncProc"), false},
        {tL4("Situação da Pasta:"), QStringLiteral("SituacaoPasta"), tL4("Situação Processo:"), QStringLiteral("SituacaoProcesso"), false},
    };
    qreal y = 1;
    for (const auto& [l1, c1, l2, c2, valor] : linhas) {
        parM4(d, 0, y, c, l1, m - c, c1, valor);
        parM4(d, m, y, c, l2, m - c, c2, valor);
        // Eight lines of 4 mm starting at 1 bring y to 33. The other parties then take two lines
        // from there and the band ends at 42 mm; a ninth entry moves all of this by itself.
        y += 4;
    }
    d.label(QRectF(0, y, c, 4), tL4("Outras Partes:"), FonteRelProc(8, true));
    report::Element& partes = d.field(QRectF(c, y, w - c, 8), QStringLiteral("OutrasPartesProc"));
    partes.font = FonteRelProc(8);
    partes.wrap = true;
    d.height = y + 9;

    // Accepts a plain date or a date with time and prints only the day.
    const auto data = [](const QVariant& v) { return DataRelProc(v.toDate().isValid() ? v.toDate() : v.toDateTime().date()); };
    // The fixed widths and the 4 mm indent add up to 180, which is why the last column gets w -
    // 180. Its mark is "[X]" for a non-zero value, "[  ]" for zero and nothing for null.
    subTarvonM4(*r, tL4("Distribuições"), tabelaM4(o.distribuicoes, o.processos, {QStringLiteral("DescInstancia"), QStringLiteral("DescLocalDistrib"),
                QStringLiteral("DataDistribProc"), QStringLiteral("NumProcInstancia"), QStringLiteral("DataSaidaProc"),
                QStringLiteral("NumProtocoloProc"), QStringLiteral("LocalAtualProc")}),
                {{tL4("Instância:"), 26, QStringLiteral("DescInstancia"), {}},
                 {tL4("Local Distribuição:"), 46, QStringLiteral("DescLocalDistrib"), {}},
                 {tL4("Data Distribuição:"), 28, QStringLiteral("DataDistribProc"), data},
                 {tL4("Nº Processo na Instância:"), 38, QStringLiteral("NumProcInstancia"), {}},
                 {tL4("Data Saída:"), 18, QStringLiteral("DataSaidaProc"), data},
                 {tL4("Nº Protocolo:"), 20, QStringLiteral("NumProtocoloProc"), {}},
                 {tL4("Local Atual?"), w - 180, QStringLiteral("LocalAtualProc"),
                  [](const QVariant& v) { return v.toInt() != 0 ? tL4("[X]") : (v.isNull() ? QString() : tL4("[  ]")); }}});
    report::SubDetail& ob = subTarvonM4(
        *r, tL4("Objetos"),
        tabelaM4(o.objetos, o.processos, {QStringLiteral("DescInstancia"), QStringLiteral("DescMateriaPedido"), QStringLiteral("DescProbPerdaProc"),
                                          QStringLiteral("ValorInicialObj"), QStringLiteral("ValorProvavelObj")}),
        {{tL4("Local"), 30, QStringLiteral("DescInstancia"), {}},
         {tL4("Objeto"), 60, QStringLiteral("DescMateriaPedido"), {}},
         {perda, 40, QStringLiteral("DescProbPerdaProc"), {}},
         {tL4("Valor"), 28, QStringLiteral("ValorInicialObj"), valorTextoM4},
         {provavel, w - 162, QStringLiteral("ValorProvavelObj"), valorTextoM4}});
    // The positions repeat where the two value columns start: 4 + 30 + 60 + 40 = 134, and 134 + 28
    // = 162. They are not derived from the column list, so a changed width there has to be changed
    // here as well.
    totaisTarvonM4(ob, 134, {{134, QStringLiteral("ValorInicialObj")}, {162, QStringLiteral("ValorProvavelObj")}}, 28);
    report::SubDetail& mv = subTarvonM4(
        *r, tL4("Movimentações"),
        tabelaM4(o.movimentos, o.processos, {QStringLiteral("DataMovimentProc"), QStringLiteral("NomeAdv"), QStringLiteral("DescTipoMoviment"),
                                             QStringLiteral("DescDecisaoJudic"), QStringLiteral("ValorMovimentProc")}),
        {{tL4("Data"), 22, QStringLiteral("DataMovimentProc"), {}},
         {tL4("Responsável"), 40, QStringLiteral("NomeAdv"), {}},
         {tL4("Descrição"), 60, QStringLiteral("DescTipoMoviment"), {}},
         {tL4("Decisão"), 36, QStringLiteral("DescDecisaoJudic"), {}},
         {tL4("Valor"), w - 162, QStringLiteral("ValorMovimentProc"), valorTextoM4}});
    // Again the start of the value column, 4 + 22 + 40 + 60 + 36 = 162.
    totaisTarvonM4(mv, 162, {{162, QStringLiteral("ValorMovimentProc")}}, w - 162);
    return r;
}

// ---- Velden -----------------------------------------------------------

std::unique_ptr<PaginadorRelProc> QckRepRelatorioProcessoModelo4(const RelatorioVeldenRelProc& v, const AmbienteRelProc& a)
{
    // Each row prints the folder data, the process, the objects and values, the related folders on
    // request, and last the movements. The blocks are handed over in that order, which is the
    // order on paper.
    const FiltroRelProc& f = a.filtro;
    // The bottom margin: 10 mm with the related folders, 40 mm without.
    auto r = std::make_unique<PaginadorRelProc>(tL4("Relatório de Processos"), QPageLayout::Portrait,
                                                QMarginsF(8, 8, 8, f.usaRelacionamento ? 10 : 40));
    const qreal w = r->largura();
    {
        // Here the heading becomes the paginator's header, in contrast to ppMovimentacao, where it
        // is a block of the text.
        BlocoRelProc h(w, 11);
        h.rotulo(0, w, a.empresa.nome, true);
        h.avanca();
        h.rotulo(0, w, tL4("Relatório de Processos"), true);
        h.avanca();
        h.traco();
        h.y += 1;
        r->cabecalho = h.fecha();
        r->cabecalho.kind = report::BandKind::PageHeader;
    }
    r->rodape.height = 5;
    r->rodape.label(QRectF(w - 45, 1, 45, 4), QStringLiteral("Pag. [PAGE]"), FonteRelProc(7), Qt::AlignRight | Qt::AlignVCenter);
    // Caption width on the left, wide enough for the long captions. The right-hand pairs start at
    // 100 mm with 38 mm captions, hence the w - 138 for their values.
    const qreal c = 56;
    for (const LinhaRelProc& l : v.linhas) {
        // This code is also the key for v.relacionados and v.movimentos, so both hashes must use
        // it in the same spelling. A code they do not hold gives an empty list.
        const QString pasta = TxtRelProc(l, "CODIGO_COMP");
        BlocoRelProc b(w, 8);
        b.y = 1;
        b.traco();
        b.y += 0.5;
        b.par(0, c, tL4("Pasta:"), 50, pasta);
        b.par(100, 38, tL4("Status do Processo:"), w - 138, TxtRelProc(l, "STATUSPROCESSO"));
        b.avanca();
        b.par(0, c, tL4("Cliente é:"), 50, TxtRelProc(l, "TIPODEMANDA"));
        b.par(100, 38, tL4("Área:"), w - 138, TxtRelProc(l, "SETOR"));
        b.avanca();
        // A typed client prints its own name, at the left position 56.
        b.rotulo(0, c, tL4("Cliente:"), true);
        // With a client in the filter, the one name in v is printed for every row and the row's
        // own Cliente_Calc is not looked at.
        b.rotulo(c, w - c, f.cliente.isEmpty() ? TxtRelProc(l, "Cliente_Calc") : v.nomeClienteDigitado);
        b.avanca();
        b.par(0, c, tL4("Data Distribuição:"), 50, DataRelProc(l, "DATAENTRADA"));
        b.par(100, 38, tL4("Tipo de Ação:"), w - 138, TxtRelProc(l, "TIPO_PROCESSO"));
        b.avanca();
        b.par(0, c, tL4("Advogado (s) Responsável (is):"), w - c, AdvogadosVeldenRelProc(TxtRelProc(l, "ADVOGADO"), TxtRelProc(l, "NomeAdvCorresp")));
        b.avanca();
        b.par(0, c, tL4("Adv. Corresp. Responsável:"), w - c, TxtRelProc(l, "NomeEscritorio"));
        b.avanca();
        b.rotulo(0, c, tL4("Outra(s) Parte(s):"), true);
        b.avanca(b.memo(c, w - c, TxtRelProc(l, "OUTRAPARTE")));
        r->poe(b.fecha());
        r->contaDetalhe();

        BlocoRelProc pr(w, 8);
        pr.par(0, c, tL4("Processo:"), w - c, TxtRelProc(l, "D_NUMPRC"));
        pr.avanca();
        pr.par(0, c, tL4("Juizo/Local:"), 60, TxtRelProc(l, "TRIBUNAL"));
        // The raw values are passed instead of text, because the function tells a null number or
        // name from a filled one.
        pr.par(120, 14, tL4("Vara:"), w - 134, VaraVeldenRelProc(l.valor(tL4("NUM_VARA")), l.valor(tL4("VARA"))));
        pr.avanca();
        pr.par(0, c, tL4("Comarca:"), 60, TxtRelProc(l, "D_COMARCA"));
        pr.par(120, 14, tL4("UF:"), w - 134, TxtRelProc(l, "D_UF"));
        pr.avanca();
        pr.par(0, c, tL4("Depósito Judicial/Adm.:"), w - c, TxtRelProc(l, "CODMOV"));
        pr.avanca();
        pr.rotulo(0, c, tL4("Observação:"), true);
        pr.avanca(pr.memo(c, w - c, TxtRelProc(l, "D_OBS")));
        r->poe(pr.fecha());

        BlocoRelProc ob(w, 8);
        ob.rotulo(0, c, tL4("Objeto:"), true);
        // The option chooses between the description of the objects and the remarks; in the second
        // case the text is the same as under "Observação:" above.
        ob.avanca(ob.memo(c, w - c, f.descricaoObjetos ? TxtRelProc(l, "DESCRICAOOBJ") : TxtRelProc(l, "D_OBS")));
        ob.par(0, c, tL4("Valor Estimado da Causa:"), 40, ValorRelProc(valorM4(l, "VALORPOBJ")));
        ob.par(100, 45, tL4("Probabilidade de Perda: "), w - 145, TxtRelProc(l, "PSucesso_O"));
        ob.avanca();
        // The zero values are hidden.
        const Currency corrigido = valorM4(l, "ValorCalculado");
        ob.rotulo(0, c, tL4("Valor Estimado da Causa Atualizado:"), true);
        // Only the amount depends on the test. The caption and the advance stay, so a zero leaves
        // an empty line and the block keeps its height.
        if (corrigido != Currency()) ob.rotulo(c, 40, ValorRelProc(corrigido));
        ob.avanca();
        const Currency causa = valorM4(l, "VALORCAUSA");
        ob.rotulo(0, c, tL4("Valor Atribuido à Causa:"), true);
        // The currency symbol goes in with the amount, so a zero hides both.
        if (causa != Currency()) ob.rotulo(c, 60, TxtRelProc(l, "MOEDA") + QLatin1Char(' ') + ValorRelProc(causa));
        ob.avanca();
        r->poe(ob.fecha());

        if (f.usaRelacionamento) {
            // Both lists are filled in the same loop, so the second type belongs to the second
            // process. They print as two comma-separated texts, "1, 2" above "A, B". Without
            // related folders the captions remain with nothing beside them.
            QStringList processos, tipos;
            for (const LinhaRelProc& x : v.relacionados.value(pasta)) {
                processos << TxtRelProc(x, "NumPrc");
                tipos << TxtRelProc(x, "Descricao");
            }
            BlocoRelProc rl(w, 8);
            rl.rotulo(0, c, tL4("Processo(s) Relacionado(s):"), true);
            rl.avanca(rl.memo(c, w - c, processos.join(tL4(", "))));
            rl.rotulo(0, c, tL4("Tipo(s) de Processo(s):"), true);
            rl.avanca(rl.memo(c, w - c, tipos.join(tL4(", "))));
            rl.traco();
            rl.y += 0.5;
            r->poe(rl.fecha());
        }
        // Printed for every row, whatever the filter's movement option says, and captioned even
        // when there are none. The 0 at the end of the call drops the usual indent, so the table
        // lines up with the blocks above.
        subRelatorioM4(*r, tL4("Fase Atual / Movimentação Processual"),
                       {{tL4("Data:"), 22, [](const LinhaRelProc& x) { return DataRelProc(x, "Data"); }},
                        {tL4("Instância:"), 40, [](const LinhaRelProc& x) { return TxtRelProc(x, "INSTANCIA"); }},
                        {tL4("Descrição:"), w - 66, [](const LinhaRelProc& x) { return TxtRelProc(x, "Descricao"); }}},
                       v.movimentos.value(pasta), 0);
    }
    return r;
}

} // namespace lavrix::reports
