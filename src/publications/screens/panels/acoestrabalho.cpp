/*
 * Carries out the actions of the publication work panel. Most actions take the chosen row numbers
 * from PainelTrabalho, ask the user, call a data or rules function on the session's database, and
 * then have the panel reopen the same rows. Longer operations show a waiting message and raise a
 * flag in the panel's ExibicaoTratamento while they run. The import differs: it copies the rows
 * out of the work table, lets TThreadImportacao write the movements on another connection, and
 * writes the results back here. Printing reads the work table directly and builds its report from
 * it.
 */
#include "publications/screens/panels/acoestrabalho.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/routines/log.h"
#include "core/serviceregistry.h"
#include "core/services/cadastropastapublicacao.h"
#include "core/services/formpastas.h"
#include "core/routines/processos.h"
#include "core/session.h"
#include "platform/ui/failure.h"
#include "platform/dataset/recordsetmodel.h"
#include "platform/report/bandedreport.h"
#include "platform/report/datasource.h"
#include "publications/rules/ajustepublicacoes.h"
#include "publications/rules/tthreadimportacao.h"
#include "ui_common/reports/cabecalhoempresa.h"
#include "ui_common/reports/relatorios.h"
#include "platform/dataset/recordset.h"
#include "platform/db/database.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/prompt.h"
#include "platform/ui/tfrm_nfse_mensagem.h"
#include "publications/data/consultasimportacao.h"
#include "publications/data/pesquisapublicacoes.h"
#include "publications/data/tabelastrabalho.h"
#include "publications/data/tratamentopublicacao.h"
#include "publications/screens/panels/paineltrabalho.h"
#include "ui_common/acesso.h"
#include "ui_common/grids/grid.h"
#include "ui_common/janelastexto.h"
#include "ui_common/screenregistry.h"
#include "ui_common/telageraos.h"
#include "ui_common/seletores.h"

#include <QItemSelectionModel>
#include <QLineEdit>
#include <QTreeView>

namespace lavrix::publications {

using ::lavrix::text::s;

ContextoMarcas ContextoMarcasSessao()
{
    ContextoMarcas c;
    c.usuario = core::session().userCode;
    c.usaDataDisponibilizacao = core::datamGer().LeParametroLogico(s("UsaDataDisponibilizacao"));
    return c;
}

// The service is looked up once, here, and the returned function uses it without a test, so check
// that it exists first, as BtnCadastrarPastasClick does. The parent widget must outlive the
// function.
AbreCadastroPasta DialogoCadastroPasta(QWidget* pai)
{
    core::CadastroPastaPublicacao* servico = core::service<core::CadastroPastaPublicacao>();
    return [servico, pai](const core::DadosPastaPublicacao& d) { return servico->cadastra(pai, d); };
}

// An Abort is passed on untouched because the user has already had a message; other standard
// exceptions end here as one general error.
void AbrePastaPublicacao(const QString& pasta)
{
    try {
        core::IDFormPasta(pasta, 0, true);
        // The folder screen's own entry; without the folder subsystem the
        // user is told the function is not available.
        if (QWidget* w = core::requireService<core::FormPastas>().abreext(pasta)) w->show();
    } catch (const ::lavrix::ui::Abort&) {
        throw; // already told
    } catch (const std::exception&) {
        ui::error(s("Não foi possível abrir a tela de pastas, favor fechar as telas e abrir novamente."));
    }
}

QString PerguntaDuplicadas()
{
    return s("Deseja analisar Publicações duplicadas?\rAtenção, o sistema irá comparar o texto, Nº do processo e a data da "
             "publicação, se as informações forem idênticas, \ro sistema irá definir a publicação como duplicada, será "
             "apresentada a legenda como \"Duplicada\".");
}

// The panel is also the QObject parent, so this object is destroyed along with it and the m_painel
// reference does not outlive its target. m_tela serves as parent for the windows opened from here.
AcoesTrabalho::AcoesTrabalho(PainelTrabalho& painel, QWidget* tela) : QObject(&painel), m_painel(painel), m_tela(tela) {}

// The ignore and discard marks share their flow: one chosen row already
// marked takes the mark off, otherwise every chosen row gets it.
void AcoesTrabalho::marcaOuRetira(const Marca& m)
{
    const QList<int> escolhidos = m_painel.sequenciaisEscolhidos();
    if (escolhidos.isEmpty()) {
        ui::warning(s("Favor selecionar um registro !"));
        return;
    }
    const int linha = m_painel.linhaDoSequencial(escolhidos.first());
    // The first chosen row alone decides the direction. If it is no longer in the grid (linha
    // below 0), it counts as unmarked and the marking path is taken.
    const bool retirar = linha >= 0 && m.marcada(m_painel.estadoLinha(linha));
    db::Database db = core::database();
    if (retirar) {
        if (!ui::confirm(m.perguntaRetirar, s("Desprezar"))) return;
        // Removal works on a single row: with rows 12 and 15 chosen and 12 marked, the user
        // confirms, gets the somenteUm warning and nothing changes.
        if (escolhidos.size() > 1) {
            ui::warning(m.somenteUm);
            return;
        }
        ui::MostraMensagem(m.aguardeRetirar);
    } else {
        if (!ui::confirm(m.perguntaMarcar, m.tituloMarcar, ui::PromptKind::Warning)) return;
        ui::MostraMensagem(m.aguardeMarcar);
    }
    // Writes through to the panel's own flag (ignorando or desprezando), not to a copy in m. It is
    // lowered on both the normal and the failing path, before the rows are reopened.
    m.emAndamento = true;
    try {
        if (retirar) m.retira(db, escolhidos.first(), ContextoMarcasSessao());
        else m.marca(db, escolhidos, ContextoMarcasSessao());
    } catch (...) {
        m.emAndamento = false;
        // Reopened after a failure too, so the grid shows what the database really holds; the
        // exception then goes on to the caller.
        m_painel.reabre(escolhidos);
        ui::FechaMensagem();
        throw;
    }
    m.emAndamento = false;
    m_painel.reabre(escolhidos);
    ui::FechaMensagem(s("Fechando..."));
}

void AcoesTrabalho::BtnPublicacaoIgnoradaClick()
{
    // Marca is filled by position: test, flag, then the removal texts, the marking texts, and last
    // the functions that remove and set the mark. Swapping the last two would need to compile only
    // by signature, so keep the order in step with the struct.
    marcaOuRetira({[](const EstadoLinhaTratamento& e) { return e.ignorado; }, m_painel.exibicao().ignorando,
                   s("Retirar o ignorado da publicação?"), s("Favor selecionar somente um registro!"),
                   s("AGUARDE, RETIRANDO PROCESSO IGNORADO...."),
                   s("Deseja realmente ignorar as movimentações selecionadas? "), s("Ignorar"),
                   s("AGUARDE, IGNORANDO PUBLICAÇÕES...."), RetiraIgnorado, IgnoraPublicacoes});
}

void AcoesTrabalho::BtnPublicacaoDesprezadaClick()
{
    marcaOuRetira({[](const EstadoLinhaTratamento& e) { return e.desprezada; }, m_painel.exibicao().desprezando,
                   s("Retirar o processo do desprezado?"), s("Favor selecionar somente um registro !"),
                   s("AGUARDE, RETIRANDO PROCESSO DESPREZADO...."),
                   s("Deseja realmente desprezar o processo selecionado? "), s("Desprezar"),
                   s("AGUARDE, DESPREZANDO PUBLICAÇÕES...."), RetiraDesprezado, DesprezaProcessos});
}

void AcoesTrabalho::SpeedButton95Click()
{
    if (!ui::confirm(s("Deseja lançar providência para as movimentações selecionadas ?"), s("Providência"))) return;
    db::Database db = core::database();
    // One screen at a time, each shown modally before the next movement is handled. A movement
    // whose screen cannot be created is skipped.
    for (int ident : MovimentosProvidencia(db, m_painel.sequenciaisEscolhidos())) {
        ui_common::TelaGeraOS* geraOS = nullptr;
        QWidget* w = ui_common::createScreenWith(s("TForm_GeraOS"), m_tela, geraOS);
        if (!w) continue;
        // When Prepara refuses, the window was never shown and has to be deleted here.
        if (geraOS->Prepara(ident, QString()))
            ui_common::showModal(w);
        else
            delete w;
    }
}

void AcoesTrabalho::SB_Pub_DuplicadasClick()
{
    if (!ui::confirm(PerguntaDuplicadas())) return;
    ui::MostraMensagem(s("ANALISANDO PUBLICAÇÕES DUPLICADAS....."));
    // Taken before the analysis and used again for reabre, so the same rows are chosen afterwards.
    const QList<int> escolhidos = m_painel.sequenciaisEscolhidos();
    ExibicaoTratamento& exibicao = m_painel.exibicao();
    exibicao.analisando = true;
    int quantidade = 0;
    // The flag and the waiting message must be undone before the exception leaves, or the panel
    // would stay in its analysing state.
    try {
        db::Database db = core::database();
        quantidade = AnalisaDuplicadasTrabalho(db, escolhidos, core::session().userCode);
    } catch (...) {
        exibicao.analisando = false;
        ui::FechaMensagem();
        throw;
    }
    exibicao.analisando = false;
    ui::MostraMensagem(s("FINALIZANDO PUBLICAÇÕES DUPLICADAS....."));
    m_painel.reabre(escolhidos);
    ui::information(MensagemDuplicadas(quantidade, true));
    ui::FechaMensagem(s("Fechando.."));
}

void AcoesTrabalho::ButtonGridDecisaoClick()
{
    const QList<int> escolhidos = m_painel.sequenciaisEscolhidos();
    if (escolhidos.isEmpty()) return;
    // With several rows chosen, only the first one's decision is shown.
    const QString texto = DecisaoTrabalho(core::database(), escolhidos.first());
    ui_common::MostraTexto(texto, s("Decisão"), m_tela);
}

void AcoesTrabalho::ButtonGridAbrirPastaClick()
{
    const QList<int> escolhidos = m_painel.sequenciaisEscolhidos();
    if (escolhidos.isEmpty()) return;
    const QString pasta = PastaTrabalho(core::database(), escolhidos.first());
    // A row not yet tied to a folder has nothing to open, so the click does nothing.
    if (pasta.trimmed().isEmpty()) return;
    AbrePastaPublicacao(pasta);
}

void AcoesTrabalho::BtnMostrarClienteClick()
{
    db::Database db = core::database();
    const QList<int> escolhidos = m_painel.sequenciaisEscolhidos();
    // The rows are reopened only when the toggle reports at least one change.
    if (AlternaMostraCliente(db, escolhidos) > 0) m_painel.reabre(escolhidos);
}

void AcoesTrabalho::SB_PastaProcessoClick()
{
    QLineEdit* e = m_painel.m_pastaProcesso;
    e->setText(ui_common::escolheCodigo(s("IniciaPasta"), e->text(), e->text()));
}

// Sets the process number of the folder typed in the panel's box to the number of the one chosen
// row; the folder does not come from the row. With usa_nova_distribuicao on, the folder's current
// process is looked up, confirmed and replaced across its instances. Otherwise AlteraProcessoPasta
// changes the folder directly, without a question.
void AcoesTrabalho::BtnAlterarProcessoClick()
{
    const QList<int> escolhidos = m_painel.sequenciaisEscolhidos();
    if (escolhidos.size() > 1) {
        ui::error(s("Somente um andamento pode estar selecionado."));
        return;
    }
    if (escolhidos.isEmpty()) return;
    db::Database db = core::database();
    const QString novo = NumProcessoTrabalho(db, escolhidos.first());
    const QString pasta = m_painel.m_pastaProcesso->text().trimmed();
    // sistemaAberto is tested first, so the setting is read only when the system data is open.
    if (core::datamGer().sistemaAberto() && core::datamGer().sistemaLogico(s("usa_nova_distribuicao"))) {
        const std::optional<QString> antigo = ProcessoAtualPasta(db, pasta);
        // No value means the folder or its current process was not found, which differs from a
        // current process with an empty number.
        if (!antigo) {
            ui::warning(s("Não foi encontrado a pasta ou um processo marcado como atual para a pasta selecionada"));
            return;
        }
        if (!ui::confirm(s("Deseja Alterar o processo: ") + *antigo + s(" pelo: \r") + novo)) return;
        try {
            AlteraProcessoInstancias(db, pasta, *antigo, novo);
        } catch (const db::DbError& e) {
            ui::error(s("Erro ao tentar alterar o numero do processo. ") + QString::fromUtf8(e.what()));
            return;
        }
        ui::information(s("Processo alterado com sucesso.\r Faça a importação novamente para que os dados entrem no sistema."));
        return;
    }
    AlteraProcessoPasta(db, pasta, novo);
}

void AcoesTrabalho::BtnAlterarOutraParteClick()
{
    const QList<int> escolhidos = m_painel.sequenciaisEscolhidos();
    if (escolhidos.size() > 1) {
        ui::error(s("Somente um andamento pode estar selecionado."));
        return;
    }
    if (escolhidos.isEmpty()) return;
    db::Database db = core::database();
    // Here the folder comes from the chosen row, unlike in BtnAlterarProcessoClick.
    const QString pasta = PastaTrabalho(db, escolhidos.first());
    const QString codigo = ui_common::escolheCodigo(s("IniciaOutraParte"), QString());
    // A blank code, as when nothing was picked, leaves the folder as it is.
    if (codigo.trimmed().isEmpty()) return;
    ui::MostraMensagem(s("ALTERANDO OUTRA PARTE DA PASTA....."));
    try {
        AlteraOutraParte(db, pasta, codigo);
        m_painel.reabre(escolhidos);
    } catch (const std::exception& e) {
        core::GravaLog({}, {}, s("Erro ao alterar a outra parte da pasta ") + pasta + s(": ") + QString::fromUtf8(e.what()));
    }
    ui::FechaMensagem(s("Fechando..."));
}

void AcoesTrabalho::BtnCadastrarPastasClick()
{
    const QList<int> escolhidos = m_painel.sequenciaisEscolhidos();
    db::Database db = core::database();
    // The number is checked here only for a single row; a larger selection goes to
    // CadastraPastasLinhas unchecked.
    if (escolhidos.size() == 1 && NumProcessoTrabalho(db, escolhidos.first()).trimmed().isEmpty()) {
        ui::warning(s("Registro não tem o número do processo !"));
        return;
    }
    if (!core::service<core::CadastroPastaPublicacao>()) {
        ui_common::tellNotAvailable();
        return;
    }
    CadastraPastasLinhas(db, escolhidos, DialogoCadastroPasta(m_tela));
    // Reopened with an empty list and then cleared in the view, so no row remains chosen after the
    // folders are registered.
    m_painel.reabre({});
    ui_common::Grid* grade = m_painel.grade();
    // A view without a model has no selection model, hence the test.
    if (grade->view()->selectionModel()) grade->view()->selectionModel()->clearSelection();
}

// Imports the chosen rows and refreshes the list. Answering no to the question skips the import
// but still runs the refresh, the marking lists and the filter at the end.
void AcoesTrabalho::insereMovimentacoes(const QString& descricaoLayout, bool insMovAdvUsu)
{
    db::RecordSet* trabalho = m_painel.registros();
    ExibicaoTratamento& exibicao = m_painel.exibicao();
    const QList<int> escolhidos = m_painel.sequenciaisEscolhidos();
    if (escolhidos.isEmpty()) {
        ui::information(s("movimentações processuais devem ser selecionadas."));
        return;
    }
    // Remembered now because refresh() below reloads the rows; locate() then uses it to return to
    // the same Sequencial.
    const QVariant focado = m_painel.sequencialAtual();
    if (ui::confirm(s("Deseja importar todas movimentações processuais selecionadas?"))) {
        ui::MostraMensagem(s("IMPORTANDO PUBLICAÇÕES PARA PASTAS......"));
        exibicao.importando = true;
        // The rows are read into memory on this connection because the worker has its own and
        // receives them as plain values.
        const QList<LinhaImportacao> linhas = LinhasEscolhidas(core::database(), escolhidos);
        ui::MaximoMensagem(int(linhas.size()));
        ContextoImportacao ctx;
        ctx.usuario = core::session().userCode;
        ctx.advogadoSessao = core::session().lawyerCode;
        ctx.insMovAdvUsu = insMovAdvUsu;
        ctx.usaDataDisponibilizacao = core::datamGer().LeParametroLogico(s("UsaDataDisponibilizacao"));
        ctx.marvik = AjustePublicacoesDe(core::datamGer().instalacao()).instanciaAtual;
        ctx.observacao = ObservacaoImportacao(core::session().userCode, descricaoLayout);
        TThreadImportacao worker(AcessoBanco::de(core::database()), linhas, ctx);
        // The signal arrives in this thread while Execute waits in its event loop, so the message
        // window can be updated directly.
        connect(&worker, &TThreadImportacao::progresso, this, [](int pos, int total, const QString& numero) {
            ui::ProgressoMensagem(pos, s("IMPORTANDO PUBLICAÇÃO ") + numero + s(" - ( ") + QString::number(pos) + s("/")
                                           + QString::number(total) + s(" ) "));
        });
        // Does not return until every row has been handled or the connection has failed, so the
        // local worker outlives its thread.
        const QList<ResultadoLinhaImportacao> resultados = worker.Execute();
        ui::FechaMensagem();
        // Without a connection there are no row results to write back, so the user gets a single
        // general error and the details go to the log.
        if (!worker.erroConexao().isEmpty()) {
            core::GravaLog(QString(), QString(), s("Erro ao importar publicações: ") + worker.erroConexao());
            ui::error(s("Não foi possível conectar ao banco de dados para importar as publicações."));
            return;
        }
        // Written before the refresh below, so that the reloaded rows already carry their import
        // marks.
        GravaResultadosTrabalho(core::database(), resultados);
        // Result i belongs to row i, since the worker returns one result per row in order. Each
        // failed row gets its own warning and two log entries; rows that succeeded or were passed
        // over have an empty erro and are skipped.
        for (int i = 0; i < resultados.size() && i < linhas.size(); ++i) {
            const ResultadoLinhaImportacao& r = resultados.at(i);
            if (r.erro.isEmpty()) continue;
            const LinhaImportacao& l = linhas.at(i);
            ui::warning(s("Ocorreu algum problema ao importar a publicação do processo ") + l.numProcesso + s("\r")
                        + s("O sistema irá continuar a importação, mas no final volte nessa publicação para importar novamente. ")
                        + s("\r\r") + s("Mensagem: ") + r.erro);
            core::GravaLog(QString(), QString(), s("Erro ao importar publicação: ") + l.numProcesso + s(" - ") + QString::number(l.codPub));
            core::GravaLog(QString(), QString(), r.erro);
        }
    }
    ui::MostraMensagem(s("ATUALIZANDO A LISTA DE PUBLICAÇÕES......"));
    trabalho->refresh();
    if (focado.isValid()) trabalho->locate(s("Sequencial"), focado);
    exibicao.importando = false;
    m_painel.MontaListasMarcacao();
    m_painel.AplicaFiltroTratamento();
    ui::FechaMensagem(s("Fechando......."));
}

// Prints the work table as a listing, with each publication on two lines: its columns, then the
// decision across the full width.
void AcoesTrabalho::imprime(const QString& arquivo)
{
    db::Database db = core::database();
    // The work table exists only after publications were loaded, and the query below would fail
    // without it.
    if (!TabelaTemporariaExiste(db, TabelaTrabalho)) {
        ui::warning(s("Carregue as publicações para executar a impressão."));
        return;
    }
    db::RecordSet linhas(db, SqlImpressaoTrabalho());
    linhas.open();
    report::BandedReport rel;
    const QString titulo = s("Listagem de documentos");
    rel.setTitle(titulo);
    report::applyStandardListing(rel, ui_common::cabecalhoEmpresa(), titulo);
    const QFont negrito(s("Arial"), 8, QFont::Bold);
    report::Band& cab = rel.columnHeader();
    // The 10 units hold the file name at 0 to 5 and the column titles at 5 to 10.
    cab.height = 10;
    cab.label({0, 0, 190, 5}, s("Arquivo: ") + arquivo, negrito);
    // Position, width, title and field of each column. Each position is the previous one plus its
    // width (0+40=40, 40+25=65, up to 170+20=190), so a changed width means moving every column
    // after it and keeping the total at 190.
    const QList<std::tuple<double, double, QString, QString>> colunas = {
        {0, 40, s("Processo"), s("NumProcesso")},        {40, 25, s("Pasta"), s("Codigo_Comp")},
        {65, 45, s("Descrição"), s("DescricaoPasta")},   {110, 25, s("Cliente"), s("ClientePasta")},
        {135, 35, s("Tribunal"), s("Tribunal")},         {170, 20, s("Data"), s("Dt_Publicacao")}};
    report::Band& det = rel.detail();
    det.height = 12;
    QStringList campos;
    // Title and value take the same x and width from one entry, which keeps them aligned, and each
    // field name is collected for the model.
    for (const auto& [x, w, t, c] : colunas) {
        cab.label({x, 5, w, 5}, t, negrito);
        det.field({x, 0, w, 5}, c, c == QLatin1String("Dt_Publicacao") ? s("dd/mm/yyyy") : QString());
        campos << c;
    }
    // Starts at 6, just below the first line's 5, and ends at 11 within the band's height of 12.
    det.field({0, 6, 190, 5}, s("Decisao"));
    campos << s("Decisao");
    // The model points at linhas and the report data points at the model, so both locals must stay
    // alive until ExibeRelatorio returns.
    db::RecordSetModel modelo(&linhas);
    modelo.setColumns(campos);
    rel.setData(std::make_shared<report::ModelData>(&modelo));
    ui_common::ExibeRelatorio(rel, s("Importação de publicação"));
}

} // namespace lavrix::publications
