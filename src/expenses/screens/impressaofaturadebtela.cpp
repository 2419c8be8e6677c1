/*
 * Prepares and shows the reimbursement invoice, its receipt, its cover and the export voucher,
 * both straight after generation and as a reprint. The screen object carries the shared state:
 * NumeroFatura must be set before a printout is built, and the footer unit should be confirmed
 * first because the firm's data is read from it. The Portuguese and English layouts are built here
 * from one structure filled from the screen, while the expense layouts and the cover come from a
 * separate service that may be absent. Word receipts take another path, through the receivables
 * screen and a template file.
 */
#include "expenses/screens/impressaofaturadebtela.h"

#include "billing/reports/empresafatura.h"
#include "core/audit/audit.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/clienteexterior.h"
#include "core/routines/contadores.h"
#include "core/routines/extenso.h"
#include "core/routines/verificacoes.h"
#include "core/routines/ajusteperfil.h"
#include "core/serviceregistry.h"
#include "core/session.h"
#include "billing/screens/tform_fatcpr.h"
#include "expenses/rules/reciboworddeb.h"
#include "expenses/screens/impressaofaturadeb.h"
#include "expenses/screens/layoutsdespesatela.h"
#include "expenses/screens/layoutsdespesafaturadeb.h"
#include "expenses/screens/painelfiltrosfaturadeb.h"
#include "expenses/screens/panels/painelcancelafaturadeb.h"
#include "expenses/screens/tform_faturadeb.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/prompt.h"
#include "ui_common/reports/relatorios.h"
#include "ui_common/screenregistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>

namespace lavrix::expenses {

using ::lavrix::text::s;

namespace {

// The invoice's client: "Gerar CPR para o cliente:" when filled, else the
// current expense's.
QString clienteFaturaDeb(TForm_FaturaDeb& t)
{
    // The order of precedence is the typed client, then the screen's constant client, then the
    // current expense's, and an empty text if there is none. Text left in a hidden box is ignored;
    // isVisibleTo asks about the box within the screen, so it also works while the screen itself
    // is not shown.
    const QString outro = t.filtros->Edit7->text().trimmed();
    if (!outro.isEmpty() && t.filtros->Edit7->isVisibleTo(&t)) return outro;
    if (const QString constante = t.clienteConstante(); !constante.isEmpty()) return constante;
    const DebiteFatura* d = t.debiteAtual();
    return d ? d->cliente : QString();
}

// The client alone decides between the two languages here; the layout combo is not consulted, so
// callers must already have found that a simple layout applies.
std::unique_ptr<report::BandedReport> layoutSimplesDeb(TForm_FaturaDeb& t, bool reimpressao)
{
    const FaturaDebImpressa f = MontaFaturaDebImpressa(t, reimpressao);
    const bool ingles = core::ClienteExterior(core::database(), clienteFaturaDeb(t));
    return ingles ? Relating(f) : Relat(f);
}

// Combines the layout picked in the combo, whether the client is foreign and the related-folder
// box. Callers run it again for each printout because these can change between clicks.
LayoutFaturaDeb layoutDaTelaDeb(TForm_FaturaDeb& t)
{
    return EscolheLayoutFaturaDeb(t.CBTipoFatura->currentText(), core::ClienteExterior(core::database(), clienteFaturaDeb(t)),
                                  t.filtros->cbPastaRelacionada->isChecked());
}

void outroLayoutIndisponivelDeb() { ui::showMessage(core::notAvailableMessage()); }

// The "Despesa" query: the search's criteria with the invoice's own
// expenses (a reprint: only the issued invoice's, of the client box's client).
std::vector<DebiteFatura> despesasDaTelaDeb(TForm_FaturaDeb& t, bool reimpressao)
{
    // A reprint starts from blank criteria, so the search's filters cannot hide expenses of the
    // issued invoice.
    CriteriosFaturaDeb c;
    if (reimpressao) {
        c.faturaEmitida = t.NumeroFatura;
        // A hidden client group contributes no client, even if its box still holds text.
        c.cliente = t.cancela->grpClienteCanc->isHidden() ? QString() : t.cancela->edtClienteCanc->text().trimmed();
        c.casamento = CasamentoClienteDeb::Igual;
        c.usarDatas = false;
    } else {
        c = t.criterios();
        // The list of restricted numbers is dropped, and the invoice's own number is added so that
        // expenses already tied to it are read as well.
        c.numerosRestritos.clear();
        c.incluiFatura = t.NumeroFatura;
    }
    c.ordemProcesso = true;
    OpcoesValoresDeb o;
    o.transConta = core::datamGer().sistemaLogico(s("TransConta"));
    return LeDebitesFatura(core::database(), c, t.ambiente(), o);
}

// "Despesa 1" or "Despesa 2" through the other share; null (told) when it is absent.
std::unique_ptr<report::Report> despesaDeb(TForm_FaturaDeb& t, LayoutFaturaDeb l, const std::vector<DebiteFatura>& debites)
{
    LayoutsDespesaFaturaDeb* outros = core::service<LayoutsDespesaFaturaDeb>();
    if (!outros) {
        outroLayoutIndisponivelDeb();
        return nullptr;
    }
    if (l == LayoutFaturaDeb::PastaRelacionada) return outros->relacionada(t, debites);
    // Any layout other than the first counts as 2 here, so the simple layouts must be ruled out by
    // the caller.
    return outros->despesa(t, l == LayoutFaturaDeb::Despesa1 ? 1 : 2, debites);
}

void capaDeb(TForm_FaturaDeb& t)
{
    LayoutsDespesaFaturaDeb* outros = core::service<LayoutsDespesaFaturaDeb>();
    if (!outros) return outroLayoutIndisponivelDeb();
    // A null cover is passed over silently; the user gets a message just when the service is
    // absent.
    if (const std::unique_ptr<report::Report> r = outros->capa(t)) ui_common::ExibeRelatorio(*r, s("Capa"));
}

// The dividing line for the whole file: these two are built here, and the others need the expense
// layouts service.
bool layoutSimples(LayoutFaturaDeb l) { return l == LayoutFaturaDeb::Portugues || l == LayoutFaturaDeb::Ingles; }

// Holds no data of its own: everything is read from the screen passed to each call, so one
// instance can serve several screens.
class ImpressaoFaturaDebTela : public ImpressaoFaturaDeb {
public:
    std::unique_ptr<report::Report> fatura(TForm_FaturaDeb& t, int /*cprIdent*/) override
    {
        const LayoutFaturaDeb l = layoutDaTelaDeb(t);
        if (!layoutSimples(l)) {
            // Tested here first because despesaDeb would show a message, whereas the invoice to be
            // stored is simply left out. The receivable's id is not used; the invoice is the one
            // in NumeroFatura.
            if (!core::service<LayoutsDespesaFaturaDeb>()) return nullptr;
            return despesaDeb(t, l, despesasDaTelaDeb(t, false));
        }
        // "Simples" is stored only for a known client.
        const QString cliente = clienteFaturaDeb(t);
        if (cliente.isEmpty() || !ClienteExisteDeb(core::database(), cliente)) return nullptr;
        return layoutSimplesDeb(t, false);
    }
    void imprimeFatura(TForm_FaturaDeb& t, const QString& numero) override
    {
        // The number stays on the screen after printing, and the later printouts read it from
        // there.
        t.NumeroFatura = numero;
        ImprimeFaturaDeb(t);
    }
    void imprimeRecibo(TForm_FaturaDeb& t, const QString& numero) override
    {
        t.NumeroFatura = numero;
        // The Word receipt leaves before the footer unit is asked about, since its content comes
        // from the template and not from the structure below. No question is put to the user here,
        // unlike in ImprimeReciboDeb.
        if (t.ajuste().reciboWord) return ImprimeReciboWord(t, numero);
        if (!ConfereUnidadeRodapeDeb(t)) return;
        const std::unique_ptr<report::BandedReport> r = QuickRep1(MontaFaturaDebImpressa(t, false));
        ui_common::ExibeRelatorio(*r, s("Recibo de Reembolso de Despesas"));
    }
    void imprimeCapa(TForm_FaturaDeb& t, const QString&) override { capaDeb(t); }
};

} // namespace

// False means the printout must be given up. Call it before MontaFaturaDebImpressa, which loads
// the firm's data by UnidadeRodape. The current expense's unit is passed along, or an empty text
// when there is no expense.
bool ConfereUnidadeRodapeDeb(TForm_FaturaDeb& t)
{
    const DebiteFatura* d = t.debiteAtual();
    return core::ConfereUnidadeRodapeLista(t.UnidadeRodape, t.UnidadesDiferentes(), d ? d->unidade : QString());
}

// Takes a snapshot of the screen so that the layouts need not touch its controls. It asks nothing
// and checks nothing, so the footer unit and NumeroFatura must be settled beforehand.
FaturaDebImpressa MontaFaturaDebImpressa(TForm_FaturaDeb& t, bool reimpressao)
{
    core::TDatam_Ger& dm = core::datamGer();
    FaturaDebImpressa f;
    f.debites = t.debites();
    f.empresa = billing::LeEmpresaFatura(t.UnidadeRodape);
    f.perfil = dm.instalacao();
    f.alturaBand = dm.sistemaValor(s("AlturaBand")).toInt();
    for (const char* c : {"linha_rodape_fatura1", "linha_rodape_fatura2"})
        f.linhasRodape << dm.sistemaValor(QString::fromLatin1(c)).toString();
    f.numero = t.NumeroFatura;
    const CriteriosFaturaDeb c = t.criterios();
    // An incomplete date becomes an invalid QDate, which the layouts must be ready to receive.
    f.inicio = DataCompletaDeb(c.inicio).value_or(QDate());
    f.fim = DataCompletaDeb(c.fim).value_or(QDate());
    f.setor = c.setor.trimmed();
    if (!f.setor.isEmpty()) f.nomeSetor = core::BuscaDescricao(f.setor, 4);
    const QString cliente = clienteFaturaDeb(t);
    // Name, payer and payer's code all come from the client resolved above, so an invoice to
    // another client carries that client throughout.
    f.razaoCliente = core::BuscaDescricao(cliente, 1);
    f.nomeCliente = f.razaoCliente;
    f.pagador = f.razaoCliente;
    f.codigoPagador = cliente;
    const bool outroOuGrupo = t.paraOutroCliente() || t.filtros->chbAgrupaClientes->isChecked();
    // The account is filled just when the invoice is for the expenses' own client, is not grouped
    // by client and the profile is not one of those listed; otherwise it stays empty.
    if (!outroOuGrupo && !core::PerfilAbrange(s("Tobrin|QuillonSP|QuillonBH"), f.perfil)) f.conta = c.conta;
    f.exibeNumero = t.cbExibeNumero->isChecked();
    f.exibeIdentCliente = t.cbIdentCliente->isChecked();
    f.porGrupo = t.filtros->chbAgrupaClientes->isChecked();
    f.outroCliente = t.paraOutroCliente();
    f.ordemPasta = t.filtros->cbOrdemPasta->isChecked();
    f.responsaveis = NomesAdvogadosDeb(core::database(), f.debites);
    f.agrupaConta = c.agrupaConta;
    // A hidden box counts as yes: hidden gives true, visible and ticked gives true, visible and
    // unticked gives false.
    f.quebraConta = !t.filtros->cbQuebraConta->isVisibleTo(&t) || t.filtros->cbQuebraConta->isChecked();
    f.contaIdentificadora = f.agrupaConta && core::PerfilAbrange(s("Varnel"), f.perfil);
    f.agrupaPasta = c.agrupaPasta;
    f.agrupaTipo = c.agrupaTipo;
    f.transConta = dm.sistemaLogico(s("TransConta"));
    // All three conditions are needed: the system setting, the central mode and an invoice made by
    // balance.
    f.porSaldo = f.transConta && t.ModoCentral && t.FaturaPorSaldo;
    f.totalBruto = t.TotalBruto;
    f.multiMoeda = t.MultiMoeda;
    f.simboloMoeda = t.dblMoeda->currentText();
    f.moedaIngles = t.DBLookupComboBox15->currentText();
    f.taxaConversao = t.TaxaConversao;
    f.hoje = QDate::currentDate();
    f.textoFatura = t.Edit4->text();
    f.textoRecibo = t.Edit3->text();
    f.textoDesconto = t.Edit1->text();
    f.desconto = t.ValorDesconto;
    // Net of the discount: a gross total of 1000 with a discount of 150 gives 850.
    f.liquido = t.TotalBruto - t.ValorDesconto;
    // Needs a reprint, the ticked box and loaded originals. The stored net is taken as it is, not
    // recalculated: if the screen gives 850 but the original holds a discount of 50 and a net of
    // 950, 950 is printed. The gross total remains the screen's.
    if (reimpressao && t.cbTextosOriginais->isChecked() && t.TextosOriginais) {
        const TextosFaturaDeb& o = *t.TextosOriginais;
        f.reimpressaoOriginal = true;
        f.textoFatura = o.textoFatura;
        f.textoRecibo = o.textoRecibo;
        f.textoDesconto = o.textoDesconto;
        f.desconto = o.valorDesconto;
        f.liquido = o.valorLiquido;
    }
    // Comes last because the amount in words must follow the final values, including those
    // restored from the original. Without a currency symbol no words are produced.
    if (f.multiMoeda && !f.simboloMoeda.isEmpty())
        f.extensoMoeda = core::ValorPorExtensoMoeda(f.simboloMoeda, true, f.totalRecibo());
    return f;
}

void ImprimeFaturaDeb(TForm_FaturaDeb& t)
{
    // A first printing uses the screen's current texts, so the box is cleared before anything
    // else, even if the unit check then stops the printout.
    t.cbTextosOriginais->setChecked(false);
    if (!ConfereUnidadeRodapeDeb(t)) return;
    const LayoutFaturaDeb l = layoutDaTelaDeb(t);
    if (!layoutSimples(l)) {
        const std::vector<DebiteFatura> despesas = despesasDaTelaDeb(t, false);
        // The first expense read stands for the invoice in the audit entry. An invoice without
        // expenses is logged with empty account and client.
        const DebiteFatura* p = despesas.empty() ? nullptr : &despesas.front();
        core::GravaSeg(s("ImpFatura3/FaturaDeb"), s("Imprimir"), p ? p->prConta : QString(), t.NumeroFatura,
                       p ? p->cliente : QString());
        if (const std::unique_ptr<report::Report> r = despesaDeb(t, l, despesas)) ui_common::ExibeRelatorio(*r, s("Fatura de Debite"));
        return;
    }
    const DebiteFatura* d = t.debiteAtual();
    // Here the client is the one invoiced, which may differ from the current expense's, while the
    // account is still that expense's.
    core::GravaSeg(s("ImpFatura2/FaturaDeb"), s("Imprimir"), d ? d->prConta : QString(), t.NumeroFatura, clienteFaturaDeb(t));
    const std::unique_ptr<report::BandedReport> r = layoutSimplesDeb(t, false);
    ui_common::ExibeRelatorio(*r, s("Fatura de Debite"));
}

void ImprimeReciboDeb(TForm_FaturaDeb& t)
{
    if (!ConfereUnidadeRodapeDeb(t)) return;
    // The question comes before the audit entry, so a refused receipt leaves no trace in the log.
    if (!ui::confirm(t.ajuste().reciboWord ? s("Deseja imprimir recibo de Reembolso de Despesas?") : s("Imprimir Recibo?"))) return;
    const DebiteFatura* d = t.debiteAtual();
    const bool outroOuGrupo = t.paraOutroCliente() || t.filtros->chbAgrupaClientes->isChecked();
    // Receipts for another client or a client group are logged under their own name and with the
    // constant client; the others carry the current expense's client.
    core::GravaSeg(outroOuGrupo ? s("ImpRecibo2/FaturaDeb") : s("ImpRecibo3/FaturaDeb"), s("Imprimir"),
                   d ? d->prConta : QString(), t.NumeroFatura, outroOuGrupo ? t.clienteConstante() : (d ? d->cliente : QString()));
    // With this setting the receipt is a report shown in the usual window. The reprint and the
    // class above go through ImprimeReciboWord instead.
    if (t.ajuste().reciboWord) {
        const std::unique_ptr<report::Report> r = ReciboYelvarDeb(t);
        ui_common::ExibeRelatorio(*r, s("Recibo de Reembolso de Despesas"));
        return;
    }
    const std::unique_ptr<report::BandedReport> r = QuickRep1(MontaFaturaDebImpressa(t, false));
    ui_common::ExibeRelatorio(*r, s("Recibo de Reembolso de Despesas"));
}

void ReimprimeFaturaDeb(TForm_FaturaDeb& t, bool recibo)
{
    if (!ConfereUnidadeRodapeDeb(t)) return;
    const DebiteFatura* d = t.debiteAtual();
    // Account and client for the audit come from the current expense, so without one nothing is
    // reprinted and NumeroFatura keeps its value.
    if (!d) return;
    // From here on the screen refers to the invoice typed in the cancel panel, and every later
    // step reads the number from NumeroFatura.
    t.NumeroFatura = t.cancela->Edit2->text().trimmed();
    const bool outroOuGrupo = t.paraOutroCliente() || t.filtros->chbAgrupaClientes->isChecked();
    if (recibo && t.ajuste().reciboWord) {
        if (ui::confirm(s("Deseja imprimir recibo de Reembolso de Despesas?"))) ImprimeReciboWord(t, t.NumeroFatura);
        return;
    }
    if (recibo) {
        core::GravaSeg(outroOuGrupo ? s("ReimpRec1/FaturaDeb") : s("ReimpRec2/FaturaDeb"), s("Imprimir"), d->prConta,
                       t.NumeroFatura, outroOuGrupo ? t.clienteConstante() : d->cliente);
        // True lets the original texts and amounts replace the screen's when the user ticked that
        // box.
        const std::unique_ptr<report::BandedReport> r = QuickRep1(MontaFaturaDebImpressa(t, true));
        ui_common::ExibeRelatorio(*r, s("Recibo de Reembolso de Despesas"));
        return;
    }
    const LayoutFaturaDeb l = layoutDaTelaDeb(t);
    if (layoutSimples(l)) {
        core::GravaSeg(s("ReimpFat1/FaturaDeb"), s("Imprimir"), d->prConta, t.NumeroFatura, d->cliente);
        const std::unique_ptr<report::BandedReport> r = layoutSimplesDeb(t, true);
        ui_common::ExibeRelatorio(*r, s("Fatura de Debites"));
    } else {
        core::GravaSeg(s("ReimpFat2/FaturaDeb"), s("Imprimir"), d->prConta, t.NumeroFatura, d->cliente);
        if (const std::unique_ptr<report::Report> r = despesaDeb(t, l, despesasDaTelaDeb(t, true)))
            ui_common::ExibeRelatorio(*r, s("Fatura de Debites"));
    }
    // Reached for invoices alone, since both receipt branches have returned. The cover is shown
    // after the invoice, whichever layout was used.
    if (t.cancela->chkCapaFatura->isChecked()) capaDeb(t);
}

// Reuses the Portuguese invoice layout with another title and no summary; the client's language
// plays no part. For identifier 15 the title begins "Comprovante de Exportação numero 15".
void ImprimeComprovanteExportacaoDeb(TForm_FaturaDeb& t, const QString& identificador)
{
    FaturaDebImpressa f = MontaFaturaDebImpressa(t, false);
    f.titulo = s("Comprovante de Exportação numero ") + identificador + s(" de Debites ");
    f.comSumario = false;
    const std::unique_ptr<report::BandedReport> r = Relat(f);
    ui_common::ExibeRelatorio(*r, s("Comprovante de Exportação"));
}

void ImprimeWordFatCprDeb(const ReceitaEmitidaDeb& e, const QString& tipoDoc, const QString& numero, const QString& cliente,
                          const QString& modelo, billing::SelecaoFatura faturas)
{
    // The form is made by name through the screen registry, so it may be unavailable. QPointer
    // turns null if the form is destroyed during the preview, which is why it is tested again
    // before each close.
    QPointer<billing::TForm_FatCpr> tela = qobject_cast<billing::TForm_FatCpr*>(ui_common::createScreen(s("TForm_FatCpr"), nullptr));
    if (!tela) {
        ui::showMessage(core::notAvailableMessage());
        return;
    }
    // The form is driven without user input: its entry data, template, Word mode and selection
    // must all be in place before PreviewSilencioso runs.
    tela->entrada.IdCPR = e.cprIdent;
    tela->entrada.ObsCPR = e.obs;
    tela->entrada.TextoObs = e.obs;
    tela->entrada.TipoDocFat = tipoDoc;
    tela->entrada.NumDocFat = numero;
    tela->entrada.ClienteFat = cliente;
    tela->entrada.DtVencimento = e.vencimento;
    tela->entrada.DtDigitacao = e.digitado;
    tela->entrada.FiltroTodas = {numero, cliente, e.centro};
    tela->setCaminhoModelo(modelo);
    tela->setModoWord(true);
    tela->setFaturasAImprimir(faturas);
    try {
        tela->PreviewSilencioso();
    } catch (...) {
        if (tela) tela->close();
        throw;
    }
    if (tela) tela->close();
}

// Finds the receivable generated for the invoice, checks the template and hands both to the
// receivables screen. Each missing piece ends the run with a warning before that screen is
// created.
void ImprimeReciboWord(TForm_FaturaDeb& t, const QString& numero)
{
    const DebiteFatura* d = t.debiteAtual();
    const QString cliente = d ? d->cliente : QString();
    core::TDatam_Ger& dm = core::datamGer();
    const ReceitaEmitidaDeb e =
        ReceitaDaFaturaDeb(core::database(), numero, s("FAT"), cliente, dm.sistemaTexto(s("LanIpi")).trimmed());
    // A zero id means no receivable was found, and the Word template has nothing to be filled
    // from.
    if (e.cprIdent == 0) {
        ui::warning(s("Não há CPR gerada para utilizar com o modelo de Word. Favor verificar."));
        return;
    }
    const QString modelo = dm.LeParametroTexto(s("CaminhoReciboReembolsoDespesas")).trimmed();
    // An empty notice means the template can be used; otherwise its text is shown as it is.
    if (const QString aviso = AvisoModeloReciboWordDeb(modelo); !aviso.isEmpty()) {
        ui::warning(aviso);
        return;
    }
    ImprimeWordFatCprDeb(e, s("FAT"), numero, cliente, modelo, billing::SelecaoFatura::Documento);
}

// Builds the invoice without showing or logging it, and the caller owns the result. Null must be
// expected when the unit check fails or the expense layouts are not installed; the latter is
// tested first so that no message appears.
std::unique_ptr<report::Report> PreparaImpressaoFatura(TForm_FaturaDeb& t)
{
    if (!ConfereUnidadeRodapeDeb(t)) return nullptr;
    t.cbTextosOriginais->setChecked(false);
    const LayoutFaturaDeb l = layoutDaTelaDeb(t);
    if (layoutSimples(l)) return layoutSimplesDeb(t, false);
    if (!core::service<LayoutsDespesaFaturaDeb>()) return nullptr;
    return despesaDeb(t, l, despesasDaTelaDeb(t, false));
}

// Gives the generation its printouts through the interface, so it does not depend on the class
// defined here.
std::shared_ptr<ImpressaoFaturaDeb> CriaImpressaoFaturaDeb() { return std::make_shared<ImpressaoFaturaDebTela>(); }

} // namespace lavrix::expenses
