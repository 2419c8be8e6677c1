/*
 * Collects the data for paying a set of selected expenses, checks it and passes it to the rules
 * that write the payment. prcDefineDados has to run first: it stores m_inicio and m_perfil, on
 * which the layout, the checks and the pickers depend. gerarClick takes a snapshot through
 * campos(), runs the checks and questions, and ends in one of three ways: transfers between
 * accounts, one payment per sector, or a single payment. estornoClick starts from the same
 * snapshot but has its own checks and leaves the window open. m_tipoLancamento, kept by the layout
 * and by validaTipoLancamento, decides whether the party picker offers suppliers or clients.
 */
#include "expenses/screens/tfrmdados_debite.h"

#include "core/access/access.h"
#include "core/access/accesscodes.h"
#include "core/datamodule/fechamento.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/money/retencoes.h"
#include "core/money/valormoeda.h"
#include "core/routines/contadores.h"
#include "core/routines/datas.h"
#include "core/session.h"
#include "expenses/data/gravacaodadosdebite.h"
#include "expenses/rules/dadosdebite.h"
#include "platform/db/dberror.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/camposobrigatorios.h"
#include "ui_common/listarestrita.h"
#include "ui_common/pickers/tform_entrcad.h"
#include "ui_common/regrastela.h"
#include "ui_common/pickers/tform_entrfin.h"
#include "ui_common/screenregistry.h"
#include "ui_common/search/pesquisas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringListModel>
#include <QToolButton>
#include <QVBoxLayout>

namespace lavrix::expenses {

using ::lavrix::text::s;

namespace {

// The object name matters beyond styling: a refused check names its field by this string, and
// findChild uses it to move the focus there. The minimum width is three quarters of the maximum,
// so 160 gives 120 and 80 gives 60.
QLineEdit* campoDadosDebite(QWidget* pai, const char* nome, int largura = 160)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(s(nome));
    e->setMaximumWidth(largura);
    e->setMinimumWidth(largura * 3 / 4);
    return e;
}

// Qt makes push buttons in a dialog auto-default, so Enter could press whichever has the focus.
// With that off, Enter is left to btnGerar, the one button set as default.
QPushButton* botaoDadosDebite(QWidget* pai, const char* nome, const QString& texto)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(s(nome));
    b->setAutoDefault(false);
    return b;
}

QToolButton* seletorDadosDebite(QWidget* pai, const char* nome, const QString& texto = QStringLiteral("..."))
{
    auto* b = new QToolButton(pai);
    b->setObjectName(s(nome));
    b->setText(texto);
    return b;
}

// Text that does not convert gives a null QDate and no message, so a caller has to check the field
// or the result itself.
QDate dataDigitada(const QLineEdit* e)
{
    const auto d = core::TextoParaDataHora(e->text().trimmed());
    return d ? d->date() : QDate();
}

// The settings row read again after a generation: counters and settings
// another user changed meanwhile are seen.
void releSistemaDadosDebite()
{
    core::TDatam_Ger& dm = core::datamGer();
    if (dm.TSistema().isActive()) dm.RefreshSistema();
}

// The look-ups of the checks on the program's connection.
class ConsultasBancoDadosDebite : public ConsultasDadosDebite {
public:
    // Keeps the client of the selection, so that the checks can ask for the client's bank account
    // by currency alone without knowing which client it is.
    explicit ConsultasBancoDadosDebite(QString cliente) : m_cliente(std::move(cliente)) {}
    QString tipoDoLancamento(const QString& t) override { return TipoDoLancamentoDebite(core::database(), t); }
    bool existeCliFor(const QString& c, const QString& tipo) override { return ExisteCliFor(core::database(), c, tipo); }
    // A currency of std::nullopt means the account is looked up without regard to currency, as
    // geraTransferencias does when the program works with one currency.
    QString contaBancariaCliente(const std::optional<QString>& moeda) override
    {
        return ContaBancariaCliente(core::database(), m_cliente, moeda);
    }
    bool contaNaMoeda(const QString& moeda, const QString& conta) override
    {
        return ContaNaMoeda(core::database(), moeda, conta);
    }
    // Unlike the other look-ups, this one goes through the shared entry form and not straight to
    // the database.
    QString confereTipoLancamento(const QString& t) override { return ui_common::Form_entrFin().AskLan(t, true); }

private:
    QString m_cliente;
};

} // namespace

TFrmDados_Debite::TFrmDados_Debite(QWidget* parent) : QDialog(parent)
{
    setObjectName(s("FrmDados_Debite"));
    setWindowTitle(s("Dados a serem gerados para CP/CR"));
    auto* v = new QVBoxLayout(this);
    v->addWidget(montaCampos());
    v->addWidget(montaOpcoes());
    auto* botoes = new QHBoxLayout;
    btnGerar = botaoDadosDebite(this, "btnGerar", s("&Gerar"));
    btnGerar->setDefault(true);
    btnEstornar = botaoDadosDebite(this, "btnEstornar", s("Estornar Saldo"));
    btnCancela = botaoDadosDebite(this, "btnCancela", s("&Cancela"));
    btnSair = botaoDadosDebite(this, "btnSair", s("&Sair"));
    botoes->addStretch();
    for (QPushButton* b : {btnGerar, btnEstornar, btnCancela, btnSair}) botoes->addWidget(b);
    v->addLayout(botoes);

    // Has to follow montaCampos, montaOpcoes and the buttons, since the screen rules work on the
    // controls that already exist in the window.
    ui_common::AplicaRegrasTela(this);
    ui::conecta(btnGerar, &QPushButton::clicked, this, [this] { gerarClick(); });
    ui::conecta(btnEstornar, &QPushButton::clicked, this, [this] { estornoClick(); });
    ui::conecta(btnCancela, &QPushButton::clicked, this, [this] { cancelaClick(); });
    ui::conecta(btnSair, &QPushButton::clicked, this, [this] { reject(); });
    ui::conecta(btnNumerarGeral, &QPushButton::clicked, this, [this] { numeraClick("CPR"); });
    ui::conecta(btnNumerarFatura, &QPushButton::clicked, this, [this] { numeraClick("FAT"); });
    // setText does not emit editingFinished, so the signal is sent by hand and a picked type goes
    // through the same validation as a typed one. textEdited is not sent, so picking a type leaves
    // edCliFor as it is.
    ui::conecta(btnTipoLan, &QToolButton::clicked, this, [this] {
        edTipoLan->setText(ui_common::Form_entrFin().IniciaLan(edTipoLan->text()));
        Q_EMIT edTipoLan->editingFinished();
    });
    ui::conecta(btnCentro, &QToolButton::clicked, this, [this] {
        edCentro->setText(ui_common::Form_entrFin().IniciaSetAtivos(edCentro->text()));
        edCentro->setFocus();
    });
    ui::conecta(btnCliFor, &QToolButton::clicked, this, [this] { escolheCliFor(); });
    ui::conecta(btnPortador, &QToolButton::clicked, this, [this] { escolheBanco(edPortador, true); });
    ui::conecta(btnDestino, &QToolButton::clicked, this, [this] { escolheBanco(edDestino, false); });
    // Both buttons open the same bank registry. Access is tested before the screen is created, and
    // if no screen comes back the click does nothing.
    for (QToolButton* b : {SB_CadBanco, SB_CadBancoDestino})
        ui::conecta(b, &QToolButton::clicked, this, [this] {
            if (!core::VerificaAcesso(core::access::MenuBancos1)) return;
            if (QWidget* w = ui_common::createScreen(s("TForm_Ban"), this, s("inicia"))) ui_common::showModal(w);
        });
    ui::conecta(btnLimpaUnidade, &QPushButton::clicked, this, [this] { cbUnidade->setCurrentText(QString()); });
    // Typing filters the offered units; leaving the lookup lifts the filter.
    ui::conecta(cbUnidade->lineEdit(), &QLineEdit::textEdited, this, [this] {
        // The model is filled on the first keystroke only; while it has rows, further typing just
        // narrows them. The cast holds because montaCampos creates cbUnidade as a ListaRestrita.
        if (m_unidadesDigitadas->rowCount() == 0)
            m_unidadesDigitadas->setStringList(static_cast<ui_common::ListaRestrita*>(cbUnidade)->textosOferecidos());
    });
    // Emptying the model also makes the next round of typing read the offered units afresh.
    ui::conecta(cbUnidade->lineEdit(), &QLineEdit::editingFinished, this,
                [this] { m_unidadesDigitadas->setStringList({}); });
    // One unit for the whole payment and the expenses' own units exclude each other, so ticking
    // the box clears and locks the lookup. Unticking unlocks it only for a user who may work with
    // all units.
    ui::conecta(chkUnidadesOriginais, &QCheckBox::toggled, this, [this](bool on) {
        if (on) cbUnidade->setCurrentText(QString());
        cbUnidade->setEnabled(!on && core::session().allUnits);
    });
    // Original units are offered only together with original centres. The box is unticked before
    // it is hidden because campos() reads its state without asking whether it can be seen.
    ui::conecta(chkCentrosOriginais, &QCheckBox::toggled, this, [this](bool on) {
        if (!on) chkUnidadesOriginais->setChecked(false);
        chkUnidadesOriginais->setVisible(on);
    });
    // textEdited fires for typing only, so the texts set by prcDefineDados, the layout or the
    // picker do not clear the party.
    ui::conecta(edTipoLan, &QLineEdit::textEdited, this, [this] {
        if (m_perfil.limpaCliForAoDigitarTipo) edCliFor->clear();
    });
    // Leaving "Doc.": the destination bank by the document type, then the
    // layout again (the transfer box has the last word).
    ui::conecta(edTipoDoc, &QLineEdit::editingFinished, this, [this] {
        mostraDestino(edTipoDoc->text().trimmed() == u"TRANSF");
        aplicaLayout();
    });
    // Leaving either field validates the entry type again, which also refreshes m_tipoLancamento
    // and the caption of the party row.
    for (QLineEdit* e : {edTipoLan, edPortador})
        ui::conecta(e, &QLineEdit::editingFinished, this, [this] { validaTipoLancamento(); });
}

TFrmDados_Debite::~TFrmDados_Debite() = default;

// Builds the form row by row. Rows that the layout can hide also leave behind their index and the
// list of their widgets, which aplicaLayout and mostraDestino use later.
QWidget* TFrmDados_Debite::montaCampos()
{
    auto* w = new QWidget(this);
    auto* f = new QFormLayout(w);
    m_formulario = f;
    // Returns the row's label together with its controls, so a caller that keeps the list can show
    // or hide the whole row. Through legenda it also hands out the label when the caption changes
    // at run time.
    const auto linha = [&](const QString& rotulo, QList<QWidget*> controles, QLabel** legenda = nullptr) {
        auto* h = new QHBoxLayout;
        for (QWidget* c : controles) h->addWidget(c);
        h->addStretch();
        auto* l = new QLabel(rotulo, w);
        if (legenda) *legenda = l;
        f->addRow(l, h);
        controles.prepend(l);
        return controles;
    };
    edTipoDoc = campoDadosDebite(w, "edTipoDoc", 80);
    edNumero = campoDadosDebite(w, "edNumero", 120);
    btnNumerarGeral = botaoDadosDebite(w, "btnNumerarGeral", s("Numerar Geral"));
    btnNumerarFatura = botaoDadosDebite(w, "btnNumerarFatura", s("Numerar Fatura"));
    linha(s("Doc."), {edTipoDoc, new QLabel(s("Número"), w), edNumero, btnNumerarGeral, btnNumerarFatura});
    edTipoLan = campoDadosDebite(w, "edTipoLan");
    btnTipoLan = seletorDadosDebite(w, "btnTipoLan");
    linha(s("Tipo Lançamento"), {edTipoLan, btnTipoLan});
    edCentro = campoDadosDebite(w, "edCentro");
    btnCentro = seletorDadosDebite(w, "btnCentro");
    linha(s("Centro"), {edCentro, btnCentro});
    edTipoDocOr = campoDadosDebite(w, "edTipoDocOr", 80);
    edNumDocOr = campoDadosDebite(w, "edNumDocOr", 120);
    edNotaFiscal = campoDadosDebite(w, "edNotaFiscal", 120);
    // rowCount() read before the row is added is the index the new row will get: with the three
    // rows above it is 3, and the bank and destination rows that follow get 4 and 5. A row added
    // higher up shifts these by itself.
    m_linhaOrigem = f->rowCount();
    m_origem = linha(s("Tipo"), {edTipoDocOr, new QLabel(s("Número"), w), edNumDocOr, new QLabel(s("Nota Fiscal"), w),
                                 edNotaFiscal});
    edPortador = campoDadosDebite(w, "edPortador");
    btnPortador = seletorDadosDebite(w, "btnPortador");
    SB_CadBanco = seletorDadosDebite(w, "SB_CadBanco", s("Cadastrar"));
    m_linhaPortador = f->rowCount();
    m_portador = linha(s("Portador"), {edPortador, btnPortador, SB_CadBanco}, &lblPortador);
    edDestino = campoDadosDebite(w, "edDestino");
    btnDestino = seletorDadosDebite(w, "btnDestino");
    SB_CadBancoDestino = seletorDadosDebite(w, "SB_CadBancoDestino", s("Cadastrar"));
    m_linhaDestino = f->rowCount();
    m_destino = linha(s("Banco Destino"), {edDestino, btnDestino, SB_CadBancoDestino}, &lblDestino);
    edData = campoDadosDebite(w, "edData", 100);
    // In a Qt input mask 0 allows a digit but does not require it, so a half-filled date can still
    // be left in the field. dataDigitada and the field checks have to deal with that.
    edData->setInputMask(s("00/00/0000;_"));
    linha(s("Data de Vencimento"), {edData}, &lblData);
    edCompetencia = campoDadosDebite(w, "edCompetencia", 100);
    edCompetencia->setInputMask(s("00/00/0000;_"));
    linha(s("Data de Competência"), {edCompetencia});
    edCliFor = campoDadosDebite(w, "edCliFor");
    btnCliFor = seletorDadosDebite(w, "btnCliFor");
    m_linhaCliFor = f->rowCount();
    m_cliFor = linha(s("Fornecedor ( Advogado )"), {edCliFor, btnCliFor}, &lblCliFor);
    // Dropped down or typed into, the lookup offers only the active units the
    // user's rule allows; otherwise it holds every unit, so a pre-filled one
    // keeps its code.
    auto* unidades = new ui_common::ListaRestrita(w);
    ui_common::restringeUnidadesAtivas(unidades);
    cbUnidade = unidades;
    cbUnidade->setObjectName(s("cbUnidade"));
    // Has to come before setCompleter and before the constructor's use of lineEdit(): a combo box
    // that is not editable has no line edit to attach either to.
    cbUnidade->setEditable(true);
    // Typed text that is not in the list stays in the edit and is not added as a new unit.
    cbUnidade->setInsertPolicy(QComboBox::NoInsert);
    cbUnidade->setMinimumWidth(160);
    // Takes the place of the combo box's own completion. It starts empty and is filled by the
    // textEdited handler in the constructor, so the popup shows just the units on offer.
    m_unidadesDigitadas = new QStringListModel(cbUnidade);
    auto* completa = new QCompleter(m_unidadesDigitadas, cbUnidade);
    completa->setCaseSensitivity(Qt::CaseInsensitive);
    completa->setCompletionMode(QCompleter::PopupCompletion);
    cbUnidade->setCompleter(completa);
    btnLimpaUnidade = botaoDadosDebite(w, "btnLimpaUnidade", s("Limpar"));
    linha(s("Unidade"), {cbUnidade, btnLimpaUnidade});
    edObs = new QPlainTextEdit(w);
    edObs->setObjectName(s("edObs"));
    edObs->setMaximumHeight(80);
    f->addRow(s("Observação"), edObs);
    return w;
}

// Builds the options under the fields. The two radio buttons share the parent w, which is what
// makes Qt treat them as one exclusive pair.
QWidget* TFrmDados_Debite::montaOpcoes()
{
    auto* w = new QWidget(this);
    auto* v = new QVBoxLayout(w);
    const auto caixa = [&](const char* nome, const QString& texto) {
        auto* c = new QCheckBox(texto, w);
        c->setObjectName(s(nome));
        v->addWidget(c);
        return c;
    };
    chkUsarObs = caixa("chkUsarObs", s("Usar a observação dos debites"));
    chkCentrosOriginais = caixa("chkCentrosOriginais", s("Usar centros originais dos debites"));
    chkUnidadesOriginais = caixa("chkUnidadesOriginais", s("Usar unidades originais dos debites"));
    // Appears when chkCentrosOriginais is ticked, by the user or by prcDefineDados, since both
    // raise the toggled signal.
    chkUnidadesOriginais->setVisible(false);
    rbValorAdvogado = new QRadioButton(s("Gerar CP/CR com valor do advogado"), w);
    rbValorAdvogado->setObjectName(s("rbValorAdvogado"));
    rbValorAdvogado->setChecked(true);
    rbValorCliente = new QRadioButton(s("Gerar CP/CR com valor do cliente"), w);
    rbValorCliente->setObjectName(s("rbValorCliente"));
    v->addWidget(rbValorAdvogado);
    v->addWidget(rbValorCliente);
    chkTransferencia = caixa("chkTransferencia", s("Utiliza transferência entre contas"));
    // For display only: the caller decides through prcDefineDados whether this is a transfer, and
    // the code reads m_inicio.transferencia, not this box.
    chkTransferencia->setEnabled(false);
    // Its own container: its state is kept per user.
    auto* pnlReter = new QWidget(w);
    // The same name is passed to GravaFiltrosPesquisa in done(); the two have to stay equal for
    // the state to be saved.
    pnlReter->setObjectName(s("pnlReter"));
    auto* lr = new QHBoxLayout(pnlReter);
    lr->setContentsMargins(0, 0, 0, 0);
    chkReter = new QCheckBox(s("Reter impostos"), pnlReter);
    chkReter->setObjectName(s("chkReter"));
    lr->addWidget(chkReter);
    v->addWidget(pnlReter);
    return w;
}

// Has to be called before the window is used. Optional values override a default only when the
// caller gives them, and the layout comes last because it works on the texts set here.
void TFrmDados_Debite::prcDefineDados(const InicioDadosDebite& inicio)
{
    m_inicio = inicio;
    core::TDatam_Ger& dm = core::datamGer();
    m_perfil = PerfilDadosDebiteDe(dm.instalacao());
    // The general setting gives the starting state, and a value from the caller replaces it on the
    // next line.
    chkUsarObs->setChecked(dm.sistemaLogico(s("TransConta")));
    if (inicio.usarObservacao) chkUsarObs->setChecked(*inicio.usarObservacao);
    if (inicio.usarCentrosOriginais) chkCentrosOriginais->setChecked(*inicio.usarCentrosOriginais);
    chkTransferencia->setChecked(inicio.transferencia);
    // A transfer works with the client's amount, so the choice is made here and both radio buttons
    // are hidden.
    if (inicio.transferencia) {
        rbValorCliente->setChecked(true);
        rbValorAdvogado->setVisible(false);
        rbValorCliente->setVisible(false);
    }
    if (inicio.fornecedorCliente) edCliFor->setText(*inicio.fornecedorCliente);
    if (inicio.data) edData->setText(inicio.data->toString(s("dd/MM/yyyy")));
    if (inicio.tipoLancamento) edTipoLan->setText(*inicio.tipoLancamento);
    if (inicio.numeroDocumento) edNumero->setText(*inicio.numeroDocumento);
    const core::Session& sessao = core::session();
    for (const QString& u : UnidadesDadosDebite(core::database())) cbUnidade->addItem(u, u);
    // The box is editable, so a unit missing from the list is still shown as text. Without a unit
    // from the caller, the session's own unit is used, and only a user with access to all units
    // can change it.
    cbUnidade->setCurrentText(inicio.unidade.value_or(sessao.unit));
    cbUnidade->setEnabled(sessao.allUnits);
    btnLimpaUnidade->setEnabled(sessao.allUnits);
    edCompetencia->setText(QDate::currentDate().toString(s("dd/MM/yyyy")));
    aplicaLayout();
    edTipoLan->setFocus();
}

// Applies the layout for the current mode. It runs at the start and again after "Doc." is left, so
// what it sets here overrides earlier visibility and captions.
void TFrmDados_Debite::aplicaLayout()
{
    const LayoutDadosDebite l =
        LayoutDoDadosDebite(m_inicio.modoCPR, m_inicio.transferencia, m_inicio.glosa, m_perfil.bancosPorDono);
    lblData->setText(l.legendaData);
    lblPortador->setText(l.legendaPortador);
    lblDestino->setText(l.legendaDestino);
    for (QWidget* c : m_origem) c->setVisible(l.documentoOrigemVisivel);
    for (QWidget* c : m_portador) c->setVisible(l.portadorVisivel);
    mostraDestino(l.destinoVisivel);
    for (QWidget* c : m_cliFor) c->setVisible(l.cliForVisivel);
    // Hidden rows take no room.
    m_formulario->setRowVisible(m_linhaOrigem, l.documentoOrigemVisivel);
    m_formulario->setRowVisible(m_linhaPortador, l.portadorVisivel);
    m_formulario->setRowVisible(m_linhaCliFor, l.cliForVisivel);
    // gerarClick reads only whether the box is ticked, so it has to be unticked before it
    // disappears; otherwise taxes would be withheld by an option nobody can see.
    if (!l.reterVisivel) chkReter->setChecked(false);
    chkReter->setVisible(l.reterVisivel);
    if (l.reterVisivel) ui_common::CarregaFiltrosPesquisa(this);
    btnGerar->setEnabled(l.gerarHabilitado);
    btnEstornar->setEnabled(l.estornarHabilitado);
    if (l.tipoLancamentoTransf) edTipoLan->setText(s("TRANSF"));
    // Looked up after the line above, so that m_tipoLancamento belongs to the text finally in the
    // field, including a forced TRANSF.
    m_tipoLancamento = TipoDoLancamentoDebite(core::database(), edTipoLan->text());
}

void TFrmDados_Debite::mostraDestino(bool visivel)
{
    for (QWidget* c : m_destino) c->setVisible(visivel);
    m_formulario->setRowVisible(m_linhaDestino, visivel);
}

// A snapshot of the window for the rules. Dates stay as typed text for the checks, and most texts
// are not trimmed, so the callers trim them when they fill their records.
CamposDadosDebite TFrmDados_Debite::campos() const
{
    CamposDadosDebite f;
    core::TDatam_Ger& dm = core::datamGer();
    f.modoCPR = m_inicio.modoCPR;
    f.transferencia = m_inicio.transferencia;
    f.multiplasMoedas = dm.LeParametroLogico(s("MultiplasMoedas"));
    f.data = edData->text();
    f.competencia = edCompetencia->text();
    f.tipoDoc = edTipoDoc->text();
    f.numero = edNumero->text();
    f.cliFor = edCliFor->text();
    f.portador = edPortador->text();
    // isHidden() tells whether the control itself was hidden. isVisible() would also be false
    // while the window as a whole is not on screen.
    f.portadorVisivel = !edPortador->isHidden();
    f.destino = edDestino->text();
    // Trimmed here, unlike the other texts, so later code can use f.tipoLan directly.
    f.tipoLan = edTipoLan->text().trimmed();
    f.centro = edCentro->text();
    f.centrosOriginais = chkCentrosOriginais->isChecked();
    f.unidadesOriginais = chkUnidadesOriginais->isChecked();
    f.unidade = cbUnidade->currentText();
    f.obrigaUnidade = dm.sistemaLogico(s("obriga_unidade"));
    f.perfil = dm.instalacao();
    return f;
}

// The order matters: fields first, then the date, required fields, the expenses read from the
// database and the closed month. Questions that affect the payment come only after these, and
// nothing is written before they are answered.
void TFrmDados_Debite::gerarClick()
{
    const CamposDadosDebite f = campos();
    ConsultasBancoDadosDebite consultas(m_inicio.clienteFiltro);
    const auto recusa = [](const RecusaDadosDebite& r) {
        // A refusal without a message still stops the run; it just shows nothing here.
        if (r.mensagem.isEmpty()) return;
        if (r.gravidade == GravidadeRecusa::Informacao) ui::information(r.mensagem);
        else if (r.gravidade == GravidadeRecusa::Aviso) ui::warning(r.mensagem);
        else ui::error(r.mensagem);
    };
    if (auto r = ChecaCamposDadosDebite(f, consultas)) {
        recusa(*r);
        // An empty name can match an unrelated child in findChild, so the focus moves only when
        // the refusal really names a field.
        if (QWidget* c = findChild<QWidget*>(r->campo); c && !r->campo.isEmpty()) c->setFocus();
        return;
    }
    QDate data = dataDigitada(edData);
    // The question appears only when the rule asks for it. After a yes, the new day goes into data
    // and into the field, but f.data keeps the day first typed; the steps below therefore use
    // data.
    if (PerguntaDiaUtilDadosDebite(f, data, core::DiaUtil(data))
        && ui::confirm(s("A data de vencimento não é um dia útil. Deseja alterá-la para o próximo dia útil?"))) {
        data = core::ProximoDiaUtil(data);
        edData->setText(data.toString(s("dd/MM/yyyy")));
    }
    if (!ui_common::VerificaCamposObrigatorios(controlesObrigatorios(), s("Pagto.Debite"))) return;
    db::Database& db = core::database();
    QList<int> numeros;
    for (const DebiteSelecionado& d : m_inicio.selecionados) numeros << d.numero;
    // The selection supplies only the numbers. The expenses are read again from the database, so
    // the checks and amounts rest on the rows as they are now and not as they were when selected.
    const QList<DebiteAPagar> debites = LeDebitesAPagar(db, numeros);
    if (auto r = ChecaDebitesDadosDebite(f, debites, consultas)) return recusa(*r);
    if (!core::VerificaMesFechadoFin(data.startOfDay())) return;
    // Also guards the debites.first() calls further on, here and in geraTransferencias, which need
    // at least one expense.
    if (debites.isEmpty()) return ui::error(s(MensagemNenhumDebite));

    core::TDatam_Ger& dm = core::datamGer();
    const core::Session& sessao = core::session();
    // False both when the question is not needed and when the user answers no.
    const bool cobrados = PerguntaCobradosDadosDebite(debites, sessao.lawyerCode, dm.sistemaLogico(s("pergunta_debite")))
                          && ui::confirm(s(PerguntaCobrados));
    const bool valorCliente = rbValorCliente->isChecked();
    const ColetaDadosDebite coleta = ColetaDebites(debites, valorCliente, chkUsarObs->isChecked(),
                                                   edObs->toPlainText());
    // The collected text goes back into the field, so the user sees the note that the payment will
    // carry.
    edObs->setPlainText(coleta.observacao);

    // Transfers have their own record and their own writing step. From here on the method handles
    // ordinary payments only.
    if (f.transferencia) return geraTransferencias(f, debites, data, cobrados, coleta.observacao);

    PagamentoDebites p;
    p.modoCPR = f.modoCPR;
    p.tipoDoc = f.tipoDoc.trimmed();
    p.numDoc = f.numero.trimmed();
    p.tipoLan = f.tipoLan;
    p.tipo = consultas.tipoDoLancamento(f.tipoLan);
    p.centro = f.centro.trimmed();
    p.cliFor = f.cliFor.trimmed();
    p.portador = f.portador.trimmed();
    p.unidade = f.unidade.trimmed();
    p.usuario = sessao.userCode;
    p.observacao = coleta.observacao;
    p.tipoDocOr = edTipoDocOr->text().trimmed();
    p.numDocOr = edNumDocOr->text().trimmed();
    p.numNF = edNotaFiscal->text().trimmed();
    p.data = data;
    p.competencia = dataDigitada(edCompetencia);
    p.hoje = QDate::currentDate();
    p.agora = QDateTime::currentDateTime();
    p.total = coleta.total;
    // Starts equal to the total and changes only if taxes are withheld from a single payment
    // below.
    p.liquido = coleta.total;
    p.debites = numeros;
    p.cobrados = cobrados;
    p.atualizaValorFaturar = dm.sistemaLogico(s("TransConta"));
    if (f.multiplasMoedas) {
        // The first expense speaks for the currency of the whole payment. The exchange rate is
        // fetched only outside CPR mode and for a currency other than R$; with R$ or in CPR mode
        // valorCambio keeps its initial value.
        p.moeda = debites.first().moeda;
        if (!p.modoCPR && p.moeda != u"R$") p.valorCambio = core::GetValorMoeda(p.moeda, false, p.hoje);
    }
    // Depends on p.moeda, p.tipo and p.cliFor, so it has to stay below the lines that fill them.
    // Outside CPR mode, or with the box unticked, the conditions are not even looked up.
    const bool retem = p.modoCPR && chkReter->isChecked()
                       && core::Condicoes_de_retencao(p.tipoLan, p.tipo, p.moeda, p.cliFor);
    // Called once for the whole total or once for each sector group, so the amount and the unit
    // are parameters while the rest comes from p. Three settings decide which of the due,
    // competence and current dates the taxes refer to.
    const auto retencoes = [&](Currency valor, const QString& unidade) {
        core::PedidoRetencao r;
        r.valor = valor;
        r.parte = p.cliFor;
        r.tipo = p.tipo;
        r.data = DataReferenciaRetencaoDebite(p.tipo, p.data, p.competencia, p.hoje,
                                              dm.sistemaLogico(s("UsaDtBaixaRetencao")),
                                              dm.sistemaLogico(s("RetemCPDtVencim")),
                                              dm.sistemaLogico(s("RetemCRDtEmissao")));
        r.acumula = 1;
        r.cprIdent = -1;
        r.dataAceite = p.competencia;
        r.unidade = unidade;
        r.dataProgr = p.data;
        r.dataVencim = p.data;
        return core::Calcula_retencao_master(r).impostos;
    };
    // With original centres the expenses are split by sector, and by unit as well when original
    // units are ticked. This branch writes its own payments and returns, so the single payment
    // below does not follow.
    if (f.centrosOriginais) {
        const QList<GrupoSeparacao> grupos = SeparaPorSetor(debites, valorCliente, f.unidadesOriginais,
                                                            chkUsarObs->isChecked() && p.modoCPR, coleta.observacao);
        const QList<FalhaGrupoDebites> falhas = GeraSeparacaoDebites(db, p, grupos, [&](const GrupoSeparacao& g) {
            // Taxes are worked out on the group's own amount, not on the overall total. A group
            // without a unit takes the one chosen in the window.
            return retem ? retencoes(g.valor, g.unidade.isEmpty() ? p.unidade : g.unidade) : core::ValoresRetencao{};
        });
        QStringList setores;
        // Failures come back by sector, so each is told with its sector and reason before the
        // closing message lists the sectors concerned.
        for (const FalhaGrupoDebites& falha : falhas) {
            setores << falha.setor;
            ui::error((p.modoCPR ? s("Erro ao gerar CPR de pagamento de debites. Os debites do setor ")
                                 : s("Erro ao gerar baixa de pagamento de debites. Os debites do setor "))
                      + falha.setor + s(" não foram pagos. Erro: ") + falha.erro);
        }
        // Done even when some sectors failed, since others may have been generated and used up
        // counters.
        releSistemaDadosDebite();
        if (setores.isEmpty()) ui::information(MensagemFimSeparacao(p.modoCPR, setores));
        else ui::warning(MensagemFimSeparacao(p.modoCPR, setores));
        accept();
        return;
    }
    // A total of zero or below has nothing withheld: p.retencoes stays as it was created and the
    // net amount stays equal to the total.
    if (retem && p.total > Currency()) {
        p.retencoes = retencoes(p.total, p.unidade);
        p.liquido = LiquidoDebite(p.total, p.retencoes.total());
    }
    p.rateio = dm.LeParametroLogico(s("RateioPagDebite"));
    // The sector shares and the rounding mode are read only when the payment is to be apportioned;
    // otherwise p.grupos stays empty.
    if (p.rateio) {
        p.grupos = GruposSetorDebites(db, numeros, valorCliente);
        p.modoArredondamento = dm.LeParametroInteiro(s("TruncRetencoesImpostos"));
    }
    try {
        GeraPagamentoDebites(db, p);
    } catch (const db::DbError& e) {
        ui::error((p.modoCPR ? s("Erro ao gerar CPR de pagamento de debites. Os debites não foram pagos. Erro: ")
                             : s("Erro ao gerar baixa de pagamento de debites. Os debites não foram pagos. Erro: "))
                  + e.text());
        // The window closes as accepted after a database error too, so an Accepted result does not
        // tell the caller that the payment was written.
        accept();
        return;
    }
    releSistemaDadosDebite();
    ui::information(p.modoCPR ? s(" CPR gerada com sucesso. ") : s("Conta(s) Baixada(s) gerada com sucesso. "));
    accept();
}

// Pairs each control with its caption for the required-field check. Captions that the layout or
// the entry type changes are read from their labels, so the message names the field as the user
// sees it.
QList<ui_common::ControleObrigatorio> TFrmDados_Debite::controlesObrigatorios() const
{
    // The fields the user can see, under their captions as shown.
    const QList<ui_common::ControleObrigatorio> todos{
        {edTipoDoc, s("Doc.")},
        {edNumero, s("Número")},
        {edTipoLan, s("Tipo Lançamento")},
        {edCentro, s("Centro")},
        {edTipoDocOr, s("Tipo")},
        {edNumDocOr, s("Número")},
        {edNotaFiscal, s("Nota Fiscal")},
        {edPortador, lblPortador->text()},
        {edDestino, lblDestino->text()},
        {edData, lblData->text()},
        {edCompetencia, s("Data de Competência")},
        {edCliFor, lblCliFor->text()},
        {cbUnidade, s("Unidade")},
        {edObs, s("Observação")},
    };
    QList<ui_common::ControleObrigatorio> visiveis;
    // A field in a hidden row could not be filled in, so it is left out of the check.
    for (const ui_common::ControleObrigatorio& c : todos)
        if (!c.controle->isHidden()) visiveis << c;
    return visiveis;
}

// Called by gerarClick once its checks have passed. It relies on debites not being empty and on
// data being the final due date, after any move to the next working day.
void TFrmDados_Debite::geraTransferencias(const CamposDadosDebite& f, const QList<DebiteAPagar>& debites,
                                          const QDate& data, bool cobrados, const QString& observacao)
{
    db::Database& db = core::database();
    core::TDatam_Ger& dm = core::datamGer();
    TransferenciaDebites t;
    // With several currencies the client only needs an account in the currency of the expenses,
    // and the balance is read from the chosen destination account. With one currency the client's
    // own account is looked up and supplies the balance.
    if (f.multiplasMoedas) {
        t.moeda = debites.first().moeda;
        if (ContaBancariaCliente(db, m_inicio.clienteFiltro, t.moeda).isEmpty())
            return ui::error(s("Não há conta bancária cadastrada para esse cliente, na moeda dos debites. Impossível "
                               "prosseguir."));
        t.saldo = SaldoContaCliente(db, f.destino.trimmed());
        if (!f.modoCPR && t.moeda != u"R$") t.valorCambio = core::GetValorMoeda(t.moeda, false, QDate::currentDate());
    } else {
        const QString conta = ContaBancariaCliente(db, m_inicio.clienteFiltro, std::nullopt);
        if (conta.isEmpty())
            return ui::error(s("O cliente deste(s) debite(s) não tem conta bancária cadastrada. Impossível prosseguir."));
        t.saldo = SaldoContaCliente(db, conta);
    }
    t.modoCPR = f.modoCPR;
    t.tipoDoc = f.tipoDoc.trimmed();
    t.numero = f.numero.trimmed();
    // The type is looked up for the fixed code TRANSF, not for the text in the entry type field.
    t.tipo = TipoDoLancamentoDebite(db, s("TRANSF"));
    t.centro = f.centro.trimmed();
    // Passed on as a flag: unlike in gerarClick, the expenses are not split by sector here.
    t.centrosOriginais = f.centrosOriginais;
    t.portador = f.portador.trimmed();
    t.destino = f.destino.trimmed();
    t.unidade = f.unidade.trimmed();
    t.usuario = core::session().userCode;
    t.observacao = observacao;
    t.tipoDocOr = edTipoDocOr->text().trimmed();
    t.numDocOr = edNumDocOr->text().trimmed();
    t.numNF = edNotaFiscal->text().trimmed();
    t.lanIpi = dm.sistemaTexto(s("LanIpi"));
    t.data = data;
    t.hoje = QDate::currentDate();
    t.agora = QDateTime::currentDateTime();
    t.debites = debites;
    t.cobrados = cobrados;
    try {
        // The generated number replaces the one in the field before the success message appears.
        edNumero->setText(GeraTransferenciasDebites(db, t));
    } catch (const db::DbError& e) {
        ui::error(s("Erro ao gerar as transferências de pagamento de debites. Os debites não foram pagos. Erro: ")
                  + e.text());
        accept();
        return;
    }
    releSistemaDadosDebite();
    ui::information(f.modoCPR ? s(" CPR gerada com sucesso. ") : s("Conta(s) Baixada(s) gerada(s) com sucesso. "));
    accept();
}

// Reverses the balance of the selected expenses. The field check and the confirmation come before
// any expense is read. The window stays open afterwards, whether the reversal succeeds or fails.
void TFrmDados_Debite::estornoClick()
{
    const CamposDadosDebite f = campos();
    // Shows each refusal as an error, whatever its severity, and then moves the focus when a field
    // is named.
    const auto recusa = [this](const RecusaDadosDebite& r) {
        ui::error(r.mensagem);
        if (QWidget* c = r.campo.isEmpty() ? nullptr : findChild<QWidget*>(r.campo)) c->setFocus();
    };
    if (auto r = ChecaEstornoSaldo(f, m_inicio.selecionados.size())) return recusa(*r);
    if (!ui::confirm(s(PerguntaEstornoSaldo))) return;
    db::Database& db = core::database();
    QList<int> numeros;
    for (const DebiteSelecionado& d : m_inicio.selecionados) numeros << d.numero;
    const QList<DebiteAPagar> debites = LeDebitesAPagar(db, numeros);
    if (debites.isEmpty()) return ui::error(s(MensagemNenhumDebite));
    ConsultasBancoDadosDebite consultas(m_inicio.clienteFiltro);
    EstornoSaldoDebites e;
    if (f.multiplasMoedas) {
        e.moeda = debites.first().moeda;
        // The currency check runs on a copy with original units switched off. The snapshot f keeps
        // its own value.
        CamposDadosDebite moedas = f;
        moedas.unidadesOriginais = false;
        if (auto r = ChecaDebitesDadosDebite(moedas, debites, consultas)) return recusa(*r);
        // Here the rate depends on the currency alone, not on CPR mode as in gerarClick. With a
        // single currency e.moeda stays unset and no rate is fetched.
        if (*e.moeda != u"R$") e.valorCambio = core::GetValorMoeda(*e.moeda, false, QDate::currentDate());
    }
    e.tipoDoc = f.tipoDoc.trimmed();
    e.numero = f.numero.trimmed();
    e.tipoLan = f.tipoLan;
    e.tipo = consultas.tipoDoLancamento(f.tipoLan);
    e.centro = f.centro.trimmed();
    // The bank field plays the part of the source account in a reversal.
    e.origem = f.portador.trimmed();
    e.destino = f.destino.trimmed();
    e.unidade = f.unidade.trimmed();
    e.usuario = core::session().userCode;
    e.tipoDocOr = edTipoDocOr->text().trimmed();
    e.numDocOr = edNumDocOr->text().trimmed();
    e.numNF = edNotaFiscal->text().trimmed();
    e.data = dataDigitada(edData);
    e.agora = QDateTime::currentDateTime();
    e.valorCliente = rbValorCliente->isChecked();
    e.debites = debites;
    ResultadoEstornoSaldo r;
    try {
        r = EstornaSaldoDebites(db, e);
    } catch (const db::DbError& erro) {
        // Returns with the window open and the fields unchanged, so the user can correct something
        // and try again.
        return ui::error(s("Erro ao estornar o saldo dos debites. Nenhum debite foi estornado. Erro: ") + erro.text());
    }
    // The per-expense messages come after the transaction, in order.
    for (const QString& aviso : r.avisos) ui::information(aviso);
    edNumero->setText(r.numero);
    releSistemaDadosDebite();
    ui::information(s("Fim do estorno."));
}

// Shared by the two editingFinished handlers and by escolheCliFor. Besides the verdict it updates
// m_tipoLancamento and the party caption, but only when a type is present.
ValidacaoTipoLancamento TFrmDados_Debite::validaTipoLancamento()
{
    ConsultasBancoDadosDebite c(m_inicio.clienteFiltro);
    const ValidacaoTipoLancamento v = ValidaTipoLancamento(c, edTipoLan->text());
    // An interrupted look-up sends the user back to the field and leaves the previous type and
    // caption alone.
    if (v == ValidacaoTipoLancamento::Interrompida) {
        edTipoLan->setFocus();
        return v;
    }
    if (edTipoLan->text().trimmed().isEmpty()) return v;
    m_tipoLancamento = c.tipoDoLancamento(edTipoLan->text().trimmed());
    // Only the type P stands for a supplier; any other result, an empty one included, shows the
    // client caption.
    lblCliFor->setText(m_tipoLancamento == u"P" ? s("Fornecedor") : s("Cliente"));
    return v;
}

// Validates the type first, because m_tipoLancamento decides which list opens. The interrupted
// case ends silently, as the focus is already back on the type field.
void TFrmDados_Debite::escolheCliFor()
{
    const ValidacaoTipoLancamento v = validaTipoLancamento();
    if (v == ValidacaoTipoLancamento::Interrompida) return;
    if (v == ValidacaoTipoLancamento::Invalido) return ui::error(s("Tipo de Lançamento inválido ou inexistente."));
    const bool fornecedor = m_tipoLancamento == u"P";
    edCliFor->setText(fornecedor ? ui_common::Form_entrcad().Iniciafor(edCliFor->text())
                                 : ui_common::Form_entrcad().Iniciacli(edCliFor->text()));
}

// Fills the bank field or the destination field from the shared bank picker; origem tells which of
// the two it is and so which search opens.
void TFrmDados_Debite::escolheBanco(QLineEdit* campo, bool origem)
{
    ui_common::TForm_entrFin& f = ui_common::Form_entrFin();
    // A currency filter needs several currencies in use and at least one selected expense. The
    // first one decides, and without a selection the plain search is used.
    const bool moedas = core::datamGer().LeParametroLogico(s("MultiplasMoedas")) && !m_inicio.selecionados.isEmpty();
    const QString moeda = moedas ? m_inicio.selecionados.first().moeda : QString();
    if (m_inicio.transferencia) {
        // Every bank while picking a transfer's accounts, the firm's after.
        f.rbTodos->setChecked(true);
        const QString escolhido = !moedas ? f.IniciaBanAtivo(campo->text())
                                  : origem ? f.IniciaBanMoedaAtivo(campo->text(), moeda)
                                           : f.IniciaBanMoeda(campo->text(), moeda);
        // The picker is a shared form, so the option is put back after the choice; otherwise later
        // users of the form would start with every bank shown.
        f.rbDaEmpresa->setChecked(true);
        campo->setText(escolhido);
        return;
    }
    if (origem && edPortador->text().trimmed() != u"TRANSF")
        campo->setText(moedas ? f.IniciaBanMoedaAtivo(campo->text(), moeda) : f.IniciaBanAtivo(campo->text()));
    else if (!origem && edTipoDocOr->text().trimmed() != u"TRANSF")
        campo->setText(f.IniciaBanAtivo(campo->text()));
}

// accept() and reject() both end in QDialog::done, so the state of the withholding box is saved
// however the window is closed. When the layout hides the box nothing is saved, which keeps the
// user's stored choice from being overwritten by the forced untick.
void TFrmDados_Debite::done(int resultado)
{
    if (!chkReter->isHidden()) ui_common::GravaFiltrosPesquisa(this, s("pnlReter"));
    QDialog::done(resultado);
}

// Replaces whatever number is in the field with the next one from the named counter: CPR for the
// general button, FAT for the invoice button.
void TFrmDados_Debite::numeraClick(const char* contador)
{
    edNumero->setText(QString::number(core::ProximoNumero(s(contador))));
}

// Asks before closing, whereas btnSair rejects the window at once.
void TFrmDados_Debite::cancelaClick()
{
    if (ui::confirm(s("Deseja realmente cancelar?"))) reject();
}

} // namespace lavrix::expenses
