/*
 * Runs the quick entry window, where a folder is created or an existing one chosen and a movement
 * is saved with its time sheet. Two buttons set m_modo, which decides what the search row offers;
 * the search ends in mostraClienteEscolhido for a new folder or in CarregaPasta for an existing
 * one, and both reveal the form and lock the search. m_contexto is shared with the two panels, and
 * an empty m_pastaAtual is what marks the entry as a new folder. Saving validates, writes through
 * GravaLancamentoRapido, then clears the screen and reloads the folder just written.
 */
#include "folders_quick/quick_entry/tfrm_pasta_lan_simples.h"

#include "folders_quick/quick_entry/gravacaolancamentorapido.h"
#include "folders_quick/quick_entry/regraslancamentorapido.h"
#include "folders_quick/quick_entry/tfrm_cliente_selecionar_grupo.h"
#include "folders_quick/shared/pastatelacomum.h"
#include "ui_common/telapastaconsultivo.h"

#include "core/access/accesscodes.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/contadores.h"
#include "core/routines/datas.h"
#include "core/serviceregistry.h"
#include "core/session.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "platform/ui/tfrm_nfse_mensagem.h"
#include "ui_common/acesso.h"
#include "ui_common/cadastro/botoesregistro.h"
#include "ui_common/comunicaerro.h"
#include "ui_common/decoracao.h"
#include "ui_common/regrastela.h"
#include "ui_common/screenregistry.h"
#include "ui_common/seletores.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace lavrix::folders_quick {

using ::lavrix::text::s;

namespace lancamentosimples {

// A QPointer turns null by itself when the window is destroyed, so instancia() never returns a
// dangling pointer after a close.
QPointer<TFrm_Pasta_Lan_Simples>& referencia()
{
    static QPointer<TFrm_Pasta_Lan_Simples> p;
    return p;
}

QLineEdit* leitura(QWidget* pai, const char* nome)
{
    QLineEdit* e = editNomeado(pai, nome);
    e->setReadOnly(true);
    return e;
}

// Changes the look only and replaces the widget's whole style sheet; the actual locking is done in
// travaPesquisa.
void pinta(QWidget* w, bool travado) { w->setStyleSheet(travado ? s("background-color: #E8E8E8;") : s("background-color: white;")); }

void preencheCombo(QComboBox* c, const lancamento::Lista& linhas)
{
    c->clear();
    for (const lancamento::ItemLista& i : linhas) c->addItem(i.texto, i.codigo);
    // Qt selects the first row when items are added to an empty combo, so the selection is removed
    // to make the user choose.
    c->setCurrentIndex(-1);
}

} // namespace lancamentosimples

TFrm_Pasta_Lan_Simples* TFrm_Pasta_Lan_Simples::instancia() { return lancamentosimples::referencia().data(); }

TFrm_Pasta_Lan_Simples::TFrm_Pasta_Lan_Simples(QWidget* parent) : QWidget(parent)
{
    using namespace lancamentosimples;
    setObjectName(s("Frm_Pasta_Lan_Simples"));
    setWindowTitle(s("1.4 Controle de Pastas Consutivas Atalho"));
    // Closing destroys the window, which empties the pointer behind instancia() and lets the next
    // opening build a fresh one.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(1180, 780);
    referencia() = this;
    auto* raiz = new QVBoxLayout(this);

    auto* topo = new QHBoxLayout;
    Btn_Nova_Pasta = ui_common::botao(this, "Btn_Nova_Pasta", s("Nova Pasta"));
    Btn_Selecionar_Pasta = ui_common::botao(this, "Btn_Selecionar_Pasta", s("Selecionar Pasta"));
    Le_ultima_pasta_gerada = leitura(this, "Le_ultima_pasta_gerada");
    Le_ultima_pasta_gerada->setPlaceholderText(s("Pasta"));
    SB_Abrir_Pasta = ui_common::botao(this, "SB_Abrir_Pasta", s("Abrir"));
    for (QWidget* w : {static_cast<QWidget*>(Btn_Nova_Pasta), static_cast<QWidget*>(Btn_Selecionar_Pasta)}) topo->addWidget(w);
    lblUltimaPasta = new QLabel(s("Pasta"), this);
    topo->addWidget(lblUltimaPasta);
    topo->addWidget(Le_ultima_pasta_gerada);
    topo->addWidget(SB_Abrir_Pasta);
    topo->addStretch(1);
    raiz->addLayout(topo);

    p_empreendimento = new QWidget(this);
    p_empreendimento->setObjectName(s("p_empreendimento"));
    auto* busca = new QHBoxLayout(p_empreendimento);
    Cb_Consulta = comboNomeado(p_empreendimento, "Cb_Consulta");
    Lbl_Consulta = new QLabel(p_empreendimento);
    Lbl_Consulta->setObjectName(s("Lbl_Consulta"));
    DBLookEmpreendimento = comboNomeado(p_empreendimento, "DBLookEmpreendimento");
    DBLookClientes = comboNomeado(p_empreendimento, "DBLookClientes");
    Edt_Pasta = editNomeado(p_empreendimento, "Edt_Pasta");
    SB_Consulta = ui_common::botao(p_empreendimento, "SB_Consulta", s("Consultar"));
    Le_Pasta_Atual = leitura(p_empreendimento, "Le_Pasta_Atual");
    SB_Abrir_Pasta_Atual = ui_common::botao(p_empreendimento, "SB_Abrir_Pasta_Atual", s("Abrir"));
    busca->addWidget(new QLabel(s("Consulta"), p_empreendimento));
    busca->addWidget(Cb_Consulta);
    busca->addWidget(Lbl_Consulta);
    busca->addWidget(DBLookEmpreendimento, 1);
    busca->addWidget(botaoLimpa(p_empreendimento, "SB_Limpar_Empreendimento", [this] { DBLookEmpreendimento->setCurrentIndex(-1); }, this));
    busca->addWidget(DBLookClientes, 1);
    busca->addWidget(Edt_Pasta, 1);
    busca->addWidget(SB_Consulta);
    lblPastaAtual = new QLabel(s("Pasta"), p_empreendimento);
    busca->addWidget(lblPastaAtual);
    busca->addWidget(Le_Pasta_Atual);
    busca->addWidget(SB_Abrir_Pasta_Atual);
    raiz->addWidget(p_empreendimento);

    ScrollBox = new QScrollArea(this);
    ScrollBox->setObjectName(s("ScrollBox"));
    ScrollBox->setWidgetResizable(true);
    auto* conteudo = new QWidget(ScrollBox);
    auto* colunas = new QHBoxLayout(conteudo);
    // The panel keeps a reference to m_contexto, not a copy, so later changes to the context reach
    // it without a call. The context must therefore outlive the panel.
    m_pasta = new PainelPastaLancamento(m_contexto, conteudo);
    // Needs the sector edit of m_pasta, so that panel has to be created first.
    m_movimento = new PainelMovimentoLancamento(m_contexto, m_pasta->Edt_Setor_Custo, conteudo);
    auto* esquerda = new QVBoxLayout;
    esquerda->addWidget(m_pasta);
    esquerda->addStretch(1);
    colunas->addLayout(esquerda, 1);
    auto* direita = new QVBoxLayout;
    direita->addWidget(m_movimento);
    auto* botoes = new QHBoxLayout;
    Btn_Salvar = ui_common::botao(conteudo, "Btn_Salvar", s("Salvar"));
    Btn_Limpar = ui_common::botao(conteudo, "Btn_Limpar", s("Limpar"));
    botoes->addStretch(1);
    botoes->addWidget(Btn_Salvar);
    botoes->addWidget(Btn_Limpar);
    direita->addLayout(botoes);
    direita->addStretch(1);
    colunas->addLayout(direita, 1);
    ScrollBox->setWidget(conteudo);
    raiz->addWidget(ScrollBox, 1);
    raiz->addStretch(0);

    // Search row and form start hidden; the user must press Nova Pasta or Selecionar Pasta first,
    // which also sets m_modo.
    p_empreendimento->hide();
    ScrollBox->hide();
    for (QWidget* w : {static_cast<QWidget*>(lblUltimaPasta), static_cast<QWidget*>(Le_ultima_pasta_gerada),
                       static_cast<QWidget*>(SB_Abrir_Pasta), static_cast<QWidget*>(lblPastaAtual),
                       static_cast<QWidget*>(Le_Pasta_Atual), static_cast<QWidget*>(SB_Abrir_Pasta_Atual)})
        w->hide();

    ui::conecta(Btn_Nova_Pasta, &QPushButton::clicked, this, [this] { Btn_Nova_PastaClick(); });
    ui::conecta(Btn_Selecionar_Pasta, &QPushButton::clicked, this, [this] { Btn_Selecionar_PastaClick(); });
    // activated fires on a user's choice but not on setCurrentIndex, so code that changes the
    // index calls Cb_ConsultaClick itself.
    ui::conecta(Cb_Consulta, &QComboBox::activated, this, [this] { Cb_ConsultaClick(); });
    ui::conecta(SB_Consulta, &QPushButton::clicked, this, [this] { SB_ConsultaClick(); });
    ui::conecta(Btn_Salvar, &QPushButton::clicked, this, [this] { Btn_SalvarClick(); });
    ui::conecta(Btn_Limpar, &QPushButton::clicked, this, [this] { Btn_LimparClick(); });
    // Both lambdas read the member at click time, so they open whichever folder is held then, not
    // the one held when the window was built.
    ui::conecta(SB_Abrir_Pasta, &QPushButton::clicked, this, [this] { abreConsultivo(m_ultimaPasta); });
    ui::conecta(SB_Abrir_Pasta_Atual, &QPushButton::clicked, this, [this] { abreConsultivo(m_pastaAtual); });
}

// Child widgets are deleted by the base destructor, after this body, so the panel and its list
// still exist here.
TFrm_Pasta_Lan_Simples::~TFrm_Pasta_Lan_Simples()
{
    if (m_pasta) m_pasta->DBLookContaIdent->hidePopup();
}

void TFrm_Pasta_Lan_Simples::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Qt also sends show events later, for instance when a minimised window is restored; the flag
    // keeps FormShow from running again and reloading the lists.
    if (m_mostrado) return;
    m_mostrado = true;
    ui::executa(this, [this] { FormShow(); });
}

void TFrm_Pasta_Lan_Simples::FormShow()
{
    db::Database& db = core::database();
    core::TDatam_Ger& dm = core::datamGer();
    // The context is filled before the panels load their lists, because those lists narrow by it.
    m_contexto.instalacao = dm.instalacao();
    m_contexto.vinculoSetor = dm.LeParametroLogico(s("VinculoMovimentacaoSetor"));
    m_contexto.setorPorAdvogado = dm.LeParametroLogico(s("ListMovSetorAdvPastas"));
    lancamentosimples::preencheCombo(DBLookEmpreendimento, lancamento::Empreendimentos(db));
    lancamentosimples::preencheCombo(DBLookClientes, lancamento::ClientesAtivos(db));
    m_pasta->carregaListas(db);
    // No client is chosen yet, so "-" is passed in place of a client code.
    m_pasta->abreContas(db, s("-"), true);
    m_movimento->carregaListas(db);
    m_pastaAtual.clear();
    ui_common::AplicaRegrasTela(this);
    ui_common::ConfiguraComponentes(this);
}

void TFrm_Pasta_Lan_Simples::keyPressEvent(QKeyEvent* e)
{
    // While the form is hidden, Escape just drops the chosen empreendimento and goes no further.
    // Once the form is shown, the key takes the normal route.
    if (e->key() == Qt::Key_Escape && ScrollBox->isHidden()) {
        DBLookEmpreendimento->setCurrentIndex(-1);
        return;
    }
    QWidget::keyPressEvent(e);
}

// Starts from LimpaTela, then resets what that leaves alone: the context's sector, group and
// client. The logged user's lawyer supplies the default unit, sector and lawyer; when the lookup
// finds none, those defaults are skipped and the context's sector and group stay empty. The search
// row is shown last because LimpaTela hides it.
void TFrm_Pasta_Lan_Simples::Btn_Nova_PastaClick()
{
    LimpaTela();
    m_contexto.setorAdvogado.clear();
    m_contexto.grupoAdvogado.clear();
    m_contexto.cliente.clear();
    db::Database& db = core::database();
    m_pasta->abreContas(db, s("-"), true);
    if (const auto adv = lancamento::LeAdvogadoUsuario(db, core::session().userCode)) {
        m_pasta->defineUnidade(adv->unidade);
        m_pasta->defineSetor(adv->setor);
        m_movimento->defineAdvogado(adv->codigo);
        m_contexto.setorAdvogado = adv->setor;
        m_contexto.grupoAdvogado = adv->grupo;
    }
    m_movimento->valoresIniciais();
    p_empreendimento->show();
    // Undoes the disabling done by CarregaPasta, as does the line for SB_Consulta below; LimpaTela
    // re-enables the container but not these two controls.
    DBLookClientes->setEnabled(true);
    {
        QSignalBlocker b(Cb_Consulta);
        Cb_Consulta->clear();
        Cb_Consulta->addItems({s("Empreendimento"), s("Cliente")});
        Cb_Consulta->setCurrentIndex(0);
    }
    // Must be set before Cb_ConsultaClick, which reads the mode to interpret the combo's index.
    m_modo = Modo::NovaPasta;
    Cb_ConsultaClick();
    SB_Consulta->setEnabled(true);
    for (QWidget* w : {static_cast<QWidget*>(lblPastaAtual), static_cast<QWidget*>(Le_Pasta_Atual),
                       static_cast<QWidget*>(SB_Abrir_Pasta_Atual), static_cast<QWidget*>(lblUltimaPasta),
                       static_cast<QWidget*>(Le_ultima_pasta_gerada), static_cast<QWidget*>(SB_Abrir_Pasta)})
        w->hide();
}

// Reuses the whole reset of Btn_Nova_PastaClick and then swaps the combo's items and the mode. The
// order matters, since that call leaves the mode at NovaPasta.
void TFrm_Pasta_Lan_Simples::Btn_Selecionar_PastaClick()
{
    LimpaTela();
    Btn_Nova_PastaClick();
    {
        QSignalBlocker b(Cb_Consulta);
        Cb_Consulta->clear();
        Cb_Consulta->addItems({s("Cliente"), s("Pasta")});
        Cb_Consulta->setCurrentIndex(0);
    }
    m_modo = Modo::SelecionaPasta;
    Cb_ConsultaClick();
    DBLookEmpreendimento->hide();
    DBLookClientes->show();
    p_empreendimento->show();
}

// The same index means different things by mode: index 1 is "Cliente" in NovaPasta but "Pasta" in
// SelecionaPasta. One of the three search controls is shown at a time, and the client list is the
// fallback, also for index -1 when the combo is still empty.
void TFrm_Pasta_Lan_Simples::Cb_ConsultaClick()
{
    const int escolha = Cb_Consulta->currentIndex();
    const bool empreendimento = m_modo == Modo::NovaPasta && escolha == 0;
    const bool pasta = m_modo == Modo::SelecionaPasta && escolha == 1;
    DBLookEmpreendimento->setVisible(empreendimento);
    if (QWidget* limpa = p_empreendimento->findChild<QWidget*>(s("SB_Limpar_Empreendimento"))) limpa->setVisible(empreendimento);
    DBLookClientes->setVisible(!empreendimento && !pasta);
    Edt_Pasta->setVisible(pasta);
    Lbl_Consulta->setText(empreendimento ? s("Empreendimento") : pasta ? s("Pasta") : s("Cliente"));
}

// For a new folder the search picks a client. Otherwise index 1 loads the typed folder code
// directly, and index 0 opens a selector of the chosen client's folders.
void TFrm_Pasta_Lan_Simples::SB_ConsultaClick()
{
    if (m_modo == Modo::NovaPasta) {
        SelecionarCliente();
        return;
    }
    if (Cb_Consulta->currentIndex() == 1) {
        if (Edt_Pasta->text().trimmed().isEmpty()) {
            ui::warning(s("Favor informar a pasta!"));
            return;
        }
        CarregaPasta(Edt_Pasta->text().trimmed());
        return;
    }
    const QString cliente = lancamento::codigo(DBLookClientes);
    if (cliente.isEmpty()) {
        ui::warning(s("Favor selecionar o cliente!"));
        return;
    }
    ui_common::PedidoSeletor pedido;
    pedido.operacao = s("IniciaPastaIDForm");
    pedido.argumento = cliente;
    pedido.texto = s("3"); // consultive folders
    const auto pasta = ui_common::escolheCodigos(pedido);
    // No result or an empty code leaves the screen as it was.
    if (pasta && !pasta->isEmpty()) CarregaPasta(*pasta);
}

// Visibility decides which filter counts, so a pick left in the list that is now hidden is
// ignored. For example, with a client chosen and the combo then moved back to "Empreendimento",
// only the empreendimento is passed on. With neither filled it returns without a message.
void TFrm_Pasta_Lan_Simples::SelecionarCliente()
{
    const bool clienteVisivel = DBLookClientes->isVisible();
    const QString cliente = clienteVisivel ? lancamento::codigo(DBLookClientes) : QString();
    const QString empreendimento = DBLookEmpreendimento->isVisible() ? lancamento::codigo(DBLookEmpreendimento) : QString();
    if (cliente.isEmpty() && empreendimento.isEmpty()) return;
    TFrm_Cliente_Selecionar_Grupo janela(empreendimento, cliente, nullptr);
    ui_common::DesabilitaMinimizar(&janela);
    janela.exec();
    const SelecaoCliente escolha = janela.selecao();
    if (escolha.vazia()) return;
    mostraClienteEscolhido(escolha.cliente, escolha.contrato, escolha.conta);
}

// Opens the form for a new folder. The client's accounts are loaded before defineContratoConta,
// which can only choose an account that is already listed.
void TFrm_Pasta_Lan_Simples::mostraClienteEscolhido(const QString& cliente, const QString& contrato, const QString& conta)
{
    db::Database& db = core::database();
    m_contexto.cliente = cliente;
    m_pasta->abreContas(db, cliente, true);
    m_movimento->abreSolicitantes(db, cliente);
    m_pasta->lbl_cliente->setText(core::BuscaDescricao(cliente, 0));
    m_pasta->defineContratoConta(contrato, conta);
    // The form must be shown before setFocus below, since a hidden field cannot take the focus at
    // once.
    ScrollBox->show();
    travaPesquisa(true);
    if (m_pasta->Edt_Descricao->isEnabled()) m_pasta->Edt_Descricao->setFocus();
    m_pasta->Cb_Status->setCurrentIndex(m_pasta->Cb_Status->findText(s("Ativa")));
    // The account list drops down by itself only when there is a real choice to make: two or more
    // accounts and none brought by the selection. One account, or one already chosen, leaves it
    // closed.
    if (m_pasta->quantidadeContas() > 1 && m_pasta->DBLookContaIdent->isEnabled() && m_pasta->conta().isEmpty() && isVisible())
        m_pasta->DBLookContaIdent->showPopup();
}

// Disabling the container disables the controls inside it; painting the four fields makes the lock
// visible.
void TFrm_Pasta_Lan_Simples::travaPesquisa(bool travada)
{
    p_empreendimento->setEnabled(!travada);
    for (QWidget* w : {static_cast<QWidget*>(Cb_Consulta), static_cast<QWidget*>(DBLookClientes),
                       static_cast<QWidget*>(DBLookEmpreendimento), static_cast<QWidget*>(Edt_Pasta)})
        lancamentosimples::pinta(w, travada);
}

void TFrm_Pasta_Lan_Simples::CarregaPasta(const QString& codigo)
{
    db::Database& db = core::database();
    const auto p = lancamento::LePastaLancamento(db, codigo);
    // Checked before anything on screen changes, so an unknown code leaves the current state
    // intact.
    if (!p) {
        ui::error(s("Pasta não encontrada!"));
        return;
    }
    m_pasta->lbl_cliente->setText(s("(") + p->codigo + s(")") + core::BuscaDescricao(p->cliente, 0));
    m_pasta->mostra(db, *p);
    m_movimento->abreSolicitantes(db, p->cliente);
    m_contexto.cliente = p->cliente;
    // The folder's own data becomes read-only while the movement panel stays editable; LimpaTela
    // enables it again.
    m_pasta->setEnabled(false);
    // From here on a save goes to this folder instead of creating one.
    m_pastaAtual = p->codigo;
    ScrollBox->show();
    DBLookClientes->setEnabled(false);
    SB_Consulta->setEnabled(false);
    travaPesquisa(true);
    Le_Pasta_Atual->setText(p->codigo);
    // The number is not repeated when the user searched by folder code, as Edt_Pasta already shows
    // it.
    const bool mostra = !p->codigo.isEmpty() && !Edt_Pasta->isVisible();
    lblPastaAtual->setVisible(mostra);
    Le_Pasta_Atual->setVisible(mostra);
    SB_Abrir_Pasta_Atual->setVisible(mostra);
}

// Returns to the state before a mode was chosen: form and search row hidden, search unlocked,
// folder panel enabled, no current folder. m_modo, m_contexto and m_ultimaPasta are kept, so a
// caller that needs a fresh context must clear it afterwards.
void TFrm_Pasta_Lan_Simples::LimpaTela()
{
    m_pasta->DBLookContaIdent->hidePopup();
    m_pasta->limpa();
    m_movimento->limpa();
    Edt_Pasta->clear();
    DBLookClientes->setCurrentIndex(-1);
    DBLookEmpreendimento->setCurrentIndex(-1);
    ScrollBox->hide();
    p_empreendimento->hide();
    travaPesquisa(false);
    m_pasta->setEnabled(true);
    m_pastaAtual.clear();
    Cb_Consulta->setEnabled(true);
    // The combo is empty until a mode button fills it, hence -1 for no rows.
    Cb_Consulta->setCurrentIndex(Cb_Consulta->count() > 0 ? 0 : -1);
    Cb_ConsultaClick();
    // Set after the movement panel's limpa(), so that today's date is what remains in the field.
    m_movimento->Msk_Data_Mov->setText(QDate::currentDate().toString(s("dd/MM/yyyy")));
    mostraUltimaPasta();
}

// Label, number and button appear together, and only once a save has produced a folder number in
// this window.
void TFrm_Pasta_Lan_Simples::mostraUltimaPasta()
{
    Le_ultima_pasta_gerada->setText(m_ultimaPasta);
    lblUltimaPasta->setVisible(!m_ultimaPasta.isEmpty());
    Le_ultima_pasta_gerada->setVisible(!m_ultimaPasta.isEmpty());
    SB_Abrir_Pasta->setVisible(!m_ultimaPasta.isEmpty());
}

void TFrm_Pasta_Lan_Simples::Btn_LimparClick()
{
    if (ui::confirm(s("Deseja realmente limpar o formulário?"), s("Limpar"), ui::PromptKind::Confirmation)) LimpaTela();
}

void TFrm_Pasta_Lan_Simples::abreConsultivo(const QString& pasta)
{
    if (pasta.isEmpty()) return;
    AbreTelaFilhaCom<ui_common::TelaPastaConsultivo>(s("TfrmPastaSimplificada_Consultivo"), this,
                                                     [&pasta](ui_common::TelaPastaConsultivo& t) { t.ProcuraPasta(pasta, false); });
}

// Walks all descendants and tests those carrying the "obrigatorio" property. Visibility is not
// considered, so a hidden or disabled mandatory field can still refuse the save. A combo needs a
// selected row with a non-empty code, and a widget of a type not handled here passes.
bool TFrm_Pasta_Lan_Simples::ValidaObrigatorios() const
{
    for (QWidget* w : findChildren<QWidget*>()) {
        if (!w->property("obrigatorio").toBool()) continue;
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            // A masked edit returns its separators in text(), so a blank test would not detect an
            // empty one. Those tagged as dates go through DataValida instead, and other masked
            // fields are not judged here.
            if (e->inputMask().isEmpty()) {
                if (e->text().trimmed().isEmpty()) return false;
            } else if (e->property("tag").toInt() == ui_common::TagData && !core::DataValida(e->text(), false, true)) {
                return false;
            }
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            if (c->currentIndex() < 0 || c->currentData().toString().isEmpty()) return false;
        } else if (auto* m = qobject_cast<QPlainTextEdit*>(w)) {
            if (m->toPlainText().trimmed().isEmpty()) return false;
        }
    }
    return true;
}

// Works in stages: gather and check, confirm access, assemble the entry from both panels, write,
// then refresh the screen. Each refusal returns before the write and leaves the form filled for
// correction.
void TFrm_Pasta_Lan_Simples::Btn_SalvarClick()
{
    // Checks, in the order the user is told of them.
    DadosLancamentoRapido d;
    d.contaInativa = m_pasta->contaInativa();
    d.obrigatoriosOk = ValidaObrigatorios();
    d.horas = m_movimento->horas();
    d.setor = m_pasta->setor();
    d.exigeDecisao = core::ObrigaDecisaoMov(m_movimento->codMov());
    d.decisao = m_movimento->decisao();
    d.exigeValor = core::ObrigaValorMovimentacao(m_movimento->codMov());
    d.valor = m_movimento->Edt_Valor_Mov->text();
    // Looked up by the context's client, the one set when the form was opened, not by the current
    // state of the search list.
    d.cliente = lancamento::ClienteDoCache(m_contexto.cliente);
    d.conta = m_pasta->conta();
    d.solicitante = m_movimento->solicitante();
    d.instalacao = m_contexto.instalacao;
    if (const auto recusa = VerificaLancamentoRapido(d)) {
        if (recusa->erro) ui::error(recusa->mensagem);
        else ui::warning(recusa->mensagem);
        // foco is tested for being filled, not matched by name; the missing decision is the one
        // refusal that sets it, so the focus goes straight to that list.
        if (!recusa->foco.isEmpty() && m_movimento->DBLookDecisao->isEnabled()) m_movimento->DBLookDecisao->setFocus();
        return;
    }
    // The time sheet is filed with the movement: the user needs its access
    // before anything is written.
    if (!ui_common::acessoPermitido(QString::fromLatin1(core::access::FichasTempo), true)) return;
    core::LancamentoFichaTempo& fichas = core::requireService<core::LancamentoFichaTempo>();

    LancamentoRapido l;
    // Empty for a new folder, which is also how nova is worked out below.
    l.pasta = m_pastaAtual;
    l.cliente = m_contexto.cliente;
    l.advogadoUsuario = core::session().lawyerCode;
    m_pasta->preencheLancamento(l);
    m_movimento->preencheLancamento(l);
    // Built after both panels have filled l, as it copies their values by position in the order of
    // MovimentoLancamento's fields. The fixed 1 stands for a sheet tied to the movement; a profile
    // such as "QuillonSP" turns it into 0, and comMovimentacao below then becomes false.
    MovimentoLancamento mov{l.codMov, l.descricaoMov, l.outraParte, l.conta, l.dataMov, 1, l.setor, l.advogadoMov,
                            m_contexto.setorAdvogado, core::session().lawyerCode,
                            core::datamGer().LeParametroLogico(s("UtilizaSetorCustoAdvogado"))};
    const FichaLancamentoRapido porInstalacao = FichaDoLancamento(m_contexto.instalacao, mov, QDate::currentDate());
    l.ficha.cliente = l.cliente;
    l.ficha.conta = l.conta;
    l.ficha.obs = porInstalacao.obs;
    l.ficha.data = porInstalacao.data;
    l.ficha.comMovimentacao = porInstalacao.movimentacao != 0;
    l.ficha.setor = porInstalacao.setor;
    l.ficha.advogado = porInstalacao.advogado;
    l.ficha.unidade = l.unidade;

    // Read up front so the window can be put back maximised after the reload.
    const bool maximizada = isMaximized();
    const bool nova = l.pasta.isEmpty();
    if (nova) ui::MostraMensagem(s("SALVANDO SUAS INFORMAÇÕES....."), 99);
    const ResultadoLancamento r = GravaLancamentoRapido(core::database(), l, fichas);
    switch (r.desfecho) {
    // Ends without a message to the user, keeping the form as typed.
    case DesfechoLancamento::SemPasta:
        if (nova) ui::FechaMensagem();
        return;
    case DesfechoLancamento::ErroPasta:
        ui::FechaMensagem(s("Fechando.."));
        ui::error(s("Erro ao salvar pasta!\n") + r.mensagem);
        return;
    case DesfechoLancamento::ErroComplemento:
        // The folder itself was created although its complements failed, so its number is
        // remembered and told to the user.
        m_ultimaPasta = r.pasta;
        if (nova) ui::FechaMensagem(s("Fechando.."));
        ui::error(s("Erro ao salvar registros complementares de pastas!\n") + r.mensagem);
        ui::information(s("Mesmo com o erro, a pasta foi gerada com o número ") + r.pasta);
        return;
    case DesfechoLancamento::Gravado: break;
    }
    // Set before LimpaTela, which finishes by showing this number.
    m_ultimaPasta = r.pasta;
    LimpaTela();
    // Reads the folder back from the database, so the form shows what was stored and the next save
    // adds a movement to the same folder.
    CarregaPasta(r.pasta);
    if (maximizada) showMaximized();
    if (nova) ui::FechaMensagem();
    // LimpaTela emptied m_pastaAtual and only a successful CarregaPasta fills it again, so success
    // is not announced when the reload fails.
    if (!m_pastaAtual.isEmpty())
        ui::information((r.pastaNova ? s("Pasta gerada com sucesso!\n") : s("Registros gravados com sucesso!\n")) + s("Número da pasta:")
                        + r.pasta);
}

void registraTelaLancamentoSimples()
{
    ui_common::registerScreen(s("TFrm_Pasta_Lan_Simples"), [](QWidget* parent, const ui_common::ScreenRequest&) -> QWidget* {
        // An open window is handed back as it is, with its typed data, and the given parent is
        // then ignored; so this route keeps one window at a time.
        if (TFrm_Pasta_Lan_Simples* aberta = TFrm_Pasta_Lan_Simples::instancia()) return aberta;
        return new TFrm_Pasta_Lan_Simples(parent);
    });
}

} // namespace lavrix::folders_quick
