/*
 * Turns the search criteria into one SELECT over Rirod_ContaPR and its bound values, without
 * touching the database. MontaPesquisaCPR glues together the column list, the joins, the
 * conditions and the order; the table aliases (c, cli, bo and the rest) tie these pieces, so a
 * renamed alias has to change in all of them. condicoesCPR collects the conditions of the criteria
 * in use and joins them with AND. What the user types is bound, while column names are written
 * into the text.
 */
#include "payables/rules/pesquisacpr.h"

#include "core/datamodule/consultasdados.h"
#include "core/money/faturamento.h"
#include "payables/rules/valoresderivados.h"
#include "platform/db/sqlcondition.h"
#include "platform/text/texthelpers.h"

namespace lavrix::payables {

using ::lavrix::text::s;
using db::SqlCondition;

namespace {

// The columns of the listing beside the record's own: joined names, the
// derived values and the last payment's exchange rate.
QString colunasPesquisaCPR()
{
    // The folder and NFSE lookups are subselects with MAX so that they give one value per record;
    // as joins, two matching rows would list the record twice. CotacaoBaixa takes the latest
    // Dt_baixa and, on a tie, the highest B_Ident.
    QStringList c{
        s("c.*"),
        s("(SELECT MAX(pa.Descricao) FROM Rirod_Pastas pa WHERE pa.Codigo_Comp = c.cod_pasta) AS descricao"),
        s("cli.Razao AS razao"),
        s("bo.nosso_numero AS nosso_numero"),
        s("(SELECT MAX(nf.Numero_NFSE) FROM Rirod_NotaF nf WHERE nf.Numero = c.NumNf AND nf.Cliente = c.Cliente) AS NFSE"),
        s("tl.Descricao AS tipo_ext"),
        s("se.Descricao AS c_ext"),
        s("cli.Razao AS Cli_ext"),
        s("cli.Razao AS For_Ext"),
        s("ss.descricao AS SubStatusCPR"),
        s("pj.Descricao AS DescProj"),
        s("(SELECT b.valorCambioBX FROM Rirod_ContPrBx b WHERE b.Ident_Cpr = c.Cpr_ident "
          "ORDER BY b.Dt_baixa DESC, b.B_Ident DESC LIMIT 1) AS CotacaoBaixa"),
        s("un.Descricao AS UnidadeDescricao"),
        s("ge.Descricao AS GrupoEconomico"),
        s("gf.nome_grupofinanceiro AS GrupoFinanceiro"),
    };
    c << expressoesValoresDerivados(s("c"));
    return c.join(s(", "));
}

// LEFT JOIN keeps records that have no client, boleto or sector. cli has to come before ge and gf,
// which are reached through it.
const char* const kJuncoesPesquisaCPR =
    " FROM Rirod_ContaPR c"
    " LEFT JOIN Rirod_CliFor cli ON cli.Codigo = c.Cliente"
    " LEFT JOIN Rirod_Boleto bo ON bo.codigo_boleto = c.codigo_boleto"
    " LEFT JOIN Rirod_Tipolan tl ON tl.Codigo = c.Tipolan"
    " LEFT JOIN Rirod_Setor se ON se.Codigo = c.Centro"
    " LEFT JOIN Rirod_CPR_SubStatus ss ON ss.id = c.id_substatus"
    " LEFT JOIN Rirod_ProjetosCPR pj ON pj.Id_Projeto = c.Id_Projeto"
    " LEFT JOIN Rirod_Unidade un ON un.Codigo = c.Unidade"
    " LEFT JOIN Rirod_GrupoCliente ge ON ge.Codigo = cli.GrupoCli"
    " LEFT JOIN rirod_grupofinanceiro gf ON gf.codigo_grupofinanceiro = cli.codigo_grupofinanceiro";

// column LIKE '%text%' with both sides folded (case and accents), the text
// taken literally.
SqlCondition contemCPR(const QString& coluna, const QString& texto)
{
    // The column goes into the SQL text itself, so it must be a fixed name. The outer percent
    // signs are added after escapeLike, which keeps them as wildcards.
    return SqlCondition(s("fold(%1) LIKE fold(?) ESCAPE '\\'").arg(coluna),
                        {QVariant(QLatin1Char('%') + db::escapeLike(texto) + QLatin1Char('%'))});
}

QString colunaDataCPR(DataPesquisaCPR d)
{
    switch (d) {
    case DataPesquisaCPR::Competencia: return s("c.Dt_aceite");
    case DataPesquisaCPR::Vencimento: return s("c.Dt_Vencim");
    case DataPesquisaCPR::Programacao: return s("c.Dt_Progr");
    case DataPesquisaCPR::Baixa: return s("c.Dt_baixa");
    case DataPesquisaCPR::Digitacao: return s("c.Dt_Digit");
    }
    return s("c.Dt_Vencim");
}

QString ordemCPR(OrdemPesquisaCPR o)
{
    // The record's key last: records equal in the chosen order keep the
    // order they were entered in, whatever plan the database picks.
    const auto ordem = [](const char* colunas) { return s(" ORDER BY ") + s(colunas) + s(", c.Cpr_ident"); };
    switch (o) {
    // Nenhuma still sorts by the key, so the listing has a fixed order even when none is chosen.
    case OrdemPesquisaCPR::Nenhuma: return s(" ORDER BY c.Cpr_ident");
    case OrdemPesquisaCPR::Documento: return ordem("c.Tipodoc, c.Numdoc");
    case OrdemPesquisaCPR::Cliente: return ordem("cli.Razao");
    case OrdemPesquisaCPR::DocOrigem: return ordem("c.TipodocOr, c.NumDocOr");
    case OrdemPesquisaCPR::NumeroNF: return ordem("c.NumNf");
    case OrdemPesquisaCPR::Vencimento: return ordem("c.Dt_Vencim");
    case OrdemPesquisaCPR::Programacao: return ordem("c.Dt_Progr");
    case OrdemPesquisaCPR::Competencia: return ordem("c.Dt_aceite");
    case OrdemPesquisaCPR::Digitacao: return ordem("c.Dt_Digit");
    }
    return s(" ORDER BY c.Cpr_ident");
}

// Nao negates the Sim condition, which therefore must not come out as NULL: in SQL the negation of
// NULL is NULL, and the row would vanish from both answers. The callers ensure this with COALESCE
// and EXISTS.
SqlCondition simNaoCPR(TriploCPR t, const SqlCondition& sim)
{
    if (t == TriploCPR::Sim) return sim;
    if (t == TriploCPR::Nao) return sim.negated();
    return {};
}

// "Valor": Valor truncated to two decimals equals the amount, as a range the
// index can serve.
SqlCondition valorTruncadoCPR(Currency v)
{
    const Currency centavo = *Currency::parse(u"0.01");
    // 12.34 becomes 12.34 <= Valor < 12.35, so a stored 12.3499 matches and 12.35 does not.
    if (v >= Currency())
        return SqlCondition(s("c.Valor >= ? AND c.Valor < ?"), {v.toVariant(), (v + centavo).toVariant()});
    // Truncation goes toward zero, so for negative amounts the range is mirrored: -12.34 becomes
    // -12.35 < Valor <= -12.34, and -12.349 matches.
    return SqlCondition(s("c.Valor > ? AND c.Valor <= ?"), {(v - centavo).toVariant(), v.toVariant()});
}

SqlCondition condicoesCPR(const CriteriosPesquisaCPR& c, const AmbientePesquisaCPR& a)
{
    QList<SqlCondition> l;
    // Blank text counts as no criterion; the trim serves this test alone and does not change the
    // value that is bound.
    const auto texto = [](const QString& t) { return !t.trimmed().isEmpty(); };

    if (c.usarDatas && (c.inicio.isValid() || c.fim.isValid())) {
        // Every date is a day: the range takes the whole end day, whatever
        // time of it the column holds ("Digitação" from 00:00:00 to 23:59:59).
        const QVariant de = c.inicio.isValid() ? QVariant(c.inicio.startOfDay()) : QVariant();
        // The end is exclusive at the next midnight: with fim on 31 January the bound is 1
        // February 00:00. A missing date is passed as a null QVariant, leaving that side open.
        const QVariant ate = c.fim.isValid() ? QVariant(c.fim.addDays(1).startOfDay()) : QVariant();
        l << SqlCondition::halfOpen(colunaDataCPR(c.dataUsada), de, ate);
        // A search by payment date also demands status 3 or 4, on top of the checked statuses:
        // with just status 1 checked it finds nothing.
        if (c.dataUsada == DataPesquisaCPR::Baixa) l << SqlCondition(s("c.Status IN (3, 4)"));
    }
    if (texto(c.cliente))
        l << (c.clienteIgual ? SqlCondition::equals(s("c.Cliente"), c.cliente)
                             : SqlCondition::startsWith(s("c.Cliente"), c.cliente));
    if (texto(c.grupoCliente)) l << SqlCondition::equals(s("cli.GrupoCli"), c.grupoCliente);
    l << core::MultiWhere(c.clientesSelecao1, s("c."), s("Cliente"), false);
    l << core::MultiWhere(c.clientesSelecao2, s("c."), s("Cliente"), false);
    // Comparing NULL with <> gives NULL in SQL, so without the IS NULL test, excluding one
    // supplier would also drop the records with no client. The representative's exclusion below
    // works alike.
    if (texto(c.excluiFornecedor))
        l << SqlCondition(s("(c.Cliente IS NULL OR c.Cliente <> ?)"), {c.excluiFornecedor});
    l << simNaoCPR(c.comNF, SqlCondition(s("COALESCE(c.NumNf, '') <> ''")));
    if (texto(c.setor)) l << SqlCondition::startsWith(s("c.Centro"), c.setor);
    if (texto(c.contrato)) l << SqlCondition::equals(s("c.Contrato"), c.contrato);
    if (texto(c.tipoDoc)) l << SqlCondition::startsWith(s("c.Tipodoc"), c.tipoDoc);
    if (texto(c.numDoc)) l << SqlCondition::startsWith(s("c.Numdoc"), c.numDoc);
    if (texto(c.representante)) l << SqlCondition::equals(s("c.Repr"), c.representante);
    if (texto(c.excluiRepresentante))
        l << SqlCondition(s("(c.Repr IS NULL OR c.Repr <> ?)"), {c.excluiRepresentante});
    if (texto(c.tipoLan)) l << SqlCondition::startsWith(s("c.Tipolan"), c.tipoLan);
    // Chosen groups take precedence: tiposLan is then ignored.
    if (!c.gruposTipoLan.isEmpty())
        l << core::MultiplosGruposTipoLancto(c.gruposTipoLan, s("c"), s("Tipolan"));
    else
        l << core::MultiWhere(c.tiposLan, s("c."), s("Tipolan"), false);
    if (texto(c.observacao)) l << contemCPR(s("c.Obs"), c.observacao);
    if (texto(c.processo)) l << SqlCondition::startsWith(s("c.numprocesso"), c.processo);
    if (texto(c.numDocOr)) l << SqlCondition::startsWith(s("c.NumDocOr"), c.numDocOr);
    if (texto(c.tipoDocOr)) l << SqlCondition::equals(s("c.TipodocOr"), c.tipoDocOr);
    if (texto(c.notaFiscal)) l << SqlCondition::equals(s("c.NumNf"), c.notaFiscal);
    if (texto(c.contaCliente)) l << SqlCondition::equals(s("c.PRConta"), c.contaCliente);
    if (texto(c.bancoCliente)) l << SqlCondition::equals(s("c.Portador"), c.bancoCliente);
    // The number may sit on the record or on its joined boleto; without a boleto the second test
    // is NULL and the first still decides.
    if (texto(c.nossoNumero))
        l << (contemCPR(s("c.nossonumero"), c.nossoNumero) || contemCPR(s("bo.nosso_numero"), c.nossoNumero));
    // One matching invoice is enough, whereas the NFSE column shows the MAX, so the number listed
    // can differ from the one searched.
    if (texto(c.nfse))
        l << SqlCondition(s("EXISTS (SELECT 1 FROM Rirod_NotaF nfp WHERE nfp.Numero = c.NumNf AND "
                            "nfp.Cliente = c.Cliente AND fold(nfp.Numero_NFSE) LIKE fold(?) ESCAPE '\\')"),
                          {QVariant(QLatin1Char('%') + db::escapeLike(c.nfse) + QLatin1Char('%'))});
    if (texto(c.pasta)) {
        // The setting switches the column compared. Without it a folder tied through
        // Rirod_FatProc_Assoc counts too, and the value is given twice because the SQL has two
        // placeholders.
        if (a.importacaoWendal)
            l << SqlCondition::equals(s("c.Codigo_Comp"), c.pasta);
        else
            l << SqlCondition(s("(c.cod_pasta = ? OR EXISTS (SELECT 1 FROM Rirod_FatProc_Assoc fa "
                                "WHERE fa.Cpr_Ident = c.Cpr_ident AND fa.Codigo_Comp = ?))"),
                              {c.pasta, c.pasta});
    }
    if (c.valor) l << valorTruncadoCPR(*c.valor);
    if (texto(c.unidade))
        l << (SqlCondition::startsWith(s("c.Unidade"), c.unidade) || SqlCondition(s("COALESCE(c.Unidade, '') = ''")));
    if (c.rateadas == TriploCPR::Sim) l << SqlCondition(s("c.Ident_Rate = 1"));
    // NULL counts as not apportioned, which is why this is not a plain negation of the line above:
    // NOT (NULL = 1) would lose those rows.
    if (c.rateadas == TriploCPR::Nao) l << SqlCondition(s("COALESCE(c.Ident_Rate, 0) = 0"));
    if (c.subStatus > 0) l << SqlCondition::equals(s("c.id_substatus"), c.subStatus);
    // With both filled, the same client row g must carry both codes. The inner condition goes in
    // with positional placeholders and its values follow in the same order; names are assigned
    // when the whole statement is built.
    if (c.grupoFinanceiro > 0 || c.empreendimento > 0) {
        SqlCondition dono;
        if (c.grupoFinanceiro > 0) dono &= SqlCondition::equals(s("g.codigo_grupofinanceiro"), c.grupoFinanceiro);
        if (c.empreendimento > 0) dono &= SqlCondition::equals(s("g.codigo_empreendimento"), c.empreendimento);
        l << SqlCondition(s("c.Cliente IN (SELECT g.Codigo FROM Rirod_CliFor g WHERE ") + dono.positionalSql() + s(")"),
                          dono.values());
    }
    // The user's blocked entry types, whatever else is asked.
    l << SqlCondition(s("NOT EXISTS (SELECT 1 FROM RIROD_BLOQUEIOTIPOLAN bl WHERE bl.USUARIO = ? AND bl.TIPOLAN = c.Tipolan)"),
                      {a.usuario});
    // The sum runs over the whole table, not over the rows the other criteria leave. Instalments
    // of 33.33, 33.33 and 33.34 of one document add up to 100.00, and searching that amount can
    // list all three.
    if (c.valorTotal)
        l << SqlCondition(s("EXISTS (SELECT 1 FROM Rirod_ContaPR t WHERE t.Tipodoc = c.Tipodoc AND t.Numdoc = c.Numdoc "
                            "AND t.Tipo = c.Tipo AND t.Cliente = c.Cliente GROUP BY t.Tipodoc, t.Numdoc, t.Tipo, "
                            "t.Cliente HAVING ROUND(SUM(t.Valor), 2) = ?)"),
                          {c.valorTotal->toVariant()});
    if (!c.status.isEmpty()) {
        QVariantList status;
        for (int st : c.status) status << st;
        l << SqlCondition::in(s("c.Status"), status);
    }
    const QList<int> ids = IdsCPR(c.idCpr);
    if (ids.size() == 1) l << SqlCondition::equals(s("c.Cpr_ident"), ids.first());
    if (ids.size() > 1) {
        QVariantList v;
        for (int id : ids) v << id;
        l << SqlCondition::in(s("c.Cpr_ident"), v);
    }
    if (c.tipo == TipoPesquisaCPR::Receber) l << SqlCondition::equals(s("c.Tipo"), s("R"));
    if (c.tipo == TipoPesquisaCPR::Pagar) l << SqlCondition::equals(s("c.Tipo"), s("P"));
    l << simNaoCPR(c.comGed, SqlCondition(s("EXISTS (SELECT 1 FROM Rirod_GEDlig gl WHERE gl.Id_tabela_or = 'CPR' "
                                               "AND gl.Id_id_or = c.Cpr_ident)")));
    if (c.codigoBoleto != 0) l << SqlCondition::equals(s("c.codigo_boleto"), c.codigoBoleto);
    return SqlCondition::allOf(l);
}

} // namespace

QList<int> IdsCPR(const QString& texto)
{
    // "12, abc, 0, 7" gives 12 and 7. A number too large for int fails the conversion and is
    // dropped too, while repeated numbers stay.
    QList<int> ids;
    for (const QString& parte : texto.split(QLatin1Char(','))) {
        bool ok = false;
        const int id = parte.trimmed().toInt(&ok);
        if (ok && id > 0) ids << id;
    }
    return ids;
}

ConsultaCPR MontaPesquisaCPR(const CriteriosPesquisaCPR& c, const AmbientePesquisaCPR& a, bool estruturaApenas)
{
    ConsultaCPR r;
    r.sql = s("SELECT ") + colunasPesquisaCPR() + QLatin1String(kJuncoesPesquisaCPR);
    if (estruturaApenas) {
        // A stored record has its key, so this returns the columns and no row; the criteria are
        // not looked at and params stays empty.
        r.sql += s(" WHERE c.Cpr_ident IS NULL LIMIT 1");
        return r;
    }
    const SqlCondition cond = condicoesCPR(c, a);
    // 1 = 1 lets the conditions be attached with AND. The prefix p must be the same in andClause
    // and params, or the names in the text would not find their values.
    r.sql += s(" WHERE 1 = 1") + cond.andClause(s("p"));
    r.params = cond.params(s("p"));
    r.sql += ordemCPR(c.ordem);
    return r;
}

} // namespace lavrix::payables
