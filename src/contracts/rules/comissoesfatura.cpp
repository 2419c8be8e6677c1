/*
 * Turns the receivables of an invoice into commission payables, one for each pairing of a contract
 * rule with a receivable. Gera_Comissoes_Fatura first checks the settings, then finds the
 * contract, and for each pair works out value, dates and cost centre before inserting the row in a
 * transaction of its own. The profile differences are read once per call and change the dates, the
 * base and the centre. How a failed insert ends depends on whether the caller already had a
 * transaction open.
 */
#include "contracts/rules/comissoesfatura.h"
#include "contracts/rules/ajustecontratos.h"

#include "contracts/data/contrato.h"
#include "core/audit/audit.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/datas.h"
#include "core/serviceregistry.h"
#include "core/services/regrascontrato.h"
#include "core/session.h"
#include "platform/db/dberror.h"
#include "platform/money/exactamount.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/failure.h"
#include "platform/ui/prompt.h"

namespace lavrix::contracts {

using ::lavrix::text::s;

// An invalid date is returned unchanged, so a receivable without a scheduled date gives a
// commission without one.
QDate dataTrimestre(const QDate& d)
{
    if (!d.isValid()) return d;
    // Months of each quarter's payment, up to the 15th and after it.
    int mes = ((d.month() - 1) / 3 + 1) * 3;
    int ano = d.year();
    if (d.day() > 15) {
        // Dividing month rather than month - 1 by 3 moves on only the last month of a quarter:
        // 20/02 still gives 15/03, while 16/03 gives 15/06. For 16/12 the result is 15, which
        // wraps to March of the next year.
        mes = ((d.month()) / 3 + 1) * 3;
        if (mes > 12) {
            mes = 3;
            ++ano;
        }
    }
    return QDate(ano, mes, 15);
}

// A "Valor" rule pays its fixed value with no discount taken off; a type other than "Valor" and
// "Percentual" pays zero. The percentage branches calculate in ExactAmount and convert to Currency
// once, at the end, so no intermediate step is rounded to currency.
Currency valorComissao(const ComissaoContrato& regra, const ContaComissionada& conta, std::optional<Currency> deducoesPirk)
{
    if (regra.tipoValor == s("Valor")) return regra.valor;
    if (regra.tipoValor != s("Percentual")) return {};
    const ExactAmount taxa = ExactAmount(regra.valor).percent();
    // The total rate comes off the gross value first. With a 10% rule, a total of 20%, a
    // receivable of 900 plus 100 withheld and a discount of 5: 0.10 * 0.80 * 1000 - 5 = 75.
    if (regra.percentualTotal > Currency()) {
        const ExactAmount bruto = ExactAmount(conta.valor) + ExactAmount(conta.retencoes);
        const ExactAmount liquido = ExactAmount(Currency(1)) - ExactAmount(regra.percentualTotal).percent();
        return (taxa * liquido * bruto - ExactAmount(regra.valorDesconto)).toCurrency();
    }
    if (deducoesPirk) {
        const Currency base = conta.valorOr - *deducoesPirk;
        // Deductions above Valor_Or end here with zero, before the discount is applied.
        if (base < Currency()) return {};
        return (taxa * ExactAmount(base) - ExactAmount(regra.valorDesconto)).toCurrency();
    }
    return (taxa * ExactAmount(conta.valor) - ExactAmount(regra.valorDesconto)).toCurrency();
}

namespace {

OpcoesComissoes opcoesComissoesDoSistema()
{
    core::TDatam_Ger& dm = core::datamGer();
    return {dm.instalacao(), dm.LeParametroLogico(s("UsaSetorAdvogadoComissao")), core::session().userCode,
            QDateTime::currentDateTime()};
}

} // namespace

GeradorComissoesContrato::GeradorComissoesContrato(std::function<OpcoesComissoes()> opcoes)
    : m_opcoes(opcoes ? std::move(opcoes) : opcoesComissoesDoSistema)
{
}

void GeradorComissoesContrato::Gera_Comissoes_Fatura(const core::PedidoComissoesFatura& pedido)
{
    core::TDatam_Ger& dm = core::datamGer();
    // Reloads the settings, so that the ones tested below are current.
    dm.RefreshSistema();
    const QString lanComissao = dm.sistemaTexto(s("LanComissao")).trimmed();
    if (lanComissao.isEmpty()) {
        core::GravaSeg(s("TCpr"), s("FalhaIns"), s("COM"), s("Parametro N Preenchido"), QString(), Currency());
        return;
    }
    if (!dm.sistemaLogico(s("GeraCom")) || !core::EhLancamentoVenda(pedido.tipolan)) return;
    db::Database db = core::database();
    // The caller's contract wins; the lookup by folder, client, account and sector runs only
    // without one. If that service is not registered the contract stays empty and nothing is
    // generated.
    QString contrato = pedido.contrato;
    if (contrato.isEmpty()) {
        if (core::RegrasContrato* regras = core::service<core::RegrasContrato>())
            contrato = regras->Get_Contrato_Num(db, {pedido.pasta, pedido.cliente, pedido.conta, pedido.setor});
    }
    if (contrato.isEmpty()) return;

    // Asked for on each call, not at construction, so the user and clock belong to this invoice
    // and all its commissions carry the same moment.
    const OpcoesComissoes o = m_opcoes();
    const bool dravik = TemAjusteContratos(o.instalacao, DiferencaContratos::ComissaoTrimestral);
    const bool pirk = TemAjusteContratos(o.instalacao, DiferencaContratos::ComissaoComDeducoes);
    const bool setorDoAdvogado = dravik || o.usaSetorAdvogado;
    const bool porChaves = pedido.cprIdent <= 0;
    for (const ComissaoContrato& regra : dados::regrasPorFatura(db, contrato)) {
        for (const ContaComissionada& conta : dados::contasDaFatura(db, pedido.cprIdent, pedido.tipodoc, pedido.numdoc,
                                                                    pedido.tipolan, pedido.cliente, pedido.setor)) {
            ComissaoGerada c;
            c.origem = conta;
            c.contrato = contrato;
            c.fornecedor = regra.fornecedor;
            c.tipolan = lanComissao;
            std::optional<Currency> deducoes;
            // Queried only when valorComissao would use it: a rule with a total rate never reaches
            // the deductions branch.
            if (pirk && regra.percentualTotal <= Currency()) deducoes = dados::deducoesPirk(db, conta.cliente, conta.aceite);
            c.valor = valorComissao(regra, conta, deducoes);
            c.historico = s("Comissão Gerada por ") + o.usuario.left(40) + s(" em ") +
                          o.agora.toString(s("dd/MM/yyyy hh:mm:ss"));
            c.digitado = o.agora.date();
            c.obs = s("Comissão gerada automaticamente, conforme contrato ") + contrato + s(", do cliente/fornecedor ") +
                    dados::nomeCliente(db, conta.cliente);
            c.centro = conta.centro;
            c.vencimento = core::diacom(conta.vencimento);
            c.programada = c.vencimento;
            c.identRate = porChaves ? conta.identRate : 0;
            // Replaces the dates set above. An account scheduled for 10/05 gives a commission due
            // 10/05 and scheduled for 15/06.
            if (dravik) {
                c.vencimento = conta.programada;
                c.programada = dataTrimestre(c.vencimento);
                c.identRate = 0;
            } else if (pirk) {
                c.vencimento = core::ProximoDiaUtil(conta.vencimento.addDays(5));
            }
            if (setorDoAdvogado) {
                const std::optional<QString> setor = dados::setorAdvogado(db, regra.fornecedor);
                // No value leaves the centre empty, an empty sector falls back to the receivable's
                // centre, and a filled one is used.
                c.centro = !setor ? QString() : setor->isEmpty() ? conta.centro : *setor;
            }
            // Must be read before the Transaction below is opened, since that one would count too.
            const bool doChamador = db.transactionDepth() > 0;
            try {
                db::Transaction t(db);
                dados::insereComissao(db, c);
                t.commit();
            } catch (const db::DbError& e) {
                core::GravaSeg(s("TCpr"), s("FalhaIns"), s("COM"), conta.numdoc, regra.fornecedor, c.valor);
                // Inside a caller's transaction the invoice must not go on without its commission,
                // so Abort leaves this method. Otherwise the user is told and the loop goes on;
                // commissions committed earlier stay.
                if (doChamador) {
                    ui::information(s("Erro na geração da comissão. Faturamento cancelado."));
                    throw ui::Abort();
                }
                if (e.kind() == db::ErrorKind::UniqueViolation)
                    ui::information(s("Já existe uma comissão com o número ") + conta.numdoc +
                                    s(" para este cliente. Favor verificar."));
                else
                    ui::error(e.text());
                continue;
            }
            core::GravaSeg(s("TCpr"), s("Inserir"), s("COM"), conta.numdoc, regra.fornecedor, c.valor);
        }
    }
}

} // namespace lavrix::contracts
