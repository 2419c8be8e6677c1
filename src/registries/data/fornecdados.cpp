#include "registries/data/fornecdados.h"

#include "core/session.h"
#include "platform/dataset/recordset.h"

namespace lavrix::registries {

QVariant IdCliForDoCodigo(db::Database& db, const QString& codigo)
{
    return db.scalar(QStringLiteral("SELECT id_cliente FROM Rirod_CliFor WHERE Codigo = :c"), {{QStringLiteral("c"), codigo}});
}

void AbreFinanceiroFornecedor(db::RecordSet* financeiro, const QString& codigo)
{
    financeiro->close();
    financeiro->setDatabase(core::database());
    financeiro->setSql(QStringLiteral(
        "SELECT COALESCE(p.Tipodoc, '') || ' - ' || COALESCE(p.Numdoc, '') AS Numero, p.Dt_Vencim AS Vencimento, "
        "MAX(p.Dt_baixa) AS Baixa, SUM(p.Valor) AS Valor, SUM(COALESCE(p.Valor_pg, 0)) AS ValorPago, "
        "SUM(COALESCE(p.Valor, 0) - COALESCE(p.Valor_pg, 0)) AS ValorAtual, p.Status AS Status, "
        "MAX(t.Descricao) AS TipoLancamento, p.Moeda AS Moeda, MAX(p.NumNf) AS NotaFiscal, MIN(p.Cpr_ident) AS Id "
        "FROM Rirod_ContaPR p LEFT JOIN Rirod_Tipolan t ON t.Codigo = p.Tipolan "
        "WHERE p.Tipo = 'P' AND p.Cliente = :fornecedor AND p.Status < 5 "
        "GROUP BY p.Tipodoc, p.Numdoc, p.Dt_Vencim, p.Status, p.Moeda "
        "ORDER BY p.Dt_Vencim DESC"));
    financeiro->setParam(QStringLiteral("fornecedor"), codigo);
    financeiro->open();
}

} // namespace lavrix::registries
