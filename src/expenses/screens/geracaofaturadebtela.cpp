/*
 * Drives the issuing of a reimbursement invoice from the invoicing screen. GeraFaturaDebDaTela
 * first runs the checks and questions, then copies the screen into a PedidoFaturaDeb, hands it to
 * GeraFaturaDeb and, if an invoice was generated, offers the printing and follow-up steps. The
 * order matters: the checks fill fields of the screen, such as the units and the "nosso número",
 * which the request reads, and building the request sets TipoDocFatura, which the letter needs
 * later.
 */
#include "expenses/screens/geracaofaturadebtela.h"

#include "billing/data/consultasfatcont.h"
#include "billing/screens/tform_fatcpr.h"
#include "core/audit/audit.h"
#include "core/clock.h"
#include "core/datamodule/prazoscontratos.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/money/valormoeda.h"
#include "core/routines/contadores.h"
#include "core/routines/datas.h"
#include "core/routines/verificacoes.h"
#include "core/serviceregistry.h"
#include "core/session.h"
#include "expenses/data/geracaofaturadebdados.h"
#include "expenses/rules/geracaofaturadeb.h"
#include "expenses/screens/impressaofaturadeb.h"
#include "expenses/screens/impressaofaturadebtela.h"
#include "expenses/screens/painelfiltrosfaturadeb.h"
#include "expenses/screens/tform_faturadeb.h"
#include "platform/report/bandedreport.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/prompt.h"
#include "core/services/boletos.h"
#include "ui_common/boleto.h"
#include "ui_common/janelascompartilhadas.h"
#include "ui_common/reports/relatorios.h"
#include "ui_common/screenregistry.h"
#include "ui_common/telarelquillon.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace lavrix::expenses {

using ::lavrix::text::s;

namespace {

QString textoSistemaDeb(const char* coluna) { return core::datamGer().sistemaTexto(QString::fromLatin1(coluna)).trimmed(); }

// Always answers false, so a failing check can show its message and end the preparation in one
// return statement.
bool recusaGeracaoDeb(const QString& texto)
{
    ui::error(texto);
    return false;
}

// The invoice currency: the target (else the search) currency under
// MultiplasMoedas, else "Moeda".
QString moedaDaFaturaDeb(const TForm_FaturaDeb& t)
{
    // Works with the texts shown in the combos. The result can still be empty under MultiMoeda
    // when neither currency is chosen, which the preparation refuses.
    if (!t.MultiMoeda) return t.DBLookupComboBox15->currentText();
    const QString destino = t.dblMoeda->currentText();
    return destino.isEmpty() ? t.filtros->dblPesMoeda->currentText() : destino;
}

// Preparation steps 2 to 8; false when the generation ends (the user was told).
bool preparaGeracaoDeb(TForm_FaturaDeb& t, const QDateTime& agora)
{
    core::TDatam_Ger& dm = core::datamGer();
    const AjusteFaturaDeb a = t.ajuste();
    // The number is put in the edit, not in a variable, because the request and the bank slip both
    // read it from there later. Any other setting leaves what the edit already holds.
    if (a.nossoNumero == AjusteFaturaDeb::NossoNumero::Sequencia)
        t.edtNossoNumero->setText(core::GeraNossoNumero(core::database()));
    else if (a.nossoNumero == AjusteFaturaDeb::NossoNumero::Momento)
        t.edtNossoNumero->setText(agora.toString(s("ddMMyyyyHHmmss")));
    // Parsed here so that the user gets a message; pedidoDaTelaDeb later dereferences the same two
    // fields without testing them.
    const auto vencimento = DataCompletaDeb(t.filtros->MaskEdit3->text());
    if (!vencimento) return recusaGeracaoDeb(s("Data de Vencimento Incorreta."));
    if (!core::VerificaDataPassada(s("Vencimento"), true, false, vencimento->startOfDay(), true)) return false;
    const auto competencia = DataCompletaDeb(t.filtros->MaskEdit4->text());
    if (!competencia) return recusaGeracaoDeb(s("Data de Competência Incorreta."));
    if (!core::VerificaDataPassada(s("Competência"), true, false, competencia->startOfDay(), true)) return false;
    if (moedaDaFaturaDeb(t).trimmed().isEmpty())
        return recusaGeracaoDeb(s("Necessário o preenchimento da Moeda do faturamento."));
    // Cleared on each run, so a unit picked for an earlier invoice is not carried over when the
    // setting no longer asks for one.
    t.UnidadeFatura.clear();
    if (dm.sistemaValor(s("obriga_unidade")).toInt() != 0) {
        t.UnidadeFatura = core::EscolheUnidade();
        if (t.UnidadeFatura.isEmpty()) return recusaGeracaoDeb(s("Unidade não preenchida! Operação Cancelada! "));
        // The invoice's unit becomes the footer's too, so the footer question below is skipped.
        t.UnidadeRodape = t.UnidadeFatura;
    }
    // Only a footer unit that is still empty is looked for. The user is asked when the expenses
    // have different units; otherwise the current expense's unit is taken, and with no current
    // expense it stays empty.
    if (dm.LeParametroLogico(s("UtilizaRodapeUnidade")) && t.UnidadeRodape.isEmpty()) {
        if (t.UnidadesDiferentes()) {
            t.UnidadeRodape = core::EscolheUnidade();
            if (t.UnidadeRodape.isEmpty())
                return recusaGeracaoDeb(s("O parâmetro que seleciona uma unidade para exibir no rodapé do relatório está "
                                          "ativado.\rNesse caso, é obrigatória a seleção de uma unidade para prosseguir com a "
                                          "impressão."));
        } else if (const DebiteFatura* d = t.debiteAtual()) {
            t.UnidadeRodape = d->unidade;
        }
    }
    // Asked once the checks above have passed, so the user never confirms an invoice that they
    // would refuse.
    if (!ui::confirm(s("Confirma o Lançamento no CPR e Faturamento dos Debites?"))) return false;
    const QString moeda = t.DBLookupComboBox15->currentText();
    // Concerns only single-currency mode with ConvTbCpr checked, the case where the request keeps
    // a currency other than R$ for the receivable.
    if (!t.MultiMoeda && moeda != s("R$") && t.ConvTbCpr->isChecked() &&
        !ui::confirm(s("Fatura será enviada para o Contas a Receber em ") + moeda + s(" . Confirma?")))
        return false;
    return true;
}

// Must run after preparaGeracaoDeb has returned true, because it relies on the dates being valid
// and on the unit and number chosen there. It also writes to the screen, setting TipoDocFatura.
PedidoFaturaDeb pedidoDaTelaDeb(TForm_FaturaDeb& t, const QDateTime& agora)
{
    core::TDatam_Ger& dm = core::datamGer();
    db::Database& db = core::database();
    dm.RefreshSistema();
    const AjusteFaturaDeb a = t.ajuste();
    PedidoFaturaDeb p;
    p.usuario = core::session().userCode;
    p.agora = agora;
    // A reserved number is passed on only when central mode, grouping and a positive number all
    // hold; otherwise p.numeroReservado keeps its default.
    if (t.ModoCentral && t.AgrupaCentral && t.NumeroFaturaAgrupada > 0) p.numeroReservado = t.NumeroFaturaAgrupada;
    const NumeracaoFaturaDeb n = NumeracaoDaFaturaDeb(a, dm.LeParametroLogico(s("UltimaFatDeb")));
    p.contador = n.contador;
    p.tipoDoc = n.tipoDoc;
    t.TipoDocFatura = n.tipoDoc;
    // The invoiced expenses: the restriction, else every listed one; each
    // group takes those of its sector (and of its client when the groups
    // are per client).
    const bool clienteUnico = !t.clienteConstante().isEmpty();
    // Filled before the groups, whose loop tests each expense against this list.
    for (const DebiteFatura& d : t.debites())
        if (t.NumerosRestritos.isEmpty() || t.NumerosRestritos.contains(d.numero)) p.debites << d.numero;
    for (const GrupoFaturaDeb& g : t.grupos()) {
        GrupoGeracaoDeb gg{g.cliente, g.setor, g.total, {}};
        // With a constant client the group carries that client and not the expense's own, so
        // comparing clients would leave groups empty. For the group C/S1, expenses A/S1 and B/S1
        // both belong, while A/S2 does not.
        for (const DebiteFatura& d : t.debites())
            if (p.debites.contains(d.numero) && d.setor == g.setor && (clienteUnico || d.cliente == g.cliente))
                gg.debites << d.numero;
        p.grupos.push_back(gg);
    }
    p.totalBruto = t.TotalBruto;
    p.valorDesconto = t.ValorDesconto;
    p.valorLiquido = t.ValorLiquidoMoeda;
    p.comRateio = dm.sistemaValor(s("Gerar_Fat_Com_Rateio")).toInt() != 0;
    p.arredondamento = dm.LeParametroInteiro(s("TruncRetencoesImpostos"));
    p.centroPadrao = textoSistemaDeb("Centro");
    // The receivable's currency and the conversion of its amounts.
    p.moeda = t.DBLookupComboBox15->currentText();
    p.moedaTextos = moedaDaFaturaDeb(t);
    // There are two separate ways to convert: by exchange date between two currencies under
    // MultiMoeda, or by the screen's rate when Conv is checked. When neither applies, p.converte
    // is left unassigned and p.moeda stays as the combo shows it.
    if (t.MultiMoeda && !a.semConversaoMultiMoeda) {
        const QString origem = t.filtros->dblPesMoeda->currentText();
        const QString destino = moedaDaFaturaDeb(t);
        // An exchange date that is not complete and valid falls back to the day of the generation.
        const QDate cambio = DataCompletaDeb(t.edtDataCambio->text()).value_or(agora.date());
        p.moeda = destino;
        // Captured by value, since the request is used after this function's locals are gone.
        p.converte = [origem, destino, cambio](const Currency& v) {
            return core::ConverteValorMoeda(origem, destino, v, cambio, {}, {});
        };
    } else if (t.Conv->isChecked() && p.moeda != s("R$")) {
        // Without ConvTbCpr the receivable stays in R$ and the amounts are not converted. With it
        // they are divided by the rate, so 500.00 at a rate of 5 becomes 100.00; a rate of 1
        // changes nothing and 0 cannot divide, so both leave the conversion out.
        if (!t.ConvTbCpr->isChecked()) {
            p.moeda = s("R$");
        } else if (const Currency taxa = t.TaxaConversao; taxa != Currency(1) && !taxa.isZero()) {
            p.converte = [taxa](const Currency& v) { return v / taxa; };
        }
    }
    // Client, name and billing day come from the current expense; without one they keep their
    // defaults. A client with no billing day gives the text "0".
    if (const DebiteFatura* d = t.debiteAtual()) {
        p.clienteDebite = d->cliente;
        p.nomeClienteDebite = NomeClienteDeb(db, d->cliente);
        p.diaFaturamento = QString::number(billing::dados::diaFaturamentoCliente(db, d->cliente).value_or(0));
    }
    // Grouping clients counts as billing another client even when that option itself is off.
    p.outroCliente = t.paraOutroCliente() || t.filtros->chbAgrupaClientes->isChecked();
    if (a.outroClienteDireto) p.clienteReceita = t.filtros->Edit7->text().trimmed();
    p.tipolan = textoSistemaDeb("LanIpi");
    p.numDocOr = t.filtros->EdtContrato->text();
    p.conta = t.filtros->DBLookupComboBox18->currentData().toString();
    const QString filtroContrato = p.numDocOr.trimmed();
    const QString pasta = t.filtros->Edit11->text().trimmed();
    const QString conta = p.conta;
    // A contract typed in the filter wins for whichever client is asked about. Otherwise the
    // default is looked up when the function is called, for the client given and the account and
    // folder copied here.
    p.contrato = [filtroContrato, conta, pasta](const QString& cliente) {
        return filtroContrato.isEmpty() ? core::Get_Contrato_Default(cliente, conta, s("Cliente"), pasta) : filtroContrato;
    };
    // The unit chosen for this invoice comes first, then the session's, and last the footer's.
    p.unidade = !t.UnidadeFatura.isEmpty() ? t.UnidadeFatura
                : !core::session().unit.isEmpty() ? core::session().unit
                                                   : t.UnidadeRodape;
    // Dereferenced without a test: preparaGeracaoDeb has already refused an incomplete or invalid
    // date in either field.
    p.vencimento = *DataCompletaDeb(t.filtros->MaskEdit3->text());
    p.competencia = *DataCompletaDeb(t.filtros->MaskEdit4->text());
    p.prorrogaPorDiaSemana = a.prorrogaPorDiaSemana;
    p.portador = t.ContaSaldo;
    if (a.portadorBanco) p.portadorVinculada = textoSistemaDeb("Banco");
    p.numNfDaFatura = a.numNfDaFatura;
    p.nossoNumero = t.edtNossoNumero->text().trimmed();
    p.textoRecibo = t.Edit3->text();
    p.textoFatura = t.Edit4->text();
    p.textoDesconto = t.Edit1->text();
    p.modoCentral = t.ModoCentral;
    p.contratoCentral = t.ContratoCentral;
    p.clienteCentral = t.ClienteCentral;
    p.contaSaldo = t.ContaSaldo;
    p.dataCentral = t.DataCentral.startOfDay();
    return p;
}

// GravarFaturaNoGed: each receivable's printed invoice stored for it.
void guardaFaturasNoGEDDeb(TForm_FaturaDeb& t, const ResultadoFaturaDeb& r)
{
    // Without the print service nothing can be stored; the user is told once and the loop is not
    // entered.
    ImpressaoFaturaDeb* impressao = core::service<ImpressaoFaturaDeb>();
    if (!impressao) {
        ui::showMessage(core::notAvailableMessage());
        return;
    }
    for (int id : r.receitas) {
        const std::unique_ptr<report::Report> fatura = impressao->fatura(t, id);
        // A receivable with no report is skipped and the others still go on.
        if (!fatura) continue;
        // The audit row is written only when the storing reports success.
        if (ui_common::GravaPDFGED(&t, *fatura, s("Fatura_") + r.numero, s("CPR"), QString::number(id),
                                   s("Fatura de Debite ") + r.numero))
            core::GravaSeg(s("SalvaGED/FatDeb"), s("SalvaGED"), r.numero, QString::number(id), r.cliente);
    }
}

// Takes the print step as a member pointer, so invoice, receipt and cover share one lookup of the
// service and one message when it is absent.
void imprimeDaImpressaoDeb(TForm_FaturaDeb& t, const QString& numero,
                           void (ImpressaoFaturaDeb::*imprime)(TForm_FaturaDeb&, const QString&))
{
    if (ImpressaoFaturaDeb* impressao = core::service<ImpressaoFaturaDeb>())
        (impressao->*imprime)(t, numero);
    else
        ui::showMessage(core::notAvailableMessage());
}

// The invoice letter from the Word template CartaDebite through the invoice
// print screen, on the invoice's receivable.
void cartaFaturaDeb(TForm_FaturaDeb& t, const QString& modelo, const ResultadoFaturaDeb& r)
{
    if (!ui::confirm(s("Deseja imprimir Carta de Fatura?"))) return;
    // Finds the receivable by TipoDocFatura, which pedidoDaTelaDeb set for this invoice, so the
    // letter depends on that call having been made.
    const ReceitaEmitidaDeb e =
        ReceitaDaFaturaDeb(core::database(), r.numero, t.TipoDocFatura, r.cliente, textoSistemaDeb("LanIpi"));
    ImprimeWordFatCprDeb(e, t.TipoDocFatura, r.numero, r.cliente, modelo, billing::SelecaoFatura::Selecionada);
}

// After the commit, never inside it: the stored invoice, the documents'
// links, the invoice, receipt, bank slip, letter or cover.
void aposGeracaoDeb(TForm_FaturaDeb& t, const ResultadoFaturaDeb& r)
{
    core::TDatam_Ger& dm = core::datamGer();
    const AjusteFaturaDeb a = t.ajuste();
    if (dm.LeParametroLogico(s("GravarFaturaNoGed"))) guardaFaturasNoGEDDeb(t, r);
    // The test for an empty list guards the last() below, which needs at least one element. When
    // the invoice has several receivables, the documents are linked to the last one.
    if (dm.LeParametroLogico(s("VincularGEDsDebiteNaCPR")) && !r.receitas.isEmpty()) {
        VinculoGEDsDebite v;
        v.documentos = t.documentos();
        v.unifica = t.filtros->chkUnificaPDFs->isChecked();
        v.pastaTrabalho = dm.sistemaTexto(s("GED_PathWorkPlace"));
        v.viaServico = t.GEDViaServico;
        v.limiteSegundos = dm.LeParametroInteiro(s("TempoLimiteUnificacaoPDF"));
        v.cprIdent = r.receitas.last();
        VincularGEDsDebiteNaCPR(core::database(), v, t.unificacao());
    }
    if (ui::confirm(s("Deseja Imprimir a Fatura?"))) {
        core::GravaSeg(s("ImpFatura1/FaturaDeb"), s("Imprimir"), r.numero, {}, r.cliente);
        imprimeDaImpressaoDeb(t, r.numero, &ImpressaoFaturaDeb::imprimeFatura);
    }
    // The setting changes only the question; either way the printing goes through imprimeRecibo.
    if (ui::confirm(a.reciboWord ? s("Deseja imprimir recibo de Reembolso de Despesas?") : s("Imprimir Recibo?"))) {
        core::GravaSeg(s("ImpRecibo1/FaturaDeb"), s("Imprimir"), r.numero, {}, r.cliente);
        imprimeDaImpressaoDeb(t, r.numero, &ImpressaoFaturaDeb::imprimeRecibo);
    }
    // The slip is offered only where the bank-slip screen is installed.
    if (ui_common::EmissaoBoletoDisponivel() && ui::confirm(s("Imprimir Boleto bancário ?"))) {
        // "Yes" opens the slip window with the data gathered below, including the number read back
        // from the edit. "No" goes straight to ImprimeBoletaBancaria, which gets neither that
        // number nor the list of receivables.
        if (ui::confirm(s("Deseja emitir boleta em impressora laser/jato de tinta?"))) {
            ui_common::DadosBoleto d;
            d.numeroTitulo = r.numero;
            d.vencimento = r.vencimento;
            d.nossoNumero = t.edtNossoNumero->text().trimmed();
            d.tipoOrigem = 2;
            d.marcador = false;
            d.valor = r.totalLiquido;
            d.contaBancaria = textoSistemaDeb("Banco");
            d.cliente = r.cliente;
            d.cprs = r.receitas;  // the invoice's receivables the slip collects
            ui_common::AbreBoleto(d, &t);
        } else {
            ui_common::ImprimeBoletaBancaria(r.cliente, r.numero, r.vencimento.toString(s("dd/MM/yyyy")), r.totalLiquido,
                                             {}, {}, &t);
        }
    }
    // At most one of the three is offered. The setting for an own cover wins, so a configured
    // CartaDebite is then ignored, and the plain cover comes up only when no letter is configured.
    if (a.capaPropria) {
        if (ui::confirm(s("Imprimir Capa?"))) ui_common::AbreCapaFatura(r.numero, r.centro, r.cliente);
    } else if (const QString carta = textoSistemaDeb("CartaDebite"); !carta.isEmpty()) {
        cartaFaturaDeb(t, carta, r);
    } else if (ui::confirm(s("Imprimir capa?"))) {
        imprimeDaImpressaoDeb(t, r.numero, &ImpressaoFaturaDeb::imprimeCapa);
    }
}

} // namespace

void GeraFaturaDebDaTela(TForm_FaturaDeb& t)
{
    // Read once, so the number made from the moment and the request's own time agree even if the
    // user takes long over the questions.
    const QDateTime agora = core::systemClock().now();
    t.cbTextosOriginais->setChecked(false);
    if (!preparaGeracaoDeb(t, agora)) return;
    const PedidoFaturaDeb p = pedidoDaTelaDeb(t, agora);
    // Disabled only after the last confirmation, so giving up earlier leaves the buttons usable.
    // Nothing in this function enables them again.
    for (QWidget* w : std::initializer_list<QWidget*>{t.SpeedButton3, t.SpeedButton4, t.SpeedButton5, t.BitBtn1, t.BitBtn2,
                                                      t.BtMultiSelecao})
        w->setEnabled(false);
    const ResultadoFaturaDeb r = GeraFaturaDeb(core::database(), p);
    // Stored before the follow-up steps, which receive the screen itself, and also when no invoice
    // was generated. In that case printing is skipped, but the audit row and FechaGeracao still
    // run.
    t.NumeroFatura = r.numero;
    if (r.gerada) aposGeracaoDeb(t, r);
    // Always at the end: the closing steps.
    core::GravaSeg(s("Faturadeb"), s("Final"), r.numero, {}, r.cliente);
    t.FechaGeracao();
}

} // namespace lavrix::expenses
