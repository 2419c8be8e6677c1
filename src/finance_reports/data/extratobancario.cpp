/*
 * Builds and runs the SQL of a bank account statement over the payments table, with small lookups
 * of account and client data beside it. MontaSQLExtrato and MontaSQLSomaAnterior return text with
 * its bound values, which LeLinhasExtrato and LeSomaAnterior then run, while the grouped and
 * per-client readers build and run theirs in one go. They share condition builders for the period,
 * account, unit and contract, where a blank filter gives an empty condition that restricts
 * nothing. Values are bound in the order of their question marks, so the pieces of a statement
 * must be appended in text order.
 */
#include "finance_reports/data/extratobancario.h"

#include "finance_reports/data/montagemsql.h"
#include "finance_reports/rules/condicoesfinanceiras.h"
#include "platform/db/query.h"

namespace lavrix::finance_reports {

namespace {

using db::SqlCondition;

// A transfer is one row with the paying account in Portador and the receiving account in Cliente,
// so the account conditions below test both columns. The text holds no question mark and can be
// repeated in a statement without adding a value.
const QString kTransfExtrato = QStringLiteral("UPPER(TRIM(B.Tipolan)) = 'TRANSF'");

// Under conciliacao the reconciliation date replaces the payment date in the period, the output
// and the grouping. Rows with no date in the chosen column drop out, because a comparison with
// NULL is not true.
QString colunaDataExtrato(const FiltroExtrato& f)
{
    return f.conciliacao ? QStringLiteral("B.DT_Concil") : QStringLiteral("B.Dt_baixa");
}

// Rounds each row's value before it is summed or shown, so a total agrees with the rounded lines
// it is made of.
QString valorExtrato(const FiltroExtrato& f, const QString& coluna)
{
    return f.cbArredonda ? QStringLiteral("ROUND(%1, 2)").arg(coluna) : coluna;
}

// The period, both days included: the start (none when blank) and the day
// after the end.
SqlCondition periodoExtrato(const FiltroExtrato& f)
{
    const QString d = colunaDataExtrato(f);
    // The end is an open bound at midnight of the next day: with dataFinal 31 January the test is
    // below 1 February 00:00, so a payment at 18:30 on the 31st still counts.
    SqlCondition c(d + QStringLiteral(" < ?"), {f.dataFinal.addDays(1).startOfDay()});
    if (f.dataInicial.isValid()) c &= SqlCondition(d + QStringLiteral(" >= ?"), {f.dataInicial.startOfDay()});
    return c;
}

// The account: its own payments and the transfers into it.
SqlCondition contaExtrato(const QString& conta)
{
    if (conta.isEmpty()) return {};
    // The same account fills both question marks, and the outer parentheses keep the OR from
    // loosening the conditions joined to it with AND.
    return SqlCondition(QStringLiteral("(B.Portador = ? OR (") + kTransfExtrato + QStringLiteral(" AND B.Cliente = ?))"),
                        {conta, conta});
}

// Mirrors contaExtrato with the two columns swapped, so a transfer is found by its other account.
// With account A and client B, a transfer from A to B matches on Cliente, and one from B to A
// matches on Portador.
SqlCondition clienteExtrato(const FiltroExtrato& f)
{
    const QString cli = f.Editcli.trimmed();
    if (cli.isEmpty()) return {};
    return SqlCondition(QStringLiteral("(B.Cliente = ? OR (") + kTransfExtrato + QStringLiteral(" AND B.Portador = ?))"), {cli, cli});
}

// The unit is a prefix, so "01" also takes "01.02". Rows with a null or empty unit are kept
// whatever unit is asked for.
SqlCondition unidadeExtrato(const QString& unidade)
{
    if (unidade.trimmed().isEmpty()) return {};
    return SqlCondition::anyOf({SqlCondition::startsWith(QStringLiteral("B.Unidade"), unidade.trimmed()),
                                SqlCondition(QStringLiteral("B.Unidade IS NULL")), SqlCondition(QStringLiteral("B.Unidade = ''"))});
}

SqlCondition contratoExtrato(const FiltroExtrato& f)
{
    const QString k = f.edtContrato.trimmed();
    return k.isEmpty() ? SqlCondition() : SqlCondition::equals(QStringLiteral("B.Contrato"), k);
}

// The launch type is compared as a prefix, unlike the contract, which must be equal.
SqlCondition tipoLanExtrato(const FiltroExtrato& f)
{
    const QString t = f.edtTipoDespesa.trimmed();
    return t.isEmpty() ? SqlCondition() : SqlCondition::startsWith(QStringLiteral("B.Tipolan"), t);
}

// Joins the conditions of both forms of the statement. The consolidated form passes false for
// comTipoLan, so the launch type typed in the filter narrows only the detailed form, while the
// types blocked for the user are left out of both.
SqlCondition ondeExtrato(const FiltroExtrato& f, bool comTipoLan)
{
    SqlCondition c = periodoExtrato(f) && contaExtrato(f.conta()) && clienteExtrato(f) && contratoExtrato(f) &&
                     unidadeExtrato(f.DblUnidade);
    if (comTipoLan) c &= tipoLanExtrato(f);
    return c && condicaoBloqueioTipoLan(QStringLiteral("B.Tipolan"), f.usuario);
}

// Both branches give the same four column names, because the outer query joins on Cliente_Debite
// and the reader asks for them by name. Outside the cash variation they are constants, which need
// no join to the expense tables.
QString colunasDebite(const FiltroExtrato& f)
{
    if (f.variacaoCaixa())
        return QStringLiteral("D.TipoDeb AS TipoDeb, CAST(D.Obs AS VARCHAR(4000)) AS Obs_Debite, D.Cliente AS Cliente_Debite, "
                              "TD.Descricao AS DescTipoDebite");
    return QStringLiteral("CAST('' AS VARCHAR(15)) AS TipoDeb, CAST('Não encontrado' AS VARCHAR(4000)) AS Obs_Debite, "
                          "CAST('' AS VARCHAR(20)) AS Cliente_Debite, CAST('' AS VARCHAR(100)) AS DescTipoDebite");
}

QString fonteExtrato(const FiltroExtrato& f)
{
    QString s = QStringLiteral(" FROM Rirod_ContPrBx B");
    // The test for 'DEB' sits in the ON clause, so payments of other document types stay in the
    // result with null expense columns. In a WHERE clause it would remove them. Numero is cast to
    // text to be compared with Numdoc.
    if (f.variacaoCaixa())
        s += QStringLiteral(" LEFT JOIN Rirod_Debite D ON CAST(D.Numero AS VARCHAR(15)) = B.Numdoc AND B.Tipodoc = 'DEB'"
                            " LEFT JOIN Rirod_TipoDebite TD ON TD.Codigo = D.TipoDeb");
    return s;
}

} // namespace

// The inner SELECT, aliased L, gives the same column names in the detailed and the consolidated
// form, and the outer one adds the descriptions. LeLinhasExtrato can therefore read either form
// without knowing which was built.
SqlCondition MontaSQLExtrato(const FiltroExtrato& f)
{
    const QString d = colunaDataExtrato(f);
    MontagemSql m;
    m << QStringLiteral("SELECT L.*, CF.Razao AS RazaoCF, TL.Descricao AS tipol_ext, UN.Descricao AS unidade_ext, "
                        "BC.Descricao AS banco_ext, CD.Nome AS lk_clideb FROM (");
    if (!f.Consbox) {
        m << QStringLiteral("SELECT B.B_Ident AS Ident, B.Tipodoc, B.Numdoc, B.Cliente, B.Tipo, B.TipodocOr, B.NumDocOr, B.Tipolan, "
                            "B.Moeda, ")
          << valorExtrato(f, QStringLiteral("B.Valor")) << QStringLiteral(" AS Valor, B.Centro, ") << d
          << QStringLiteral(" AS Dt_baixa, B.Portador, B.Obs, ") << valorExtrato(f, QStringLiteral("COALESCE(B.Juros, 0)"))
          << QStringLiteral(" AS Juros, B.Unidade, ") << colunasDebite(f) << fonteExtrato(f) << QStringLiteral(" WHERE")
          << ondeExtrato(f, true);
    } else {
        // One row per document, type, currency, transfer class, day,
        // account and unit, and per client unless "Con. Cliente tb." merges
        // the clients.
        const QString classe = QStringLiteral("CASE WHEN ") + kTransfExtrato + QStringLiteral(" THEN 'TRANSF' ELSE 'Normal' END");
        // With rounding on, each value is rounded before the sum and the total again after it: two
        // payments of 10.004 give 20.00, where the plain sum gives 20.008.
        const QString soma = [&](const QString& col) {
            return f.cbArredonda ? QStringLiteral("ROUND(SUM(ROUND(%1, 2)), 2)").arg(col) : QStringLiteral("SUM(%1)").arg(col);
        }(QStringLiteral("B.Valor"));
        // SUM skips null interest by itself, while the rounded form turns null into 0 before
        // adding.
        const QString somaJuros = f.cbArredonda ? QStringLiteral("ROUND(SUM(ROUND(COALESCE(B.Juros, 0), 2)), 2)")
                                                : QStringLiteral("SUM(B.Juros)");
        // Columns that can differ inside a group are replaced by constants, and Ident becomes 0
        // because the row stands for no single payment. The class expression appears both here and
        // in the GROUP BY and must stay the same text in the two places.
        m << QStringLiteral("SELECT 0 AS Ident, B.Tipodoc, B.Numdoc, B.Moeda, ")
          << (f.ConCliente ? QStringLiteral("CAST('Consolidado' AS VARCHAR(70))") : QStringLiteral("B.Cliente"))
          << QStringLiteral(" AS Cliente, B.Tipo, CAST('Consol' AS VARCHAR(6)) AS TipodocOr, CAST('Consol.' AS VARCHAR(15)) AS "
                            "NumDocOr, ")
          << classe << QStringLiteral(" AS Tipolan, ") << soma << QStringLiteral(" AS Valor, CAST('Consolidado' AS VARCHAR(20)) AS Centro, ")
          << d << QStringLiteral(" AS Dt_baixa, B.Portador, CAST('' AS VARCHAR(10)) AS Obs, ") << somaJuros
          << QStringLiteral(" AS Juros, B.Unidade, ") << colunasDebite(f) << fonteExtrato(f) << QStringLiteral(" WHERE")
          << ondeExtrato(f, false) << QStringLiteral(" GROUP BY B.Tipodoc, B.Numdoc, B.Tipo, B.Moeda, ")
          << (f.ConCliente ? QString() : QStringLiteral("B.Cliente, ")) << classe << QStringLiteral(", ") << d
          << QStringLiteral(", B.Portador, B.Unidade");
        // The expense columns are real columns only in the cash variation, and then they must be
        // grouped too, with the same CAST of Obs as in colunasDebite.
        if (f.variacaoCaixa()) m << QStringLiteral(", D.TipoDeb, CAST(D.Obs AS VARCHAR(4000)), D.Cliente, TD.Descricao");
    }
    // The names are joined outside the inner SELECT, so they need no place in its GROUP BY.
    // Cliente is looked up both among the clients and among the accounts, since on a transfer it
    // holds an account code. The left joins keep rows whose code is not found.
    m << QStringLiteral(") L LEFT JOIN Rirod_CliFor CF ON CF.Codigo = L.Cliente"
                        " LEFT JOIN Rirod_Tipolan TL ON TL.Codigo = L.Tipolan"
                        " LEFT JOIN Rirod_Unidade UN ON UN.Codigo = L.Unidade"
                        " LEFT JOIN rirod_banco BC ON BC.Codigo = L.Cliente"
                        " LEFT JOIN Rirod_CliFor CD ON CD.Codigo = L.Cliente_Debite"
                        " ORDER BY L.Dt_baixa, L.Numdoc, L.Cliente, L.Ident");
    return m.condicao();
}

// The statement's question marks become parameters named from the prefix "ex", so text and params
// must be given the same prefix.
QList<LinhaExtrato> LeLinhasExtrato(db::Database& db, const SqlCondition& sql)
{
    QList<LinhaExtrato> r;
    db::Query q = db.select(sql.text(QStringLiteral("ex")), sql.params(QStringLiteral("ex")));
    const auto t = [&](const char* n) { return q.text(QLatin1String(n)).trimmed(); };
    while (q.next()) {
        LinhaExtrato l;
        l.Ident = q.toInt(QStringLiteral("Ident"));
        l.Tipodoc = t("Tipodoc");
        l.Numdoc = t("Numdoc");
        l.Cliente = t("Cliente");
        l.Tipo = t("Tipo");
        l.TipodocOr = t("TipodocOr");
        l.NumDocOr = t("NumDocOr");
        l.Tipolan = t("Tipolan");
        l.moeda = t("Moeda");
        l.Valor = q.money(QStringLiteral("Valor"));
        l.Centro = t("Centro");
        l.Dt_baixa = q.dateTime(QStringLiteral("Dt_baixa"));
        l.Portador = t("Portador");
        l.Obs = q.text(QStringLiteral("Obs"));
        l.Juros = q.money(QStringLiteral("Juros"));
        l.Unidade = t("Unidade");
        l.TipoDeb = t("TipoDeb");
        l.Obs_Debite = t("Obs_Debite");
        l.Cliente_Debite = t("Cliente_Debite");
        l.DescTipoDebite = t("DescTipoDebite");
        // The name is cut to its first 35 characters, after trimming.
        l.razao = t("RazaoCF").left(35);
        l.tipol_ext = t("tipol_ext");
        l.unidade_ext = t("unidade_ext");
        l.banco_ext = t("banco_ext");
        l.lk_clideb = t("lk_clideb");
        r << l;
    }
    return r;
}

// Sums the movements before the start for one part of the opening balance. Of the filter only the
// account, the contract and, on request, the unit apply here; the client, the launch type and the
// user's blocked types do not.
SqlCondition MontaSQLSomaAnterior(const FiltroExtrato& f, SomaSaldoAnterior soma, const QDate& dataSaldo)
{
    const QString d = colunaDataExtrato(f);
    const QString conta = f.conta();
    MontagemSql m;
    m << QStringLiteral("SELECT ")
      << (f.cbArredonda ? QStringLiteral("ROUND(SUM(ROUND(B.Valor, 2)), 2)") : QStringLiteral("SUM(B.Valor)"))
      << QStringLiteral(" AS Vtotal FROM Rirod_ContPrBx B WHERE");
    // With a stored date of 10 March and a start of 20 March the sum runs from the 11th to the
    // 19th. With no stored date, or one on or after the start, there is no lower bound and the
    // whole earlier history is summed.
    SqlCondition c(d + QStringLiteral(" < ?"), {f.dataInicial.startOfDay()});
    // Movements of the stored date itself are already in the stored value.
    if (dataSaldo.isValid() && dataSaldo < f.dataInicial) c &= SqlCondition(d + QStringLiteral(" >= ?"), {dataSaldo.addDays(1).startOfDay()});
    // For a given account, transfers are split by direction: those it pays out count as debits
    // whatever their Tipo, and those it receives are found by Cliente. Credits leave transfers out
    // so that none is counted there as well. With no account, a transfer falls in both the debit
    // and the received sum.
    switch (soma) {
    case SomaSaldoAnterior::Creditos:
        if (!conta.isEmpty()) c &= SqlCondition::equals(QStringLiteral("B.Portador"), conta);
        c &= SqlCondition(QStringLiteral("B.Tipo = 'R' AND NOT (") + kTransfExtrato + QLatin1Char(')'));
        break;
    case SomaSaldoAnterior::Debitos:
        if (!conta.isEmpty()) c &= SqlCondition::equals(QStringLiteral("B.Portador"), conta);
        c &= SqlCondition(QLatin1Char('(') + kTransfExtrato + QStringLiteral(" OR B.Tipo = 'P')"));
        break;
    case SomaSaldoAnterior::TransferenciasRecebidas:
        if (!conta.isEmpty()) c &= SqlCondition::equals(QStringLiteral("B.Cliente"), conta);
        c &= SqlCondition(kTransfExtrato);
        break;
    }
    c &= contratoExtrato(f);
    // The unit narrows the opening balance only when cbUnidadeSdAnt asks for it, though the
    // statement's own rows follow the unit without that switch.
    if (f.cbUnidadeSdAnt) c &= unidadeExtrato(f.DblUnidade);
    m << c;
    return m.condicao();
}

Currency LeSomaAnterior(db::Database& db, const SqlCondition& sql)
{
    db::Query q = db.select(sql.text(QStringLiteral("sa")), sql.params(QStringLiteral("sa")));
    // A SUM over no rows still returns one row, holding NULL, so the null test is what turns an
    // account without movements into zero.
    if (!q.next() || q.isNull(QStringLiteral("Vtotal"))) return {};
    return q.money(QStringLiteral("Vtotal"));
}

// The date and the value belong together: when the date is null or invalid the stored value is
// ignored too, and both come back empty. The time of day is dropped, as MontaSQLSomaAnterior
// counts from the day after.
SaldoInicialBanco LeSaldoInicialBanco(db::Database& db, const QString& conta)
{
    db::Query q = db.select(QStringLiteral("SELECT DataSdAnt, ValorSdAnt FROM rirod_banco WHERE Codigo = :c"),
                            {{QStringLiteral("c"), conta.trimmed()}});
    if (!q.next() || q.isNull(QStringLiteral("DataSdAnt"))) return {};
    const QDateTime d = q.dateTime(QStringLiteral("DataSdAnt"));
    if (!d.isValid()) return {};
    return {d.date(), q.money(QStringLiteral("ValorSdAnt"))};
}

std::optional<bool> LeContaCaixa(db::Database& db, const QString& conta)
{
    db::Query q = db.select(QStringLiteral("SELECT caixa FROM rirod_banco WHERE codigo = :codigo"),
                            {{QStringLiteral("codigo"), conta.trimmed()}});
    // An unknown account and a null flag both give nullopt, so a caller can tell them from an
    // account that is known not to be a cash desk.
    if (!q.next() || q.isNull(QStringLiteral("caixa"))) return std::nullopt;
    return q.toInt(QStringLiteral("caixa")) != 0;
}

QString LeDescricaoConta(db::Database& db, const QString& conta)
{
    return db.scalar(QStringLiteral("SELECT Descricao FROM rirod_banco WHERE Codigo = :c"), {{QStringLiteral("c"), conta.trimmed()}})
        .toString()
        .trimmed();
}

QString LeRazaoClienteFornecedor(db::Database& db, const QString& codigo)
{
    return db.scalar(QStringLiteral("SELECT Razao FROM Rirod_CliFor WHERE Codigo = :c"), {{QStringLiteral("c"), codigo.trimmed()}})
        .toString()
        .trimmed();
}

namespace {

// The credit and debit of the grouped layouts, the account bound.
void creditoDebitoAgrupado(MontagemSql& m, const FiltroExtrato& f, bool somado)
{
    // Either expression takes the account once. A transfer of 100 from A to B with Tipo 'P' shows,
    // for account B, a credit of 100 and a null debit; for account A the first WHEN of the debit
    // fails and Tipo 'P' gives a debit of 100.
    const QString v = valorExtrato(f, QStringLiteral("B.Valor"));
    const QString credito = QStringLiteral("CASE WHEN B.Tipo = 'R' THEN %1 WHEN B.Cliente = ? AND ") .arg(v) + kTransfExtrato +
                            QStringLiteral(" THEN %1 ELSE NULL END").arg(v);
    const QString debito = QStringLiteral("CASE WHEN B.Cliente = ? THEN (CASE WHEN ") + kTransfExtrato +
                           QStringLiteral(" THEN NULL ELSE %1 END) WHEN B.Tipo = 'P' THEN %1 ELSE NULL END").arg(v);
    // The credit is appended before the debit, and each brings its own account value. The NULL
    // branches matter when summing, since SUM skips them.
    m << (somado ? QStringLiteral("SUM(") : QString()) << SqlCondition(credito, {f.conta()})
      << (somado ? QStringLiteral(")") : QString()) << QStringLiteral(" AS Credito, ") << (somado ? QStringLiteral("SUM(") : QString())
      << SqlCondition(debito, {f.conta()}) << (somado ? QStringLiteral(")") : QString()) << QStringLiteral(" AS Debito");
}

// Unlike clienteExtrato, the client is a prefix here and is looked for in Cliente only. The launch
// type also applies to both grouped layouts.
SqlCondition ondeAgrupado(const FiltroExtrato& f)
{
    SqlCondition c = periodoExtrato(f) && contaExtrato(f.conta());
    const QString cli = f.Editcli.trimmed();
    if (!cli.isEmpty()) c &= SqlCondition::startsWith(QStringLiteral("B.Cliente"), cli);
    return c && tipoLanExtrato(f) && unidadeExtrato(f.DblUnidade) && contratoExtrato(f) &&
           condicaoBloqueioTipoLan(QStringLiteral("B.Tipolan"), f.usuario);
}

// The text ends in WHERE, so a condition must follow it. ondeAgrupado cannot come out empty,
// because the period contributes at least its end.
const QString kFonteAgrupado = QStringLiteral(" FROM Rirod_ContPrBx B LEFT JOIN Rirod_CliFor C ON C.Codigo = B.Cliente"
                                              " LEFT JOIN Rirod_Tipolan T ON T.Codigo = B.Tipolan"
                                              " LEFT JOIN Rirod_Unidade U ON U.Codigo = B.Unidade WHERE");
// These two expressions serve as output columns and as grouping keys, so clients that share a name
// fall into one group, as do those without a registered name.
const QString kNomeCliente = QStringLiteral("COALESCE(C.Nome, 'Não informado')");
const QString kDescricaoLan = QStringLiteral("COALESCE(T.Descricao, 'Não informado')");

// Keeps a null amount apart from a real zero, so the grouped layout can leave that side blank.
std::optional<Currency> moneyOuNada(const db::Query& q, const QString& campo)
{
    if (q.isNull(campo)) return std::nullopt;
    return q.money(campo);
}

} // namespace

// ORDER BY 1, 2 refers to the first two output columns, the client name and the launch
// description. A column put before them would change the sorting.
QList<LinhaExtratoAgrupado> LeExtratoAgrupado(db::Database& db, const FiltroExtrato& f)
{
    MontagemSql m;
    m << QStringLiteral("SELECT ") << kNomeCliente << QStringLiteral(" AS NomeCliente, ") << kDescricaoLan
      << QStringLiteral(" AS DescricaoLancamento, B.Tipodoc, B.Numdoc, B.Tipo, B.TipodocOr, B.NumDocOr, ");
    creditoDebitoAgrupado(m, f, false);
    m << QStringLiteral(", ") << colunaDataExtrato(f)
      << QStringLiteral(" AS Data, B.Obs, COALESCE(U.Descricao, 'Não informada') AS Unidade, B.Moeda") << kFonteAgrupado
      << ondeAgrupado(f) << QStringLiteral(" ORDER BY 1, 2, B.Dt_baixa, B.Numdoc, B.B_Ident");
    const SqlCondition c = m.condicao();
    QList<LinhaExtratoAgrupado> r;
    db::Query q = db.select(c.text(QStringLiteral("ag")), c.params(QStringLiteral("ag")));
    while (q.next()) {
        LinhaExtratoAgrupado l;
        l.NomeCliente = q.text(QStringLiteral("NomeCliente")).trimmed();
        l.DescricaoLancamento = q.text(QStringLiteral("DescricaoLancamento")).trimmed();
        l.Tipodoc = q.text(QStringLiteral("Tipodoc")).trimmed();
        l.Numdoc = q.text(QStringLiteral("Numdoc")).trimmed();
        l.Tipo = q.text(QStringLiteral("Tipo")).trimmed();
        // "NF" and "123" give "NF 123"; when both parts are blank the result is a single space,
        // not an empty string.
        l.Origem = q.text(QStringLiteral("TipodocOr")).trimmed() + QLatin1Char(' ') + q.text(QStringLiteral("NumDocOr")).trimmed();
        l.Credito = moneyOuNada(q, QStringLiteral("Credito"));
        l.Debito = moneyOuNada(q, QStringLiteral("Debito"));
        l.Data = q.dateTime(QStringLiteral("Data"));
        l.Obs = q.text(QStringLiteral("Obs"));
        l.Unidade = q.text(QStringLiteral("Unidade")).trimmed();
        l.Moeda = q.text(QStringLiteral("Moeda")).trimmed();
        r << l;
    }
    return r;
}

// One row per client name and launch description. The rounding from valorExtrato takes place
// inside the SUM, so the totals match the rounded amounts of LeExtratoAgrupado.
QList<LinhaExtratoCliente> LeExtratoPorCliente(db::Database& db, const FiltroExtrato& f)
{
    MontagemSql m;
    m << QStringLiteral("SELECT ") << kNomeCliente << QStringLiteral(" AS NomeCliente, ") << kDescricaoLan
      << QStringLiteral(" AS DescricaoLancamento, ");
    creditoDebitoAgrupado(m, f, true);
    m << kFonteAgrupado << ondeAgrupado(f) << QStringLiteral(" GROUP BY ") << kNomeCliente << QStringLiteral(", ") << kDescricaoLan
      << QStringLiteral(" ORDER BY 1, 2");
    const SqlCondition c = m.condicao();
    QList<LinhaExtratoCliente> r;
    db::Query q = db.select(c.text(QStringLiteral("pc")), c.params(QStringLiteral("pc")));
    while (q.next())
        r << LinhaExtratoCliente{q.text(QStringLiteral("NomeCliente")).trimmed(), q.text(QStringLiteral("DescricaoLancamento")).trimmed(),
                                 q.money(QStringLiteral("Credito")), q.money(QStringLiteral("Debito"))};
    return r;
}

} // namespace lavrix::finance_reports
