/*
 * Turns rows into a printable listing. LinhasDoRegistro and ListagemDaGrade fill a TableData, and
 * MontaListagem lays the header, detail and optional total bands over such a source. Header and
 * detail cells share each column's position and width, so they line up. The columns must use the
 * field names the source was built with.
 */
#include "ui_common/reports/listagemregistro.h"

#include "ui_common/reports/cabecalhoempresa.h"

#include <QFont>
#include <QHeaderView>
#include <QTableView>

namespace lavrix::ui_common {

std::unique_ptr<report::BandedReport> MontaListagem(std::shared_ptr<report::DataSource> dados, const QString& titulo,
                                                    const QList<ColunaListagem>& colunas, bool total)
{
    auto rel = std::make_unique<report::BandedReport>();
    rel->setTitle(titulo);
    report::applyStandardListing(*rel, cabecalhoEmpresa(), titulo);
    const QFont negrito(QStringLiteral("Arial"), 8, QFont::Bold);
    report::Band& cab = rel->columnHeader();
    cab.height = 6;
    report::Band& det = rel->detail();
    det.height = 5;
    for (const ColunaListagem& c : colunas) {
        const Qt::Alignment a = (c.direita ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
        cab.label({c.x, 0, c.largura, 5}, c.titulo, negrito, a);
        det.field({c.x, 0, c.largura, 5}, c.campo, c.mascara, a);
    }
    if (total) {
        report::Band& soma = rel->summary();
        soma.height = 6;
        soma.label({0, 0, 15, 5}, QStringLiteral("Total:"), negrito);
        soma.count({15, 0, 20, 5}, Qt::AlignLeft | Qt::AlignVCenter);
    }
    rel->setData(std::move(dados));
    return rel;
}

std::shared_ptr<report::TableData> LinhasDoRegistro(const db::RecordSet& rs, const QStringList& campos)
{
    // Values enter a row in the order of campos, the order the table was created with; the two
    // must stay in step.
    auto dados = std::make_shared<report::TableData>(campos);
    dados->reserve(rs.recordCount());
    for (int i = 0; i < rs.recordCount(); ++i) {
        QVariantList linha;
        for (const QString& f : campos) linha << rs.valueAt(i, f);
        dados->addRow(std::move(linha));
    }
    return dados;
}

std::unique_ptr<report::BandedReport> ListagemDaGrade(const QTableView& grade, const QString& titulo)
{
    // A grid without a model gives an empty listing: both model loops test modelo, and the loops
    // over visiveis then have nothing to visit.
    const QAbstractItemModel* modelo = grade.model();
    const QHeaderView* cabecalho = grade.horizontalHeader();
    QList<int> visiveis; // model columns in the order shown
    int pixels = 0;
    for (int v = 0; modelo && v < modelo->columnCount(); ++v) {
        // Maps the shown position to the model column, so columns the user has dragged print in
        // their order on screen.
        const int c = cabecalho->logicalIndex(v);
        if (grade.isColumnHidden(c)) continue;
        visiveis << c;
        pixels += qMax(grade.columnWidth(c), 1);
    }
    QStringList campos;
    for (int c : visiveis) campos << QStringLiteral("c%1").arg(c);
    auto dados = std::make_shared<report::TableData>(campos);
    for (int r = 0; modelo && r < modelo->rowCount(); ++r) {
        QVariantList linha;
        for (int c : visiveis) linha << modelo->index(r, c).data(Qt::DisplayRole).toString();
        dados->addRow(std::move(linha));
    }
    // Laid out only to learn the content width of the standard page, then discarded.
    report::BandedReport medida;
    report::applyStandardListing(medida, {}, {});
    // About a quarter of a millimetre per pixel, narrowed to fit the page.
    const qreal escala = pixels > 0 ? qMin<qreal>(0.26, medida.contentWidth() / pixels) : 0.26;
    QList<ColunaListagem> colunas;
    qreal x = 0;
    for (int c : visiveis) {
        // The last column takes what is left of the line.
        const qreal largura =
            c == visiveis.last() ? medida.contentWidth() - x : qMax(grade.columnWidth(c), 1) * escala;
        // With a content width of 190 mm, columns of 100 and 300 pixels keep the scale 0.26, as
        // 190 / 400 is larger. They span 26 and 164 mm, and each cell is 1 mm narrower to leave a
        // gap.
        colunas.append({modelo->headerData(c, Qt::Horizontal).toString(), QStringLiteral("c%1").arg(c), x, largura - 1, false, {}});
        x += largura;
    }
    return MontaListagem(std::move(dados), titulo, colunas);
}

} // namespace lavrix::ui_common
