#include "payables/data/liberapgdados.h"

#include "core/services/boletos.h"
#include "payables/data/geracprbaixa.h"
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
    db::Query q = db.select(s("SELECT * FROM Rirod_ContaPR WHERE Cpr_ident = :k"), {{s("k"), cprIdent}});
    if (!q.next()) return std::nullopt;
    return CPRLiberapgDaLinha(q);
}

CPRLiberapg CPRLiberapgDaLinha(db::Query& q)
{
    CPRLiberapg r;
    r.ident = q.toInt(s("Cpr_ident"));
    r.tipo = q.text(s("Tipo"));
    r.tipodoc = q.text(s("Tipodoc"));
    r.numdoc = q.text(s("Numdoc"));
    r.cliente = q.text(s("Cliente"));
    r.centro = q.text(s("Centro"));
    r.tipolan = q.text(s("Tipolan"));
    r.unidade = q.text(s("Unidade"));
    r.moeda = q.text(s("Moeda"));
    if (r.moeda.isEmpty()) r.moeda = s("R$");
    r.prConta = q.text(s("PRConta"));
    r.contrato = q.text(s("Contrato"));
    r.numNf = q.text(s("NumNf"));
    r.numDocOr = q.text(s("NumDocOr"));
    r.portador = q.text(s("Portador"));
    r.clienteServico = q.text(s("cliente_servico"));
    r.obs = q.text(s("Obs"));
    r.autoriz = q.text(s("Autoriz"));
    r.status = q.toInt(s("Status"));
    r.identRate = q.toInt(s("Ident_Rate"));
    r.codigoBoleto = q.toInt(s("codigo_boleto"));
    r.dtAceite = q.dateTime(s("Dt_aceite"));
    r.dtProgr = q.dateTime(s("Dt_Progr"));
    r.valor = q.money(s("Valor"));
    r.valorOr = q.money(s("Valor_Or"));
    r.valorPg = q.money(s("Valor_pg"));
    ValoresCPR v;
    v.status = r.status;
    v.valor = r.valor;
    v.valorPg = r.valorPg;
    v.valorOr = r.valorOr;
    v.desconto = q.money(s("Desconto"));
    r.valorAtu = calculaValoresDerivados(v).valoratu;
    return r;
}

bool ContaLiberapgExiste(db::Database& db, const QString& codigo)
{
    if (codigo.trimmed().isEmpty()) return false;
    return db.select(s("SELECT 1 FROM Rirod_Banco WHERE Codigo = :c"), {{s("c"), codigo.trimmed()}}).next();
}

QString DescricaoContaLiberapg(db::Database& db, const QString& codigo)
{
    return db.scalar(s("SELECT Descricao FROM Rirod_Banco WHERE Codigo = :c"), {{s("c"), codigo.trimmed()}}).toString();
}

bool BoletoComJurosManual(db::Database& db, int codigoBoleto)
{
    if (codigoBoleto <= 0) return false;
    return db.scalar(s("SELECT juros_manual FROM Rirod_Boleto WHERE codigo_boleto = :b"), {{s("b"), codigoBoleto}}).toInt() > 0;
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

QString NomeClienteLiberapg(db::Database& db, const QString& codigo)
{
    return db.scalar(s("SELECT Razao FROM Rirod_CliFor WHERE Codigo = :c"), {{s("c"), codigo}}).toString();
}

QString DescricaoTipoLanLiberapg(db::Database& db, const QString& codigo)
{
    return db.scalar(s("SELECT Descricao FROM Rirod_Tipolan WHERE Codigo = :c"), {{s("c"), codigo}}).toString();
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
        if (g.juros) InsereBaixaTela(db, *g.juros, {g.usuario, QString()});
        const int chave = InsereBaixaTela(db, g.pagamento, {g.usuario, s("Inserir")});
        PedidoBaixaCPR pedido;
        pedido.cprIdent = g.cpr.ident;
        pedido.lidos = g.lidos;
        pedido.tipoBaixa = g.tipoBaixa;
        pedido.multiplasMoedas = g.multiplasMoedas;
        pedido.cambio.taxa = g.taxa;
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
        if (e.conflito()) return {};
        throw;
    }
}

} // namespace lavrix::payables
