/*
 * Turns one billed service order into an expense row: it reads the order's folder, consults the
 * contract rules, composes the description and inserts the row with its payable link and audit
 * entry. GravaDebiteOS drives the small helpers around it, which build text or look values up in
 * memory. Refusals are decided before the first write, so a refused order returns with its message
 * and nothing stored. The writes share one transaction object; a failed write is answered in the
 * result, while a lost connection is thrown on to the run.
 */
#include "expenses/rules/gravadebiteos.h"

#include "expenses/data/debiteos.h"
#include "expenses/data/debites.h"

#include "core/access/access.h"
#include "core/audit/audit.h"
#include "core/serviceregistry.h"
#include "core/services/regrascontrato.h"
#include "platform/db/dberror.h"
#include "platform/text/texthelpers.h"

namespace lavrix::expenses {

using ::lavrix::text::s;

namespace {

const QString kQuebraOS = QStringLiteral("\r\n");

} // namespace

QString AberturaDebiteNaoCobradoOS() { return s("Despesa não cobrada por regra de contrato.\r"); }

QString MontaDescricaoDebiteOS(const QString& textoAteAgora, const DadosDescricaoOS& d, bool gravaTipoOS,
                               bool gravaDescricaoInicial)
{
    // The break is added even after an empty text, so the description of a charged order begins
    // with a blank line.
    QString t = textoAteAgora + kQuebraOS;
    t += s("Número da OS: ") + d.ident + kQuebraOS;
    t += s("Outra Parte: ") + d.outraParte + kQuebraOS;
    t += s("Número do processo: ") + d.numeroProcesso + kQuebraOS;
    t += s("Comarca/Tribunal/Vara: ") + d.comarca + s(" /") + d.tribunal + s(" /") + d.vara + kQuebraOS;
    t += s("Conta Identificadora: ") + d.conta + kQuebraOS;
    if (gravaTipoOS) t += d.tipoOS + kQuebraOS;
    if (gravaDescricaoInicial) t += d.descricaoInicial;
    return t;
}

std::optional<int> IntOuNulo(const QString& texto)
{
    bool ok = false;
    // Surrounding blanks are dropped first: " 42 " gives 42, while "42a" or a number too large for
    // an int leaves ok false and gives nullopt, not 0.
    const int v = texto.trimmed().toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}

std::optional<int> LocalizaCprDoSetor(const std::vector<CprSetorOS>& setores, const QString& setor)
{
    // The first entry wins when a sector is listed twice, and the comparison is exact, case
    // included.
    for (const CprSetorOS& c : setores)
        if (c.setor == setor) return c.cpr;
    return std::nullopt;
}

ResultadoDebiteOS GravaDebiteOS(db::Database& db, const OrdemDebiteOS& ordem, const RunDebiteOS& run)
{
    ResultadoDebiteOS r;
    const PastaDebiteOS pasta = LePastaDebiteOS(db, ordem.pasta).value_or(PastaDebiteOS{});
    // The same date goes to the contract rules and to the stored row, so the rule is judged for
    // the day the expense will carry.
    const QDate data = ordem.dataCumprimento.isValid() ? ordem.dataCumprimento.date() : run.competencia;

    int status = 0;
    QString abertura;
    Currency valorCliente = ordem.valor;
    // A null pointer, from the option being off or from no service being found, skips the rules:
    // the order keeps status 0 and its own value.
    core::RegrasContrato* regras = run.forcaContrato ? core::service<core::RegrasContrato>() : nullptr;
    if (regras) {
        core::PedidoDespesa p;
        p.chaves = core::ChavesContrato{ordem.pasta, pasta.cliente, pasta.prConta, ordem.setor};
        p.advogado = ordem.advogado;
        p.tipoDespesa = run.tipoDebite;
        p.data = data;
        // The order counts as a single unit, so the total and the unit value are the same amount.
        p.valorTotal = ordem.valor;
        p.valorUnitario = ordem.valor;
        p.quantidade = 1;
        const core::ResultadoDespesa c = regras->Get_Despesa_Autorizada(db, p);
        if (!c.autorizada) {
            r.mensagem = c.mensagem;
            return r;
        }
        // The expense is still inserted when it is not charged; it gets status 2 and the opening
        // sentence. A rule numbered 4 would leave status 0 even with naoCobrar set.
        if (c.regra >= 1 && c.regra <= 3 && c.naoCobrar) {
            status = 2;
            abertura = AberturaDebiteNaoCobradoOS();
        }
        // An absent or zero client value keeps the order's own. An order of 100 with a rule value
        // of 80 is stored with 100 for the lawyer and 80 for the client.
        if (c.valorCliente && *c.valorCliente != Currency()) valorCliente = *c.valorCliente;
    }
    if (const std::optional<QString> inativo = core::RecusaClienteInativo(db, pasta.cliente)) {
        r.mensagem = *inativo;
        return r;
    }

    DadosDescricaoOS d;
    d.ident = ordem.ident;
    d.outraParte = pasta.outraParte;
    const ProcessoDebiteOS processo = LeDadosProcesso(db, ordem.pasta);
    d.numeroProcesso = processo.numero;
    d.comarca = processo.comarca;
    d.tribunal = processo.tribunal;
    d.vara = processo.vara;
    d.conta = pasta.prConta;
    d.tipoOS = LeTipoDebiteOS(db, ordem.codMov);
    // A key that is not a number still gives an expense, but one without the order link and
    // without the initial description.
    const std::optional<int> agtId = IntOuNulo(ordem.ident);
    if (run.gravaDescricaoInicial && agtId) d.descricaoInicial = DescricaoInicialOS(db, *agtId);

    NovoDebite n;
    // The run's single lawyer replaces the order's in the stored row, although the contract rules
    // above were asked about the order's own lawyer.
    n.advogado = run.advogadoUnico.isEmpty() ? ordem.advogado : run.advogadoUnico;
    n.cliente = pasta.cliente;
    n.data = data;
    n.tipo = s("D");
    n.obs = MontaDescricaoDebiteOS(abertura, d, run.gravaTipoOS, run.gravaDescricaoInicial);
    n.status = status;
    n.hist = s("Debite inserido automaticamente no faturamento de OS por ") + run.usuario + s(" em ") +
             run.agora.toString(s("dd/MM/yyyy hh:mm:ss"));
    n.usuario = run.usuario;
    n.tipoDeb = run.tipoDebite;
    n.setor = ordem.setor;
    n.pasta = ordem.pasta;
    n.unidade = ordem.unidade;
    n.prConta = pasta.prConta;
    n.quantidade = Currency(1);
    n.valorUnitarioAdv = ordem.valor;
    n.valorUnitarioCliente = valorCliente;
    n.valorFaturar = ordem.valor;
    n.moeda = s("R$");
    n.tipoDocPag = s("FAT");
    n.numDocPag = run.fatura;
    n.dataPag = run.vencimento;
    n.agtId = agtId;

    const std::optional<int> cpr = LocalizaCprDoSetor(run.setores, ordem.setor);
    try {
        db::Transaction t(db);
        r.numero = InsereDebite(db, n);
        if (cpr) InsereVinculoDebiteCpr(db, r.numero, *cpr);
        core::GravaSegNaConexao(db, run.usuario, s("FatOS/GravaDebite"), s("GravaDebite"), run.fatura,
                                QString::number(r.numero), cpr ? QString::number(*cpr) : QString());
        t.commit();
    } catch (const db::DbError& e) {
        // With the connection gone the run cannot go on, so that error is not turned into a
        // result.
        if (e.kind() == db::ErrorKind::ConnectionFailed) throw;
        // The insert may have given a number before the link or the audit row failed; it is
        // cleared because that expense no longer exists, and RegistraFalhaDebiteOS then writes an
        // empty number.
        r.numero = 0;
        r.falhaGravacao = true;
        r.mensagem = s("Erro na gravação do debite. ") + e.text();
        return r;
    }
    r.gravado = true;
    r.cpr = cpr;
    return r;
}

void RegistraFalhaDebiteOS(const QString& fatura, const ResultadoDebiteOS& r)
{
    core::GravaSeg(s("FatOS"), s("ERRDebite"), fatura, r.numero > 0 ? QString::number(r.numero) : QString(), QString());
}

} // namespace lavrix::expenses
