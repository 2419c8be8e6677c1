/*
 * Runs fixed SELECTs on the movement-code, lawyer and folder tables and copies the rows into plain
 * structs. The functions keep no state and do not call each other; each works on the connection
 * its caller passes. Columns are read by position, so a SELECT's column order and the order of the
 * struct's members must change together.
 */
#include "agenda/data/consultasordemservico.h"

#include "platform/db/query.h"
#include "platform/text/texthelpers.h"

namespace lavrix::agenda {

namespace {
using ::lavrix::text::s;
} // namespace

QList<TipoServicoOS> TiposServicoOS(db::Database& db, bool somenteUsarOS)
{
    QList<TipoServicoOS> tipos;
    // The pattern '%.' matches codes that end in a dot, so '12.' is left out and '12.3' is kept.
    db::Query q = db.select(s("SELECT Codigo, Descricao, Status, AptoProtocolo FROM Rirod_CodMov WHERE Codigo NOT LIKE '%.'") +
                            s(somenteUsarOS ? " AND UsarOS = 1" : "") + s(" ORDER BY Descricao"));
    while (q.next())
        tipos.append({q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toInt() != 0});
    return tipos;
}

QList<ItemLista> AdvogadosAtivosOS(db::Database& db, bool backOffice)
{
    QList<ItemLista> itens;
    db::Query q = db.select(s("SELECT Codigo, Nome FROM Rirod_Advogado WHERE Status = 'Ativo'") +
                            s(backOffice ? " AND RecebeOSBackOffice = 1" : "") + s(" ORDER BY Nome"));
    while (q.next()) itens.append({q.value(0).toString(), q.value(1).toString()});
    return itens;
}

QList<AdvogadoCidade> AdvogadosAtivosComCidade(db::Database& db)
{
    QList<AdvogadoCidade> lista;
    db::Query q = db.select(s("SELECT Codigo, Nome, Cidade FROM Rirod_Advogado WHERE Status = 'Ativo' ORDER BY Nome"));
    while (q.next()) lista.append({q.value(0).toString(), q.value(1).toString(), q.value(2).toString()});
    return lista;
}

std::optional<PastaOrdemServico> PastaDaOrdemServico(db::Database& db, int movimento, const QString& pasta)
{
    // A positive movement decides alone: pasta is then ignored, even when the movement finds no
    // folder and the answer is nullopt. Both SELECTs list the same five columns in the same order
    // because one block below reads either result.
    db::Query q = movimento > 0
                      ? db.select(s("SELECT p.Status, p.Comarca, p.UF, p.StatusPrc, p.Codigo_Comp FROM Rirod_Pastas p "
                                    "JOIN Rirod_ProcMov m ON m.Codigo_Comp = p.Codigo_Comp WHERE m.Ident = :m"),
                                  {{s("m"), movimento}})
                      : db.select(s("SELECT Status, Comarca, UF, StatusPrc, Codigo_Comp FROM Rirod_Pastas WHERE Codigo_Comp = :p"),
                                  {{s("p"), pasta}});
    if (!q.next()) return std::nullopt;
    return PastaOrdemServico{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                             q.value(4).toString()};
}

} // namespace lavrix::agenda
