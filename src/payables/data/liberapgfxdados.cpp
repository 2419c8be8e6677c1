#include "payables/data/liberapgfxdados.h"

#include "core/audit/audit.h"
#include "core/money/comissoes.h"
#include "core/money/valormoeda.h"
#include "core/services/boletos.h"
#include "payables/data/geracprbaixa.h"
#include "payables/data/gravacaocpr.h"
#include "payables/data/liberapgdados.h"
#include "payables/data/registrocpr.h"
#include "payables/rules/conversaobaixa.h"
#include "payables/rules/historicocpr.h"
#include "platform/db/query.h"
#include "platform/db/sqlcondition.h"
#include "platform/text/texthelpers.h"

namespace lavrix::payables {

using ::lavrix::text::s;

namespace {

// The records among the identifiers, bound.
db::SqlCondition identsLiberapgFX(const QList<int>& idents)
{
    QVariantList valores;
    for (int k : idents) valores << k;
    return db::SqlCondition::in(s("Cpr_ident"), valores);
}

// The eligible ones among them.
db::SqlCondition elegiveisLiberapgFX(const QList<int>& idents)
{
    return identsLiberapgFX(idents) &&
           db::SqlCondition(s("Status IN (2, 3) AND COALESCE(status_envio_pagfor, 0) NOT IN (1, 2)"));
}

class AlteradaLiberapgFX : public std::runtime_error {
public:
    AlteradaLiberapgFX() : std::runtime_error(MsgCPRAlteradaLiberapgFX) {}
};

} // namespace

QList<ValidacaoCPRLiberapgFX> LeValidacaoLiberapgFX(db::Database& db, const QList<int>& idents)
{
    const db::SqlCondition c = elegiveisLiberapgFX(idents);
    db::Query q = db.select(s("SELECT Cpr_ident, Numdoc, Dt_Progr, Unidade, codigo_boleto FROM Rirod_ContaPR WHERE ") +
                                c.text(),
                            c.params());
    QList<ValidacaoCPRLiberapgFX> linhas;
    while (q.next())
        linhas << ValidacaoCPRLiberapgFX{q.toInt(s("Cpr_ident")), q.text(s("Numdoc")), q.text(s("Unidade")),
                                         q.dateTime(s("Dt_Progr")), q.toInt(s("codigo_boleto"))};
    return linhas;
}

QList<CPRLiberapgFX> LeCPRsLiberapgFX(db::Database& db, const QList<int>& idents)
{
    const db::SqlCondition c = elegiveisLiberapgFX(idents);
    db::Query q = db.select(s("SELECT * FROM Rirod_ContaPR WHERE ") + c.text() + s(" ORDER BY Cpr_ident"), c.params());
    QList<CPRLiberapgFX> linhas;
    while (q.next()) {
        const db::Params c = ColunasDaLinhaCPR(q);
        CPRLiberapgFX r;
        r.cpr = CPRLiberapgDeColunas(c);
        for (const char* coluna : {"Status", "Valor", "Valor_pg", "status_envio_pagfor"})
            r.lidos.insert(s(coluna), ColunaCPR(c, coluna));
        r.statusEnvioPagfor = ColunaCPR(c, "status_envio_pagfor").toInt();
        r.origemCpr = ColunaCPR(c, "origem_cpr").toInt();
        r.codigoComp = ColunaCPR(c, "Codigo_Comp").toString();
        linhas << r;
    }
    return linhas;
}

QSet<QString> TiposLanRecorrentes(db::Database& db)
{
    QSet<QString> tipos;
    db::Query q = db.select(s("SELECT Codigo FROM Rirod_Tipolan WHERE Recorrencia > 0"));
    while (q.next()) tipos.insert(q.text(s("Codigo")));
    return tipos;
}

QList<LinhaChequeLiberapgFX> LeChequeLiberapgFX(db::Database& db, const QList<int>& idents)
{
    const db::SqlCondition c = identsLiberapgFX(idents);
    db::Query q = db.select(s("SELECT Tipo, Numdoc, Status, status_envio_pagfor, Valor, Valor_pg FROM Rirod_ContaPR "
                              "WHERE ") +
                                c.text(),
                            c.params());
    QList<LinhaChequeLiberapgFX> linhas;
    while (q.next())
        linhas << LinhaChequeLiberapgFX{q.text(s("Tipo")),        q.text(s("Numdoc")),
                                        q.toInt(s("Status")),     q.toInt(s("status_envio_pagfor")),
                                        q.money(s("Valor")),      q.money(s("Valor_pg"))};
    return linhas;
}

ValorBaixaLiberapgFX ValorBaixaDaCPRLiberapgFX(db::Database& db, const CPRLiberapgFX& r,
                                               const ContextoValorLiberapgFX& c)
{
    const Currency saldo = r.saldo();
    ValorBaixaLiberapgFX v;
    const QString& moedaConta = c.moedaConta;
    if (c.multiplasMoedas) {
        const QString destino = moedaNormalizada(moedaConta);
        v.moeda = destino;
        if (destino != moedaNormalizada(r.cpr.moeda)) {
            const QDateTime data = c.cambio.data.startOfDay();
            v.dataCambio = data;
            if (c.cambio.porValor) {
                v.valorCambio = c.cambio.valor;
                v.valor = converteBaixa(db, {saldo, r.cpr.moeda, data, c.cambio.valor}, destino);
            } else {
                v.valorCambio = core::GetValorMoeda(destino, false, c.cambio.data);
                v.valor = converteBaixa(db, {saldo, r.cpr.moeda, data, Currency()}, destino);
            }
        } else {
            v.valor = saldo;
            v.dataCambio = c.dtBaixa;
            v.valorCambio = Currency::fromDouble(1);
        }
        return v;
    }
    double taxa = 1;
    if (moedaNormalizada(r.cpr.moeda) != s("R$")) {
        const double cotacao = core::GetValorMoeda(moedaNormalizada(r.cpr.moeda), false, c.hoje).toDouble();
        if (cotacao != 0) taxa = cotacao;
    }
    v.valor = Currency::fromDouble(saldo.toDouble() * taxa);
    v.moeda = moedaConta;
    return v;
}

GravacaoLiberapgFX GravacaoDaCPRLiberapgFX(db::Database& db, const CPRLiberapgFX& r, const DigitadoLiberapgFX& d,
                                           const ContextoValorLiberapgFX& c, int modo, const QString& usuario,
                                           const QDateTime& agora, const QSet<QString>& recorrentes)
{
    GravacaoLiberapgFX g;
    g.registro = r;
    g.pagamento = BaixaLiberapgFX(r, d, ValorBaixaDaCPRLiberapgFX(db, r, c), usuario);
    g.modo = modo;
    g.usuario = usuario;
    g.agora = agora;
    g.recorrente = recorrentes.contains(r.cpr.tipolan);
    return g;
}

namespace {

// The payment of a record as BaixaCPRLiberapgFX writes it.
Baixa pagamentoLiberapgFX(const GravacaoLiberapgFX& g)
{
    Baixa pagamento = g.pagamento;
    pagamento.identCpr = g.registro.cpr.ident;
    return pagamento;
}

// The record's update as BaixaCPRLiberapgFX writes it.
AtualizacaoCPR atualizacaoLiberapgFX(const GravacaoLiberapgFX& g, const Baixa& pagamento)
{
    const CPRLiberapg& cpr = g.registro.cpr;
    return {cpr.ident,
            g.registro.lidos,
            {{s("Baixado"), 1},
             {s("Dt_baixa"), pagamento.dtBaixa},
             {s("Status"), 4},
             {s("Valor_pg"), cpr.valor.toVariant()}},
            linhaHistorico(TextoHistoricoLiberapgFX(g.modo), g.agora, g.usuario)};
}

// What follows the record's update: a payable's expenses given the account
// and the commissions by the record's value over the payment's.
void completaBaixaLiberapgFX(db::Database& db, const GravacaoLiberapgFX& g, const Baixa& pagamento)
{
    const CPRLiberapg& cpr = g.registro.cpr;
    if (cpr.pagar()) AtribuiContaDebitesCPR(db, cpr.ident, pagamento.portador);
    const Currency valorBaixa = pagamento.valor.value_or(Currency());
    const double proporcao = valorBaixa.isZero() ? 0.0 : cpr.valor.toDouble() / valorBaixa.toDouble();
    core::AlteraComissao(core::alteracaocomissao::Libera, cpr.ident, proporcao, cpr.tipolan, cpr.tipo, g.agora);
}

} // namespace

ResultadoLiberapgFX BaixaCPRLiberapgFX(db::Database& db, const GravacaoLiberapgFX& g)
{
    const CPRLiberapg& cpr = g.registro.cpr;
    ResultadoLiberapgFX r;
    try {
        // Any failure abandons the record whole: the writers inside set no
        // savepoints, and the audit rows a batch keeps for it are dropped.
        core::AuditoriaDaExecucao::Trecho auditoria(db);
        db::Transaction t(db, db::Transaction::Nesting::Whole);
        const Baixa pagamento = pagamentoLiberapgFX(g);
        r.bIdent = InsereBaixaTela(db, pagamento, {g.usuario, s("Inserir")});
        // The record as it was read before the loop: another user's payment
        // since then leaves it alone.
        const AtualizacaoCPR a = atualizacaoLiberapgFX(g, pagamento);
        if (AtualizaCPR(db, a.cprIdent, a.lidos, a.novos, a.linhaHistorico) == ResultadoAtualizacao::AlteradoPorOutro)
            throw AlteradaLiberapgFX();
        completaBaixaLiberapgFX(db, g, pagamento);
        // As for a single payment, a record already partly paid makes no new one.
        if (cpr.status == 2 && g.recorrente) {
            try {
                r.recorrencia = GeraRecorrencia(db, cpr.ident, g.agora, g.calculaRetencao);
            } catch (const std::exception& e) {
                throw ErroRecorrencia(QString::fromUtf8(e.what()));
            }
        }
        if (cpr.codigoBoleto > 0) core::QuitaBoletoCPRsBaixadas(cpr.codigoBoleto);
        t.commit();
        auditoria.confirma();
        r.gravado = true;
        return r;
    } catch (const AlteradaLiberapgFX&) {
        return {};
    }
}

bool EmBlocoLiberapgFX(const GravacaoLiberapgFX& g)
{
    const CPRLiberapg& cpr = g.registro.cpr;
    return !(cpr.status == 2 && g.recorrente) && cpr.codigoBoleto <= 0;
}

bool BaixaBlocoLiberapgFX(db::Database& db, const QList<GravacaoLiberapgFX>& bloco)
{
    if (bloco.isEmpty()) return true;
    QList<Baixa> pagamentos;
    QList<db::Params> colunas;
    QList<AtualizacaoCPR> atualizacoes;
    QSet<int> registros;
    for (const GravacaoLiberapgFX& g : bloco) {
        if (!EmBlocoLiberapgFX(g) || registros.contains(g.registro.cpr.ident)) return false;
        registros.insert(g.registro.cpr.ident);
        pagamentos << pagamentoLiberapgFX(g);
        colunas << ColunasInsercaoBaixa(pagamentos.last());
        atualizacoes << atualizacaoLiberapgFX(g, pagamentos.last());
    }
    try {
        core::AuditoriaDaExecucao::Trecho auditoria(db);
        db::Transaction t(db, db::Transaction::Nesting::Whole);
        InsereBaixas(db, colunas);
        if (!AtualizaCPRs(db, atualizacoes)) return false; // the block undone
        for (int i = 0; i < bloco.size(); ++i) {
            AuditaBaixa(db, pagamentos[i], {bloco[i].usuario, s("Inserir")});
            completaBaixaLiberapgFX(db, bloco[i], pagamentos[i]);
        }
        t.commit();
        auditoria.confirma();
        return true;
    } catch (...) {
        // Each record again on its own, where its failure is told.
        return false;
    }
}

LoteLiberapgFX::LoteLiberapgFX(db::Database& db, const QList<CPRLiberapgFX>& registros)
    : m_leituras(db), m_auditoria(db), m_transacao(db)
{
    QList<int> idents;
    for (const CPRLiberapgFX& r : registros) idents << r.cpr.ident;
    LeRateiosParaBaixas(db, idents);
    core::LeComissoesDaExecucao(db, idents);
}

void LoteLiberapgFX::confirma()
{
    m_auditoria.grava();
    m_transacao.commit();
}

} // namespace lavrix::payables
