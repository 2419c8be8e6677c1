#include "contracts/data/carenciasetorcontrato.h"

#include "platform/db/query.h"
#include "platform/text/texthelpers.h"

namespace lavrix::contracts::dados {

using ::lavrix::text::s;

QList<CarenciaSetorContrato> carenciasSetorContrato(db::Database& db, const QString& contrato)
{
    QList<CarenciaSetorContrato> l;
    db::Query q = db.select(s("SELECT c.Num_id, c.Contrato, c.Setor_Custo, c.CarenciaH, s.Descricao FROM Rirod_ContSetorCar c "
                              "LEFT JOIN Rirod_Setor s ON s.Codigo = c.Setor_Custo WHERE c.Contrato = :c ORDER BY c.Num_id"),
                            {{s("c"), contrato}});
    while (q.next())
        l << CarenciaSetorContrato{q.toInt(s("Num_id")), q.text(s("Contrato")), q.text(s("Setor_Custo")),
                                   q.toInt(s("CarenciaH")), q.text(s("Descricao"))};
    return l;
}

int gravaCarenciaSetorContrato(db::Database& db, const CarenciaSetorContrato& c)
{
    db::Params v{{s("contrato"), c.contrato}, {s("setor"), c.setorCusto}, {s("horas"), c.carenciaH}};
    if (c.id == 0)
        return db
            .scalar(s("INSERT INTO Rirod_ContSetorCar (Contrato, Setor_Custo, CarenciaH) VALUES (:contrato, :setor, :horas) "
                      "RETURNING Num_id"),
                    v)
            .toInt();
    v.insert(s("id"), c.id);
    db.exec(s("UPDATE Rirod_ContSetorCar SET Contrato = :contrato, Setor_Custo = :setor, CarenciaH = :horas "
              "WHERE Num_id = :id"),
            v);
    return c.id;
}

void apagaCarenciasSetorContrato(db::Database& db, const QList<int>& ids)
{
    db::Transaction t(db);
    for (int id : ids) db.exec(s("DELETE FROM Rirod_ContSetorCar WHERE Num_id = :id"), {{s("id"), id}});
    t.commit();
}

QList<std::pair<QString, QString>> setoresCusto(db::Database& db, bool soAtivos)
{
    QList<std::pair<QString, QString>> l;
    db::Query q = db.select(s("SELECT Codigo, Descricao FROM Rirod_Setor WHERE Codigo NOT LIKE '%.'") +
                            (soAtivos ? s(" AND Ativo = 1") : QString()) + s(" ORDER BY Descricao, Codigo"));
    while (q.next()) l.append({q.text(s("Codigo")), q.text(s("Descricao"))});
    return l;
}

} // namespace lavrix::contracts::dados
