#include "registries/reports/relatoriosclientes.h"

#include "platform/dataset/recordset.h"
#include "platform/report/datasource.h"

namespace lavrix::registries {

std::unique_ptr<report::BandedReport> ListagemClientes(const db::RecordSet& clientes, const report::FirmHeader& firma)
{
    auto rel = std::make_unique<report::BandedReport>();
    rel->setTitle(QStringLiteral("Clientes"));
    report::applyStandardListing(*rel, firma, QStringLiteral("Listagem de Clientes"));
    const QFont negrito(QStringLiteral("Arial"), 8, QFont::Bold);
    report::Band& cab = rel->columnHeader();
    cab.height = 6;
    const struct {
        const char* titulo;
        const char* campo;
        qreal x, largura;
    } colunas[] = {{"Codigo", "Codigo", 0, 25},       {"Razao Social", "Razao", 25, 45}, {"Nome Fantasia", "Nome", 70, 35},
                   {"Endereço", "LinhaEndereco", 105, 60}, {"Contato1", "Contato", 165, 25}};
    report::Band& det = rel->detail();
    det.height = 9;
    for (const auto& c : colunas) cab.label({c.x, 0, c.largura, 5}, QString::fromUtf8(c.titulo), negrito);
    // The listing's own rows, with the address and telephone lines joined.
    const QStringList nomes{QStringLiteral("Codigo"),        QStringLiteral("Razao"),     QStringLiteral("Nome"),
                            QStringLiteral("LinhaEndereco"), QStringLiteral("LinhaFone"), QStringLiteral("Contato")};
    auto dados = std::make_shared<report::TableData>(nomes);
    for (int i = 0; i < clientes.recordCount(); ++i) {
        auto v = [&clientes, i](const char* f) { return clientes.valueAt(i, QString::fromLatin1(f)).toString().trimmed(); };
        QStringList end, fone;
        for (const char* f : {"Endereco", "Numero", "Complemento", "Bairro", "Cidade", "UF", "Cep"})
            if (!v(f).isEmpty()) end << v(f);
        for (const char* f : {"Fone1", "Fone2", "Fax"})
            if (!v(f).isEmpty()) fone << v(f);
        dados->addRow({v("Codigo"), v("Razao"), v("Nome"), end.join(QStringLiteral(", ")), fone.join(QStringLiteral(", ")), v("Contato")});
    }
    for (const auto& c : colunas) det.field({c.x, 0, c.largura, 4}, QString::fromLatin1(c.campo));
    det.field({105, 4, 60, 4}, QStringLiteral("LinhaFone"));
    report::Band& soma = rel->summary();
    soma.height = 6;
    soma.label({0, 0, 15, 5}, QStringLiteral("Total:"), negrito);
    soma.count({15, 0, 20, 5}, Qt::AlignLeft | Qt::AlignVCenter);
    rel->setData(dados);
    return rel;
}

} // namespace lavrix::registries
