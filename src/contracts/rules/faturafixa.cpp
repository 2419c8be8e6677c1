/*
 * Turns a contract's fixed-fee rows into receivables, keeps their retentions current and removes
 * instalments still in status 0. FaturaFixa drives the generation: the small date, number and text
 * helpers fill a ParcelaFixa, which is inserted with its audit row and commissions. Once every row
 * is done, RecalculaRetencoes may rewrite the stored values, and RateiaPorModelo then splits them
 * by template. That order matters, since the split reads the value back from the database.
 * Settings, clock and holidays come in through OpcoesFaturaFixa, so one run works with a single
 * set of them.
 */
#include "contracts/rules/faturafixa.h"

#include "contracts/rules/ajustecontratos.h"
#include "core/access/accesscodes.h"
#include "core/audit/audit.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/money/comissoes.h"
#include "core/money/retencoes.h"
#include "core/routines/verificacoes.h"
#include "core/session.h"
#include "platform/money/exactamount.h"
#include "platform/text/texthelpers.h"

namespace lavrix::contracts {

using ::lavrix::text::s;

std::optional<QString> recusaFixo(const FixoContrato& f)
{
    if (f.parcelas <= 0) return s("Parcela inválida !");
    // A default Currency is zero, so zero and negative values are both refused.
    if (f.valor <= Currency()) return s("Valor inválido !");
    if (!f.inicio.isValid()) return s("Venc.1a. Parc. inválido !");
    if (f.tipolan.trimmed().isEmpty()) return s("Favor selecionar o tipo de lançamento !");
    if (f.setor.trimmed().isEmpty()) return s("Favor selecionar o setor !");
    // A code ending in a dot returns an optional that holds an empty string. Callers must
    // therefore test the optional itself, not the text, to know whether the row was refused.
    if (f.tipolan.trimmed().endsWith(u'.') || f.setor.trimmed().endsWith(u'.')) return QString();
    return std::nullopt;
}

QString legendaStatusConta(int status, const QDate& vencimento, const QDate& hoje)
{
    switch (status) {
    case 0:
    case 1:
        return s("Aguard. Liberação");
    case 2:
        // An open receivable due today is still "Aberto", and one without a valid due date never
        // shows as "Atraso".
        return vencimento.isValid() && vencimento < hoje ? s("Atraso") : s("Aberto");
    case 3:
        return s("Pag.Parcial");
    case 4:
        return s("Pago");
    case 5:
        return s("Cancelado");
    case 6:
        return s("Não aprovado");
    case 7:
        return s("Aguardando câmbio");
    default:
        return {};
    }
}

const char* acessoFaturaFixa(const QString& instalacao)
{
    return TemAjusteContratos(instalacao, DiferencaContratos::AcessoProprioFaturaFixa) ? core::access::FaturaFixaNorvik
                                                                                        : core::access::FaturaFixa;
}

bool fixosSoRegraAtual(const QString& instalacao, bool caixaRegraAtualVisivel)
{
    return TemAjusteContratos(instalacao, DiferencaContratos::FixosSoRegraAtual) || caixaRegraAtualVisivel;
}

QDate somaPassos(const QDate& inicio, int tipo, int quant, int n)
{
    // The first instalment (n = 0) falls on the start date itself; an invalid start comes back
    // unchanged.
    if (n == 0 || !inicio.isValid()) return inicio;
    switch (tipo) {
    case passofixo::Dias:
        // The widening to 64 bits comes before the product, so quant * n is not computed in int
        // here.
        return inicio.addDays(qint64(quant) * n);
    case passofixo::Anos: {
        // 29 February of a common year becomes the 28th.
        const int ano = inicio.year() + quant * n;
        // The day is clipped from the original start, not from the previous step. From 29/02/2024
        // in yearly steps, n = 1 gives min(29, 28) = 28/02/2025, while n = 4 gives 29/02/2028
        // again.
        return QDate(ano, inicio.month(), std::min(inicio.day(), QDate(ano, inicio.month(), 1).daysInMonth()));
    }
    default:
        // Any other step type counts as months. The whole span is added to the start at once, so a
        // short month does not pull later dates down: from 31 January, one step gives the end of
        // February and two give 31 March.
        return core::IncrementaMeses(quant * n, inicio);
    }
}

QDate vencimentoParcela(const FixoContrato& f, int i) { return somaPassos(f.inicio, f.dataTipo, f.dataQuant, i); }

QDate competenciaParcela(const FixoContrato& f, int i)
{
    // With dataCompet 0 the competence date advances in the same steps as the due date; with any
    // other value all instalments share inicioCompet.
    return f.dataCompet == 0 ? somaPassos(f.inicioCompet, f.dataTipo, f.dataQuant, i) : f.inicioCompet;
}

QDate programadaParcela(const QDate& vencimento, bool semanaDravik, const core::Feriados& feriados)
{
    QDate d = vencimento;
    // An invalid date must leave here: adding days to it keeps it invalid, so the search for a
    // working day below could not advance.
    if (!d.isValid()) return d;
    if (semanaDravik) {
        const int dia = d.dayOfWeek();
        // Sunday has to be tested first, because Qt numbers it 7 and it would also satisfy >=
        // Friday (5). Friday and Saturday land on Monday and Tuesday, Sunday on Tuesday; holidays
        // are skipped afterwards.
        d = d.addDays(dia == Qt::Sunday ? 2 : dia >= Qt::Friday ? 3 : 1);
    }
    while (!core::DiaUtil(d, feriados)) d = d.addDays(1);
    return d;
}

QString numeroParcela(const QDate& vencimento, int i, int parcelas, bool semSufixo, int linha)
{
    QString n = QString::number(vencimento.month()) + s("/") + QString::number(vencimento.year() % 100).rightJustified(2, u'0') +
                s("(") + QString::number(i + 1) + s("/") + QString::number(parcelas) + s(")");
    if (!semSufixo) n += s("-") + QString::number(linha);
    // The number is held to 15 characters, cut from the right. "12/25(10/12)-10" fills them
    // exactly.
    return n.left(15);
}

QList<Currency> valoresRateio(const Currency& valor, const QList<Currency>& percentuais)
{
    QList<Currency> l;
    Currency total;
    for (const Currency& p : percentuais) {
        // Each share is rounded by itself, so the shares may not add up to the value: three lines
        // of 33.33% of 100.00 give 33.33 each, 99.99 in all.
        l << (ExactAmount(valor) * ExactAmount(p)).percent().rounded(2, Rounding::HalfAwayFromZero);
        total += l.last();
    }
    // The last line takes whatever is missing or in excess, 33.34 in the example of three lines,
    // so the shares add up to the value. The same holds when the percentages do not total 100: 50
    // and 30 of 100.00 give 50.00 and 50.00.
    if (!l.isEmpty() && !valor.isZero() && total != valor) l.last() += valor - total;
    return l;
}

OpcoesFaturaFixa opcoesFaturaFixaDoSistema(db::Database& db, bool numeraObservacao)
{
    core::TDatam_Ger& dm = core::datamGer();
    // The system settings are reloaded before they are read below.
    dm.RefreshSistema();
    OpcoesFaturaFixa o;
    o.instalacao = dm.instalacao();
    o.numeraObservacao = numeraObservacao;
    o.geraComRateio = dm.sistemaLogico(s("Gerar_Fat_Com_Rateio"));
    o.usuario = core::session().userCode;
    // The clock is read once, so all instalments of a run carry the same entry time and the same
    // text in their history.
    o.agora = QDateTime::currentDateTime();
    o.feriados = core::Feriados::carrega(db);
    return o;
}

namespace {

// A contract with no party type counts as a client's.
bool contratoDeCliente(const Contrato& c) { return c.tipoCli.isEmpty() || c.tipoCli == s("Cliente"); }

// The order is numbering, contract and client, the row's own text, then the contract's
// description; each part but the row's text depends on an option or on the installation.
QString observacaoParcela(const Contrato& c, const FixoContrato& f, int i, const OpcoesFaturaFixa& o,
                          const QString& observacoes)
{
    QString obs;
    if (o.numeraObservacao) obs = s("Parcela ") + QString::number(i + 1) + s("/") + QString::number(f.parcelas) + s(" ");
    if (TemAjusteContratos(o.instalacao, DiferencaContratos::ObservacaoParcelaComContrato)) obs += s(" ") + c.numero + s(" ") + dados::nomeCliente(core::database(), c.cliente) + s(" ");
    obs += f.texto;
    if (TemAjusteContratos(o.instalacao, DiferencaContratos::ObservacaoParcelaComDescricao)) obs += s("\nDescrição do contrato:\n") + observacoes;
    return obs;
}

core::ValoresRetencao retencoesParcela(const ParcelaFixa& p)
{
    // When the conditions for retention do not hold, the result is an empty set and the instalment
    // is written without retentions.
    if (!core::Condicoes_de_retencao(p.tipolan, p.tipo, p.moeda, p.cliente)) return {};
    core::PedidoRetencao r;
    r.valor = p.valor;
    r.parte = p.cliente;
    r.tipo = p.tipo;
    // The competence date serves both as the date of the calculation and as the acceptance date.
    r.data = p.aceite;
    r.acumula = 1;
    r.dataAceite = p.aceite;
    r.unidade = p.unidade;
    r.dataProgr = p.programada;
    r.dataVencim = p.vencimento;
    return core::Calcula_retencao_master(r).impostos;
}

} // namespace

void RateiaPorModelo(db::Database& db, int cprIdent, int identRate)
{
    const QList<LinhaModeloRateio> modelo = dados::linhasModeloRateio(db, identRate);
    QList<Currency> percentuais;
    for (const LinhaModeloRateio& l : modelo) percentuais << l.percentual;
    // The amount comes from the stored receivable, not from the caller, so any change to it must
    // be written before this call. The shares come back in the order of the template's lines,
    // which lets the loop below pair them by index.
    const QList<Currency> valores = valoresRateio(dados::valorConta(db, cprIdent), percentuais);
    QList<QPair<QString, Currency>> linhas;
    for (int i = 0; i < modelo.size(); ++i) linhas << qMakePair(modelo[i].setor, valores[i]);
    dados::gravaRateioConta(db, cprIdent, linhas);
}

ResultadoFaturaFixa FaturaFixa(db::Database& db, const Contrato& contrato, const QList<FixoContrato>& linhas,
                               const OpcoesFaturaFixa& o)
{
    ResultadoFaturaFixa r;
    const bool cliente = contratoDeCliente(contrato);
    const bool orgaoPublico = dados::clienteOrgaoPublico(db, contrato.cliente);
    const core::ContasImpostos contas = core::ContasContabeisImpostos(orgaoPublico);
    const QString observacoes = TemAjusteContratos(o.instalacao, DiferencaContratos::ObservacaoParcelaComDescricao) ? dados::observacoesContrato(db, contrato.numero) : QString();
    // Pairs are only collected during generation. Splitting waits until the retentions are
    // recalculated, because that may change the value being split.
    QList<QPair<int, int>> aRatear;  // receivable, template
    for (int linha = 0; linha < linhas.size(); ++linha) {
        const FixoContrato& f = linhas[linha];
        QString tipo = dados::tipoDoTipolan(db, f.tipolan);
        // When the entry type has no type of its own, the contract's party decides: "R" for a
        // client, "P" for anyone else.
        if (tipo.isEmpty()) tipo = cliente ? s("R") : s("P");
        for (int i = 0; i < f.parcelas; ++i) {
            ParcelaFixa p;
            p.vencimento = vencimentoParcela(f, i);
            p.aceite = competenciaParcela(f, i);
            p.programada = programadaParcela(p.vencimento, cliente && TemAjusteContratos(o.instalacao, DiferencaContratos::ProgramadaPelaSemana), o.feriados);
            // `linha` is the row's position in the list received, from 0. It tells apart the
            // documents of two rows with equal due dates and counts, unless eAMesma drops it.
            p.numdoc = numeroParcela(p.vencimento, i, f.parcelas, f.eAMesma, linha);
            p.cliente = contrato.cliente;
            p.tipo = tipo;
            p.contrato = contrato.numero;
            p.moeda = contrato.moeda;
            p.valor = f.valor;
            p.setor = f.setor;
            p.tipolan = f.tipolan;
            p.unidade = contrato.unidade;
            p.conta = contrato.prConta;
            p.digitado = o.agora;
            p.historico = s("Parcela gerada em ") + o.agora.toString(s("dd/MM/yyyy hh:mm:ss")) + s(" por ") + o.usuario;
            p.obs = observacaoParcela(contrato, f, i, o, observacoes);
            p.contas = contas;
            // Here identRate is just a 0/1 mark that an apportionment applies; the template's own
            // key travels in aRatear.
            p.identRate = f.identRate > 0 && o.geraComRateio ? 1 : 0;
            // Tested before the transaction opens, so a refused instalment gets no audit row,
            // commission or apportionment, and the loop continues with the next.
            if (dados::existeParcela(db, p)) {
                r.recusas << s("A Conta ") + p.numdoc +
                                 s(" não pode ser gravada. Geralmente isto ocorre quando já existe um tipo de documento "
                                   "igual no sistema. Favor verificar.");
                continue;
            }
            p.retencoes = retencoesParcela(p);
            // One transaction per instalment: those already committed stay when a later one fails.
            db::Transaction t(db);
            const int id = dados::insereParcela(db, p);
            core::GravaSegNaConexao(db, o.usuario, s("Contratos"), s("Inclusão"), contrato.numero, p.numdoc,
                                    contrato.cliente, p.valor, s("Inclusão de parcela pelo Contrato"));
            core::PedidoComissoesFatura pedido;
            pedido.tipodoc = s("FAT");
            pedido.numdoc = p.numdoc;
            // The commissions are tied to the key just inserted, so the insert has to come first.
            pedido.cprIdent = id;
            pedido.contrato = contrato.numero;
            pedido.setor = f.setor;
            pedido.tipolan = f.tipolan;
            pedido.unidade = contrato.unidade;
            pedido.conta = contrato.prConta;
            pedido.cliente = contrato.cliente;
            core::Gera_Comissoes_Fatura(pedido);
            t.commit();
            r.geradas << id;
            if (f.identRate > 0 && o.geraComRateio && id > 0) aRatear << qMakePair(id, f.identRate);
        }
    }
    RecalculaRetencoes(db, contrato.numero, contrato.cliente);
    for (const auto& [id, modelo] : aRatear) {
        RateiaPorModelo(db, id, modelo);
        // The commissions generated from the receivable are split by the same template, each on
        // its own stored value.
        for (int comissao : dados::comissoesDaConta(db, id)) RateiaPorModelo(db, comissao, modelo);
    }
    return r;
}

void RecalculaRetencoes(db::Database& db, const QString& contrato, const QString& cliente, int limite)
{
    core::TDatam_Ger& dm = core::datamGer();
    dm.RefreshSistema();
    const QString venda = dm.sistemaTexto(s("LanVenda")).trimmed();
    const QString vendaExt = dm.sistemaTexto(s("lanvendaExt")).trimmed();
    const bool porEmissao = dm.sistemaLogico(s("RetemCRDtEmissao"));
    const auto ehVenda = [&](const QString& tipolan) {
        // An empty setting must be excluded explicitly, since every string starts with the empty
        // string and each account would count as a sale.
        return (!venda.isEmpty() && tipolan.startsWith(venda)) || (!vendaExt.isEmpty() && tipolan.startsWith(vendaExt));
    };
    for (const ContaContrato& c : dados::contasContrato(db, contrato, cliente, limite)) {
        if (c.status != 0 || c.moeda != s("R$") || !ehVenda(c.tipolan)) continue;
        // The gross value: Valor_Or, or for an older row the value with its
        // retentions added back.
        const Currency bruto = c.temValorOr ? c.valorOr : c.valor + c.retencoes.total();
        // The discount is taken from the gross in exact arithmetic and converted to Currency at
        // the end. A gross of 1000.00 with discount 10 gives 900.00; retentions of 60.00 then
        // leave a value of 840.00.
        const Currency comDesconto =
            (ExactAmount(bruto) - (ExactAmount(bruto) * ExactAmount(c.desconto)).percent()).toCurrency();
        // Stays empty when the conditions no longer hold, so old retentions are cleared and the
        // value goes back to the discounted gross.
        core::ValoresRetencao novas;
        if (core::Condicoes_de_retencao(c.tipolan, c.tipo, c.moeda, c.cliente)) {
            core::PedidoRetencao p;
            // The calculation receives the gross and the discount separately, not the discounted
            // amount.
            p.valor = bruto;
            p.desconto = c.desconto;
            p.parte = c.cliente;
            p.forca = s("Nao");
            p.tipo = c.tipo;
            // With RetemCRDtEmissao on, a type "R" account is calculated on the day it was
            // entered; all others use the acceptance date.
            p.data = porEmissao && c.tipo == s("R") ? c.digitado.date() : c.aceite;
            p.acumula = 1;
            p.editando = 1;
            p.cprIdent = c.id;
            p.dataAceite = c.aceite;
            p.unidade = c.unidade;
            p.dataProgr = c.programada;
            p.dataVencim = c.vencimento;
            novas = core::Calcula_retencao_master(p).impostos;
        }
        const Currency valor = comDesconto - novas.total();
        // The taxes are compared one by one because equal totals can hide a shift between them,
        // such as 10 + 5 becoming 5 + 10. An account with nothing changed is not written.
        if (valor == c.valor && novas.total() == c.retencoes.total() && novas.irrf == c.retencoes.irrf &&
            novas.iss == c.retencoes.iss && novas.inss == c.retencoes.inss && novas.csll == c.retencoes.csll &&
            novas.pis == c.retencoes.pis && novas.cofins == c.retencoes.cofins)
            continue;
        dados::gravaValorRetencoes(db, c.id, valor, novas);
    }
}

int ApagarParcelas(db::Database& db, const QString& contrato, const QList<ContaContrato>& selecionadas, bool liberaOk,
                   const QString& usuario)
{
    int apagadas = 0;
    for (const ContaContrato& c : selecionadas) {
        // The status in the selection was read earlier, so this is only a first filter. The answer
        // of apagaParcela below decides, and when it is false the loop moves on before the commit,
        // the audit row and the count.
        if (c.status != 0) continue;
        db::Transaction t(db);
        core::AlteraComissao(core::alteracaocomissao::Apaga, c.id, 0, c.tipolan, c.tipo);
        if (!dados::apagaParcela(db, c.id)) continue;  // released meanwhile: left as it is
        dados::liberaFichas(db, c.id, c.numdoc, liberaOk ? 0 : 2);
        core::GravaSegNaConexao(db, usuario, s("Contratos"), s("Exclusão"), contrato, c.numdoc, c.cliente, c.valor,
                                s("Exclusão de parcela pelo Contrato"));
        t.commit();
        ++apagadas;
    }
    return apagadas;
}

} // namespace lavrix::contracts
