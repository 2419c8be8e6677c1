/*
 * Prints the case-folder report from its screen. The filter's type and model, with the
 * installation's profile, choose a layout, which then takes one of three routes: a customer report
 * registered in a shared table, the label screen, or a paginated report shown in the runner.
 * Customer reports must be registered before they are printed. The layouts work on an environment
 * that points back into the screen, so the screen must outlive it.
 */
#include "reports/screens/impressaorelproc.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "platform/db/database.h"
#include "platform/ui/prompt.h"
#include "reports/data/etiquetasrelproc.h"
#include "reports/data/papeisrelproc.h"
#include "reports/screens/trel_proc.h"
#include "shell/main/instalacao.h"
#include "ui_common/comunicaerro.h"
#include "ui_common/reports/cabecalhoempresa.h"
#include "ui_common/reports/relatorios.h"
#include "ui_common/screenregistry.h"
#include "ui_common/telaetiquetapadrao.h"

#include <QHash>
#include <memory>

namespace lavrix::reports {

namespace {

// The one table behind both the registration and the print, keyed by the layout's number.
QHash<int, RelatorioClienteRelProc>& relatoriosClienteRelProc()
{
    static QHash<int, RelatorioClienteRelProc> r;
    return r;
}


// The label run: the rows to the label screen, then the printed physical
// folders marked.
void etiquetasRelProc(TRel_Proc& tela)
{
    // Read once, so the rows and the later marking follow the same filter.
    const FiltroRelProc f = tela.Filtro();
    db::Database& db = core::database();
    const EtiquetasRelProc e = LeEtiquetasRelProc(db, tela.CodigosEtiquetas(), f);
    ui_common::PedidoEtiquetas pedido;
    pedido.nomeTabela = QStringLiteral("Pastas");
    pedido.campoChave = QStringLiteral("Codigo_Comp");
    pedido.escolheTipo = true;
    pedido.modal = true;
    pedido.colunas = e.colunas;
    for (const LinhaRelProc& l : e.linhas) {
        QVariantList v;
        // Values follow the order of the columns, so position n in a row belongs to column n of
        // the request.
        for (const QString& c : e.colunas) v << l.valor(c);
        pedido.linhas << v;
    }
    // The display labels under the result's own column names.
    QHash<QString, QString> nomes;
    // Maps the lower-case name to the result's own spelling. A label given for "CODIGO_COMP" would
    // thus be filed under "Codigo_Comp" if the result spells it so; labels for columns not in the
    // result are left out.
    for (const QString& c : e.colunas) nomes.insert(c.toLower(), c);
    for (const auto& r : RotulosEtiquetasRelProc(core::datamGer().instalacao()))
        if (nomes.contains(r.first.toLower())) pedido.rotulos.append({nomes.value(r.first.toLower()), r.second});
    ui_common::TelaEtiquetaPadrao* etiquetas = nullptr;
    QWidget* w = ui_common::createScreenWith(QStringLiteral("TFrmEtiquetaPadrao"), &tela, etiquetas);
    // Without the label screen nothing is printed, and no folder is marked.
    if (!w) return;
    // The screen is released at the end of this function instead of staying as a child of the
    // report screen.
    std::unique_ptr<QWidget> dono(w);
    ui_common::DesabilitaMinimizar(w);
    // The outcome is needed before marking: together with the filter it decides whether the
    // physical folders are recorded as printed.
    const bool impressas = etiquetas->IniciaEtiquetas(pedido);
    if (MarcaImpressasRelProc(f, impressas)) MarcaPastasFisicasImpressas(db, e.identsFisicas);
}

} // namespace

void InstalaRelatorioClienteRelProc(LayoutRelProc layout, RelatorioClienteRelProc relatorio)
{
    // Registering a layout again replaces its earlier report.
    relatoriosClienteRelProc().insert(int(layout), std::move(relatorio));
}

AmbienteRelProc AmbienteDaTelaRelProc(TRel_Proc& tela)
{
    AmbienteRelProc a;
    // The filter of the opened selection, which goes with the rows handed over below. A caller
    // that works from the current filter has to overwrite it.
    a.filtro = tela.filtroAberto();
    a.perfil = tela.contexto().perfil;
    a.usaDistribuicao = tela.contexto().usaDistribuicao;
    a.projetos = shell::programa().perfil.Tipo == 1;
    const report::FirmHeader firma = ui_common::cabecalhoEmpresa();
    const shell::PerfilInstalacao& inst = shell::programa().perfil;
    a.empresa.nome = firma.name;
    a.empresa.endereco = firma.addressLine;
    a.empresa.logo = firma.logo;
    a.empresa.rua = inst.Endereco;
    a.empresa.bairro = inst.Bairro;
    a.empresa.cidade = inst.Cidade;
    a.empresa.uf = inst.UF;
    a.empresa.logoPosicao = core::PosicaoLogo::doSistema();
    a.campoConfig1Nome = core::datamGer().sistemaTexto(QStringLiteral("CampoConfig1Nome")).trimmed();
    a.campoConfig2Nome = core::datamGer().sistemaTexto(QStringLiteral("CampoConfig2Nome")).trimmed();
    // A pointer to the screen's rows, not a copy; the detail function below likewise calls the
    // screen each time.
    a.pastas = &tela.pastas();
    TRel_Proc* t = &tela;
    a.detalhes = [t](int linha) { return t->Detalhes(linha); };
    // The papers are read from the database for this profile only; elsewhere they stay at their
    // default.
    if (a.perfil == QLatin1String("Ostrem")) a.papeis = LePapeisRelProc(core::database());
    return a;
}

void ImprimeRelProc(TRel_Proc& tela)
{
    const FiltroRelProc f = tela.Filtro();
    const LayoutRelProc layout = EscolheLayoutRelProc(f.tipo, f.modelo, tela.contexto().perfil);
    if (LayoutDeClienteRelProc(layout)) {
        const auto it = relatoriosClienteRelProc().constFind(int(layout));
        // A layout with no entry, or with an empty function, is answered as not available.
        if (it == relatoriosClienteRelProc().cend() || !*it) {
            ui_common::tellNotAvailable();
            return;
        }
        (*it)(tela);
        return;
    }
    if (layout == LayoutRelProc::Etiquetas) {
        etiquetasRelProc(tela);
        return;
    }
    // Opening comes before the environment is built, because that takes the opened filter and the
    // rows from the screen. If it does not succeed, the print ends here.
    if (LayoutLeSelecaoRelProc(layout) && !tela.Abre()) return;
    const AmbienteRelProc a = AmbienteDaTelaRelProc(tela);
    std::unique_ptr<PaginadorRelProc> r = MontaLayoutRelProc(layout, a);
    if (!r) {
        ui_common::tellNotAvailable();
        return;
    }
    ui_common::ExibeRelatorio(*r, TituloRunnerRelProc());
}

} // namespace lavrix::reports
