/*
 * Builds two printable reports by flattening the data into a table of rows and then laying out
 * bands that refer to the table's columns by name. Both start from novoRelatorio(), which sets
 * page, margins, title and footer, so the content width is known before columns are placed. The
 * listing adds one row per instrument and lets the report count them. The control report computes
 * its sums and percentages beforehand in acrescentaSecao() and repeats them on each row of a
 * group. In both, the order of the values in a row must match the order of the column names.
 */
#include "contracts/reports/relatoriosinstrumentos.h"

#include "contracts/rules/contratocliente.h"
#include "platform/text/texthelpers.h"

namespace lavrix::contracts {

using ::lavrix::text::s;

namespace relatorios_instrumentos {

// Lengths in these layouts are in millimetres: 6.35 is a quarter of an inch. A4 landscape keeps
// 297 - 2 * 6.35 = 284.3 of content width, and portrait 197.3.
const qreal margemRelatorio = 6.35;
const qreal alturaLinhaListagem = 4.7625;  // 0.1875 inch
// Height allowed for one line of history text; the listing multiplies it by the number of lines to
// size its detail band.
const qreal alturaLinhaHistorico = 3.6;

QString diaListagem(const QDateTime& d) { return d.isValid() ? d.toString(s("dd/MM/yyyy")) : QString(); }

// Page, margins, the title over a rule on every page, and the footer with
// the printing moment and the page numbering.
std::unique_ptr<report::BandedReport> novoRelatorio(const QString& titulo, QPageLayout::Orientation orientacao)
{
    auto rel = std::make_unique<report::BandedReport>();
    rel->setTitle(titulo);
    rel->setPage(QPageSize(QPageSize::A4), orientacao);
    rel->setMargins(QMarginsF(margemRelatorio, margemRelatorio, margemRelatorio, margemRelatorio));
    // Read after setPage() and setMargins(), since the width depends on both.
    const qreal w = rel->contentWidth();
    rel->pageHeader().height = 10;
    rel->pageHeader().label(QRectF(0, 0, w, 8), titulo, QFont(s("Arial"), 14, QFont::Bold), Qt::AlignCenter);
    rel->pageHeader().line(0, 9.5, w, 9.5);
    const QFont pequena(s("Arial"), 7);
    rel->pageFooter().height = 6;
    rel->pageFooter().line(0, 0.5, w, 0.5, 0.1);
    rel->pageFooter().label(QRectF(0, 1, 80, 4), s("[DATETIME]"), pequena);
    rel->pageFooter().label(QRectF(w - 60, 1, 60, 4), s("Pag. [PAGE] de [PAGES]"), pequena, Qt::AlignRight | Qt::AlignVCenter);
    return rel;
}

// The control report's table: one row per line of a section, with the
// sums of its coordinator group repeated on every row (the footer reads
// them from the group's last row).
const char* const contadoresControle[] = {"C0", "C1", "C2", "C3", "C4", "C5", "C6"};
// Position c here and in contadoresControle stands for the same counter class. The report uses
// that index for the column position too, so reordering one list would put sums under the wrong
// heading.
const char* const somasControle[] = {"S0", "S1", "S2", "S3", "S4", "S5", "S6"};

// Expects the lines of one coordinator to be next to each other, because a group is a run of equal
// codCoordenador; nothing is sorted here. Codes 5, 5, 8 give two groups, while 5, 8, 5 would give
// three. An empty list adds no rows and leaves grupo as it was.
void acrescentaSecao(report::TableData& t, const QString& secao, const QList<LinhaControle>& linhas, int& grupo)
{
    int inicio = 0;
    while (inicio < linhas.size()) {
        // fim ends one past the run. With codes 5, 5, 8 the first pass covers indexes 0 and 1, and
        // the next starts at 2.
        int fim = inicio + 1;
        while (fim < linhas.size() && linhas[fim].codCoordenador == linhas[inicio].codCoordenador) ++fim;
        // The braces set the sums to zero for each run, so nothing carries over from the previous
        // coordinator.
        std::array<int, NumClassesControle> somas{};
        for (int i = inicio; i < fim; ++i)
            for (size_t c = 0; c < somas.size(); ++c) somas[c] += linhas[i].contadores[c];
        // The two totals cover the three filed and the three in-progress classes. The remaining
        // counter, printed under "Cancelados", enters neither, so it does not affect the
        // percentages.
        const int arquivados = somas[ArquivadosNoPrazo] + somas[ArquivadosAtrasados] + somas[ArquivadosAdiantados];
        const int execucao = somas[ExecucaoRevisao] + somas[ExecucaoFazer] + somas[ExecucaoAtrasado];
        ++grupo;
        for (int i = inicio; i < fim; ++i) {
            // A row holds 4 texts and keys, 7 counters, 7 sums, 2 totals and 6 percentages, 26
            // values in the order of the campos list in ControleContratos(). A value added here
            // needs its column name at the same place there.
            QVariantList row{secao, grupo, linhas[i].coordenador, linhas[i].item};
            for (int n : linhas[i].contadores) row << n;
            for (int n : somas) row << n;
            row << arquivados << execucao;
            // The loops rely on the three enumerators of each kind being consecutive. Each share
            // is taken of its own total: with 6 filed on time, 1 late and 1 early, the first call
            // passes 6 and 8. A group with nothing filed passes 0 as the total.
            for (int c = ArquivadosNoPrazo; c <= ArquivadosAdiantados; ++c) row << percentualControle(somas[size_t(c)], arquivados);
            for (int c = ExecucaoRevisao; c <= ExecucaoAtrasado; ++c) row << percentualControle(somas[size_t(c)], execucao);
            t.addRow(row);
        }
        inicio = fim;
    }
}

} // namespace relatorios_instrumentos

// Rows enter the table in the order of linhas and are not sorted here, so the caller should
// deliver them ordered by responsible and then by lawyer for the groups to stay together.
std::unique_ptr<report::BandedReport> ListagemContratosClientes(const QList<LinhaListagemInstrumento>& linhas,
                                                                bool exibirControle, bool frenteVerso,
                                                                const QDate& hoje)
{
    namespace ri = relatorios_instrumentos;
    auto rel = ri::novoRelatorio(s("Listagem de Contratos de Clientes"), QPageLayout::Landscape);
    rel->setDuplex(frenteVerso);
    auto tabela = std::make_shared<report::TableData>(
        QStringList{s("nome_responsavel"), s("nome_advogado"), s("Cliente"), s("outra_parte"), s("dt_entrada"),
                    s("dt_previsao"), s("dt_devolucao"), s("Status"), s("Situacao"), s("Instrumento"), s("Urg"),
                    s("historico")});
    // The "Situacao" text is worked out now from the position, the expected date and hoje, and
    // stored as text; printing the report later does not change it.
    for (const LinhaListagemInstrumento& l : linhas) {
        const InstrumentoCliente& r = l.instrumento;
        tabela->addRow({l.nomeResponsavel, l.nomeAdvogado, l.nomeCliente, r.outraParte, ri::diaListagem(r.dtEntrada),
                        ri::diaListagem(r.dtPrevisao), ri::diaListagem(r.dtDevolucao), l.descricaoStatus,
                        situacaoContratoCliente(r.posicAtual, r.dtPrevisao, hoje), l.descricaoInstrumento,
                        r.urgente ? s("Sim") : s("Não"), r.historico});
    }
    rel->setData(tabela);
    const qreal w = rel->contentWidth();
    const QFont negrito(s("Arial"), 8, QFont::Bold);

    // The group key is the name and not a code, so neighbouring rows of two responsibles with the
    // same name share one group and one total.
    report::Group& gr = rel->groupByField(s("Responsavel"), s("nome_responsavel"));
    gr.header.height = 6;
    gr.header.label(QRectF(0, 1, 28, 4.5), s("Responsável:"), negrito);
    gr.header.field(QRectF(28, 1, w - 28, 4.5), s("nome_responsavel")).font = negrito;
    gr.footer.height = 6;
    gr.footer.label(QRectF(w - 60, 1, 40, 4.5), s("Total de contratos:"), negrito, Qt::AlignRight | Qt::AlignVCenter);
    gr.footer.count(QRectF(w - 18, 1, 18, 4.5)).font = negrito;

    // One table gives position and width to both the headings and the detail fields, which keeps
    // them aligned. The last column ends at 273 + 10 = 283, just inside the 284.3 available.
    const struct {
        qreal x, largura;
        const char* rotulo;
        const char* campo;
    } colunas[] = {{4, 60, "Cliente", "Cliente"},         {65, 50, "Outra parte", "outra_parte"},
                   {116, 18, "Entrada", "dt_entrada"},    {135, 18, "Previsão", "dt_previsao"},
                   {154, 18, "Devolução", "dt_devolucao"}, {173, 30, "Status", "Status"},
                   {204, 20, "Situação", "Situacao"},     {225, 47, "Instrumento", "Instrumento"},
                   {273, 10, "Urg.", "Urg"}};
    // The key includes the responsible, so a lawyer who appears under two responsibles gets a
    // separate group and count for each. The control character between the names keeps pairs such
    // as "AB" + "C" and "A" + "BC" from giving the same key.
    report::Group& ga = rel->addGroup(s("Advogado"), [](const report::Context& c) {
        return QVariant(c.value(s("nome_responsavel")).toString() + QChar(1) + c.value(s("nome_advogado")).toString());
    });
    ga.header.height = 11;
    ga.header.label(QRectF(4, 0.5, 20, 4.5), s("Advogado:"), negrito);
    ga.header.field(QRectF(24, 0.5, 120, 4.5), s("nome_advogado")).font = negrito;
    for (const auto& c : colunas) ga.header.label(QRectF(c.x, 6, c.largura, 4.5), s(c.rotulo), negrito);
    ga.header.line(4, 10.8, w, 10.8, 0.1);
    ga.footer.height = 6;
    ga.footer.label(QRectF(w - 60, 0.5, 40, 4.5), s("Total de contratos:"), QFont(s("Arial"), 8), Qt::AlignRight | Qt::AlignVCenter);
    ga.footer.count(QRectF(w - 18, 0.5, 18, 4.5));

    report::Band& d = rel->detail();
    d.height = ri::alturaLinhaListagem;
    for (const auto& c : colunas) d.field(QRectF(c.x, 0, c.largura, ri::alturaLinhaListagem), s(c.campo));
    if (exibirControle) {
        // The band grows with the line breaks in the history. Two breaks mean n = 3 and a height
        // of 4.7625 + 3 * 3.6 + 1 = 16.5625; an empty history still counts as one line, leaving
        // room for the "Controle:" label.
        d.heightOf = [](const report::Context& c) {
            const int n = int(c.value(s("historico")).toString().count(QLatin1Char('\n'))) + 1;
            return ri::alturaLinhaListagem + ri::alturaLinhaHistorico * n + 1;
        };
        d.label(QRectF(4, ri::alturaLinhaListagem, 16, ri::alturaLinhaHistorico), s("Controle:"), negrito);
        auto& h = d.computed(QRectF(20, ri::alturaLinhaListagem, w - 20, 40), [](const report::Context& c) {
            return c.value(s("historico"));
        });
        h.wrap = true;
        // Top alignment keeps the first line of the history level with its label, whatever the
        // height of the field.
        h.align = Qt::AlignLeft | Qt::AlignTop;
    }
    return rel;
}

// Puts both sections in one table, told apart by the "Secao" column, so a single set of bands
// prints them.
std::unique_ptr<report::BandedReport> ControleContratos(const TabelasControle& tabelas)
{
    namespace ri = relatorios_instrumentos;
    auto rel = ri::novoRelatorio(s("Controle de Contratos"), QPageLayout::Portrait);
    QStringList campos{s("Secao"), s("Grupo"), s("Coordenador"), s("Item")};
    for (const char* c : ri::contadoresControle) campos << s(c);
    for (const char* c : ri::somasControle) campos << s(c);
    // P0 to P2 are shares of TotArq and P3 to P5 shares of TotExec, in the order in which
    // acrescentaSecao() appends them.
    campos << s("TotArq") << s("TotExec") << s("P0") << s("P1") << s("P2") << s("P3") << s("P4") << s("P5");
    auto tabela = std::make_shared<report::TableData>(campos);
    // One counter runs through both sections. If the lawyers' section ends at group 3, the
    // instruments' section begins at 4, so a group number never occurs in both.
    int grupo = 0;
    ri::acrescentaSecao(*tabela, s("Advogados"), tabelas.advogados, grupo);
    ri::acrescentaSecao(*tabela, s("Instrumentos"), tabelas.instrumentos, grupo);
    rel->setData(tabela);

    const qreal w = rel->contentWidth();
    const QFont negrito(s("Arial"), 8, QFont::Bold);

    report::Group& secao = rel->groupByField(s("Secao"), s("Secao"));
    secao.header.height = 8;
    secao.header.field(QRectF(0, 1, w, 6), s("Secao")).font = QFont(s("Arial"), 11, QFont::Bold);

    // Columns: the name, then the seven counters.
    const qreal xNum = 75, larg = (w - xNum) / 7;
    // Left edge of counter column c. On a width of 197.3 each column takes (197.3 - 75) / 7, about
    // 17.47, so col(3) is about 127.4.
    const auto col = [&](int c) { return xNum + c * larg; };
    // Grouping uses the running number instead of the coordinator's name, so two coordinators with
    // the same name remain separate.
    report::Group& g = rel->groupByField(s("Coordenador"), s("Grupo"));
    g.header.height = 16;
    g.header.computed(QRectF(0, 0.5, w, 4.5), [](const report::Context& c) {
        // The comparison depends on the exact section text passed to acrescentaSecao() above; any
        // other text would get the instruments' wording.
        const bool advogados = c.value(s("Secao")).toString() == s("Advogados");
        return QVariant((advogados ? s("Contratos por Advogados. Coordenador:") : s("Contratos por Instrumento. Coordenador:")) +
                        s(" ") + c.value(s("Coordenador")).toString());
    }).font = negrito;
    g.header.label(QRectF(col(0), 5.5, 3 * larg, 4.5), s("Arquivados"), negrito, Qt::AlignCenter);
    g.header.label(QRectF(col(3), 5.5, 3 * larg, 4.5), s("Em Execução"), negrito, Qt::AlignCenter);
    g.header.label(QRectF(col(6), 5.5, larg, 4.5), s("Cancelados"), negrito, Qt::AlignRight | Qt::AlignVCenter);
    const char* const colunas[] = {"No Prazo", "Atrasados", "Adiantados", "Em Revisão", "A Fazer", "Atrasados"};
    // The second heading row has six captions because "Cancelados" is a single column, already
    // labelled in the first row.
    for (int c = 0; c < 6; ++c) g.header.label(QRectF(col(c), 10.5, larg, 4.5), s(colunas[c]), negrito, Qt::AlignRight | Qt::AlignVCenter);
    g.header.line(0, 15.5, w, 15.5, 0.1);

    rel->detail().height = 4.5;
    rel->detail().field(QRectF(2, 0, xNum - 2, 4.5), s("Item"));
    for (int c = 0; c < 7; ++c)
        rel->detail().field(QRectF(col(c), 0, larg, 4.5), s(ri::contadoresControle[c]), {}, Qt::AlignRight | Qt::AlignVCenter);

    g.footer.height = 16;
    g.footer.line(0, 0.3, w, 0.3, 0.1);
    g.footer.label(QRectF(2, 1, xNum - 2, 4.5), s("Subtotal:"), negrito);
    // The sums are plain fields and not report totals: each row of the group already carries the
    // finished figure.
    for (int c = 0; c < 7; ++c)
        g.footer.field(QRectF(col(c), 1, larg, 4.5), s(ri::somasControle[c]), {}, Qt::AlignRight | Qt::AlignVCenter).font = negrito;
    // The names become "P0" to "P5", placed under the first six columns; "Cancelados" has no
    // percentage.
    for (int c = 0; c < 6; ++c)
        g.footer.field(QRectF(col(c), 5.5, larg, 4.5), s("P%1").arg(c), {}, Qt::AlignRight | Qt::AlignVCenter);
    g.footer.label(QRectF(2, 10, xNum - 2, 4.5), s("Total:"), negrito);
    // The two totals span three columns each, as do the headings "Arquivados" and "Em Execução"
    // they belong to.
    g.footer.field(QRectF(col(0), 10, 3 * larg, 4.5), s("TotArq"), {}, Qt::AlignCenter).font = negrito;
    g.footer.field(QRectF(col(3), 10, 3 * larg, 4.5), s("TotExec"), {}, Qt::AlignCenter).font = negrito;
    return rel;
}

} // namespace lavrix::contracts
