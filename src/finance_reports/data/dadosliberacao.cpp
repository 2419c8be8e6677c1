#include "finance_reports/data/dadosliberacao.h"

#include "finance_reports/data/dadosfluxo.h"
#include "finance_reports/rules/condicoesfinanceiras.h"
#include "payables/rules/historicocpr.h"
#include "platform/db/query.h"
#include "platform/db/sqltext.h"

#include <QHash>
#include <algorithm>

namespace lavrix::finance_reports {

using db::SqlCondition;

namespace {

// A transfer between accounts; the length test keeps fold() off most rows.
QString transferenciaLiberacao(const QString& coluna, const QString& prefixo, db::Params& params)
{
    const SqlCondition t = condicaoTransferencia(coluna);
    params.insert(t.params(prefixo));
    return QStringLiteral("(LENGTH(COALESCE(%1, '')) >= 6 AND %2)").arg(coluna, t.text(prefixo));
}

} // namespace

std::vector<CprLiberacao> LeCprLiberacao(db::Database& db, const ConsultaLiberacao& c)
{
    SqlCondition w = SqlCondition(QStringLiteral("CPR.Status < 4")) && SqlCondition(QStringLiteral("CPR.Tipo = 'P'")) &&
                     SqlCondition::halfOpen(QStringLiteral("CPR.Dt_Progr"), c.inicio.startOfDay(), c.fim.addDays(1).startOfDay()) &&
                     condicaoUnidadeFluxo(QStringLiteral("CPR.Unidade"), c.unidade) &&
                     condicaoBloqueioTipoLan(QStringLiteral("CPR.Tipolan"), c.usuario);
    // "Aguardando Depto." and "Aguardando Diretoria" alone; "Todos" every status below 4.
    if (c.status == 0 || c.status == 1) w &= SqlCondition::equals(QStringLiteral("CPR.Status"), c.status);
    db::Query q = db.select(
        QStringLiteral("SELECT CPR.Cpr_ident, CPR.Tipodoc, CPR.Numdoc, CPR.Cliente, CPR.Centro, CPR.Tipolan, CPR.Portador, "
                       "CPR.Unidade, CPR.Status, CPR.Dt_Progr, CPR.Dt_Vencim, CPR.Valor, CPR.Valor_pg, CPR.Desconto, CPR.Obs, "
                       "CPR.Historico, (SELECT C.Razao FROM Rirod_CliFor C WHERE C.Codigo = CPR.Cliente ORDER BY "
                       "CASE WHEN C.TipoCF IN ('F', 'A') THEN 1 ELSE 0 END LIMIT 1) AS Razao, B.Descricao AS Portador_ext "
                       "FROM Rirod_ContaPR CPR LEFT JOIN Rirod_Banco B ON B.Codigo = CPR.Portador WHERE 1 = 1") +
            w.andClause() + QStringLiteral(" ORDER BY CPR.Dt_Progr, CPR.Cpr_ident"),
        w.params());
    std::vector<CprLiberacao> r;
    while (q.next()) {
        CprLiberacao p;
        p.Cpr_ident = q.toInt(QStringLiteral("Cpr_ident"));
        p.Tipodoc = q.text(QStringLiteral("Tipodoc"));
        p.Numdoc = q.text(QStringLiteral("Numdoc"));
        p.Cliente = q.text(QStringLiteral("Cliente"));
        p.Centro = q.text(QStringLiteral("Centro"));
        p.Tipolan = q.text(QStringLiteral("Tipolan"));
        p.Portador = q.text(QStringLiteral("Portador"));
        p.Unidade = q.text(QStringLiteral("Unidade"));
        p.Status = q.toInt(QStringLiteral("Status"));
        p.Dt_Progr = q.date(QStringLiteral("Dt_Progr"));
        p.Dt_Vencim = q.date(QStringLiteral("Dt_Vencim"));
        p.Valor = q.money(QStringLiteral("Valor"));
        p.Valor_pg = q.money(QStringLiteral("Valor_pg"));
        p.Desconto = q.money(QStringLiteral("Desconto"));
        p.Obs = q.text(QStringLiteral("Obs"));
        p.Historico = q.text(QStringLiteral("Historico"));
        p.Razao = q.text(QStringLiteral("Razao"));
        p.Portador_ext = q.text(QStringLiteral("Portador_ext"));
        r.push_back(std::move(p));
    }
    return r;
}

std::vector<SaldoBancoLiberacao> LeSaldosLiberacao(db::Database& db, const QDate& dataD, const QDate& inicio,
                                                   const QDate& fim, const QString& unidade)
{
    // The firm's accounts of the unit; then the payments up to dataD per
    // paying account and, for transfers, per receiving account.
    const SqlCondition conta =
        SqlCondition(QStringLiteral("COALESCE(B.daempresa, 0) = 0")) && condicaoUnidadeFluxo(QStringLiteral("B.Unidade"), unidade);
    const QString contas = QStringLiteral("SELECT B.Codigo FROM Rirod_Banco B WHERE ") + conta.text(QStringLiteral("cb"));
    QHash<QString, QString> descricoes;
    {
        db::Query q = db.select(QStringLiteral("SELECT B.Codigo AS Codigo, B.Descricao AS Descricao FROM Rirod_Banco B WHERE ") +
                                    conta.text(QStringLiteral("cb")),
                                conta.params(QStringLiteral("cb")));
        while (q.next()) descricoes.insert(q.text(QStringLiteral("Codigo")), q.text(QStringLiteral("Descricao")));
    }
    std::vector<SaldoBancoLiberacao> r;
    if (descricoes.isEmpty()) return r;
    QHash<QString, std::size_t> porConta;
    const auto linha = [&](const QString& codigo) -> SaldoBancoLiberacao& {
        auto it = porConta.constFind(codigo);
        if (it == porConta.cend()) {
            it = porConta.insert(codigo, r.size());
            SaldoBancoLiberacao s;
            s.codigo = codigo;
            s.descricao = descricoes.value(codigo);
            r.push_back(s);
        }
        return r[*it];
    };

    // The paying accounts' sums per side and launch type (a transfer counts
    // as paid whatever its side): on SQLite each firm account's range of its
    // covering index, read in order (nothing sorted); on PostgreSQL one
    // parallel pass over every account, the firm's kept here.
    db::Params pp{{"ate", dataD.addDays(1).startOfDay()}};
    QString soContas;
    if (db.engine() == db::Engine::SQLite) {
        soContas = QStringLiteral("X.Portador IN (%1) AND ").arg(contas);
        pp.insert(conta.params(QStringLiteral("cb")));
    }
    db::Query qp = db.select(QStringLiteral("SELECT X.Portador AS Conta, X.Tipo AS Tipo, X.Tipolan AS Tipolan, SUM(X.Valor) AS Valor "
                                            "FROM Rirod_ContPrBx X WHERE %1X.Dt_baixa < :ate "
                                            "GROUP BY X.Portador, X.Tipo, X.Tipolan")
                                 .arg(soContas),
                             pp);
    const QString transferencia = db::fold(QStringLiteral("TRANSF"));
    QHash<QString, bool> ehTransferencia;
    while (qp.next()) {
        const QString codigo = qp.text(QStringLiteral("Conta"));
        if (!descricoes.contains(codigo)) continue;
        const QString tipolan = qp.text(QStringLiteral("Tipolan"));
        auto t = ehTransferencia.constFind(tipolan);
        if (t == ehTransferencia.cend()) t = ehTransferencia.insert(tipolan, db::fold(tipolan) == transferencia);
        const QString tipo = qp.text(QStringLiteral("Tipo"));
        SaldoBancoLiberacao& s = linha(codigo);
        if (tipo == QLatin1String("P") || *t)
            s.Pagar += qp.money(QStringLiteral("Valor"));
        else if (tipo == QLatin1String("R"))
            s.Receber += qp.money(QStringLiteral("Valor"));
    }
    db::Params pt = conta.params(QStringLiteral("cb"));
    pt.insert(QStringLiteral("ate"), dataD.addDays(1).startOfDay());
    const QString t2 = transferenciaLiberacao(QStringLiteral("Y.Tipolan"), QStringLiteral("tb"), pt);
    db::Query qt = db.select(QStringLiteral("SELECT Y.Cliente AS Conta, SUM(Y.Valor) AS Transf FROM Rirod_ContPrBx Y "
                                            "WHERE Y.Cliente IN (%1) AND Y.Dt_baixa < :ate AND %2 GROUP BY Y.Cliente")
                                 .arg(contas, t2),
                             pt);
    while (qt.next()) linha(qt.text(QStringLiteral("Conta"))).Transf = qt.money(QStringLiteral("Transf"));
    std::sort(r.begin(), r.end(), [](const SaldoBancoLiberacao& a, const SaldoBancoLiberacao& b) {
        return a.descricao != b.descricao ? a.descricao < b.descricao : a.codigo < b.codigo;
    });
    porConta.clear();
    for (std::size_t i = 0; i < r.size(); ++i) porConta.insert(r[i].codigo, i);
    if (r.empty()) return r;

    db::Params pu;
    const QString tu = transferenciaLiberacao(QStringLiteral("CPR.Tipolan"), QStringLiteral("tu"), pu);
    const SqlCondition u =
        SqlCondition::halfOpen(QStringLiteral("CPR.Dt_Progr"), inicio.startOfDay(), fim.addDays(1).startOfDay()) &&
        condicaoUnidadeFluxo(QStringLiteral("CPR.Unidade"), unidade);
    pu.insert(u.params(QStringLiteral("cu")));
    db::Query qu = db.select(QStringLiteral("SELECT CPR.Portador AS Conta, SUM(COALESCE(CPR.Valor, 0) - COALESCE(CPR.Valor_pg, 0)) "
                                            "AS Usado FROM Rirod_ContaPR CPR WHERE CPR.Tipo = 'P' AND CPR.Status BETWEEN 2 AND 3 "
                                            "AND NOT %1") .arg(tu) +
                                 u.andClause(QStringLiteral("cu")) + QStringLiteral(" GROUP BY CPR.Portador"),
                             pu);
    while (qu.next()) {
        const auto it = porConta.constFind(qu.text(QStringLiteral("Conta")));
        if (it != porConta.cend()) r[*it].Usado = qu.money(QStringLiteral("Usado"));
    }
    return r;
}

ChavesCprLiberacao LeChavesCprLiberacao(db::Database& db, int cprIdent, const QString& unidade)
{
    const SqlCondition u = condicaoUnidadeFluxo(QStringLiteral("Unidade"), unidade);
    db::Params p = u.params();
    p.insert(QStringLiteral("id"), cprIdent);
    db::Query q = db.select(QStringLiteral("SELECT Cpr_ident, Tipodoc, Numdoc, Cliente, Valor, Status FROM Rirod_ContaPR "
                                           "WHERE Cpr_ident = :id AND Tipo = 'P'") +
                                u.andClause(),
                            p);
    ChavesCprLiberacao c;
    if (!q.next()) return c;
    c.achado = true;
    c.Cpr_ident = q.toInt(QStringLiteral("Cpr_ident"));
    c.Tipodoc = q.text(QStringLiteral("Tipodoc"));
    c.Numdoc = q.text(QStringLiteral("Numdoc"));
    c.Cliente = q.text(QStringLiteral("Cliente"));
    c.Valor = q.money(QStringLiteral("Valor"));
    c.Status = q.toInt(QStringLiteral("Status"));
    return c;
}

int GravaLiberacaoCpr(db::Database& db, int cprIdent, const QString& unidade, const QString& banco, const QString& autoriz)
{
    const SqlCondition u = condicaoUnidadeFluxo(QStringLiteral("Unidade"), unidade);
    db::Params p = u.params();
    p.insert(QStringLiteral("id"), cprIdent);
    p.insert(QStringLiteral("banco"), banco);
    p.insert(QStringLiteral("autoriz"), autoriz);
    return db.exec(QStringLiteral("UPDATE Rirod_ContaPR SET Status = 2, Portador = :banco, Autoriz = :autoriz "
                                  "WHERE Cpr_ident = :id AND Tipo = 'P' AND Status < 2") +
                       u.andClause(),
                   p);
}

int GravaReaberturaCpr(db::Database& db, int cprIdent, const QString& unidade, const QString& linha, bool apenasLiberado)
{
    const SqlCondition u = condicaoUnidadeFluxo(QStringLiteral("Unidade"), unidade);
    db::Params p = u.params();
    p.insert(QStringLiteral("id"), cprIdent);
    p.insert(QStringLiteral("linhaHistorico"), linha);
    return db.exec(QStringLiteral("UPDATE Rirod_ContaPR SET Status = 0, ") + payables::acrescentaHistoricoSql() +
                       QStringLiteral(" WHERE Cpr_ident = :id AND Tipo = 'P'") +
                       (apenasLiberado ? QStringLiteral(" AND Status = 2") : QStringLiteral(" AND Status IN (0, 2)")) + u.andClause(),
                   p);
}

bool BancoCadastradoLiberacao(db::Database& db, const QString& codigo)
{
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_Banco WHERE Codigo = :c"), {{"c", codigo}}).toInt() > 0;
}

} // namespace lavrix::finance_reports
