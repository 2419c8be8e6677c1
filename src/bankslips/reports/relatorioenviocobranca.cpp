/*
 * Builds the banded printout of a list of collection titles. The titles are first copied into an
 * in-memory table, then the page header, column header, detail and summary bands are laid out over
 * it. The detail fields and the total find their data by column name, so a name changed in the
 * table must change in the bands as well. The caller receives the finished report and owns it.
 */
#include "bankslips/reports/relatorioenviocobranca.h"

#include "platform/report/datasource.h"

namespace lavrix::bankslips {

namespace relatorioenviocobranca {
QFont fonteEnvioCob(int tamanho, bool negrito = false)
{
    return QFont(QStringLiteral("Arial"), tamanho, negrito ? QFont::Bold : QFont::Normal);
}
// An invalid date becomes a null variant, so the cell holds no value instead of an invalid date.
QVariant dataEnvioCob(const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(); }
} // namespace relatorioenviocobranca

using namespace relatorioenviocobranca;

std::unique_ptr<report::BandedReport> RelatorioEnvioCobranca(const ConvenioCobranca& convenio,
                                                             const QList<TituloCobranca>& titulos,
                                                             const QHash<QString, QString>& nomes)
{
    auto rel = std::make_unique<report::BandedReport>();
    rel->setTitle(QStringLiteral("Exportar Notas Fiscais"));
    rel->setPage(QPageSize(QPageSize::A4), QPageLayout::Portrait);
    // These names set the column order that addRow follows below: a column moved here must move
    // there too.
    auto dados = std::make_shared<report::TableData>(QStringList{
        QStringLiteral("Tipodoc"), QStringLiteral("Numdoc"), QStringLiteral("Dt_aceite"), QStringLiteral("Dt_Vencim"),
        QStringLiteral("Cliente"), QStringLiteral("Desconto"), QStringLiteral("Valor")});
    // A client code that nomes does not hold is printed as the code itself, so the row still tells
    // whose title it is.
    for (const TituloCobranca& t : titulos)
        dados->addRow({t.tipoDoc, t.numDoc, dataEnvioCob(t.dtAceite), dataEnvioCob(t.dtVencim),
                       nomes.value(t.cliente, t.cliente), QVariant::fromValue(t.desconto), QVariant::fromValue(t.valor)});
    rel->setData(dados);

    // Read after setPage, because the bands below are fitted to the width of the chosen page.
    const qreal w = rel->contentWidth();
    report::Band& h = rel->pageHeader();
    h.height = 22;
    h.label({0, 0, w, 8}, rel->title(), fonteEnvioCob(13, true), Qt::AlignCenter);
    h.label({0, 9, 130, 5}, convenio.codigo + QStringLiteral(" - ") + convenio.nome + QStringLiteral(" (") + convenio.numero +
                                QLatin1Char(')'),
            fonteEnvioCob(9));
    h.label({130, 9, w - 130, 5}, QStringLiteral("Pag. [PAGE]"), fonteEnvioCob(8), Qt::AlignRight | Qt::AlignVCenter);
    h.label({130, 14, w - 130, 5}, QStringLiteral("Impresso em [DATE]"), fonteEnvioCob(8), Qt::AlignRight | Qt::AlignVCenter);
    h.line(0, 21, w, 21);

    const QFont negrito = fonteEnvioCob(8, true);
    // The detail band repeats these positions and widths, so change both together. Each column
    // starts where the one before it ends: Cliente starts at 77 and is 70 wide, so Desc. starts at
    // 147. Valor takes what is left of the width after 162.
    report::Band& c = rel->columnHeader();
    c.height = 6;
    c.label({0, 0, 12, 5}, QStringLiteral("Tipo"), negrito);
    c.label({12, 0, 25, 5}, QStringLiteral("Número"), negrito);
    c.label({37, 0, 20, 5}, QStringLiteral("Emissão"), negrito);
    c.label({57, 0, 20, 5}, QStringLiteral("Vencim."), negrito);
    c.label({77, 0, 70, 5}, QStringLiteral("Cliente"), negrito);
    c.label({147, 0, 15, 5}, QStringLiteral("Desc."), negrito, Qt::AlignRight | Qt::AlignVCenter);
    c.label({162, 0, w - 162, 5}, QStringLiteral("Valor"), negrito, Qt::AlignRight | Qt::AlignVCenter);

    report::Band& d = rel->detail();
    d.height = 5;
    d.field({0, 0, 12, 5}, QStringLiteral("Tipodoc"));
    d.field({12, 0, 25, 5}, QStringLiteral("Numdoc"));
    d.field({37, 0, 20, 5}, QStringLiteral("Dt_aceite"), QStringLiteral("dd/MM/yyyy"));
    d.field({57, 0, 20, 5}, QStringLiteral("Dt_Vencim"), QStringLiteral("dd/MM/yyyy"));
    d.field({77, 0, 70, 5}, QStringLiteral("Cliente"));
    d.field({147, 0, 15, 5}, QStringLiteral("Desconto"), QStringLiteral("#,##0.00"), Qt::AlignRight | Qt::AlignVCenter);
    d.field({162, 0, w - 162, 5}, QStringLiteral("Valor"), QStringLiteral("#,##0.00"), Qt::AlignRight | Qt::AlignVCenter);

    report::Band& r = rel->summary();
    r.height = 12;
    r.line(0, 0.5, w, 0.5);
    r.label({100, 1, 40, 5}, QStringLiteral("Total :"), negrito);
    // Adds up the Valor column as it stands; the Desconto column is not subtracted here.
    r.sum({140, 1, w - 140, 5}, QStringLiteral("Valor"), QStringLiteral("#,##0.00")).font = negrito;
    r.label({100, 6, 40, 5}, QStringLiteral("Quantidade :"), negrito);
    r.count({140, 6, w - 140, 5}, Qt::AlignRight | Qt::AlignVCenter).font = negrito;
    return rel;
}

} // namespace lavrix::bankslips
