/*
 * Builds the time-sheet queries of a record or project as text plus bound values, and reads a
 * project's description. ConsultaFichasRateioCPR runs nothing: it joins the shared column list,
 * the condition of the chosen view and the order by number, and the caller executes the result.
 */
#include "payables/data/fichasrateiocpr.h"

#include "platform/db/query.h"
#include "platform/text/texthelpers.h"

namespace lavrix::payables {

using ::lavrix::text::s;

namespace fichasrateiocprdados {

// Ends at WHERE, so a condition must follow. The inner join on the client drops sheets whose
// client is not registered; the left joins keep sheets without a matching lawyer, type, sector or
// unit.
const char* const kColunasFichasRateio =
    "SELECT F.Numero, F.Data, F.Tempo, F.Advogado, V.Nome AS NomeAdv, F.Tipo, C.Descricao AS DescTipo, F.Cliente,"
    " CF.Nome AS NomeCli, F.ValorT, F.Setor, SE.Descricao AS NomeSetor, F.Unidade, UN.Descricao AS NomeUnd,"
    " F.Cpr_Ident_Fixa"
    " FROM Rirod_FichaT F JOIN Rirod_CliFor CF ON CF.Codigo = F.Cliente"
    " LEFT JOIN Rirod_Advogado V ON V.Codigo = F.Advogado LEFT JOIN Rirod_Codigo C ON C.Codigo = F.Tipo"
    " LEFT JOIN Rirod_Setor SE ON SE.Codigo = F.Setor LEFT JOIN Rirod_Unidade UN ON UN.Codigo = F.Unidade WHERE ";

// Left open after Cpr_Ident: the user adds the comparison and the closing parenthesis. In
// FixadasEFaturadas, "= :cpr2))" closes this subquery and then the OR group.
const char* const kFaturadas =
    "F.Numero IN (SELECT A.Num_FichaT FROM Rirod_Faturamento_Assoc A WHERE A.Num_FichaT IS NOT NULL"
    " AND A.Usuario_Cancelamento IS NULL AND A.Cpr_Ident ";

} // namespace fichasrateiocprdados

ConsultaBaixas ConsultaFichasRateioCPR(VisaoFichasRateio visao, int cprIdent, int idProjeto)
{
    using namespace fichasrateiocprdados;
    const QString ordem = s(" ORDER BY F.Numero");
    switch (visao) {
    case VisaoFichasRateio::Projeto: {
        // The project view ignores cprIdent. The project is bound under two names, one for each
        // subquery.
        const QString doProjeto = s("(SELECT P.Cpr_ident FROM Rirod_ContaPR P WHERE P.Id_Projeto = :proj)");
        return {s(kColunasFichasRateio) + s("(F.Cpr_Ident_Fixa IN ") + doProjeto + s(" OR ") + s(kFaturadas) +
                    s("IN (SELECT P2.Cpr_ident FROM Rirod_ContaPR P2 WHERE P2.Id_Projeto = :proj2)))") + ordem,
                {{s("proj"), idProjeto}, {s("proj2"), idProjeto}}};
    }
    case VisaoFichasRateio::Fixadas:
        return {s(kColunasFichasRateio) + s("F.Cpr_Ident_Fixa = :cpr") + ordem, {{s("cpr"), cprIdent}}};
    case VisaoFichasRateio::FixadasEFaturadas:
        return {s(kColunasFichasRateio) + s("(F.Cpr_Ident_Fixa = :cpr OR ") + s(kFaturadas) + s("= :cpr2))") + ordem,
                {{s("cpr"), cprIdent}, {s("cpr2"), cprIdent}}};
    }
    // Reached only by a value outside the enum; the query is then empty.
    return {};
}

QString DescricaoProjetoCPR(db::Database& db, int idProjeto)
{
    if (idProjeto <= 0) return {};
    return db.scalar(s("SELECT Descricao FROM Rirod_ProjetosCPR WHERE Id_Projeto = :p"), {{s("p"), idProjeto}}).toString();
}

} // namespace lavrix::payables
