/*
 * Builds the printed invoice listing as a banded report whose columns depend on the installation.
 * LayoutListagemNotaFDoPerfil turns a profile name into a layout, which ListagemNotaF takes
 * together with the rows. The rows go into one table that holds the fields of every layout, and
 * the layout only selects which of them are drawn. The header and detail bands come from one
 * column list, while the totals are taken from the table.
 */
#include "invoices/reports/listagemnotaf.h"

namespace lavrix::invoices {

// The match is exact and case-sensitive; any other name, an empty one included, gets Padrao.
LayoutListagemNotaF LayoutListagemNotaFDoPerfil(const QString& instalacao)
{
    if (instalacao == QLatin1String("Pirk")) return LayoutListagemNotaF::Pirk;
    if (instalacao == QLatin1String("Mervot")) return LayoutListagemNotaF::Mervot;
    return LayoutListagemNotaF::Padrao;
}

std::unique_ptr<report::BandedReport> ListagemNotaF(const QList<LinhaListagemNotaF>& linhas, LayoutListagemNotaF layout,
                                                    bool frenteVerso, const report::FirmHeader& empresa)
{
    auto rel = std::make_unique<report::BandedReport>();
    report::applyStandardListing(*rel, empresa, QStringLiteral("Listagem de Notas Fiscais"));
    rel->setDuplex(frenteVerso, true);

    // These names are the keys by which the detail fields and the sum find their values. addRow
    // below passes its values in this same order, so a new column must take the same place in both
    // lists.
    auto dados = std::make_shared<report::TableData>(
        QStringList{QStringLiteral("Numero"), QStringLiteral("Data"), QStringLiteral("Vencimento"), QStringLiteral("Fatura"),
                    QStringLiteral("Nome"), QStringLiteral("Valor"), QStringLiteral("Status"), QStringLiteral("PIS"),
                    QStringLiteral("COFINS"), QStringLiteral("CSLL"), QStringLiteral("IRRF")});
    for (const LinhaListagemNotaF& l : linhas)
        dados->addRow({l.numero, l.data, l.vencimento, l.fatura, l.nome, QVariant::fromValue(l.valor), l.status,
                       QVariant::fromValue(l.pis), QVariant::fromValue(l.cofins), QVariant::fromValue(l.csll),
                       QVariant::fromValue(l.irrf)});
    rel->setData(dados);

    struct Coluna {
        const char* campo;
        const char* titulo;
        double largura;
        const char* mascara;
        bool direita;
    };
    // campo must be one of the table's names above, while titulo is only the printed caption: Pirk
    // prints Fatura under "Documento".
    QList<Coluna> colunas;
    switch (layout) {
    case LayoutListagemNotaF::Pirk:
        colunas = {{"Numero", "Numero", 18, "", false},          {"Data", "Data", 20, "dd/MM/yyyy", false},
                   {"Vencimento", "Vencimento", 20, "dd/MM/yyyy", false}, {"Fatura", "Documento", 24, "", false},
                   {"Nome", "Nome", 62, "", false},             {"Valor", "Valor", 26, "#,##0.00", true},
                   {"Status", "Status", 24, "", false}};
        break;
    case LayoutListagemNotaF::Mervot:
        colunas = {{"Numero", "Numero", 16, "", false},   {"Data", "Data", 18, "dd/MM/yyyy", false},
                   {"Nome", "Nome", 52, "", false},       {"Valor", "Valor", 22, "#,##0.00", true},
                   {"Status", "Status", 18, "", false},   {"PIS", "PIS", 16, "#,##0.00", true},
                   {"COFINS", "COFINS", 16, "#,##0.00", true}, {"CSLL", "CSLL", 16, "#,##0.00", true},
                   {"IRRF", "IRRF", 16, "#,##0.00", true}};
        break;
    case LayoutListagemNotaF::Padrao:
        colunas = {{"Numero", "Numero", 22, "", false},  {"Data", "Data", 24, "dd/MM/yyyy", false},
                   {"Nome", "Nome", 86, "", false},      {"Valor", "Valor", 30, "#,##0.00", true},
                   {"Status", "Status", 30, "", false}};
        break;
    }

    const QFont negrito(QStringLiteral("Arial"), 8, QFont::Bold);
    report::Band& cab = rel->columnHeader();
    cab.height = 6;
    report::Band& det = rel->detail();
    det.height = 5;
    double x = 0;
    // x is the running left edge: Padrao's columns start at 0, 22, 46, 132 and 162 and end at 192.
    // Each box is one unit narrower than its column, which keeps neighbouring texts apart, and
    // caption and value share position and alignment.
    for (const Coluna& c : colunas) {
        const Qt::Alignment alinha = (c.direita ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
        cab.label({x, 0, c.largura - 1, 5}, QString::fromLatin1(c.titulo), negrito, alinha);
        det.field({x, 0, c.largura - 1, 5}, QString::fromLatin1(c.campo), QString::fromLatin1(c.mascara), alinha);
        x += c.largura;
    }
    cab.line(0, 5.8, rel->contentWidth(), 5.8);

    report::Band& tot = rel->summary();
    tot.height = 12;
    tot.line(0, 0.5, rel->contentWidth(), 0.5);
    tot.label({0, 1, 60, 5}, QStringLiteral("Quantidade de notas neste relatório:"), negrito);
    tot.count({60, 1, 20, 5}, Qt::AlignLeft | Qt::AlignVCenter).font = negrito;
    tot.label({0, 6, 60, 5}, QStringLiteral("Valor total:"), negrito);
    // The sum names a table column, not a drawn one, so it does not depend on the layout.
    tot.sum({60, 6, 40, 5}, QStringLiteral("Valor"), QStringLiteral("R$ #,##0.00"), Qt::AlignLeft | Qt::AlignVCenter).font =
        negrito;
    return rel;
}

} // namespace lavrix::invoices
