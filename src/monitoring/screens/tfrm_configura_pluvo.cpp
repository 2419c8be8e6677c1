/*
 * Hosts the settings panels in two nested tab controls and decides at the first show which of them
 * to load. Callers hide tabs with ocultaAba before that; showEvent then derives m_modo from the
 * tabs left visible, and saving and closing follow the tabs and the mode. CarregaConfig keeps the
 * stored record in m_carregada, which each SalvarConfig receives next to the panel's current
 * input. The court list is fetched when a tab that needs it is opened and is shared by two combos
 * owned here.
 */
#include "monitoring/screens/tfrm_configura_pluvo.h"

#include "core/session.h"
#include "monitoring/data/configuracaopluvostore.h"
#include "monitoring/rules/gravacaoconfiguracao.h"
#include "monitoring/screens/controlesvigilo.h"
#include "monitoring/screens/painelacessotribunal.h"
#include "monitoring/screens/painelagendaintimacoes.h"
#include "monitoring/screens/painelalvosdistribuicao.h"
#include "monitoring/screens/painelconfiguracaopluvo.h"
#include "monitoring/screens/painelloginsintimacao.h"
#include "monitoring/screens/painelpalavraschave.h"
#include "monitoring/screens/painelsiglastribunal.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "platform/ui/tfrm_nfse_mensagem.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

namespace lavrix::monitoring {

namespace {

using ::lavrix::text::s;

// Tabs are found by the objectName of their page, so these strings must match the names the pages
// carry. A mismatch raises no error: mostraAba changes nothing and abaVisivel answers false.
const char* const kAbaConfiguracao = "Tb_Configuracao";
const char* const kAbaMovimentacao = "Tb_Configura_Movimentacao";
const char* const kAbaTribunal = "Tb_Configura_Tribunal";
const char* const kAbaSnap = "Tb_Pluvo";
const char* const kAbaAlvos = "Tb_Alvo_Distribuicao";
const char* const kAbaAcesso = "Tb_Tribunal_Acesso";
const char* const kAbaIntimacoes = "Tb_Intimacoes_Configuracao";
const char* const kAbaIntimacoesAgenda = "Tb_Intimacoes_Agenda";

// The wait window of the court list, closed however the call ends.
struct EsperaTribunais {
    EsperaTribunais() { ui::MostraMensagem(s("AGUARDE, LISTANDO OS TRIBUNAIS INTEGRADOS...")); }
    ~EsperaTribunais() { ui::FechaMensagem(s("Fechando...")); }
};

void mostraErroGravacao() { ui::error(s("Erro ao salvar configuração.\nFavor entrar em contato com suporte Tessar")); }

} // namespace

TFrm_Configura_Pluvo::TFrm_Configura_Pluvo(QWidget* parent) : QDialog(parent)
{
    setObjectName(s("Frm_Configura_Pluvo"));
    setWindowTitle(s("Configuração Vigilo"));
    resize(900, 680);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(s("PageControl1"));
    auto* configuracao = new QWidget(PageControl1);
    configuracao->setObjectName(s(kAbaConfiguracao));
    PageControl2 = new QTabWidget(configuracao);
    PageControl2->setObjectName(s("PageControl2"));
    (new QVBoxLayout(configuracao))->addWidget(PageControl2);

    m_configuracao = new PainelConfiguracaoPluvo(PageControl2);
    auto* rolagem = new QScrollArea(PageControl2);
    rolagem->setObjectName(s("Tb_Informacoes_Integracao"));
    rolagem->setWidgetResizable(true);
    rolagem->setWidget(m_configuracao);
    // The two court combos are created here and handed to the panels that use them, because
    // GetTribunaisPecasTessar fills both from one answer.
    Cb_Tribunal_Senha = controles::combo(this, "Cb_Tribunal_Senha");
    cbx_IntimacoesTribunalIntimacoes = controles::combo(this, "cbx_IntimacoesTribunalIntimacoes");
    // The callbacks let a panel ask for the authentication or the account at the moment of use, so
    // later edits in the general settings are taken into account.
    m_alvos = new PainelAlvosDistribuicao([this] { return Autenticar(); }, PageControl2);
    m_acesso = new PainelAcessoTribunal(Cb_Tribunal_Senha, PageControl2);
    m_intimacoes = new PainelLoginsIntimacao(cbx_IntimacoesTribunalIntimacoes, [this] { return contaIntimacoes(); }, PageControl2);
    m_agenda = new PainelAgendaIntimacoes(PageControl2);
    PageControl2->addTab(rolagem, s("Informações da Integração"));
    // This page belongs to the settings panel, which therefore has to be created before the tabs
    // are added.
    PageControl2->addTab(m_configuracao->paginaSnap(), s("Integração Snap"));
    PageControl2->addTab(m_acesso, s("Tribunal x Acesso ( peças )"));
    PageControl2->addTab(m_alvos, s("Alvo - Distribuição"));
    PageControl2->addTab(m_intimacoes, s("Intimações (Configuração)"));
    PageControl2->addTab(m_agenda, s("Intimações (Agenda)"));
    // Hidden from the start in each mode; no later step of this class shows it again.
    mostraAba(PageControl2, s(kAbaSnap), false);

    m_palavras = new PainelPalavrasChave(PageControl1);
    m_siglas = new PainelSiglasTribunal(PageControl1);
    PageControl1->addTab(configuracao, s("Configuração"));
    PageControl1->addTab(m_palavras, s("Configura Movimentação"));
    PageControl1->addTab(m_siglas, s("Configura Tribunal"));
    PageControl1->setCurrentIndex(0);
    PageControl2->setCurrentIndex(0);

    Btn_SalvarConfig = controles::botao(this, "Btn_SalvarConfig", "Salvar");
    Btn_ExcluirConfig = controles::botao(this, "Btn_ExcluirConfig", "Excluir");
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(Btn_SalvarConfig);
    botoes->addWidget(Btn_ExcluirConfig);
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(PageControl1, 1);
    raiz->addLayout(botoes);

    ui::conecta(Btn_SalvarConfig, &QPushButton::clicked, this, [this] { Btn_SalvarConfigClick(); });
    ui::conecta(Btn_ExcluirConfig, &QPushButton::clicked, this, [this] { Btn_ExcluirConfigClick(); });
    // Connected after the pages are added and the first tab is selected. Adding tabs also changes
    // the current index, and an earlier connection would run PageControl2Change while the dialog
    // is still being built.
    ui::conecta(PageControl2, &QTabWidget::currentChanged, this, [this](int i) { PageControl2Change(i); });
    ui::conecta(PageControl1, &QTabWidget::currentChanged, this, [this] {
        if (m_modo == Modo::Movimentacao) m_palavras->AjustaOpcoesAudiencia();
    });
    ui::conecta(m_configuracao, &PainelConfiguracaoPluvo::configurarDistribuicao, this,
                [this] { Btn_Configurar_DistribuicaoClick(); });
}

// Has to be called before the first show, since showEvent chooses the mode just once. Hiding a tab
// later does not change m_modo.
void TFrm_Configura_Pluvo::ocultaAba(Aba aba)
{
    const char* nome = aba == Aba::Configuracao ? kAbaConfiguracao : aba == Aba::Movimentacao ? kAbaMovimentacao : kAbaTribunal;
    mostraAba(PageControl1, s(nome), false);
}

// Reports the tab's own visibility flag, not whether it is the current tab, so it also holds for
// tabs behind another one. An unknown name counts as hidden.
bool TFrm_Configura_Pluvo::abaVisivel(QTabWidget* abas, const QString& nome) const
{
    for (int i = 0; i < abas->count(); ++i)
        if (abas->widget(i)->objectName() == nome) return abas->isTabVisible(i);
    return false;
}

void TFrm_Configura_Pluvo::mostraAba(QTabWidget* abas, const QString& nome, bool visivel)
{
    for (int i = 0; i < abas->count(); ++i)
        if (abas->widget(i)->objectName() == nome) abas->setTabVisible(i, visivel);
}

void TFrm_Configura_Pluvo::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Show events can come again, for instance after the window was hidden. The flag keeps a later
    // one from reloading the panels over unsaved edits.
    if (m_aberta) return;
    m_aberta = true;
    ui::executa(this, [this] {
        m_autenticacao.limpa();
        Btn_ExcluirConfig->setVisible(false);
        // Stays hidden until Btn_Configurar_DistribuicaoClick has authenticated.
        mostraAba(PageControl2, s(kAbaAlvos), false);
        // The order of the tests matters: movement rules win over acronyms, and the general
        // settings are the fallback. Hiding just Configuracao gives Modo::Movimentacao; for
        // Modo::Geral both other tabs must be hidden.
        if (abaVisivel(PageControl1, s(kAbaMovimentacao))) {
            m_modo = Modo::Movimentacao;
            Btn_SalvarConfig->setVisible(false);
            m_palavras->abre();
        } else if (abaVisivel(PageControl1, s(kAbaTribunal))) {
            m_modo = Modo::Tribunal;
            m_siglas->abre();
        } else {
            m_modo = Modo::Geral;
            CarregaConfig();
        }
        // An empty combo is what makes PageControl2Change fetch the court list when the access tab
        // is first opened.
        Cb_Tribunal_Senha->clear();
        mostraAba(PageControl2, s(kAbaIntimacoes), false);
        mostraAba(PageControl2, s(kAbaIntimacoesAgenda), false);
    });
}

// Runs at opening in the general mode and again after a successful save, so that m_carregada, the
// panel and the delete button agree with what is stored.
void TFrm_Configura_Pluvo::CarregaConfig()
{
    m_carregada = LeConfiguracaoPluvo(core::database());
    m_configuracao->carrega(m_carregada);
    // There is something to delete only when a record was read.
    Btn_ExcluirConfig->setVisible(m_carregada.has_value());
    m_alvos->ListarDistribuicaoAlvo();
    m_acesso->ListarTribunalSenha();
}

ContaIntimacoes TFrm_Configura_Pluvo::contaIntimacoes() const
{
    // The account shown in the group "Intimações"; a blank password edit keeps the stored one.
    const ConfiguracaoPluvo e = m_configuracao->entrada().valores;
    // Spaces around the user name are dropped, while the password is passed exactly as typed.
    ContaIntimacoes c{e.usuarioWsIntimacoes.trimmed(), e.senhaWsIntimacoes};
    // A typed password wins over the stored one. With neither, the account goes out with an empty
    // password.
    if (c.senha.isEmpty() && m_carregada) c.senha = m_carregada->senhaWsIntimacoes;
    return c;
}

void TFrm_Configura_Pluvo::Btn_SalvarConfigClick()
{
    // An invalid hour is never stored: the click that left the edit must not save it.
    if (abaVisivel(PageControl1, s(kAbaConfiguracao))) {
        if (QLineEdit* hora = m_configuracao->horaInvalida()) {
            ui::error(s("Hora inválida !"));
            hora->setFocus();
            return;
        }
    }
    // The intimations check, while their group is shown.
    if ((abaVisivel(PageControl2, s(kAbaIntimacoes)) || abaVisivel(PageControl1, s(kAbaMovimentacao)))
        && m_configuracao->grupoIntimacoes()->isVisible()) {
        EntradaConfiguracao e = m_configuracao->entrada();
        bool completa = false;
        // The message and completa are handled separately: a message does not by itself stop the
        // save, which depends on completa alone.
        const QString aviso = VerificaIntimacoes(e.valores, completa);
        if (!aviso.isEmpty()) ui::error(aviso);
        if (completa) {
            // The host goes back into the panel because the general save below calls entrada()
            // again and would otherwise miss it.
            m_configuracao->defineHostIntimacoes(e.valores.hostWsIntimacoes);
            SalvarConfig(core::database(), e, m_carregada);
        }
    }
    bool salvo = false;
    if (abaVisivel(PageControl1, s(kAbaConfiguracao))) {
        const ResultadoGravacao r = SalvarConfig(core::database(), m_configuracao->entrada(), m_carregada);
        // The refusal has its own message and ends here, without the general error. The edits are
        // kept, as the panel is not reloaded.
        if (r == ResultadoGravacao::SenhaIntimacoesRecusada) {
            ui::warning(MensagemSenhaIntimacoesRecusada());
            return;
        }
        salvo = r == ResultadoGravacao::Gravada;
        // The reload makes the values just saved the new baseline, and after a first save it
        // brings up the delete button.
        if (salvo) CarregaConfig();
    } else if (abaVisivel(PageControl1, s(kAbaTribunal))) {
        salvo = m_siglas->SalvarConfigTrib();
    } else {
        // With neither of the two tabs visible there is nothing to save here, so no success or
        // error message is shown.
        return;
    }
    if (salvo) ui::information(s("Configuração salva com sucesso !"));
    else mostraErroGravacao();
}

void TFrm_Configura_Pluvo::Btn_ExcluirConfigClick()
{
    if (!ui::confirm(s("Deseja excluir a configuração atual ?"), s("** ATENÇÃO **"), ui::PromptKind::Warning, ui::Answer::No))
        return;
    ExcluiConfig(core::database());
    ui::information(s("Registro excluído com sucesso !"));
    // Closing goes through done(), which still cancels an edit in progress in the logins panel.
    accept();
}

// The targets panel and Btn_Configurar_DistribuicaoClick both come through here and so share the
// state in m_autenticacao.
bool TFrm_Configura_Pluvo::Autenticar() { return m_autenticacao.Autenticar(ServicoVigilo()); }

void TFrm_Configura_Pluvo::GetTribunaisPecasTessar()
{
    RespostaVigilo r;
    {
        // The inner block ends the wait window before a warning below can open; the destructor
        // also closes it if the call throws.
        EsperaTribunais espera;
        r = ServicoVigilo().tribunais();
    }
    if (r.tipo != RespostaVigilo::Tipo::Respondida) {
        const QString aviso = s("Não foi possível atualizar a lista de tribunais atendidos pela Tessar");
        // Only a refusal carries a reason, which is added on a second line. After either failure
        // the combos stay as they were, so an empty one triggers another attempt when its tab is
        // next opened.
        ui::warning(r.tipo == RespostaVigilo::Tipo::Recusada ? aviso + s("\n") + r.recusa : aviso);
        return;
    }
    const QStringList tribunais = ServicoVigilo::ListaTribunais(r.valor);
    // Filling both from one answer spares a second request when the other tab is opened. Clearing
    // first avoids duplicates, but also drops the current selection.
    for (QComboBox* c : {Cb_Tribunal_Senha, cbx_IntimacoesTribunalIntimacoes}) {
        c->clear();
        c->addItems(tribunais);
    }
}

void TFrm_Configura_Pluvo::PageControl2Change(int indice)
{
    QWidget* aba = PageControl2->widget(indice);
    // The index is -1 when no tab is current, and widget() then returns null.
    if (!aba) return;
    if ((aba->objectName() == s(kAbaAcesso) && Cb_Tribunal_Senha->count() == 0)
        || (aba->objectName() == s(kAbaIntimacoes) && cbx_IntimacoesTribunalIntimacoes->count() == 0))
        GetTribunaisPecasTessar();
    // The panels open after the fetch above, so the logins panel finds its court combo already
    // filled if the fetch succeeded.
    if (aba == m_intimacoes) m_intimacoes->abre();
    else if (aba == m_agenda) m_agenda->abre();
}

void TFrm_Configura_Pluvo::Btn_Configurar_DistribuicaoClick()
{
    // The targets tab appears only after a successful authentication; on failure the user stays on
    // the current tab.
    if (!Autenticar()) {
        ui::warning(s("Erro na autenticação servidor Tessar !"));
        return;
    }
    mostraAba(PageControl2, s(kAbaAlvos), true);
    PageControl2->setCurrentWidget(m_alvos);
}

// Accepting, rejecting and closing the window all end here, so the question about unsaved acronyms
// cannot be bypassed by the way the dialog is closed.
void TFrm_Configura_Pluvo::done(int r)
{
    if (m_modo == Modo::Tribunal && abaVisivel(PageControl1, s(kAbaTribunal)) && m_siglas->alterado()) {
        // Starting from true, the window stays open only when the question was answered and the
        // answer was not to close.
        bool fecha = true;
        ui::executa(this, [&fecha] {
            fecha = ui::confirm(s("As alterações não foram salvas, deseja realmente fechar a tela ?"), s("** ATENÇÃO **"),
                                ui::PromptKind::Warning, ui::Answer::No);
        });
        if (!fecha) return;
    }
    // Placed after the question, so that deciding to stay does not cancel anything.
    m_intimacoes->cancelaEdicao();
    QDialog::done(r);
}

} // namespace lavrix::monitoring
