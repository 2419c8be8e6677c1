/*
 * Fills one flat record for the party document from up to two independent queries, the party row
 * first and then the folder joined to its client. A query that finds no row leaves its own fields
 * at their defaults and does not stop the other.
 */
#include "documents/data/reldocworddados.h"

#include "platform/db/query.h"

namespace lavrix::documents {

DadosRelDocWord LeDadosRelDocWord(db::Database& db, const QString& parte, const QString& pasta)
{
    DadosRelDocWord d;
    db::Query p = db.select(QStringLiteral("SELECT Codigo, Descricao, DataNasc, NomePai, NomeMae, NumCI, DataExp, OrgExp, Endereco, "
                                           "Bairro, Cidade, UF, Cep, Fone FROM Rirod_Outra_Parte WHERE Codigo = :cnpjcpf"),
                            {{QStringLiteral("cnpjcpf"), parte}});
    if (p.next()) {
        d.codigo = p.text(QStringLiteral("Codigo"));
        d.descricao = p.text(QStringLiteral("Descricao"));
        d.dataNasc = p.date(QStringLiteral("DataNasc"));
        d.nomePai = p.text(QStringLiteral("NomePai"));
        d.nomeMae = p.text(QStringLiteral("NomeMae"));
        d.numCi = p.text(QStringLiteral("NumCI"));
        d.dataExp = p.date(QStringLiteral("DataExp"));
        d.orgExp = p.text(QStringLiteral("OrgExp"));
        d.endereco = p.text(QStringLiteral("Endereco"));
        d.bairro = p.text(QStringLiteral("Bairro"));
        d.cidade = p.text(QStringLiteral("Cidade"));
        d.uf = p.text(QStringLiteral("UF"));
        d.cep = p.text(QStringLiteral("Cep"));
        d.fone = p.text(QStringLiteral("Fone"));
    }
    // Without a folder code the second query is skipped, and the party data read so far is
    // returned.
    if (pasta.isEmpty()) return d;
    // The LEFT JOIN keeps the folder row when the view has no such client, so the observation is
    // still read. Cidade here is the client's and goes to cidadeCliente, apart from the party's
    // cidade.
    db::Query f = db.select(QStringLiteral("SELECT P.Obs, C.Razao, C.Cidade FROM Rirod_Pastas P "
                                           "LEFT JOIN VW_Rirod_Clientes C ON C.Codigo = P.Cliente WHERE P.Codigo_Comp = :p"),
                            {{QStringLiteral("p"), pasta}});
    if (f.next()) {
        d.obs = f.text(QStringLiteral("Obs"));
        d.empresa = f.text(QStringLiteral("Razao"));
        d.cidadeCliente = f.text(QStringLiteral("Cidade"));
    }
    return d;
}

} // namespace lavrix::documents
