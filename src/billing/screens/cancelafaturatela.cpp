/*
 * Searches an issued invoice from the fields on the cancel page and restores its time sheets and
 * figures into the shared invoicing form, then cancels that invoice on request. The two actions
 * work through the form's state: a successful search leaves the receivable list and the time
 * sheets there, and the cancellation reads them back to build its request. Searching first is
 * therefore what gives the cancellation its lists. A search or a cancellation that finds several
 * possible clients reveals the client box, and the user repeats the action with it filled.
 */
#include "billing/screens/cancelafaturatela.h"

#include "billing/rules/cancelamentofaturaficha.h"
#include "billing/rules/opcoesfatura.h"
#include "billing/rules/pesquisafaturaemitida.h"
#include "billing/screens/panels/painelcancelafatura.h"
#include "billing/screens/panels/painelfiltrosfatura.h"
#include "billing/screens/panels/painelopcoesfatura.h"
#include "billing/screens/tform_fatura.h"
#include "core/session.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/prompt.h"
#include "platform/ui/tfrm_nfse_mensagem.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QToolButton>

namespace lavrix::billing {

using ::lavrix::text::s;

namespace {

// Takes a snapshot of three panels, so that the search itself reads no widget. The currency fields
// are set twice: once for the search and once inside valores, which carries what the conversion of
// the amounts needs.
CriteriosFaturaEmitida criteriosEmitidaDaTela(const TForm_Fatura& t)
{
    const PainelCancelaFatura& p = *t.cancela;
    CriteriosFaturaEmitida c;
    c.numero = p.Edit2->text();
    c.tipoDoc = p.Edt_TipoFat->text().trimmed();
    c.cliente = p.edtClienteCanc->text().trimmed();
    c.clienteVisivel = !p.grpClienteCanc->isHidden();
    c.clienteVinculado = core::session().clientCode;
    c.agrupaPasta = t.opcoes->cbAgrupaPasta->isChecked();
    c.agrupaConta = t.opcoes->cbAgrupaCaso->isChecked();
    if (t.opcoes->Ck_fatOutrocli->isChecked()) c.outroCliente = t.opcoes->EditOutro_cli->text().trimmed();
    c.multiplasMoedas = t.multiplasMoedas();
    c.converte = c.multiplasMoedas && t.filtros->cbConverteMoeda->isChecked();
    c.moedaFatura = t.criterios().moeda;
    c.moedaDestino = t.filtros->lkMoeda->currentText();
    // An incomplete exchange date does not stop a search: today's date takes its place.
    c.dataCambio = dataCompleta(t.filtros->edtDataCambio->text()).value_or(QDate::currentDate());
    c.naoReter = t.opcoes->rbNaoReter->isChecked();
    // Stricter than c.converte: the amounts are converted only when a target currency is chosen
    // too. With the box ticked and the currency list empty, c.converte is true and this is false.
    c.valores.converte = c.converte && !c.moedaDestino.isEmpty();
    c.valores.moedaFatura = c.moedaFatura;
    c.valores.moedaDestino = c.moedaDestino;
    c.valores.dataCambio = c.dataCambio;
    return c;
}

// The type and client the links name fill their fields. They name the
// invoice just found, so its list stays loaded and its buttons on: the
// fields' change handlers (which close the list and turn the buttons off for
// a value the user types) are not run for them.
void corrigeTipoECliente(TForm_Fatura& t, const FaturaEmitida& r)
{
    PainelCancelaFatura& p = *t.cancela;
    // With neither a type nor a client in the result, the fields keep what the user typed.
    if (r.tipoDoc.isEmpty() && r.cliente.isEmpty()) return;
    const QSignalBlocker tipo(p.Edt_TipoFat);
    const QSignalBlocker cliente(p.edtClienteCanc);
    if (p.Edt_TipoFat->text() != r.tipoDoc) p.Edt_TipoFat->setText(r.tipoDoc);
    // A disabled client field keeps its text, even when the invoice names another client.
    if (p.edtClienteCanc->isEnabled() && p.edtClienteCanc->text() != r.cliente) p.edtClienteCanc->setText(r.cliente);
    // Puts the time sheets back if the list is closed at this point, since the invoice they belong
    // to is still the one found.
    if (!t.listaAberta()) t.defineFichas(r.fichas);
}

} // namespace

// Clears what an earlier search left before starting, so a failed search cannot leave the
// receivables or retention percentages of another invoice for the cancellation or a reprint to
// use.
void ProcuraFaturaEmitida(TForm_Fatura& t)
{
    PainelCancelaFatura& p = *t.cancela;
    t.EmReimpressao = true;
    t.ListaCprFatura.clear();
    t.UnidadeRodape.clear();
    t.PercRetencao.reset();
    ui::MostraMensagem(s("AGUARDE, BUSCANDO AS INFORMAÇÕES DA FATURA..."), 4);
    // Closes the wait message if the search throws. On the normal path the guard is dismissed and
    // the message closed by hand, which happens once and before a warning can appear on top of it.
    auto fecha = qScopeGuard([] { ui::FechaMensagem(s("Fechando...")); });
    const FaturaEmitida r = PesquisaFaturaEmitida(core::database(), criteriosEmitidaDaTela(t));
    fecha.dismiss();
    ui::FechaMensagem(s("Fechando..."));
    if (r.falha != FalhaFaturaEmitida::Nenhuma) {
        p.habilitaAcoes(false);
        if (AvisoFaturaEmitida(r.falha)) ui::warning(MensagemFaturaEmitida(r.falha));
        else ui::error(MensagemFaturaEmitida(r.falha));
        // With the box visible, the next search sends clienteVisivel as true together with the
        // client typed.
        if (r.falha == FalhaFaturaEmitida::VariosClientes) {
            p.grpClienteCanc->show();
            p.edtClienteCanc->setFocus();
        }
        return;
    }
    // Under several currencies the values show the invoice's own currency.
    t.mascaraValores(mascaraValorFicha(t.multiplasMoedas(), r.fichas.front().moeda));
    t.defineFichas(r.fichas);
    t.ListaCprFatura = r.listaCpr;
    t.ClienteIngles = r.clienteIngles;
    // Starts from an empty figure, so the fields not assigned below go back to their defaults and
    // keep nothing of the previous invoice.
    t.Figura = FiguraFatura{};
    t.Figura.ClienteIngles = r.clienteIngles;
    t.Figura.RetIRRF = r.retencoes.irrf;
    t.Figura.RetCSLL = r.retencoes.csll;
    t.Figura.RetPIS = r.retencoes.pis;
    t.Figura.RetCOFINS = r.retencoes.cofins;
    t.Figura.RetISS = r.retencoes.iss;
    t.Figura.RetINSS = r.retencoes.inss;
    t.Figura.TotalRetencao = r.totalRetencao;
    // The gross total also serves as the retention base: a gross of 1,000.00 gives a base of
    // 1,000.00.
    t.Figura.TotalBruto = t.Figura.BaseRetencao = r.totalBruto;
    t.PercRetencao = r.percentuais;
    t.NumeroFaturaImpressa = r.numeroImpressa;
    p.habilitaAcoes(!r.fichas.empty());
    // Comes last because it relies on the list and the buttons set above.
    corrigeTipoECliente(t, r);
}

void CancelaFaturaDaTela(TForm_Fatura& t)
{
    PainelCancelaFatura& p = *t.cancela;
    PedidoCancelamentoFatura ped;
    ped.chave = {p.Edit2->text().trimmed(), p.Edt_TipoFat->text().trimmed(), p.edtClienteCanc->text().trimmed()};
    ped.clienteVinculado = core::session().clientCode;
    ped.listaCpr = t.ListaCprFatura;
    // A closed list adds no time sheets to the request, which then rests on the typed key and the
    // receivables of the last search.
    if (t.listaAberta())
        for (const FichaFaturamento& f : t.fichas()) ped.fichas << f.numero;
    if (const FichaFaturamento* atual = t.fichaAtual()) ped.clienteFicha = atual->cliente;
    ped.modoCentral = t.ModoCentral;
    ped.usuario = core::session().userCode;
    ped.agora = QDateTime::currentDateTime();
    const ResultadoCancelamentoFatura r = CancelaFaturaFicha(core::database(), ped);
    switch (r.desfecho) {
    // Nothing is cleared here: the user fills in the client and presses the button again.
    case DesfechoCancelamento::InformeCliente:
        p.grpClienteCanc->show();
        p.edtClienteCanc->setFocus();
        return;
    case DesfechoCancelamento::Cancelada:
        t.FechaTabelas();
        p.habilitaAcoes(false);
        // The client box is put away unless the result reports rotaAssociada, and a disabled
        // client field keeps its text even then.
        if (!r.rotaAssociada) {
            p.grpClienteCanc->hide();
            if (p.edtClienteCanc->isEnabled()) p.edtClienteCanc->clear();
        }
        return;
    // Both outcomes leave the list and the buttons as they were.
    case DesfechoCancelamento::NaoCancelada:
    case DesfechoCancelamento::Interrompida:
        return;
    }
}

} // namespace lavrix::billing
