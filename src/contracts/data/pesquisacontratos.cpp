/*
 * Builds the SQL text and parameters of the contract list without running them. The panel's
 * filters become a list of conditions joined by AND, written for whichever table alias the caller
 * names. A plain search applies them directly to the listed contracts. A search with relationships
 * puts them in a subquery of contract numbers, so that linked contracts can be added by UNION.
 * Typed values travel as parameters, while column names and aliases are pasted into the text.
 */
#include "contracts/data/pesquisacontratos.h"
#include "platform/text/texthelpers.h"

#include "platform/db/sqlcondition.h"

namespace lavrix::contracts {

using ::lavrix::text::s;

namespace {

using db::SqlCondition;

// contratoM is pasted in as an SQL expression, so it must come from code and not from typed text.
// The LEFT JOINs keep contracts without a known lawyer or client. The trailing space lets callers
// append a WHERE or a further join.
QString colunasLista(const QString& contratoM)
{
    return s("SELECT A.Nome AS Captacao_Ext, ") + contratoM +
           s(" AS ContratoM, CF.Razao AS Cliente_ext, "
             "CASE C.Status WHEN 0 THEN 'Aguard. Assinatura' WHEN 1 THEN 'Em Vigencia' WHEN 2 THEN 'Renovado' "
             "WHEN 3 THEN 'Encerrado' WHEN 4 THEN 'Rescindido' ELSE '' END AS Status_ext, C.* "
             "FROM Rirod_Contratos C LEFT JOIN Rirod_Advogado A ON A.Codigo = C.Captacao "
             "LEFT JOIN Rirod_CliFor CF ON CF.Codigo = C.Cliente ");
}

QString coluna(const QString& alias, const char* nome) { return alias + s(".") + s(nome); }

// The filters of the panel over the contracts of that alias.
SqlCondition filtros(db::Database& db, const FiltroContratos& f, const QString& x)
{
    // A field left blank adds no condition. In the hand-written conditions the values must follow
    // the order of their question marks.
    QList<SqlCondition> c;
    if (!f.cliente.isEmpty())
        c << (f.clienteIgual ? SqlCondition::equals(coluna(x, "Cliente"), f.cliente)
                             : SqlCondition::startsWith(coluna(x, "Cliente"), f.cliente));
    QList<SqlCondition> grupo;
    if (!f.grupoFinanceiro.isNull()) grupo << SqlCondition::equals(s("G.codigo_grupofinanceiro"), f.grupoFinanceiro);
    if (!f.empreendimento.isNull()) grupo << SqlCondition::equals(s("G.codigo_empreendimento"), f.empreendimento);
    // Both criteria go into one subquery over G, so a single client row has to meet them together.
    if (!grupo.isEmpty()) {
        const SqlCondition g = SqlCondition::allOf(grupo);
        c << SqlCondition(coluna(x, "Cliente") + s(" IN (SELECT G.Codigo FROM Rirod_CliFor G WHERE ") + g.positionalSql() + s(")"),
                          g.values());
    }
    if (!f.grupoEconomico.isEmpty())
        c << SqlCondition(coluna(x, "Cliente") + s(" IN (SELECT E.Codigo FROM Rirod_CliFor E WHERE E.GrupoCli = ?)"),
                          {f.grupoEconomico});
    if (f.escopo == EscopoLista::Clientes) c << SqlCondition::equals(coluna(x, "Tipo_Cli"), s("Cliente"));
    if (f.escopo == EscopoLista::Fornecedores) c << SqlCondition::equals(coluna(x, "Tipo_Cli"), s("Fornecedor"));
    // Finds the text anywhere in the description. Escaping makes a typed % or _ stand for itself,
    // and the ESCAPE clause has to name the character that escapeLike uses.
    if (!f.observacao.isEmpty())
        c << SqlCondition(coluna(x, "Descricao") + s(" LIKE ? ESCAPE '\\'"), {s("%") + db::escapeLike(f.observacao) + s("%")});
    if (!f.numeroPrefixo.isEmpty()) c << SqlCondition::startsWith(coluna(x, "Numero"), f.numeroPrefixo);
    if (!f.conta.isEmpty()) c << SqlCondition::startsWith(coluna(x, "PRConta"), f.conta);
    if (!f.numeroExato.isEmpty()) c << SqlCondition::equals(coluna(x, "Numero"), f.numeroExato);
    // A negative status means no filter, because 0 is a real one, 'Aguard. Assinatura'.
    if (f.status >= 0) c << SqlCondition::equals(coluna(x, "Status"), f.status);
    // The range applies only when it is switched on and both dates are valid; one date alone
    // filters nothing. Any field other than the end or signature date falls back to Dt_Inicio.
    if (f.usarDatas && f.de.isValid() && f.ate.isValid()) {
        const char* campo = f.campoData == DataPesquisa::Fim          ? "Dt_Fim"
                            : f.campoData == DataPesquisa::Assinatura ? "Dt_Assinatura"
                                                                   : "Dt_Inicio";
        c << SqlCondition(coluna(x, campo) + s(" BETWEEN ? AND ?"), {f.de, f.ate});
    }
    if (f.iniAditivo.isValid()) c << SqlCondition(coluna(x, "Dt_Ini_Aditivo") + s(" >= ?"), {f.iniAditivo});
    if (f.fimAditivo.isValid()) c << SqlCondition(coluna(x, "Dt_Fim_Aditivo") + s(" <= ?"), {f.fimAditivo});
    // Contracts with no unit, null or empty, pass whatever unit is asked for. The parentheses keep
    // the ORs from escaping the AND that joins the other filters.
    if (!f.unidade.isEmpty()) {
        const SqlCondition u = SqlCondition::startsWith(coluna(x, "Unidade"), f.unidade);
        c << SqlCondition(s("(") + u.positionalSql() + s(" OR ") + coluna(x, "Unidade") + s(" IS NULL OR ") +
                              coluna(x, "Unidade") + s(" = '')"),
                          u.values());
    }
    if (!f.solicitante.isEmpty()) c << SqlCondition::startsWith(coluna(x, "Solicitante"), f.solicitante);
    if (!f.moeda.isEmpty()) c << SqlCondition::startsWith(coluna(x, "Moeda"), f.moeda);
    if (!f.tipo.isEmpty()) c << SqlCondition::equals(coluna(x, "Tipo"), f.tipo);
    if (!f.responsavel.isEmpty()) c << SqlCondition::equals(coluna(x, "Responsavel"), f.responsavel);
    if (!f.beneficiario.isEmpty()) {
        // Without the commission table no contract can have a beneficiary, so the condition is
        // made false and the list comes back empty instead of the query failing.
        if (db.tableExists(s("Rirod_Comis_Contrato")))
            c << SqlCondition(s("EXISTS (SELECT 1 FROM Rirod_Comis_Contrato K WHERE K.Contrato = ") + coluna(x, "Numero") +
                                  s(" AND K.Fornecedor = ?)"),
                              {f.beneficiario});
        else
            c << SqlCondition(s("1 = 0"));
    }
    return SqlCondition::allOf(c);
}

// The columns carry the alias C, which is the listed contract in both forms of the search, even
// where the filters use F.
QString ordem(OrdemLista o)
{
    switch (o) {
    case OrdemLista::Numero: return s(" ORDER BY C.Numero");
    case OrdemLista::Cliente: return s(" ORDER BY C.Cliente");
    case OrdemLista::DataFim: return s(" ORDER BY C.Dt_Fim");
    case OrdemLista::DataInicio: return s(" ORDER BY C.Dt_Inicio");
    case OrdemLista::Tipo: return s(" ORDER BY C.Tipo");
    case OrdemLista::Status: return s(" ORDER BY C.Status");
    case OrdemLista::Nenhuma: break;
    }
    return {};
}

} // namespace

ConsultaLista consultaContratos(db::Database& db, const FiltroContratos& f)
{
    ConsultaLista r;
    if (!f.usaRelacionamento) {
        const SqlCondition cond = filtros(db, f, s("C"));
        // The constant condition gives andClause a WHERE to attach to, so the text stays valid
        // when no filter is set.
        r.sql = colunasLista(s("C.Numero")) + s("WHERE 1 = 1") + cond.andClause() + ordem(f.ordem);
        r.params = cond.params();
        return r;
    }
    // The contracts that pass the filters, with the principals and the
    // dependants of the links whose other side begins with the number typed.
    const SqlCondition cond = filtros(db, f, s("F"));
    QString uniao = s("SELECT F.Numero FROM Rirod_Contratos F WHERE 1 = 1") + cond.andClause();
    db::Params p = cond.params();
    // Linked contracts join the list only when a number prefix is typed, and the other filters
    // don't apply to them. With prefix "12", a link of principal 70 to dependant 125 brings in 70
    // through the first UNION.
    if (!f.numeroPrefixo.isEmpty()) {
        // The prefixes ap and pr give the two conditions parameter names of their own, so they
        // don't overwrite each other when merged into p.
        const SqlCondition ap = SqlCondition::startsWith(s("LA.Apenso"), f.numeroPrefixo);
        const SqlCondition pr = SqlCondition::startsWith(s("LP.Principal"), f.numeroPrefixo);
        uniao += s(" UNION SELECT LA.Principal FROM Rirod_ProcLink_Contrato LA WHERE ") + ap.text(s("ap")) +
                 s(" UNION SELECT LP.Apenso FROM Rirod_ProcLink_Contrato LP WHERE ") + pr.text(s("pr"));
        p.insert(ap.params(s("ap")));
        p.insert(pr.params(s("pr")));
    }
    // ContratoM is the principal where the contract is the Apenso of a link, else its own number:
    // for a link 100 to 101, contract 101 shows 100. A contract linked to two principals appears
    // twice.
    r.sql = colunasLista(s("COALESCE(L.Principal, C.Numero)")) +
            s("LEFT JOIN Rirod_ProcLink_Contrato L ON C.Numero = L.Apenso WHERE C.Numero IN (") + uniao + s(")") +
            ordem(f.ordem);
    r.params = p;
    return r;
}

// The text is used as the LIKE pattern unchanged: wildcards in it work, and without any it has to
// match the whole number. No order is set.
ConsultaLista consultaNumeroLike(const QString& texto)
{
    ConsultaLista r;
    r.sql = colunasLista(s("C.Numero")) + s("WHERE C.Numero LIKE :texto");
    r.params.insert(s("texto"), texto);
    return r;
}

} // namespace lavrix::contracts
