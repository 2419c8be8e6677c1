/*
 * Reads, writes and deletes single payments in Rirod_ContPrBx and answers the lookups, totals and
 * voucher rows around them. A payment travels as a Baixa: it is loaded from its row, edited by the
 * caller, then turned back into a column map that feeds either the insert or the update. The
 * writes that leave an audit row open a transaction, audit first, change the payment next and
 * commit last, so the trail and the data stand or fall together. Lookups that must tell an unknown
 * code from an empty value answer an optional.
 */
#include "payables/data/baixas.h"

#include "core/audit/audit.h"
#include "payables/data/gravacaocpr.h"
#include "payables/data/recalculastatuscpr.h"
#include "payables/data/vinculosbaixa.h"
#include "payables/rules/pesquisabaixas.h"
#include "platform/db/query.h"

namespace lavrix::payables {

namespace {

QString sbx(const char* t) { return QString::fromUtf8(t); }

// Null and empty are kept apart in the database: an invalid date or an empty text is bound as
// Null, not as a blank value.
QVariant dataOuNuloBaixa(const QDateTime& d) { return d.isValid() ? QVariant(d) : QVariant(); }
QVariant textoOuNuloBaixa(const QString& t) { return t.isEmpty() ? QVariant() : QVariant(t); }

// The columns an edit writes (the insert adds the import, export, discount
// and slip columns).
db::Params colunasEditadasBaixa(const Baixa& b)
{
    // Each key is both the column name and its placeholder, so a column added here reaches the
    // insert and the update without touching their SQL. A missing valor becomes Null, which
    // differs from a payment of zero, and a blank currency is stored as "R$".
    return {{sbx("Tipodoc"), b.tipodoc},
            {sbx("Numdoc"), b.numdoc},
            {sbx("Cliente"), textoOuNuloBaixa(b.cliente)},
            {sbx("Tipo"), b.tipo},
            {sbx("TipodocOr"), b.tipodocOr},
            {sbx("NumDocOr"), b.numDocOr},
            {sbx("Tipolan"), b.tipolan},
            {sbx("Valor"), b.valor ? b.valor->toVariant() : QVariant()},
            {sbx("Centro"), b.centro},
            {sbx("Dt_baixa"), dataOuNuloBaixa(b.dtBaixa)},
            {sbx("Portador"), b.portador},
            {sbx("Obs"), textoOuNuloBaixa(b.obs)},
            {sbx("NumNf"), textoOuNuloBaixa(b.numNf)},
            {sbx("Juros"), b.juros.toVariant()},
            {sbx("Repr"), textoOuNuloBaixa(b.repr)},
            {sbx("Dt_Compet"), dataOuNuloBaixa(b.dtCompet)},
            {sbx("DT_Concil"), dataOuNuloBaixa(b.dtConcil)},
            {sbx("Unidade"), textoOuNuloBaixa(b.unidade)},
            {sbx("PRConta"), textoOuNuloBaixa(b.prConta)},
            {sbx("Contrato"), textoOuNuloBaixa(b.contrato)},
            {sbx("Ident_Cpr"), b.identCpr},
            {sbx("Ident_Rate"), b.identRate},
            {sbx("cliente_servico"), textoOuNuloBaixa(b.clienteServico)},
            {sbx("hist_usuario"), textoOuNuloBaixa(b.histUsuario)},
            {sbx("dataCambioBX"), dataOuNuloBaixa(b.dataCambio)},
            {sbx("valorCambioBX"), b.valorCambio ? b.valorCambio->toVariant() : QVariant()},
            {sbx("moeda"), b.moeda.isEmpty() ? sbx("R$") : b.moeda},
            {sbx("Historico"), textoOuNuloBaixa(b.historico)}};
}

} // namespace

void AuditaBaixa(db::Database& db, const Baixa& b, const AutoriaBaixa& autoria)
{
    // An empty operation is the caller's way to save without a trail. A payment without a value is
    // audited with the default Currency.
    if (autoria.operacao.isEmpty()) return;
    core::GravaSegNaConexao(db, autoria.usuario, sbx("TBaixa"), autoria.operacao, b.tipodoc, b.numdoc, b.cliente,
                            b.valor.value_or(Currency()));
}

std::optional<Baixa> LeBaixa(db::Database& db, int bIdent)
{
    // The columns are read by name, so their order in the table does not matter.
    db::Query q = db.select(sbx("SELECT * FROM Rirod_ContPrBx WHERE B_Ident = :k"), {{sbx("k"), bIdent}});
    if (!q.next()) return std::nullopt;
    Baixa b;
    b.bIdent = bIdent;
    b.tipodoc = q.text(sbx("Tipodoc"));
    b.numdoc = q.text(sbx("Numdoc"));
    b.cliente = q.text(sbx("Cliente"));
    b.tipo = q.text(sbx("Tipo"));
    b.tipodocOr = q.text(sbx("TipodocOr"));
    b.numDocOr = q.text(sbx("NumDocOr"));
    b.tipolan = q.text(sbx("Tipolan"));
    // Null leaves the optional empty, so a payment without a value can be read and saved again
    // without turning into zero. The exchange value below follows the same rule.
    if (!q.isNull(sbx("Valor"))) b.valor = q.money(sbx("Valor"));
    b.centro = q.text(sbx("Centro"));
    b.dtBaixa = q.dateTime(sbx("Dt_baixa"));
    b.portador = q.text(sbx("Portador"));
    b.obs = q.text(sbx("Obs"));
    b.numNf = q.text(sbx("NumNf"));
    b.juros = q.money(sbx("Juros"));
    b.repr = q.text(sbx("Repr"));
    b.dtCompet = q.dateTime(sbx("Dt_Compet"));
    b.dtConcil = q.dateTime(sbx("DT_Concil"));
    b.codigoComp = q.text(sbx("Codigo_Comp"));
    b.unidade = q.text(sbx("Unidade"));
    b.prConta = q.text(sbx("PRConta"));
    b.contrato = q.text(sbx("Contrato"));
    b.identCpr = q.toInt(sbx("Ident_Cpr"));
    b.origemCpr = q.toInt(sbx("origem_cpr"));
    b.identRate = q.toInt(sbx("Ident_Rate"));
    b.exportado = q.toInt(sbx("exportado"));
    b.clienteServico = q.text(sbx("cliente_servico"));
    b.histUsuario = q.text(sbx("hist_usuario"));
    b.exportadoKeltra = q.toInt(sbx("Exportado_Keltra"));
    b.dataCambio = q.dateTime(sbx("dataCambioBX"));
    if (!q.isNull(sbx("valorCambioBX"))) b.valorCambio = q.money(sbx("valorCambioBX"));
    b.moeda = q.text(sbx("moeda"));
    b.desconto = q.money(sbx("Desconto"));
    // Null reads as 2, the same default a new Baixa has; reading it as 0 would change its meaning
    // on a later insert.
    b.bxGerBoleto = q.isNull(sbx("BxGerBoleto")) ? 2 : q.toInt(sbx("BxGerBoleto"));
    b.historico = q.text(sbx("Historico"));
    // The reversal flag is read here but is in neither column map, so saving a Baixa does not
    // change it.
    b.estorno = q.toInt(sbx("estorno")) == 1;
    return b;
}

db::Params ColunasInsercaoBaixa(const Baixa& b)
{
    // Starts from the edited columns and adds those set at creation. An update leaves these six
    // alone, so changing them in a loaded Baixa has no effect on the stored row.
    db::Params c = colunasEditadasBaixa(b);
    c.insert(sbx("Codigo_Comp"), textoOuNuloBaixa(b.codigoComp));
    c.insert(sbx("origem_cpr"), b.origemCpr);
    c.insert(sbx("exportado"), b.exportado);
    c.insert(sbx("Exportado_Keltra"), b.exportadoKeltra);
    c.insert(sbx("Desconto"), b.desconto.toVariant());
    c.insert(sbx("BxGerBoleto"), b.bxGerBoleto);
    return c;
}

int InsereBaixaTela(db::Database& db, const Baixa& b, const AutoriaBaixa& autoria)
{
    const db::Params c = ColunasInsercaoBaixa(b);
    db::Transaction t(db);
    AuditaBaixa(db, b, autoria);
    // The key has to be taken from the insert itself, since b still holds the bIdent it came with.
    // It is returned after the commit, so a caller never gets the key of a payment that was not
    // stored.
    const int chave = InsereBaixa(db, c);
    t.commit();
    return chave;
}

void AtualizaBaixaTela(db::Database& db, const Baixa& b, const AutoriaBaixa& autoria)
{
    const db::Params c = colunasEditadasBaixa(b);
    QStringList sets;
    // Each entry gives a piece such as "Valor = :Valor". The key is added to the copy p afterwards
    // under a name that matches no column, so it is bound in the WHERE and not written.
    for (auto it = c.cbegin(); it != c.cend(); ++it) sets << it.key() + sbx(" = :") + it.key();
    db::Params p = c;
    p.insert(sbx("chave_baixa"), b.bIdent);
    db::Transaction t(db);
    AuditaBaixa(db, b, autoria);
    db.exec(sbx("UPDATE Rirod_ContPrBx SET ") + sets.join(sbx(", ")) + sbx(" WHERE B_Ident = :chave_baixa"), p);
    t.commit();
}

void ApagaBaixaTela(db::Database& db, int bIdent, bool multiplasMoedas, const QString& usuario)
{
    // The payment is read while it still exists, because the link removal and the audit row need
    // its data. An unknown key ends here, with nothing deleted and nothing audited.
    const std::optional<Baixa> b = LeBaixa(db, bIdent);
    if (!b) return;
    db::Transaction t(db);
    ApagaConciliacoesBaixa(db, *b, usuario);
    AuditaBaixa(db, *b, {usuario, sbx("Apagar")});
    // Comes after the links and the audit row, inside the same transaction, so a failure here also
    // takes back the removed links.
    ExcluiBaixa(db, bIdent, multiplasMoedas);
    t.commit();
}

void CompensaBaixa(db::Database& db, int bIdent, const QDateTime& data)
{
    // An invalid date is written as Null, which takes the clearing date off the payment. No audit
    // row is left by this call.
    db.exec(sbx("UPDATE Rirod_ContPrBx SET DT_Concil = :d WHERE B_Ident = :k"),
            {{sbx("d"), dataOuNuloBaixa(data)}, {sbx("k"), bIdent}});
}

TotaisBaixas LeTotaisBaixas(db::Database& db, const ConsultaBaixas& consulta)
{
    // The SQL comes ready from the caller and must return columns named Recebido, Pago and Contas.
    // One row is read; if there is none, the default totals are returned. The sums are rounded to
    // two decimals here.
    db::Query q = db.select(consulta.sql, consulta.params);
    TotaisBaixas r;
    if (q.next()) {
        r.recebido = q.money(sbx("Recebido")).rounded(2);
        r.pago = q.money(sbx("Pago")).rounded(2);
        r.contas = q.toInt(sbx("Contas"));
    }
    return r;
}

std::optional<QString> TipoDoTipoLancamento(db::Database& db, const QString& tipolan)
{
    db::Query q = db.select(sbx("SELECT Tipo FROM Rirod_Tipolan WHERE Codigo = :c"), {{sbx("c"), tipolan}});
    // No value means the posting type does not exist, while an empty text means it exists without
    // a type.
    if (!q.next()) return std::nullopt;
    return q.text(sbx("Tipo"));
}

std::optional<bool> SetorAtivo(db::Database& db, const QString& setor)
{
    db::Query q = db.select(sbx("SELECT Ativo FROM Rirod_Setor WHERE Codigo = :c"), {{sbx("c"), setor}});
    if (!q.next()) return std::nullopt;
    // There are three answers: no value for an unknown sector, false for a stored 0, and true for
    // other numbers. Null counts as active, so a sector that never had the flag set stays usable.
    return q.isNull(sbx("Ativo")) || q.toInt(sbx("Ativo")) != 0;
}

QString MoedaDaConta(db::Database& db, const QString& conta)
{
    // The stored currency is trimmed so that padding does not upset a comparison. An unknown
    // account and an account without a currency both give an empty text.
    return db.scalar(sbx("SELECT moeda FROM rirod_banco WHERE Codigo = :c"), {{sbx("c"), conta}}).toString().trimmed();
}

QString DescricaoDaConta(db::Database& db, const QString& conta)
{
    return db.scalar(sbx("SELECT Descricao FROM Rirod_Banco WHERE Codigo = :c"), {{sbx("c"), conta.trimmed()}})
        .toString();
}

std::optional<QString> StatusFornecedor(db::Database& db, const QString& codigo)
{
    // The code must belong to a row of type F or A; a code registered solely under another type is
    // answered as not found, not with its status.
    db::Query q = db.select(sbx("SELECT Status FROM Rirod_CliFor WHERE Codigo = :c AND TipoCF IN ('F', 'A')"),
                            {{sbx("c"), codigo}});
    if (!q.next()) return std::nullopt;
    return q.text(sbx("Status"));
}

QString RazaoClienteBaixa(db::Database& db, const QString& codigo)
{
    return db.scalar(sbx("SELECT Razao FROM Rirod_CliFor WHERE Codigo = :c"), {{sbx("c"), codigo}}).toString();
}

namespace {

QList<ItemListaBaixas> itensBaixas(db::Database& db, const char* sql)
{
    // Columns are taken by position, code first and description second, because the queries below
    // name them differently. A new query must keep that order.
    QList<ItemListaBaixas> r;
    db::Query q = db.select(sbx(sql));
    while (q.next()) r << ItemListaBaixas{q.value(0).toString(), q.value(1).toString()};
    return r;
}

} // namespace

QList<ItemListaBaixas> UnidadesBaixas(db::Database& db)
{
    return itensBaixas(db, "SELECT Codigo, Descricao FROM Rirod_Unidade ORDER BY Descricao, Codigo");
}

QList<ItemListaBaixas> GruposEconomicosBaixas(db::Database& db)
{
    return itensBaixas(db, "SELECT Codigo, Descricao FROM Rirod_GrupoCliente ORDER BY Descricao, Codigo");
}

QList<ItemListaBaixas> GruposFinanceirosBaixas(db::Database& db)
{
    return itensBaixas(db, "SELECT codigo_grupofinanceiro, nome_grupofinanceiro FROM rirod_grupofinanceiro "
                           "ORDER BY nome_grupofinanceiro");
}

QList<LinhaReciboBaixa> LeReciboBaixas(db::Database& db, const QString& tipodoc, const QString& numdoc)
{
    // In a transfer the client column holds a bank account code, so the name comes from the
    // account's description instead of the client's. The joins are LEFT joins so that a payment
    // whose client, posting type or sector is not found still appears, with that text empty.
    // Ordering by B_Ident makes the limit keep the 20 lowest keys.
    db::Query q = db.select(
        sbx("SELECT CASE WHEN B.Tipolan = 'TRANSF' THEN DB.Descricao ELSE CF.Razao END AS fornecedor, "
            "TL.Descricao AS tipo_lancamento, B.Obs, B.Tipodoc, B.Numdoc, B.Dt_baixa, B.Valor, ST.Descricao AS setor, "
            "B.PRConta FROM Rirod_ContPrBx B "
            "LEFT JOIN Rirod_CliFor CF ON CF.Codigo = B.Cliente "
            "LEFT JOIN rirod_banco DB ON DB.Codigo = B.Cliente "
            "LEFT JOIN Rirod_Tipolan TL ON TL.Codigo = B.Tipolan "
            "LEFT JOIN Rirod_Setor ST ON ST.Codigo = B.Centro "
            "WHERE B.Numdoc = :n AND B.Tipodoc = :t ORDER BY B.B_Ident LIMIT 20"),
        {{sbx("n"), numdoc}, {sbx("t"), tipodoc}});
    QList<LinhaReciboBaixa> r;
    while (q.next()) {
        LinhaReciboBaixa l;
        l.fornecedor = q.text(sbx("fornecedor"));
        l.tipoLancamento = q.text(sbx("tipo_lancamento"));
        // Covers both a code with no match in the join and a posting type with a blank
        // description.
        if (l.tipoLancamento.isEmpty()) l.tipoLancamento = sbx("Não informado");
        l.descricao = q.text(sbx("Obs"));
        l.numero = q.text(sbx("Tipodoc")) + QLatin1Char(' ') + q.text(sbx("Numdoc"));
        // A payment without a date gives an empty text, since Qt formats an invalid date as an
        // empty string.
        l.data = q.dateTime(sbx("Dt_baixa")).date().toString(sbx("dd/MM/yyyy"));
        l.valor = q.money(sbx("Valor"));
        l.setor = q.text(sbx("setor"));
        l.contaIdentificadora = q.text(sbx("PRConta"));
        r << l;
    }
    return r;
}

} // namespace lavrix::payables
