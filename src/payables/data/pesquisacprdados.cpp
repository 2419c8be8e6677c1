/*
 * Gives the SQL text of two lists that the caller runs itself, and runs the rest here: one marking
 * update, one description lookup and five code-and-description lists. Those lists share opcoesCPR,
 * which reads the first two columns by position, so each query must select the code first and the
 * description second.
 */
#include "payables/data/pesquisacprdados.h"

#include "platform/db/query.h"
#include "platform/text/texthelpers.h"

namespace lavrix::payables {

using ::lavrix::text::s;

namespace {

// The code is trimmed but the description is kept as stored, and the order is whatever the given
// SQL asks for.
OpcoesCPR opcoesCPR(db::Database& db, const QString& sql)
{
    OpcoesCPR l;
    db::Query q = db.select(sql);
    while (q.next()) l << qMakePair(q.value(0).toString().trimmed(), q.value(1).toString());
    return l;
}

} // namespace

// Left joins keep a payment whose bearer or entry type is not registered; its description is then
// null. B_Ident settles the order of payments made on the same date.
QString SqlBaixasCPR()
{
    // The bearer by its account's description, the entry type by its own.
    return s("SELECT B.*, BC.Descricao AS PortadorDescricao, TL.Descricao AS TipoLan_ext FROM Rirod_ContPrBx B "
             "LEFT JOIN rirod_banco BC ON BC.Codigo = B.Portador "
             "LEFT JOIN Rirod_TipoLan TL ON TL.Codigo = B.Tipolan "
             "WHERE B.Ident_Cpr = :Ident ORDER BY B.Dt_baixa, B.B_Ident");
}

QString SqlContasClienteCPR()
{
    return s("SELECT Cliente, Codigo, Descricao, Ativo FROM Rirod_ProjetoConta ORDER BY Codigo, Cliente");
}

int MarcaRateadasCPR(db::Database& db)
{
    // A null mark counts as 0. Records already marked fail the last condition, so running it again
    // straight away changes nothing.
    return db.exec(s("UPDATE Rirod_ContaPR SET Ident_Rate = 1 WHERE Cpr_ident IN "
                     "(SELECT DISTINCT r.Rateio_Or FROM Rirod_Rateio_CPR_Setor r) AND COALESCE(Ident_Rate, 0) = 0"));
}

QString DescricaoContratoCPR(db::Database& db, const QString& contrato)
{
    if (contrato.trimmed().isEmpty()) return {};
    QString d = db.scalar(s("SELECT Descricao FROM Rirod_Contratos WHERE Numero = :n"), {{s("n"), contrato.trimmed()}})
                    .toString();
    // The pair must be replaced first: taken singly, its two characters would leave two blanks for
    // one line break.
    d.replace(s("\r\n"), s(" "));
    d.replace(QLatin1Char('\r'), QLatin1Char(' '));
    d.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return d;
}

OpcoesCPR GruposClienteCPR(db::Database& db)
{
    return opcoesCPR(db, s("SELECT Codigo, Descricao FROM Rirod_GrupoCliente ORDER BY Descricao"));
}

OpcoesCPR UnidadesCPR(db::Database& db) { return opcoesCPR(db, s("SELECT Codigo, Descricao FROM Rirod_Unidade ORDER BY Codigo")); }

OpcoesCPR SubStatusCPR(db::Database& db)
{
    return opcoesCPR(db, s("SELECT id, descricao FROM Rirod_CPR_SubStatus ORDER BY descricao"));
}

OpcoesCPR GruposFinanceirosCPR(db::Database& db)
{
    return opcoesCPR(db, s("SELECT codigo_grupofinanceiro, nome_grupofinanceiro FROM rirod_grupofinanceiro "
                           "ORDER BY nome_grupofinanceiro"));
}

OpcoesCPR EmpreendimentosCPR(db::Database& db)
{
    return opcoesCPR(db, s("SELECT codigo_empreendimento, nome_empreendimento FROM rirod_empreendimento "
                           "ORDER BY nome_empreendimento"));
}

} // namespace lavrix::payables
