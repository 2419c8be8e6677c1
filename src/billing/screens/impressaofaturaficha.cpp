/*
 * Gathers what the time-sheet invoicing screen shows into one print request, picks a layout for it
 * and previews it, prints it or stores it as a PDF. Most paths run the same way: checks on the
 * list, EscolheLayoutFatura, then either the grouped reports, which load their own rows, or
 * MontaFaturaFichaImpressa followed by layoutDaFatura. The state shared between steps lives on
 * TForm_Fatura: Figura, DescontoPrevia, UnidadeRodape and NumeroFaturaImpressa. Whatever changes
 * these must run before the request is built, because the request copies them.
 */
#include "billing/screens/impressaofaturaficha.h"

#include "core/routines/clienteexterior.h"
#include "billing/data/layoutfaturafichadados.h"
#include "billing/data/populagrupo.h"
#include "billing/reports/faturaagrupada.h"
#include "billing/reports/capafatura.h"
#include "billing/reports/empresafatura.h"
#include "billing/reports/recibohonorarios.h"
#include "billing/rules/escolhalayoutfatura.h"
#include "billing/rules/pesquisafaturaemitida.h"
#include "billing/screens/acoesfaturaficha.h"
#include "billing/screens/faturaagrupadatela.h"
#include "billing/screens/panels/painelcancelafatura.h"
#include "billing/screens/panels/painelfiltrosfatura.h"
#include "billing/screens/panels/painelopcoesfatura.h"
#include "billing/screens/tform_fatura.h"
#include "core/audit/audit.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/files/profilefile.h"
#include "core/routines/localfiles.h"
#include "core/routines/verificacoes.h"
#include "core/serviceregistry.h"
#include "core/services/regrascontrato.h"
#include "core/session.h"
#include "platform/report/render.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/prompt.h"
#include "ui_common/reports/relatorios.h"
#include "ui_common/telarelquillon.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace lavrix::billing {

using ::lavrix::text::s;
using timesheet::FaturaFichaImpressa;

bool ConfereFichasRevisadas(TForm_Fatura& t)
{
    // Passes at once when the setting is off, whatever the list holds. The warning appears only
    // when the setting is on and FichasRevisadas is false.
    if (!t.ajuste().listaNaoRevisadas || t.FichasRevisadas) return true;
    ui::warning(s("Só é possível faturar fichas tempo revisadas. Foram selecionadas fichas tempo que ainda não foram "
                  "revisadas. Impossível prosseguir."));
    return false;
}

bool ConfereUnidadeRodape(TForm_Fatura& t)
{
    // Without a current time sheet the check still runs, with an empty unit. Callers run it before
    // they copy t.UnidadeRodape into the print options, so that the company data and the footer
    // use the unit settled here.
    const FichaFaturamento* f = t.fichaAtual();
    return core::ConfereUnidadeRodapeLista(t.UnidadeRodape, t.FichasDeVariasUnidades(), f ? f->unidade : QString());
}

FaturaFichaImpressa MontaFaturaFichaImpressa(TForm_Fatura& t, const OpcoesImpressaoFatura& o)
{
    // Reads the screen, the system settings, Instalacao.ini and the database into one value. The
    // order matters in places: the client is settled before the due date and the retentions, which
    // both depend on f.cliente.
    db::Database& db = core::database();
    core::TDatam_Ger& dm = core::datamGer();
    FaturaFichaImpressa f;
    f.opcoes = o;
    f.fichas = t.fichas();
    f.figura = t.Figura;
    f.desconto = t.DescontoPrevia;
    f.empresa = LeEmpresaFatura(o.unidadeRodape);
    f.perfil = dm.instalacao();
    f.alturaBand = dm.sistemaValor(s("AlturaBand")).toInt();
    // Both lines are appended even when blank, so a missing first line does not move the second
    // one into its place.
    for (const char* c : {"linha_rodape_fatura1", "linha_rodape_fatura2"}) f.linhasRodape << dm.sistemaValor(QString::fromLatin1(c)).toString();
    const core::ProfileFile ini(core::LocalFiles::readPath(s("Instalacao.ini")));
    f.linhaCredito = ini.value(s("Fatura"), s("LinhaCredito"));
    f.enderecoLayoutProprio = ini.value(s("Fatura"), s("EnderecoLayoutProprio"));
    f.grupoAdvogado = dm.sistemaLogico(s("grupo_adv_rel_ft"));
    QStringList advogados;
    // Collects each lawyer once, in list order, so the group lookup gets no repeated names. Three
    // time sheets of A, B and A give the list A, B.
    for (const FichaFaturamento& x : f.fichas)
        if (!advogados.contains(x.advogado)) advogados << x.advogado;
    f.gruposAdvogado = GruposDosAdvogados(db, advogados);
    // Positional values, in the order IRRF, COFINS, PIS, CSLL. The retention values further down
    // use a different order, so neither list can be copied from the other. A setting that is empty
    // or not numeric becomes 0.
    f.aliquotas = {dm.sistemaValor(s("R_IRRF")).toDouble(), dm.sistemaValor(s("R_COFINS")).toDouble(),
                   dm.sistemaValor(s("R_PIS")).toDouble(), dm.sistemaValor(s("R_CSLL")).toDouble()};
    f.arredondamento = dm.LeParametroInteiro(s("TruncRetencoesImpostos"));

    const FichaFaturamento* atual = t.fichaAtual();
    // A reprint takes the client of the current time sheet; a new print takes the group's client
    // from the screen.
    f.cliente = o.reimpressao ? (atual ? atual->cliente : QString()) : t.ClienteGrupo;
    if (const auto c = LeClienteLayoutFatura(db, f.cliente)) {
        // On a reprint the corporate name comes from the time sheet's cliExt instead of the client
        // record; the other client fields come from the record in both cases.
        f.razaoCliente = o.reimpressao && atual ? atual->cliExt : c->razao;
        f.nomeCliente = c->nome;
        f.pessoaFisica = c->pessoaFisica;
        f.obsCliente = c->obsFatura;
    } else {
        // An unknown client is blanked, and later steps use that as their signal: the retention
        // text is skipped below, and the "FI" print and the invoice reprint write no audit row.
        f.cliente.clear();
    }
    // A date that is blank or only partly typed becomes a null QDate instead of stopping the
    // print. The same holds for the end and due dates.
    f.inicio = dataCompleta(t.filtros->MaskEdit1->text()).value_or(QDate());
    f.fim = dataCompleta(t.filtros->MaskEdit2->text()).value_or(QDate());
    // The due date: the issued receivable's on a reprint, else the one typed for the invoice.
    f.vencimento = o.reimpressao ? VencimentoFaturaEmitida(db, o.numero, t.cancela->Edt_TipoFat->text(), f.cliente).value_or(QDate())
                                 : dataCompleta(t.filtros->MaskEdit3->text()).value_or(QDate());
    f.filtroConta = !t.filtros->conta().isEmpty();
    f.exibeValorHora = t.opcoes->cbExibeValorHora->isChecked();
    f.exibeSolicitante = t.opcoes->cbExibeSolicitante->isChecked();
    f.exibeNomeAdvogado = t.opcoes->cbExibeAdvogado->isChecked();
    f.exibeGrupoAdvogado = t.opcoes->cbExibeGrupoAdvogado->isChecked();
    // The folder box wins when both boxes are ticked, because it is tested first.
    f.agrupamento = t.opcoes->cbAgrupaPasta->isChecked()  ? timesheet::AgrupamentoFatura::Pasta
                    : t.opcoes->cbAgrupaCaso->isChecked() ? timesheet::AgrupamentoFatura::Conta
                                                          : timesheet::AgrupamentoFatura::Nenhum;
    f.multiplasMoedas = t.multiplasMoedas();
    // Conversion counts only when the invoice has several currencies; a box left ticked on a
    // single-currency invoice has no effect.
    f.converte = f.multiplasMoedas && t.filtros->cbConverteMoeda->isChecked();
    // A blank currency criterion means reais, so the comparison with "R$" below also covers it.
    f.moedaFatura = t.criterios().moeda.isEmpty() ? s("R$") : t.criterios().moeda;
    f.moedaDestino = t.filtros->lkMoeda->currentText();
    f.textoFatura = t.opcoes->Edit4->text();
    f.textoRecibo = t.opcoes->Edit3->text();
    f.naoReter = t.opcoes->rbNaoReter->isChecked();
    f.retencaoSobreBruto = t.opcoes->rbRetencaoBruto->isChecked();
    f.percRetSemDesc = dm.LeParametroLogico(s("PercRetSemDesc"));
    f.inglesRetencaoReais = t.opcoes->cbInglesRetencaoReais->isChecked();
    f.hoje = QDate::currentDate();
    // Must be set before the recalculation on the next line, which works on f. Outside a reprint
    // the field keeps its default.
    if (o.reimpressao) f.percentuaisEmitidos = t.PercRetencao;
    // Called on each request, not just on reprints. It stands before the retention block so that
    // the block reads f.figura as this call leaves it.
    timesheet::RecalculaRetencaoReimpressao(f);
    if (!f.cliente.isEmpty()) {
        const FiguraFatura& g = f.figura;
        // Positional values, in the order IRRF, CSLL, PIS, COFINS, ISS, INSS.
        const core::ValoresRetencao v{g.RetIRRF, g.RetCSLL, g.RetPIS, g.RetCOFINS, g.RetISS, g.RetINSS};
        // The retention text is in reais when the invoice is in reais or is being converted. A US$
        // invoice gives US$ without conversion and R$ with it.
        const QString moeda = f.moedaFatura == s("R$") || f.converte ? s("R$") : f.moedaFatura;
        f.retencoes = core::Poe_dados_retencoes(f.cliente, v, t.filtros->unidade(), moeda, core::TextoAliquota::Brasileiro);
    }

    // The franchise box: a client with a period franchise, its contract
    // through the contract rules (no box while they are not installed).
    core::RegrasContrato* regras = core::service<core::RegrasContrato>();
    // The client query comes last, so it runs only when the rules service is installed, a time
    // sheet is current and the setting is on.
    if (regras && atual && dm.sistemaLogico(s("UsaFranquiaPeriodo")) && ClienteComFranquia(db, atual->cliente)) {
        const bool usarDatas = t.filtros->udata->isChecked();
        // The function is kept in f and called after this one has returned, so it holds copies of
        // the dates and fetches the database itself; a reference to a local would dangle. It looks
        // up the contract per time sheet, and gives no franchise for one without a contract.
        f.franquia = [regras, usarDatas, inicio = f.inicio, fim = f.fim](const FichaFaturamento& x) -> std::optional<FranquiaFatura> {
            db::Database& banco = core::database();
            const QString contrato = regras->Get_Contrato_Num(banco, {x.pasta, x.cliente, x.prConta, x.setor});
            if (contrato.isEmpty()) return std::nullopt;
            return LeFranquiaFatura(banco, contrato, usarDatas, inicio, fim);
        };
    }
    return f;
}

namespace impressaoficha {

OpcoesLayoutFatura opcoesLayoutDaTela(const TForm_Fatura& t)
{
    // Leaves reimpressaoAgrupada at its default; ReimprimeFaturaFicha, the one place that needs
    // it, sets it afterwards.
    OpcoesLayoutFatura o;
    o.agrupaContaPastaProcesso = t.opcoes->cbAgrupaVarios->isChecked();
    o.pastaRelacionada = t.opcoes->cbPastaRelacionada->isChecked();
    o.inglesRetencaoReais = t.opcoes->cbInglesRetencaoReais->isChecked();
    return o;
}

std::unique_ptr<report::Report> layoutDaFatura(LayoutFaturaFicha layout, const FaturaFichaImpressa& f)
{
    // Covers the layouts built from a FaturaFichaImpressa. repGrupo and repRelac are built from
    // rows of their own, so a caller has to branch to them first; a value without a case here ends
    // in serviceUnavailable.
    switch (layout) {
    case LayoutFaturaFicha::Relating: return timesheet::Relating(f);
    case LayoutFaturaFicha::qrFaturaHonorarioOstrem: return timesheet::qrFaturaHonorarioOstrem(f);
    case LayoutFaturaFicha::QuickRep1: return timesheet::QuickRep1(f);
    case LayoutFaturaFicha::QuickRep2: return timesheet::QuickRep2(f);
    default: core::serviceUnavailable();
    }
}

void auditaImpressao(const char* arquivo, const FichaFaturamento& atual, const QString& cliente)
{
    // Account and invoice number come from the current time sheet; the client is passed in because
    // it varies by button and by the grouping boxes.
    core::GravaSeg(QString::fromLatin1(arquivo), s("Imprimir"), atual.prConta, atual.fatura, cliente);
}

// The invoice grouped by account, folder and lawsuit, or by the chains of
// linked folders: the rows are the listed time sheets of the invoice. The
// account and client of its first row name the print in the audit.
struct FaturaAgrupadaMontada {
    // Owned by this struct until it is shown or printed. layoutFaturaGerada moves out just the
    // report and drops the two audit names.
    std::unique_ptr<report::Report> relatorio;
    QString conta;
    QString cliente;
};

FaturaAgrupadaMontada montaAgrupadaDaTela(TForm_Fatura& t, LayoutFaturaFicha layout, const FichaFaturamento& atual,
                                    const QString& numero)
{
    // The one builder for grouped layouts before and just after generation, so both give the same
    // document apart from the number. An empty number is passed when the invoice has none yet.
    const OpcoesGrupoFatura og = OpcoesGrupoDaTela(t);
    const bool relacionadas = layout == LayoutFaturaFicha::repRelac;
    const std::vector<LinhaGrupoFatura> linhas =
        relacionadas ? PopulaPastasRelacionadas(core::database(), og) : PopulaGrupo(core::database(), og);
    FaturaAgrupadaMontada m;
    // When the query gives no rows, the current time sheet supplies the account and client, so the
    // audit row still names someone.
    m.conta = linhas.empty() ? atual.prConta : linhas.front().prConta;
    m.cliente = linhas.empty() ? atual.cliente : linhas.front().cliente;
    const OpcoesFaturaAgrupada oa = OpcoesFaturaAgrupadaDaTela(t, numero, false, m.cliente);
    if (relacionadas) m.relatorio = repRelac(linhas, oa);
    else m.relatorio = repGrupo(linhas, oa);
    return m;
}

void imprimeAgrupada(TForm_Fatura& t, LayoutFaturaFicha layout, const FichaFaturamento& atual, bool impressora)
{
    FaturaAgrupadaMontada m = montaAgrupadaDaTela(t, layout, atual, QString());
    // Account and client come from the grouped rows, but the invoice number is that of the current
    // time sheet.
    core::GravaSeg(s("ImpFatura1/Fatura"), s("Imprimir"), m.conta, atual.fatura, m.cliente);
    if (impressora) report::printDocument(m.relatorio->prepare(), QString());
    else ui_common::ExibeRelatorio(*m.relatorio, s("FATURA"));
}

} // namespace impressaoficha

void ImprimeFaturaFicha(TForm_Fatura& t, const QString& botao)
{
    using namespace impressaoficha;
    const bool recibo = botao.startsWith(QLatin1Char('R'));
    const bool impressora = botao.endsWith(QLatin1Char('I'));
    if (botao == s("F")) {
        if (!ConfereUnidadeRodape(t)) return;
        // With a manual discount the invoice is worked out again here, before Figura and
        // DescontoPrevia are copied into the request.
        if (t.opcoes->chkDescManual->isChecked()) core::requireService<AcoesFaturaFicha>().VerFatura(t);
    }
    if (!ConfereFichasRevisadas(t)) return;
    // The receipt preview asks for the footer unit only while obriga_unidade is off. "FI" and "RI"
    // do not ask and use the unit already on the screen.
    if (botao == s("R") && !core::datamGer().sistemaLogico(s("obriga_unidade")) && !ConfereUnidadeRodape(t)) return;
    const FichaFaturamento* atual = t.fichaAtual();
    // Leaves without a message when no time sheet is current, or when a receipt is asked for and
    // the current one has no positive numero.
    if (!atual || (recibo && atual->numero <= 0)) return;

    // The group's client decides the language; the current time sheet's client is used only when
    // there is no group client.
    const bool ingles = core::ClienteExterior(core::database(), t.ClienteGrupo.isEmpty() ? atual->cliente : t.ClienteGrupo);
    const CaminhoFatura caminho = botao == s("F")    ? CaminhoFatura::Previa
                                  : botao == s("FI") ? CaminhoFatura::Impressora
                                  : botao == s("R")  ? CaminhoFatura::Recibo
                                                     : CaminhoFatura::ReciboImpressora;
    const LayoutFaturaFicha layout = EscolheLayoutFatura(caminho, opcoesLayoutDaTela(t), ingles, core::datamGer().instalacao());
    // The grouped layouts leave here, since they load their own rows and write their own audit
    // row.
    if (layout == LayoutFaturaFicha::repGrupo || layout == LayoutFaturaFicha::repRelac) {
        imprimeAgrupada(t, layout, *atual, impressora);
        return;
    }

    // The number is blank before generation: this print carries none.
    OpcoesImpressaoFatura o;
    o.unidadeRodape = t.UnidadeRodape;
    const FaturaFichaImpressa f = MontaFaturaFichaImpressa(t, o);
    // The row is written before the document appears, so it records the request even if the
    // preview is closed without printing. "FI" with an unknown client writes none.
    if (botao == s("F")) auditaImpressao("ImpFatura2/Fatura", *atual, t.ClienteGrupo);
    else if (botao == s("FI") && !f.cliente.isEmpty()) auditaImpressao("ImpFicha/Fatura", *atual, f.cliente);
    else if (botao == s("R") && (t.opcoes->Ck_fatOutrocli->isChecked() || t.opcoes->chbAgrupaClientes->isChecked()))
        auditaImpressao("ImpRecibo2/Fatura", *atual, t.ClienteGrupo);
    else if (botao == s("R")) auditaImpressao("ImpRecibo3/Fatura", *atual, atual->cliente);
    else if (botao == s("RI")) auditaImpressao("ImpRecibo3/Fatura", *atual, t.ClienteGrupo);

    auto r = layoutDaFatura(layout, f);
    if (impressora) report::printDocument(r->prepare(), QString());
    else ui_common::ExibeRelatorio(*r, recibo ? s("RECIBO") : s("FATURA"));
}

namespace {
// The layout of the invoice (or receipt) just generated, titled with its
// number (the grouped layouts too, so the stored PDF is the printed one).
std::unique_ptr<report::Report> layoutFaturaGerada(TForm_Fatura& t, bool recibo, const QString& numero)
{
    using namespace impressaoficha;
    // Gives null when no time sheet is current; both callers test for it.
    const FichaFaturamento* atual = t.fichaAtual();
    if (!atual) return nullptr;
    const bool ingles = core::ClienteExterior(core::database(), t.ClienteGrupo.isEmpty() ? atual->cliente : t.ClienteGrupo);
    // Uses the preview paths, so the generated document gets the layout that "F" or "R" would
    // choose for the same options and client.
    const LayoutFaturaFicha layout = EscolheLayoutFatura(recibo ? CaminhoFatura::Recibo : CaminhoFatura::Previa,
                                                         opcoesLayoutDaTela(t), ingles, core::datamGer().instalacao());
    if (layout == LayoutFaturaFicha::repGrupo || layout == LayoutFaturaFicha::repRelac)
        return montaAgrupadaDaTela(t, layout, *atual, numero).relatorio;
    OpcoesImpressaoFatura o;
    o.numero = numero;
    o.unidadeRodape = t.UnidadeRodape;
    return layoutDaFatura(layout, MontaFaturaFichaImpressa(t, o));
}
} // namespace

void ImprimeFaturaGerada(TForm_Fatura& t, bool recibo, const QString& numero)
{
    // Shows nothing, and gives no message, when no layout could be built.
    if (auto r = layoutFaturaGerada(t, recibo, numero)) ui_common::ExibeRelatorio(*r, recibo ? s("RECIBO") : s("FATURA"));
}

void GuardaFaturaGeradaNoGED(TForm_Fatura& t, const QString& numero, const QList<int>& receitas)
{
    // The audit row tells what the store kept, so it follows the store.
    for (int id : receitas) {
        // The report is built afresh for each receivable, always as an invoice. Number 120 with
        // receivables 7 and 8 stores Fatura_120 twice, once under each id. A failed store skips
        // its audit row and the loop goes on.
        auto r = layoutFaturaGerada(t, false, numero);
        if (r && ui_common::GravaPDFGED(&t, *r, s("Fatura_") + numero, s("CPR"), QString::number(id),
                                        s("Fatura de Ficha Tempo ") + numero))
            core::GravaSeg(s("SalvaGED/FatFT"), s("SalvaGED"), numero, {}, QString::number(id));
    }
}

namespace {

// The reprint's discount and the figures it gives.
void descontoReimpressao(TForm_Fatura& t, const FichaFaturamento& primeira)
{
    EntradaDescontoReimpressao e;
    // With the box ticked, text that cannot be read as a discount still counts as a manual one,
    // with an empty Currency value.
    if (t.opcoes->chkDescManual->isChecked()) e.manual = DescontoManualDigitado(t.opcoes->edtDescManual->text()).value_or(Currency());
    e.totalBruto = t.Figura.TotalBruto;
    e.numero = t.cancela->Edit2->text();
    e.tipoDoc = t.cancela->Edt_TipoFat->text().trimmed();
    e.cliente = primeira.cliente;
    t.DescontoPrevia = DescontoReimpressao(core::database(), e);
    FiguraFatura& g = t.Figura;
    g.PercDesconto = t.DescontoPrevia.perc();
    g.ValorDesconto = t.DescontoPrevia.valorSobre(g.TotalBruto);
    // Needs ValorDesconto from the line above and takes TotalRetencao as it stands. Gross 1000.00
    // with a discount of 100.00 and retentions of 50.00 leaves 850.00 net.
    g.ValorLiquido = g.TotalBruto - g.ValorDesconto - g.TotalRetencao;
}

// After a reprinted invoice: the installation's cover letter, or the cover when asked for.
void capaReimpressao(TForm_Fatura& t, const FichaFaturamento& atual)
{
    const QString perfil = core::datamGer().instalacao();
    // Installations with their own cover letters are handled entirely here, and chkCapaFatura is
    // not consulted. Both ways read t.NumeroFaturaImpressa, which the caller must have set.
    if (ui_common::InstalacaoComCapas(perfil)) {
        ui_common::OfereceCapaFatura(perfil, t.NumeroFaturaImpressa, atual.setor, atual.cliente);
        return;
    }
    if (!t.cancela->chkCapaFatura->isChecked()) return;
    timesheet::CapaFatura c = timesheet::LeCapaFatura(core::database(), atual.cliente, {});
    c.empresa = LeEmpresaFatura(t.UnidadeRodape);
    c.unidadeRodape = t.UnidadeRodape;
    c.numero = t.NumeroFaturaImpressa;
    c.emissao = QDate::currentDate();
    c.vencimento = t.filtros->MaskEdit3->text();
    ui_common::ExibeRelatorio(*timesheet::repCapa(c), s("CAPA"));
}

} // namespace

void ReimprimeFaturaFicha(TForm_Fatura& t, bool recibo)
{
    using namespace impressaoficha;
    const FichaFaturamento* atual = t.fichaAtual();
    t.EmReimpressao = true;
    if (!atual || !ConfereUnidadeRodape(t)) return;
    if (!recibo && !t.multiplasMoedas()) t.AjustaMoedaCliente();
    // Rewrites DescontoPrevia and the figures on the screen object, so it has to come before
    // either layout is built. The discount is looked up for the client of the first listed time
    // sheet.
    descontoReimpressao(t, t.fichas().front());

    OpcoesLayoutFatura ol = opcoesLayoutDaTela(t);
    // Only a reprint sets this option; it goes in before the layout is chosen.
    ol.reimpressaoAgrupada = t.cancela->chbLayoutnovo->isChecked();
    const LayoutFaturaFicha layout = EscolheLayoutFatura(recibo ? CaminhoFatura::ReimpressaoRecibo : CaminhoFatura::ReimpressaoFatura,
                                                         ol, t.ClienteIngles, core::datamGer().instalacao());
    if (layout == LayoutFaturaFicha::repGrupo) {
        // The grouped reprint goes by the number typed in the search field, while the other
        // layouts take the number from the current time sheet.
        t.NumeroFaturaImpressa = t.cancela->Edit2->text().trimmed();
        // A session that carries a client code searches under that code, whatever the client field
        // says.
        const QString cliente = core::session().clientCode.isEmpty() ? t.cancela->edtClienteCanc->text().trimmed()
                                                                     : core::session().clientCode;
        const std::vector<LinhaGrupoFatura> linhas =
            PopulaGrupoReimpressao(core::database(), t.NumeroFaturaImpressa, cliente, OpcoesGrupoDaTela(t));
        const QString conta = linhas.empty() ? atual->prConta : linhas.front().prConta;
        const QString doGrupo = linhas.empty() ? atual->cliente : linhas.front().cliente;
        core::GravaSeg(s("ReimpFatura1/Fatura"), s("Imprimir"), conta, t.NumeroFaturaImpressa, doGrupo);
        auto r = repGrupo(linhas, OpcoesFaturaAgrupadaDaTela(t, t.NumeroFaturaImpressa, true, doGrupo));
        ui_common::ExibeRelatorio(*r, s("FATURA"));
        capaReimpressao(t, *atual);
        return;
    }
    // Stored on the screen before printing because the cover step reads it from there.
    t.NumeroFaturaImpressa = atual->fatura;
    OpcoesImpressaoFatura o;
    o.numero = t.NumeroFaturaImpressa;
    // Makes MontaFaturaFichaImpressa take the client from the current time sheet, the due date
    // from the issued receivable and the percentages from PercRetencao.
    o.reimpressao = true;
    o.unidadeRodape = t.UnidadeRodape;
    const FaturaFichaImpressa f = MontaFaturaFichaImpressa(t, o);
    // A receipt made out to another client, or grouping several, is logged under the group's
    // client; otherwise under the time sheet's own.
    if (recibo && (t.opcoes->Ck_fatOutrocli->isChecked() || t.opcoes->chbAgrupaClientes->isChecked()))
        auditaImpressao("ReimpRec1/Fatura", *atual, t.ClienteGrupo);
    else if (recibo)
        auditaImpressao("ReimpRec2/Fatura", *atual, atual->cliente);
    else if (!f.cliente.isEmpty())
        auditaImpressao("ReimpFatura2/Fatura", *atual, t.ClienteGrupo);
    auto r = layoutDaFatura(layout, f);
    ui_common::ExibeRelatorio(*r, recibo ? s("RECIBO") : s("FATURA"));
    if (!recibo) capaReimpressao(t, *atual);
}

void ImprimeComprovanteExportacao(TForm_Fatura& t, const QString& lote)
{
    // Uses one fixed layout, with no layout choice, list checks or audit row. Batch 15 gives the
    // title "Comprovante de exportação número 15 de Fichas Tempo".
    OpcoesImpressaoFatura o;
    o.titulo = s("Comprovante de exportação número ") + lote + s(" de Fichas Tempo");
    o.resumo = false;
    o.unidadeRodape = t.UnidadeRodape;
    auto r = timesheet::QuickRep2(MontaFaturaFichaImpressa(t, o));
    ui_common::ExibeRelatorio(*r, s("COMPROVANTE"));
}

} // namespace lavrix::billing
