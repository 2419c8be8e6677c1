/*
 * Turns the search filters into SQL with bound values. The list and the totals both pass through
 * montaBaixas, which puts the same joins and the same conditions from condicoesBaixas behind a
 * different SELECT, so both cover the same payments. A filter left empty adds no condition, and
 * those present are joined by AND. The header functions describe the chosen filters in words for
 * the printed list and take no part in the query.
 */
#include "payables/rules/pesquisabaixas.h"

#include "platform/db/sqlcondition.h"

#include <QList>

namespace lavrix::payables {

using db::SqlCondition;

namespace {

// Decodes as UTF-8, which the accented labels such as "Competência" need.
QString sb(const char* t) { return QString::fromUtf8(t); }

// A text of blanks alone counts as not filled in. This only tests: the filter value itself is
// bound as it was typed, untrimmed.
bool preenchidoBaixa(const QString& t) { return !t.trimmed().isEmpty(); }

// The columns of a payment the screen reads and writes, its record's dates
// and number, and the names the grid shows.
const char* const kColunasBaixas =
    "SELECT B.B_Ident, B.Tipodoc, B.Numdoc, B.Cliente, B.Tipo, B.TipodocOr, B.NumDocOr, B.Tipolan, B.Valor, "
    "B.Centro, B.Dt_baixa, B.Portador, B.Obs, B.NumNf, B.Juros, B.Repr, B.Dt_Compet, B.DT_Concil, B.Codigo_Comp, "
    "B.Unidade, B.PRConta, B.Contrato, B.Ident_Cpr, B.origem_cpr, B.Ident_Rate, B.exportado, B.cliente_servico, "
    "B.hist_usuario, B.Exportado_Keltra, B.dataCambioBX, B.valorCambioBX, B.moeda, B.Desconto, B.BxGerBoleto, "
    "B.Historico, B.estorno AS ESTORNO, C.Dt_Vencim, C.Dt_Digit, C.Dt_aceite AS DtCompetencia, C.Dt_Progr, "
    "C.Numdoc AS NumDocOriginal, "
    "CASE WHEN B.Tipolan = 'TRANSF' THEN DB.Descricao ELSE CF.Razao END AS Clifor, "
    "CF.Razao AS Cli_ext, CF.Razao AS For_ext, TL.Descricao AS Tipo_ext, ST.Descricao AS C_ext, "
    "BP.Descricao AS Banco_ext, DB.Descricao AS DescBanco, UN.Descricao AS Unidade_Nome, "
    "CASE WHEN COALESCE(B.Ident_Rate, 0) <> 0 THEN 'Sim' ELSE '' END AS Rateado ";

// The joins the names and the record's columns need.
const char* const kJuncoesBaixas =
    "FROM Rirod_ContPrBx B "
    "LEFT JOIN Rirod_ContaPR C ON C.Cpr_Ident = B.Ident_Cpr "
    "LEFT JOIN Rirod_CliFor CF ON CF.Codigo = B.Cliente "
    "LEFT JOIN Rirod_Tipolan TL ON TL.Codigo = B.Tipolan "
    "LEFT JOIN Rirod_Setor ST ON ST.Codigo = B.Centro "
    "LEFT JOIN rirod_banco BP ON BP.Codigo = B.Portador "
    "LEFT JOIN rirod_banco DB ON DB.Codigo = B.Cliente "
    "LEFT JOIN Rirod_Unidade UN ON UN.Codigo = B.Unidade ";

QString colunaDataBaixa(DataPesquisaBaixa d)
{
    switch (d) {
    case DataPesquisaBaixa::Pagamento: return sb("B.Dt_baixa");
    case DataPesquisaBaixa::Conciliacao: return sb("B.DT_Concil");
    case DataPesquisaBaixa::Competencia: break;
    }
    // Competencia leaves the switch and lands here, so the function has a result for any value.
    return sb("B.Dt_Compet");
}

// Each order ends in B_Ident, so payments with equal sort values keep the same sequence from one
// search to the next. The leading blank separates the clause from the conditions before it.
QString ordemBaixas(OrdemBaixa o)
{
    switch (o) {
    case OrdemBaixa::Cliente: return sb(" ORDER BY CF.Razao, B.B_Ident");
    case OrdemBaixa::DocOrigem: return sb(" ORDER BY B.TipodocOr, B.NumDocOr, B.B_Ident");
    case OrdemBaixa::NumeroNF: return sb(" ORDER BY B.NumNf, B.B_Ident");
    case OrdemBaixa::Valor: return sb(" ORDER BY B.Valor, B.B_Ident");
    case OrdemBaixa::Data: return sb(" ORDER BY B.Dt_baixa, B.B_Ident");
    case OrdemBaixa::NumeroDocumento: break;
    }
    return sb(" ORDER BY B.Tipodoc, B.Numdoc, B.B_Ident");
}

// Placeholders and values travel together in each SqlCondition, so a condition can be added or
// moved here without renumbering parameters. Columns of the payment have the prefix B and those of
// its record C, the aliases set in kJuncoesBaixas.
SqlCondition condicoesBaixas(const FiltroBaixas& f, const AmbientePesquisaBaixas& a)
{
    QList<SqlCondition> l;
    // Adds to the other filters instead of replacing them: the payment must also satisfy whatever
    // else is filled in.
    if (f.bIdent) l << SqlCondition::equals(sb("B.B_Ident"), *f.bIdent);
    if (preenchidoBaixa(f.cliente)) l << SqlCondition::startsWith(sb("B.Cliente"), f.cliente);
    // NULL <> value is not true in SQL, so without the IS NULL part payments with no client would
    // vanish along with the excluded one. The excluded representative below works the same way.
    if (preenchidoBaixa(f.excluiFornecedor))
        l << SqlCondition(sb("(B.Cliente IS NULL OR B.Cliente <> ?)"), {f.excluiFornecedor});
    if (f.tipo == TipoPesquisaBaixa::Receber) l << SqlCondition::equals(sb("B.Tipo"), sb("R"));
    if (f.tipo == TipoPesquisaBaixa::Pagar) l << SqlCondition::equals(sb("B.Tipo"), sb("P"));
    if (preenchidoBaixa(f.tipoDoc)) l << SqlCondition::startsWith(sb("B.Tipodoc"), f.tipoDoc);
    if (preenchidoBaixa(f.tipoLan)) l << SqlCondition::startsWith(sb("B.Tipolan"), f.tipoLan);
    if (preenchidoBaixa(f.numDoc)) l << SqlCondition::startsWith(sb("B.Numdoc"), f.numDoc);
    if (preenchidoBaixa(f.banco)) l << SqlCondition::startsWith(sb("B.Portador"), f.banco);
    if (preenchidoBaixa(f.numDocOr)) l << SqlCondition::startsWith(sb("B.NumDocOr"), f.numDocOr);
    // From here the origin type, invoice and representative must match exactly, unlike the prefix
    // searches above.
    if (preenchidoBaixa(f.tipoDocOr)) l << SqlCondition::equals(sb("B.TipodocOr"), f.tipoDocOr);
    if (preenchidoBaixa(f.notaFiscal)) l << SqlCondition::equals(sb("B.NumNf"), f.notaFiscal);
    if (preenchidoBaixa(f.representante)) l << SqlCondition::equals(sb("B.Repr"), f.representante);
    if (preenchidoBaixa(f.excluiRepresentante))
        l << SqlCondition(sb("(B.Repr IS NULL OR B.Repr <> ?)"), {f.excluiRepresentante});
    // Uses isEmpty, so a text of blanks is searched for as typed. escapeLike and the ESCAPE clause
    // make a typed "%" or "_" match itself, leaving only the outer two as wildcards.
    if (!f.observacao.isEmpty())
        l << SqlCondition(sb("B.Obs LIKE ? ESCAPE '\\'"), {QLatin1Char('%') + db::escapeLike(f.observacao) + QLatin1Char('%')});
    if (preenchidoBaixa(f.setor)) l << SqlCondition::startsWith(sb("B.Centro"), f.setor);
    // Tests whether a number was obtained, not its value, so a typed 0 does filter for payments of
    // zero.
    if (const auto v = ValorFiltroBaixa(f.valor)) l << SqlCondition(sb("B.Valor = ?"), {v->toVariant()});
    if (preenchidoBaixa(f.unidade)) {
        const SqlCondition u = SqlCondition::startsWith(sb("B.Unidade"), f.unidade);
        // semUnidade widens a chosen unit to payments without one; with no unit chosen it has no
        // effect.
        l << (f.semUnidade ? (u || SqlCondition(sb("B.Unidade IS NULL OR B.Unidade = ''"))) : u);
    }
    if (f.rateadas == TriploBaixa::Nao) l << SqlCondition(sb("B.Ident_Rate = 0"));
    if (f.rateadas == TriploBaixa::Sim) l << SqlCondition(sb("B.Ident_Rate = 1"));
    // Without a user name no entry type is held back. With one, the totals leave out the blocked
    // types just as the list does.
    if (!a.usuario.isEmpty())
        l << SqlCondition(sb("B.Tipolan NOT IN (SELECT BT.TIPOLAN FROM RIROD_BLOQUEIOTIPOLAN BT WHERE BT.USUARIO = ?)"),
                          {a.usuario});
    if (f.usarDatas) {
        // A day takes its whole end day, whatever time the column holds.
        const QVariant de = f.inicio.isValid() ? QVariant(f.inicio.startOfDay()) : QVariant();
        // An end of 31/01/2024 becomes 01/02/2024 at midnight, compared with "<", so a payment at
        // 23:59 on the 31st is included.
        const QVariant ate = f.fim.isValid() ? QVariant(f.fim.addDays(1).startOfDay()) : QVariant();
        // With a client or an account, SQLite would rather walk the dates'
        // index than the prefix's; "+" leaves the dates to a filter.
        if (a.motor == db::Engine::SQLite && (preenchidoBaixa(f.cliente) || preenchidoBaixa(f.banco))) {
            const QString coluna = sb("+") + colunaDataBaixa(f.dataUsada);
            // Each bound is tested by itself, so a missing start or end leaves that side of the
            // period open.
            if (de.isValid()) l << SqlCondition(coluna + sb(" >= ?"), {de});
            if (ate.isValid()) l << SqlCondition(coluna + sb(" < ?"), {ate});
        } else {
            l << SqlCondition::halfOpen(colunaDataBaixa(f.dataUsada), de, ate);
        }
    }
    // The comparison also rejects NULL, so undated payments drop out. A date before 1900 matches
    // neither this option nor the next.
    if (f.conciliacao == ConciliacaoBaixa::Conciliadas)
        l << SqlCondition(sb("B.DT_Concil >= ?"), {QDate(1900, 1, 1).startOfDay()});
    if (f.conciliacao == ConciliacaoBaixa::NaoConciliadas) l << SqlCondition(sb("B.DT_Concil IS NULL"));
    // The payment's number is cast to text to be compared with Id_codigo_or, and only links marked
    // 'Baixa' count.
    if (f.comGed != TriploBaixa::Todas) {
        const SqlCondition ged(sb("CAST(B.B_Ident AS VARCHAR(20)) IN (SELECT G.Id_codigo_or FROM Rirod_GEDlig G "
                                  "WHERE G.Id_tabela_or = 'Baixa')"));
        l << (f.comGed == TriploBaixa::Sim ? ged : ged.negated());
    }
    // The folder belongs to the joined record, so a payment whose record is not found has NULL
    // here and is left out once this filter is used.
    if (preenchidoBaixa(f.pasta))
        l << SqlCondition::equals(a.importacaoWendal ? sb("C.Codigo_Comp") : sb("C.cod_pasta"), f.pasta);
    // A subquery, not a join, keeps one row per payment, which the sums and the count depend on.
    // The financial group below follows the same pattern.
    if (preenchidoBaixa(f.grupoEconomico))
        l << SqlCondition(sb("B.Cliente IN (SELECT G1.Codigo FROM Rirod_CliFor G1 WHERE G1.GrupoCli = ?)"),
                          {f.grupoEconomico});
    if (f.grupoFinanceiro > 0)
        l << SqlCondition(sb("B.Cliente IN (SELECT G2.Codigo FROM Rirod_CliFor G2 WHERE G2.codigo_grupofinanceiro = ?)"),
                          {f.grupoFinanceiro});
    return SqlCondition::allOf(l);
}

ConsultaBaixas montaBaixas(const QString& inicio, const FiltroBaixas& f, const AmbientePesquisaBaixas& a,
                           const QString& fim)
{
    const SqlCondition c = condicoesBaixas(f, a);
    ConsultaBaixas r;
    // "WHERE 1 = 1" gives the AND clause something to follow. Neither the SELECT texts, the joins
    // nor the ORDER BY hold a "?", so the parameters of the conditions alone match the
    // placeholders in order. A "?" added to inicio would need its value put first.
    r.sql = inicio + sb(kJuncoesBaixas) + sb("WHERE 1 = 1") + c.andClause() + fim;
    r.params = c.params();
    return r;
}

} // namespace

QString LimpaAspas(const QString& texto)
{
    QString r = texto;
    r.remove(QLatin1Char('"'));
    r.remove(QLatin1Char('\''));
    return r;
}

std::optional<Currency> ValorFiltroBaixa(const QString& texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty()) return std::nullopt;
    // The Brazilian notation is tried first, so "1.234,50" is read as 1234.50; the other parser
    // sees only what that one refuses.
    std::optional<Currency> v = Currency::parseBr(t);
    if (!v) v = Currency::parse(t);
    // The limit itself is excluded: -1 gives no filter, while -0,5 does. Unreadable text also ends
    // here, so it leaves the search unfiltered by value instead of failing.
    if (!v || *v <= *Currency::parse(u"-1")) return std::nullopt;
    return v->rounded(4);
}

ConsultaBaixas MontaPesquisaBaixas(const FiltroBaixas& f, const AmbientePesquisaBaixas& a)
{
    // For the entry type TRANSF the Clifor column shows a bank's description, found by using
    // B.Cliente as a bank code.
    return montaBaixas(sb(kColunasBaixas), f, a, ordemBaixas(f.ordem));
}

// COALESCE turns the NULL that SUM gives over no rows into 0. Contas counts joined rows, so each
// joined table must match at most one row per payment; a second match would also add its value
// twice.
ConsultaBaixas MontaTotaisBaixas(const FiltroBaixas& f, const AmbientePesquisaBaixas& a)
{
    // Receipts and payments are summed apart: money in and money out never add up.
    return montaBaixas(sb("SELECT ROUND(COALESCE(SUM(CASE WHEN B.Tipo = 'R' THEN B.Valor ELSE 0 END), 0), 2) AS Recebido, "
                          "ROUND(COALESCE(SUM(CASE WHEN B.Tipo = 'P' THEN B.Valor ELSE 0 END), 0), 2) AS Pago, "
                          "COUNT(*) AS Contas "),
                       f, a, {});
}

QString NomeDataPesquisaBaixa(DataPesquisaBaixa d)
{
    switch (d) {
    case DataPesquisaBaixa::Pagamento: return sb("Pagamento");
    case DataPesquisaBaixa::Conciliacao: return sb("Conciliação");
    case DataPesquisaBaixa::Competencia: break;
    }
    return sb("Competência");
}

QString NomeTipoPesquisaBaixa(TipoPesquisaBaixa t)
{
    switch (t) {
    case TipoPesquisaBaixa::Receber: return sb("Receber");
    case TipoPesquisaBaixa::Pagar: return sb("Pagar");
    case TipoPesquisaBaixa::Todos: break;
    }
    return sb("Todos");
}

QStringList CabecalhoListagemBaixas(const FiltroBaixas& f, const QString& razaoCliente)
{
    // QDate::toString gives an empty text for an invalid date, so an open side of the period
    // prints only its label.
    const auto dataBr = [](const QDate& d) { return d.toString(sb("dd/MM/yyyy")); };
    QString l1;
    if (f.usarDatas)
        l1 += sb("Data de ") + NomeDataPesquisaBaixa(f.dataUsada) + sb(" Inicio : ") + dataBr(f.inicio) + sb(" Fim : ") +
              dataBr(f.fim);
    l1 += sb(" Tipo: ") + NomeTipoPesquisaBaixa(f.tipo);
    if (preenchidoBaixa(f.cliente)) {
        l1 += sb(" Cliente: ") + f.cliente;
        // The name is only added behind a client filter; without one, razaoCliente is ignored.
        if (!razaoCliente.isEmpty()) l1 += sb(" - ") + razaoCliente;
    }
    QString l2;
    // The order here is the printed order. Labels bring their own leading blank as separator, and
    // Valor appears as typed, not as parsed.
    const QList<std::pair<const char*, QString>> partes = {
        {" Unidade: ", f.unidade},         {" Banco: ", f.banco},          {" Tipo Lan: ", f.tipoLan},
        {" Represent: ", f.representante}, {" Excluir Rep: ", f.excluiRepresentante},
        {" Tipo Doc: ", f.tipoDoc},        {" Número Doc: ", f.numDoc},    {" Tipo Origem: ", f.tipoDocOr},
        {" Número Origem: ", f.numDocOr},  {" Nota Fiscal: ", f.notaFiscal}, {" Valor: ", f.valor}};
    for (const auto& [rotulo, valor] : partes)
        if (preenchidoBaixa(valor)) l2 += sb(rotulo) + valor;
    // Two entries are returned even when no filter of the second line is filled in; that one is
    // then empty.
    return {l1, l2};
}

} // namespace lavrix::payables
