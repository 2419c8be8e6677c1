/*
 * Finds the receivables of a contract invoice and undoes the marks its billing left in other
 * tables. Both reads share one SELECT and one row mapper, so they return the same fields. The
 * writes are independent statements, and links are marked as cancelled, not deleted, so
 * DesmarcaMovimentosFatura finds them before or after CancelaVinculosFatura.
 */
#include "billing/data/cancelamentofatcontdados.h"

#include "platform/db/query.h"
#include "platform/text/texthelpers.h"

namespace lavrix::billing::dados {

using ::lavrix::text::s;

namespace {

// Left joins keep a receivable whose client, sector or entry type is missing. The aliases separate
// two columns both called Descricao, and the mapper reads them by those names.
const char* const kSelectCancelavel =
    "SELECT c.Cpr_ident, c.Tipodoc, c.Numdoc, c.Cliente, f.Nome, st.Descricao AS SetorDesc, c.Tipolan, "
    "tl.Descricao AS TipolanDesc, c.Valor, c.Dt_aceite, c.Dt_Progr, c.Dt_Vencim, c.Status FROM Rirod_ContaPR c "
    "LEFT JOIN Rirod_CliFor f ON f.Codigo = c.Cliente LEFT JOIN Rirod_Setor st ON st.Codigo = c.Centro "
    "LEFT JOIN Rirod_TipoLan tl ON tl.Codigo = c.Tipolan ";

FaturaCancelavel faturaCancelavelDaLinha(const db::Query& q)
{
    FaturaCancelavel f;
    f.cprIdent = q.toInt(s("Cpr_ident"));
    f.tipodoc = q.text(s("Tipodoc"));
    f.numdoc = q.text(s("Numdoc"));
    f.cliente = q.text(s("Cliente"));
    f.nomeCliente = q.text(s("Nome"));
    f.setor = q.text(s("SetorDesc"));
    f.tipolan = q.text(s("Tipolan"));
    f.nomeTipolan = q.text(s("TipolanDesc"));
    f.valor = q.money(s("Valor"));
    f.competencia = q.dateTime(s("Dt_aceite")).date();
    f.programacao = q.dateTime(s("Dt_Progr")).date();
    f.vencimento = q.dateTime(s("Dt_Vencim")).date();
    f.status = q.toInt(s("Status"));
    return f;
}

} // namespace

// The number alone selects, so receivables of several clients can come back. COALESCE keeps rows
// with a null Status, which a bare "<> 5" would drop.
std::vector<FaturaCancelavel> FaturasParaCancelar(db::Database& db, const QString& numero)
{
    db::Query q = db.select(QLatin1String(kSelectCancelavel) +
                                s("WHERE c.Tipo = 'R' AND c.Tipodoc IN ('FAT', 'SRD') AND c.Numdoc = :n "
                                  "AND COALESCE(c.Status, 0) <> 5 ORDER BY c.Cpr_ident"),
                            {{s("n"), numero}});
    std::vector<FaturaCancelavel> out;
    while (q.next()) out.push_back(faturaCancelavelDaLinha(q));
    return out;
}

// Applies no status or type filter, so an already cancelled receivable is returned too; its status
// field tells.
std::optional<FaturaCancelavel> LeFaturaCancelavel(db::Database& db, int cprIdent)
{
    db::Query q = db.select(QLatin1String(kSelectCancelavel) + s("WHERE c.Cpr_ident = :id"), {{s("id"), cprIdent}});
    if (!q.next()) return std::nullopt;
    return faturaCancelavelDaLinha(q);
}

void CancelaReceitaFatura(db::Database& db, int cprIdent)
{
    db.exec(s("UPDATE Rirod_ContaPR SET Status = 5 WHERE Cpr_ident = :id"), {{s("id"), cprIdent}});
}

void DesmarcaMovimentosFatura(db::Database& db, int cprIdent, const QString& numero, const QString& cliente)
{
    // One link row of any status is enough to choose this route, and the client's folders are then
    // not searched.
    if (db.scalar(s("SELECT 1 FROM Rirod_FatProc_Assoc WHERE Cpr_Ident = :id"), {{s("id"), cprIdent}}).isValid()) {
        // The Fatura test spares a movement that now carries another number: linked to this
        // receivable but marked "20" while "10" is cancelled, it stays billed.
        db.exec(s("UPDATE Rirod_ProcMov SET faturada = 0 WHERE Fatura = :n AND Ident IN "
                  "(SELECT IdentProcMov FROM Rirod_FatProc_Assoc WHERE Cpr_Ident = :id AND IdentProcMov IS NOT NULL)"),
                {{s("id"), cprIdent}, {s("n"), numero}});
        return;
    }
    db.exec(s("UPDATE Rirod_ProcMov SET faturada = 0 WHERE Fatura = :n AND Codigo_Comp IN "
              "(SELECT Codigo_Comp FROM Rirod_Pastas WHERE Cliente = :c)"),
            {{s("n"), numero}, {s("c"), cliente}});
}

void CancelaMesesFatMinimo(db::Database& db, int cprIdent)
{
    db.exec(s("UPDATE Rirod_FatMinimo_CPR SET Cancelada = 1 WHERE Cpr_Ident = :id"), {{s("id"), cprIdent}});
}

void CancelaVinculosFatura(db::Database& db, int cprIdent, const QString& usuario)
{
    // now() is SQL text evaluated by the server, so it is concatenated, while the user's name is
    // bound as a parameter.
    db.exec(s("UPDATE Rirod_FatProc_Assoc SET StatusFatura = 'Cancelada', UsuarioCancelamento = :u, DataCancelamento = ") +
                db.dialect().now() + s(" WHERE Cpr_Ident = :id"),
            {{s("u"), usuario}, {s("id"), cprIdent}});
}

} // namespace lavrix::billing::dados
