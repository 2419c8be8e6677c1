#include "registries/reports/relatoriosfornecedor.h"

#include "platform/dataset/recordset.h"
#include "platform/report/datasource.h"
#include "registries/reports/relatoriosadvogado.h"

namespace lavrix::registries {

std::unique_ptr<report::BandedReport> ListagemFornecedores(const db::RecordSet& fornecedores, const report::FirmHeader& firma)
{
    const QString titulo = QStringLiteral("Listagem de Fornecedores");
    auto rel = std::make_unique<report::BandedReport>();
    rel->setTitle(titulo);
    report::applyStandardListing(*rel, firma, titulo);
    const QFont negrito(QStringLiteral("Arial"), 8, QFont::Bold);
    const struct {
        const char* titulo;
        const char* campo;
        qreal x, largura;
    } colunas[] = {{"Codigo", "Codigo", 0, 28},         {"Razao Social", "Razao", 28, 50},
                   {"Nome Fantasia", "Nome", 78, 40},    {"Endereço", "Endereco", 118, 52},
                   {"Contato", "Contato", 170, 20}};
    report::Band& cab = rel->columnHeader();
    cab.height = 6;
    for (const auto& c : colunas) cab.label({c.x, 0, c.largura, 5}, QString::fromUtf8(c.titulo), negrito);
    auto dados = std::make_shared<report::TableData>(QStringList{QStringLiteral("Codigo"), QStringLiteral("Razao"),
                                                                 QStringLiteral("Nome"), QStringLiteral("Endereco"),
                                                                 QStringLiteral("Fones"), QStringLiteral("Contato")});
    for (int i = 0; i < fornecedores.recordCount(); ++i) {
        auto v = [&](const char* c) { return fornecedores.valueAt(i, QLatin1String(c)).toString().trimmed(); };
        dados->addRow({v("Codigo"), v("Razao"), v("Nome"), LinhaEnderecoListagem(fornecedores, i, QStringLiteral("Estado")),
                       LinhaFonesListagem(fornecedores, i), v("Contato")});
    }
    report::Band& det = rel->detail();
    det.height = 9;
    for (const auto& c : colunas) det.field({c.x, 0, c.largura, 4}, QString::fromLatin1(c.campo));
    det.field({118, 4, 52, 4}, QStringLiteral("Fones"));
    report::Band& soma = rel->summary();
    soma.height = 6;
    soma.label({0, 0, 15, 5}, QStringLiteral("Total:"), negrito);
    soma.count({15, 0, 20, 5}, Qt::AlignLeft | Qt::AlignVCenter);
    rel->setData(dados);
    return rel;
}

} // namespace lavrix::registries
