/*
 * Turns the previewed invoice groups of the invoicing form into receivables and handles what
 * follows the commit. Control runs in a fixed order: the checks, which may complete fields on the
 * form, the request built from the form, the generation, the printing questions and the closing of
 * the screen. The request relies on the checks, since it reads the due and accrual dates without
 * testing them again. One instant, taken at the start, dates the request and its history. The
 * filters are cleared at the very end because earlier steps still read them.
 */
#include "billing/screens/geracaofaturatela.h"

#include "billing/data/fichasfaturamento.h"
#include "billing/rules/ajustefatura.h"

#include "contracts/data/contrato.h"
#include "core/routines/clienteexterior.h"
#include "billing/rules/geracaofaturaficha.h"
#include "billing/screens/impressaofaturaficha.h"
#include "billing/screens/panels/painelfiltrosfatura.h"
#include "billing/screens/panels/painelopcoesfatura.h"
#include "billing/reports/capafatura.h"
#include "billing/reports/empresafatura.h"
#include "billing/screens/tform_fatcpr.h"
#include "billing/screens/tform_fatura.h"
#include "core/clock.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/money/valormoeda.h"
#include "core/audit/audit.h"
#include "core/datamodule/prazoscontratos.h"
#include "core/routines/contadores.h"
#include "core/routines/datas.h"
#include "core/routines/verificacoes.h"
#include "core/session.h"
#include "platform/text/texthelpers.h"
#include "core/services/boletos.h"
#include "ui_common/boleto.h"
#include "ui_common/janelascompartilhadas.h"
#include "ui_common/reports/relatorios.h"
#include "ui_common/screenregistry.h"
#include "ui_common/telarelquillon.h"
#include "platform/ui/prompt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

namespace lavrix::billing {

using ::lavrix::text::s;

namespace {

// Reads a system setting as a switch: zero, or a value that does not convert to a number, counts
// as off.
bool geracaoSistemaLigado(const char* coluna) { return core::datamGer().sistemaValor(QString::fromLatin1(coluna)).toInt() != 0; }

QString geracaoSistemaTexto(const char* coluna) { return core::datamGer().sistemaTexto(QString::fromLatin1(coluna)).trimmed(); }

// Returns false after telling the error, so a check can refuse in a single return statement.
bool geracaoFalha(const QString& texto)
{
    ui::error(texto);
    return false;
}

// The field name is decoded as UTF-8 because callers pass accented literals such as "Venda País
// (Default)".
QString textoLancamentoVazio(const char* campo)
{
    return s("O campo \"") + QString::fromUtf8(campo) +
           s("\" da aba \"Dados do Sistema\" na tela de parâmetros está vazio.\rGentileza preencher o tipo de lançamento "
             "desejado para prosseguir com o faturamento. \r\rOperação cancelada!");
}

// The invoice goes to the time sheets' client unless another one (or the
// economic group's typed client) is chosen.
bool paraOutroCliente(const TForm_Fatura& t)
{
    // Also decides how time sheets are matched to groups in pedidoDaTela, not just who receives
    // the invoice.
    return t.opcoes->Ck_fatOutrocli->isChecked() || t.opcoes->chbAgrupaClientes->isChecked();
}

// Checks 1 to 12 and the contract filter; false after the refusal was told.
bool confereGeracao(TForm_Fatura& t, const QDateTime& agora)
{
    core::TDatam_Ger& dm = core::datamGer();
    db::Database& db = core::database();
    // Runs first because the currency check and the last question below read the currency through
    // criterios().
    if (!t.multiplasMoedas()) t.AjustaMoedaCliente();
    if (!ConfereFichasRevisadas(t)) return false;
    const AjusteFatura ajuste = ajusteFatura(dm.instalacao());
    // The number is written into the form's field, and pedidoDaTela reads it from there. A refusal
    // further down does not take it back.
    if (ajuste.nossoNumero == NossoNumeroGeracao::Sequencia)
        t.opcoes->edtNossoNumero->setText(core::GeraNossoNumero(db));
    else if (ajuste.nossoNumero == NossoNumeroGeracao::DataHora)
        t.opcoes->edtNossoNumero->setText(agora.toString(s("ddMMyyyyHHmmss")));
    // The groups come from the preview, so generating without one is refused here.
    if (t.GruposPrevia.empty()) return geracaoFalha(s("Não existe fatura selecionada."));
    const auto vencimento = dataCompleta(t.filtros->MaskEdit3->text());
    // This test and the one for the accrual date are what allow pedidoDaTela to dereference both
    // dates directly.
    if (!vencimento) return geracaoFalha(s("Data de vencimento incorreta."));
    if (!core::VerificaDataPassada(s("Vencimento"), true, false, vencimento->startOfDay(), true)) return false;
    const auto competencia = dataCompleta(t.filtros->MaskEdit4->text());
    if (!competencia) return geracaoFalha(s("Data de competência incorreta."));
    if (!core::VerificaDataPassada(s("Competência"), true, false, competencia->startOfDay(), true)) return false;
    if (t.criterios().moeda.trimmed().isEmpty()) return geracaoFalha(s("Necessário o preenchimento da Moeda do faturamento."));
    // Asks for a unit just when the setting demands one and none is set. The choice is kept on the
    // form, so a later attempt does not ask again.
    if (geracaoSistemaLigado("obriga_unidade") && t.UnidadeFatura.isEmpty()) {
        const QString u = core::EscolheUnidade();
        if (u.isEmpty()) return geracaoFalha(s("Unidade não preenchida. Operação cancelada. "));
        t.UnidadeFatura = u;
    }
    const bool exterior = core::ClienteExterior(db, t.filtros->cliente());
    if (exterior && geracaoSistemaTexto("lanvendaExt").isEmpty()) {
        ui::warning(textoLancamentoVazio("Venda Externa (Default)"));
        return false;
    }
    if (!exterior && geracaoSistemaTexto("LanVenda").isEmpty()) {
        ui::warning(textoLancamentoVazio("Venda País (Default)"));
        return false;
    }
    if (!ConfereUnidadeRodape(t)) return false;
    // A conversion is refused without both a target currency and a complete exchange date, so an
    // invoice is not converted at a date the user did not give.
    if (t.multiplasMoedas() && t.filtros->cbConverteMoeda->isChecked()) {
        if (t.filtros->lkMoeda->currentText().isEmpty()) return geracaoFalha(s("Informe a moeda na qual a fatura será gerada. "));
        if (!dataCompleta(t.filtros->edtDataCambio->text())) return geracaoFalha(s("Informe a data do câmbio a ser utilizado. "));
    }
    // The contract written on the receivables must be one contract, not a pattern.
    const QString contrato = t.filtros->contrato();
    // An empty filter passes: the default contract may be looked up later.
    if (!contrato.isEmpty() && !contracts::dados::existeContrato(db, contrato))
        return geracaoFalha(s("Para gerar a fatura, o filtro de contrato deve conter o número exato de um único contrato."));
    // The confirmations come after the checks, so the user is not asked to approve something that
    // would then be refused.
    if (!ui::confirm(s("Confirma o Lançamento no CPR e Faturamento das fichas?"))) return false;
    const QString moeda = t.criterios().moeda;
    if (!t.multiplasMoedas() && moeda != s("R$") &&
        !ui::confirm(s("Fatura será enviada para o Contas a Receber em ") + moeda + s(". Confirma?")))
        return false;
    return true;
}

// Call it once per generation, after confereGeracao has returned true: it empties the note field
// on the form, so a second call would build a request without the note.
PedidoGeracaoFatura pedidoDaTela(TForm_Fatura& t, const QDateTime& agora)
{
    core::TDatam_Ger& dm = core::datamGer();
    db::Database& db = core::database();
    dm.RefreshSistema();
    PedidoGeracaoFatura p;
    p.usuario = core::session().userCode;
    p.agora = agora;
    const bool converte = t.multiplasMoedas() && t.filtros->cbConverteMoeda->isChecked();
    const QString moeda = t.criterios().moeda;
    const QString destino = t.filtros->lkMoeda->currentText();
    const QDate cambio = dataCompleta(t.filtros->edtDataCambio->text()).value_or(agora.date());
    // The central that grouped its invoices under one number has reserved it here.
    if (t.ModoCentral) p.numeroReservado = t.NumeroFatura.toLongLong();
    // When one client receives everything, a group gathers its time sheets by sector alone;
    // otherwise the client must match too. With clients 10 and 20 in sector A, a group of sector A
    // and client 10 takes both clients' sheets in the first case and just those of client 10 in
    // the second.
    const bool porSetor = paraOutroCliente(t);
    // Each group is copied, so converting its total leaves the preview's amounts in their own
    // currency.
    for (GrupoFatura g : t.GruposPrevia) {
        // Rounded after the conversion, per group: 123.456 becomes 123.46. The sum of the groups
        // may therefore differ by cents from a conversion of the overall total.
        if (converte) g.total = core::ConverteValorMoeda(moeda, destino, g.total, cambio, {}, {}).rounded(2);
        QList<int> fichas;
        for (const FichaFaturamento& f : t.fichas())
            if (f.setor == g.setor && (porSetor || f.cliente == g.cliente)) fichas << f.numero;
        // The two lists are parallel: position i of fichasPorGrupo belongs to position i of
        // grupos, so a group without matching sheets still adds an empty list.
        p.grupos.push_back(g);
        p.fichasPorGrupo << fichas;
    }
    // The complete list as shown, independent of the matching by group above.
    for (const FichaFaturamento& f : t.fichas()) p.fichas << f.numero;
    p.figura = t.Figura;
    p.recalculo = t.RetencaoPrevia;
    p.comRateio = geracaoSistemaLigado("Gerar_Fat_Com_Rateio");
    p.arredondamento = dm.LeParametroInteiro(s("TruncRetencoesImpostos"));
    p.clienteFatura = t.ClienteGrupo;
    const AjusteFatura ajuste = ajusteFatura(dm.instalacao());
    // Under this adjustment the group's client is replaced by the typed one if the box is ticked
    // and the field filled, or else by the filter's client. It has to be settled before the name,
    // the default contract and the entry type below, which depend on it.
    if (ajuste.geracaoClienteDoFiltro)
        p.clienteFatura = t.opcoes->Ck_fatOutrocli->isChecked() && !t.opcoes->EditOutro_cli->text().trimmed().isEmpty()
                              ? t.opcoes->EditOutro_cli->text().trimmed()
                              : t.filtros->cliente();
    p.nomeClienteFatura = core::BuscaDescricao(p.clienteFatura, 0);
    // Without a current time sheet, the sheet's client and name stay at their defaults.
    if (const FichaFaturamento* f = t.fichaAtual()) {
        p.clienteFicha = f->cliente;
        p.nomeClienteFicha = core::BuscaDescricao(f->cliente, 0);
    }
    p.outroCliente = paraOutroCliente(t);
    p.moeda = converte ? destino : moeda;
    // numDocOr keeps the filter as typed, while contrato may be replaced by a default. The note
    // further down starts again from numDocOr, not from that default.
    p.numDocOr = t.filtros->contrato();
    p.contrato = p.numDocOr;
    // The default is looked up only when neither a contract nor a selection of folders narrows the
    // invoice.
    if (p.contrato.isEmpty() && t.SelecaoPastas.isEmpty())
        p.contrato = core::Get_Contrato_Default(p.clienteFatura, t.filtros->conta(), {}, t.filtros->Edit10->text().trimmed());
    p.vencimento = *dataCompleta(t.filtros->MaskEdit3->text());
    p.competencia = *dataCompleta(t.filtros->MaskEdit4->text());
    // Either condition is enough: an invoice converted to a currency other than "R$" takes the
    // external entry type even for a client in the country.
    const bool externo = (converte && destino != s("R$")) || core::ClienteExterior(db, p.clienteFatura);
    p.tipolan = geracaoSistemaTexto(externo ? "lanvendaExt" : "LanVenda");
    // The history text needs the clients settled above, so this block must stay below them.
    EntradaHistoricoFatura h;
    h.multiplasMoedas = t.multiplasMoedas();
    h.converte = converte;
    h.moeda = moeda;
    h.moedaDestino = destino;
    h.dataCambio = cambio;
    h.agora = agora;
    h.usuario = p.usuario;
    h.outroCliente = p.outroCliente;
    h.clienteFicha = p.clienteFicha;
    h.nomeClienteFicha = p.nomeClienteFicha;
    h.clienteFatura = p.clienteFatura;
    p.historico = HistoricoGeracaoFatura(h);
    // First the invoice's unit, then the session's, then the footer's. With the first two empty
    // and footer "B", the unit is "B".
    p.unidade = !t.UnidadeFatura.isEmpty() ? t.UnidadeFatura : !core::session().unit.isEmpty() ? core::session().unit : t.UnidadeRodape;
    // The preview's retention calculation is optional; when there is one, it must carry the same
    // unit as the invoice.
    if (p.recalculo) p.recalculo->unidade = p.unidade;
    p.conta = t.filtros->conta();
    // The note is read before the next line empties the field. An adjustment that omits the note
    // still lets the field be emptied.
    p.obs = ajuste.geracaoSemObs ? QString() : t.opcoes->memObs->toPlainText();
    t.opcoes->memObs->clear();
    p.nossoNumero = t.opcoes->edtNossoNumero->text().trimmed();
    if (ajuste.geracaoObsContrato) {
        QString governa = p.numDocOr;
        // Looks up the default for the time sheets' client, where p.contrato used the invoice's
        // client. The two differ when the invoice goes to somebody else.
        if (governa.isEmpty() && t.SelecaoPastas.isEmpty())
            governa = core::Get_Contrato_Default(p.clienteFicha, p.conta, {}, t.filtros->Edit10->text().trimmed());
        // With a contract but no description found, the label is written alone; with no contract,
        // obsContrato keeps its default.
        if (!governa.isEmpty())
            p.obsContrato = s("Descrição do contrato: ") +
                            DescricaoContrato(db, governa).value_or(QString());
    }
    p.numNfDaFatura = ajuste.geracaoNotaDaFatura;
    if (ajuste.geracaoPortadorBanco) p.portador = geracaoSistemaTexto("Banco");
    // The central's contract, client and date are copied in either mode; modoCentral tells the two
    // apart.
    p.modoCentral = t.ModoCentral;
    p.contratoCentral = t.ContratoCentral;
    p.clienteCentral = t.ClienteCentral;
    p.dataCentral = t.DataCentral.startOfDay();
    return p;
}

// The closing steps: the search again (the invoiced time sheets leave the
// list), "Gerar CPR" off, "&Procurar" on, and the filters cleared on request.
void fechaGeracao(TForm_Fatura& t)
{
    // Closes the list before searching again, then corrects the buttons, since the generation has
    // turned several of them off.
    t.filtros->Editraz->setFocus();
    t.FechaTabelas();
    t.RefazPesquisa();
    t.BitBtn2->setEnabled(false);
    t.SpeedButton3->setEnabled(true);
    // Cleared after the search, so the search still ran with the user's filters.
    if (core::datamGer().LeParametroLogico(s("LimpaCamposFatFT"))) {
        t.opcoes->edtDescManual->clear();
        t.filtros->EdtContrato->clear();
        t.filtros->MaskEdit3->clear();
        t.filtros->MaskEdit4->clear();
        t.filtros->Editraz->clear();
    }
}

// The invoice letter from the Word template CartaFT through the invoice
// print screen, run silently on the invoice's receivable.
void cartaFaturaGerada(const QString& modelo, const PedidoGeracaoFatura& p, const ResultadoGeracaoFatura& r)
{
    // The question comes first, so a No creates no screen.
    if (!ui::confirm(s("Deseja imprimir carta de fatura?"))) return;
    auto* tela = qobject_cast<TForm_FatCpr*>(ui_common::createScreen(s("TForm_FatCpr"), nullptr));
    if (!tela) {
        ui::showMessage(core::notAvailableMessage());
        return;
    }
    // value(0) takes the first receivable, or 0 if the list is empty, where indexing would be out
    // of range.
    tela->entrada.IdCPR = r.receitas.value(0);
    tela->entrada.TipoDocFat = s("FAT");
    tela->entrada.NumDocFat = r.numero;
    tela->entrada.ClienteFat = p.clienteFatura;
    // The template, the Word mode and the selection are set before the silent preview starts, as
    // nobody is there to choose them.
    tela->setCaminhoModelo(modelo);
    tela->setModoWord(true);
    tela->setFaturasAImprimir(SelecaoFatura::Selecionada);
    tela->PreviewSilencioso();
}

// The cover of the invoice just generated.
void capaFaturaGerada(TForm_Fatura& t, const PedidoGeracaoFatura& p, const ResultadoGeracaoFatura& r)
{
    if (!ui::confirm(s("Imprimir capa?"))) return;
    timesheet::CapaFatura c = timesheet::LeCapaFatura(core::database(), p.clienteFatura, {});
    // The firm's data come from the footer unit, not from the unit written on the receivables.
    c.empresa = LeEmpresaFatura(t.UnidadeRodape);
    c.unidadeRodape = t.UnidadeRodape;
    c.numero = r.numero;
    c.emissao = p.agora.date();
    // The due date is taken as text from the filter, which is still filled because fechaGeracao
    // runs later.
    c.vencimento = t.filtros->MaskEdit3->text();
    ui_common::ExibeRelatorio(*timesheet::repCapa(c), s("CAPA"));
}

// After the commit: the invoice and receipt questions, the bank slip for an
// invoice in "R$", the final audit row and the cover.
void aposGeracao(TForm_Fatura& t, const PedidoGeracaoFatura& p, const ResultadoGeracaoFatura& r)
{
    core::TDatam_Ger& dm = core::datamGer();
    const QString cliente = p.clienteFatura;
    // Depends on the setting alone, so the invoice is stored even if the user declines to print
    // it.
    if (dm.LeParametroLogico(s("GravarFaturaNoGed"))) GuardaFaturaGeradaNoGED(t, r.numero, r.receitas);
    if (ui::confirm(s("Deseja imprimir a fatura?"))) {
        // The audit row is written once the user agrees, before the printout starts; the receipt
        // below follows the same order.
        core::GravaSeg(s("ImpFatura3/Fatura"), s("Imprimir"), p.conta, r.numero, cliente);
        ImprimeFaturaGerada(t, false, r.numero);
    }
    if (ui::confirm(s("Deseja imprimir o recibo?"))) {
        core::GravaSeg(s("ImpRecibo1/Fatura"), s("Imprimir"), p.conta, r.numero, cliente);
        ImprimeFaturaGerada(t, true, r.numero);
    }
    // The slip is offered only where the bank-slip screen is installed.
    const bool emReais = !t.multiplasMoedas() || p.moeda == s("R$");
    if (emReais && ui_common::EmissaoBoletoDisponivel() && ui::confirm(s("Imprimir boleto bancário?"))) {
        // Yes opens the slip screen with the data filled in, while No prints through the other
        // routine, which takes the due date as text. Both use the slip amount that the generation
        // returned.
        if (ui::confirm(s("Deseja emitir boleto em impressora laser/jato de tinta?"))) {
            ui_common::DadosBoleto d;
            d.numeroTitulo = r.numero;
            d.vencimento = r.vencimento;
            d.nossoNumero = p.nossoNumero;
            d.valor = r.valorBoleto;
            d.contaBancaria = geracaoSistemaTexto("Banco");
            d.cliente = cliente;
            d.tipoOrigem = 3;
            d.marcador = false;
            d.cprs = r.receitas;  // the invoice's receivables the slip collects
            ui_common::AbreBoleto(d, &t);
        } else {
            ui_common::ImprimeBoletaBancaria(cliente, r.numero, r.vencimento.toString(s("dd/MM/yyyy")), r.valorBoleto, {}, {},
                                             &t);
        }
    }
    // Written for each generated invoice, whatever was answered above.
    core::GravaSeg(s("Faturar"), s("Final"), r.numero, {}, cliente);
    // Exactly one closing document is offered: the installation's own cover, or else the letter if
    // a template is configured, or else the standard cover.
    if (ui_common::InstalacaoComCapas(dm.instalacao()))
        ui_common::OfereceCapaFatura(dm.instalacao(), r.numero, r.centro, cliente);
    else if (const QString carta = geracaoSistemaTexto("CartaFT"); !carta.isEmpty())
        cartaFaturaGerada(carta, p, r);
    else
        capaFaturaGerada(t, p, r);
}

} // namespace

// Runs the whole generation for the form. A refused check returns before a button changes, so the
// user can correct the fields and try again.
void GeraFaturaDaTela(TForm_Fatura& t)
{
    const QDateTime agora = core::systemClock().now();
    if (!confereGeracao(t, agora)) return;
    const PedidoGeracaoFatura p = pedidoDaTela(t, agora);
    // Turned off before the generation, so that a second click cannot start another one for the
    // same time sheets.
    for (QWidget* w : std::initializer_list<QWidget*>{t.SpeedButton3, t.BitBtn1, t.BitBtn2, t.SpeedButton4, t.SpeedButton6,
                                                      t.SpeedButton5, t.SpeedButton7, t.Btn_MultiFT})
        w->setEnabled(false);
    const ResultadoGeracaoFatura r = GeraFaturaFicha(core::database(), p);
    // The follow-up needs the number and receivables of a generated invoice, so another result
    // skips it.
    if (r.gerada) {
        t.NumeroFatura = r.numero;
        aposGeracao(t, p, r);
    }
    // Runs after a failure too: the list is searched again, "&Procurar" comes back on and the
    // filters are cleared if the setting says so.
    fechaGeracao(t);
}

} // namespace lavrix::billing
