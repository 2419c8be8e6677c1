/*
 * Opens the monitoring dialogs, the court's web page and the robot run for the lawsuit row focused
 * in m_dist. The handlers first check that there is a row, then the fields they need, and stop
 * before anything opens if one is missing. Dialogs get their row through abreTelaDistribuicao and
 * run modally; after the key dialog and the robot run, reabreLista refreshes the list. The owner
 * sets that callback and escolhaTribunal after construction, and both may stay empty. The folder
 * screen and the dataset are held by reference, so they must outlive this object.
 */
#include "folders/lawsuits/acoesvigiloprocesso.h"

#include "core/services/segurancaregistro.h"
#include "folders/data/processospasta.h"
#include "folders/record/contextopasta.h"
#include "folders/rules/enderecotribunal.h"
#include "folders/rules/programavigilo.h"
#include "folders/record/tpastas.h"
#include "core/routines/log.h"
#include "platform/db/sqltext.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/janelascompartilhadas.h"
#include "ui_common/screenregistry.h"
#include "ui_common/teladistribuicaovigilo.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QFileInfo>
#include <QPushButton>
#include <QGuiApplication>
#include <QToolButton>
#include <QUrl>

namespace lavrix::folders {

using ::lavrix::text::s;
using ::lavrix::text::texto;

// The buttons become children of pai, but no layout is set here, so the owner places them.
// btnInternetDistClick is not connected to any of them and has to be called from elsewhere.
AcoesVigiloProcesso::AcoesVigiloProcesso(ContextoPasta& tela, db::RecordSet& dist, QWidget* pai)
    : QObject(pai), m_tela(tela), m_dist(dist)
{
    const auto botao = [pai](const char* nome, const char* dica) {
        auto* b = new QToolButton(pai);
        b->setObjectName(QString::fromLatin1(nome));
        b->setText(s("..."));
        b->setToolTip(s(dica));
        return b;
    };
    SB_ConfigChave = botao("SB_ConfigChave", "Configuração Chave Vigilo");
    SB_Info_Vigilo = botao("SB_Info_Vigilo", "Informações do Vigilo");
    btn_PesquisaProcessoSite = botao("btn_PesquisaProcessoSite", "Pesquisar o processo no site do tribunal");
    btnPluvoRobot = new QPushButton(s("Push - Vigilo"), pai);
    btnPluvoRobot->setObjectName(s("btnPluvoRobot"));
    btnPluvoRobot->setToolTip(s("Atualizar Processos pelo Vigilo"));
    btnPluvoRobot->setVisible(false);
    ui::conecta(btnPluvoRobot, &QPushButton::clicked, this, [this] { btnPluvoRobotClick(); });
    ui::conecta(SB_ConfigChave, &QToolButton::clicked, this, [this] { SB_ConfigChaveClick(); });
    ui::conecta(SB_Info_Vigilo, &QToolButton::clicked, this, [this] { SB_Info_VigiloClick(); });
    ui::conecta(btn_PesquisaProcessoSite, &QToolButton::clicked, this, [this] { btn_PesquisaProcessoSiteClick(); });
}

QWidget* AcoesVigiloProcesso::abreTelaDistribuicao(const char* tela, qlonglong dCodigo)
{
    ui_common::TelaDistribuicaoVigilo* dialogo = nullptr;
    // The screen is created by its name and dialogo receives its row-taking interface. The row is
    // handed over here, before the caller shows the window, because the modal call returns only
    // once the dialog is closed.
    QWidget* w = ui_common::createScreenWith(QString::fromLatin1(tela), qobject_cast<QWidget*>(parent()), dialogo);
    if (w) dialogo->abreDistribuicao(dCodigo);
    return w;
}

// isActive comes first, so a list that has not been opened yet counts as having no row.
bool AcoesVigiloProcesso::temLinha() const { return m_dist.isActive() && !m_dist.isEmpty(); }

void AcoesVigiloProcesso::SB_ConfigChaveClick()
{
    // A number made only of spaces counts as missing, and the click then does nothing.
    if (!temLinha() || texto(m_dist.value(s("D_NumPrc"))).trimmed().isEmpty()) return;
    if (!core::PodeMovimentarPasta(m_tela.pastaAtual(), true)) return;
    if (QWidget* w = abreTelaDistribuicao("TFrm_Config_Chave_Vigilo", m_dist.value(s("D_Codigo")).toLongLong()))
        ui_common::showModal(w);
    // A key set or removed in the dialog shows.
    if (reabreLista) reabreLista();
}

void AcoesVigiloProcesso::SB_Info_VigiloClick()
{
    // Without a robot key on the row there is no history to show, so the click ends silently.
    // Unlike the key dialog, this one is not followed by reabreLista.
    if (!temLinha() || texto(m_dist.value(s("ChavePluvoRobot"))).trimmed().isEmpty()) return;
    if (QWidget* w = abreTelaDistribuicao("TFrm_Info_Processo", m_dist.value(s("D_Codigo")).toLongLong())) ui_common::showModal(w);
}

void AcoesVigiloProcesso::btn_PesquisaProcessoSiteClick()
{
    if (!temLinha()) return;
    // 1.
    const QString tribunal = texto(m_dist.value(s("D_Tribunal"))).trimmed();
    if (tribunal.isEmpty()) {
        ui::error(s("O campo \"Tribunal/Local\" está em branco. \n\nÉ necessário informar esse campo para continuar com a "
                    "pesquisa do processo."),
                  s("Pesquisa de processo..."));
        // The chooser may be unset, disabled or hidden, and it takes the focus only when it can
        // really receive it.
        if (escolhaTribunal && escolhaTribunal->isEnabled() && escolhaTribunal->isVisible()) escolhaTribunal->setFocus();
        return;
    }
    // 2.
    db::Database db = m_dist.database();
    const std::optional<QString> modelo = dados::enderecoInternetTribunal(db, tribunal);
    // A court without an address record and one with a blank address end in the same message.
    if (!modelo || modelo->trimmed().isEmpty()) {
        ui::error(s("O campo contendo o \"Endereço HTML\" não está parametrizado em \"Locais e Tribunais\"."),
                  s("Endereço HTML em branco..."));
        return;
    }
    // 3.-5.
    const QString digitos = db::soNumeros(texto(m_dist.value(s("D_NumPrc"))));
    const QString endereco = PreencheEnderecoProcesso(*modelo, digitos);
    // The check looks at the filled address, not the template, and comes before the clipboard is
    // touched, so a refusal leaves the user's clipboard as it was. openUrl chooses the program by
    // the scheme, so another kind of address could start something other than a browser.
    if (!EnderecoWebPermitido(endereco)) {
        ui::error(s("O \"Endereço HTML\" do tribunal não é um endereço http:// ou https:// válido."),
                  s("Pesquisa de processo..."));
        return;
    }
    QGuiApplication::clipboard()->setText(digitos);
    QDesktopServices::openUrl(QUrl(endereco.trimmed()));
}

void AcoesVigiloProcesso::btnInternetDistClick()
{
    if (!temLinha()) return;
    ui_common::AbreConsultaTribunal(texto(m_dist.value(s("D_NumPrc"))), texto(m_dist.value(s("D_UF"))),
                                    texto(m_dist.value(s("D_Codigo_Inst"))), 0);
}

void AcoesVigiloProcesso::atualizaEstado()
{
    // Nothing in this class watches m_dist, so the owner has to call this whenever an edit starts
    // or ends.
    btnPluvoRobot->setEnabled(!m_dist.isEditing());
}

void AcoesVigiloProcesso::btnPluvoRobotClick()
{
    // 1.
    if (!temLinha()) return;
    // Kept as a copy so that the movement counts before and after the run refer to the same
    // folder, even if the screen's focus changes meanwhile.
    const QString pasta = m_tela.pastaAtual();
    if (!core::PodeMovimentarPasta(pasta, true)) return;
    db::Database db = m_dist.database();
    // 2.
    const std::optional<dados::ConfiguracaoRoboPasta> config = dados::configuracaoRoboPasta(db);
    if (!config) return;
    const QString numero = texto(m_dist.value(s("D_NumPrc"))).trimmed();
    // 3. The progress service follows the lawsuits by itself.
    if (config->credenciaisKurier) {
        // In this mode no run is started: the user only learns whether the number is already
        // followed. The checks below on the local program, the lawyer and the court fields do not
        // apply.
        if (dados::membrosVigiloDoNumero(db, db::soNumeros(numero)) == 0)
            ui::warning(s("Este processo não está associado nas consultadas do Vigilo."));
        else
            ui::information(s("Este processo já está adicionado no Vigilo."));
        return;
    }
    if (config->diretorio.isEmpty()) return;
    // 4.
    if (!QFileInfo::exists(CaminhoProgramaVigilo())) {
        ui::warning(s("Não foi encontrado o Vigilo nesta estação !"));
        return;
    }
    if (numero.isEmpty()) {
        ui::warning(s("Número do processo inválido !"));
        return;
    }
    // The lawyer is read from the folder's own row, while the fields checked next belong to the
    // lawsuit row.
    if (texto(m_tela.pastas().value(s("Advogado"))).trimmed().isEmpty()) {
        ui::warning(s("Pasta sem responsável (Advogado) cadastrado !"));
        return;
    }
    const auto vazio = [this](const char* c) { return texto(m_dist.value(QString::fromLatin1(c))).trimmed().isEmpty(); };
    if (vazio("D_UF") || vazio("D_Comarca") || vazio("D_Tribunal")) {
        ui::warning(s("Os campos UF, Comarca, Tribunal e Número do processo devem estar devidamente preenchido para "
                      "realizar a consulta no Vigilo !"));
        return;
    }
    // A null D_Atual reads as 0, so it is refused like any row that is not the current one.
    if (m_dist.value(s("D_Atual")).toInt() != 1) {
        ui::warning(s("Está distribuição não é a atual !"));
        return;
    }
    // 5.-7.
    const qlonglong dCodigo = m_dist.value(s("D_Codigo")).toLongLong();
    // Must be counted before the dialog opens, as it is the baseline for the comparison below.
    // dCodigo is also taken beforehand, since reopening the list may leave m_dist on another row.
    const int antes = dados::movimentosDaPasta(db, pasta);
    core::GravaLog(QString(), s("Vigilo"), s("INICIANDO A CONSULTA"));
    if (QWidget* w = abreTelaDistribuicao("TFrm_VigiloTela", dCodigo)) ui_common::showModal(w);
    // 8.
    if (reabreLista) reabreLista();
    const int depois = dados::movimentosDaPasta(db, pasta);
    const dados::ErroRoboInstancia erro = dados::erroRoboInstancia(db, dCodigo);
    // New movements take priority over a recorded error. With 12 movements before and 12 after, an
    // error is shown if there is one, otherwise nothing; with 12 before and 15 after, the news is
    // announced even if an error was recorded.
    if (depois == antes && erro.erro)
        ui::warning(s("Ocorreu um erro durante a consulta.\nMensagem : ") + erro.mensagem);
    else if (depois != antes)
        ui::information(s("Existe(m) nova(s) movimentações !"));
    // 9.
    core::GravaLog(QString(), s("Vigilo"), s("CONSULTA CONCLUIDA"));
}

} // namespace lavrix::folders
