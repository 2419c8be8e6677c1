/*
 * Builds and runs the part of the folder screen that names the other party: a text memo with its
 * picker, a party given by code, the lawyers, the involved and contrary parties and the
 * co-litigants, bound to columns of the folder record. The constructor reads the parameters and
 * monta creates the controls; preparaModo then applies what the parameters decide, and ajustaSetor
 * what the folder's sector and edit state decide. In text mode the buttons rewrite the OutraParte
 * column. In table mode they open a window on the rows and reread the folder afterwards.
 */
#include "folders/parties/paineloutraparte.h"

#include "core/access/accesscodes.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/safesave.h"
#include "core/session.h"
#include "folders/screen/botoespainelaba.h"
#include "folders/record/contextopasta.h"
#include "folders/parties/telatabelapartes.h"
#include "folders/record/tpastas.h"
#include "folders/data/partespasta.h"
#include "folders/rules/diferencaspasta.h"
#include "platform/dataset/fieldlink.h"
#include "platform/db/query.h"
#include "platform/ui/failure.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/acesso.h"
#include "ui_common/grids/grid.h"
#include "ui_common/regrastela.h"
#include "ui_common/screenregistry.h"
#include "ui_common/seletores.h"
#include "platform/text/texthelpers.h"

#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <memory>

namespace lavrix::folders {

namespace {

using ::lavrix::text::s;
using ::lavrix::text::texto;

// A control carries a single tag, so this asks whether that tag is one of those given.
bool marcado(const QWidget* w, std::initializer_list<int> marcas)
{
    const int tag = ui_common::tagDe(w);
    for (int m : marcas)
        if (tag == m) return true;
    return false;
}

// Shows or enables a control unless a security rule restricted it.
void mostraPaineloutraparte(QWidget* w, bool on)
{
    // The restriction holds back showing, never hiding: with on false the control is hidden
    // whatever its tag. A null control is ignored.
    if (!w || (on && marcado(w, {ui_common::TagBloqueadoRegra, ui_common::TagAbaOculta}))) return;
    w->setVisible(on);
}
// The counterpart for enabling. A tag that blocks input counts here, while the one for a hidden
// tab does not; disabling always goes through.
void habilita(QWidget* w, bool on)
{
    if (!w || (on && marcado(w, {ui_common::TagBloqueadoRegra, ui_common::TagEntradaBloqueada}))) return;
    w->setEnabled(on);
}

// The other-party picker, preset with a text.
std::optional<QString> escolheOutraParte(const QString& atual)
{
    // No answer and an empty answer are kept apart for the callers: SpeedButton21Click leaves the
    // code alone on the first and clears it on the second, while SB_AddOutraParteClick takes both
    // as no choice.
    ui_common::PedidoSeletor pedido;
    pedido.operacao = QStringLiteral("IniciaOutraParte");
    pedido.atual = atual;
    return ui_common::escolheCodigos(pedido);
}

// The picker answer that means "nothing chosen".
const char* const kSemEscolha = "-1";

} // namespace

// Asks about the whole sector table, not the sector of the current folder. The scalar is valid as
// soon as one flagged row exists.
bool ExisteSetorLitisNaoCliente()
{
    return core::database()
        .scalar(s("SELECT 1 FROM Rirod_Setor WHERE Flag_LitisNaoCliOP = 1 LIMIT 1"))
        .isValid();
}

PainelOutraParte::PainelOutraParte(ContextoPasta& contexto, QWidget* tela, QWidget* parent)
    : QWidget(parent), m_ctx(contexto), m_tela(tela)
{
    setObjectName(s("pnlOutraParte"));
    core::TDatam_Ger& dm = core::datamGer();
    // The profile and the three parameters are read once and kept, so a later change of them does
    // not reach a panel that already exists. monta comes last because it uses m_perfil and
    // m_envolvida.
    m_perfil = dm.instalacao();
    m_tabela = dm.LeParametroLogico(s("UsaTabelaOutraParte"));
    m_tabelaAdv = dm.LeParametroLogico(s("UsaTabelaAdvOutraParte"));
    m_envolvida = dm.LeParametroLogico(s("ParteEnvolvidaContraria"));
    monta();
}

PainelOutraParte::~PainelOutraParte() = default;

void PainelOutraParte::monta()
{
    Tpastas* p = &m_ctx.pastas();
    db::Database db = p->database();
    auto* g = new QGridLayout(this);
    g->setContentsMargins(0, 0, 0, 0);
    int linha = 0;
    // linha is captured by reference, so a caption lands on the row that is current when the
    // lambda is called; each block must advance linha before the next caption.
    const auto rotulo = [&](const char* nome, const char* t) {
        auto* l = new QLabel(s(t), this);
        l->setObjectName(QString::fromLatin1(nome));
        g->addWidget(l, linha, 0);
        return l;
    };

    // The picker list with the click box laid over it, and the buttons.
    lblOutraParte = rotulo("lblOutraParte", "Outra(s) parte(s):");
    auto* escolha = new QWidget(this);
    auto* ge = new QGridLayout(escolha);
    ge->setContentsMargins(0, 0, 0, 0);
    DBLookupComboBox25 = new QComboBox(escolha);
    DBLookupComboBox25->setObjectName(s("DBLookupComboBox25"));
    DBLookupComboBox25->setToolTip(s("Outra parte a adicionar ou retirar"));
    Cb_OutraParte = new QLineEdit(escolha);
    Cb_OutraParte->setObjectName(s("Cb_OutraParte"));
    Cb_OutraParte->setReadOnly(true);
    Cb_OutraParte->setText(s("Clique para selecionar outra parte"));
    // The box holds no data, just a prompt. The filter turns the focus entering it into the add
    // action.
    Cb_OutraParte->installEventFilter(this);
    ge->addWidget(DBLookupComboBox25, 0, 0);
    ge->addWidget(Cb_OutraParte, 0, 0);
    // It shares its cell with the list and would cover it, so it stays hidden until ajustaSetor
    // finds that the folder is edited and the click box applies.
    Cb_OutraParte->hide();
    SB_AddOutraParte = BotaoPequeno("SB_AddOutraParte", this, "Adicionar Outra Parte", "+");
    SB_LimpaOutraParte = BotaoPequeno("SB_LimpaOutraParte", this, "Retirar Outra Parte", "-");
    btnEditarOutraParte = new QPushButton(s("Editar"), this);
    btnEditarOutraParte->setObjectName(s("btnEditarOutraParte"));
    CampoComBotoes(g, escolha, {SB_AddOutraParte, SB_LimpaOutraParte, btnEditarOutraParte}, linha, 1);
    ++linha;
    memOutraParte = new QPlainTextEdit(this);
    memOutraParte->setObjectName(s("memOutraParte"));
    memOutraParte->setToolTip(s("Outra Parte (126)"));
    memOutraParte->setMaximumHeight(60);
    db::bindMemo(memOutraParte, p, s("OutraParte"));
    g->addWidget(memOutraParte, linha, 1);
    ++linha;

    // Status line (profiles that show it): the opposite role of the client's status.
    lblStatusOutraParte = rotulo("lblStatusOutraParte", "Status:");
    m_tiposDemanda = new db::RecordSet(this);
    m_tiposDemanda->setDatabase(db);
    m_tiposDemanda->setSql(s("SELECT Codigo, COALESCE(oposto, '') AS oposto FROM Rirod_TipoDema ORDER BY oposto"));
    m_tiposDemanda->setReadOnly(true);
    DBLCB_StatusOutraParte = new QComboBox(this);
    DBLCB_StatusOutraParte->setObjectName(s("DBLCB_StatusOutraParte"));
    btnAdicionaStatusOutraParte = new QPushButton(s("Adicionar à descrição de Outra Parte"), this);
    btnAdicionaStatusOutraParte->setObjectName(s("btnAdicionaStatusOutraParte"));
    CampoComBotoes(g, DBLCB_StatusOutraParte, {btnAdicionaStatusOutraParte}, linha, 1);
    // For other profiles the record set is never opened and the combo box is not bound, so it
    // cannot change the folder.
    const bool status = TemDiferenca(m_perfil, DiferencaPasta::OutraParteStatus);
    if (status) {
        try {
            m_tiposDemanda->open();
        } catch (const std::exception&) {
            // a registry this database lacks leaves the list empty
        }
        // The list shows oposto but stores Codigo in TipoDemanda, so choosing a line here changes
        // the demand type of the folder itself, not a separate status of the other party.
        db::bindLookupCombo(DBLCB_StatusOutraParte, p, s("TipoDemanda"), m_tiposDemanda, s("Codigo"), s("oposto"));
    }
    // Which profiles see the status line: the screen's customer layout.
    ++linha;

    // The coded other party.
    lblCodOutraParte = rotulo("lblCodOutraParte", "Cód outra parte : ");
    DBEdit42 = new QLineEdit(this);
    DBEdit42->setObjectName(s("DBEdit42"));
    DBEdit42->setMaxLength(15);
    db::bindEdit(DBEdit42, p, s("OutraParte_Tab"));
    SpeedButton21 = BotaoPequeno("SpeedButton21", this, "Escolher a outra parte", "...");
    SpbIncluiOutraParte = BotaoPequeno("SpbIncluiOutraParte", this, "Cadastro de Adv.Outra Parte.", "...");
    DBText3 = new QLabel(this);
    DBText3->setObjectName(s("DBText3"));
    // The label is bound just when the folder query brings this field; without it the label stays
    // empty.
    if (p->findField(s("Descricao_OutraParte_Tab"))) db::bindLabel(DBText3, p, s("Descricao_OutraParte_Tab"));
    auto* codigo = new QWidget(this);
    auto* hc = new QHBoxLayout(codigo);
    hc->setContentsMargins(0, 0, 0, 0);
    DBEdit42->setFixedWidth(140);
    for (QWidget* w : {static_cast<QWidget*>(DBEdit42), static_cast<QWidget*>(SpeedButton21),
                       static_cast<QWidget*>(SpbIncluiOutraParte)})
        hc->addWidget(w);
    hc->addWidget(DBText3, 1);
    g->addWidget(codigo, linha, 1);
    // The caption and the container with the edit, both buttons and the description are shown and
    // hidden as one group. They start hidden, until ajustaSetor or mostraCodigo shows them.
    m_codificados = {lblCodOutraParte, codigo};
    mostraCodificados(false);
    ++linha;

    // The other party's lawyers.
    rotulo("lblAdvOutraParte", "Advogado outra(s) parte(s):");
    memAdvOutraParte = new QPlainTextEdit(this);
    memAdvOutraParte->setObjectName(s("memAdvOutraParte"));
    memAdvOutraParte->setMaximumHeight(48);
    db::bindMemo(memAdvOutraParte, p, s("ADV_OUTRAPARTE"));
    btnEditarAdvOutraParte = new QPushButton(s("Editar"), this);
    btnEditarAdvOutraParte->setObjectName(s("btnEditarAdvOutraParte"));
    CampoComBotoes(g, memAdvOutraParte, {btnEditarAdvOutraParte}, linha, 1);
    ++linha;

    // Involved and contrary parties.
    lblParteEnvolvida = rotulo("lblParteEnvolvida", "Parte Envolvida");
    m_envolvidas = new db::RecordSet(this);
    m_envolvidas->setDatabase(db);
    // Offers the parties whose type is marked ParteEnvolvida = 1; parties of other types do not
    // enter the list.
    m_envolvidas->setSql(s("SELECT OP.Codigo, OP.Descricao FROM Rirod_Outra_Parte OP WHERE OP.TipoOutraParte IN "
                           "(SELECT T.Tipo FROM Rirod_Tipo_OutraParte T WHERE T.ParteEnvolvida = 1) "
                           "ORDER BY OP.Descricao"));
    m_envolvidas->setReadOnly(true);
    DBL_ParteEnvolvida = new QComboBox(this);
    DBL_ParteEnvolvida->setObjectName(s("DBL_ParteEnvolvida"));
    // The drop-down shows the description 60 characters wide.
    DBL_ParteEnvolvida->view()->setMinimumWidth(DBL_ParteEnvolvida->fontMetrics().averageCharWidth() * 60);
    Spb_LimpaParteEnvolvida = BotaoPequeno("Spb_LimpaParteEnvolvida", this);
    lblParteContraria = new QLabel(s("Parte Contrária"), this);
    lblParteContraria->setObjectName(s("lblParteContraria"));
    Edt_ParteContraria = new QLineEdit(this);
    Edt_ParteContraria->setObjectName(s("Edt_ParteContraria"));
    Edt_ParteContraria->setMaxLength(100);
    db::bindEdit(Edt_ParteContraria, p, s("ParteContraria"));
    auto* contraria = new QWidget(this);
    auto* hp = new QHBoxLayout(contraria);
    hp->setContentsMargins(0, 0, 0, 0);
    hp->addSpacing(12);
    hp->addWidget(lblParteContraria);
    hp->addWidget(Edt_ParteContraria, 1);
    Edt_ParteContraria->setMinimumWidth(260);
    CampoComBotoes(g, DBL_ParteEnvolvida, {Spb_LimpaParteEnvolvida, contraria}, linha, 1);
    // The list is read and bound just when the parameter is on. The controls are created either
    // way, so the other methods can use them without a null test.
    if (m_envolvidas && m_envolvida) {
        try {
            m_envolvidas->open();
        } catch (const std::exception&) {
            // a registry this database lacks leaves the list empty
        }
        db::bindLookupCombo(DBL_ParteEnvolvida, p, s("Cod_ParteEnvolvida"), m_envolvidas, s("Codigo"), s("Descricao"));
    }
    // contraria holds the caption and edit of the contrary party, so hiding the container hides
    // both.
    for (QWidget* w : {static_cast<QWidget*>(lblParteEnvolvida), static_cast<QWidget*>(DBL_ParteEnvolvida),
                       static_cast<QWidget*>(Spb_LimpaParteEnvolvida), contraria})
        w->setVisible(m_envolvida);
    ++linha;

    // Co-litigants (kept by the co-litigant screens).
    rotulo("lblLitisconsorcio", "Litisconsórcio");
    DBMemo13 = new QPlainTextEdit(this);
    DBMemo13->setObjectName(s("DBMemo13"));
    DBMemo13->setMaximumHeight(48);
    db::bindMemo(DBMemo13, p, s("litisconsorcio"));
    g->addWidget(DBMemo13, linha, 1);
    g->setColumnStretch(1, 1);

    ui::conecta(SB_AddOutraParte, &QPushButton::clicked, this, [this] { SB_AddOutraParteClick(); });
    ui::conecta(SB_LimpaOutraParte, &QPushButton::clicked, this, [this] { SB_LimpaOutraParteClick(); });
    ui::conecta(btnEditarOutraParte, &QPushButton::clicked, this, [this] { btnEditarOutraParteClick(); });
    ui::conecta(btnEditarAdvOutraParte, &QPushButton::clicked, this, [this] { btnEditarAdvOutraParteClick(); });
    ui::conecta(SpeedButton21, &QPushButton::clicked, this, [this] { SpeedButton21Click(); });
    ui::conecta(SpbIncluiOutraParte, &QPushButton::clicked, this, [this] { SpbIncluiOutraParteClick(); });
    ui::conecta(Spb_LimpaParteEnvolvida, &QPushButton::clicked, this, [this] { Spb_LimpaParteEnvolvidaClick(); });
    ui::conecta(btnAdicionaStatusOutraParte, &QPushButton::clicked, this, [this] { btnAdicionaStatusClick(); });
    // editingFinished comes both on Enter and when the edit loses the focus. A hidden code line is
    // not validated, so a folder that does not use codes gets no message about one.
    ui::conecta(DBEdit42, &QLineEdit::editingFinished, this, [this] {
        if (DBEdit42->isVisible()) ValidaOutraParteTab();
    });
}

bool PainelOutraParte::eventFilter(QObject* watched, QEvent* event)
{
    // Entering the click box by the user (not the focus coming back when a
    // window closes) runs the add action.
    if (watched == Cb_OutraParte && event->type() == QEvent::FocusIn) {
        // Without this test the focus returning to the box after the picker closes would open the
        // picker again.
        const Qt::FocusReason motivo = static_cast<QFocusEvent*>(event)->reason();
        if (motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason)
            ui::executa(this, [this] { Cb_OutraParteEnter(); });
    }
    // The event is passed on after the action, so the box still receives its focus in the normal
    // way.
    return QWidget::eventFilter(watched, event);
}

// ------------------------------------------------------------------------ modes

void PainelOutraParte::preparaModo()
{
    // Lawyers: table mode keeps the memo read-only and edits the rows.
    memAdvOutraParte->setReadOnly(m_tabelaAdv);
    mostraPaineloutraparte(btnEditarAdvOutraParte, m_tabelaAdv);
    // Other parties.
    mostraPaineloutraparte(btnEditarOutraParte, m_tabela);
    // The controls are hidden here for table mode but not shown for the other modes, since showing
    // them depends on the folder being edited, which ajustaSetor decides.
    for (QWidget* w : {static_cast<QWidget*>(Cb_OutraParte), static_cast<QWidget*>(DBLookupComboBox25),
                       static_cast<QWidget*>(SB_AddOutraParte), static_cast<QWidget*>(SB_LimpaOutraParte)})
        if (m_tabela) w->hide();
    // The picker list of the profile; elsewhere it starts empty and the click
    // box, over it, opens the picker.
    const bool listaPerfil = TemDiferenca(m_perfil, DiferencaPasta::OutraParteListaTipos1e10) ||
                             TemDiferenca(m_perfil, DiferencaPasta::OutraParteListaTipo7);
    // The click box serves installations that have neither the table nor a profile list. The flag
    // is set here and read by ajustaSetor, so this method has to run first.
    m_caixa = !m_tabela && !listaPerfil;
    leLista();
    // The memo's first state.
    memOutraParte->setReadOnly(m_tabela || ExisteSetorLitisNaoCliente());
}

// A null code and a given code mean different things. With null, a profile with a list reads its
// party types, and other profiles run no query and get an empty list. With a code, even
// kSemEscolha, just the party with that code is read, whatever the profile.
void PainelOutraParte::leLista(const QString& codigoEscolhido)
{
    m_lista.clear();
    db::Database db = m_ctx.pastas().database();
    QString sql = s("SELECT Descricao, Codigo, TipoOutraParte FROM Rirod_Outra_Parte ");
    db::Params params;
    const bool tipos1e10 = TemDiferenca(m_perfil, DiferencaPasta::OutraParteListaTipos1e10);
    const bool tipo7 = TemDiferenca(m_perfil, DiferencaPasta::OutraParteListaTipo7);
    if (tipos1e10 && codigoEscolhido.isNull()) {
        sql += s("WHERE TipoOutraParte IN (1, 10) ");
    } else if (tipo7 && codigoEscolhido.isNull()) {
        sql += s("WHERE TipoOutraParte = 7 ");
    } else {
        sql += s("WHERE Codigo = :c ");
        params.insert(s("c"), codigoEscolhido);
    }
    sql += s("ORDER BY Descricao");
    if (!codigoEscolhido.isNull() || tipos1e10 || tipo7) {
        db::Query q = db.select(sql, params);
        while (q.next())
            m_lista << ParteEscolhida{q.text(s("Descricao")), q.text(s("Codigo")), q.value(s("TipoOutraParte")).toInt()};
    }
    // Refilling the box emits no signals, so nothing connected to it takes the refill for a choice
    // by the user.
    const QSignalBlocker bloqueio(DBLookupComboBox25);
    DBLookupComboBox25->clear();
    // Index 0 is the blank entry that stands for no party; defineChave relies on it being first.
    DBLookupComboBox25->addItem(QString(), QString());
    for (const ParteEscolhida& parte : std::as_const(m_lista)) {
        const QString codigo = parte.codigo.trimmed();
        // The code is shown but is not part of the key: a party with description "AB" and code "
        // 12 " appears as "AB  12" and has the key "AB".
        DBLookupComboBox25->addItem(codigo.isEmpty() ? parte.descricao : parte.descricao + s("  ") + codigo,
                                    parte.descricao);
    }
}

QString PainelOutraParte::chaveLista() const { return DBLookupComboBox25->currentData().toString(); }

void PainelOutraParte::defineChave(const QString& descricao)
{
    // An empty description, or one that is not in the list, selects the blank entry.
    const int i = descricao.isEmpty() ? 0 : DBLookupComboBox25->findData(descricao);
    DBLookupComboBox25->setCurrentIndex(i < 0 ? 0 : i);
}

// The search goes by description, so of two parties with the same description the first in the
// list answers. The pointer leads into m_lista and is good until leLista runs again.
const ParteEscolhida* PainelOutraParte::parteDaChave() const
{
    const QString chave = chaveLista();
    for (const ParteEscolhida& parte : m_lista)
        if (parte.descricao == chave) return &parte;
    return nullptr;
}

// True when the settings row has OutraParte_Obrig on and the folder's sector matches
// SetorOutraParte. Without an open folder, without a settings row or with the setting at 0 the
// answer is false.
bool PainelOutraParte::modoCodificado() const
{
    Tpastas& p = m_ctx.pastas();
    if (!p.isActive() || p.isEmpty()) return false;
    db::Query q = p.database().select(s("SELECT OutraParte_Obrig, SetorOutraParte FROM Rirod_Default_"));
    if (!q.next() || q.value(s("OutraParte_Obrig")).toInt() == 0) return false;
    return SetorOutraParteCodificado(texto(p.value(s("Setor"))).trimmed(), q.text(s("SetorOutraParte")));
}

void PainelOutraParte::pintaMemo()
{
    // The colour of a mandatory field is left alone, so the grey or white of the read-only state
    // does not hide that mark.
    if (ui_common::corControle(memOutraParte) != ui_common::corObrigatoria())
        ui_common::pintaControle(memOutraParte, memOutraParte->isReadOnly() ? QColor(227, 227, 227) : QColor(Qt::white));
}

// Settles the panel for the current folder, and has to run again when the folder, its sector or
// its edit state changes. Enabled and read-only are two separate states of the memo: the profile
// and the coded party act mostly on the first, the sector's flag on the second. A memo enabled
// here may therefore still refuse typing.
void PainelOutraParte::ajustaSetor()
{
    Tpastas& p = m_ctx.pastas();
    const bool codificado = modoCodificado();
    // The memo: off for Marvik, read-only with the table, else usable
    // unless the party is named by code.
    if (TemDiferenca(m_perfil, DiferencaPasta::OutraParteMemoDesligado)) habilita(memOutraParte, false);
    else if (m_tabela) memOutraParte->setReadOnly(true);
    else habilita(memOutraParte, !codificado);
    // The sector's co-litigant flag.
    const QString setor = p.isActive() && !p.isEmpty() ? texto(p.value(s("Setor"))).trimmed() : QString();
    // COALESCE turns an empty flag into 0, so an invalid result means that the folder has no
    // sector or that the sector is not in the table.
    const QVariant flag =
        setor.isEmpty() ? QVariant()
                        : p.database().scalar(s("SELECT COALESCE(Flag_LitisNaoCliOP, 0) FROM Rirod_Setor WHERE Codigo = :s"),
                                              {{s("s"), setor}});
    if (!flag.isValid()) {
        // With no known sector the memo is locked, while the list and the grid column stay as the
        // previous call left them.
        memOutraParte->setReadOnly(true);
    } else if (flag.toInt() != 0) {
        // In a flagged sector the party is not typed in the memo: it is locked, the list is
        // disabled and the column parte_objeto of the objects grid is shown.
        memOutraParte->setReadOnly(true);
        mostraColunaParte(true);
        habilita(DBLookupComboBox25, false);
    } else {
        memOutraParte->setReadOnly(m_tabela);
        habilita(DBLookupComboBox25, !m_tabela);
        mostraColunaParte(false);
    }
    // Comes after the branches above because the colour follows the final read-only state.
    pintaMemo();
    mostraCodificados(codificado);
    // The picker list and the click box only while the folder is edited.
    const bool edicao = p.isEditing() && !m_tabela;
    mostraPaineloutraparte(DBLookupComboBox25, edicao);
    mostraPaineloutraparte(Cb_OutraParte, edicao && m_caixa);
    // Both controls occupy the same cell; the box has to be on top to receive the click.
    if (Cb_OutraParte->isVisible()) Cb_OutraParte->raise();
}

void PainelOutraParte::mostraCodificados(bool on)
{
    for (QWidget* w : std::as_const(m_codificados)) mostraPaineloutraparte(w, on);
}

// Shows the code line without asking modoCodificado; the next call of ajustaSetor decides its
// visibility again.
void PainelOutraParte::mostraCodigo()
{
    mostraCodificados(true);
    if (DBEdit42->isEnabled()) DBEdit42->setFocus();
}

void PainelOutraParte::mostraColunaParte(bool on)
{
    // The grid belongs to the screen, not to this panel, and is found by its object name. If the
    // grid or the column is missing, nothing happens.
    auto* grade = m_tela->findChild<ui_common::Grid*>(s("Cx_Grid_ObjetosDBTableView"));
    if (!grade) return;
    const int c = grade->columnByField(s("parte_objeto"));
    if (c >= 0) grade->setColumnVisible(c, on);
}

// ------------------------------------------------------------------------ text mode

bool PainelOutraParte::temPasta() const
{
    const Tpastas& p = m_ctx.pastas();
    return p.isActive() && !p.isEmpty();
}

void PainelOutraParte::editaPasta()
{
    Tpastas& p = m_ctx.pastas();
    if (!p.isEditing()) p.edit();
}

void PainelOutraParte::Cb_OutraParteEnter()
{
    // In profiles whose memo is switched off, entering the box must not open the picker, since the
    // choice would change that memo's text.
    if (TemDiferenca(m_perfil, DiferencaPasta::OutraParteMemoDesligado)) return;
    SB_AddOutraParteClick();
}

// Adds a party to the OutraParte text in one of two ways. With the click box visible the picker
// asks for a code; otherwise the entry selected in the list counts. Both end in a key of the list,
// so the rest of the method is the same for them.
void PainelOutraParte::SB_AddOutraParteClick()
{
    Tpastas& p = m_ctx.pastas();
    QString resposta;
    if (Cb_OutraParte->isVisible()) {
        const std::optional<QString> r = escolheOutraParte(QString());
        // Closing the picker and confirming an empty code both become kSemEscolha, which the focus
        // rules at the end test for.
        resposta = r && !r->trimmed().isEmpty() ? r->trimmed() : s(kSemEscolha);
        // The list is read again for the chosen code alone, and its first entry becomes the key.
        // When no party has that code the key is empty and the text stays unchanged.
        leLista(resposta);
        defineChave(m_lista.isEmpty() ? QString() : m_lista.first().descricao);
    }
    const QString chave = chaveLista();
    if (temPasta() && !chave.isEmpty()) editaPasta();
    // The whole entry is needed, not just the description, because AdicionaOutraParte builds the
    // new text from it.
    if (const ParteEscolhida* parte = chave.isEmpty() ? nullptr : parteDaChave()) {
        const QString memo = AdicionaOutraParte(texto(p.value(s("OutraParte"))), *parte);
        p.setValue(s("OutraParte"), memo);
    }
    // The focus.
    if (resposta != QLatin1String(kSemEscolha)) {
        // Reached after a choice in the picker and also in list mode, where resposta was never
        // filled. The first usable control gets the focus: the memo, then the list, then the
        // folder's description.
        if (memOutraParte->isEnabled() && memOutraParte->isVisible()) memOutraParte->setFocus();
        else if (DBLookupComboBox25->isEnabled() && DBLookupComboBox25->isVisible()) DBLookupComboBox25->setFocus();
        else if (auto* d = m_tela->findChild<QWidget*>(s("edtDescricaoPasta"))) d->setFocus();
    } else if (p.isEditing()) {
        // Nothing was chosen: the focus goes to the memo while the folder is edited, and otherwise
        // to the screen's BtOk if there is one.
        memOutraParte->setFocus();
    } else if (auto* ok = m_tela->findChild<QWidget*>(s("BtOk"))) {
        ok->setFocus();
    }
}

// Removes the party selected in the list or, with no selection, the last one named in the text.
void PainelOutraParte::SB_LimpaOutraParteClick()
{
    Tpastas& p = m_ctx.pastas();
    const QString chave = chaveLista();
    const QString memo = temPasta() ? texto(p.value(s("OutraParte"))) : QString();
    if (temPasta() && !chave.isEmpty()) {
        editaPasta();
        const ParteEscolhida* parte = parteDaChave();
        // When the selected key is no longer in m_lista, an empty code is passed and the
        // description alone identifies the party.
        p.setValue(s("OutraParte"), RetiraOutraParte(memo, chave, parte ? parte->codigo : QString()));
        // The selection is cleared, so pressing the button again without a new choice takes the
        // last party of the text.
        defineChave(QString());
        return;
    }
    // Without an open folder memo is empty, so this return also keeps the lines below from editing
    // a record that does not exist.
    if (memo.trimmed().isEmpty()) return;
    const std::optional<QString> resto = RetiraUltimaOutraParte(memo);
    editaPasta();
    // When no party is left the column is set to null instead of to an empty text.
    p.setValue(s("OutraParte"), resto ? QVariant(*resto) : QVariant());
}

// ------------------------------------------------------------------------ table mode

void PainelOutraParte::abreDialogoTabela(const char* nome)
{
    Tpastas& p = m_ctx.pastas();
    if (!temPasta()) return;
    // The code is copied before the window opens, because after the refresh another folder may be
    // current and the code is needed to find this one again.
    const QString pasta = texto(p.value(s("Codigo_Comp"))).trimmed();
    if (pasta.isEmpty()) return;
    TelaTabelaPartes* tabela = nullptr;
    QWidget* w = ui_common::createScreenWith(QString::fromLatin1(nome), m_tela, tabela);
    // tabela is used after this test because it is filled along with the window. prepara gives it
    // the folder before it is shown.
    if (!w) return;
    tabela->prepara(pasta);
    ui_common::showModal(w);
    // The rows may have changed what the folder shows.
    p.refresh();
    p.locate(s("Codigo_Comp"), pasta);
}

// The name is the key under which the window is looked up in the screen registry, so it has to
// match the registered name exactly.
void PainelOutraParte::btnEditarOutraParteClick() { abreDialogoTabela("TfrmOutraParte_Pasta"); }
void PainelOutraParte::btnEditarAdvOutraParteClick() { abreDialogoTabela("TfrmAdvOutraParte"); }

// ------------------------------------------------------------------------ coded other party

void PainelOutraParte::SpeedButton21Click()
{
    // Goes on when there is a folder or when a record is being edited, so a new folder can receive
    // a code too.
    if (!temPasta() && !m_ctx.pastas().isEditing()) return;
    editaPasta();
    DBEdit42->setFocus();
    const std::optional<QString> r = escolheOutraParte(DBEdit42->text());
    if (!r) return;
    // Closing the picker has already returned above and keeps the old code; an empty answer
    // arrives here and sets the column to null.
    m_ctx.pastas().setValue(s("OutraParte_Tab"), r->trimmed().isEmpty() ? QVariant() : QVariant(r->trimmed()));
}

void PainelOutraParte::SpbIncluiOutraParteClick()
{
    if (!ui_common::acessoPermitido(core::access::PastaStatus)) return;
    QWidget* w = ui_common::createScreen(s("TForm_OutraParte"), m_tela);
    if (!w) return;
    // The registry hands back the party the user confirmed.
    auto escolhido = std::make_shared<QString>();
    // The code is copied at the moment the dialog finishes, so it need not be read from the window
    // once showModal has returned. The lambda and this method share the string through the
    // pointer.
    if (auto* d = qobject_cast<QDialog*>(w))
        connect(d, &QDialog::finished, this, [d, escolhido](int) { *escolhido = d->property("codigoSelecionado").toString(); });
    ui_common::showModal(w);
    Tpastas& p = m_ctx.pastas();
    // The folder is tested after the window closes, not before it opens, so the registry can also
    // be used without a folder; the chosen code is then dropped.
    if (!p.isActive() || (p.isEmpty() && !p.isEditing())) return;
    editaPasta();
    if (escolhido->trimmed().isEmpty()) return;
    p.setValue(s("OutraParte_Tab"), escolhido->trimmed());
    DBEdit42->setFocus();
}

// Answers false just for a code that is not registered; without a folder or without a code there
// is nothing to check. For a registered code the description is copied to its field if the folder
// is being edited and the field exists and can be written.
bool PainelOutraParte::ValidaOutraParteTab()
{
    Tpastas& p = m_ctx.pastas();
    if (!p.isActive() || (p.isEmpty() && !p.isEditing())) return true;
    const QString codigo = texto(p.value(s("OutraParte_Tab"))).trimmed();
    if (codigo.isEmpty()) return true;
    db::Database db = p.database();
    const std::optional<QHash<QString, QVariant>> parte = BuscaOutraParteCadastrada(db, codigo);
    if (!parte) {
        ui::information(s("Código: ") + DBEdit42->text() + s(" não cadastrado."));
        // The focus goes back to the code so the user can correct it, provided that the edit can
        // take it.
        if (DBEdit42->isVisible() && DBEdit42->isEnabled()) DBEdit42->setFocus();
        return false;
    }
    // The description follows the code typed.
    if (db::Field* f = p.findField(s("Descricao_OutraParte_Tab")); f && p.isEditing() && !f->isReadOnly())
        f->setValue(parte->value(s("descricao")));
    return true;
}

// ------------------------------------------------------------------------ status line, involved party

void PainelOutraParte::btnAdicionaStatusClick()
{
    if (!temPasta() && !m_ctx.pastas().isEditing()) return;
    editaPasta();
    Tpastas& p = m_ctx.pastas();
    // Adds the text shown in the status list, not its code, as a new line: "AB" with "Réu"
    // selected becomes "AB", a line break and "Réu". Pressing the button twice adds the line
    // twice.
    p.setValue(s("OutraParte"), texto(p.value(s("OutraParte"))) + QLatin1Char('\n') + DBLCB_StatusOutraParte->currentText());
}

void PainelOutraParte::Spb_LimpaParteEnvolvidaClick()
{
    if (!temPasta() && !m_ctx.pastas().isEditing()) return;
    Tpastas& p = m_ctx.pastas();
    // The record must be in edit state before the column is set to null. The save that follows
    // works on the folder record itself, so the user does not have to confirm the folder for the
    // clearing to be stored.
    editaPasta();
    p.setValue(s("Cod_ParteEnvolvida"), QVariant());
    // The clearing is saved at once.
    core::GravaDataSet(p, s("Rirod_Pastas"));
}

} // namespace lavrix::folders
