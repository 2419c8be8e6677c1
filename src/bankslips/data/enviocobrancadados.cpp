/*
 * Finds the receivables that can go out for collection, totals them and serves the work rows made
 * from them. ProcuraContasCobranca and TotaisContasCobranca start from the same conditions and
 * then test the collection status each in its own way, so a filter meant for both belongs in
 * condicoesComunsEnvioCob. SQL text and bound values travel in one SqlCondition, which keeps
 * placeholders and values in step. ApagaTituloCobranca is the one function here that writes.
 */
#include "bankslips/data/enviocobrancadados.h"

#include "platform/db/query.h"
#include "platform/db/sqlcondition.h"

#include <cmath>

namespace lavrix::bankslips {

namespace enviocobrancadados {

QString ecd(const char* t) { return QString::fromUtf8(t); }

// The conditions of the list; the unit filter and the collection status
// apart, since the totals write them differently.
db::SqlCondition condicoesComunsEnvioCob(const CriteriosEnvioCobranca& c)
{
    using db::SqlCondition;
    // These fixed tests keep the text after WHERE from being empty when no criterion is filled.
    SqlCondition w(ecd("clientes.TipoCF IN ('C', 'A') AND Contapr.Tipo = 'R'"));
    auto texto = [](const QString& t) { return t.trimmed(); };
    // Fields with startsWith match by their beginning, so "12" also finds "123"; those with equals
    // must be typed whole. Blanks alone count as not filled.
    if (!texto(c.cliente).isEmpty()) w &= SqlCondition::startsWith(ecd("Contapr.Cliente"), texto(c.cliente));
    if (!texto(c.operacao).isEmpty()) w &= SqlCondition::equals(ecd("Contapr.CodRemessa"), texto(c.operacao));
    if (!texto(c.tipoDoc).isEmpty()) w &= SqlCondition::startsWith(ecd("Contapr.Tipodoc"), texto(c.tipoDoc));
    if (!texto(c.numDoc).isEmpty()) w &= SqlCondition::startsWith(ecd("Contapr.Numdoc"), texto(c.numDoc));
    if (!texto(c.representante).isEmpty()) w &= SqlCondition::equals(ecd("Contapr.Repr"), texto(c.representante));
    if (!texto(c.bancoCliente).isEmpty()) w &= SqlCondition::equals(ecd("clientes.Banco1"), texto(c.bancoCliente));
    if (!texto(c.numDocOr).isEmpty()) w &= SqlCondition::startsWith(ecd("Contapr.NumDocOr"), texto(c.numDocOr));
    if (!texto(c.tipoDocOr).isEmpty()) w &= SqlCondition::equals(ecd("Contapr.TipodocOr"), texto(c.tipoDocOr));
    if (!texto(c.notaFiscal).isEmpty()) w &= SqlCondition::equals(ecd("Contapr.NumNf"), texto(c.notaFiscal));
    // A value that is set filters even when it is zero.
    if (c.valor) w &= SqlCondition::equals(ecd("Contapr.Valor"), c.valor->toVariant());
    if (c.excluiSelecionadas)
        w &= SqlCondition(ecd("NOT EXISTS (SELECT 1 FROM CobrTemp ct WHERE ct.Tipodoc = Contapr.Tipodoc AND "
                              "ct.Numdoc = Contapr.Numdoc AND ct.Cliente = Contapr.Cliente)"));
    if (!texto(c.cidade).isEmpty()) w &= SqlCondition::equals(ecd("clientes.Cob_Cidade"), texto(c.cidade));
    if (!texto(c.portador).isEmpty()) w &= SqlCondition::equals(ecd("Contapr.Portador"), texto(c.portador));
    // StatusParaCobrar is one choice for two statuses, so it is tested before the plain
    // comparison; any other negative value sets no filter.
    if (c.statusSistema == CriteriosEnvioCobranca::StatusParaCobrar) w &= SqlCondition(ecd("Contapr.Status IN (2, 3)"));
    else if (c.statusSistema >= 0) w &= SqlCondition::equals(ecd("Contapr.Status"), c.statusSistema);
    // A period with one end missing is ignored as a whole.
    if (c.usaDatas && c.inicio.isValid() && c.fim.isValid()) {
        QString coluna;
        switch (c.data) {
        case DataFiltroCobranca::Aceite: coluna = ecd("Contapr.Dt_aceite"); break;
        case DataFiltroCobranca::Vencimento: coluna = ecd("Contapr.Dt_Vencim"); break;
        case DataFiltroCobranca::Programacao: coluna = ecd("Contapr.Dt_Progr"); break;
        case DataFiltroCobranca::Baixa: coluna = ecd("Contapr.Dt_baixa"); break;
        }
        // The end is the start of the day after fim, itself left out: for 1 to 31 March, a time of
        // 18:30 on the 31st is in and midnight of 1 April is not.
        w &= SqlCondition::halfOpen(coluna, c.inicio.startOfDay(), c.fim.addDays(1).startOfDay());
        // This adds to the status filter above: with StatusParaCobrar (2, 3) only status 3 is
        // left.
        if (c.data == DataFiltroCobranca::Baixa) w &= SqlCondition(ecd("Contapr.Status IN (3, 4)"));
    }
    return w;
}

// Receivables without a unit stay in whichever unit is asked for: "01" keeps "01", "015" and the
// blank ones, and drops "02".
db::SqlCondition condicaoUnidadeEnvioCob(const CriteriosEnvioCobranca& c)
{
    const QString unidade = c.unidade.trimmed();
    if (unidade.isEmpty()) return {};
    return db::SqlCondition::startsWith(ecd("Contapr.Unidade"), unidade) ||
           db::SqlCondition(ecd("Contapr.Unidade IS NULL OR Contapr.Unidade = ''"));
}

// The text is appended right behind the conditions, hence its leading blank. Nenhuma gives no
// ORDER BY, and the order is then up to the database.
QString ordemEnvioCob(OrdemCobranca o)
{
    switch (o) {
    case OrdemCobranca::NumeroDocumento: return ecd(" ORDER BY Contapr.Tipodoc, Contapr.Numdoc");
    case OrdemCobranca::Cliente: return ecd(" ORDER BY Contapr.Cliente");
    case OrdemCobranca::DocumentoOrigem: return ecd(" ORDER BY Contapr.TipodocOr, Contapr.NumdocOr");
    case OrdemCobranca::NumeroNF: return ecd(" ORDER BY Contapr.NumNf");
    case OrdemCobranca::Nenhuma: break;
    }
    return {};
}

// Keeps null apart from 0 in the record, though the collection status filter takes them as equal:
// a search for 0 also lists rows whose statusCob is nullopt.
std::optional<int> inteiroOuNuloEnvioCob(const db::Query& q, const char* coluna)
{
    const QString c = ecd(coluna);
    if (q.isNull(c)) return std::nullopt;
    return q.toInt(c);
}

} // namespace enviocobrancadados

using namespace enviocobrancadados;

QList<ContaEnvioCobranca> ProcuraContasCobranca(db::Database& db, const CriteriosEnvioCobranca& criterios)
{
    db::SqlCondition w = condicoesComunsEnvioCob(criterios) && condicaoUnidadeEnvioCob(criterios);
    if (criterios.statusCobranca >= 0)
        w &= db::SqlCondition(ecd("COALESCE(Contapr.StatusCob, 0) = ?"), {criterios.statusCobranca});
    // Grouping overrides the chosen order, since rows to be joined must stand next to each other.
    // Cpr_ident comes last to settle ties.
    const QString sql =
        ecd("SELECT Contapr.Cpr_ident, Contapr.Tipodoc, Contapr.Numdoc, Contapr.Dt_aceite, Contapr.Dt_Vencim, "
            "Contapr.CodRemessa, Contapr.Valor, Contapr.Valor_pg, Contapr.Valor_Or, Contapr.Desconto, "
            "Contapr.Portador, clientes.Razao, Contapr.Cliente, clientes.Cob_Cidade, clientes.Cob_UF, "
            "Contapr.StatusCob, Contapr.Status, Contapr.Bordero, Contapr.Dt_Progr, Contapr.Dt_envio, "
            "Contapr.nossonumero "
            "FROM Rirod_ContaPR Contapr JOIN Rirod_CliFor clientes ON clientes.Codigo = Contapr.Cliente WHERE ") +
        w.text() +
        (criterios.agrupa ? ecd(" ORDER BY Contapr.Cliente, Contapr.Dt_Vencim, clientes.Cob_Cidade, clientes.Cob_UF, "
                                "Contapr.Cpr_ident")
                          : ordemEnvioCob(criterios.ordem));
    db::Query q = db.select(sql, w.params());
    QList<ContaEnvioCobranca> out;
    while (q.next()) {
        ContaEnvioCobranca c;
        c.cprIdent = q.toLongLong(ecd("Cpr_ident"));
        c.tipoDoc = q.text(ecd("Tipodoc"));
        c.numDoc = q.text(ecd("Numdoc"));
        c.dtAceite = q.date(ecd("Dt_aceite"));
        c.dtVencim = q.date(ecd("Dt_Vencim"));
        c.codRemessa = q.text(ecd("CodRemessa"));
        c.valor = q.money(ecd("Valor"));
        c.valorPg = q.money(ecd("Valor_pg"));
        c.valorOr = q.money(ecd("Valor_Or"));
        c.desconto = q.money(ecd("Desconto"));
        c.portador = q.text(ecd("Portador"));
        c.razao = q.text(ecd("Razao"));
        c.cliente = q.text(ecd("Cliente"));
        c.cidade = q.text(ecd("Cob_Cidade"));
        c.uf = q.text(ecd("Cob_UF"));
        c.statusCob = inteiroOuNuloEnvioCob(q, "StatusCob");
        c.status = inteiroOuNuloEnvioCob(q, "Status");
        c.bordero = q.text(ecd("Bordero"));
        c.dtProgr = q.date(ecd("Dt_Progr"));
        c.dtEnvio = q.date(ecd("Dt_envio"));
        c.nossoNumero = q.text(ecd("nossonumero"));
        out << c;
    }
    return out;
}

TotaisEnvioCobranca TotaisContasCobranca(db::Database& db, const CriteriosEnvioCobranca& criterios)
{
    db::SqlCondition w = condicoesComunsEnvioCob(criterios);
    // LIKE on the number as text: 1 takes 1 and also 10 to 19, where the list takes 1 alone, so
    // the two can cover different rows.
    if (criterios.statusCobranca >= 0)
        w &= db::SqlCondition(ecd("CAST(COALESCE(Contapr.StatusCob, 0) AS VARCHAR(6)) LIKE ?"),
                              {QString::number(criterios.statusCobranca) + QLatin1Char('%')});
    // COALESCE keeps a receivable with nothing paid in the open sum: 100 with a null Valor_pg and
    // 100 with 30 paid give 170 open.
    db::Query q = db.select(ecd("SELECT COUNT(*) AS n, SUM(COALESCE(Contapr.Valor, 0) - COALESCE(Contapr.Valor_pg, 0)) AS a, "
                                "SUM(Contapr.Valor) AS v FROM Rirod_ContaPR Contapr JOIN Rirod_CliFor clientes "
                                "ON clientes.Codigo = Contapr.Cliente WHERE ") +
                                w.text(),
                            w.params());
    TotaisEnvioCobranca t;
    if (q.next()) {
        t.contas = q.toInt(ecd("n"));
        t.aberto = q.money(ecd("a"));
        t.valor = q.money(ecd("v"));
    }
    return t;
}

QList<ConvenioListado> ListaConveniosCobranca(db::Database& db)
{
    QList<ConvenioListado> out;
    db::Query q = db.select(ecd("SELECT Codigo, Numero, Nome FROM RIROD_COBRANCA ORDER BY Codigo"));
    while (q.next()) out << ConvenioListado{q.text(ecd("Codigo")), q.text(ecd("Numero")), q.text(ecd("Nome"))};
    return out;
}

std::optional<qint64> ReceberDoTitulo(db::Database& db, qint64 cprIdent, const QString& tipoDoc, const QString& numDoc,
                                      const QString& cliente)
{
    // The key alone is not enough: if the receivable's number or client no longer agrees with the
    // work row, the result is nullopt.
    const QVariant v = db.scalar(ecd("SELECT Cpr_ident FROM Rirod_ContaPR WHERE Cpr_ident = :i AND Tipodoc = :t AND "
                                     "Numdoc = :n AND Cliente = :c AND Tipo = 'R'"),
                                 {{ecd("i"), cprIdent}, {ecd("t"), tipoDoc}, {ecd("n"), numDoc}, {ecd("c"), cliente}});
    if (!v.isValid()) return std::nullopt;
    return v.toLongLong();
}

// Reads by key without testing the type; tipo is returned for the caller to judge.
std::optional<ReceberEnviado> LeReceberEnviado(db::Database& db, qint64 cprIdent)
{
    db::Query q = db.select(ecd("SELECT Cpr_ident, Tipo, Cliente, Dt_Vencim, Dt_Progr, NumeroBanco FROM Rirod_ContaPR "
                                "WHERE Cpr_ident = :i"),
                            {{ecd("i"), cprIdent}});
    if (!q.next()) return std::nullopt;
    ReceberEnviado r;
    r.cprIdent = q.toLongLong(ecd("Cpr_ident"));
    r.tipo = q.text(ecd("Tipo"));
    r.cliente = q.text(ecd("Cliente"));
    r.dtVencim = q.date(ecd("Dt_Vencim"));
    r.dtProgr = q.date(ecd("Dt_Progr"));
    r.numeroBanco = q.text(ecd("NumeroBanco"));
    return r;
}

std::optional<int> DiasPortadorCobranca(db::Database& db, const QString& portador)
{
    db::Query q = db.select(ecd("SELECT Saldo FROM rirod_banco WHERE Codigo = :c"), {{ecd("c"), portador}});
    if (!q.next()) return std::nullopt;
    const Currency saldo = q.money(ecd("Saldo"));
    // The cents are cut, not rounded: 2.90 gives 2 and -2.90 gives -2.
    return int(saldo.rounded(0, Rounding::TowardZero).toDouble());
}

int ApagaTituloCobranca(db::Database& db, qint64 id)
{
    // Both deletes stand or fall together, and the grouped receivables go first so that none is
    // left pointing at a title already gone.
    db::Transaction t(db);
    db.exec(ecd("DELETE FROM CobrTemp_Titulos WHERE CobrTemp_Id = :i"), {{ecd("i"), id}});
    // Only this count is returned; the grouped receivables do not add to it, and an unknown id
    // gives 0.
    const int n = db.exec(ecd("DELETE FROM CobrTemp WHERE Id = :i"), {{ecd("i"), id}});
    t.commit();
    return n;
}

} // namespace lavrix::bankslips
