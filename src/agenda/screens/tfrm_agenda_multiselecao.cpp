/*
 * Lists a set of deadlines and either delegates them to another lawyer or marks them as fulfilled,
 * in one batch. The rows live in m_linhas and the tree is a picture of them: mostraLinhas draws
 * the rows, and leMarcas copies the ticks back by position. A method that needs the ticks
 * therefore calls leMarcas first, and one that changes rows calls mostraLinhas afterwards.
 * Delegation takes two steps, a target set on the rows by AplicarClick and then ConfirmarClick,
 * while fulfilment runs directly from the ticks. Both batches go through executaLote.
 */
#include "agenda/screens/tfrm_agenda_multiselecao.h"

#include "agenda/data/consultasagenda.h"
#include "agenda/rules/cumprimentoprazo.h"
#include "agenda/rules/delegacaoprazo.h"
#include "agenda/rules/tagendas_backoffice.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/acesso.h"
#include "ui_common/regrastela.h"
#include "ui_common/screenregistry.h"
#include "ui_common/seletores.h"
#include "platform/text/texthelpers.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace lavrix::agenda {

namespace {

using ::lavrix::text::s;

// The values are column positions, so their order has to match the header labels in the
// constructor and the string list in mostraLinhas. A new column goes into all three at the same
// place.
enum ColunaMultiSelecao { ColID, ColIDResponsavel, ColInseridoPor, ColPrazoPara, ColPasta, ColPrazo, ColIDDelegar, ColDelegarPara,
              ColDescricaoPasta, ColCliente, ColCodMov, ColBackOffice };

// The logged user as the deadline rules see him, with the Mervot sector and unit.
UsuarioPrazo usuarioLogado()
{
    UsuarioPrazo u;
    u.login = core::session().userCode;
    u.advogado = core::session().lawyerCode;
    // An empty access code is refused here, before the permission lookup is asked.
    u.acesso = [](const QString& codigo) { return !codigo.isEmpty() && ui_common::acessoPermitido(codigo, false); };
    db::Database db = core::database();
    // For a lawyer without an assignment the sector, the unit and the rule flag keep the defaults
    // of UsuarioPrazo.
    if (const std::optional<LotacaoAdvogado> l = LotacaoDoAdvogado(db, u.advogado)) {
        u.setor = l->setor;
        u.unidade = l->unidade;
        u.novaRegraPrazos = l->novaRegraPrazos;
    }
    return u;
}

QIcon iconeMarca(MarcaLinha m, QWidget* w)
{
    switch (m) {
    case MarcaLinha::Atribuida: return w->style()->standardIcon(QStyle::SP_DialogApplyButton);
    case MarcaLinha::Recusada: return w->style()->standardIcon(QStyle::SP_DialogCancelButton);
    // Any other mark gives a null icon, so the row shows just its check box.
    default: return {};
    }
}

} // namespace

TFrm_Agenda_MultiSelecao::TFrm_Agenda_MultiSelecao(QWidget* parent) : QDialog(parent)
{
    setObjectName(s("Frm_Agenda_MultiSelecao"));
    setWindowTitle(s("Agenda multi-seleção"));
    auto* raiz = new QVBoxLayout(this);

    auto* topo = new QHBoxLayout;
    auto* grpAcao = new QGroupBox(s("Ação "));
    grpAcao->setObjectName(s("rgAcao"));
    auto* acao = new QHBoxLayout(grpAcao);
    rbDelegar = new QRadioButton(s("Delegar"));
    rbDelegar->setObjectName(s("rbDelegar"));
    rbCumprir = new QRadioButton(s("Cumprir"));
    rbCumprir->setObjectName(s("rbCumprir"));
    acao->addWidget(rbDelegar);
    acao->addWidget(rbCumprir);
    topo->addWidget(grpAcao);
    auto* btnMarcar = new QPushButton(s("Marcar Todos"));
    btnMarcar->setObjectName(s("btnMarcarTodos"));
    auto* btnDesmarcar = new QPushButton(s("Desmarcar Todos"));
    btnDesmarcar->setObjectName(s("btnDesmarcarTodos"));
    auto* btnInverter = new QPushButton(s("Inverter seleção"));
    btnInverter->setObjectName(s("btnInverterSelecao"));
    topo->addWidget(btnMarcar);
    topo->addWidget(btnDesmarcar);
    topo->addWidget(btnInverter);
    topo->addStretch();
    raiz->addLayout(topo);

    grpDelegar = new QGroupBox(s("Delegar prazo para : "));
    grpDelegar->setObjectName(s("grpDelegar"));
    auto* deleg = new QHBoxLayout(grpDelegar);
    edtCodigo = new QLineEdit;
    edtCodigo->setObjectName(s("edtCodigo"));
    edtCodigo->setMaximumWidth(140);
    btnLista = new QToolButton;
    btnLista->setObjectName(s("btnLista"));
    btnLista->setText(s("..."));
    lblNome = new QLabel;
    lblNome->setObjectName(s("lblNome"));
    deleg->addWidget(edtCodigo);
    deleg->addWidget(btnLista);
    deleg->addWidget(lblNome, 1);
    raiz->addWidget(grpDelegar);

    abas = new QTabWidget;
    abas->setObjectName(s("pcAbas"));
    lvPrazos = new QTreeWidget;
    lvPrazos->setObjectName(s("lvPrazos"));
    lvPrazos->setRootIsDecorated(false);
    lvPrazos->setHeaderLabels({s("ID"), s("IDResponsavel"), s("Inserido Por"), s("Prazo Para"), s("Pasta"), s("Prazo"),
                               s("IDDelegar"), s("Delegar Para"), s("Descrição Pasta"), s("Cliente"), s("CodMov"),
                               s("BackOffice")});
    // Lets AcaoMudou shrink the "Delegar Para" column to a single pixel; with the style's usual
    // minimum the column would stay wider.
    lvPrazos->header()->setMinimumSectionSize(1);
    lvPrazos->setColumnWidth(ColPrazo, 140);
    abas->addTab(lvPrazos, s("Prazos"));
    lvTotalizador = new QTreeWidget;
    lvTotalizador->setObjectName(s("lvTotalizador"));
    lvTotalizador->setRootIsDecorated(false);
    lvTotalizador->setHeaderLabels({s("IDRespo"), s("Responsável"), s("Quantídade")});
    lvTotalizador->setColumnWidth(1, 320);
    abas->addTab(lvTotalizador, s("Totalizador"));
    raiz->addWidget(abas, 1);

    auto* rodape = new QHBoxLayout;
    lblTotal = new QLabel(s("Total : "));
    lblTotal->setObjectName(s("lblTotal"));
    lblSelecionados = new QLabel(s("Selecionados : "));
    lblSelecionados->setObjectName(s("lblSelecionados"));
    pbProgresso = new QProgressBar;
    pbProgresso->setObjectName(s("pbProgresso"));
    pbProgresso->setValue(0);
    btnAplicar = new QPushButton(s("Aplicar"));
    btnAplicar->setObjectName(s("btnAplicar"));
    btnAplicar->setToolTip(s("Delegar prazo"));
    btnLimpar = new QPushButton(s("Limpar"));
    btnLimpar->setObjectName(s("btnLimpar"));
    btnLimpar->setToolTip(s("Limpar prazos delegados para os prazos selecionados"));
    btnConfirmar = new QPushButton(s("Confirmar"));
    btnConfirmar->setObjectName(s("btnConfirmar"));
    btnConfirmar->setToolTip(s("Confirmar delegação"));
    btnCumprir = new QPushButton(s("Cumprir Prazo"));
    btnCumprir->setObjectName(s("btnCumprirPrazo"));
    btnCumprir->setToolTip(s("Cumprir prazos selecionados"));
    rodape->addWidget(lblTotal);
    rodape->addWidget(lblSelecionados);
    rodape->addWidget(pbProgresso, 1);
    rodape->addWidget(btnAplicar);
    rodape->addWidget(btnLimpar);
    rodape->addWidget(btnConfirmar);
    rodape->addWidget(btnCumprir);
    raiz->addLayout(rodape);
    resize(1000, 560);

    // Switching the action toggles both buttons, so AcaoMudou can run twice. It reads both states
    // afresh each time and ends with the same result.
    ui::conecta(rbDelegar, &QRadioButton::toggled, this, [this] { AcaoMudou(); });
    ui::conecta(rbCumprir, &QRadioButton::toggled, this, [this] { AcaoMudou(); });
    ui::conecta(btnMarcar, &QPushButton::clicked, this, [this] { MarcarTodos(Qt::Checked); });
    ui::conecta(btnDesmarcar, &QPushButton::clicked, this, [this] { MarcarTodos(Qt::Unchecked); });
    ui::conecta(btnInverter, &QPushButton::clicked, this, [this] { InverterSelecao(); });
    ui::conecta(btnLista, &QToolButton::clicked, this, [this] { ListaAdvogadoClick(); });
    ui::conecta(edtCodigo, &QLineEdit::returnPressed, this, [this] { ListaAdvogadoClick(); });
    // Leaving the field looks the typed code up, except when the focus went to the "..." button,
    // whose chooser fills in code and name itself.
    ui::conecta(edtCodigo, &QLineEdit::editingFinished, this, [this] {
        if (!btnLista->hasFocus()) CodigoSaiu();
    });
    ui::conecta(btnAplicar, &QPushButton::clicked, this, [this] { AplicarClick(); });
    ui::conecta(btnLimpar, &QPushButton::clicked, this, [this] { LimparClick(); });
    ui::conecta(btnConfirmar, &QPushButton::clicked, this, [this] { ConfirmarClick(); });
    ui::conecta(btnCumprir, &QPushButton::clicked, this, [this] { CumprirPrazoClick(); });
    // The counters are visible only while "Cumprir" is chosen, so ticks made under "Delegar" stay
    // in the tree until a method calls leMarcas.
    connect(lvPrazos, &QTreeWidget::itemChanged, this, [this] {
        if (rbCumprir->isChecked()) ui::executa(this, [&] { contadores(); });
    });
    // Neither action is chosen yet, so this first call hides the controls of both and leaves the
    // list and the tick buttons.
    AcaoMudou();
    ui_common::AplicaRegrasTela(this);
}

// Returns false, after telling the user, when no row was loaded; the caller then has to discard
// the dialog.
bool TFrm_Agenda_MultiSelecao::Abre(const QList<int>& idents)
{
    db::Database db = core::database();
    m_linhas = CarregaMultiSelecao(db, idents);
    if (m_linhas.isEmpty()) {
        ui::warning(s("Nenhum registro encontrado, favor filtrar primeiro os prazos !"));
        return false;
    }
    // The tree must be drawn before contadores, which reads the ticks back from it into the new
    // rows.
    mostraLinhas();
    totaliza();
    contadores();
    return true;
}

void TFrm_Agenda_MultiSelecao::mostraLinhas()
{
    // Without the blocker, setting up an item under "Cumprir" would fire itemChanged and so
    // contadores and leMarcas. A row with marcada true would be read back from its new, still
    // unticked item and lose its tick before setCheckState used it.
    const QSignalBlocker bloqueio(lvPrazos);
    lvPrazos->clear();
    const bool delegando = rbDelegar->isChecked();
    for (const LinhaMultiSelecao& l : m_linhas) {
        auto* item = new QTreeWidgetItem(lvPrazos, QStringList{l.id, l.idResponsavel, l.inseridoPor, l.prazoPara, l.pasta,
                                                               l.prazo, l.idDelegar, l.delegarPara, l.descricaoPasta,
                                                               l.cliente, l.codMov, l.backOffice});
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(ColID, l.marcada ? Qt::Checked : Qt::Unchecked);
        if (delegando) item->setIcon(ColID, iconeMarca(l.marca, this));
    }
}

// The checks of the list go back into the rows.
void TFrm_Agenda_MultiSelecao::leMarcas()
{
    // Item i stands for row i, so the tree must not be sorted or filtered by itself. The double
    // bound covers a tree that holds fewer items than there are rows.
    for (int i = 0; i < m_linhas.size() && i < lvPrazos->topLevelItemCount(); ++i)
        m_linhas[i].marcada = lvPrazos->topLevelItem(i)->checkState(ColID) == Qt::Checked;
}

void TFrm_Agenda_MultiSelecao::totaliza()
{
    lvTotalizador->clear();
    for (const LinhaTotalizador& t : Totaliza(m_linhas))
        new QTreeWidgetItem(lvTotalizador, QStringList{t.idRespo, t.responsavel, QString::number(t.quantidade)});
}

void TFrm_Agenda_MultiSelecao::contadores()
{
    // The count is taken from the rows, so the ticks are fetched first. With 5 rows and 2 ticked
    // the labels read "Total : 5" and "Selecionados : 2".
    leMarcas();
    const auto marcadas = std::count_if(m_linhas.begin(), m_linhas.end(), [](const auto& l) { return l.marcada; });
    lblTotal->setText(s("Total : ") + QString::number(m_linhas.size()));
    lblSelecionados->setText(s("Selecionados : ") + QString::number(marcadas));
}

void TFrm_Agenda_MultiSelecao::AcaoMudou()
{
    const bool delegando = rbDelegar->isChecked();
    const bool cumprindo = rbCumprir->isChecked();
    grpDelegar->setVisible(delegando);
    btnAplicar->setVisible(delegando);
    btnLimpar->setVisible(delegando);
    btnConfirmar->setVisible(delegando);
    // Index 1 is "Totalizador", the second tab added in the constructor; it counts by responsible
    // lawyer and is shown for delegation only.
    abas->setTabVisible(1, delegando);
    btnCumprir->setVisible(cumprindo);
    lblTotal->setVisible(cumprindo);
    lblSelecionados->setVisible(cumprindo);
    // The ticks are saved before mostraLinhas clears the tree, so they survive a change of action.
    // The redraw is needed because the mark icons appear only under "Delegar".
    leMarcas();
    mostraLinhas();
    lvPrazos->setColumnWidth(ColID, delegando ? 100 : 70);
    // The column is narrowed and not hidden, which works through the minimum section size of 1 set
    // in the constructor.
    lvPrazos->setColumnWidth(ColDelegarPara, cumprindo ? 1 : 220);
    if (cumprindo) contadores();
}

void TFrm_Agenda_MultiSelecao::MarcarTodos(Qt::CheckState estado)
{
    for (int i = 0; i < lvPrazos->topLevelItemCount(); ++i) lvPrazos->topLevelItem(i)->setCheckState(ColID, estado);
    if (rbCumprir->isChecked()) contadores();
}

void TFrm_Agenda_MultiSelecao::InverterSelecao()
{
    for (int i = 0; i < lvPrazos->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = lvPrazos->topLevelItem(i);
        item->setCheckState(ColID, item->checkState(ColID) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }
    if (rbCumprir->isChecked()) contadores();
}

QString TFrm_Agenda_MultiSelecao::nomeDoCodigo(const QString& codigo, bool* existe)
{
    db::Database db = core::database();
    const QVariant nome = NomeDoAdvogado(db, codigo);
    // An invalid value means that no lawyer has this code. A lawyer whose name is empty still
    // counts as existing, which the returned text alone could not show.
    if (existe) *existe = nome.isValid();
    return nome.toString();
}

void TFrm_Agenda_MultiSelecao::ListaAdvogadoClick()
{
    ui_common::PedidoSeletor pedido;
    pedido.operacao = s("IniciaAdvAgenda");
    pedido.atual = edtCodigo->text();
    const std::optional<QString> escolhido = ui_common::escolheCodigos(pedido);
    // No value leaves code and name as they were. An empty choice is different: it clears both,
    // without a lookup.
    if (!escolhido) return;
    edtCodigo->setText(*escolhido);
    lblNome->setText(escolhido->isEmpty() ? QString() : nomeDoCodigo(*escolhido));
}

// The typed code is looked up exactly and the name shown follows it, so the
// question of "Aplicar" always names the lawyer the rows will go to.
void TFrm_Agenda_MultiSelecao::CodigoSaiu()
{
    // An unknown code stays in the field for correction, but its label is emptied so that no
    // earlier name remains beside it.
    bool existe = false;
    const QString nome = edtCodigo->text().isEmpty() ? QString() : nomeDoCodigo(edtCodigo->text(), &existe);
    lblNome->setText(existe ? nome : QString());
}

void TFrm_Agenda_MultiSelecao::AplicarClick()
{
    // Brings the label up to date before its text goes into the question.
    CodigoSaiu();
    if (!ui::confirm(s("Todos os prazos selecionados serão delegados para o responsável ") + lblNome->text() + s("\n") +
                         s("Deseja continuar ?"),
                     s("Delegar"), ui::PromptKind::Warning))
        return;
    bool existe = false;
    const QString codigo = edtCodigo->text();
    const QString nome = nomeDoCodigo(codigo, &existe);
    // The label cannot tell an unknown code from a lawyer without a name, so the code is looked up
    // again. If it does not exist, the rows stay untouched even after a yes.
    if (!existe) return;
    leMarcas();
    db::Database db = core::database();
    TAgendas_BackOffice bo(db, usuarioLogado());
    // AplicaDelegacao works on the rows and gets the price through this callback. The callback
    // borrows bo and must not be kept beyond this call.
    AplicaDelegacao(m_linhas, codigo, nome, [&](int ident, const QString& c) { return bo.PrecoServico(ident, c); });
    edtCodigo->clear();
    lblNome->clear();
    mostraLinhas();
    totaliza();
}

void TFrm_Agenda_MultiSelecao::LimparClick()
{
    CodigoSaiu();
    const QString codigo = edtCodigo->text();
    // The code field decides the scope. Empty, the question speaks of the selected deadlines;
    // filled, of all deadlines of that lawyer. LimpaDelegacao receives the same code.
    const QString pergunta = codigo.isEmpty()
                                 ? s("Todos os prazos selecionados terão a delegação canceladas ")
                                 : s("Todos os prazos do responsável ") + lblNome->text() + s(" terão a delegação canceladas ");
    leMarcas();
    if (ui::confirm(pergunta + s("\n") + s("Deseja continuar ?"), s("Cancelar Delegação"), ui::PromptKind::Warning))
        LimpaDelegacao(m_linhas, codigo);
    // Ticks are cleared after either answer, since the loop stands outside the condition. It must
    // follow LimpaDelegacao, which is handed the ticked rows, and precede the redraw.
    for (LinhaMultiSelecao& l : m_linhas) l.marcada = false;
    mostraLinhas();
    totaliza();
}

void TFrm_Agenda_MultiSelecao::ConfirmarClick()
{
    // What counts here is a target in idDelegar, not a tick: a row that got its target earlier and
    // was unticked since still lets the batch start.
    if (std::none_of(m_linhas.begin(), m_linhas.end(), [](const auto& l) { return !l.idDelegar.isEmpty(); })) {
        ui::warning(s("Nenhum prazo selecionado para delegar !"));
        return;
    }
    if (!ui::confirm(s("Deseja realmente confirmar a delegação de prazos ?"), s("** ATENÇÃO **"))) return;
    leMarcas();
    pbProgresso->setRange(0, int(m_linhas.size()));
    db::Database db = core::database();
    OpcoesDelegacao opcoes;
    opcoes.instalacao = core::datamGer().instalacao();
    opcoes.usuario = usuarioLogado();
    // The lambdas hold db and opcoes by reference. That works because executaLote runs the batch
    // to its end before it returns.
    executaLote([&](const std::function<void(int)>& progresso) {
        return ConfirmaDelegacao(
            m_linhas, [&](int ident, const QString& alvo) { return DelegaPrazoLote(db, ident, alvo, true, opcoes); },
            progresso);
    });
}

// Runs a batch with the progress bar; a failure is told and the dialog
// stays, success closes it. The rows are shown again in either case.
void TFrm_Agenda_MultiSelecao::executaLote(
    const std::function<ResultadoLote(const std::function<void(int)>&)>& lote)
{
    ResultadoLote r;
    try {
        r = lote([this](int n) { pbProgresso->setValue(n); });
    } catch (...) {
        // The bar and the list are restored before the exception goes on to the caller. Without
        // the rethrow, the code below would judge a result the batch never delivered.
        pbProgresso->setValue(0);
        mostraLinhas();
        throw;
    }
    pbProgresso->setValue(0);
    mostraLinhas();
    // A value of zero or more in falha reports a failure, and a negative one means the whole batch
    // went through.
    if (r.falha >= 0) {
        ui::warning(r.mensagem);
        return;
    }
    accept();
}

void TFrm_Agenda_MultiSelecao::CumprirPrazoClick()
{
    if (!ui::confirm(s("Deseja realmente cumprir os prazos selecionados ?"), s("** ATENÇÃO **"))) return;
    // Ticks are read before the test for an empty selection and before the batch, since both look
    // at the rows and not at the tree.
    leMarcas();
    pbProgresso->setRange(0, int(m_linhas.size()));
    if (std::none_of(m_linhas.begin(), m_linhas.end(), [](const auto& l) { return l.marcada; })) {
        ui::warning(s("Nenhum prazo selecionado para cumprir !"));
        return;
    }
    db::Database db = core::database();
    OpcoesCumprimento opcoes;
    opcoes.instalacao = core::datamGer().instalacao();
    opcoes.usuario = usuarioLogado();
    executaLote([&](const std::function<void(int)>& progresso) {
        // Called with one deadline at a time. The message is handed back through motivo and the
        // return value says whether the deadline was written, so the batch can report the reason
        // for a failure.
        return CumpreLote(
            m_linhas,
            [&](int ident, const QString& codMov, QString& motivo) {
                EntradaCumprimento e;
                e.ident = ident;
                e.codMov = codMov;
                e.silencioso = true;
                const ResultadoCumprimento rc = CumprePrazo(db, e, opcoes);
                motivo = rc.mensagem;
                return rc.gravado;
            },
            progresso);
    });
}

void registraMultiSelecao()
{
    ui_common::registerScreen(s("TFrm_Agenda_MultiSelecao"), [](QWidget* parent, const ui_common::ScreenRequest& pedido) -> QWidget* {
        QList<int> numeros;
        // The deadline numbers arrive as text in the request. "Abre(12, x,,15)" yields 12 and 15:
        // the empty part is skipped by the split, and "x" fails the conversion, as would a number
        // too large for int. Text of another form leaves the list empty.
        const QRegularExpressionMatch m = QRegularExpression(s("^\\s*Abre\\((.*)\\)\\s*$")).match(pedido.entry);
        if (m.hasMatch())
            for (const QString& n : m.captured(1).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
                bool ok = false;
                const int v = n.trimmed().toInt(&ok);
                if (ok) numeros << v;
            }
        auto* tela = new TFrm_Agenda_MultiSelecao(parent);
        tela->setAttribute(Qt::WA_DeleteOnClose);
        if (!tela->Abre(numeros)) {
            // The dialog was never shown or closed, so WA_DeleteOnClose does not apply and it is
            // deleted by hand. The null result tells the registry that there is no screen.
            delete tela;
            return nullptr;
        }
        return tela;
    });
}

} // namespace lavrix::agenda
