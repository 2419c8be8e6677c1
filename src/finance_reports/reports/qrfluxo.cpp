/*
 * Turns a list of cash-flow days into a printable report in one pass. The days first become rows
 * of a table, with the computed day balance, the flags and the month key stored beside the plain
 * amounts; the bands laid out afterwards refer to those columns by name. Because the names are
 * plain strings, renaming a table column means renaming it in the detail fields, the month group
 * and the sums as well. Nothing is sorted here, so the days go in in the order given.
 */
#include "finance_reports/reports/qrfluxo.h"

namespace lavrix::finance_reports {

std::unique_ptr<report::BandedReport> MontaQrFluxo(const std::vector<DiaFluxo>& dias, const QString& moeda, bool frenteVerso)
{
    auto r = std::make_unique<report::BandedReport>();
    r->setTitle(QStringLiteral("Fluxo de Caixa"));
    r->setPage(QPageSize(QPageSize::Letter), QPageLayout::Portrait);
    r->setMargins(QMarginsF(10, 10, 10, 10));
    r->setDuplex(frenteVerso);
    // The values in addRow follow the order of these names, so a column added to one must be added
    // at the same place in the other.
    auto dados = std::make_shared<report::TableData>(QStringList{
        QStringLiteral("Data"), QStringLiteral("Pagar"), QStringLiteral("Receber"), QStringLiteral("SaldoDia"),
        QStringLiteral("Saldo"), QStringLiteral("ins"), QStringLiteral("OBS1"), QStringLiteral("DataMes")});
    for (const DiaFluxo& d : dias)
        dados->addRow({d.Data, QVariant::fromValue(d.Pagar), QVariant::fromValue(d.Receber), QVariant::fromValue(d.SaldoDia()),
                       QVariant::fromValue(d.Saldo), d.ins(), d.OBS1(), d.DataMes()});
    r->setData(dados);

    const QFont titulo(QStringLiteral("Arial"), 14, QFont::Bold);
    const QFont negrito(QStringLiteral("Arial"), 8, QFont::Bold);
    const qreal w = 195;
    // The first page's header.
    report::Band& cab = r->titleBand();
    cab.height = 18;
    cab.label(QRectF(0, 0, w, 8), QStringLiteral("Fluxo de Caixa"), titulo).align = Qt::AlignCenter;
    cab.label(QRectF(0, 10, 90, 5), QStringLiteral("Impresso em : [DATETIME]"));
    cab.label(QRectF(150, 10, 45, 5), QStringLiteral("Página : [PAGE]"), QFont(QStringLiteral("Arial"), 8),
              Qt::AlignRight | Qt::AlignVCenter);
    // Without a currency both labels stay blank.
    const bool comMoeda = !moeda.trimmed().isEmpty();
    cab.label(QRectF(95, 10, 20, 5), comMoeda ? QStringLiteral("Moeda : ") : QString());
    cab.label(QRectF(115, 10, 30, 5), comMoeda ? moeda.trimmed() : QString());

    // Data | A Pagar | A Receber | Saldo Dia | Saldo Acumulado | Mod | Observ
    const qreal x[] = {0, 22, 52, 82, 112, 145, 155, 195};
    // Column i spans x[i] to x[i + 1], which is why x has eight edges for seven titles. Taking 1
    // off leaves a gap: "A Pagar" starts at 22 and is 52 - 22 - 1 = 29 wide.
    const char* const titulos[] = {"Data", "A Pagar", "A Receber", "Saldo Dia", "Saldo Acumulado", "Mod", "Observ"};
    report::Band& col = r->columnHeader();
    col.height = 6;
    for (int i = 0; i < 7; ++i) {
        report::Element& e = col.label(QRectF(x[i], 0, x[i + 1] - x[i] - 1, 5), QString::fromUtf8(titulos[i]), negrito);
        if (i >= 1 && i <= 4) e.align = Qt::AlignRight | Qt::AlignVCenter;
    }
    col.line(0, 5.5, w, 5.5);

    report::Band& d = r->detail();
    d.height = 5;
    d.field(QRectF(x[0], 0, 21, 5), QStringLiteral("Data"), QStringLiteral("dd/MM/yyyy"));
    const char* const valores[] = {"Pagar", "Receber", "SaldoDia", "Saldo"};
    // Amount i belongs in column i + 1, since the date takes column 0.
    for (int i = 0; i < 4; ++i)
        d.field(QRectF(x[i + 1], 0, x[i + 2] - x[i + 1] - 1, 5), QString::fromLatin1(valores[i]), QStringLiteral("#,##0.00"),
                Qt::AlignRight | Qt::AlignVCenter);
    d.field(QRectF(x[5], 0, 9, 5), QStringLiteral("ins"));
    d.field(QRectF(x[6], 0, 40, 5), QStringLiteral("OBS1"));

    // The month's sums, reset after each month.
    report::Group& mes = r->groupByField(QStringLiteral("DataMes"), QStringLiteral("DataMes"));
    mes.footer.height = 7;
    mes.footer.line(x[1], 0.5, x[3] - 1, 0.5);
    // Both balance columns stay without a sum; the accumulated one already carries the earlier
    // days.
    mes.footer.sum(QRectF(x[1], 1, 29, 5), QStringLiteral("Pagar"), QStringLiteral("#,##0.00"));
    mes.footer.sum(QRectF(x[2], 1, 29, 5), QStringLiteral("Receber"), QStringLiteral("#,##0.00"));

    report::Band& s = r->summary();
    s.height = 8;
    s.line(x[1], 0.5, x[3] - 1, 0.5);
    // Same left edges and width as the month sums, so the totals line up under them.
    s.sum(QRectF(x[1], 1.5, 29, 5), QStringLiteral("Pagar"), QStringLiteral("#,##0.00"));
    s.sum(QRectF(x[2], 1.5, 29, 5), QStringLiteral("Receber"), QStringLiteral("#,##0.00"));
    return r;
}

} // namespace lavrix::finance_reports
