// The banded report's page model, its PDF and its worksheet.
#include "platform/money/currency.h"
#include "platform/report/bandedreport.h"
#include "platform/report/format.h"
#include "platform/report/positionedform.h"
#include "platform/report/render.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::report;

namespace {

// 3 clients x 40 payables, amounts in cents that do not sum nicely in
// binary floating point.
std::shared_ptr<TableData> payables()
{
    auto data = std::make_shared<TableData>(
        QStringList{"Tipodoc", "Numdoc", "Cliente", "Dt_Vencim", "Valor"});
    // Rows come out client by client, which gives each client one unbroken group of 40. For c = 2
    // and i = 5 the row holds DUP, 002005, CLI02, 6 February 2024 and raw 205001. The i % 28 keeps
    // the day within 1 to 28, so February gets no invalid date.
    for (int c = 1; c <= 3; ++c)
        for (int i = 0; i < 40; ++i)
            data->addRow({QStringLiteral("DUP"), QStringLiteral("%1").arg(c * 1000 + i, 6, 10, QLatin1Char('0')),
                          QStringLiteral("CLI%1").arg(c, 2, 10, QLatin1Char('0')), QDate(2024, c, 1 + i % 28),
                          QVariant::fromValue(Currency::fromRaw(1000 * (c * 100 + i) + 1))});
    return data;
}

// Repeats the amount formula of payables(), so the two have to change together. Raw units are
// ten-thousandths: group 1 adds up to 4780040, or 478.0040. The extra 1 in each amount shows in
// the grand total: 26340120 raw rounds to 2634,01, while the printed amounts, each rounded to two
// decimals, add up to 2634,00. A report that summed printed values would fail.
Currency groupTotal(int c)
{
    Currency t;
    for (int i = 0; i < 40; ++i) t += Currency::fromRaw(1000 * (c * 100 + i) + 1);
    return t;
}

// Lays out the bands only; a test still has to call setData before prepare. Rectangles are in
// millimetres, relative to their own band.
void buildListing(BandedReport& r)
{
    applyStandardListing(r, FirmHeader{QStringLiteral("Escritório Modelo Advogados"),
                                       QStringLiteral("Rua Direita, 100 - São Paulo"), {}},
                         QStringLiteral("Relação de Contas"));
    QFont bold(QStringLiteral("Arial"), 8);
    bold.setBold(true);
    Band& ch = r.columnHeader();
    ch.height = 6;
    // The labels start at the same x positions as the detail fields below (0, 22, 55, 100, 150),
    // so each caption stands over its column.
    ch.label(QRectF(0, 0, 20, 5), QStringLiteral("Tipo"), bold);
    ch.label(QRectF(22, 0, 30, 5), QStringLiteral("Número"), bold);
    ch.label(QRectF(55, 0, 40, 5), QStringLiteral("Cliente"), bold);
    ch.label(QRectF(100, 0, 30, 5), QStringLiteral("Vencto."), bold);
    ch.label(QRectF(150, 0, 40, 5), QStringLiteral("Valor"), bold, Qt::AlignRight | Qt::AlignVCenter);
    Band& d = r.detail();
    d.height = 5;
    d.field(QRectF(0, 0, 20, 5), QStringLiteral("Tipodoc"));
    d.field(QRectF(22, 0, 30, 5), QStringLiteral("Numdoc"));
    d.field(QRectF(55, 0, 40, 5), QStringLiteral("Cliente"));
    d.field(QRectF(100, 0, 30, 5), QStringLiteral("Dt_Vencim"), QStringLiteral("dd/MM/yyyy"));
    d.field(QRectF(150, 0, 40, 5), QStringLiteral("Valor"), QStringLiteral("#,##0.00"), Qt::AlignRight | Qt::AlignVCenter);
    Group& g = r.groupByField(QStringLiteral("cliente"), QStringLiteral("Cliente"));
    g.header.height = 6;
    g.header.field(QRectF(0, 0, 60, 5), QStringLiteral("Cliente")).font.setBold(true);
    g.footer.height = 7;
    g.footer.label(QRectF(0, 1, 40, 5), QStringLiteral("Sub-Total do grupo :"), bold);
    // Has to show the client of the group just ended, not of the row that ended it: the line
    // expected for group 1 is Sub-Total do grupo : CLI01 478,00.
    g.footer.field(QRectF(55, 1, 40, 5), QStringLiteral("Cliente"));
    g.footer.sum(QRectF(150, 1, 40, 5), QStringLiteral("Valor"));
    Band& s = r.summary();
    s.height = 8;
    s.label(QRectF(0, 2, 40, 5), QStringLiteral("Total geral :"), bold);
    s.count(QRectF(100, 2, 30, 5));
    s.sum(QRectF(150, 2, 40, 5), QStringLiteral("Valor"));
}

QString squeeze(QString s) { return s.simplified(); }

} // namespace

TEST(ReportFormat, MasksGiveBrazilianTexts)
{
    // Raw amounts have four decimals, so -50 is -0.0050 and rounds away from zero to -0,01, while
    // -49 rounds to zero and loses its sign. A comma in the mask asks for thousands separators,
    // which #0.00 leaves out. Zeros set the least number of digits, with the minus sign ahead of
    // them. Text around the digits is kept, even a trailing blank. A string ignores the numeric
    // mask, which saves the zeros of 000123, and a null value gives empty text.
    struct Case {
        QVariant value;
        QString mask, expected;
    } cases[] = {
        {QVariant::fromValue(Currency::fromRaw(12345678900)), "#,##0.00", "1.234.567,89"},
        {QVariant::fromValue(-Currency::fromRaw(50)), "#,##0.00", "-0,01"},
        {QVariant::fromValue(-Currency::fromRaw(49)), "#,##0.00", "0,00"},
        {1234.5, "##,#####0.00", "1.234,50"},
        {1234.5, "R$  ###,###,##0.00 ", "R$  1.234,50 "},
        {QVariant::fromValue(Currency::fromRaw(75000)), "000.00", "007,50"},
        {-7.5, "000.00", "-007,50"},
        {1234.5, "#0.00", "1234,50"},
        {42, "", "42"},
        {QDate(2024, 2, 29), "", "29/02/2024"},
        {QDate(2024, 2, 29), "dd/MM/yy", "29/02/24"},
        {QStringLiteral("000123"), "#,##0.00", "000123"},
        {QVariant(), "#,##0.00", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(formatValue(c.value, c.mask), c.expected) << c.mask.toStdString();
}

TEST(BandedReport, MultiPageListingRepeatsHeadersAndTotalsGroups)
{
    BandedReport r;
    buildListing(r);
    r.setData(payables());
    const Document doc = r.prepare();

    // 120 rows of 5 mm need 600 mm, more than two pages of 297 mm can hold even without headers.
    ASSERT_GE(doc.pages.size(), 3u);
    EXPECT_EQ(doc.detailCount, 120);
    const int n = int(doc.pages.size());
    for (int p = 0; p < n; ++p) {
        // lines() joins the texts standing on one row, from left to right with a blank between
        // them, so the five caption labels come back as one string.
        const QStringList lines = doc.pages[size_t(p)].lines();
        EXPECT_TRUE(lines.contains(QStringLiteral("Escritório Modelo Advogados"))) << p;
        EXPECT_TRUE(lines.contains(QStringLiteral("Relação de Contas"))) << p;
        EXPECT_TRUE(lines.contains(QStringLiteral("Tipo Número Cliente Vencto. Valor"))) << p;
        bool pager = false;
        for (const QString& l : lines)
            if (l.startsWith(QStringLiteral("Pag. %1 de %2 Rua Direita, 100 - São Paulo").arg(p + 1).arg(n))) pager = true;
        EXPECT_TRUE(pager) << lines.join('\n').toStdString();
    }
    const QStringList all = doc.lines();
    for (int c = 1; c <= 3; ++c)
        EXPECT_TRUE(all.contains(QStringLiteral("Sub-Total do grupo : CLI%1 %2").arg(c, 2, 10, QLatin1Char('0'))
                                     .arg(groupTotal(c).toBr(2))))
            << c;
    EXPECT_TRUE(all.contains(QStringLiteral("Total geral : 120 %1").arg((groupTotal(1) + groupTotal(2) + groupTotal(3)).toBr(2))));
    // The first detail line keeps the code's leading zeros and the date.
    EXPECT_TRUE(all.contains(QStringLiteral("DUP 001000 CLI01 01/01/2024 10,00")));
    // Nothing is laid out below the page footer's top.
    for (const Page& p : doc.pages) {
        for (const Item& item : p.items) {
            if (const auto* t = std::get_if<TextItem>(&item)) {
                EXPECT_LE(t->rect.bottom(), 297.0 - 6.35 + 0.01);
            }
        }
    }
}

// The table has no rows and lacks the columns other than Valor that the bands name, yet prepare()
// still has to give one page.
TEST(BandedReport, EmptyDataGivesNoDetail)
{
    BandedReport r;
    buildListing(r);
    r.setData(std::make_shared<TableData>(QStringList{"Valor"}));
    const Document doc = r.prepare();
    EXPECT_EQ(doc.detailCount, 0);
    EXPECT_EQ(doc.pages.size(), 1u);
}

// Rows of movs belong to a master row when both Pasta and Cliente agree, and they keep their own
// order. F1/C1 matches um, dois and tres, of which the limit of 2 drops tres; the C2 row fails on
// Cliente. The limit counts afresh for each master row, so F2 still gets outro, and the sub-header
// is printed under both.
TEST(BandedReport, SubDetailPrintsTheLinkedRowsUpToItsLimit)
{
    auto pastas = std::make_shared<TableData>(QStringList{"Pasta", "Cliente"});
    pastas->addRow({"F1", "C1"});
    pastas->addRow({"F2", "C1"});
    auto movs = std::make_shared<TableData>(QStringList{"Pasta", "Cliente", "Texto"});
    movs->addRow({"F1", "C1", "um"});
    movs->addRow({"F2", "C1", "outro"});
    movs->addRow({"F1", "C1", "dois"});
    movs->addRow({"F1", "C2", "de outro cliente"});
    movs->addRow({"F1", "C1", "tres"});
    BandedReport r;
    r.setData(pastas);
    r.detail().height = 5;
    r.detail().field(QRectF(0, 0, 30, 5), "Pasta");
    SubDetail& s = r.addSubDetail("Movimentos", movs, {"Pasta", "Cliente"}, {"Pasta", "Cliente"}, 2);
    s.header.height = 5;
    s.header.label(QRectF(0, 0, 40, 5), "Movimentos:");
    s.band.height = 5;
    s.band.field(QRectF(10, 0, 60, 5), "Texto");
    const QStringList l = r.prepare().lines();
    EXPECT_EQ(l, QStringList({"F1", "Movimentos:", "um", "dois", "F2", "Movimentos:", "outro"}));
}

TEST(BandedReport, PdfTextShowsThePageModelLines)
{
    BandedReport r;
    buildListing(r);
    r.setData(payables());
    const Document doc = r.prepare();
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("listagem.pdf"));
    writePdf(doc, pdf);

    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // Also false when the program could not be started, which ends the test here.
    ASSERT_TRUE(p.waitForFinished(60000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    // pdftotext ends each page with a form feed; the empty piece after the last one is dropped so
    // that the count matches the pages.
    const QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    ASSERT_EQ(pages.size(), qsizetype(doc.pages.size()));
    for (size_t i = 0; i < doc.pages.size(); ++i) {
        QStringList pdfLines;
        // The -layout option pads columns with blanks, whereas the model's lines use one; both
        // sides are squeezed before comparing.
        for (const QString& l : pages[qsizetype(i)].split(QLatin1Char('\n'))) pdfLines << squeeze(l);
        for (const QString& line : doc.pages[i].lines()) {
            if (line.contains(QLatin1String("Pag.")) || line.contains(QLatin1String("Rua Direita"))) continue; // date at the right
            EXPECT_TRUE(pdfLines.contains(squeeze(line))) << "page " << i + 1 << ": " << line.toStdString();
        }
        // Stands in for the footer line skipped above, with its page number and page count.
        EXPECT_TRUE(pages[qsizetype(i)].contains(QStringLiteral("Pag. %1 de %2").arg(i + 1).arg(doc.pages.size())));
    }
}

TEST(BandedReport, LandscapeReportGivesLandscapePages)
{
    BandedReport r;
    buildListing(r);
    r.setOrientation(QPageLayout::Landscape);
    r.setData(payables());
    const Document doc = r.prepare();
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("l.pdf"));
    writePdf(doc, pdf);
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pdf});
    ASSERT_TRUE(p.waitForFinished(60000));
    const QString info = QString::fromUtf8(p.readAllStandardOutput());
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+)")).match(info);
    ASSERT_TRUE(m.hasMatch()) << info.toStdString();
    EXPECT_GT(m.captured(1).toDouble(), m.captured(2).toDouble());
}

TEST(PositionedForm, LabelsFillSheetsInOrder)
{
    PositionedForm form(QStringLiteral("Etiquetas"));
    LabelSheet sheet;
    QList<QStringList> labels;
    for (int i = 0; i < 35; ++i) labels << QStringList{QStringLiteral("Cliente %1").arg(i), QStringLiteral("Rua %1").arg(i)};
    // Starts at cell 2, and a sheet has 30 cells: labels 0 to 27 fill cells 2 to 29, and label 28
    // goes to cell 0 of the next page. The skip thus applies to the first sheet only.
    fillLabels(form, sheet, labels, 2);
    const Document doc = form.prepare();
    ASSERT_EQ(doc.pages.size(), 2u); // 28 labels on the first sheet after 2 skipped, 7 on the second
    const TextItem* first = doc.pages[0].findText(QStringLiteral("Cliente 0"));
    // findText() gives null when nothing matches, so this has to stop the test before first is
    // read.
    ASSERT_TRUE(first);
    EXPECT_NEAR(first->rect.left(), sheet.cell(2).left() + 2, 0.01);
    EXPECT_TRUE(doc.pages[1].findText(QStringLiteral("Cliente 28")));
    EXPECT_NEAR(doc.pages[1].findText(QStringLiteral("Cliente 28"))->rect.left(), sheet.cell(0).left() + 2, 0.01);
}

TEST(BandedReport, RowRulesColourAmountsAndSizeBands)
{
    // As the payable and receivable listing does: payables in red, the
    // detail band taller when details are asked for, the group footer naming
    // the group's value.
    auto data = std::make_shared<TableData>(QStringList{"Tipo", "Numdoc", "MValor", "C_Obs"});
    data->addRow({"P", "1", QVariant::fromValue(-Currency(150)), "aluguel"});
    data->addRow({"R", "2", QVariant::fromValue(Currency(400)), "honorários"});
    BandedReport r;
    r.setPage(QPageSize(QPageSize::A4), QPageLayout::Landscape);
    // The two rules below capture this by reference, so flipping it changes the next prepare()
    // without rebuilding the bands. It has to stay alive as long as prepare() may be called.
    bool details = true;
    Band& d = r.detail();
    d.heightOf = [&](const Context&) { return details ? 42.0 : 18.0; };
    d.field(QRectF(0, 0, 20, 5), "Numdoc");
    Element& amount = d.field(QRectF(30, 0, 30, 5), "MValor", "#,##0.00", Qt::AlignRight | Qt::AlignVCenter);
    amount.colorOf = [](const Context& c) { return c.value("Tipo").toString() != "R" ? QColor(Qt::red) : QColor(Qt::black); };
    // Starts at 20 mm, which lies outside the band when that is only 18 mm high, so the same flag
    // has to control both.
    d.field(QRectF(0, 20, 100, 5), "C_Obs").printIf = [&](const Context&) { return details; };
    r.setData(data);

    Document doc = r.prepare();
    ASSERT_EQ(doc.pages.size(), 1u);
    EXPECT_GT(doc.pageSizeMm().width(), doc.pageSizeMm().height());
    const TextItem* payable = doc.pages[0].findText("-150,00");
    const TextItem* receivable = doc.pages[0].findText("400,00");
    ASSERT_TRUE(payable && receivable);
    EXPECT_EQ(payable->color, QColor(Qt::red));
    EXPECT_EQ(receivable->color, QColor(Qt::black));
    // Compares the same field in two consecutive rows, so the distance is the height of the first
    // row's band.
    EXPECT_NEAR(receivable->rect.top() - payable->rect.top(), 42.0, 0.01);
    EXPECT_TRUE(doc.pages[0].findText("aluguel"));

    details = false;
    // Replaces the document that payable and receivable point into; from here on the texts have to
    // be looked up again.
    doc = r.prepare();
    EXPECT_NEAR(doc.pages[0].findText("400,00")->rect.top() - doc.pages[0].findText("-150,00")->rect.top(), 18.0, 0.01);
    EXPECT_FALSE(doc.pages[0].findText("aluguel"));
}
