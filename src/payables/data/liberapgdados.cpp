#include "payables/data/liberapgdados.h"

#include "core/audit/audit.h"
#include "core/services/boletos.h"
#include "payables/data/geracprbaixa.h"
#include "payables/data/gravacaocpr.h"
#include "payables/data/registrocpr.h"
#include "payables/rules/valoresderivados.h"
#include "platform/db/query.h"
#include "platform/text/texthelpers.h"

namespace lavrix::payables {

using ::lavrix::text::s;

ConfiguracaoLiberapg LeConfiguracaoLiberapg(db::Database& db)
{
    ConfiguracaoLiberapg c;
    db::Query q = db.select(s("SELECT Gerajuros, TransConta, obriga_unidade, LanIpi, LanJuros, LanJurosDeb FROM Rirod_Default_"));
    if (!q.next()) return c;
    c.geraJuros = q.toInt(s("Gerajuros")) != 0;
    c.transConta = q.toInt(s("TransConta")) != 0;
    c.obrigaUnidade = q.toInt(s("obriga_unidade")) != 0;
    c.lanIpi = q.text(s("LanIpi"));
    c.lanJuros = q.text(s("LanJuros"));
    c.lanJurosDeb = q.text(s("LanJurosDeb"));
    return c;
}

std::optional<CPRLiberapg> LeCPRLiberapg(db::Database& db, int cprIdent)
{
    const db::Params c = LeCPR(db, cprIdent);
    if (c.isEmpty()) return std::nullopt;
    return CPRLiberapgDeColunas(c);
}

CPRLiberapg CPRLiberapgDeColunas(const db::Params& c)
{
    const RegistroCPR g = RegistroDeColunas(c);
    CPRLiberapg r;
    r.ident = g.ident;
    r.tipo = g.tipo;
    r.tipodoc = g.tipodoc;
    r.numdoc = g.numdoc;
    r.cliente = g.cliente;
    r.centro = g.centro;
    r.tipolan = g.tipolan;
    r.unidade = g.unidade;
    r.moeda = g.moeda.isEmpty() ? s("R$") : g.moeda;
    r.prConta = g.prConta;
    r.contrato = g.contrato;
    r.numNf = g.numNf;
    r.numDocOr = g.numDocOr;
    r.portador = g.portador;
    r.clienteServico = g.clienteServico;
    r.obs = g.obs;
    r.autoriz = g.autoriz;
    r.status = g.status;
    r.identRate = g.identRate;
    r.dtAceite = g.dtAceite;
    r.dtProgr = g.dtProgr;
    r.valor = g.valor;
    r.valorOr = g.valorOr;
    // What the record's own columns leave out: the paid amount and the slip.
    const QVariant pago = ColunaCPR(c, "Valor_pg");
    r.valorPg = pago.isNull() ? Currency() : Currency::fromVariant(pago);
    r.codigoBoleto = ColunaCPR(c, "codigo_boleto").toInt();
    ValoresCPR v;
    v.status = r.status;
    v.valor = r.valor;
    v.valorPg = r.valorPg;
    v.valorOr = r.valorOr;
    v.desconto = g.desconto;
    r.valorAtu = calculaValoresDerivados(v).valoratu;
    return r;
}

bool ContaLiberapgExiste(db::Database& db, const QString& codigo)
{
    if (codigo.trimmed().isEmpty()) return false;
    return db.select(s("SELECT 1 FROM Rirod_Banco WHERE Codigo = :c"), {{s("c"), codigo.trimmed()}}).next();
}

bool BoletoComJurosManual(db::Database& db, int codigoBoleto)
{
    if (codigoBoleto <= 0) return false;
    auto q = db.select(s("SELECT juros_manual FROM Rirod_Boleto WHERE codigo_boleto = :b"), {{s("b"), codigoBoleto}});
    return q.next() && q.money(0) > Currency();
}

int BoletosAbertosDaCPR(db::Database& db, int cprIdent)
{
    return db
        .scalar(s("SELECT COUNT(*) FROM Rirod_Boleto b WHERE b.situacao = 0 AND EXISTS (SELECT 1 FROM Rirod_Boleto_Assoc a "
                  "WHERE a.codigo_boleto = b.codigo_boleto AND a.codigo_cpr = :k)"),
                {{s("k"), cprIdent}})
        .toInt();
}

bool CPRLiberapgDuplicada(db::Database& db, const CPRLiberapg& r)
{
    RegistroCPR d;
    d.ident = r.ident;
    d.tipodoc = r.tipodoc;
    d.numdoc = r.numdoc;
    d.cliente = r.cliente;
    d.tipo = r.tipo;
    d.centro = r.centro;
    d.tipolan = r.tipolan;
    d.unidade = r.unidade;
    d.numDocOr = r.numDocOr;
    return ExisteCPRDuplicada(db, d);
}

int ProximoChequeLiberapg(db::Database& db)
{
    return db.scalar(s("UPDATE Rirod_Default_ SET Uchec = COALESCE(Uchec, 0) + 1 RETURNING Uchec")).toInt();
}

QString RazaoFornecedorLiberapg(db::Database& db, const QString& codigo)
{
    return db.scalar(s("SELECT Razao FROM Rirod_CliFor WHERE Codigo = :c AND TipoCF IN ('F', 'A')"), {{s("c"), codigo}})
        .toString();
}

void AtribuiContaDebitesCPR(db::Database& db, int cprIdent, const QString& conta)
{
    db.exec(s("UPDATE Rirod_Debite SET nomebanco = :banco WHERE Numero IN (SELECT Cod_Debite FROM "
              "Rirod_Debite_Assoc WHERE Cpr_Ident = :k)"),
            {{s("banco"), conta}, {s("k"), cprIdent}});
}

ResultadoBaixaConta GravaBaixaConta(db::Database& db, const GravacaoBaixaConta& g)
{
    if (g.pagamento.identCpr != g.cpr.ident) throw BaixaDeOutraCPR();
    try {
        db::Transaction t(db);
        // The interest row first, so the payment stays the record's newest.
        for (const db::Params& c : g.outrasCPR) InsereCPR(db, c);
        if (g.juros) InsereBaixaTela(db, *g.juros, {g.usuario, QString()});
        for (const Baixa& j : g.outrosJuros) InsereBaixaTela(db, j, {g.usuario, QString()});
        const int chave = InsereBaixaTela(db, g.pagamento, {g.usuario, s("Inserir")});
        PedidoBaixaCPR pedido;
        pedido.cprIdent = g.cpr.ident;
        pedido.lidos = g.lidos;
        pedido.tipoBaixa = g.tipoBaixa;
        pedido.multiplasMoedas = g.multiplasMoedas;
        pedido.cambio = g.cambio;
        pedido.usuario = g.usuario;
        const ResultadoBaixaCPR r = GeracprBaixa(db, chave, pedido);
        // The expenses a payable pays take its account.
        if (g.cpr.pagar() && !g.transferencia)
            AtribuiContaDebitesCPR(db, g.cpr.ident, g.pagamento.portador);
        // The slip closes when all its records are settled.
        const int boleto =
            db.scalar(s("SELECT codigo_boleto FROM Rirod_ContaPR WHERE Cpr_ident = :k"), {{s("k"), g.cpr.ident}}).toInt();
        if (boleto > 0) core::QuitaBoletoCPRsBaixadas(boleto);
        t.commit();
        return {true, chave, r.status};
    } catch (const BaixaNaoGravada& e) {
        // The record's save failed: its audit row after the rollback.
        core::GravaSegNaConexao(db, g.usuario, s("TCpr"), s("Baixa_ERGC"), g.cpr.tipodoc, g.cpr.numdoc, g.cpr.cliente,
                                g.cpr.valor);
        if (e.conflito()) return {};
        throw;
    }
}

} // namespace lavrix::payables
