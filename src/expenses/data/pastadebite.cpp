/*
 * Reads one folder with a single query and copies its row into a PastaDebite. The joins to
 * division type and court are LEFT, so a folder lacking either is still found, and nullopt is left
 * to mean that no folder has the code. The city id comes from a subquery matching state and city
 * name, where MIN picks the lowest id if several match.
 */
#include "expenses/data/pastadebite.h"

#include "platform/db/query.h"
#include "platform/text/texthelpers.h"

namespace lavrix::expenses {

using ::lavrix::text::s;

std::optional<PastaDebite> LePastaDebite(db::Database& db, const QString& pasta)
{
    db::Query q = db.select(s("SELECT P.Codigo_Comp, P.NumPrc1, P.NumPrc2, P.NumPrc3, P.OutraParte, P.Comarca, P.PRConta, "
                              "P.Cliente, P.Setor, P.Descricao, P.num_varas, TV.Descricao AS TipoVara, T.Descricao AS Tribunal, "
                              "P.RefCliente, P.UF, "
                              "(SELECT MIN(C.Id) FROM Rirod_Capitais C WHERE C.UF = P.UF AND C.Cidade = P.Comarca) AS IdCidade "
                              "FROM Rirod_Pastas P "
                              "LEFT JOIN rirod_tipovara TV ON TV.Codigo = P.cod_varas "
                              "LEFT JOIN Rirod_Tribunais T ON T.Codigo = P.Tribunal "
                              "WHERE P.Codigo_Comp = :pasta"),
                            {{s("pasta"), pasta}});
    if (!q.next()) return std::nullopt;
    PastaDebite p;
    p.codigo = q.text(s("Codigo_Comp")).trimmed();
    p.numPrc1 = q.text(s("NumPrc1"));
    p.numPrc2 = q.text(s("NumPrc2"));
    p.numPrc3 = q.text(s("NumPrc3"));
    p.outraParte = q.text(s("OutraParte"));
    p.comarca = q.text(s("Comarca"));
    p.prConta = q.text(s("PRConta")).trimmed();
    p.cliente = q.text(s("Cliente")).trimmed();
    p.setor = q.text(s("Setor")).trimmed();
    p.descricao = q.text(s("Descricao"));
    const QVariant numVara = q.value(s("num_varas"));
    // Number and type are joined, as in 3 and "Cível" giving "3ª Cível"; without a number the
    // division stays empty, even if a type is set.
    if (!numVara.isNull()) p.vara = numVara.toString() + s("ª ") + q.text(s("TipoVara"));
    p.tribunal = q.text(s("Tribunal"));
    p.refCliente = q.text(s("RefCliente"));
    p.uf = q.text(s("UF")).trimmed();
    // A city not found in the list gives null, which toInt() turns into 0.
    p.idCidade = q.value(s("IdCidade")).toInt();
    return p;
}

} // namespace lavrix::expenses
