/*
 * Loads a spreadsheet, checks it against the fixed layout and imports it on a TImportPlanFixo
 * thread. Choosing a file fills m_planilha; starting the import reloads the field rules, validates
 * the sheet and hands the worker copies of the data and options. The outcome passes through
 * concluiExecucao into the atomic m_status, which a one-second timer turns into the final message.
 * Stopping works the other way: the dialog sets m_abortar and keeps handling events until the
 * thread ends. The same dialog also serves the new distributions, where m_novasDistribuicoes swaps
 * the tabs, the memo and some rules.
 */
#include "case_intake/screens/tfrm_importacao_planilha_fixo.h"

#include "case_intake/data/importplanfixodados.h"
#include "case_intake/screens/tfrm_importacao_planilha_fixo_assoc.h"
#include "case_intake/screens/timportplanfixo.h"
#include "core/access/access.h"
#include "core/access/accesscodes.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/localfiles.h"
#include "core/routines/localsettings.h"
#include "core/routines/log.h"
#include "core/routines/workstation.h"
#include "core/services/listatarefas.h"
#include "core/serviceregistry.h"
#include "core/session.h"
#include "platform/db/query.h"
#include "platform/spreadsheet/xlsxwriter.h"
#include "platform/ui/failure.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/reports/planilhausuario.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextStream>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace lavrix::case_intake {

namespace {

QString jp(const char* t) { return QString::fromUtf8(t); }

// The open dialog, not owned. The constructor sets it; done() and the destructor clear it only
// while it still points to themselves, because a newer dialog may have taken the place.
TFrm_Importacao_Planilha_Fixo* g_atual = nullptr;

// A function-local static is built on first use, so a registration made during program start works
// whatever the order of initialization.
AbaNovasDistribuicoes& abaNovasDistribuicoes()
{
    static AbaNovasDistribuicoes a;
    return a;
}

// The content is INI text despite the extension; both functions below open it with IniFormat.
QString arquivoUltimoDiretorio() { return jp("ImportExcelDir.dll"); }

// Gives an empty string when nothing was saved yet. The value is the path of a whole file, since
// the import saves the chosen spreadsheet's path.
QString LeUltimoDiretorio()
{
    QSettings ini(core::LocalFiles::readPath(arquivoUltimoDiretorio()), QSettings::IniFormat);
    return ini.value(jp("Diretorio/Path")).toString();
}

void GravaUltimoDiretorio(const QString& caminho)
{
    QSettings ini(core::LocalFiles::writePath(arquivoUltimoDiretorio()), QSettings::IniFormat);
    ini.setValue(jp("Diretorio/Path"), caminho);
    ini.sync();
}

// Section of the local setting behind the CNJ box: read when the dialog is prepared, written when
// an import starts.
const char* const kSecaoCnj = "VerificaNumeroCNJImportPlan";

// The settings row's switch of the folder's format tab (shown when absent).
bool mostraTabFormato(db::Database& db)
{
    // Selects all columns and looks for the name in the result, so a table without that column
    // yields true instead of an SQL error. NULL also counts as shown; only a stored 0 hides the
    // tab.
    db::Query q = db.select(jp("SELECT * FROM Rirod_Default_"));
    if (!q.next()) return true;
    for (int i = 0; i < q.columnCount(); ++i)
        if (q.columnName(i).compare(jp("Pasta_Mostratab_Formato"), Qt::CaseInsensitive) == 0)
            return q.value(i).isNull() || q.value(i).toInt() != 0;
    return true;
}

} // namespace

// Keeps one function; a later registration replaces the earlier one, and an empty function leaves
// none installed.
void registraAbaNovasDistribuicoes(AbaNovasDistribuicoes aba) { abaNovasDistribuicoes() = std::move(aba); }
bool abaNovasDistribuicoesInstalada() { return bool(abaNovasDistribuicoes()); }

TFrm_Importacao_Planilha_Fixo* TFrm_Importacao_Planilha_Fixo::atual() { return g_atual; }

// Builds the tabs in both modes and starts in import mode; IniciaNovasDistribuicoes switches
// afterwards. What depends on the database or on access rights waits for the first show.
TFrm_Importacao_Planilha_Fixo::TFrm_Importacao_Planilha_Fixo(QWidget* parent) : QDialog(parent)
{
    g_atual = this;
    setObjectName(jp("TFrm_Importacao_Planilha_Fixo"));
    setWindowTitle(jp("Importação de Planilha Layout Fixo"));
    // Closing leaves the object alive; freeing it is up to whoever created it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    resize(900, 560);
    auto* v = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(jp("PageControl1"));
    v->addWidget(PageControl1, 1);

    auto* importador = new QWidget(PageControl1);
    importador->setObjectName(jp("Tbs_Importador"));
    montaImportador(importador);
    PageControl1->addTab(importador, jp("Importador"));

    auto* registros = new QWidget(PageControl1);
    registros->setObjectName(jp("Tbs_Registros"));
    auto* lr = new QVBoxLayout(registros);
    StringGrid1 = new QTableWidget(registros);
    StringGrid1->setObjectName(jp("StringGrid1"));
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lr->addWidget(StringGrid1);
    PageControl1->addTab(registros, jp("Registros"));

    auto* config = new QWidget(PageControl1);
    config->setObjectName(jp("Tbs_Configuracao"));
    montaConfiguracao(config);
    PageControl1->addTab(config, jp("Configurações"));

    auto* monitor = new QWidget(PageControl1);
    monitor->setObjectName(jp("Tbs_Monitoramento"));
    auto* lm = new QVBoxLayout(monitor);
    Mm_Monitoramento = new QPlainTextEdit(monitor);
    Mm_Monitoramento->setObjectName(jp("Mm_Monitoramento"));
    Mm_Monitoramento->setReadOnly(true);
    lm->addWidget(Mm_Monitoramento);
    PageControl1->addTab(monitor, jp("Monitoramento"));

    auto* novas = new QWidget(PageControl1);
    novas->setObjectName(jp("Tbs_Nova_Distribuicao"));
    auto* ln = new QVBoxLayout(novas);
    Mm_Log_Distribuicao = new QPlainTextEdit(novas);
    Mm_Log_Distribuicao->setObjectName(jp("Mm_Log_Distribuicao"));
    Mm_Log_Distribuicao->setReadOnly(true);
    ln->addWidget(Mm_Log_Distribuicao);
    PageControl1->addTab(novas, jp("Novas distribuições"));

    Gauge1 = new QProgressBar(this);
    Gauge1->setObjectName(jp("Gauge1"));
    Gauge1->setValue(0);
    v->addWidget(Gauge1);
    auto* barra = new QStatusBar(this);
    barra->setObjectName(jp("StatusBar1"));
    barra->setSizeGripEnabled(false);
    StatusPainel1 = new QLabel(jp("Importação de Planilha Layout Fixo"), barra);
    StatusPainel1->setObjectName(jp("StatusPainel1"));
    StatusPainel2 = new QLabel(barra);
    StatusPainel2->setObjectName(jp("StatusPainel2"));
    StatusPainel3 = new QLabel(barra);
    StatusPainel3->setObjectName(jp("StatusPainel3"));
    barra->addWidget(StatusPainel1);
    barra->addWidget(StatusPainel2, 1);
    barra->addPermanentWidget(StatusPainel3);
    v->addWidget(barra);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(jp("Timer1"));
    Timer1->setInterval(1000);
    ui::conecta(Timer1, &QTimer::timeout, this, [this] { protegido([this] { Timer1Timer(); }); });
    // Runs from creation to destruction, not just during an import; while m_status is StatusOcioso
    // a tick does nothing.
    Timer1->start();

    // Creating: the log folder, import mode, the new-distributions tab hidden.
    m_novasDistribuicoes = false;
    mostraAba("Tbs_Nova_Distribuicao", false);
}

// The worker was given a pointer to this dialog, so it has to end before the members are
// destroyed.
TFrm_Importacao_Planilha_Fixo::~TFrm_Importacao_Planilha_Fixo()
{
    paraWorker();
    if (g_atual == this) g_atual = nullptr;
}

void TFrm_Importacao_Planilha_Fixo::montaImportador(QWidget* pagina)
{
    auto* g = new QGridLayout(pagina);
    Le_selecionar_planilha = new QLineEdit(pagina);
    Le_selecionar_planilha->setObjectName(jp("Le_selecionar_planilha"));
    Le_selecionar_planilha->setReadOnly(true);
    Le_selecionar_planilha->setPlaceholderText(jp("Selecione a Planilha"));
    g->addWidget(new QLabel(jp("Selecione a Planilha"), pagina), 0, 0, 1, 5);
    g->addWidget(Le_selecionar_planilha, 1, 0, 1, 4);
    SB_Sel_Remessa = new QToolButton(pagina);
    SB_Sel_Remessa->setObjectName(jp("SB_Sel_Remessa"));
    SB_Sel_Remessa->setText(jp("..."));
    g->addWidget(SB_Sel_Remessa, 1, 4);
    Btn_Importacao = new QPushButton(jp("Iniciar Importação"), pagina);
    Btn_Importacao->setObjectName(jp("Btn_Importacao"));
    // Stays disabled until SB_Sel_RemessaClick has read a sheet, since the import works on
    // m_planilha and not on the path.
    Btn_Importacao->setEnabled(false);
    g->addWidget(Btn_Importacao, 2, 0);
    Chq_Valida_CNJ = new QCheckBox(jp("Valida numeração CNJ"), pagina);
    Chq_Valida_CNJ->setObjectName(jp("Chq_Valida_CNJ"));
    g->addWidget(Chq_Valida_CNJ, 2, 1);
    Sb_Log = new QToolButton(pagina);
    Sb_Log->setObjectName(jp("Sb_Log"));
    Sb_Log->setText(jp("Log"));
    Sb_Log->setToolTip(jp("Log gerado do sistema"));
    Sb_Log->setVisible(false);
    g->addWidget(Sb_Log, 2, 3);
    SB_Salva_Log = new QToolButton(pagina);
    SB_Salva_Log->setObjectName(jp("SB_Salva_Log"));
    SB_Salva_Log->setText(jp("Salvar"));
    SB_Salva_Log->setToolTip(jp("Salvar Log."));
    SB_Salva_Log->setVisible(false);
    g->addWidget(SB_Salva_Log, 2, 4);
    Mm_Erros_Info = new QPlainTextEdit(pagina);
    Mm_Erros_Info->setObjectName(jp("Mm_Erros_Info"));
    Mm_Erros_Info->setReadOnly(true);
    g->addWidget(Mm_Erros_Info, 3, 0, 1, 5);
    g->setColumnStretch(2, 1);
    g->setRowStretch(3, 1);
    // Each slot runs inside protegido, which logs a failure in the import log and shows it;
    // ui::Abort still travels out to the handler made by ui::conecta.
    ui::conecta(SB_Sel_Remessa, &QToolButton::clicked, this, [this] { protegido([this] { SB_Sel_RemessaClick(); }); });
    ui::conecta(Btn_Importacao, &QPushButton::clicked, this, [this] { protegido([this] { Btn_ImportacaoClick(); }); });
    ui::conecta(Sb_Log, &QToolButton::clicked, this, [this] { protegido([this] { Sb_LogClick(); }); });
    ui::conecta(SB_Salva_Log, &QToolButton::clicked, this, [this] { protegido([this] { SB_Salva_LogClick(); }); });
}

void TFrm_Importacao_Planilha_Fixo::montaConfiguracao(QWidget* pagina)
{
    auto* v = new QVBoxLayout(pagina);
    auto* botoes = new QHBoxLayout;
    Btn_Config = new QPushButton(jp("Abrir Configuração"), pagina);
    Btn_Config->setObjectName(jp("Btn_Config"));
    Btn_GeraPlanilhaExemplo = new QPushButton(jp("Planilha Exemplo"), pagina);
    Btn_GeraPlanilhaExemplo->setObjectName(jp("Btn_GeraPlanilhaExemplo"));
    botoes->addWidget(Btn_Config);
    botoes->addWidget(Btn_GeraPlanilhaExemplo);
    botoes->addStretch(1);
    v->addLayout(botoes);
    p_list_campos = new QWidget(pagina);
    p_list_campos->setObjectName(jp("p_list_campos"));
    auto* lp = new QVBoxLayout(p_list_campos);
    lp->setContentsMargins(0, 0, 0, 0);
    Chq_regra_validacao = new QCheckBox(jp("Validar regras para todos usuários"), p_list_campos);
    Chq_regra_validacao->setObjectName(jp("Chq_regra_validacao"));
    Chq_regra_validacao->setEnabled(false);
    lp->addWidget(Chq_regra_validacao);
    lp->addWidget(new QLabel(jp("Campos obrigatórios na importação"), p_list_campos));
    Chq_List_Campos = new QListWidget(p_list_campos);
    Chq_List_Campos->setObjectName(jp("Chq_List_Campos"));
    lp->addWidget(Chq_List_Campos, 1);
    // The panel's visibility is also the state of Btn_Config: hidden, the next click opens the
    // settings; visible, it saves them.
    p_list_campos->setVisible(false);
    v->addWidget(p_list_campos, 1);
    v->addStretch(0);
    ui::conecta(Btn_Config, &QPushButton::clicked, this, [this] { protegido([this] { Btn_ConfigClick(); }); });
    ui::conecta(Btn_GeraPlanilhaExemplo, &QPushButton::clicked, this, [this] { protegido([this] { Btn_GeraPlanilhaExemploClick(); }); });
}

// QTabWidget keeps its pages in an inner stack and not as direct children, so it is the recursive
// search that finds them. An unknown name gives null.
QWidget* TFrm_Importacao_Planilha_Fixo::pagina(const char* nome) const
{
    return PageControl1->findChild<QWidget*>(jp(nome), Qt::FindDirectChildrenOnly)
               ? PageControl1->findChild<QWidget*>(jp(nome))
               : PageControl1->findChild<QWidget*>(jp(nome));
}

// A hidden tab keeps its page and index, so it can be found and shown again. indexOf gives -1 for
// a page that is not there, and nothing happens.
void TFrm_Importacao_Planilha_Fixo::mostraAba(const char* nome, bool sim)
{
    const int i = PageControl1->indexOf(pagina(nome));
    if (i >= 0) PageControl1->setTabVisible(i, sim);
}

// Call it before the dialog is shown: the preparation runs once, at the first show, and picks the
// tabs and field rules by m_novasDistribuicoes.
void TFrm_Importacao_Planilha_Fixo::IniciaNovasDistribuicoes()
{
    m_novasDistribuicoes = true;
    for (const char* n : {"Tbs_Importador", "Tbs_Registros", "Tbs_Configuracao", "Tbs_Monitoramento"}) mostraAba(n, false);
    mostraAba("Tbs_Nova_Distribuicao", true);
    PageControl1->setCurrentWidget(pagina("Tbs_Nova_Distribuicao"));
    setWindowTitle(jp("Novas Distribuições"));
    // The registered function adds its own content to the tab, which already holds the log memo.
    // With none registered the tab shows just that memo.
    if (abaNovasDistribuicoes()) abaNovasDistribuicoes()(*this, pagina("Tbs_Nova_Distribuicao"));
}

void TFrm_Importacao_Planilha_Fixo::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Show events repeat, for example after the window is restored. Preparing again would reset
    // m_status and hide the records tab during use.
    if (m_exibida) return;
    m_exibida = true;
    ui::executa(this, [this] {
        try {
            preparaExibicao();
        } catch (const ui::Abort&) {
            // Passed on so that a deliberate abort is not reported as an internal error.
            throw;
        } catch (const std::exception& ex) {
            erroInterno(QString::fromUtf8(ex.what()));
        }
    });
}

// Brings the dialog to its starting state: flags reset, optional tabs hidden, field rules loaded.
// The configuration tab appears only for a user with that access right; in new-distributions mode
// it was already hidden and is left so.
void TFrm_Importacao_Planilha_Fixo::preparaExibicao()
{
    if (!m_novasDistribuicoes) PageControl1->setCurrentWidget(pagina("Tbs_Importador"));
    mostraAba("Tbs_Registros", false);
    m_abortar.store(false);
    m_computador = core::NomeComputador();
    StatusPainel3->setText(m_computador);
    m_status.store(StatusOcioso);
    SB_Salva_Log->setVisible(false);
    if (!m_novasDistribuicoes) {
        mostraAba("Tbs_Configuracao", core::VerificaAcesso(QString::fromLatin1(core::access::ConfigImportacaoPlanilha), false));
        mostraAba("Tbs_Monitoramento", false);
    }
    Chq_Valida_CNJ->setChecked(core::LeConfigLocalLogico(jp(kSecaoCnj), jp("Ativo")));
    CarregaConfigCamposImportacao();
}

// Common wrapper of the button and timer handlers. ui::Abort is rethrown, while other standard
// exceptions end in erroInterno and the dialog stays usable.
void TFrm_Importacao_Planilha_Fixo::protegido(const std::function<void()>& acao)
{
    try {
        acao();
    } catch (const ui::Abort&) {
        throw;
    } catch (const std::exception& e) {
        erroInterno(QString::fromUtf8(e.what()));
    }
}

void TFrm_Importacao_Planilha_Fixo::erroInterno(const QString& erro)
{
    // Logged before the message, so the record exists while the message is still waiting for the
    // user.
    core::GravaLog(PastaLogImportacao(), jp("LogImp"), jp("Erro Interno ") + erro);
    ui::error(jp("Erro Interno : \r") + erro);
}

void TFrm_Importacao_Planilha_Fixo::SB_Sel_RemessaClick()
{
    const QString caminho = ui::prompts().openFile(jp("Selecione a Planilha"), LeUltimoDiretorio(),
                                                   jp("Planilha Excel (*.xls *.xlsx)"));
    if (caminho.isEmpty()) return;
    Le_selecionar_planilha->setText(caminho);
    // The log button belongs to the previous file's run, so it goes away when another file is
    // chosen.
    Sb_Log->setVisible(false);
    if (AbrePlanilhaImportacao(caminho)) Btn_Importacao->setEnabled(true);
}

// Reads the first sheet into m_planilha, which the validation and the worker use; the grid is just
// a view of it. On failure the cause goes to the log, the user gets a short message and the result
// is false.
bool TFrm_Importacao_Planilha_Fixo::AbrePlanilhaImportacao(const QString& caminho)
{
    StatusPainel2->setText(jp("Carregando registros da planilha....,  Aguarde "));
    try {
        m_planilha = PlanilhaDeFolha(spreadsheet::readSheet(caminho, 0));
    } catch (const std::exception& e) {
        core::GravaLog(PastaLogImportacao(), jp("LogImp"), jp("Erro ao tentar abrir a planilha. ") + QString::fromUtf8(e.what()));
        StatusPainel2->clear();
        ui::error(jp("Erro ao tentar abrir a planilha."));
        return false;
    }
    StringGrid1->clear();
    StringGrid1->setColumnCount(int(m_planilha.cabecalho.size()));
    // Row 0 shows the header, hence the extra row: 3 data rows make 4 grid rows, and data row r
    // lands in grid row r + 1.
    StringGrid1->setRowCount(int(m_planilha.linhas.size()) + 1);
    for (int c = 0; c < m_planilha.cabecalho.size(); ++c) {
        StringGrid1->setItem(0, c, new QTableWidgetItem(m_planilha.cabecalho.at(c)));
        // About 6 pixels a character with a floor of 40: a 5-letter header gets 40, a 20-letter
        // one 120.
        StringGrid1->setColumnWidth(c, std::max(40, 6 * int(m_planilha.cabecalho.at(c).size())));
    }
    // Bounded by the row's own length, so a row shorter than the header just leaves its last cells
    // empty.
    for (int r = 0; r < int(m_planilha.linhas.size()); ++r)
        for (int c = 0; c < int(m_planilha.linhas[size_t(r)].size()); ++c)
            StringGrid1->setItem(r + 1, c, new QTableWidgetItem(TextoCelula(m_planilha.linhas[size_t(r)][size_t(c)])));
    StatusPainel2->clear();
    // New distributions skip the question, because that mode works with its own tab alone.
    if (!m_novasDistribuicoes &&
        ui::confirm(jp("Deseja visualizar os registros da planilha no Lavrix ?"), jp("Visualizar")))
        mostraAba("Tbs_Registros", true);
    return true;
}

// Rebuilds the field list from the layout, applies the stored rules and derives m_naoSolicita from
// the ticks. It also empties the results of the last run and drops ticks not yet saved, so call it
// only where losing both is right.
void TFrm_Importacao_Planilha_Fixo::CarregaConfigCamposImportacao()
{
    m_erros.clear();
    m_logExportacao.clear();
    m_jaCadastrados.clear();
    Chq_List_Campos->clear();
    for (const QString& campo : CabecalhoLayoutFixo()) {
        auto* item = new QListWidgetItem(campo, Chq_List_Campos);
        item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        item->setCheckState(Qt::Unchecked);
        // These fields are ticked and disabled. The missing enabled flag then serves as the mark
        // that stored rules must not change them.
        if (CampoSempreObrigatorio(campo)) {
            item->setCheckState(Qt::Checked);
            item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
        }
    }
    if (!m_novasDistribuicoes) {
        db::Database& db = core::database();
        std::vector<RegraCampoImportacao> regras = LeRegrasCampos(db, core::session().userCode);
        // The general rules are a fallback, not a supplement: a single rule of the user's own
        // makes the general ones be ignored. Ticking the box shows that the general set is in
        // force.
        if (regras.empty()) {
            regras = LeRegrasCampos(db, UsuarioTodos());
            if (!regras.empty()) Chq_regra_validacao->setChecked(true);
        }
        for (const RegraCampoImportacao& r : regras)
            for (int i = 0; i < Chq_List_Campos->count(); ++i) {
                QListWidgetItem* item = Chq_List_Campos->item(i);
                // Names are compared without regard to case. A field with no stored rule keeps the
                // unticked state given above.
                if ((item->flags() & Qt::ItemIsEnabled) && item->text().compare(r.campo, Qt::CaseInsensitive) == 0)
                    item->setCheckState(r.obrigatorio ? Qt::Checked : Qt::Unchecked);
            }
    }
    m_naoSolicita.clear();
    for (int i = 0; i < Chq_List_Campos->count(); ++i) {
        QListWidgetItem* item = Chq_List_Campos->item(i);
        const bool marcado = item->checkState() == Qt::Checked || !(item->flags() & Qt::ItemIsEnabled);
        // One entry for each field, in list order: empty for a required field, its association key
        // for an optional one. An unticked field with key sVara adds "sVara"; once ticked it adds
        // an empty string.
        m_naoSolicita << (marcado ? QString() : ChaveAssociacaoCampo(item->text()));
    }
    if (m_novasDistribuicoes) {
        // The court and the court division are asked for unless the tab of
        // the new distributions says to ignore them.
        const bool ignoraTribunal = property("IgnorarAssociacaoTribunal").toBool();
        // These are dynamic properties of the dialog, and one not set reads as false. So by
        // default the keys for court and division are cleared, while sRito and sPRConta keep
        // theirs. Btn_ImportacaoClick comes through here again, so values set before that click
        // still count.
        const bool ignoraVara = property("IgnorarAssociacaoVara").toBool();
        for (QString& k : m_naoSolicita) {
            if (!ignoraTribunal && k == QLatin1String("sTribunal")) k.clear();
            if (!ignoraVara && k == QLatin1String("sVara")) k.clear();
            // The two association boxes make those values be associated.
            if (property("AssociarRito").toBool() && k == QLatin1String("sRito")) k.clear();
            if (property("AssociarContaIdent").toBool() && k == QLatin1String("sPRConta")) k.clear();
        }
    }
}

// Returns true only after the rules are stored. A refused confirmation or a failed write gives
// false, and Btn_ConfigClick then leaves the panel open with the user's ticks.
bool TFrm_Importacao_Planilha_Fixo::GravaConfigCamposImportacao()
{
    const bool todos = Chq_regra_validacao->isChecked();
    if (todos && !ui::confirm(jp("Deseja realmente aplicar esta regra para todos os usuários?\rLembrando que todas as regras "
                                 "existentes serão excluídas."),
                              jp("** ATENÇÃO **"), ui::PromptKind::Warning))
        return false;
    std::vector<RegraCampoImportacao> regras;
    // Saves the whole list with ticked and unticked fields alike, including the disabled ones,
    // which go in as required.
    for (int i = 0; i < Chq_List_Campos->count(); ++i)
        regras.push_back({Chq_List_Campos->item(i)->text(), Chq_List_Campos->item(i)->checkState() == Qt::Checked});
    try {
        GravaRegrasCampos(core::database(), core::session().userCode, todos, regras);
    } catch (const std::exception& e) {
        const QString erro = QString::fromUtf8(e.what());
        core::GravaLog(PastaLogImportacao(), jp("LogImp"), jp("Erro ao gravar configurações ") + erro);
        ui::error(jp("Erro ao gravar configurações : \r") + erro + jp("\r") + jp(" ** Mais informações no log do sistema. "));
        return false;
    }
    ui::information(jp("Configuração salva com sucesso !"));
    return true;
}

// One button, two steps, told apart by the panel's visibility. Opening loads the stored rules
// before editing.
void TFrm_Importacao_Planilha_Fixo::Btn_ConfigClick()
{
    if (!p_list_campos->isVisible()) {
        p_list_campos->setVisible(true);
        Chq_regra_validacao->setEnabled(true);
        CarregaConfigCamposImportacao();
        Btn_Config->setText(jp("Salvar Configurações"));
        return;
    }
    if (!GravaConfigCamposImportacao()) return;
    Btn_Config->setText(jp("Abrir Configuração"));
    p_list_campos->setVisible(false);
    // Reloads after saving so that m_naoSolicita follows the new rules.
    CarregaConfigCamposImportacao();
}

void TFrm_Importacao_Planilha_Fixo::Btn_GeraPlanilhaExemploClick()
{
    if (!ui::confirm(jp("Deseja gerar a planilha modelo?"), jp("Gerar Planilha"))) return;
    GeraPlanilhaModelo();
}

// Writes a workbook with just the header row of the layout and opens it for the user. The throws
// inside lead every failure, from a missing path to a file that did not open, to the same message.
void TFrm_Importacao_Planilha_Fixo::GeraPlanilhaModelo()
{
    const QString caminho = ui_common::novaPlanilhaUsuario(jp("PlanilhaModeloLayoutFixo_"));
    try {
        if (caminho.isEmpty()) throw std::runtime_error("pasta");
        {
            // The writer lives in an inner block so that it is closed and destroyed before the
            // file is handed over below.
            spreadsheet::XlsxWriter livro(caminho);
            spreadsheet::XlsxSheet& folha = livro.addSheet(jp("Planilha1"));
            const QStringList& cab = CabecalhoLayoutFixo();
            spreadsheet::CellStyle destaque;
            destaque.bold = true;
            destaque.borders = true;
            destaque.fill = spreadsheet::rgb(0, 0, 160);
            destaque.font = spreadsheet::rgb(255, 255, 255);
            for (int c = 0; c < cab.size(); ++c) {
                if (CamposFormatoTexto().contains(cab.at(c))) {
                    spreadsheet::CellStyle texto;
                    // "@" is the spreadsheet's text format: a value such as 00123 typed in that
                    // column keeps its zeros.
                    texto.numberFormat = jp("@");
                    folha.formatColumn(c, texto);
                }
                if (CampoSempreObrigatorio(cab.at(c))) folha.writeStyled(0, c, cab.at(c), destaque);
                else folha.writeHeader(0, c, cab.at(c));
            }
            folha.fitColumns();
            livro.close();
        }
        if (ui_common::entregaPlanilhaUsuario(caminho) != ui_common::ResultadoAbertura::Aberto)
            throw std::runtime_error("abrir");
    } catch (const std::exception&) {
        ui::error(jp("Erro ao abrir a planilha !"));
    }
}

// Checks in order of weight: missing fields stop the import, unknown ones are logged and may be
// accepted, inconsistent data stops it. The data check comes last because it needs the expected
// columns to be there.
bool TFrm_Importacao_Planilha_Fixo::ValidaLayoutPlanilha()
{
    StatusPainel2->setText(jp(" Validando layout da planilha com o do Lavrix, aguarde.... "));
    // These options go to the missing-field check and to the data check alike, so both judge the
    // sheet by the same settings.
    OpcoesLayout o;
    o.abaProdutoPastas = core::datamGer().LeParametroLogico(jp("AbaProdutoPastas"));
    o.mostraTabFormato = mostraTabFormato(core::database());
    o.validaCnj = Chq_Valida_CNJ->isChecked();
    const QStringList ausentes = CamposAusentes(m_planilha, o);
    if (!ausentes.isEmpty()) {
        ui::error(MensagemLayoutInvalido(ausentes));
        return false;
    }
    const QStringList desconhecidos = CamposDesconhecidos(m_planilha);
    if (!desconhecidos.isEmpty()) {
        core::GravaLog(PastaLogImportacao(), jp("LogImp"), jp("Campos fora do layout : ") + desconhecidos.join(jp(", ")));
        if (!ui::confirm(MensagemCamposDesconhecidos(desconhecidos), {}, ui::PromptKind::Warning)) return false;
    }
    const QStringList problemas = InconsistenciasDados(m_planilha, o);
    if (!problemas.isEmpty()) {
        // The whole list goes to the memo and the save button appears, so the user can keep it
        // while correcting the sheet.
        memoExecucao()->setPlainText(problemas.join(QLatin1Char('\n')));
        Sb_Log->setVisible(true);
        SB_Salva_Log->setVisible(true);
        ui::error(MensagemInconsistencias(problemas));
        return false;
    }
    return true;
}

QPlainTextEdit* TFrm_Importacao_Planilha_Fixo::memoExecucao() const
{
    return m_novasDistribuicoes ? Mm_Log_Distribuicao : Mm_Erros_Info;
}

bool TFrm_Importacao_Planilha_Fixo::emExecucao() const { return m_worker && !m_worker->isFinished(); }

// Asks the questions first, then validates, and only then locks the tabs and starts the thread. A
// No to one of the questions leaves before the button is disabled, so the user can simply try
// again.
void TFrm_Importacao_Planilha_Fixo::Btn_ImportacaoClick()
{
    if (emExecucao()) return;
    // Saved ahead of the questions, so the CNJ choice is remembered even when the user backs out.
    // "-1" stands for ticked, "0" for unticked.
    core::GravaConfigLocal(jp(kSecaoCnj), jp("Ativo"), Chq_Valida_CNJ->isChecked() ? jp("-1") : jp("0"));
    // The task-list service may be missing; the question appears only when it exists and has a
    // window open.
    if (core::ListaTarefas* lista = core::service<core::ListaTarefas>(); lista && lista->janela()) {
        if (!ui::confirm(jp("Para executar a rotina de importação de planilha é necessário fechar a tela de lista de tarefas.\r"
                            "Deseja fechar a tela ?"),
                         jp("** ATENÇÃO **"), ui::PromptKind::Warning))
            return;
        lista->fecha();
    }
    m_abortar.store(false);
    int sessoes = 0;
    QString linhas;
    core::ListaConexoesUsuario(core::session().userCode, sessoes, linhas);
    // One session is the normal case and passes silently; from two on the user sees the list of
    // sessions and decides.
    if (sessoes > 1 &&
        !ui::confirm(jp("O seu usuário está logado em mais de uma sessão. \r\nA rotina de importação faz referência dos dados da "
                        "planilha com o usuário logado. Caso a rotina seja executada em sessão diferentes, poderão ocorrer erros "
                        "de importação. Deseja continuar ?") +
                         jp("\r\n\r\n") + linhas,
                     jp("** ATENÇÃO **"), ui::PromptKind::Warning))
        return;
    if (PageControl1->isTabVisible(PageControl1->indexOf(pagina("Tbs_Monitoramento"))))
        PageControl1->setCurrentWidget(pagina("Tbs_Monitoramento"));
    // Takes the rules afresh from the database, so the run follows what was saved and not ticks
    // still being edited. It also clears the previous run's errors and log.
    CarregaConfigCamposImportacao();
    m_status.store(StatusOcioso);
    // Blocks a second start. After a sheet fails the check below, choosing a file again enables
    // the button and reads the corrected sheet.
    Btn_Importacao->setEnabled(false);

    // The worker's first step, on this thread: the layout check.
    if (!ValidaLayoutPlanilha()) return;
    // Remembered only once the sheet has passed the check; the next file dialog starts from this
    // path.
    GravaUltimoDiretorio(Le_selecionar_planilha->text());
    if (!m_novasDistribuicoes) {
        Sb_Log->setVisible(true);
        habilitaAbas(false);
    }
    // Gathers the options by value on this thread, so the worker need not read widgets, which Qt
    // allows only on the UI thread.
    ContextoImportPlanFixo ctx;
    ctx.usuario = core::session().userCode;
    ctx.computador = m_computador;
    ctx.novasDistribuicoes = m_novasDistribuicoes;
    ctx.naoSolicita = m_naoSolicita;
    for (QStringList::size_type i = 0; i < Chq_List_Campos->count(); ++i)
        if (Chq_List_Campos->item(int(i))->checkState() == Qt::Checked) ctx.obrigatorios << Chq_List_Campos->item(int(i))->text();
    Gauge1->setValue(0);
    Mm_Monitoramento->clear();
    auto* worker = new TImportPlanFixo(this, AcessoImportacao::de(core::database()), m_planilha, ctx);
    m_worker = worker;
    // Connected before start(), so even a very short run cannot finish unnoticed. The thread
    // object is freed through the event loop after it ends, and other code must not delete it.
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    worker->start();
}

// Leaves the current tab alone, because disabling it would make the tab widget jump to another
// one.
void TFrm_Importacao_Planilha_Fixo::habilitaAbas(bool sim)
{
    for (int i = 0; i < PageControl1->count(); ++i)
        if (i != PageControl1->currentIndex()) PageControl1->setTabEnabled(i, sim);
}

void TFrm_Importacao_Planilha_Fixo::exibeEtapa(const QString& etapa, int posicao, int total)
{
    StatusPainel2->setText(etapa);
    // A maximum of 0 would turn the bar into a busy indicator, so an empty total counts as 1.
    Gauge1->setMaximum(std::max(1, total));
    Gauge1->setValue(posicao);
    if (PageControl1->isTabVisible(PageControl1->indexOf(pagina("Tbs_Monitoramento")))) Mm_Monitoramento->appendPlainText(etapa);
}

// The abort flag goes along so that an open question can end when paraWorker sets it.
QString TFrm_Importacao_Planilha_Fixo::perguntaAssociacao(const PedidoAssociacao& pedido)
{
    return TFrm_Importacao_Planilha_Fixo_Assoc::Associa(this, pedido, m_abortar);
}

QString TFrm_Importacao_Planilha_Fixo::perguntaCodigoPasta(const QString& cliente)
{
    // An abort already requested gives an empty code without opening the dialog.
    if (m_abortar.load()) return {};
    return TFrm_Importacao_Planilha_Fixo_Assoc::GeraCodigoPasta(this, cliente);
}

// Keeps the worker's result and writes the memo, but shows no message; Timer1Timer does that when
// it sees the status. The status is therefore stored last, after everything the timer reads is in
// place.
void TFrm_Importacao_Planilha_Fixo::concluiExecucao(const ResultadoImportPlanFixo& r)
{
    if (r.abortado) {
        // An aborted run sets no status, so the timer stays silent and no final message appears
        // over a window that is closing.
        m_abortada = true;
        return;
    }
    m_erros = r.erros;
    m_logExportacao = r.log;
    m_jaCadastrados = r.jaCadastrados;
    QStringList memo;
    if (r.status == StatusErros) {
        memo << r.erros;
        if (!r.jaCadastrados.isEmpty()) memo << jp(" ** LISTA DE PROCESSOS JÁ CADASTRADOS (NÃO IMPORTADOS) ** ") << r.jaCadastrados;
        // Import mode allows another try with the same sheet; in new-distributions mode the button
        // stays disabled.
        if (!m_novasDistribuicoes) Btn_Importacao->setEnabled(true);
    } else if (r.status == StatusSucesso) {
        memo << r.log;
        if (!r.jaCadastrados.isEmpty())
            memo << jp(" ** LISTA DE PROCESSOS JÁ CADASTRADOS (NÃO IMPORTADOS PASTAS) ** ") << r.jaCadastrados;
        if (!m_novasDistribuicoes) Btn_Importacao->setEnabled(true);
    } else if (r.status == StatusParada) {
        core::GravaLog(PastaLogImportacao(), jp("LogImp"), r.mensagem);
        // Held for the timer to show. A stopped run leaves the memo as it was, since it has no
        // lists to present.
        m_mensagemParada = r.mensagem;
    }
    if (r.status != StatusParada) memoExecucao()->setPlainText(memo.join(QLatin1Char('\n')));
    m_status.store(r.status);
}

void TFrm_Importacao_Planilha_Fixo::Timer1Timer()
{
    const int s = m_status.load();
    if (s == StatusOcioso) return;
    // Reset before the message opens: a message box runs its own event loop and the timer keeps
    // ticking there, so the same result would otherwise be announced again each second.
    m_status.store(StatusOcioso);
    habilitaAbas(true);
    if (s == StatusErros) {
        ui::warning(jp("Importação finalizada com erros !"));
        SB_Salva_Log->setVisible(true);
    } else if (s == StatusSucesso) {
        ui::information(jp("Importação finalizada com sucesso ! "));
        if (!m_novasDistribuicoes) SB_Salva_Log->setVisible(true);
    } else if (s == StatusParada) {
        ui::information(m_mensagemParada);
    }
    // Sent after the user has dismissed the message, with the status kept in s because m_status is
    // already reset.
    emit execucaoTerminada(s);
}

// Sets just the text of the path; AbrePlanilhaImportacao is what reads the sheet. The import later
// saves this text as the last path.
void TFrm_Importacao_Planilha_Fixo::defineCaminhoPlanilha(const QString& caminho) { Le_selecionar_planilha->setText(caminho); }

// Puts the last run's log, errors and already registered cases back in the memo. It asks first
// only when there is text to overwrite.
void TFrm_Importacao_Planilha_Fixo::Sb_LogClick()
{
    if (!Mm_Erros_Info->toPlainText().isEmpty() &&
        !ui::confirm(jp("Deseja realmente carregar os últimos Log(s) gerado(s) pelo o sistema?"), jp("Log")))
        return;
    QStringList l = m_logExportacao;
    l << QString() << QString();
    if (!m_erros.isEmpty()) l << jp(" *** ERROS ENCONTRADOS *** ") << QString() << m_erros;
    if (!m_jaCadastrados.isEmpty())
        l << QString() << jp(" ** LISTA DE PROCESSOS JÁ CADASTRADOS ( NÃO IMPORTADOS ) ** ") << m_jaCadastrados;
    Mm_Erros_Info->setPlainText(l.join(QLatin1Char('\n')));
    if (height() < 640) resize(width(), 640);
}

void TFrm_Importacao_Planilha_Fixo::SB_Salva_LogClick()
{
    QString caminho = ui::prompts().saveFile(jp("Salvar Log."), jp("log_imp.txt"), jp("Arquivos texto (*.txt)"));
    if (caminho.isEmpty()) return;
    // Adds the extension only when none was typed: "log_imp" becomes "log_imp.txt", while
    // "log.csv" stays.
    if (QFileInfo(caminho).suffix().isEmpty()) caminho += jp(".txt");
    QFile f(caminho);
    // The exception reaches protegido, which logs it and shows the message.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        throw std::runtime_error(("não foi possível gravar " + caminho).toStdString());
    QTextStream out(&f);
    out << memoExecucao()->toPlainText() << '\n';
}

// Reveals the monitoring tab, and its visibility is the switch: exibeEtapa adds lines there only
// while the tab is visible.
void TFrm_Importacao_Planilha_Fixo::ativaMonitoramento()
{
    if (m_novasDistribuicoes) return;
    if (!ui::confirm(jp("Deseja realmente ativar o monitoramento de Log durante a importação ?"), jp("Ativar Log"))) return;
    mostraAba("Tbs_Monitoramento", true);
    PageControl1->setCurrentWidget(pagina("Tbs_Monitoramento"));
}

// Ctrl+L offers the monitoring and Ctrl+A selects the error memo's text when that memo has the
// focus. Other keys go to QDialog, which keeps Esc working.
void TFrm_Importacao_Planilha_Fixo::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_L && (e->modifiers() & Qt::ControlModifier)) {
        ui::executa(this, [this] { ativaMonitoramento(); });
        return;
    }
    if (e->key() == Qt::Key_A && (e->modifiers() & Qt::ControlModifier)) {
        if (QWidget* f = focusWidget(); f == Mm_Erros_Info) {
            Mm_Erros_Info->selectAll();
            return;
        }
    }
    QDialog::keyPressEvent(e);
}

// Returns once no import is running, at once if there was none. It must be called on the UI
// thread, since it handles that thread's events while waiting.
bool TFrm_Importacao_Planilha_Fixo::paraWorker()
{
    if (!emExecucao()) return true;
    // Set before the wait, as the loop below ends only when the worker does. Waiting in 20 ms
    // slices with events handled in between lets the worker get answers from this thread; a plain
    // wait could leave the two waiting for each other. User input is held back so that no click
    // starts something new meanwhile.
    m_abortar.store(true);
    // The worker stops at its next look at the flag; a question it waits on
    // is answered at once (the dialog sees the flag).
    while (m_worker && !m_worker->wait(20)) QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    return true;
}

// A No ignores the event and the import goes on. A Yes returns here only after the thread has
// stopped, so the base class closes a dialog with no worker behind it.
void TFrm_Importacao_Planilha_Fixo::closeEvent(QCloseEvent* e)
{
    if (emExecucao()) {
        if (!ui::confirm(jp("Há uma importação em andamento. Deseja abortá-la e fechar a tela ?"), jp("** ATENÇÃO **"),
                         ui::PromptKind::Warning)) {
            e->ignore();
            return;
        }
        paraWorker();
    }
    QDialog::closeEvent(e);
}

// Esc ends the dialog through here without a close event, so the question about a running import
// is asked by calling closeEvent. When the close came first, the worker has already stopped and
// the question is not repeated.
void TFrm_Importacao_Planilha_Fixo::done(int r)
{
    if (emExecucao()) {
        QCloseEvent e;
        closeEvent(&e);
        // The user chose to keep importing, so the dialog stays open and g_atual keeps pointing to
        // it.
        if (!e.isAccepted()) return;
    }
    QDialog::done(r);
    // Closed: the next command opens a new window even before this one is freed.
    if (g_atual == this) g_atual = nullptr;
}

} // namespace lavrix::case_intake
