/*
 * Prints the generator's reports from a set of criteria. The report type picks the route; the
 * general report and the summary share one preparation step, which builds the statements, opens
 * the data sets and returns false once the user has been told why it stopped. The general report
 * then opens a layout window over the data, while the summary loads a template, prepares the
 * document and previews it. A function installed in either hook takes the place of the modal
 * window.
 */
#include "reports/screens/impressaorelatorios.h"

#include "core/routines/log.h"
#include "core/session.h"
#include "folders/objects/calculovalorobjeto.h"
#include "platform/report/previewdialog.h"
#include "platform/ui/prompt.h"
#include "reports/data/dadosimpressaogerador.h"
#include "reports/data/tdmrelatorios.h"
#include "reports/rules/arquivomodelo.h"
#include "reports/rules/impressaogerador.h"
#include "reports/rules/montasql.h"
#include "reports/rules/valorescorrigidos.h"
#include "reports/screens/tfrmrelatoriosgeral.h"
#include "reports/screens/tfrmrelgeral.h"
#include "ui_common/reports/cabecalhoempresa.h"
#include "ui_common/screenregistry.h"

#include <stdexcept>

namespace lavrix::reports {

namespace {

QString ts(const char* t) { return QString::fromUtf8(t); }

// A static inside the function, returned by reference: the setter assigns to it and the print
// tests it. It starts empty, which means the real window is shown.
std::function<void(TfrmRelGeral&)>& exibeModeloHook()
{
    static std::function<void(TfrmRelGeral&)> f;
    return f;
}
// Same arrangement for the summary's preview.
std::function<void(const report::Document&)>& exibePreviaHook()
{
    static std::function<void(const report::Document&)> f;
    return f;
}

// The installation variant's sets: the labour data inside the guarded
// block, one text for every failure; no unfoldings.
bool abreConjuntosVariante(const InstrucoesImpressaoGerador& instrucoes, const QDate& correcao, DadosRelatorioGerador& dados)
{
    // Both openings share one guard, so a failure in either gives the same message and stops the
    // print.
    try {
        AbreConjuntosGerador(dmRelatorios(), instrucoes, correcao, dados);
        AbreTrabalhistaGerador(dmRelatorios(), dados);
    } catch (const std::exception& e) {
        ui::information(TextoFalhaImpressaoVariante(QString::fromUtf8(e.what())));
        return false;
    }
    // Done after the opening, so rows read for this set are discarded. The columns are set again
    // from the catalogues, leaving an empty set that still has its fields.
    ConjuntoRelatorio& desdobramentos = dados[ConjuntoGeral::Desdobramentos];
    desdobramentos.linhas.clear();
    desdobramentos.colunas = colunasConjunto(ConjuntoGeral::Desdobramentos, dmRelatorios().catalogos());
    return true;
}

// The statements and the eight sets; false (the user told) when the
// criteria make no statement or the database refuses one.
bool abreConjuntosImpressao(const CriteriosRelatorio& c, DadosRelatorioGerador& dados, bool resumo)
{
    // Only the variant refuses a repeated ordering, and it does so before a statement is built.
    if (c.variante && OrdenacaoRepetida(c)) {
        ui::information(TextoOrdenacaoRepetida());
        return false;
    }
    const SQLRelatorio sql = MontaSQLRelatorio(c);
    InstrucoesImpressaoGerador instrucoes;
    // The print statements are derived from the main one, so they are built only when that
    // succeeded. The message below comes from whichever step failed first.
    if (sql.ok()) instrucoes = MontaInstrucoesImpressao(c, sql);
    const QString erro = sql.ok() ? instrucoes.erro : sql.erro;
    if (!erro.isEmpty()) {
        ui::information(erro);
        return false;
    }
    // The summary passes a null date, as does a general report whose correction date yields no
    // value.
    const QDate correcao = resumo ? QDate() : dataCriterio(c.dataCorrecao).value_or(QDate());
    if (c.variante) {
        if (!abreConjuntosVariante(instrucoes, correcao, dados)) return false;
    } else {
        try {
            AbreConjuntosGerador(dmRelatorios(), instrucoes, correcao, dados);
        } catch (const std::exception& e) {
            // The summary logs the exception's text and shows a fixed message; the general report
            // shows the text itself.
            if (resumo) {
                core::GravaLog(QString(), QString(), QString::fromUtf8(e.what()));
                ui::information(ts("A quantidade de registros retornados é muito grande. Sua máquina não consegue processar o "
                                   "relatório com esta quantidade de registros."));
            } else {
                ui::information(ts("Não foi possível abrir todas as tabelas de dados para criação do relatório. ") +
                                QLatin1Char('\n') + ts("Mensagem: ") + QString::fromUtf8(e.what()));
            }
            return false;
        }
        // The labour data is read outside the guard: a failure there is the
        // program's error.
        AbreTrabalhistaGerador(dmRelatorios(), dados);
    }
    dados.limiteMovimentacoes = LimiteMovimentacoes(c.qtdMovimentacao);
    // AjustaNomes: a folder set without columns is a session whose
    // catalogues were not read.
    if (dados[ConjuntoGeral::Pastas].colunas.isEmpty()) {
        ui::error(ts("Para impressão deste relatório, você deverá sair do sistema e entrar novamente."));
        return false;
    }
    return true;
}

} // namespace

void setExibeModeloRelatorio(std::function<void(TfrmRelGeral&)> exibe) { exibeModeloHook() = std::move(exibe); }
void setExibePreviaResumo(std::function<void(const report::Document&)> exibe) { exibePreviaHook() = std::move(exibe); }

// Built anew for each print, so the date is the day of the call and not that of program start.
CabecalhoModelo cabecalhoImpressao()
{
    const report::FirmHeader firma = ui_common::cabecalhoEmpresa();
    CabecalhoModelo c;
    c.empresa = firma.name;
    c.logo = firma.logo;
    c.posicao = core::PosicaoLogo::doSistema();
    c.data = QDate::currentDate();
    return c;
}

void ImpressaoRelatorios::imprime(QWidget* tela, const CriteriosRelatorio& criterios)
{
    // A type other than 0, 1 or 2 prints nothing and gives no message.
    switch (criterios.tipoRelatorio) {
    case 0: ImprimeGeral(tela, criterios); break;
    case 1: TfrmRelatoriosGeral::ImprimeMerrowPerda(tela, criterios); break;
    case 2: ImprimeResumo(tela, criterios); break;
    default: break;
    }
}

void ImpressaoRelatorios::ImprimeGeral(QWidget* tela, const CriteriosRelatorio& c)
{
    // Shared ownership, because the layout window receives the pointer itself. The summary can
    // keep its data as a local, since its report and preview end within the same function.
    auto dados = std::make_shared<DadosRelatorioGerador>();
    if (!abreConjuntosImpressao(c, *dados, false)) return;
    // A firm formula that does not parse prints as 0.00: said once.
    if (!(*dados)[ConjuntoGeral::Objetos].linhas.empty())
        if (const QString aviso = AvisoFormulasRecusadas(folders::FormulasObjeto(folders::LeConfigValoresObjeto(dmRelatorios().conexao())));
            !aviso.isEmpty())
            ui::warning(aviso);
    TfrmRelGeral janela(dados, dmRelatorios().catalogos(), cabecalhoImpressao(), c.titulo, tela);
    // The hook gets the finished window in place of its modal run. The window is destroyed when
    // this function returns, so the hook must not keep the reference.
    if (exibeModeloHook()) {
        exibeModeloHook()(janela);
        return;
    }
    // The flag is added to the current state so that other state bits are kept.
    janela.setWindowState(janela.windowState() | Qt::WindowMaximized);
    janela.exec();
}

void ImpressaoRelatorios::ImprimeResumo(QWidget* tela, const CriteriosRelatorio& c)
{
    DadosRelatorioGerador dados;
    if (!abreConjuntosImpressao(c, dados, true)) return;
    const QString arquivo = core::session().folderSummaryTemplate.trimmed();
    const LeituraModelo l = AbreArquivoModelo(arquivo, dmRelatorios().catalogos());
    // Unlike a failed data set, a template that does not open leaves as an exception, for the
    // caller to handle. The warnings below do not stop the print.
    if (!l.ok()) throw std::runtime_error(TextoErroAbrirModelo(arquivo, l.erro).toStdString());
    if (!l.aviso().isEmpty()) ui::warning(l.aviso());
    // A copy, so the default title can be filled in without touching the model that was read.
    ModeloRelatorio modelo = *l.modelo;
    if (modelo.titulo.trimmed().isEmpty()) modelo.titulo = ts("Resumo da Pasta");
    RelatorioModelo relatorio(modelo, dados, dmRelatorios().catalogos(), cabecalhoImpressao());
    // The document is prepared before the hook is tested, so the hook receives the same pages the
    // preview would show.
    const report::Document doc = relatorio.prepare();
    if (exibePreviaHook()) {
        exibePreviaHook()(doc);
        return;
    }
    report::PreviewDialog previa(doc, tela);
    previa.setWindowTitle(relatorio.title());
    previa.setWindowState(previa.windowState() | Qt::WindowMaximized);
    previa.exec();
}

} // namespace lavrix::reports
