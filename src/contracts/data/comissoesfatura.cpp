#include "contracts/data/comissoesfatura.h"

#include "core/services/rateiopadrao.h"
#include "platform/db/query.h"
#include "platform/text/texthelpers.h"

namespace lavrix::contracts::dados {

using ::lavrix::text::s;

QList<ComissaoContrato> regrasPorFatura(db::Database& db, const QString& contrato)
{
    QList<ComissaoContrato> l;
    for (const ComissaoContrato& c : comissoesContrato(db, contrato))
        if (c.sobre == s("Por Fatura")) l << c;
    return l;
}

QList<ContaComissionada> contasDaFatura(db::Database& db, int cprIdent, const QString& tipodoc, const QString& numdoc,
                                        const QString& tipolan, const QString& cliente, const QString& setor)
{
    QString sql = s("SELECT Cpr_ident, Tipodoc, Numdoc, Cliente, TipodocOr, NumDocOr, Moeda, Centro, NumNf, Portador, "
                    "Unidade, PRConta, Valor, Valor_Or, Valor_pg, Multa, Juros, Dt_aceite, Dt_Vencim, Dt_Progr, Ident_Rate, "
                    "COALESCE(Irrf, 0) + COALESCE(CSLL, 0) + COALESCE(COFINS, 0) + COALESCE(PIS, 0) + COALESCE(ISS, 0) + "
                    "COALESCE(INSS, 0) AS Retido FROM Rirod_ContaPR WHERE ");
    db::Params p;
    if (cprIdent > 0) {
        sql += s("Cpr_ident = :id");
        p.insert(s("id"), cprIdent);
    } else {
        sql += s("Tipodoc = :tipodoc AND Numdoc = :numdoc AND Tipolan = :tipolan AND Cliente = :cliente "
                 "AND COALESCE(Centro, '') = :setor AND Tipo = 'R'");
        p = {{s("tipodoc"), tipodoc}, {s("numdoc"), numdoc}, {s("tipolan"), tipolan}, {s("cliente"), cliente},
             {s("setor"), setor}};
    }
    QList<ContaComissionada> l;
    db::Query q = db.select(sql + s(" ORDER BY Cpr_ident"), p);
    while (q.next()) {
        ContaComissionada c;
        c.id = q.toInt(s("Cpr_ident"));
        c.tipodoc = q.text(s("Tipodoc"));
        c.numdoc = q.text(s("Numdoc"));
        c.cliente = q.text(s("Cliente"));
        c.tipodocOr = q.text(s("TipodocOr"));
        c.numDocOr = q.text(s("NumDocOr"));
        c.moeda = q.text(s("Moeda"));
        c.centro = q.text(s("Centro"));
        c.numNf = q.text(s("NumNf"));
        c.portador = q.text(s("Portador"));
        c.unidade = q.text(s("Unidade"));
        c.prConta = q.text(s("PRConta"));
        c.valor = q.money(s("Valor"));
        c.valorOr = q.money(s("Valor_Or"));
        c.valorPg = q.money(s("Valor_pg"));
        c.multa = q.money(s("Multa"));
        c.juros = q.money(s("Juros"));
        c.retencoes = q.money(s("Retido"));
        c.aceite = q.date(s("Dt_aceite"));
        c.vencimento = q.date(s("Dt_Vencim"));
        c.programada = q.date(s("Dt_Progr"));
        c.identRate = q.toInt(s("Ident_Rate"));
        l << c;
    }
    return l;
}

std::optional<QString> setorAdvogado(db::Database& db, const QString& codigo)
{
    db::Query q = db.select(s("SELECT Setor FROM Rirod_Advogado WHERE Codigo = :c"), {{s("c"), codigo}});
    if (!q.next()) return std::nullopt;
    return q.text(s("Setor"));
}

Currency deducoesPirk(db::Database& db, const QString& cliente, const QDate& mes)
{
    const QDate inicio(mes.year(), mes.month(), 1);
    db::Query q = db.select(s("SELECT COALESCE(SUM(Valor), 0) AS Soma FROM Rirod_ContaPR WHERE Cliente = :c "
                              "AND cliente_servico = :c AND Tipolan IN ('2.01.01.09', '2.01.01.10') "
                              "AND Dt_aceite >= :de AND Dt_aceite < :ate"),
                            {{s("c"), cliente},
                             {s("de"), QDateTime(inicio, QTime(0, 0))},
                             {s("ate"), QDateTime(inicio.addMonths(1), QTime(0, 0))}});
    return q.next() ? q.money(s("Soma")) : Currency{};
}

int insereComissao(db::Database& db, const ComissaoGerada& c)
{
    const ContaComissionada& o = c.origem;
    const auto dia = [](const QDate& d) {
        return d.isValid() ? QVariant(QDateTime(d, QTime(0, 0))) : QVariant(QMetaType(QMetaType::QDateTime));
    };
    const int id =
        db.scalar(s("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, TipodocOr, NumDocOr, Moeda, Valor, Valor_Or, "
                  "Dt_aceite, Dt_Vencim, Dt_Progr, Valor_pg, Multa, Juros, Centro, Tipolan, Baixado, Obs, Status, "
                  "Historico, NumNf, Portador, Dt_Digit, Unidade, PRConta, Contrato, Origem_cpr, Ident_Rate) VALUES "
                  "('COM', :numdoc, :fornecedor, 'P', :tipodocOr, :numDocOr, :moeda, :valor, :valor, :aceite, :vencim, "
                  ":progr, :valorPg, :multa, :juros, :centro, :tipolan, 0, :obs, 0, :historico, :numNf, :portador, "
                  ":digit, :unidade, :conta, :contrato, :origem, :rate) RETURNING Cpr_ident"),
                {{s("numdoc"), o.numdoc},
                 {s("fornecedor"), c.fornecedor},
                 {s("tipodocOr"), o.tipodocOr},
                 {s("numDocOr"), o.numDocOr},
                 {s("moeda"), o.moeda},
                 {s("valor"), c.valor.toVariant()},
                 {s("aceite"), dia(o.aceite)},
                 {s("vencim"), dia(c.vencimento)},
                 {s("progr"), dia(c.programada)},
                 {s("valorPg"), o.valorPg.toVariant()},
                 {s("multa"), o.multa.toVariant()},
                 {s("juros"), o.juros.toVariant()},
                 {s("centro"), c.centro},
                 {s("tipolan"), c.tipolan},
                 {s("obs"), c.obs},
                 {s("historico"), c.historico},
                 {s("numNf"), o.numNf},
                 {s("portador"), o.portador},
                 {s("digit"), dia(c.digitado)},
                 {s("unidade"), o.unidade},
                 {s("conta"), o.prConta},
                 {s("contrato"), c.contrato},
                 {s("origem"), o.id},
                 {s("rate"), c.identRate}})
            .toInt();
    core::AplicaRateioPadraoCPR(db, id);
    return id;
}

} // namespace lavrix::contracts::dados
