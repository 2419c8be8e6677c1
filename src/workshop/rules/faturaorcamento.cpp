/*
 * Turns an ordered budget into an invoice receivable. GeraFaturaOrcamento reads the budget, its
 * vehicle and the vehicle's client, validates, and then in one transaction takes a number, works
 * out dates and retentions, inserts the receivable, generates commissions and changes the status.
 * The result object is filled step by step and later steps read what earlier ones stored in it, so
 * their order matters. A failure comes back as gerada false with a text in erro, or with erro
 * empty when the user has already been told.
 */
#include "workshop/rules/faturaorcamento.h"

#include "billing/rules/regrasgeracaofatura.h"
#include "core/audit/audit.h"
#include "core/datamodule/prazoscontratos.h"
#include "core/money/comissoes.h"
#include "core/routines/datas.h"
#include "core/serviceregistry.h"
#include "payables/data/gravacaocpr.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/failure.h"
#include "workshop/data/oficinadados.h"
#include "workshop/rules/totaisorcamento.h"

namespace lavrix::workshop {

using ::lavrix::text::s;

// The checks run in order and the first that fails decides the message and the field to focus. The
// two about the budget itself carry Nenhum, since no date field can cure them. The status is
// trimmed, so "Pedido" with trailing blanks passes.
ValidacaoFatura ValidaFatura(bool listado, const QString& status, const QDate& vencimento, const QDate& competencia)
{
    if (!listado) return {s("Favor selecionar um orçamento."), CampoFatura::Nenhum};
    if (status.trimmed() != s("Pedido"))
        return {s("Somente orçamentos com o status de \"Pedido\" podem gerar uma fatura."), CampoFatura::Nenhum};
    if (!vencimento.isValid()) return {s("Data de vencimento inválida."), CampoFatura::Vencimento};
    if (!competencia.isValid()) return {s("Data de competência inválida."), CampoFatura::Competencia};
    // An empty message is what ok() tests, so the default value means approval.
    return {};
}

// With diaFat "31" and 10/02/2026 typed, the day becomes 28 and the result is 28/02/2026; if today
// is already 28/02/2026, it moves to 28/03/2026. A diaFat that is blank or not a number returns
// the typed date untouched, even when it lies in the past.
QDate VencimentoOrcamento(const QString& diaFat, const QDate& digitado, const QDate& hoje)
{
    bool ok = false;
    const int dia = diaFat.trimmed().toInt(&ok);
    if (!ok || !digitado.isValid()) return digitado;
    // A day that the month does not have (0 and above 31 included) is its last day.
    const int ultimo = digitado.daysInMonth();
    QDate venc(digitado.year(), digitado.month(), dia >= 1 && dia <= ultimo ? dia : ultimo);
    // IncrementaMeses: the same day a month later, clipped to that month.
    if (venc <= hoje) venc = venc.addMonths(1);
    return venc;
}

// NaoReter wins over everything and gives zeros. In automatic mode a client code of 11 characters
// or fewer, or a client with the ing flag, also gives zeros; ForcaRetencao skips both tests. The
// calculation itself is passed in as a function, so it can be replaced without touching these
// rules.
core::ValoresRetencao Calcula_retencao(const EntradaRetencaoOrcamento& e, const billing::CalculoRetencao& calcula)
{
    core::ValoresRetencao zero; // Zera_retencao
    if (e.modo == billing::ModoRetencaoFatura::NaoReter) return zero;
    const bool forca = e.modo == billing::ModoRetencaoFatura::ForcaRetencao;
    if (!forca && (e.cliente.size() <= 11 || e.clienteIng)) return zero;
    core::PedidoRetencao r;
    // The base is the full total or the total after the client's percentage: 1000.00 with 10 gives
    // 1000.00 with sobreBruto and 900.00 without. The desconto below is zero in both cases, as the
    // net base already has the discount taken off.
    r.valor = e.sobreBruto ? e.bruto : (e.bruto - e.bruto * e.descontoCliente / 100).rounded(2);
    r.desconto = Currency();
    r.parte = e.cliente;
    r.forca = forca ? s("Sim") : s("nao");
    r.tipo = s("R");
    // All four dates are the competence date, so neither the typed due date nor today influences
    // the retentions.
    r.data = e.data;
    r.dataAceite = e.data;
    r.dataProgr = e.data;
    r.dataVencim = e.data;
    return calcula(r).impostos;
}

// A total of 1000.00 with a 10% discount and retentions of 41.8527 gives 900.00 - 41.853 =
// 858.147, stored as 858.15.
Currency ValorReceitaOrcamento(Currency total, Currency descontoCliente, Currency totalRetencao)
{
    return (total - total * descontoCliente / 100 - totalRetencao.rounded(3)).rounded(2);
}

namespace {

// A budget without items sums to zero. The budget's own discount is not applied here but
// afterwards, in CalculaTotaisOrcamento.
Currency somaItensOrcamento(const OrcamentoLido& o)
{
    Currency soma;
    for (const ItemOrcamentoLido& i : o.itens) soma += TotalItem(i.qtd, i.valorUnit);
    return soma;
}

// Builds the receivable's row. It reads numero, valor, vencimento, programada and retencoes from
// r, so the caller must have filled them before. Valor is what remains after the client's discount
// and the retentions, while Valor_Or keeps the budget's total before both.
db::Params colunasReceitaOrcamento(const PedidoFaturaOrcamento& p, const ResultadoFaturaOrcamento& r,
                                   const QString& cliente, const ClienteFaturaOficina& c,
                                   const ParametrosFaturaOficina& par, const QString& tipolan, Currency total)
{
    const core::ValoresRetencao& t = r.retencoes;
    return {{s("Tipodoc"), s("FAT")},
            {s("Numdoc"), r.numero},
            {s("Cliente"), cliente},
            {s("Tipo"), s("R")},
            {s("TipodocOr"), QString()},
            {s("NumDocOr"), QString()},
            {s("Moeda"), s("R$")},
            {s("Valor"), r.valor.toVariant()},
            {s("Dt_aceite"), p.competencia},
            {s("Dt_Vencim"), r.vencimento},
            {s("Dt_Progr"), r.programada},
            {s("Valor_pg"), 0},
            {s("Multa"), 0},
            {s("Juros"), 0},
            {s("Centro"), par.centro},
            {s("Tipolan"), tipolan},
            {s("Desconto"), c.desconto.toVariant()},
            {s("Baixado"), 0},
            {s("Dt_baixa"), QVariant()},
            {s("Obs"), QString()},
            {s("Status"), 2},
            {s("Historico"), s("Faturado em ") + p.agora.toString(s("dd/MM/yyyy HH:mm:ss")) + s(" por ") + p.usuario},
            {s("Dt_envio"), QVariant()},
            {s("NumNf"), r.numero},
            {s("Valor_Or"), total.toVariant()},
            {s("Bordero"), QString()},
            {s("Portador"), QString()},
            {s("Repr"), QVariant()},
            {s("Irrf"), t.irrf.rounded(2).toVariant()},
            {s("CSLL"), t.csll.rounded(2).toVariant()},
            {s("COFINS"), t.cofins.rounded(2).toVariant()},
            {s("PIS"), t.pis.rounded(2).toVariant()},
            {s("ISS"), t.iss.rounded(2).toVariant()},
            {s("INSS"), t.inss.rounded(2).toVariant()},
            {s("Dt_Digit"), p.agora.date()},
            {s("Unidade"), p.unidade},
            {s("PRConta"), QString()},
            {s("Contrato"), core::Get_Contrato_Default(cliente, QString(), s("Cliente"), QString())},
            {s("Ident_Rate"), 0},
            {s("nossonumero"), QString()}};
}

} // namespace

ResultadoFaturaOrcamento GeraFaturaOrcamento(db::Database& db, const PedidoFaturaOrcamento& p)
{
    ResultadoFaturaOrcamento r;
    const OrcamentoLido o = LeOrcamento(db, p.numero);
    // The budget is validated again on what was just read from the database, because the caller's
    // copy may be older than the stored row.
    const ValidacaoFatura v = ValidaFatura(o.existe, o.status, p.vencimento, p.competencia);
    if (!v.ok()) {
        r.erro = v.mensagem;
        return r;
    }
    const VeiculoOrcamento veiculo = LeVeiculoOrcamento(db, o.placa);
    const QString cliente = veiculo.cliente;
    const ClienteFaturaOficina c = LeClienteFaturaOficina(db, cliente);
    const Currency total =
        CalculaTotaisOrcamento(int(o.itens.size()), somaItensOrcamento(o), o.tipoDesconto, o.desconto).valorTotal;
    // Declared outside the try so that the failure handler can still write it to the audit.
    Currency valorAuditado;

    db::Transaction t(db);
    try {
        // The number is taken inside the transaction, so a rollback gives it back. It has its own
        // handler because a failure here gets a fixed message and leaves no number to audit.
        r.numero = billing::NumeroNovaFatura(db, 0);
    } catch (...) {
        t.rollback();
        r.erro = s("Impossível numerar a fatura.");
        return r;
    }
    // True only while InsereCPR runs. It tells the handler below whether the receivable's
    // insertion failed or some other step did.
    bool inserindo = false;
    try {
        core::GravaSegNaConexao(db, p.usuario, s("Faturar"), s("inicio"), r.numero, QString(), cliente, Currency());
        const ParametrosFaturaOficina par = LeParametrosFaturaOficina(db);
        // The due date must be settled first, because the programmed date is the business day
        // derived from it.
        r.vencimento = VencimentoOrcamento(c.diaFat, p.vencimento, p.agora.date());
        r.programada = core::ProximoDiaUtil(r.vencimento);
        const QString tipolan = c.ing ? par.lanVendaExt : par.lanVenda;
        // The retentions are computed first, on the competence date and the
        // base chosen on the tab, so the receivable carries them.
        r.retencoes = Calcula_retencao({total, cliente, c.desconto, c.ing, p.modo, p.sobreBruto, p.competencia},
                                       p.calculaRetencao);
        r.valor = ValorReceitaOrcamento(total, c.desconto, r.retencoes.total());
        // The audited amount follows the same formula as r.valor but without its roundings, so the
        // two can differ in the last decimals.
        valorAuditado = total - total * c.desconto / 100 - r.retencoes.total();
        inserindo = true;
        r.cprIdent = payables::InsereCPR(db, colunasReceitaOrcamento(p, r, cliente, c, par, tipolan, total));
        inserindo = false;
        core::GravaSegNaConexao(db, p.usuario, s("TCpr"), s("Inserir"), s("FAT"), r.numero, cliente, valorAuditado);
        // The commission generator is an optional service. Without it the invoice is still
        // generated and the flag lets the screen say so; with it, the call runs inside the
        // transaction, and an exception derived from std::exception undoes the receivable too.
        if (core::GeradorComissoesFatura* gerador = core::service<core::GeradorComissoesFatura>()) {
            core::PedidoComissoesFatura pc;
            pc.tipodoc = s("FAT");
            pc.numdoc = r.numero;
            pc.cprIdent = r.cprIdent;
            pc.setor = par.centro;
            pc.tipolan = tipolan;
            pc.unidade = p.unidade;
            pc.cliente = cliente;
            gerador->Gera_Comissoes_Fatura(pc);
        } else {
            r.semGeradorComissoes = true;
        }
        // Only a budget still in "Pedido" becomes "Fatura" (another user may have invoiced it).
        if (!MudaStatusOrcamento(db, p.numero, s("Pedido"), s("Fatura")))
            throw std::runtime_error("Somente orçamentos com o status de \"Pedido\" podem gerar uma fatura.");
        t.commit();
    } catch (const ui::Abort&) {
        // Its own message has been shown.
        t.rollback();
        r.numero.clear();
        return r;
    } catch (const std::exception& e) {
        t.rollback();
        r.erro = QString::fromUtf8(e.what());
        // Written after the rollback, since a row written before it would be undone as well.
        // r.numero is still needed for this row and is cleared only afterwards.
        if (inserindo) {
            try {
                core::GravaSegNaConexao(db, p.usuario, s("TCpr"), s("FalhaIns"), s("FAT"), r.numero, cliente, valorAuditado);
            } catch (...) {
                // The failure is told even when its audit row cannot be written.
            }
        }
        r.numero.clear();
        return r;
    }
    r.gerada = true;
    return r;
}

} // namespace lavrix::workshop
