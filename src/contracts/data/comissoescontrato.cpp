#include "contracts/data/comissoescontrato.h"

#include "platform/db/query.h"
#include "platform/text/texthelpers.h"

namespace lavrix::contracts::dados {

using ::lavrix::text::s;

QList<ComissaoContrato> comissoesContrato(db::Database& db, const QString& contrato)
{
    QList<ComissaoContrato> l;
    db::Query q = db.select(s("SELECT c.Id, c.Contrato, c.Fornecedor, c.Valor, c.Tipo_Valor, c.Sobre, c.Percentual_Total, "
                              "c.valor_desconto, f.Nome FROM Rirod_Comis_Contrato c "
                              "LEFT JOIN Rirod_CliFor f ON f.Codigo = c.Fornecedor WHERE c.Contrato = :c ORDER BY c.Id"),
                            {{s("c"), contrato}});
    while (q.next())
        l << ComissaoContrato{q.toInt(s("Id")),          q.text(s("Contrato")),         q.text(s("Fornecedor")),
                              q.money(s("Valor")),       q.text(s("Tipo_Valor")),       q.text(s("Sobre")),
                              q.money(s("Percentual_Total")), q.money(s("valor_desconto")), q.text(s("Nome"))};
    return l;
}

int gravaComissaoContrato(db::Database& db, const ComissaoContrato& c)
{
    db::Params v{{s("contrato"), c.contrato},
                 {s("fornecedor"), c.fornecedor},
                 {s("valor"), c.valor.toVariant()},
                 {s("tipo"), c.tipoValor},
                 {s("sobre"), c.sobre},
                 {s("percentual"), c.percentualTotal.toVariant()},
                 {s("desconto"), c.valorDesconto.toVariant()}};
    if (c.id == 0)
        return db
            .scalar(s("INSERT INTO Rirod_Comis_Contrato (Contrato, Fornecedor, Valor, Tipo_Valor, Sobre, Percentual_Total, "
                      "valor_desconto) VALUES (:contrato, :fornecedor, :valor, :tipo, :sobre, :percentual, :desconto) "
                      "RETURNING Id"),
                    v)
            .toInt();
    v.insert(s("id"), c.id);
    db.exec(s("UPDATE Rirod_Comis_Contrato SET Contrato = :contrato, Fornecedor = :fornecedor, Valor = :valor, "
              "Tipo_Valor = :tipo, Sobre = :sobre, Percentual_Total = :percentual, valor_desconto = :desconto "
              "WHERE Id = :id"),
            v);
    return c.id;
}

void apagaComissaoContrato(db::Database& db, int id)
{
    db.exec(s("DELETE FROM Rirod_Comis_Contrato WHERE Id = :id"), {{s("id"), id}});
}

} // namespace lavrix::contracts::dados
