/*
 * Builds two A4 portrait reports and hands each back unprinted, owned by the caller. Both
 * functions follow the same path: a helper sets up the page, the rows are copied into a TableData,
 * bands are laid out over it, and a second helper adds the shared footer. The column names given
 * to the TableData are the strings the fields look up later, so a name has to be changed in both
 * places. Positions are written out as numbers for a printable width of 190.
 */
#include "case_utilities/reports/relatoriosarquivo.h"

#include "case_utilities/rules/arquivofisico.h"
#include "case_utilities/rules/exportamov.h"

namespace lavrix::case_utilities {

namespace {

// Sets document properties only; the heading seen on paper is a label that each caller adds to its
// own page header.
std::unique_ptr<report::BandedReport> relatorioA4Arquivo(const QString& titulo)
{
    auto r = std::make_unique<report::BandedReport>();
    r->setTitle(titulo);
    r->setPage(QPageSize(QPageSize::A4), QPageLayout::Portrait);
    // Margins of 10 on each side of the 210 mm sheet leave 190, the right-hand end of the rules,
    // columns and footer below. A change here means changing those numbers too.
    r->setMargins(QMarginsF(10, 10, 10, 10));
    r->setPrintsWithoutData(true);
    return r;
}

void rodapeRelatorioArquivo(report::BandedReport& r)
{
    report::Band& rod = r.pageFooter();
    rod.height = 6;
    rod.line(0, 0.5, 190, 0.5);
    rod.label(QRectF(0, 1, 100, 5), QStringLiteral("[DATETIME]"));
    rod.label(QRectF(100, 1, 90, 5), QStringLiteral("Página [PAGE]")).align = Qt::AlignRight | Qt::AlignVCenter;
}

} // namespace

// Rows enter the table in the order of the list and nothing here sorts them by folder, so the
// order within and between groups is the caller's.
std::unique_ptr<report::BandedReport> MontaRelatorioArquivo(const QList<OperacaoArquivo>& linhas,
                                                           const QMap<QString, QString>& nomes, bool frenteVerso)
{
    auto r = relatorioA4Arquivo(QStringLiteral("Controle de Arquivo"));
    r->setDuplex(frenteVerso);
    auto dados = std::make_shared<report::TableData>(QStringList{
        QStringLiteral("NumeroPasta"), QStringLiteral("Data"), QStringLiteral("Operacao"),
        QStringLiteral("AdvRetirante"), QStringLiteral("AdvDestinatario"), QStringLiteral("Obs")});
    // The map turns each lawyer's code into a name. QMap::value gives an empty string for a code
    // it does not hold, so such a row still prints, with that cell blank.
    for (const OperacaoArquivo& l : linhas)
        dados->addRow({l.numeroPasta, l.data, TextoOperacaoArquivo(l.operacao), nomes.value(l.advRetirante),
                       nomes.value(l.advDestinatario), l.obs});
    r->setData(dados);

    const QFont titulo(QStringLiteral("Arial"), 14, QFont::Bold);
    const QFont negrito(QStringLiteral("Arial"), 8, QFont::Bold);
    report::Band& cab = r->pageHeader();
    cab.height = 10;
    cab.label(QRectF(0, 0, 190, 8), QStringLiteral("Controle de Arquivo"), titulo).align = Qt::AlignCenter;
    cab.line(0, 9, 190, 9);

    // Six edges bound five columns. A heading takes the distance to the next edge less 1 as a gap:
    // "Data" gets 22 - 0 - 1 = 21. The detail fields share these left edges but have their widths
    // written out, so moving an edge means adjusting them as well.
    const qreal x[] = {0, 22, 52, 92, 132, 190};
    const char* const titulos[] = {"Data", "Operacao", "Advogado Retirante", "Advogado Destinatario", "Obs"};
    // The column headings sit in the group's header, under the folder number, so they come back
    // with each folder.
    report::Group& g = r->groupByField(QStringLiteral("pasta"), QStringLiteral("NumeroPasta"));
    g.header.height = 11;
    g.header.label(QRectF(0, 0, 25, 5), QStringLiteral("Numero Pasta: "), negrito);
    g.header.field(QRectF(25, 0, 80, 5), QStringLiteral("NumeroPasta")).font = negrito;
    for (int i = 0; i < 5; ++i)
        g.header.label(QRectF(x[i], 5.5, x[i + 1] - x[i] - 1, 5), QString::fromUtf8(titulos[i]), negrito);

    report::Band& d = r->detail();
    d.height = 5;
    d.field(QRectF(x[0], 0, 21, 5), QStringLiteral("Data"), QStringLiteral("dd/MM/yyyy"));
    d.field(QRectF(x[1], 0, 29, 5), QStringLiteral("Operacao"));
    d.field(QRectF(x[2], 0, 39, 5), QStringLiteral("AdvRetirante"));
    d.field(QRectF(x[3], 0, 39, 5), QStringLiteral("AdvDestinatario"));
    // The remark is the one field here allowed to wrap; the others are laid out for a single line
    // of the 5 high band.
    d.field(QRectF(x[4], 0, 58, 5), QStringLiteral("Obs")).wrap = true;
    rodapeRelatorioArquivo(*r);
    return r;
}

// Prints the whole list as given: choosing the movements that lack the identifier is up to the
// caller. Values are copied from the row except the lawsuit, which ProcessoMovimentoExportar
// derives from the movement.
std::unique_ptr<report::BandedReport> MontaRelatorioInconsistenciasExportaMov(const QList<MovimentoExportar>& linhas)
{
    auto r = relatorioA4Arquivo(QStringLiteral("Relatório de Inconsistências - Exporta Movimentos"));
    auto dados = std::make_shared<report::TableData>(QStringList{
        QStringLiteral("Pasta"), QStringLiteral("Data"), QStringLiteral("Ident"), QStringLiteral("Operacao"),
        QStringLiteral("Processo"), QStringLiteral("RefCliente"), QStringLiteral("Descricao")});
    for (const MovimentoExportar& m : linhas)
        dados->addRow({m.pasta, m.data, m.ident, m.exportado, ProcessoMovimentoExportar(m), m.refCliente,
                       m.descricaoCodigo});
    r->setData(dados);

    const QFont titulo(QStringLiteral("Arial"), 12, QFont::Bold);
    const QFont negrito(QStringLiteral("Arial"), 8, QFont::Bold);
    report::Band& cab = r->pageHeader();
    // The 22 holds the title down to 7, the explanation from 8 to 13, the headings from 15 to 20
    // and the rule at 21. With no group in this report, the headings belong to the page header.
    cab.height = 22;
    cab.label(QRectF(0, 0, 190, 7), QStringLiteral("Relatório de Inconsistências - Exporta Movimentos"), titulo).align =
        Qt::AlignCenter;
    cab.label(QRectF(0, 8, 190, 5),
              QStringLiteral("Movimentações pertencentes a pastas sem \"Identificador Cliente\""))
        .align = Qt::AlignCenter;
    // Eight edges for seven columns, used as in the archive report: "Processo" gets 118 - 78 - 1 =
    // 39, the width its detail field repeats.
    const qreal x[] = {0, 28, 48, 63, 78, 118, 143, 190};
    const char* const titulos[] = {"Pasta", "Data", "Ident.", "Operação", "Processo", "Número do Cliente", "Descrição"};
    for (int i = 0; i < 7; ++i)
        cab.label(QRectF(x[i], 15, x[i + 1] - x[i] - 1, 5), QString::fromUtf8(titulos[i]), negrito);
    cab.line(0, 21, 190, 21);

    report::Band& d = r->detail();
    d.height = 5;
    d.field(QRectF(x[0], 0, 27, 5), QStringLiteral("Pasta"));
    d.field(QRectF(x[1], 0, 19, 5), QStringLiteral("Data"), QStringLiteral("dd/MM/yyyy"));
    d.field(QRectF(x[2], 0, 14, 5), QStringLiteral("Ident"));
    d.field(QRectF(x[3], 0, 14, 5), QStringLiteral("Operacao"));
    d.field(QRectF(x[4], 0, 39, 5), QStringLiteral("Processo"));
    d.field(QRectF(x[5], 0, 24, 5), QStringLiteral("RefCliente"));
    d.field(QRectF(x[6], 0, 47, 5), QStringLiteral("Descricao"));
    rodapeRelatorioArquivo(*r);
    return r;
}

} // namespace lavrix::case_utilities
