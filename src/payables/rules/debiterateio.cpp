/*
 * Creates and maintains the expense charged to a client from an apportionment line.
 * GeraDebiteRateio inserts it with its audit rows, GravaDebiteRateio saves edits made on the
 * expense, and AcompanhaLinhaDebite carries over later changes of the line. The first two open
 * their own transaction; the last opens none and relies on its caller's. Cost types 1 (client) and
 * 2 (folder) decide whether a line can have an expense and how its client is found.
 */
#include "payables/rules/debiterateio.h"

#include "core/audit/audit.h"
#include "platform/money/exactamount.h"
#include "platform/text/texthelpers.h"


namespace lavrix::payables {

using ::lavrix::text::s;

namespace {

QString clienteDoCusteio(db::Database& db, const LinhaRateioCusteio& l)
{
    // For a folder, codCusteio is the folder's code and the client has to be looked up; otherwise
    // the code is itself the client's.
    return l.tipoCusteio == 2 ? ClienteDaPasta(db, l.codCusteio) : l.codCusteio;
}

} // namespace

bool linhaAceitaDebite(const OrigemRateio& origem, const LinhaRateioCusteio& linha)
{
    // The link to the expense stores the line's id, so a line not yet saved cannot have one.
    return origem.tipo == u"P" && linha.id > 0 && (linha.tipoCusteio == 1 || linha.tipoCusteio == 2);
}

Currency valorPropostoDebite(Currency bruto, Currency percEncargos)
{
    // Zero and negative percentages leave the gross value as it is. With 10 percent, 200.00 gives
    // 200.00 + 20.00 = 220.00.
    if (!(percEncargos > Currency())) return bruto;
    return (bruto + mulDiv(bruto, percEncargos, Currency(100), Rounding::HalfAwayFromZero)).rounded(2);
}

QString historicoDebite(bool alteracao, const QDateTime& agora, const OrigemRateio& origem, const QString& usuario)
{
    // The Brazilian short date and long time.
    return (alteracao ? s("Debite alterado em ") : s("Debite inserido em ")) + agora.toString(s("dd/MM/yyyy hh:mm:ss"))
           + s(" através do rateio da CPR: ") + origem.textoConta + s(" Id: ") + QString::number(origem.id) + s(" por ")
           + usuario;
}

QString verificaEscolhaDebite(const EscolhaDebite& e)
{
    if (e.tipoDeb.trimmed().isEmpty()) return s(MsgInformeTipoDebite);
    if (e.advogado.trimmed().isEmpty()) return s(MsgInformeAdvogado);
    return {};
}

int GeraDebiteRateio(db::Database& db, const OrigemRateio& origem, const LinhaRateioCusteio& linha, Currency bruto,
                     const EscolhaDebite& e, Currency valorCalculado, const QString& usuario, const QDateTime& agora)
{
    NovoDebiteRateio d;
    d.advogado = e.advogado;
    d.cliente = clienteDoCusteio(db, linha);
    d.data = DataDebiteOrigem(db, origem.modo, origem.id);
    d.status = e.naoCobrar ? 2 : 0;
    d.hist = historicoDebite(false, agora, origem, usuario);
    d.usuario = usuario;
    d.tipoDeb = e.tipoDeb;
    d.setor = linha.setor;
    d.pasta = linha.tipoCusteio == 2 ? linha.codCusteio : QString();
    d.unidade = linha.unidade;
    d.valorAdv = bruto;
    d.valorCliente = e.valorCliente;
    d.moeda = origem.moeda;
    d.agora = agora;
    // The expense, its link and both audit rows are committed together, so a failure on the way
    // leaves no expense without its audit trail.
    db::Transaction t(db);
    const int numero = InsereDebiteRateio(db, d, origem.modo, origem.id, linha.id);
    core::GravaSegNaConexao(db, usuario, origem.arquivoAuditoria(), s("InsDebite"), QString::number(origem.id),
                            QString::number(numero), {}, Currency());
    core::GravaSegNaConexao(db, usuario, s("qDebite"), s("Gravar"), s("ValorCalculado"), valorCalculado.toString(2),
                            s("ValorGravado"), e.valorCliente);
    t.commit();
    return numero;
}

GravacaoDebite GravaDebiteRateio(db::Database& db, const OrigemRateio& origem, const DebiteRateio& lido,
                                 const EscolhaDebite& e, const QString& usuario, const QDateTime& agora)
{
    db::Transaction t(db);
    // Read again under a lock, so a change made meanwhile is seen.
    const std::optional<DebiteRateio> atual = LeDebiteRateio(db, lido.numero, true);
    // An expense deleted meanwhile is also reported as changed by another user. This test precedes
    // the invoiced one, so a row that differs gets this answer whatever its status. Nothing has
    // been written yet on either return.
    if (!atual || !(*atual == lido)) return GravacaoDebite::AlteradoPorOutro;
    if (atual->status == 1) return GravacaoDebite::Faturado;
    // Starting from the row just read keeps the fields the group does not edit, such as client and
    // folder.
    DebiteRateio d = *atual;
    d.tipoDeb = e.tipoDeb;
    d.advogado = e.advogado;
    d.status = e.naoCobrar ? 2 : 0;
    d.valorT = e.valorCliente;
    d.valorUnitarioCliente = e.valorCliente;
    d.hist = historicoDebite(true, agora, origem, usuario);
    AtualizaDebiteRateio(db, d);
    t.commit();
    return GravacaoDebite::Gravado;
}

bool debiteSeraExcluido(const LinhaRateioCusteio& depois)
{
    return depois.tipoCusteio != 1 && depois.tipoCusteio != 2;
}

void AcompanhaLinhaDebite(db::Database& db, const OrigemRateio& origem, const LinhaRateioCusteio& antes,
                          const LinhaRateioCusteio& depois, Currency bruto)
{
    std::optional<DebiteRateio> d = LeDebiteLinha(db, origem.modo, antes.id);
    if (!d) return;
    if (debiteSeraExcluido(depois)) {
        ApagaDebiteRateio(db, d->numero);
        return;
    }
    // Only what changed on the line is copied, so values edited on the expense survive. If the
    // line is 200.00 and the client is charged 250.00, changing just the sector keeps 250.00;
    // changing the line's value replaces it with bruto.
    if (depois.setor != antes.setor) d->setor = depois.setor;
    if (depois.unidade != antes.unidade) d->unidade = depois.unidade;
    if (depois.tipoCusteio != antes.tipoCusteio || depois.codCusteio != antes.codCusteio)
        d->cliente = clienteDoCusteio(db, depois);
    if (depois.valor != antes.valor) {
        d->valorT = bruto;
        d->valorUnitarioCliente = bruto;
    }
    AtualizaDebiteRateio(db, *d);
}

} // namespace lavrix::payables
