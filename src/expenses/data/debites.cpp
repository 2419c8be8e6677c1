/*
 * Writes a new expense and reads the facts that decide whether a stored one may be deleted.
 * InsereDebite derives the totals with CalculaTotaisDebite, binds them with the record's fields
 * and takes the number from the INSERT itself. LeDebiteExclusao condenses payment, status and
 * apportionment links into one struct and leaves the decision to its caller.
 */
#include "expenses/data/debites.h"

#include "platform/db/nullvalue.h"
#include "platform/text/texthelpers.h"

namespace lavrix::expenses {

using ::lavrix::text::s;

namespace {

using db::textoOuNulo;

} // namespace

int InsereDebite(db::Database& db, const NovoDebite& d)
{
    // The quantity stored is the one in t, not d.quantidade, so that it agrees with the totals
    // computed with it.
    const TotaisDebite t = CalculaTotaisDebite(d.quantidade, d.valorUnitarioAdv, d.valorUnitarioCliente);
    // Unset values are bound as null, not zero: mov and idCont of 0 or less, invalid dates, unset
    // optionals. An empty moeda becomes R$. DebPago depends on tipoDocPag alone, so a numDocPag or
    // dataPag given without it is stored on an expense marked N.
    db::Params p{
        {s("advogado"), d.advogado},
        {s("advServ"), textoOuNulo(d.advServ)},
        {s("cliente"), d.cliente},
        {s("data"), d.data.isValid() ? QVariant(d.data.startOfDay()) : QVariant()},
        {s("tipo"), d.tipo},
        {s("tipoDeb"), textoOuNulo(d.tipoDeb)},
        {s("obs"), textoOuNulo(d.obs)},
        {s("hist"), textoOuNulo(d.hist)},
        {s("status"), d.status},
        {s("setor"), textoOuNulo(d.setor)},
        {s("unidade"), textoOuNulo(d.unidade)},
        {s("pasta"), textoOuNulo(d.pasta)},
        {s("mov"), d.mov > 0 ? QVariant(d.mov) : QVariant()},
        {s("prConta"), textoOuNulo(d.prConta)},
        {s("solicitante"), textoOuNulo(d.solicitante)},
        {s("quantidade"), t.quantidade.toVariant()},
        {s("unitAdv"), d.valorUnitarioAdv.toVariant()},
        {s("valorAdv"), t.valorAdv.toVariant()},
        {s("unitCli"), d.valorUnitarioCliente.toVariant()},
        {s("valorT"), t.valorT.toVariant()},
        {s("moeda"), d.moeda.isEmpty() ? s("R$") : d.moeda},
        {s("usuario"), d.usuario},
        {s("idCont"), d.idCont > 0 ? QVariant(d.idCont) : QVariant()},
        {s("debPago"), d.tipoDocPag.isEmpty() ? s("N") : s("S")},
        {s("tipoDocPag"), textoOuNulo(d.tipoDocPag)},
        {s("numDocPag"), textoOuNulo(d.numDocPag)},
        {s("dataPag"), d.dataPag.isValid() ? QVariant(d.dataPag.startOfDay()) : QVariant()},
        {s("agtId"), d.agtId ? QVariant(*d.agtId) : QVariant()},
        {s("valorFaturar"), d.valorFaturar ? d.valorFaturar->toVariant() : QVariant()},
    };
    // RETURNING hands back the identity in the same statement, so no second query has to look for
    // the new row. Revisado_DB is a literal 0, not a parameter.
    return db
        .scalar(s("INSERT INTO Rirod_Debite (Advogado, AdvServ, Cliente, Data, Tipo, TipoDeb, Obs, Hist, Status, DebPago, "
                  "Setor, Unidade, Pasta, Mov, PRConta, Solicitante, Quantidade, ValorUnitario_Adv, Valor_Adv, "
                  "ValorUnitarioCliente, ValorT, moeda, Revisado_DB, Usuario, Id_Cont, TipoDocPag, NumDocPag, DataPag, AGT_Id, "
                  "ValorFaturar) "
                  "VALUES (:advogado, :advServ, :cliente, :data, :tipo, :tipoDeb, :obs, :hist, :status, :debPago, "
                  ":setor, :unidade, :pasta, :mov, :prConta, :solicitante, :quantidade, :unitAdv, :valorAdv, "
                  ":unitCli, :valorT, :moeda, 0, :usuario, :idCont, :tipoDocPag, :numDocPag, :dataPag, :agtId, "
                  ":valorFaturar) RETURNING Numero"),
                p)
        .toInt();
}

std::optional<DebiteExclusao> LeDebiteExclusao(db::Database& db, int numero)
{
    // A link counts as apportioned when either Ident_Rat key is filled. The cast to text lets null
    // and blank be tested alike; a key of 0 becomes '0' and therefore still counts.
    db::Query q = db.select(s("SELECT d.DebPago, d.Status, "
                              "(SELECT COUNT(*) FROM Rirod_Debite_Assoc a WHERE a.Cod_Debite = d.Numero AND "
                              "(COALESCE(TRIM(CAST(a.Ident_Rat_Cpr AS VARCHAR(30))), '') <> '' OR "
                              "COALESCE(TRIM(CAST(a.Ident_Rat_Bx AS VARCHAR(30))), '') <> '')) "
                              "FROM Rirod_Debite d WHERE d.Numero = :numero"),
                            {{s("numero"), numero}});
    if (!q.next()) return std::nullopt;
    DebiteExclusao e;
    e.debPago = q.value(0).toString();
    e.status = q.value(1).toInt();
    e.geradoPorRateio = q.value(2).toInt() > 0;
    return e;
}

} // namespace lavrix::expenses
