/*
 * Runs the folder's movement tab: it opens the movement list, builds the panel and grid over it,
 * and keeps fields, buttons and locks in step with the current row. The record set m_mov is the
 * centre: hooks set in montaListas ask for confirmation, fill, audit and save, while its scroll
 * and state events call atualizaLinha and aoMudarEstado. The lookup lists and hooks are set up
 * before the widgets, since the panel binds to them, and a page may be absent, so the refresh
 * methods test their widgets first. Changing folder goes through abre, which cancels an open edit
 * and loads the list again.
 */
#include "folders/movements/abamovimentacao.h"

#include "core/access/accesscodes.h"
#include "core/access/access.h"
#include "core/audit/audit.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/contadores.h"
#include "core/routines/datas.h"
#include "core/routines/documentosged.h"
#include "core/routines/installation.h"
#include "core/routines/safesave.h"
#include "core/serviceregistry.h"
#include "core/services/dadospastas.h"
#include "core/services/fichatempomovimentacao.h"
#include "core/services/lancadoresmovimentacao.h"
#include "core/services/segurancaregistro.h"
#include "core/services/workflowpastas.h"
#include "core/session.h"
#include "folders/lawsuits/abaprocesso.h"
#include "folders/movements/acompanhamentosmovimentacao.h"
#include "folders/movements/correcaomovimento.h"
#include "folders/movements/gravacaomovimentacao.h"
#include "folders/movements/grademovimentacao.h"
#include "folders/movements/inseremovimentacao.h"
#include "folders/objects/listasobjeto.h"
#include "folders/movements/lancamentosmovimento.h"
#include "folders/movements/listasmovimentacao.h"
#include "folders/movements/painelcamposmovimentacao.h"
#include "folders/movements/regrasmovimento.h"
#include "folders/movements/servicomovimentacao.h"
#include "folders/screen/botoespainelaba.h"
#include "folders/data/movimentacoespasta.h"
#include "folders/record/consultaspasta.h"
#include "folders/record/contextopasta.h"
#include "folders/record/ganchospasta.h"
#include "folders/record/telapastas.h"
#include "folders/screen/tform_pastas.h"
#include "folders/record/tpastas.h"
#include "folders/tabs/trabalhistapasta.h"
#include "platform/dataset/fieldlink.h"
#include "platform/db/query.h"
#include "ui_common/screenregistry.h"
#include "ui_common/telaconsultavigilo.h"
#include "platform/ui/failure.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/acesso.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/cellpainter.h"
#include "ui_common/grids/grid.h"
#include "ui_common/grids/gridlayout.h"
#include "ui_common/janelascompartilhadas.h"
#include "ui_common/janelastexto.h"
#include "ui_common/listarestrita.h"
#include "ui_common/regrastela.h"
#include "ui_common/telas.h"
#include "platform/text/texthelpers.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QHeaderView>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QTableView>
#include <QTreeView>
#include <QVBoxLayout>

namespace lavrix::folders {

namespace {

using ::lavrix::text::s;
using ::lavrix::text::texto;
// Null, missing, zero and non-numeric values count as not marked.
bool marcadoAbamovimentacao(const QVariant& v) { return v.isValid() && !v.isNull() && v.toInt() != 0; }

} // namespace

// The system parameters are read here once and kept in members, so a parameter changed later does
// not reach a tab that is already built.
AbaMovimentacao::AbaMovimentacao(ContextoPasta& tela, QWidget* parent)
    : QObject(parent), m_tela(tela), m_acompanhamentos(tela, m_mov, parent)
{
    core::TDatam_Ger& dm = core::datamGer();
    m_visitante = ui_common::acessoPermitido(QString::fromLatin1(core::access::PastaVisitante), false);
    m_travaMov = dm.LeParametroLogico(s("BloquearEdicaoPastasMovimentac"));
    m_travaPublicador = dm.LeParametroLogico(s("BloqueiaMoviPublicadores"));
    m_obrigaDistr = dm.LeParametroLogico(s("ObrigaDistrMovLanProv"));
    m_vermelhoNaoCliente = dm.LeParametroLogico(s("MovMostrarClienteVermelho"));
    m_vinculoSetor = dm.LeParametroLogico(s("VinculoMovimentacaoSetor"));
    m_fechaAoGravar = dm.LeParametroLogico(s("FechaPastaAoGravarMovimentacao"));
    m_opcoesCumprir = dm.LeParametroLogico(s("HabilitaOpcoesCumprirPrazo"));
    // Without a lawyer code in the session the group stays empty, and the group-10 rule of the
    // code list then does not apply.
    if (const QString adv = core::session().lawyerCode; !adv.isEmpty()) {
        db::Database db = tela.pastas().database();
        m_grupoAdvogado = dados::grupoAdvogado(db, adv);
    }
    // Must run before monta, which connects the panel to these lists.
    montaListas();
    if (QWidget* pagina = tela.paginaAba(s("Movimentação"))) monta(pagina);
    tela.registraRamoAba(s("Movimentação"), [this](const QString& p) {
        // A movement being typed for this folder stays.
        if (m_mov.isEditing() && p == m_pasta) return false;
        abre(p);
        return true;
    });
    // The tab counts as being edited also while m_sequencia is waiting, when m_mov itself may
    // already have left the edit state.
    tela.registraEdicaoAba(s("Movimentação"), [this] { return m_mov.isEditing() || m_sequencia.aguardando(); });
    if (auto* form = dynamic_cast<TForm_Pastas*>(&tela)) {
        form->registraNovaMovimentacao([this](const core::MovimentacaoPredefinida& m) { return IniciaNovaMovimentacao(m); });
        form->registraMovimentacaoAtual([this] { return movimentacaoAtual(); });
        // When the folder closes, the open edit is cancelled before the list is closed. Emptying
        // m_pasta makes the next abre see a change of folder and drop the lawsuit filter.
        form->registraDependente({s("qryProcMov"),
                                  [this] {
                                      if (m_mov.isEditing()) m_mov.cancel();
                                      m_mov.close();
                                      m_pasta.clear();
                                  },
                                  [this](const QString& p) { abre(p); }, true, {}});
        if (AbaProcesso* processo = form->abaProcesso()) {
            // Where the list follows the lawsuit, it shows the current lawsuit's movements.
            processo->filtraMovimentosDistAtual = [this](const QVariant& dCodigo) {
                // The lawsuit is kept so that later reloads of the same folder use it again; the
                // list is reloaded now only if a folder is loaded.
                m_filtroInstancia = dCodigo;
                if (!m_pasta.isEmpty()) abre(m_pasta);
            };
        }
    }
}

// This is the folder the screen is on. m_pasta is the one the list was last opened for.
QString AbaMovimentacao::pasta() const { return m_tela.pastaAtual(); }
bool AbaMovimentacao::diferenca(DiferencaPasta d) const { return TemDiferenca(core::datamGer().instalacao(), d); }

int AbaMovimentacao::movimentacaoAtual() const
{
    // Returns 0 when there is no saved movement to point at: list closed, list empty, or a new row
    // that has no number yet.
    if (!m_mov.isActive() || m_mov.isEmpty() || m_mov.state() == db::DataSetState::Insert) return 0;
    return m_mov.value(s("Ident")).toInt();
}

// Gives null for a name that was not registered through lanca in monta, so callers test the
// result.
QPushButton* AbaMovimentacao::botaoPainel(const QString& nome) const { return m_botoesPainel.value(nome); }

// ------------------------------------------------------------------ lists

void AbaMovimentacao::montaListas()
{
    m_listas.prepara(m_tela.pastas().database());
    // The exit date is passed as a function, so it is read from the folder when needed; with no
    // folder row it gives an invalid date.
    m_listas.defineMovimentacoes(m_mov, m_visitante, [this] {
        Tpastas& p = m_tela.pastas();
        return p.isActive() && p.recordCount() > 0 ? p.value(s("Dt_Saida")).toDate() : QDate();
    });

    // Abort leaves the insert before a new row exists when the user answers no about a suspended
    // or closed lawsuit. beforeEdit does the same for a change.
    m_mov.beforeInsert = [this](db::RecordSet&) {
        if (!confirmaStatusProcesso()) throw ui::Abort();
    };
    m_mov.onNewRecord = [this](db::RecordSet& ds) { m_gravacao.novoRegistro(ds, m_campos); };
    m_mov.beforeEdit = [this](db::RecordSet&) {
        if (!confirmaStatusProcesso()) throw ui::Abort();
    };
    // Writes the audit entry when the edit begins, so it holds the values from before the user's
    // changes.
    m_mov.afterEdit = [this](db::RecordSet& ds) {
        db::Database db = ds.database();
        AuditaMovimentacao(db, s("Alterar"), texto(ds.value(s("Codigo_Comp"))), ds.value(s("Ident")).toInt(),
                           texto(ds.value(s("Advogado"))), ds.value(s("Data")).toDate(), Currency::fromVariant(ds.value(s("Valor"))));
    };
    // A cancelled insert leaves no audit entry, since its row was not stored. The check has to
    // come before the cancel, while the state still tells Edit from Insert.
    m_mov.beforeCancel = [this](db::RecordSet& ds) {
        if (ds.state() != db::DataSetState::Edit) return;
        db::Database db = ds.database();
        AuditaMovimentacao(db, s("Alt.Canc"), texto(ds.value(s("Codigo_Comp"))), ds.value(s("Ident")).toInt(),
                           texto(ds.value(s("Advogado"))), ds.value(s("Data")).toDate(), Currency::fromVariant(ds.value(s("Valor"))));
    };
    // Saving passes through three hooks: antesPost on the row about to be written, aposEscrita
    // after the write, and aposPost, which records the number and restores the lock.
    m_mov.beforePost = [this](db::RecordSet& ds) { m_gravacao.antesPost(ds, m_campos); };
    m_mov.afterWrite = [this](db::RecordSet& ds) { m_gravacao.aposEscrita(ds); };
    m_mov.afterPost = [this](db::RecordSet& ds) { aposPost(ds); };
    m_mov.afterScroll = [this](db::RecordSet&) {
        atualizaLinha();
        emit movimentacaoMudou(movimentacaoAtual());
    };
    connect(&m_mov, &db::RecordSet::stateChanged, this, [this](db::DataSetState) { aoMudarEstado(); });
    connect(&m_mov, &db::RecordSet::fieldChanged, this, [this](db::Field* f) {
        // Among the fields, a change of the code alone refreshes the panel, because the value's
        // caption and the index field depend on it.
        if (f && f->name().compare(s("CodMov"), Qt::CaseInsensitive) == 0) atualizaLinha();
    });
}

void AbaMovimentacao::abreListas() { m_listas.abre(); }

void AbaMovimentacao::abre(const QString& pasta)
{
    // The lookup lists open first, so they are ready when the movement rows are shown.
    abreListas();
    // An unfinished edit is discarded here. The tab's registered handler returns before this point
    // when the same folder is being typed in, so the draft survives there.
    if (m_mov.isEditing()) m_mov.cancel();
    const QString anterior = m_pasta;
    m_pasta = pasta;
    // The lawsuit filter survives a reload of the same folder but not a change of folder, where
    // that lawsuit would match nothing useful.
    if (anterior != pasta) m_filtroInstancia = QVariant();
    if (m_mov.isActive()) m_mov.close();
    QString sql = SqlMovimentacoes(m_visitante);
    // The extra condition has to stand before ORDER BY, so it is inserted at that point of the
    // finished statement. It needs both a chosen lawsuit and an installation that filters by it.
    if (m_filtroInstancia.isValid() && !m_filtroInstancia.isNull() && diferenca(DiferencaPasta::MovListaPorDistribuicao))
        sql.replace(s(" ORDER BY"), s(" AND a.D_Codigo = :dist ORDER BY"));
    m_mov.setSql(sql);
    // The previous statement may have used :dist, so parameters are emptied and :dist is bound
    // just when the new text contains it.
    m_mov.clearParams();
    m_mov.setParam(s("codigo_comp"), pasta);
    if (sql.contains(s(":dist"))) m_mov.setParam(s("dist"), m_filtroInstancia);
    m_mov.open();
    m_listas.abreInstancias(pasta);
    // Goes back to the movement saved last, so a reload after saving does not leave the user on
    // another row. If it belongs to another folder, it is not in this list.
    if (m_ultimaGravada > 0) m_mov.locate(s("Ident"), m_ultimaGravada);
    aplicaTravas();
    atualizaLinha();
    aoMudarEstado();
    emit listaRecarregada();
}

void AbaMovimentacao::atualizaAposDebite(int limite)
{
    // Skips the reload when it could lose work or is not wanted: an edit is open, the current
    // movement already has a Ficha number, or the list has reached the limit. With a limit of 100,
    // a list of 99 rows reloads and one of 100 does not.
    if (!m_mov.isActive() || m_mov.isEditing()) return;
    if (!m_mov.isEmpty() && m_mov.value(s("Ficha")).toInt() > 0) return;
    if (m_mov.recordCount() >= limite) return;
    // Remembered because abre places the list on the last saved movement, which may not be the one
    // the user was on.
    const int atual = movimentacaoAtual();
    abre(m_pasta);
    if (atual > 0) m_mov.locate(s("Ident"), atual);
}

// ------------------------------------------------------------------ layout

void AbaMovimentacao::monta(QWidget* pagina)
{
    auto* v = qobject_cast<QVBoxLayout*>(pagina->layout());
    if (!v) v = new QVBoxLayout(pagina);
    m_painel = new QWidget(pagina);
    m_painel->setObjectName(s("pnlMovimentacao"));
    auto* pv = new QVBoxLayout(m_painel);
    pv->setContentsMargins(0, 0, 0, 0);

    // Record buttons.
    auto* botoes = new QHBoxLayout;
    bbtInsere = BotaoNaLinha(botoes, m_painel, "bbtInsereMov", "Inserir");
    bbtEditar = BotaoNaLinha(botoes, m_painel, "bbtEditarMov", "Editar");
    bbtGravar = BotaoNaLinha(botoes, m_painel, "bbtGravarMov", "Gravar");
    bbtCancelar = BotaoNaLinha(botoes, m_painel, "bbtCancelarMov", "Cancelar");
    bbtApagar = BotaoNaLinha(botoes, m_painel, "bbtApagarMov", "Apagar");
    botoes->addStretch(1);
    pv->addLayout(botoes);
    ui::conecta(bbtInsere, &QPushButton::clicked, this, [this] { bbtInsereClick(); });
    ui::conecta(bbtEditar, &QPushButton::clicked, this, [this] { bbtEditarClick(); });
    ui::conecta(bbtGravar, &QPushButton::clicked, this, [this] { bbtGravarClick(); });
    ui::conecta(bbtCancelar, &QPushButton::clicked, this, [this] { bbtCancelarClick(); });
    ui::conecta(bbtApagar, &QPushButton::clicked, this, [this] { bbtApagarClick(); });
    // Added after the stretch, so this button sits at the right end of the row, apart from the
    // record buttons.
    QPushButton* listaVigilo = BotaoNaLinha(botoes, m_painel, "BtnListMovVigilo", "Listar Mov. Vigilo");
    ui::conecta(listaVigilo, &QPushButton::clicked, this, [this] { BtnListMovVigiloClick(); });

    // The record panel.
    m_campos = new PainelCamposMovimentacao(m_obrigaDistr, m_painel);
    pv->addWidget(m_campos);

    // The launch buttons of the panel and the movement's deadlines.
    auto* lancamentos = new QHBoxLayout;
    // Creates a launch button and stores it under its object name, so botaoPainel and the refresh
    // methods can find it without a member for each one.
    const auto lanca = [&](const char* nome, const char* legenda) {
        QPushButton* b = BotaoNaLinha(lancamentos, m_painel, nome, legenda);
        m_botoesPainel.insert(QString::fromLatin1(nome), b);
        return b;
    };
    lanca("btnNovoPrazoMov", "Novo Prazo");
    lanca("btnNovaFTMov", "Nova FT");
    lanca("btnNovoDebiteMov", "Novo Debite");
    lanca("btnCriarPeca", "Criar Peça")->setToolTip(s("Criar Peça utilizando Gerador de Petição"));
    lanca("btnProvidenciaMov", "Providência Mov.");
    btnGedMov = lanca("btnGedMov", "GED Mov.");
    lanca("btnTextoPadrao", "Selecionar Texto Padrão");
    lanca("btnDigitalizacao", "Digitalização de documentos"); // shown by the screen's customer layout
    lancamentos->addStretch(1);
    pv->addLayout(lancamentos);
    m_areaPrazos = new QWidget(m_painel);
    m_areaPrazos->setObjectName(s("pnlPrazosMovimentacao"));
    auto* ap = new QVBoxLayout(m_areaPrazos);
    ap->setContentsMargins(0, 0, 0, 0);
    pv->addWidget(m_areaPrazos);

    m_grade = MontaGradeMovimentacao(m_painel, m_mov, m_vermelhoNaoCliente);
    pv->addWidget(m_grade, 1);
    v->addWidget(m_painel, 1);

    // The order of the lists in the braces is the order in which liga receives them: lawyers,
    // currencies, codes, decisions, lawsuit instances.
    m_campos->liga(m_mov, {&m_listas.advogados, &m_listas.moedas, &m_listas.codigos, &m_listas.decisoes, &m_listas.instancias});
    m_campos->chkMostraCliente->setVisible(!m_visitante);
    // In Qt a disabled parent keeps its children disabled, so the setEnabled(true) calls made
    // later by aoMudarEstado do not give a visitor any button back.
    if (m_visitante) m_painel->setEnabled(false);

    // The code list: the folder's sector, the status and the group-10 rule.
    auto filtro = std::make_shared<FiltroCodigosMov>();
    // Preparation and filter share one object: this step reads the folder's sector and rules once,
    // and the filter below then tests row after row against them. The shared pointer keeps it
    // alive as long as either lambda exists.
    m_campos->dblCodMov->setPreparo([this, filtro] {
        abreListas();
        Tpastas& p = m_tela.pastas();
        const QString setor = p.isActive() && p.recordCount() > 0 ? texto(p.value(s("Setor"))).trimmed() : QString();
        filtro->vinculoMovimentacaoSetor = m_vinculoSetor;
        filtro->setorPasta = setor;
        // Three conditions must hold together: the installation has the rule, the user's lawyer
        // group is 10 and the folder's sector is 1.1.2.
        filtro->somenteOcultosCliente = diferenca(DiferencaPasta::MovCodigosOcultosGrupo10) &&
                                        m_grupoAdvogado == QLatin1String("10") && setor == QLatin1String("1.1.2");
        ui_common::AjustaLarguraLookup(m_campos->dblCodMov);
    });
    m_campos->dblCodMov->setFiltro([this, filtro](int linha) {
        const QString codigo = m_campos->dblCodMov->itemData(linha).toString();
        // The blank entry always passes, so the field can be left without a code.
        if (codigo.isEmpty()) return true;
        CodigoMovLista c;
        c.setor = texto(m_listas.codigos.lookup(s("Codigo"), {codigo}, s("CM_Setor")));
        c.status = texto(m_listas.codigos.lookup(s("Codigo"), {codigo}, s("Status")));
        c.mostraCli = marcadoAbamovimentacao(m_listas.codigos.lookup(s("Codigo"), {codigo}, s("MostraCli")));
        return CodigoMovOferecido(c, *filtro);
    });
    // activated fires on a choice by the user and not when the field follows the row, so scrolling
    // does not reset values that depend on the code.
    ui::conecta(m_campos->dblCodMov, &QComboBox::activated, this, [this](int) { codigoEscolhido(); });
    // The decision list: the code's decisions when it has any.
    m_campos->dblDecisao->setPreparo([this] {
        ui_common::AjustaLarguraLookup(m_campos->dblDecisao);
        const QString codigo = m_mov.isActive() && !m_mov.isEmpty() ? texto(m_mov.value(s("CodMov"))).trimmed() : QString();
        // No value means the code has no decisions of its own, and the filter below then lets
        // every decision through; a list restricts the choice to its entries.
        m_decisoesPermitidas = ListaDecisaoVinculo(m_mov.database(), codigo);
    });
    m_campos->dblDecisao->setFiltro([this](int linha) {
        return !m_decisoesPermitidas || m_decisoesPermitidas->contains(m_campos->dblDecisao->itemData(linha).toString().trimmed());
    });
    // The lawyer list: active lawyers, or those the installation's row of
    // the difference table gives.
    if (auto* advogados = dynamic_cast<ui_common::ListaRestrita*>(m_campos->dblAdvogado)) {
        // The installation's number picks the rule: 1 offers everyone not blocked, 2 also leaves
        // out those marked Correspondente, and other numbers offer active lawyers. A lawyer with
        // an empty status therefore appears under 1 but not under the default.
        advogados->setFiltro([this, advogados](int linha) {
            const QString codigo = advogados->itemData(linha).toString();
            if (codigo.isEmpty() || diferenca(DiferencaPasta::MovAdvogadosSemFiltro)) return true;
            const QString status = texto(m_listas.advogados.lookup(s("Codigo"), {codigo}, s("Status"))).trimmed();
            const int naoBloqueados =
                ValorDiferenca(core::datamGer().instalacao(), DiferencaPasta::MovAdvogadosNaoBloqueados);
            if (naoBloqueados == 1) return status != QLatin1String("Bloqueado");
            if (naoBloqueados == 2)
                return status != QLatin1String("Bloqueado") &&
                       !marcadoAbamovimentacao(m_listas.advogados.lookup(s("Codigo"), {codigo}, s("Correspondente")));
            return status == QLatin1String("Ativo");
        });
    }

    // Small buttons.
    ui::conecta(m_campos->btnLimpaAdvogado, &QPushButton::clicked, this, [this] { btnLimpaAdvogadoClick(); });
    ui::conecta(m_campos->btnLimpaDecisao, &QPushButton::clicked, this, [this] { btnLimpaDecisaoClick(); });
    ui::conecta(m_campos->btnLimpaIndice, &QPushButton::clicked, this, [this] { btnLimpaIndiceClick(); });
    ui::conecta(m_campos->btnLimpaDistribuicao, &QPushButton::clicked, this, [this] { btnLimpaDistribuicaoClick(); });
    ui::conecta(m_campos->btnProcurarArquivo, &QPushButton::clicked, this, [this] {
        if (!m_mov.isActive()) return;
        const QString arquivo = ui::prompts().openFile(
            s("Procurar o arquivo"), QString(),
            s("Arquivo do Word (*.doc);;Planilha do Excel (*.xls);;Arquivo Texto (*.txt *.rtf);;Todos os arquivos (*)"));
        if (arquivo.isEmpty()) return;
        // The list goes into edit mode by itself when a file is chosen. That runs the question
        // about a suspended lawsuit, so the state is tested again before the name is written.
        if (!m_mov.isEditing()) m_mov.edit();
        if (m_mov.isEditing()) m_mov.setValue(s("Documento"), arquivo);
    });
    // The date picker writes its date into the row.
    ui::conecta(m_campos->dtpData, &QDateEdit::dateChanged, this, [this](const QDate& d) {
        // Only a change made while the picker has the focus counts, and the picker obeys the lock
        // of the date field beside it; otherwise it would be a way round a read-only date.
        if (!m_campos->dtpData->hasFocus() || !m_mov.isActive() || !m_campos->edtData->isEnabled() || m_campos->edtData->isReadOnly()) return;
        if (m_mov.isEmpty() && !m_mov.isEditing()) return;
        if (!m_mov.isEditing()) m_mov.edit();
        // The date is stored with time 00:00, and a date equal to the row's is not written, which
        // avoids a needless change of the field.
        if (m_mov.isEditing() && m_mov.value(s("Data")).toDate() != d) m_mov.setValue(s("Data"), QDateTime(d, QTime(0, 0)));
    });
    // No state change has occurred yet, so the buttons get their first state by this direct call.
    aoMudarEstado();
    ui_common::AplicaRegrasTela(m_painel);
}

// ------------------------------------------------------------------ record events

bool AbaMovimentacao::confirmaStatusProcesso()
{
    // Both beforeInsert and beforeEdit pass through here. With no folder row the status is empty
    // and no question is asked.
    Tpastas& p = m_tela.pastas();
    const QString status = p.isActive() && p.recordCount() > 0 ? texto(p.value(s("StatusPrc"))).trimmed() : QString();
    if ((status == QLatin1String("Suspenso") || status == QLatin1String("Encerrado")) &&
        !ui::confirm(s("O processo desta pasta está suspenso ou encerrado. Deseja Continuar a Movimentação?")))
        return false;
    // Set on each accepted start, whether or not a question was asked; aposPost clears it after
    // the save.
    m_edicaoIniciada = true;
    return true;
}

// Runs once the row is stored. The number kept here is what abre uses to find the movement again,
// and with the movement lock on, the panel closes again, so the next change needs a new unlock.
void AbaMovimentacao::aposPost(db::RecordSet& ds)
{
    // 1. The number the insert returned.
    const int ident = ds.value(s("Ident")).toInt();
    if (ident > 0) m_ultimaGravada = ident;
    m_edicaoIniciada = false;
    // 2.
    if (m_travaMov) travaPainel(true);
}

// ------------------------------------------------------------------ panel

QString AbaMovimentacao::credDeb(const QString& codigo) const
{
    db::Database db = m_mov.database();
    return m_listas.credDeb(db, codigo);
}

bool AbaMovimentacao::dePublicador() const
{
    // Without a current row the origin fields cannot be read, and the answer is no.
    if (!m_mov.isActive() || m_mov.isEmpty()) return false;
    return MovimentacaoDePublicador(m_mov.value(s("integracao")), m_mov.value(s("codigo_hist_Pluvo")));
}

void AbaMovimentacao::codigoEscolhido()
{
    // The code's defaults are written into the row, so nothing happens unless it is being inserted
    // or edited.
    if (!m_mov.isEditing()) return;
    const QString codigo = texto(m_mov.value(s("CodMov"))).trimmed();
    if (codigo.isEmpty()) return;
    // Choosing a code overwrites the client mark with the code's own default, even if the user had
    // set it by hand.
    m_mov.setValue(s("MCliente"), marcadoAbamovimentacao(m_listas.codigos.lookup(s("Codigo"), {codigo}, s("MostraCli"))) ? 1 : 0);
    if (core::datamGer().LeParametroLogico(s("CorrecaoAutomatica"))) {
        const QString indice = texto(m_listas.codigos.lookup(s("Codigo"), {codigo}, s("Indice_Correcao"))).trimmed();
        // A code without an index clears the one already in the row, so the index of a previously
        // chosen code does not remain.
        m_mov.setValue(s("moeda_correcao"), indice.isEmpty() ? QVariant() : QVariant(indice));
    }
    // A decision of another code does not stay.
    const std::optional<QStringList> permitidas = ListaDecisaoVinculo(m_mov.database(), codigo);
    const QString decisao = texto(m_mov.value(s("Descisao"))).trimmed();
    // If code A allows decisions 1 and 2 and the new code allows 3, a row holding 2 loses it. When
    // the new code has no list of its own, the decision stays.
    if (!decisao.isEmpty() && permitidas && !permitidas->contains(decisao)) m_mov.setValue(s("Descisao"), QVariant());
    aplicaLegendaValor(credDeb(codigo), false);
}

void AbaMovimentacao::aplicaLegendaValor(const QString& flag, bool indiceSegueAdvogado)
{
    // The record set's events can arrive before the panel is built, or when there is no page for
    // it.
    if (!m_campos) return;
    const LegendaValor l = LegendaValorMovimentacao(flag);
    m_campos->lblValor->setText(l.texto);
    const QString cor = l.vermelho ? s("color: red;") : QString();
    m_campos->lblValor->setStyleSheet(cor);
    m_campos->edtValor->setStyleSheet(cor);
    if (!l.indiceHabilitado) {
        // A value that takes no index must not keep one in the row. It is cleared while editing;
        // when merely browsing the field is just disabled and the stored value is left alone.
        if (m_mov.isEditing() && !m_mov.value(s("moeda_correcao")).isNull()) m_mov.setValue(s("moeda_correcao"), QVariant());
        m_campos->dblIndice->setEnabled(false);
    } else {
        // On a row refresh the index field copies the enabled state of the lawyer field, so the
        // locks have to be applied first, as atualizaLinha does. After a choice of code the field
        // is enabled directly.
        m_campos->dblIndice->setEnabled(indiceSegueAdvogado ? m_campos->dblAdvogado->isEnabled() : true);
    }
}

// Brings the panel in line with the current row, on every scroll, on a change of code and after
// abre. The steps have an order: the locks come before the caption of the value, which looks at
// the lawyer field's state.
void AbaMovimentacao::atualizaLinha()
{
    if (!m_painel) return;
    // A new row in an empty list counts as a row, so its values are shown while it is typed.
    const bool temLinha = m_mov.isActive() && (!m_mov.isEmpty() || m_mov.isEditing());
    const bool editando = m_mov.isEditing();
    const bool nova = m_mov.state() == db::DataSetState::Insert;
    // 1.
    const QDate data = temLinha ? m_mov.value(s("Data")).toDate() : QDate();
    {
        // Signals are held back so that moving to another row does not reach the dateChanged
        // handler, which would take it for a new date.
        const QSignalBlocker b(m_campos->dtpData);
        // The picker cannot show an empty date, so a row without one displays today; the row
        // itself is not changed.
        m_campos->dtpData->setDate(data.isValid() ? data : QDate::currentDate());
    }
    // 3.
    const int ident = temLinha && !nova ? m_mov.value(s("Ident")).toInt() : 0;
    // The document count is added to the caption for a stored movement. A new row has ident 0 and
    // shows the plain caption.
    btnGedMov->setText(ident > 0 ? s("GED Mov.") + core::QtdDocsGEDTexto(ident, pasta(), s("Pastas")) : s("GED Mov."));
    // 5. The document fields while no digitisation file was made.
    if (diferenca(DiferencaPasta::MovDocumentoTravado)) {
        const bool criado = temLinha && marcadoAbamovimentacao(m_mov.value(s("documento_criado")));
        for (QWidget* w : {static_cast<QWidget*>(m_campos->edtDocumento), static_cast<QWidget*>(m_campos->btnProcurarArquivo),
                           static_cast<QWidget*>(m_campos->btnAbrirArquivo), static_cast<QWidget*>(m_botoesPainel.value(s("btnDigitalizacao")))})
            if (w) w->setEnabled(!criado);
        const QString restrito = core::InstallationSettings::value(s("Movimentacoes/AdvogadoRestrito")).toString().trimmed();
        // The setting holds codes separated by commas. Each is trimmed when compared, so "12, 34"
        // allows both 12 and 34.
        const QStringList liberados =
            core::InstallationSettings::value(s("Movimentacoes/AdvogadosLiberados")).toString().split(QLatin1Char(','), Qt::SkipEmptyParts);
        const QString advMov = temLinha ? texto(m_mov.value(s("Advogado"))).trimmed() : QString();
        const bool ehRestrito = !restrito.isEmpty() && advMov == restrito;
        // The lawyer of a restricted movement is disabled while browsing and becomes available
        // once the row is being edited.
        if (diferenca(DiferencaPasta::MovAdvogadoRestritoTravado)) m_campos->dblAdvogado->setEnabled(editando || !ehRestrito);
        bool liberado = false;
        for (const QString& c : liberados) liberado = liberado || c.trimmed() == core::session().lawyerCode;
        // The document fields vanish when the movement belongs to the restricted lawyer and the
        // session's lawyer is not on the list of allowed codes. With no restricted lawyer
        // configured they stay visible.
        const bool mostra = !ehRestrito || liberado;
        for (const char* nome : {"lblDocumento", "edtDocumento", "btnProcurarArquivo", "btnAbrirArquivo", "btnDigitalizacao"})
            if (QWidget* w = m_painel->findChild<QWidget*>(QString::fromLatin1(nome))) w->setVisible(mostra);
    }
    // 6. A stored code or decision that left the lists shows its description.
    m_campos->mostraOriginais(!editando && temLinha, temLinha ? texto(m_mov.value(s("MovimentacaoOriginal"))) : QString(),
                              temLinha ? texto(m_mov.value(s("DecisaoOriginal"))) : QString());
    // 7.
    aplicaTravas();
    // 8.
    aplicaLegendaValor(temLinha ? credDeb(texto(m_mov.value(s("CodMov"))).trimmed()) : QString(), true);
    // 9.
    const bool publicador = temLinha && dePublicador();
    // The banner is hidden and emptied for other movements, so the text of the previous row does
    // not linger.
    m_campos->lblBanner->setVisible(publicador);
    m_campos->lblBanner->setText(publicador ? BannerPublicador(texto(m_mov.value(s("MovPublicador"))), m_mov.value(s("codigo_hist_Pluvo")))
                                  : QString());
}

void AbaMovimentacao::travaPainel(bool travar)
{
    // The flag alone does not open the fields: aplicaTravas also requires the row to be in edit or
    // insert.
    m_desbloqueado = !travar;
    aplicaTravas();
}

// With the movement lock off, travado is false whatever the state. With it on, the fields open
// only when the row is being edited and travaPainel(false) was called; an edit without the unlock
// stays read-only.
void AbaMovimentacao::aplicaTravas()
{
    if (!m_campos) return;
    const bool editando = m_mov.isEditing();
    // Movement lock: the fields are read-only outside an insert or an
    // explicit "Editar".
    const bool travado = m_travaMov && !(editando && m_desbloqueado);
    m_campos->travaCampos(travado);
    // Publisher lock: the description and the date of a movement that came
    // from a publication or from the monitoring product.
    if (!m_travaMov && m_travaPublicador) {
        // Applied just when the stronger movement lock is off. A movement being inserted is
        // exempt, since the user is typing its date and description.
        m_campos->travaPublicador(dePublicador() && m_mov.state() != db::DataSetState::Insert);
    }
}

void AbaMovimentacao::aoMudarEstado()
{
    // montaListas connects this to stateChanged before the buttons exist, and they never do when
    // the page is absent.
    if (!bbtInsere) return;
    const db::DataSetState st = m_mov.state();
    const bool editando = st == db::DataSetState::Edit;
    const bool inserindo = st == db::DataSetState::Insert;
    // A closed list also counts as browsing, so insert, edit and delete additionally require it to
    // be active.
    const bool navegando = !editando && !inserindo;
    const bool ativo = m_mov.isActive();
    bbtGravar->setEnabled(!navegando);
    bbtCancelar->setEnabled(!navegando);
    bbtInsere->setEnabled(navegando && ativo);
    bbtApagar->setEnabled(navegando && ativo);
    bbtEditar->setEnabled(navegando && ativo);
    // These launches work from a stored movement, so they wait until the row has been saved or
    // cancelled.
    for (const char* nome : {"btnNovoPrazoMov", "btnNovaFTMov", "btnNovoDebiteMov"})
        if (QPushButton* b = m_botoesPainel.value(QString::fromLatin1(nome))) b->setEnabled(navegando);
    btnGedMov->setEnabled(navegando);
    if (QPushButton* d = m_botoesPainel.value(s("btnDigitalizacao"))) d->setEnabled(navegando);
    // With the grid disabled, the user cannot click on another movement while this one is being
    // changed.
    m_grade->setEnabled(navegando);
    // The screen is told to lock its tabs during the edit and to release them when it ends, by
    // save or by cancel alike.
    if (auto* form = dynamic_cast<TForm_Pastas*>(&m_tela)) form->TravaAbasMovimentacao(!navegando);
    aplicaTravas();
}

void AbaMovimentacao::BtnListMovVigiloClick()
{
    // The robot's results of this folder, not modal; the monitoring screen
    // tells when none came.
    const QString codigo = pasta();
    if (codigo.isEmpty()) return;
    ui_common::TelaConsultaVigilo* consulta = nullptr;
    QWidget* w = ui_common::createScreenWith(s("TFrm_Consulta_Pluvo"), m_painel->window(), consulta);
    if (!w) return;
    // A false answer means there is nothing to show. The window was not displayed yet, so it is
    // deleted here and the list is not reloaded.
    if (!consulta->listaRecebidosPasta(codigo)) {
        delete w;
        return;
    }
    // Nobody keeps a pointer to the window after this method, so it deletes itself when closed.
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    // The window is not modal, so the reload happens right after it opens and does not wait for it
    // to close.
    abre(codigo);
}

} // namespace lavrix::folders
