#include "folders/objects/vinculosobjeto.h"

#include "folders/objects/calculovalorobjeto.h"

#include "platform/db/query.h"
#include "platform/db/sqlcondition.h"
#include "platform/money/exactamount.h"
#include "platform/text/texthelpers.h"

#include <utility>
#include <vector>

namespace lavrix::folders {

Currency ParteVinculo(Currency valorOrigem, double percentual)
{
    return mulDiv(valorOrigem, Currency::fromDouble(percentual), Currency::fromRaw(100 * Currency::Scale));
}

Currency RecalculaVinculosObjeto(db::Database& db, qlonglong destino, double percentual)
{
    db::Transaction tr(db);
    std::vector<std::pair<qlonglong, Currency>> vinculos;
    {
        db::Query q = db.select(QStringLiteral("SELECT Cod, ValorOrigem FROM Rirod_VinculoObj WHERE Id_ObjetoMovDestino = :d "
                                               "ORDER BY Cod"),
                                {{QStringLiteral("d"), destino}});
        while (q.next()) vinculos.emplace_back(q.value(0).toLongLong(), q.money(1));
    }
    Currency soma;
    for (const auto& [cod, origem] : vinculos) {
        const Currency parte = ParteVinculo(origem, percentual);
        db.exec(QStringLiteral("UPDATE Rirod_VinculoObj SET ValorDestino = :v WHERE Cod = :c"),
                {{QStringLiteral("v"), parte.toVariant()}, {QStringLiteral("c"), cod}});
        soma += parte;
    }
    tr.commit();
    return soma > Currency() ? soma : Currency();
}

bool ObjetoEhOrigemVinculo(db::Database& db, qlonglong objeto)
{
    return AlgumObjetoEhOrigemVinculo(db, {objeto});
}

bool AlgumObjetoEhOrigemVinculo(db::Database& db, const QList<qlonglong>& objetos)
{
    if (objetos.isEmpty()) return false;
    QVariantList ids;
    for (qlonglong id : objetos) ids << id;
    const db::SqlCondition c = db::SqlCondition::in(QStringLiteral("Id_ObjetoMovOrigem"), ids);
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_VinculoObj WHERE ") + c.text(), c.params()).toLongLong() > 0;
}

namespace {

using ::lavrix::text::s;

Currency corrigido(FonteIndices& indices, const db::Query& q, const QDate& data, bool automatica)
{
    return CorrigeValorObjeto(indices, q.text(s("moeda_correcao")).trimmed(), q.date(s("Dt_RefValor")),
                              q.money(s("ValorObj")), data, automatica);
}

} // namespace

QList<CandidatoVinculo> CandidatosVinculo(db::Database& db, qlonglong destino, const QString& pasta,
                                          FonteIndices& indices, const QDate& data)
{
    const bool automatica = LeAjustesCalculoObjeto(db).correcaoAutomatica;
    db::Query q = db.select(s("SELECT M.Id_ObjetoMov, O.Descricao, M.ValorObj, M.Dt_RefValor, M.moeda_correcao "
                              "FROM Rirod_ObjetosMov M LEFT JOIN Rirod_Objetos O ON O.Codigo = M.Objeto "
                              "WHERE M.Codigo_Comp = :pasta AND COALESCE(M.ValorPercent, 0) = 0 AND M.Id_ObjetoMov <> :d "
                              "AND NOT EXISTS (SELECT 1 FROM Rirod_VinculoObj L WHERE L.Id_ObjetoMovDestino = :d "
                              "AND L.Id_ObjetoMovOrigem = M.Id_ObjetoMov) "
                              "ORDER BY O.Descricao, M.Id_ObjetoMov"),
                            {{s("pasta"), pasta}, {s("d"), destino}});
    QList<CandidatoVinculo> r;
    while (q.next())
        r.append({q.toLongLong(s("Id_ObjetoMov")), q.text(s("Descricao")), q.money(s("ValorObj")),
                  corrigido(indices, q, data, automatica)});
    return r;
}

QList<VinculoObjeto> VinculosDoObjeto(db::Database& db, qlonglong destino, double percentual, FonteIndices& indices,
                                      const QDate& data)
{
    const bool automatica = LeAjustesCalculoObjeto(db).correcaoAutomatica;
    db::Query q = db.select(s("SELECT L.Cod, L.ValorOrigem, L.ValorDestino, O.Descricao, M.ValorObj, M.Dt_RefValor, "
                              "M.moeda_correcao FROM Rirod_VinculoObj L "
                              "JOIN Rirod_ObjetosMov M ON M.Id_ObjetoMov = L.Id_ObjetoMovOrigem "
                              "LEFT JOIN Rirod_Objetos O ON O.Codigo = M.Objeto "
                              "WHERE L.Id_ObjetoMovDestino = :d ORDER BY L.Cod"),
                            {{s("d"), destino}});
    QList<VinculoObjeto> r;
    while (q.next()) {
        VinculoObjeto v;
        v.cod = q.toLongLong(s("Cod"));
        v.objeto = q.text(s("Descricao"));
        v.valorOrigem = q.money(s("ValorOrigem"));
        v.valorDestino = q.money(s("ValorDestino"));
        v.corrigido = corrigido(indices, q, data, automatica);
        v.corrigidoDestino = ParteVinculo(v.corrigido, percentual);
        r.append(v);
    }
    return r;
}

void VinculaObjeto(db::Database& db, qlonglong destino, qlonglong origem, double percentual)
{
    const Currency valor = Currency::fromVariant(
        db.scalar(s("SELECT ValorObj FROM Rirod_ObjetosMov WHERE Id_ObjetoMov = :o"), {{s("o"), origem}}));
    db.exec(s("INSERT INTO Rirod_VinculoObj (Id_ObjetoMovDestino, Id_ObjetoMovOrigem, ValorOrigem, ValorDestino) "
              "VALUES (:d, :o, :vo, :vd)"),
            {{s("d"), destino},
             {s("o"), origem},
             {s("vo"), valor.toVariant()},
             {s("vd"), ParteVinculo(valor, percentual).toVariant()}});
}

void DesvinculaObjeto(db::Database& db, qlonglong destino, qlonglong cod)
{
    db.exec(s("DELETE FROM Rirod_VinculoObj WHERE Cod = :c AND Id_ObjetoMovDestino = :d"), {{s("c"), cod}, {s("d"), destino}});
}

Currency GravaValorVinculos(db::Database& db, qlonglong destino)
{
    db::Transaction tr(db);
    const Currency soma = Currency::fromVariant(db.scalar(
        s("SELECT SUM(ValorDestino) FROM Rirod_VinculoObj WHERE Id_ObjetoMovDestino = :d"), {{s("d"), destino}}));
    const Currency valor = soma > Currency() ? soma : Currency();
    db.exec(s("UPDATE Rirod_ObjetosMov SET ValorObj = :v WHERE Id_ObjetoMov = :d"),
            {{s("v"), valor.toVariant()}, {s("d"), destino}});
    tr.commit();
    return valor;
}

QString DescricaoObjetoMov(db::Database& db, qlonglong id)
{
    return db.scalar(s("SELECT O.Descricao FROM Rirod_ObjetosMov M JOIN Rirod_Objetos O ON O.Codigo = M.Objeto "
                       "WHERE M.Id_ObjetoMov = :id"),
                     {{s("id"), id}})
        .toString();
}

} // namespace lavrix::folders
