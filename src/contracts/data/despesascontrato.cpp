/*
 * Loads, saves and deletes a contract's expense rows in Rirod_Desp_Contrato and looks up the
 * expense types they name in Rirod_TipoDebite. A row travels as a DespesaContrato: the load fills
 * it, the caller changes it and the save sends it back, where id 0 selects an insert and another
 * id an update. Nothing is kept between calls and no transaction is opened here, so a caller that
 * needs several writes to stand or fall together has to open one.
 */
#include "contracts/data/despesascontrato.h"

#include "platform/db/query.h"
#include "platform/text/texthelpers.h"

namespace lavrix::contracts {

using ::lavrix::text::s;

// The position in the list is the number stored in Desp_Tipo: despTipo 2 shows "Limite p/ Pessoa
// Mes" and 7 shows "Cobrar Quantidade Maior". Reordering or inserting a caption in the middle
// would relabel rows already saved.
QStringList legendasValorDespesa()
{
    return {s("Livre"),
            s("Limite p/ Pessoa Dia"),
            s("Limite p/ Pessoa Mes"),
            s("Limite p/ Pessoa Ano"),
            s("Limite por Debite Total"),
            s("LImite por Debite Unitário"),
            s("Cobrar Quantidade Menor"),
            s("Cobrar Quantidade Maior")};
}

namespace dados {

QList<DespesaContrato> despesasContrato(db::Database& db, const QString& contrato)
{
    QList<DespesaContrato> l;
    // The LEFT JOIN keeps an expense whose code has no row in Rirod_TipoDebite; an inner join
    // would drop it from the list.
    db::Query q = db.select(s("SELECT d.DCT_Id, d.Contrato, d.Codigo, d.Aut_desp, d.Desp_Tipo, d.Valor, d.Quantidade, "
                              "d.ValorCliente, t.Descricao FROM Rirod_Desp_Contrato d "
                              "LEFT JOIN Rirod_TipoDebite t ON t.Codigo = d.Codigo "
                              "WHERE d.Contrato = :c ORDER BY d.DCT_Id"),
                            {{s("c"), contrato}});
    while (q.next()) {
        DespesaContrato d;
        d.id = q.toInt(s("DCT_Id"));
        d.contrato = q.text(s("Contrato"));
        d.codigo = q.text(s("Codigo"));
        d.autDesp = q.text(s("Aut_desp"));
        d.despTipo = q.toInt(s("Desp_Tipo"));
        d.valor = q.money(s("Valor"));
        d.quantidade = q.money(s("Quantidade"));
        d.valorCliente = q.money(s("ValorCliente"));
        d.descricao = q.text(s("Descricao"));
        l << d;
    }
    return l;
}

int gravaDespesaContrato(db::Database& db, const DespesaContrato& d)
{
    // Both statements share these values. The description is left out because it belongs to the
    // expense type.
    db::Params p{{s("contrato"), d.contrato},          {s("codigo"), d.codigo},
                 {s("aut"), d.autDesp},                {s("tipo"), d.despTipo},
                 {s("valor"), d.valor.toVariant()},    {s("quantidade"), d.quantidade.toVariant()},
                 {s("cliente"), d.valorCliente.toVariant()}};
    if (d.id == 0)
        return db
            .scalar(s("INSERT INTO Rirod_Desp_Contrato (Contrato, Codigo, Aut_desp, Desp_Tipo, Valor, Quantidade, "
                      "ValorCliente) VALUES (:contrato, :codigo, :aut, :tipo, :valor, :quantidade, :cliente) "
                      "RETURNING DCT_Id"),
                    p)
            .toInt();
    // The key is added after the insert branch because the INSERT has no :id placeholder.
    p.insert(s("id"), d.id);
    db.exec(s("UPDATE Rirod_Desp_Contrato SET Contrato = :contrato, Codigo = :codigo, Aut_desp = :aut, "
              "Desp_Tipo = :tipo, Valor = :valor, Quantidade = :quantidade, ValorCliente = :cliente "
              "WHERE DCT_Id = :id"),
            p);
    return d.id;
}

void apagaDespesaContrato(db::Database& db, int id)
{
    db.exec(s("DELETE FROM Rirod_Desp_Contrato WHERE DCT_Id = :id"), {{s("id"), id}});
}

QList<TipoDebite> tiposDebiteAtivos(db::Database& db)
{
    QList<TipoDebite> l;
    // A code ending in "." is a group and is filtered out: "01." is dropped while "01.02" stays.
    // Codigo settles the order of equal descriptions.
    db::Query q = db.select(s("SELECT Codigo, Descricao FROM Rirod_TipoDebite WHERE Status = 'Ativo' "
                              "AND Codigo NOT LIKE '%.' ORDER BY Descricao, Codigo"));
    while (q.next()) l << TipoDebite{q.text(s("Codigo")), q.text(s("Descricao"))};
    return l;
}

// Does not filter on Status, unlike tiposDebiteAtivos, so an expense saved under a type since made
// inactive still finds its description.
QString descricaoTipoDebite(db::Database& db, const QString& codigo)
{
    return db.scalar(s("SELECT Descricao FROM Rirod_TipoDebite WHERE Codigo = :c"), {{s("c"), codigo}}).toString();
}

} // namespace dados
} // namespace lavrix::contracts
