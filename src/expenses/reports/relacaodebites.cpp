/*
 * Builds the listing of expenses to be paid as a table report: it sets up the page, loads the rows
 * into a data set and then lays out header, detail and total bands, the last two reading it by
 * column name. The value to show is picked while loading, so the bands need not know which one it
 * is.
 */
#include "expenses/reports/relacaodebites.h"

#include "platform/text/texthelpers.h"

namespace lavrix::expenses {

using ::lavrix::text::s;

std::unique_ptr<report::BandedReport> RelacaoDebites(const QList<LinhaRelacaoDebites>& linhas,
                                                     const OpcoesRelacaoDebites& opcoes,
                                                     const report::FirmHeader& empresa)
{
    auto rel = std::make_unique<report::BandedReport>();
    const QString titulo = s("Relação de Debites a serem pagos");
    report::applyStandardListing(*rel, empresa, titulo);
    rel->setDuplex(opcoes.frenteVerso, true); // "horizontal": turned over the short edge

    // The values added below follow these names by position, and the detail fields look them up by
    // name; change both together.
    auto dados = std::make_shared<report::TableData>(
        QStringList{s("Numero"), s("NomeCliente"), s("Data"), s("Valor"), s("DescricaoTipo")});
    // valorAdvogado is applied to every row here, so the column and its total cannot mix the two
    // values.
    for (const LinhaRelacaoDebites& l : linhas)
        dados->addRow({l.numero, l.nomeCliente, l.data, QVariant::fromValue(opcoes.valorAdvogado ? l.valorAdv : l.valorT),
                       l.descricaoTipo});
    rel->setData(dados);

    const QFont negrito(s("Arial"), 8, QFont::Bold);
    report::Band& cab = rel->columnHeader();
    cab.height = 6;
    cab.label({0, 0, 18, 5}, s("Número"), negrito, Qt::AlignRight | Qt::AlignVCenter);
    cab.label({22, 0, 70, 5}, s("Cliente"), negrito);
    cab.label({94, 0, 20, 5}, s("Data"), negrito);
    cab.label({116, 0, 40, 5}, s("Tipo"), negrito);
    cab.label({158, 0, 36, 5}, s("Valor (R$)"), negrito, Qt::AlignRight | Qt::AlignVCenter);
    cab.line(0, 5.8, rel->contentWidth(), 5.8);

    report::Band& det = rel->detail();
    det.height = 5;
    det.field({0, 0, 18, 5}, s("Numero"), {}, Qt::AlignRight | Qt::AlignVCenter);
    det.field({22, 0, 70, 5}, s("NomeCliente"));
    det.field({94, 0, 20, 5}, s("Data"), s("dd/MM/yyyy"));
    det.field({116, 0, 40, 5}, s("DescricaoTipo"));
    det.field({158, 0, 36, 5}, s("Valor"), s("#,##0.00"), Qt::AlignRight | Qt::AlignVCenter);

    report::Band& tot = rel->summary();
    tot.height = 7;
    tot.line(120, 0.5, rel->contentWidth(), 0.5);
    tot.label({120, 1, 36, 5}, s("Total"), negrito);
    // Same left edge and width as the Valor column, 158 to 194 mm, to keep the total under the
    // amounts.
    tot.sum({158, 1, 36, 5}, s("Valor"), s("#,##0.00")).font = negrito;
    return rel;
}

} // namespace lavrix::expenses
