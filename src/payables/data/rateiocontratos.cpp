/*
 * Stores how a record's value is divided among contracts, one row per share, and answers the
 * questions needed to check a share. SomaCotasContrato gives the total of the saved shares and
 * LeRegistroContrato the record's value and client; comparing them is left to the caller, since
 * GravaCotaContrato saves what it is given.
 */
#include "payables/data/rateiocontratos.h"

#include "platform/db/query.h"
#include "platform/text/texthelpers.h"

namespace lavrix::payables {

using ::lavrix::text::s;

QList<CotaContrato> CotasContrato(db::Database& db, int cprIdent)
{
    QList<CotaContrato> cotas;
    db::Query q = db.select(s("SELECT Codigo, CodContrato, Valor FROM Rirod_RateioCPRContrato WHERE CPRIdent = :c "
                              "ORDER BY Codigo"),
                            {{s("c"), cprIdent}});
    while (q.next()) cotas << CotaContrato{q.toInt(s("Codigo")), q.text(s("CodContrato")), q.money(s("Valor"))};
    return cotas;
}

// SUM over no rows is null, so COALESCE makes a record without shares total 0.
Currency SomaCotasContrato(db::Database& db, int cprIdent)
{
    return Currency::fromVariant(db.scalar(
        s("SELECT COALESCE(SUM(Valor), 0) FROM Rirod_RateioCPRContrato WHERE CPRIdent = :c"), {{s("c"), cprIdent}}));
}

int GravaCotaContrato(db::Database& db, int cprIdent, const CotaContrato& cota)
{
    db::Params p{{s("c"), cprIdent}, {s("k"), cota.contrato}, {s("v"), cota.valor.toVariant()}};
    // RETURNING hands back the new row's key from the insert itself, with no second query.
    if (cota.codigo == 0)
        return db
            .scalar(s("INSERT INTO Rirod_RateioCPRContrato (CPRIdent, CodContrato, Valor) VALUES (:c, :k, :v) "
                      "RETURNING Codigo"),
                    p)
            .toInt();
    p.insert(s("id"), cota.codigo);
    // The CPRIdent condition keeps a share from being changed through a record it does not belong
    // to.
    db.exec(s("UPDATE Rirod_RateioCPRContrato SET CodContrato = :k, Valor = :v WHERE Codigo = :id AND CPRIdent = :c"), p);
    return cota.codigo;
}

void ApagaCotaContrato(db::Database& db, int codigo)
{
    db.exec(s("DELETE FROM Rirod_RateioCPRContrato WHERE Codigo = :id"), {{s("id"), codigo}});
}

void ApagaCotasContrato(db::Database& db, int cprIdent)
{
    db.exec(s("DELETE FROM Rirod_RateioCPRContrato WHERE CPRIdent = :c"), {{s("c"), cprIdent}});
}

bool ContratoDoCliente(db::Database& db, const QString& contrato, const QString& cliente)
{
    // Both values are compared as given, without trimming.
    return db.scalar(s("SELECT COUNT(*) FROM Rirod_Contratos WHERE Numero = :k AND Cliente = :c"),
                     {{s("k"), contrato}, {s("c"), cliente}})
               .toInt() > 0;
}

std::optional<RegistroContrato> LeRegistroContrato(db::Database& db, int cprIdent)
{
    db::Query q = db.select(s("SELECT Cliente, Valor FROM Rirod_ContaPR WHERE Cpr_ident = :c"), {{s("c"), cprIdent}});
    // An empty result means the record does not exist, which differs from a record whose Valor is
    // 0.
    if (!q.next()) return std::nullopt;
    return RegistroContrato{q.text(s("Cliente")), q.money(s("Valor"))};
}

} // namespace lavrix::payables
