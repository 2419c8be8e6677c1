/*
 * Lays out a listing report from a list of column descriptions, placing titles, fields and a
 * closing row count. The overload for a record set first copies the needed fields into a table,
 * then hands over to the one that takes a data source, so the layout exists once.
 */
#include "shell/reports/listagemcadastro.h"

#include "platform/report/datasource.h"
#include "shell/main/instalacao.h"

namespace lavrix::shell {

std::unique_ptr<report::BandedReport> listagemCadastro(const QString& titulo, const QList<ColunaListagem>& colunas,
                                                       std::shared_ptr<report::DataSource> dados)
{
    auto r = std::make_unique<report::BandedReport>();
    const Programa& p = programa();
    report::applyStandardListing(*r, report::FirmHeader{p.perfil.RazaoSocial, p.enderecoEmpresa, {}}, titulo);
    // The report shares ownership of the data source, so the rows outlive this call.
    r->setData(std::move(dados));
    QFont negrito(QStringLiteral("Arial"), 8);
    negrito.setBold(true);
    report::Band& cab = r->columnHeader();
    cab.height = 6;
    report::Band& det = r->detail();
    det.height = 5;
    qreal x = 0;
    for (const ColunaListagem& c : colunas) {
        // Title and field share the same rectangle, which keeps them aligned. Each is 1 mm
        // narrower than its column: widths 30 and 50 give cells 0 to 29 and 30 to 79.
        cab.label(QRectF(x, 0, c.largura - 1, 5), c.titulo, negrito);
        det.field(QRectF(x, 0, c.largura - 1, 5), c.campo);
        x += c.largura;
    }
    cab.line(0, 5.5, r->contentWidth(), 5.5);
    report::Band& soma = r->summary();
    soma.height = 8;
    soma.line(0, 0.5, r->contentWidth(), 0.5);
    soma.label(QRectF(0, 2, 20, 5), QStringLiteral("Total:"), negrito);
    soma.count(QRectF(20, 2, 20, 5), Qt::AlignLeft | Qt::AlignVCenter);
    return r;
}

std::unique_ptr<report::BandedReport> listagemCadastro(const QString& titulo, const QList<ColunaListagem>& colunas,
                                                       const db::RecordSet& lista)
{
    QStringList campos;
    // A field shown in two columns is copied once, and both columns read it by name.
    for (const ColunaListagem& c : colunas)
        if (!campos.contains(c.campo)) campos << c.campo;
    auto dados = std::make_shared<report::TableData>(campos);
    dados->reserve(lista.recordCount());
    for (int i = 0; i < lista.recordCount(); ++i) {
        QVariantList linha;
        // Values follow the order of campos, which is the order the table was created with.
        for (const QString& f : campos) linha << lista.valueAt(i, f);
        dados->addRow(std::move(linha));
    }
    return listagemCadastro(titulo, colunas, std::move(dados));
}

} // namespace lavrix::shell
