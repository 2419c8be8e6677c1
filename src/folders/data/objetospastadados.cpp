#include "folders/data/objetospastadados.h"

#include "platform/dataset/recordset.h"
#include "platform/db/query.h"
#include "platform/text/texthelpers.h"

namespace lavrix::folders {

using ::lavrix::text::s;

void PreparaListasObjetosPasta(db::Database& db, const ListasObjetosPasta& listas)
{
    const auto lista = [&](db::RecordSet* rs, const QString& sql) {
        rs->setDatabase(db);
        rs->setSql(sql);
        rs->setReadOnly(true);
    };
    lista(listas.objetos, s("SELECT Codigo, Descricao, Status FROM Rirod_Objetos WHERE Codigo NOT LIKE '%.' ORDER BY Descricao"));
    lista(listas.decisoes, s("SELECT Codigo, Descricao FROM Rirod_Decisoes WHERE Codigo NOT LIKE '%.' ORDER BY Descricao"));
    lista(listas.tribunais, s("SELECT Codigo, Descricao FROM Rirod_Tribunais WHERE Codigo NOT LIKE '%.' ORDER BY Descricao"));
    lista(listas.psucesso, s("SELECT Codigo FROM Rirod_P_Sucesso ORDER BY Codigo"));
    lista(listas.moedas, s("SELECT Simbolo, Descricao FROM Rirod_Moeda WHERE Simbolo IS NOT NULL ORDER BY Descricao"));
    lista(listas.outrasPartes, s("SELECT P.Id, O.Descricao FROM Rirod_OutraParte_Pasta P "
                                 "LEFT JOIN Rirod_Outra_Parte O ON O.I_Cod = P.Id_OutraParte "
                                 "WHERE P.Codigo_Comp = :pasta ORDER BY O.Descricao"));
    listas.outrasPartes->setParam(s("pasta"), QString());
}

QVariant ProcessoPrincipalDaPasta(db::Database& db, const QString& pasta)
{
    return db.scalar(s("SELECT D_Codigo FROM Rirod_Distribuicao WHERE Codigo_Comp = :p ORDER BY D_Atual DESC, D_Codigo DESC"),
                     {{s("p"), pasta}});
}

QVariant ProcessoAtualDaPasta(db::Database& db, const QString& pasta)
{
    return db.scalar(s("SELECT D_Codigo FROM Rirod_Distribuicao WHERE Codigo_Comp = :p AND D_Atual = 1 ORDER BY D_Codigo DESC"),
                     {{s("p"), pasta}});
}

QVariant MarcaProcessoAtualDaPasta(db::Database& db, const QString& pasta)
{
    return db.scalar(s("SELECT D_Atual FROM Rirod_Distribuicao WHERE Codigo_Comp = :p ORDER BY D_Atual DESC, D_Codigo DESC"),
                     {{s("p"), pasta}});
}

QList<Currency> ValoresOrigemDoVinculo(db::Database& db, qlonglong idDestino)
{
    QList<Currency> valores;
    db::Query q = db.select(s("SELECT ValorOrigem FROM Rirod_VinculoObj WHERE Id_ObjetoMovDestino = :d"), {{s("d"), idDestino}});
    while (q.next()) valores << q.money(0);
    return valores;
}

QVariant IdPossibilidadeSucesso(db::Database& db, const QString& codigo)
{
    return db.scalar(s("SELECT PS_Id FROM Rirod_P_Sucesso WHERE Codigo = :c"), {{s("c"), codigo}});
}

} // namespace lavrix::folders
