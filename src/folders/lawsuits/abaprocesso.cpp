/*
 * Runs the lawsuit panel of a folder: one record set, m_dist, holds the folder's lawsuits, and a
 * grid, edit controls, choosers and buttons all work on its current row. Opening a folder goes
 * through abre, which reloads m_dist; scrolling and state changes then bring the controls and
 * buttons into line. A save starts at the button handler, passes antesPost, where a refused check
 * throws ui::Abort, and ends in aposPost, which carries the result over to the folder record.
 * Folder and lawsuit are edited in turn: unless the installation allows both at once, a lawsuit
 * edit is cancelled while the folder is being edited. Audit rows are written along the way under
 * the screen's current folder.
 */
#include "folders/data/processospasta.h"
#include "folders/lawsuits/abaprocesso.h"

#include "folders/rules/diferencaspasta.h"
#include "folders/rules/gravacaoprocesso.h"
#include "core/audit/audit.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/datas.h"
#include "core/routines/processos.h"
#include "core/routines/safesave.h"
#include "core/services/segurancaregistro.h"
#include "folders/histories/tfrm_historicovalorprognostico_pasta.h"
#include "folders/lawsuits/seletoresprocesso.h"
#include "folders/lawsuits/acoesvigiloprocesso.h"
#include "folders/lawsuits/rotulostatusvigilo.h"
#include "folders/lawsuits/servicodistribuicao.h"
#include "folders/screen/botoespainelaba.h"
#include "folders/record/contextopasta.h"
#include "folders/record/ganchospasta.h"
#include "folders/record/telapastas.h"
#include "folders/record/tpastas.h"
#include "platform/dataset/fieldlink.h"
#include "platform/db/query.h"
#include "platform/db/sqltext.h"
#include "platform/ui/failure.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/grid.h"
#include "ui_common/listarestrita.h"
#include "ui_common/regrastela.h"
#include "platform/text/texthelpers.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace lavrix::folders {

namespace {

using ::lavrix::text::s;
using ::lavrix::text::texto;
// Null counts as not marked, and so does 0; another integer, such as 1 or -1, counts as marked.
// The mark columns are read through this so that a row with a null mark behaves like an unmarked
// one.
bool marcado(const QVariant& v) { return !v.isNull() && v.toInt() != 0; }

const char* const kArquivoAbaprocesso = "qryDistribuicao";

// A chooser whose offered rows are the codes a rule answers when it drops
// down (nullopt: every row).
void restringe(ui_common::ListaRestrita* lista, std::function<std::optional<QStringList>()> regra)
{
    // Both callbacks outlive this call, so the answer lives in a shared pointer that they hold
    // together. The rule runs once per drop-down and the filter only reads its stored answer for
    // the rows, which keeps a rule that queries the database from running once per row. Until the
    // first drop-down the answer is nullopt and the rows all pass.
    auto permitidos = std::make_shared<std::optional<QStringList>>();
    lista->setPreparo([permitidos, regra] { *permitidos = regra(); });
    lista->setFiltro([lista, permitidos](int linha) {
        // Rows are compared by their item data, not by their shown text. With the answer {"SP",
        // "RJ"} a row whose data is "MG" is left out. An empty list is not the same as nullopt: it
        // leaves out the rows altogether.
        return !*permitidos || (*permitidos)->contains(lista->itemData(linha).toString());
    });
}

} // namespace

// The order matters: the two settings are read first because PreparaVara, called from monta,
// already needs m_varaSeparada, and montaListas comes before monta because the controls are bound
// to m_dist and to the lookup lists. The settings are read once here, so a later change of them is
// not seen by this object.
AbaProcesso::AbaProcesso(ContextoPasta& tela, QWidget* parent) : QObject(parent), m_tela(tela)
{
    core::TDatam_Ger& dm = core::datamGer();
    m_vinculoTribunais = dm.LeParametroLogico(s("VinculoTribunais"));
    m_varaSeparada = dm.sistemaLogico(s("vara_separada"));
    montaListas();
    // Without a page no controls are built, while the record sets and their events are still set
    // up. That is why methods reached from those events test pointers such as PDistribuicao, cbxUF
    // and BtnInserirProcesso first.
    if (QWidget* pagina = tela.paginaAba(s("Processo"))) monta(pagina);
    tela.registraRamoAba(s("Processo"), [this](const QString& p) {
        abre(p);
        return true;
    });
    tela.registraEdicaoAba(s("Processo"), [this] { return m_dist.isEditing(); });
    // The folder's state and process status switch the panel.
    Tpastas& pastas = tela.pastas();
    connect(&pastas, &db::RecordSet::stateChanged, this, [this](db::DataSetState) { atualizaVisibilidade(); });
    // A null field is taken as a change of unknown extent and also re-evaluates the panel; a named
    // field does so only when it is StatusPrc, compared without regard to case.
    connect(&pastas, &db::RecordSet::fieldChanged, this, [this](db::Field* f) {
        if (!f || f->name().compare(s("StatusPrc"), Qt::CaseInsensitive) == 0) atualizaVisibilidade();
    });
    atualizaVisibilidade();
}

// The folder the screen shows now. m_pasta, by contrast, is the code last given to abre and serves
// for reloading the same list.
QString AbaProcesso::pasta() const { return m_tela.pastaAtual(); }

QString AbaProcesso::setorPasta() const
{
    Tpastas& p = m_tela.pastas();
    if (!p.isActive() || p.recordCount() == 0) return {};
    return texto(p.value(s("Setor"))).trimmed();
}

// Empty when the list is closed, has no row, or the row has no court. The chooser rules and
// PreencheDadosTribunal rely on this one answer for "no court to go by".
QString AbaProcesso::tribunalAtual() const
{
    if (!m_dist.isActive() || m_dist.isEmpty()) return {};
    return texto(m_dist.value(s("D_Tribunal"))).trimmed();
}

// ------------------------------------------------------------------ lists

void AbaProcesso::montaListas()
{
    // Only prepares the record sets; nothing is opened here. The six lookup lists are read-only
    // and are opened by the first abre, so building the tab does not read them.
    db::Database db = m_tela.pastas().database();
    const auto lista = [&](db::RecordSet& rs, const QString& sql) {
        rs.setDatabase(db);
        rs.setSql(sql);
        rs.setReadOnly(true);
    };
    lista(m_instancias, dados::listaInstanciasProcesso());
    lista(m_tribunais, dados::listaTribunaisProcesso());
    lista(m_varas, dados::listaVarasProcesso());
    lista(m_tiposVara, dados::listaTiposVaraProcesso());
    lista(m_capitais, dados::listaCapitaisProcesso());
    lista(m_codMov, dados::listaCodigosMovProcesso());

    m_dist.setDatabase(db);
    m_dist.setSql(dados::distribuicoesDaPasta());
    // Changes go to this table by the key D_Codigo. The description columns added below are looked
    // up or calculated and are not columns of it.
    m_dist.setUpdateTable(s("Rirod_Distribuicao"), {s("D_Codigo")});
    m_dist.setParam(s("pasta"), QString());
    m_dist.setAutoEdit(true);
    // Builds the lookup behind a description column: the row's code is searched in Codigo of the
    // given list. A null code or a list that is not open gives null, so the grid shows a blank
    // instead of failing. The pointer is kept by the callback, so the list must live as long as
    // m_dist uses it.
    const auto descricao = [](db::RecordSet* rs, const char* campo) {
        return [rs, campo](const QVariant& chave) -> QVariant {
            if (chave.isNull() || !rs->isActive()) return {};
            return rs->lookup(s("Codigo"), {chave}, QString::fromLatin1(campo));
        };
    };
    m_dist.addLookupField(s("Instancia_Ext"), db::ColumnType::Text, s("D_Codigo_Inst"), descricao(&m_instancias, "Descicao"))
        .setDisplayLabel(s("Instância"));
    m_dist.addLookupField(s("Tribunal_Ext"), db::ColumnType::Text, s("D_Tribunal"), descricao(&m_tribunais, "Descricao"))
        .setDisplayLabel(s("Tribunal"));
    m_dist.addLookupField(s("Vara_Ext"), db::ColumnType::Text, s("D_Vara"), descricao(&m_varas, "Descricao"))
        .setDisplayLabel(s("Vara"));
    m_dist.addLookupField(s("CodMov_Ext"), db::ColumnType::Text, s("CodMov"), descricao(&m_codMov, "Descricao"))
        .setDisplayLabel(s("Descrição da Movimentação"));
    // Text made from D_Atual for the grid alone. To change the mark, D_Atual must be written, as
    // cliqueGrade does.
    m_dist.addCalculatedField(s("Atual"), db::ColumnType::Text, [](const db::RecordView& r) -> QVariant {
        return marcado(r.value(s("D_Atual"))) ? s("Sim") : s("Não");
    });

    // Guards and audit rows of the list's own events.
    m_dist.beforeInsert = [this](db::RecordSet&) {
        if (!m_tela.VerificaPastaEmEdicao()) throw ui::Abort();
    };
    m_dist.beforeEdit = [this](db::RecordSet&) {
        if (!m_tela.VerificaPastaEmEdicao()) throw ui::Abort();
    };
    // Gives both marks a definite 0 on a new row, whichever way the insert was started. antesPost
    // may still turn D_Atual to 1 for the folder's first lawsuit.
    m_dist.afterInsert = [](db::RecordSet& ds) {
        ds.setValue(s("D_Origem"), 0);
        ds.setValue(s("D_Atual"), 0);
    };
    m_dist.afterEdit = [this](db::RecordSet& ds) { audita(s("Alterar"), texto(ds.value(s("D_NumPrc")))); };
    // Written before the cancel, while the row still holds the number as typed. The state test
    // keeps a cancel with nothing in edit from leaving an audit row.
    m_dist.beforeCancel = [this](db::RecordSet& ds) {
        if (ds.isEditing()) audita(s("Alt.Canc"), texto(ds.value(s("D_NumPrc"))));
    };
    m_dist.beforeDelete = [this](db::RecordSet& ds) {
        if (!m_tela.VerificaPastaEmEdicao()) throw ui::Abort();
        audita(s("Delete"), texto(ds.value(s("D_NumPrc"))));
    };
    m_dist.beforePost = [this](db::RecordSet& ds) { antesPost(ds); };
    m_dist.afterPost = [this](db::RecordSet& ds) { aposPost(ds); };
    // After beforePost: the marks the save settled on are taken from there.
    ServicoDistribuicao::liga(m_dist);
    // The state chooser must follow the row here, because antesPost writes D_UF from the chooser's
    // text and not the other way round. If it kept the state of the row before, the next save
    // would store that state in this row. A state missing from the chooser gives index -1, which
    // empties it.
    m_dist.afterScroll = [this](db::RecordSet& ds) {
        mostraStatusVigilo();
        if (!cbxUF) return;
        const QString uf = ds.isEmpty() ? QString() : texto(ds.value(s("D_UF")));
        cbxUF->setCurrentIndex(cbxUF->findText(uf));
        // m_carregada is set only at the end of the first abre, so scrolling during that first
        // load does not call the hook. Later it runs when the row scrolled to is the current
        // lawsuit and the installation asks for it.
        if (TemDiferenca(core::datamGer().instalacao(), DiferencaPasta::ProcessoAtualRecarregaObjetos) &&
            recarregaObjetosDistAtual && m_carregada &&
            marcado(ds.value(s("D_Atual"))))
            recarregaObjetosDistAtual();
    };
    connect(&m_dist, &db::RecordSet::stateChanged, this, [this](db::DataSetState) { aoMudarEstado(); });
}

// Switches the list to another folder, in a fixed order: a pending edit is cancelled first, the
// set is closed before its parameter changes, and it is opened again with the new code. The cancel
// passes through beforeCancel, so an abandoned edit leaves an "Alt.Canc" audit row. The lookup
// lists are opened once and stay open across folders.
void AbaProcesso::abre(const QString& pasta)
{
    for (db::RecordSet* rs : {&m_instancias, &m_tribunais, &m_varas, &m_tiposVara, &m_capitais, &m_codMov})
        if (!rs->isActive()) rs->open();
    if (m_dist.isEditing()) m_dist.cancel();
    m_pasta = pasta;
    if (m_dist.isActive()) m_dist.close();
    m_dist.setParam(s("pasta"), pasta);
    if (lblStatusVigilo) lblStatusVigilo->leUltimaConsulta();
    m_dist.open();
    // With no lawsuit there is no row to take a state from, so the chooser is emptied and does not
    // go on showing the previous folder's state.
    if (m_dist.isEmpty() && cbxUF) cbxUF->setCurrentIndex(-1);
    m_carregada = true;
    aoMudarEstado();
}

// ------------------------------------------------------------------ layout

void AbaProcesso::monta(QWidget* pagina)
{
    auto* v = qobject_cast<QVBoxLayout*>(pagina->layout());
    if (!v) v = new QVBoxLayout(pagina);
    PDistribuicao = new QWidget(pagina);
    PDistribuicao->setObjectName(s("PDistribuicao"));
    auto* pv = new QVBoxLayout(PDistribuicao);
    pv->setContentsMargins(0, 0, 0, 0);

    lblStatusVigilo = new RotuloStatusVigilo(PDistribuicao);
    m_vigilo = new AcoesVigiloProcesso(m_tela, m_dist, PDistribuicao);
    // Lets the helper reload the list after its own work. It uses m_pasta, so the same folder is
    // read again.
    m_vigilo->reabreLista = [this] { abre(m_pasta); };
    {
        auto* h = new QHBoxLayout;
        h->addWidget(lblStatusVigilo, 1);
        h->addWidget(m_vigilo->SB_ConfigChave);
        h->addWidget(m_vigilo->SB_Info_Vigilo);
        pv->addLayout(h);
    }
    m_grade = new ui_common::Grid(PDistribuicao);
    // The object name is also the prefix of the column names: cliqueGrade looks for this name
    // followed by "Atual". Renaming the grid changes that lookup.
    m_grade->setObjectName(s("Cx_Grid_DistribuicaoDBTableView"));
    // Several rows can be marked for deletion at once; btnApagaProcessoClick reads the selection.
    // The edit controls still work on the one current row of m_dist.
    m_grade->setMultiSelect(true);
    ui_common::bindGrid(m_grade, &m_dist,
                        {{s("Instancia_Ext"), s("Instância"), 120},
                         {s("D_UF"), s("UF"), 40},
                         {s("D_Comarca"), s("Comarca"), 120},
                         {s("D_NumPrc"), s("Número do processo"), 170},
                         {s("Tribunal_Ext"), s("Tribunal"), 160},
                         {s("Vara_Ext"), s("Vara"), 140},
                         {s("Atual"), s("Atual"), 50},
                         {s("CodMov_Ext"), s("Descrição da Movimentação"), 180}});
    m_grade->setStateProvider([this] { return m_dist.state(); });
    ui::conecta(m_grade->view(), &QTreeView::clicked, this, [this](const QModelIndex& i) { cliqueGrade(i); });
    pv->addWidget(m_grade, 1);

    auto* botoes = new QHBoxLayout;
    const auto botao = [&](const char* nome, const char* legenda) { return BotaoNaLinha(botoes, PDistribuicao, nome, legenda); };
    BtnInserirProcesso = botao("BtnInserirProcesso", "Inserir");
    btnGravaProcesso = botao("btnGravaProcesso", "Gravar");
    btnCancelaProcesso = botao("btnCancelaProcesso", "Cancelar");
    btnApagaProcesso = botao("btnApagaProcesso", "Apagar");
    btnInternetDist = botao("btnInternetDist", "Internet");
    btnInternetDist->setVisible(false);
    botoes->addWidget(m_vigilo->btnPluvoRobot);
    botoes->addStretch(1);
    pv->addLayout(botoes);
    ui::conecta(BtnInserirProcesso, &QPushButton::clicked, this, [this] { BtnInserirProcessoClick(); });
    ui::conecta(btnGravaProcesso, &QPushButton::clicked, this, [this] { btnGravaProcessoClick(); });
    ui::conecta(btnCancelaProcesso, &QPushButton::clicked, this, [this] { btnCancelaProcessoClick(); });
    ui::conecta(btnApagaProcesso, &QPushButton::clicked, this, [this] { btnApagaProcessoClick(); });
    ui::conecta(btnInternetDist, &QPushButton::clicked, this, [this] { m_vigilo->btnInternetDistClick(); });

    auto* campos = new QWidget(PDistribuicao);
    campos->setObjectName(s("pnlCamposDistribuicao"));
    auto* g = new QGridLayout(campos);
    g->setContentsMargins(0, 0, 0, 0);
    const auto rotulo = [&](const char* t, int linha, int coluna) {
        auto* l = new QLabel(s(t), campos);
        g->addWidget(l, linha, coluna);
        return l;
    };
    const auto comLimpa = [&](QWidget* w, QPushButton* limpa, int linha, int coluna) {
        CampoComBotoes(g, w, {limpa}, linha, coluna);
    };
    const auto lista = [&](const char* nome) {
        auto* c = new ui_common::ListaRestrita(campos);
        c->setObjectName(QString::fromLatin1(nome));
        c->setMinimumContentsLength(14);
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        return c;
    };
    const auto edit = [&](const char* nome, const char* campo) {
        auto* e = new QLineEdit(campos);
        e->setObjectName(QString::fromLatin1(nome));
        db::bindEdit(e, &m_dist, QString::fromLatin1(campo));
        return e;
    };
    const auto data = [&](const char* nome, const char* campo) {
        auto* d = new QDateEdit(campos);
        d->setObjectName(QString::fromLatin1(nome));
        d->setDisplayFormat(s("dd/MM/yyyy"));
        d->setCalendarPopup(true);
        db::bindDateEdit(d, &m_dist, QString::fromLatin1(campo));
        return d;
    };

    rotulo("UF:", 0, 0);
    cbxUF = lista("cbxUF");
    auto* btnLimpaUF = BotaoPequeno("btnLimpaUF", campos);
    comLimpa(cbxUF, btnLimpaUF, 0, 1);
    rotulo("Comarca:", 0, 2);
    cbxComarca = lista("cbxComarca");
    auto* SpeedButton25 = BotaoPequeno("SpeedButton25", campos);
    comLimpa(cbxComarca, SpeedButton25, 0, 3);
    rotulo("Instância:", 1, 0);
    cbxInstancia = lista("cbxInstancia");
    auto* SpeedButton26 = BotaoPequeno("SpeedButton26", campos);
    comLimpa(cbxInstancia, SpeedButton26, 1, 1);
    // Coloured as required because btnGravaProcessoClick refuses to save a row without an
    // instance.
    ui_common::pintaControle(cbxInstancia, ui_common::corObrigatoria());
    rotulo("Movimentação :", 1, 2);
    cbxMoviDistribuicao = lista("cbxMoviDistribuicao");
    auto* SB_LimparMov_Dist = BotaoPequeno("SB_LimparMov_Dist", campos);
    comLimpa(cbxMoviDistribuicao, SB_LimparMov_Dist, 1, 3);
    rotulo("Tribunal / local:", 2, 0);
    cbxTribunal = lista("cbxTribunal");
    m_vigilo->escolhaTribunal = cbxTribunal;
    auto* SpeedButton85 = BotaoPequeno("SpeedButton85", campos);
    comLimpa(cbxTribunal, SpeedButton85, 2, 1);
    lblVara = rotulo("Vara:", 2, 2);
    cbxVara = lista("cbxVara");
    // Two ways of entering the court division share one grid cell: the single chooser on D_Vara,
    // or the type chooser on cod_vara with a number beside it. PreparaVara later shows one and
    // hides the other, so all of them can be created and bound here.
    dblTipoVaraDist = lista("dblTipoVaraDist");
    dbeNumVaraDist = edit("dbeNumVaraDist", "num_vara");
    dbeNumVaraDist->setMaximumWidth(60);
    {
        auto* h = new QHBoxLayout;
        h->setSpacing(2);
        h->addWidget(cbxVara, 1);
        h->addWidget(dblTipoVaraDist, 1);
        lblTipoVara = new QLabel(s("Nº:"), campos);
        h->addWidget(lblTipoVara);
        h->addWidget(dbeNumVaraDist);
        g->addLayout(h, 2, 3);
    }
    rotulo("Observação:", 3, 0);
    edtObs = edit("edtObsDistribuicao", "D_Obs");
    g->addWidget(edtObs, 3, 1, 1, 3);
    rotulo("Protocolo:", 4, 0);
    edtProtocolo = edit("edtProtocolo", "D_Protocolo");
    g->addWidget(edtProtocolo, 4, 1);
    rotulo("Nº do processo:", 4, 2);
    edtNumPrc = edit("edtNumPrc", "D_NumPrc");
    CampoComBotoes(g, edtNumPrc, {m_vigilo->btn_PesquisaProcessoSite}, 4, 3);
    rotulo("Data de entrada:", 5, 0);
    edtDataEnt = data("edtDataEntrada", "D_Data_Ent");
    auto* SpeedButton84 = BotaoPequeno("SpeedButton84", campos);
    {
        auto* h = new QHBoxLayout;
        h->setSpacing(2);
        h->addWidget(edtDataEnt);
        h->addStretch(1);
        g->addLayout(h, 5, 1);
    }
    rotulo("Data de saída:", 5, 2);
    edtDataSai = data("edtDataSaida", "D_Data_Sai");
    comLimpa(edtDataSai, SpeedButton84, 5, 3);
    chkAtual = new QCheckBox(s("Dist. atual"), campos);
    chkAtual->setObjectName(s("D_Atual"));
    // Ticked stores 1 and unticked 0, the same values that afterInsert and cliqueGrade write.
    db::bindCheckBox(chkAtual, &m_dist, s("D_Atual"), 1, 0);
    chkOrigem = new QCheckBox(s("Dist.origem"), campos);
    chkOrigem->setObjectName(s("D_Origem"));
    db::bindCheckBox(chkOrigem, &m_dist, s("D_Origem"), 1, 0);
    {
        auto* h = new QHBoxLayout;
        h->addWidget(chkAtual);
        h->addWidget(chkOrigem);
        h->addStretch(1);
        g->addLayout(h, 6, 1, 1, 3);
    }
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    pv->addWidget(campos);
    // The folder's prognosis history, whatever the lawsuit panel shows.
    auto* historicos = new QHBoxLayout;
    auto* prognostico = new QPushButton(s("Prognóstico"), pagina);
    prognostico->setObjectName(s("BitBtnValorPrognostico_ValorPrognostico"));
    prognostico->setToolTip(s("Histórico de Valor Prognóstico"));
    historicos->addWidget(prognostico);
    historicos->addStretch(1);
    v->addLayout(historicos);
    ui::conecta(prognostico, &QPushButton::clicked, this, [this] { BitBtnValorPrognostico_ValorPrognosticoClick(); });
    v->addWidget(PDistribuicao, 1);
    // The page's spare room below the panels while the lawsuit list is hidden.
    v->addStretch(0);

    // Comes after the controls exist, since it binds and restricts the choosers created above.
    montaSeletores();
    PreparaVara();

    // Clear buttons: the row into edit, the field(s) null.
    ui::conecta(btnLimpaUF, &QPushButton::clicked, this, [this] {
        // The district goes with the state, as it belongs to it. The chooser is emptied as well
        // because antesPost reads D_UF from it and would otherwise put the old state back on
        // saving.
        limpa({s("D_Comarca"), s("D_UF")});
        cbxUF->setCurrentIndex(-1);
    });
    ui::conecta(SpeedButton25, &QPushButton::clicked, this, [this] { limpa({s("D_Comarca")}); });
    ui::conecta(SpeedButton26, &QPushButton::clicked, this, [this] { limpa({s("D_Codigo_Inst")}); });
    ui::conecta(SpeedButton85, &QPushButton::clicked, this, [this] { limpa({s("D_Tribunal")}); });
    ui::conecta(SpeedButton84, &QPushButton::clicked, this, [this] { limpa({s("D_Data_Sai")}); });
    ui::conecta(SB_LimparMov_Dist, &QPushButton::clicked, this, [this] { limpa({s("CodMov")}); });
    // No state change has happened yet, so the buttons get their first enabled state from this
    // call.
    aoMudarEstado();
}

// Binds each chooser to its column and gives it a rule for the rows it offers. The rules read the
// row when the list drops down, not now, so a state or court picked a moment earlier already
// narrows the next chooser. They hold their own copy of the database handle, since they run long
// after this method has returned.
void AbaProcesso::montaSeletores()
{
    db::Database db = m_tela.pastas().database();
    // States: the distinct states of the districts; with the court links,
    // those linked to the row's court when it has any.
    {
        // Text and item data are the same here because the filter compares item data with the
        // states the rule answers.
        for (const QString& uf : dados::ufsDasComarcas(db)) cbxUF->addItem(uf, uf);
        db::bindComboBox(cbxUF, &m_dist, s("D_UF"));
        // The rows are narrowed only if court links are in use, the row has a court and that court
        // has linked states. In the other cases nullopt offers all states, so a court without
        // links does not leave the user with an empty list.
        restringe(cbxUF, [this, db]() mutable -> std::optional<QStringList> {
            const QString tribunal = tribunalAtual();
            if (!m_vinculoTribunais || tribunal.isEmpty()) return std::nullopt;
            QStringList r = dados::ufsDoTribunal(db, tribunal);
            if (r.isEmpty()) return std::nullopt;
            return r;
        });
        ui::conecta(cbxUF, &QComboBox::activated, this, [this](int) { AtualizaComarca(); });
    }
    // Key and shown text are both the city name, so D_Comarca stores a name and not an id.
    // PreencheDadosTribunal turns a district id into a name for the same reason.
    db::bindLookupCombo(cbxComarca, &m_dist, s("D_Comarca"), &m_capitais, s("Cidade"), s("Cidade"));
    restringe(cbxComarca, [this, db]() mutable {
        return ComarcasOferecidas(db, m_dist.isActive() && !m_dist.isEmpty() ? texto(m_dist.value(s("D_UF"))) : QString());
    });
    db::bindLookupCombo(cbxInstancia, &m_dist, s("D_Codigo_Inst"), &m_instancias, s("Codigo"), s("Descicao"));
    restringe(cbxInstancia, [] { return InstanciasOferecidas(); });
    db::bindLookupCombo(cbxTribunal, &m_dist, s("D_Tribunal"), &m_tribunais, s("Codigo"), s("Descricao"));
    // The place is taken from the row if there is one; without a row the three place fields stay
    // empty and only the folder's sector is passed on.
    restringe(cbxTribunal, [this, db]() mutable -> std::optional<QStringList> {
        LocalTribunal l;
        if (m_dist.isActive() && !m_dist.isEmpty()) {
            l.uf = texto(m_dist.value(s("D_UF")));
            l.comarca = texto(m_dist.value(s("D_Comarca")));
            l.instancia = texto(m_dist.value(s("D_Codigo_Inst")));
        }
        l.setor = setorPasta();
        return TribunaisOferecidos(db, l, m_vinculoTribunais);
    });
    // Qt sends activated only when the user picks an entry, not when code sets the index.
    // Scrolling to another row therefore does not start the filling in.
    ui::conecta(cbxTribunal, &QComboBox::activated, this, [this](int) { PreencheDadosTribunal(); });
    db::bindLookupCombo(cbxVara, &m_dist, s("D_Vara"), &m_varas, s("Codigo"), s("Descricao"));
    restringe(cbxVara, [this, db]() mutable -> std::optional<QStringList> {
        return VarasOferecidas(db, tribunalAtual(), m_vinculoTribunais);
    });
    db::bindLookupCombo(dblTipoVaraDist, &m_dist, s("cod_vara"), &m_tiposVara, s("Codigo"), s("Descricao"));
    restringe(dblTipoVaraDist, [this, db]() mutable -> std::optional<QStringList> {
        return TiposVaraOferecidos(db, tribunalAtual(), m_vinculoTribunais);
    });
    db::bindLookupCombo(cbxMoviDistribuicao, &m_dist, s("CodMov"), &m_codMov, s("Codigo"), s("Descricao"));
    // Unlike the court link setting, this parameter is read again at each drop-down, so a change
    // of it takes effect without rebuilding the tab.
    restringe(cbxMoviDistribuicao, [this, db]() mutable {
        return CodigosMovOferecidos(db, setorPasta(), core::datamGer().LeParametroLogico(s("VinculoMovimentacaoSetor")));
    });
}

void AbaProcesso::PreparaVara()
{
    cbxVara->setVisible(!m_varaSeparada);
    dblTipoVaraDist->setVisible(m_varaSeparada);
    dbeNumVaraDist->setVisible(m_varaSeparada);
    lblTipoVara->setVisible(m_varaSeparada);
}

void AbaProcesso::AtualizaComarca()
{
    // The district list follows the state (the row keeps its district until
    // the user picks another).
    if (!m_capitais.isActive()) m_capitais.open();
}

// Completes the row from the chosen court, but only fields that are still blank, so a value the
// user has entered is kept. Outside an edit, without a court, or with a court that is not found,
// nothing is changed.
void AbaProcesso::PreencheDadosTribunal()
{
    if (!m_dist.isEditing()) return;
    const QString tribunal = tribunalAtual();
    if (tribunal.isEmpty()) return;
    db::Database db = m_dist.database();
    const std::optional<dados::TribunalProcesso> t = dados::tribunalProcesso(db, tribunal);
    if (!t) return;
    const auto preenche = [&](const char* campo, const QString& valor) {
        const QString atual = texto(m_dist.value(QString::fromLatin1(campo))).trimmed();
        const QString novo = valor.trimmed();
        if (atual.isEmpty() && !novo.isEmpty()) m_dist.setValue(QString::fromLatin1(campo), novo);
    };
    // A court whose Comarca holds a district's id gives that district's name.
    QString comarca = t->comarca.trimmed();
    bool numero = false;
    comarca.toInt(&numero);
    // A Comarca of "12" converts to a number, so district 12 is looked up and its city name
    // stored; if that district is not found, the field stays blank. Text that is not a whole
    // number is taken as the name itself.
    if (numero) {
        const std::optional<QString> cidade = dados::cidadeDaCapital(db, comarca.toInt());
        if (cidade && texto(m_dist.value(s("D_Comarca"))).trimmed().isEmpty()) m_dist.setValue(s("D_Comarca"), *cidade);
    } else {
        preenche("D_Comarca", t->comarca);
    }
    // Only the first two characters are kept: "SP/Capital" would be stored as "SP".
    if (texto(m_dist.value(s("D_UF"))).trimmed().isEmpty() && !t->uf.trimmed().isEmpty())
        m_dist.setValue(s("D_UF"), t->uf.trimmed().left(2));
    preenche("D_Codigo_Inst", t->instancia);
}

// ------------------------------------------------------------------ state

void AbaProcesso::atualizaVisibilidade()
{
    if (!PDistribuicao) return;
    Tpastas& p = m_tela.pastas();
    const bool temPasta = p.isActive() && p.recordCount() > 0;
    const bool inserindo = p.state() == db::DataSetState::Insert;
    const QString status = temPasta ? texto(p.value(s("StatusPrc"))).trimmed() : QString();
    const bool nova = core::datamGer().sistemaLogico(s("usa_nova_distribuicao"));
    PDistribuicao->setVisible(nova && temPasta && !inserindo && status != QLatin1String("ND"));
}

void AbaProcesso::aoMudarEstado()
{
    // monta creates the helper m_vigilo before this button, so one test covers the helper and the
    // other buttons used below.
    if (!BtnInserirProcesso) return;
    const db::DataSetState st = m_dist.state();
    const bool editando = st == db::DataSetState::Edit;
    const bool inserindo = st == db::DataSetState::Insert;
    const bool ativo = m_dist.isActive();
    BtnInserirProcesso->setEnabled(ativo && !editando && !inserindo);
    btnGravaProcesso->setEnabled(editando || inserindo);
    btnCancelaProcesso->setEnabled(editando || inserindo);
    btnApagaProcesso->setEnabled(ativo && !editando && !inserindo);
    if (editando) btnInternetDist->setEnabled(false);
    m_vigilo->atualizaEstado();
    // The folder must be saved first (unless the installation edits both at once).
    if ((editando || inserindo) &&
        !TemDiferenca(core::datamGer().instalacao(), DiferencaPasta::ProcessoEditaComPastaEmEdicao) &&
        m_tela.pastas().isEditing()) {
        // The cancel changes the state again and so re-enters this method. It ends there, because
        // the row is then no longer in edit or insert. The message follows the cancel, so the user
        // reads it with the edit already undone. Callers that start an edit must test isEditing()
        // afterwards, as the edit may already be gone.
        m_dist.cancel();
        ui::warning(s("Grave a pasta antes de realizar qualquer alteração no módulo de Processo/Distribuição"));
    }
}

void AbaProcesso::cliqueGrade(const QModelIndex& indice)
{
    // Only the "Atual" cell can be changed in the grid: a click ticks or
    // unticks the current mark of the clicked row.
    if (!indice.isValid() || !m_dist.isActive() || m_dist.isEmpty()) return;
    // The column is accepted if it matches either by its name or by its field.
    const int coluna = m_grade->columnByName(m_grade->objectName() + s("Atual"));
    const int porCampo = m_grade->columnByField(s("Atual"));
    if (indice.column() != coluna && indice.column() != porCampo) return;
    if (!m_dist.isEditing()) m_dist.edit();
    // Not a repeat of the line above: starting the edit fires the state change, and aoMudarEstado
    // may have cancelled it because the folder is being edited.
    if (!m_dist.isEditing()) return;
    // Only the row in edit is changed. The mark reaches the database when the row is saved, where
    // antesPost still refuses to leave the folder without a current lawsuit.
    m_dist.setValue(s("D_Atual"), marcado(m_dist.value(s("D_Atual"))) ? 0 : 1);
}

// Puts null in the given columns and leaves the row in edit, so the user must still save or
// cancel. It does nothing if the folder check refuses, there is no row, or the edit did not start
// or was cancelled at once.
void AbaProcesso::limpa(const QStringList& campos)
{
    if (!m_tela.VerificaPastaEmEdicao()) return;
    if (!m_dist.isActive() || m_dist.isEmpty()) return;
    if (!m_dist.isEditing()) m_dist.edit();
    if (!m_dist.isEditing()) return;
    for (const QString& c : campos) m_dist.setValue(c, QVariant());
}

void AbaProcesso::mostraStatusVigilo()
{
    if (!lblStatusVigilo) return;
    // The status belongs to a stored row, so during an edit or insert, or without a row, 0 is
    // passed in place of a lawsuit code.
    const bool linha = m_dist.isActive() && !m_dist.isEmpty() && m_dist.state() == db::DataSetState::Browse;
    lblStatusVigilo->mostra(m_dist.database(), linha ? m_dist.value(s("D_Codigo")).toLongLong() : 0);
}

void AbaProcesso::audita(const QString& operacao, const QString& numero)
{
    // The audit rows of this class go through here, under the name in kArquivoAbaprocesso and the
    // folder the screen shows.
    core::GravaSeg(QString::fromLatin1(kArquivoAbaprocesso), operacao, pasta(), numero, QString());
}

// ------------------------------------------------------------------ buttons

void AbaProcesso::BtnInserirProcessoClick()
{
    if (!m_dist.isActive()) return;
    // 1.
    if (!core::PodeMovimentarPasta(pasta(), true)) return;
    // 2.
    if (m_dist.isEditing()) m_dist.cancel();
    // 3.
    m_dist.append();
    // The insert may already have been cancelled by aoMudarEstado while the folder is in edit;
    // writing the fields below needs a row that is still in insert.
    if (!m_dist.isEditing()) return;
    m_dist.setValue(s("D_Origem"), 0);
    m_dist.setValue(s("D_Atual"), 0);
    // Empties the state left from the row before, which antesPost would otherwise store in the new
    // lawsuit.
    cbxUF->setCurrentIndex(-1);
    cbxUF->setFocus();
}

void AbaProcesso::btnCancelaProcessoClick()
{
    if (m_dist.isEditing()) m_dist.cancel();
}

// Checks what can be settled before the save, then lets SalvaDataSet post the row, which brings in
// antesPost and aposPost. A failed check returns with the row still in edit, so the user can
// correct it and save again. What follows the save runs only if it succeeded.
void AbaProcesso::btnGravaProcessoClick()
{
    if (!m_dist.isEditing()) return;
    Tpastas& pastas = m_tela.pastas();
    const QString folder = pasta();
    // 1.
    if (texto(pastas.value(s("Numero"))).trimmed().isEmpty()) {
        ui::warning(s("Número da pasta inválida !"));
        m_tela.mostraAbaPasta(false);
        return;
    }
    // 2.
    if (texto(m_dist.value(s("D_Codigo_Inst"))).trimmed().isEmpty()) {
        ui::warning(s("Favor selecionar a instância !"));
        cbxInstancia->setFocus();
        return;
    }
    const bool nova = m_dist.state() == db::DataSetState::Insert;
    db::Field& numPrc = m_dist.fieldByName(s("D_NumPrc"));
    // 3.
    if (core::datamGer().LeParametroLogico(s("ValidaNumeracaoUnica")) &&
        (nova || texto(numPrc.value()) != texto(numPrc.oldValue()))) {
        // Reached only for a new row or a changed number, so an old lawsuit whose stored number
        // would not pass can still be saved after other changes.
        const QString numero = texto(numPrc.value());
        const int r = ValidaNumeracaoUnica(numero);
        if (r == 0) {
            ui::warning(s("O número de processo não confere com a validação da \"Numeração Única de Processos\"."));
            return;
        }
        // Result 0 has already stopped the save. For result 2, a number ending in a capital N is
        // accepted without asking, but loses all its capital Ns: "123N" becomes "123", and "12N3N"
        // becomes "123" too. Other numbers with result 2 need the user's consent, and the
        // remaining results go straight on.
        if (r == 2 && numero.trimmed().endsWith(QLatin1Char('N'))) {
            const QString semN = QString(numero).remove(QLatin1Char('N'));
            m_dist.setValue(s("D_NumPrc"), semN);
            audita(s("ValidPrc"), semN);
        } else if (r == 2 &&
                   !ui::confirm(s("O número de processo não está no formato da \"Numeração Única de Processos\".\r "
                                  "Deseja desconsiderar e gravar o registro?"))) {
            return;
        }
    }
    // 4.
    const int idPasta = pastas.value(s("id_pasta")).toInt();
    // A missing or negative folder id is stored as 0.
    m_dist.setValue(s("id_pasta"), idPasta > 0 ? idPasta : 0);
    // 5. Monitoring-key carry-over of a changed row.
    m_chave = MudancaChaveDoProcesso(m_dist);
    // 7. The safe save; the instance service marks the current and origin rows
    // in the same transaction, by the key the insert returned.
    core::DefineChaveGravacao(m_dist, s("D_Codigo"));
    // A broken lawsuit rule is shown as a warning with its own text; other failures go to the
    // general report. In both cases the answer is false and the steps below are skipped.
    const bool gravou = core::SalvaDataSet(m_dist, s("Rirod_Distribuicao"), true, [this](const std::exception& e) {
        if (const auto* r = dynamic_cast<const RegraDistribuicao*>(&e)) ui::warning(r->texto());
        else ui::reportException(this, e);
    });
    if (!gravou) return;
    // 8.
    m_varas.close();
    // Read again so that the Vara chooser and the Vara_Ext column work from the present rows;
    // while the list is closed that lookup gives null.
    m_varas.open();
    // 9.
    if (m_chave) {
        db::Database db = m_dist.database();
        // The change was worked out before the save, from the row still in edit, and is written
        // only now that the save has held. The folder code was taken at the start of the method.
        m_chave->pasta = folder;
        dados::gravaMudancaChaveProcesso(db, *m_chave);
        m_dist.refresh();
    }
    // 11. The other rows lost their origin mark in the save: show it.
    m_dist.refresh();
    // 12.
    if (!texto(pastas.value(s("Cod_Regra"))).trimmed().isEmpty() && ganchosPasta().AtualizaRegraVigilo) {
        // Runs in its own transaction after the lawsuit is stored. If the rule update fails with
        // ErroGravacaoPasta, the commit is not reached and the message is shown, but the lawsuit
        // stays saved.
        try {
            db::Database db = pastas.database();
            db::Transaction tr(db);
            ganchosPasta().AtualizaRegraVigilo(pastas, db);
            tr.commit();
            mostraStatusVigilo();
        } catch (const ErroGravacaoPasta& e) {
            ui::error(e.texto());
        }
    }
}

// Deletes the selected lawsuits by key through the service and not row by row through m_dist,
// which is why the keys are gathered first and the list is reloaded at the end. Nothing is deleted
// while a lawsuit row is in edit.
void AbaProcesso::btnApagaProcessoClick()
{
    // 1.
    if (!m_dist.isActive() || m_dist.isEmpty()) {
        ui::warning(s("Não há nenhum registro selecionado."));
        return;
    }
    const QString folder = pasta();
    // 2.
    if (!m_tela.VerificaPastaEmEdicao()) return;
    if (!core::PodeMovimentarPasta(folder, true)) return;
    // 3.
    if (!ui::confirm(s("Tem certeza que deseja excluir este registro?"))) return;
    // 4.
    if (m_dist.isEditing()) return;
    QList<qlonglong> codigos;
    bool atualEntre = false;
    QList<int> linhas = ui_common::linhasSelecionadas(m_grade);
    // With no row selected in the grid, the current row of the list is the one to delete.
    if (linhas.isEmpty() && m_dist.row() >= 0) linhas << m_dist.row();
    for (int l : linhas) {
        codigos << m_dist.valueAt(l, s("D_Codigo")).toLongLong();
        if (marcado(m_dist.valueAt(l, s("D_Atual")))) atualEntre = true;
    }
    // The current lawsuit can go only when it is the folder's single one. With three rows, a
    // selection that includes the current one is refused, even if all three are selected; with one
    // row it is allowed.
    if (atualEntre && m_dist.recordCount() > 1) {
        ui::error(folders::MensagemApagaAtual());
        return;
    }
    if (codigos.isEmpty()) return;
    // 5.
    if (TemDiferenca(core::datamGer().instalacao(), DiferencaPasta::ProcessoExclusaoAvisaObjetos) &&
        !ui::confirm(s("Atenção! Serão excluídos também os objetos e movimentações relacionados a esse processo. Tem "
                       "certeza que deseja excluir este registro?")))
        return;
    // Read before the delete, because reloading the list moves off this row. It is the number of
    // the row the list stands on, and the audit row takes it.
    const QString numero = texto(m_dist.value(s("D_NumPrc")));
    int apagadas = 0;
    try {
        // If the service throws, apagadas stays 0 and no "Apagar" audit row is written. A rule
        // error ends the method, and so does an error that TrataErroRede has dealt with; another
        // error is shown and the list is still reloaded, so the grid shows what the database
        // really holds.
        apagadas = ServicoDistribuicao(m_dist.database()).apaga(folder, codigos);
    } catch (const RegraDistribuicao& e) {
        ui::error(e.texto());
        return;
    } catch (const std::exception& e) {
        // 7.
        if (!core::TrataErroRede(qobject_cast<QWidget*>(parent()), e))
            ui::error(s("Erro interno no Sistema!\rErro: ") + QString::fromUtf8(e.what()));
        else
            return;
    }
    // 6.
    if (apagadas > 0) audita(s("Apagar"), numero);
    // 8.
    abre(folder);
    Tpastas& pastas = m_tela.pastas();
    // The folder is read again only when it is not in edit. The refresh may move the position, so
    // the folder is then located by its code.
    if (pastas.isActive() && !pastas.isEditing() && pastas.recordCount() > 0) {
        pastas.refresh();
        pastas.locate(s("Codigo_Comp"), folder);
    }
}

// ------------------------------------------------------------------ post

void AbaProcesso::antesPost(db::RecordSet& ds)
{
    const QString folder = pasta();
    const bool nova = ds.state() == db::DataSetState::Insert;
    // 1.
    if (!m_tela.VerificaPastaEmEdicao()) throw ui::Abort();
    // 2.
    if (ds.value(s("num_vara")).isNull()) ds.setValue(s("num_vara"), 0);
    // 3.
    const QString numero = texto(ds.value(s("D_NumPrc")));
    db::Database base = ds.database();
    const QString confirmado = core::ConfirmaProcessoRepetido(base, folder, numero);
    // An empty answer means the user did not accept the number, but only if a number was given. A
    // blank number also yields an empty answer and must not block the save.
    if (confirmado.isEmpty() && !numero.trimmed().isEmpty()) throw ui::Abort();
    // 4.
    if (!VerificaDatasProcesso(ds)) throw ui::Abort();
    // 5.
    if (!core::PodeMovimentarPasta(folder, true)) throw ui::Abort();
    // 6.
    const QDate entrada = ds.value(s("D_Data_Ent")).toDate();
    const QDate saida = ds.value(s("D_Data_Sai")).toDate();
    // Compared only if both dates are filled in. Entry on the 10th with exit on the 9th is
    // refused; the same day for both passes.
    if (entrada.isValid() && saida.isValid() && entrada > saida) {
        ui::warning(s("A data de saída não pode ser inferior a data de entrada !"));
        throw ui::Abort();
    }
    // 7.
    if (PDistribuicao && !ui_common::VerificaCamposObrigatorios(PDistribuicao, &ds, s("Distribuiçoes"))) throw ui::Abort();
    // 8.
    AjustaVaraProcesso(ds, m_varaSeparada,
                       [this](const QString& tipo) { return texto(m_tiposVara.lookup(s("Codigo"), {tipo}, s("Descricao"))); });
    // 9.
    if (nova && TemDiferenca(core::datamGer().instalacao(), DiferencaPasta::ProcessoNovoInstanciaZero))
        ds.setValue(s("D_Codigo_Inst"), s("0"));
    // 10.
    db::Database db = ds.database();
    // A folder's first lawsuit becomes the current one whatever the user ticked: with no stored
    // rows, D_Atual is set to 1. Together with the next check, this keeps a folder from being left
    // without a current lawsuit.
    if (nova && dados::quantidadeDistribuicoes(db, folder) == 0) ds.setValue(s("D_Atual"), 1);
    // 11.
    if (!nova && !marcado(ds.value(s("D_Atual"))) && dados::quantidadeOutrasAtuais(db, folder, ds.value(s("D_Codigo"))) == 0) {
        // Reached when an existing row is saved unmarked and no other row of the folder is
        // current. To move the mark, the user has to tick another lawsuit instead of unticking
        // this one.
        ui::warning(MensagemSemAtual());
        throw ui::Abort();
    }
    // 12.
    if (cbxUF) ds.setValue(s("D_UF"), cbxUF->currentIndex() >= 0 ? QVariant(cbxUF->currentText()) : QVariant());
    ds.setValue(s("Codigo_Comp"), folder);
    // A null number stays null. The audit row below takes this upper-case form, before the
    // character removal of step 15, so with that setting on the audit text and the stored number
    // can differ.
    ds.setValue(s("D_NumPrc"), ds.value(s("D_NumPrc")).isNull() ? QVariant() : QVariant(texto(ds.value(s("D_NumPrc"))).toUpper()));
    // 13.
    audita(nova ? s("Inserir") : s("Gravar"), texto(ds.value(s("D_NumPrc"))));
    // 15.
    if (core::datamGer().LeParametroLogico(s("RetiraCaracteresProcesso")) && !ds.value(s("D_NumPrc")).isNull())
        ds.setValue(s("D_NumPrc"), db::soNumeros(texto(ds.value(s("D_NumPrc")))));
}

// Carries the saved lawsuit over to the folder record. The steps depend on each other: if the
// first puts the folder into edit, the second is skipped, since a refresh would not suit a record
// with a pending change, and the third then saves the folder.
void AbaProcesso::aposPost(db::RecordSet& ds)
{
    Tpastas& pastas = m_tela.pastas();
    const QString folder = pasta();
    const QString instalacao = core::datamGer().instalacao();
    // 1.
    if (TemDiferenca(instalacao, DiferencaPasta::ProcessoJuizadoNaoCobra) && !texto(ds.value(s("D_Vara"))).trimmed().isEmpty()) {
        db::Database db = ds.database();
        const QString descricao = dados::descricaoVara(db, ds.value(s("D_Vara")));
        // The description is put in upper case first, so "2º Juizado Especial" matches as well.
        if (descricao.toUpper().contains(s("JUIZADO"))) {
            // A folder already in edit is used as it stands, and the save in step 3 then stores
            // its other pending changes along with this one.
            if (!pastas.isEditing()) pastas.edit();
            pastas.setValue(s("naocobra"), 1);
        }
    }
    // 2. The folder mirrors its current lawsuit: read it again.
    if (marcado(ds.value(s("D_Atual"))) && pastas.isActive() && !pastas.isEditing() && pastas.recordCount() > 0) {
        // Refreshing can move the folder set off its row; locating the code taken at the start
        // brings it back.
        pastas.refresh();
        pastas.locate(s("Codigo_Comp"), folder);
    }
    // 3.
    if (pastas.isEditing()) core::GravaDataSet(pastas);
    // 4.
    if (TemDiferenca(instalacao, DiferencaPasta::ProcessoAtualFiltraMovimentos) && !ds.isEmpty()) {
        if (filtraMovimentosDistAtual) {
            // Takes the key of the lawsuit marked as current, which need not be the row just
            // saved. The objects hook below, by contrast, runs only if the saved row is itself the
            // current one.
            const QVariant atual = ds.lookup(s("D_Atual"), {1}, s("D_Codigo"));
            filtraMovimentosDistAtual(atual);
        }
        if (recarregaObjetosDistAtual && marcado(ds.value(s("D_Atual")))) recarregaObjetosDistAtual();
    }
}

// Does nothing without an open folder that has a code. The dialog gets the folder id before it is
// shown, and show() returns at once, so the screen stays usable beside it. With the panel's window
// as parent, Qt deletes the dialog together with that window at the latest.
void AbaProcesso::BitBtnValorPrognostico_ValorPrognosticoClick()
{
    Tpastas& p = m_tela.pastas();
    if (!p.isActive() || p.isEmpty() || texto(p.value(s("Codigo_Comp"))).trimmed().isEmpty()) return;
    auto* dialogo = new TFrm_HistoricoValorPrognostico_Pasta(PDistribuicao ? PDistribuicao->window() : nullptr);
    dialogo->Inicia(p.value(s("id_pasta")).toInt());
    dialogo->show();
}

} // namespace lavrix::folders
