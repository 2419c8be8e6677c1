/*
 * Lists the pending case lookups in a grid and lets the user type new case numbers, one per line,
 * in a memo that takes the grid's place. The grid and the memo share one layout, and the click
 * handlers switch between them by visibility and keep the buttons in step. Sending and refreshing
 * both go through envia, whose flag decides whether the memo is read and which messages follow.
 * carrega rebuilds the grid from the database on entry, after a deletion and at the end of each
 * pass.
 */
#include "case_intake/screens/painelcapaprocesso.h"

#include "case_intake/data/novasdistribuicoesdados.h"
#include "case_intake/rules/consultacapaprocesso.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "monitoring/screens/gradevigilo.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "platform/ui/tfrm_nfse_mensagem.h"
#include "ui_common/grids/grid.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace lavrix::case_intake {

namespace {
QString pc8(const char* t) { return QString::fromUtf8(t); }
}

// The gauge is handed in by the caller and is not created or parented here. envia uses it without
// a null test, so it must be valid whenever a pass can start.
PainelCapaProcesso::PainelCapaProcesso(QProgressBar* gauge, QWidget* parent) : QWidget(parent), m_gauge(gauge)
{
    setObjectName(pc8("Tbs_Enviar_Processos"));
    auto* v = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    Btn_Voltar_CadProcessos = new QPushButton(pc8("Voltar"), this);
    Btn_Voltar_CadProcessos->setObjectName(pc8("Btn_Voltar_CadProcessos"));
    Btn_RefreshCapa = new QToolButton(this);
    Btn_RefreshCapa->setObjectName(pc8("Btn_RefreshCapa"));
    Btn_RefreshCapa->setText(pc8("Atualizar"));
    Btn_RefreshCapa->setToolTip(pc8("Atualizar"));
    Lb_Dica = new QLabel(pc8("Adicione \\ Cole os processos que deseja cadastrar, inserir cada processo por LINHA"), this);
    Lb_Dica->setObjectName(pc8("Lb_Dica_Processos"));
    Lb_Dica->setVisible(false);
    topo->addWidget(Btn_Voltar_CadProcessos);
    topo->addWidget(Btn_RefreshCapa);
    topo->addWidget(Lb_Dica, 1);
    v->addLayout(topo);
    // The column order here must match the order of the strings in each row that carrega builds,
    // from id to Status.
    cxGrid_CapaProcesso = monitoring::criaGradeVigilo(this, "cxGrid_CapaProcesso",
                                                      {{"id", "Id"},
                                                       {"nr_processo", "Processo"},
                                                       {"usuario_ws", "Usuário WS"},
                                                       {"data_cadastro", "Data cadastro"},
                                                       {"data_envio", "Data envio"},
                                                       {"data_retorno", "Data retorno"},
                                                       {"msgretorno", "msgretorno"},
                                                       {"Status", "Status"}});
    // The raw return code stays in the model though the user doesn't see it: Btn_ExcluirClick
    // reads it to decide whether a row may be deleted.
    cxGrid_CapaProcesso->setColumnVisible(cxGrid_CapaProcesso->columnByField(pc8("msgretorno")), false);
    v->addWidget(cxGrid_CapaProcesso, 1);
    Mm_Processos_Cadastrar = new QPlainTextEdit(this);
    Mm_Processos_Cadastrar->setObjectName(pc8("Mm_Processos_Cadastrar"));
    Mm_Processos_Cadastrar->setVisible(false);
    v->addWidget(Mm_Processos_Cadastrar, 1);
    auto* botoes = new QHBoxLayout;
    Btn_AddProcessoCapa = new QPushButton(pc8("Adicionar Processo"), this);
    Btn_AddProcessoCapa->setObjectName(pc8("Btn_AddProcessoCapa"));
    Btn_Cadastrar_Processos = new QPushButton(pc8("Enviar para consulta"), this);
    Btn_Cadastrar_Processos->setObjectName(pc8("Btn_Cadastrar_Processos"));
    Btn_Cadastrar_Processos->setEnabled(false);
    Btn_Excluir = new QPushButton(pc8("Excluir Processo"), this);
    Btn_Excluir->setObjectName(pc8("Btn_Excluir"));
    botoes->addWidget(Btn_AddProcessoCapa);
    botoes->addWidget(Btn_Cadastrar_Processos);
    botoes->addStretch(1);
    botoes->addWidget(Btn_Excluir);
    v->addLayout(botoes);
    ui::conecta(Btn_AddProcessoCapa, &QPushButton::clicked, this, [this] { Btn_AddProcessoCapaClick(); });
    ui::conecta(Btn_Voltar_CadProcessos, &QPushButton::clicked, this, [this] { Btn_Voltar_CadProcessosClick(); });
    ui::conecta(Btn_Excluir, &QPushButton::clicked, this, [this] { Btn_ExcluirClick(); });
    ui::conecta(Btn_Cadastrar_Processos, &QPushButton::clicked, this, [this] { Btn_Cadastrar_ProcessosClick(); });
    ui::conecta(Btn_RefreshCapa, &QToolButton::clicked, this, [this] { Btn_RefreshCapaClick(); });
}

void PainelCapaProcesso::abre() { carrega(); }

void PainelCapaProcesso::carrega()
{
    // An invalid date becomes an empty cell, so a lookup without a valid return date has a blank
    // "Data retorno".
    auto texto = [](const QDateTime& d) { return d.isValid() ? d.toString(pc8("dd/MM/yyyy hh:mm")) : QString(); };
    QList<QStringList> linhas;
    // The last cell is not a stored value: the status text is worked out from the same msgRetorno
    // that fills the hidden column.
    for (const ConsultaCapaProcesso& c : LeConsultasPendentes(core::database()))
        linhas << QStringList{QString::number(c.id), c.nrProcesso,         c.usuarioWs,  texto(c.dataCadastro), texto(c.dataEnvio),
                              texto(c.dataRetorno),  c.msgRetorno, StatusConsultaCapa(c.msgRetorno)};
    monitoring::modeloGradeVigilo(cxGrid_CapaProcesso)->carrega(linhas);
}

// Enters typing mode. Deletion is disabled because it acts on the grid's current row, which is
// hidden meanwhile.
void PainelCapaProcesso::Btn_AddProcessoCapaClick()
{
    cxGrid_CapaProcesso->setVisible(false);
    Mm_Processos_Cadastrar->setVisible(true);
    Lb_Dica->setVisible(true);
    Btn_Cadastrar_Processos->setEnabled(true);
    Btn_AddProcessoCapa->setEnabled(false);
    Btn_Excluir->setEnabled(false);
}

void PainelCapaProcesso::Btn_Voltar_CadProcessosClick()
{
    // "Voltar" works in two steps. With the memo open it only goes back to the grid and keeps the
    // typed text; with the grid shown it empties the memo and calls aoVoltar, if one was set.
    if (Mm_Processos_Cadastrar->isVisible()) {
        cxGrid_CapaProcesso->setVisible(true);
        Mm_Processos_Cadastrar->setVisible(false);
        Lb_Dica->setVisible(false);
        Btn_AddProcessoCapa->setEnabled(true);
        Btn_Excluir->setEnabled(true);
        Btn_Cadastrar_Processos->setEnabled(false);
        return;
    }
    Btn_Cadastrar_Processos->setEnabled(false);
    Mm_Processos_Cadastrar->clear();
    if (aoVoltar) aoVoltar();
}

void PainelCapaProcesso::Btn_ExcluirClick()
{
    const int linha = monitoring::linhaAtualGrade(cxGrid_CapaProcesso);
    monitoring::ModeloGradeVigilo* m = monitoring::modeloGradeVigilo(cxGrid_CapaProcesso);
    if (m->rowCount() == 0 || linha < 0) return;
    // The test uses the raw code, not the displayed status, so rewording the status text doesn't
    // affect which rows can be deleted.
    if (m->texto(linha, m->coluna(pc8("msgretorno"))) != QLatin1String("sem_ret")) {
        ui::warning(pc8("Só é permitido excluir processos com o status \"Sem retorno\".\rSe em 3 dias não existir retorno, o "
                        "sistema altera o status para sem retorno."));
        return;
    }
    if (!ui::confirm(pc8("Deseja realmente excluir o processo ?"), pc8("Excluir"), ui::PromptKind::Warning)) return;
    ExcluiConsultaCapa(core::database(), m->texto(linha, m->coluna(pc8("id"))).toInt());
    carrega();
}

void PainelCapaProcesso::Btn_Cadastrar_ProcessosClick() { envia(false); }

// The rows are read twice: here before the pass, and again by envia when it ends.
void PainelCapaProcesso::Btn_RefreshCapaClick()
{
    carrega();
    envia(true);
}

void PainelCapaProcesso::envia(bool consulta)
{
    PedidoEnvioCapa p;
    p.usuario = core::session().userCode;
    if (!consulta) p.numeros = Mm_Processos_Cadastrar->toPlainText().split(QLatin1Char('\n'));
    // Splitting an empty text gives a list with one empty string, not an empty list, so it is
    // cleared. Blank lines between numbers do stay as empty entries: "A", blank, "B" gives three.
    if (!consulta && Mm_Processos_Cadastrar->toPlainText().isEmpty()) p.numeros.clear();
    for (QString& n : p.numeros) n = n.trimmed();
    p.progresso = [this](int posicao, int total) {
        // A maximum of 0 would turn the bar into a busy indicator, so a total of 0 is shown as 1.
        m_gauge->setMaximum(std::max(1, total));
        m_gauge->setValue(posicao);
        // Lets the bar repaint during the pass, while leaving out user input keeps a click from
        // starting another handler in the middle of it.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    Btn_Cadastrar_Processos->setEnabled(false);
    m_gauge->setValue(0);
    ui::MostraMensagem(consulta ? pc8("AGUARDE, CONSULTANDO RETORNO DOS PROCESSOS......")
                                : pc8("AGUARDE, CADASTRANDO PROCESSOS PARA CONSULTA.."));
    ResultadoEnvioCapa r;
    // Shared by the normal and the failing path, so the gauge, the grid, the waiting message and
    // the button are restored even when the pass throws. The exception then goes on to the caller.
    auto termina = [&] {
        m_gauge->setValue(0);
        carrega();
        ui::FechaMensagem(pc8("Fechando.."));
        Btn_Cadastrar_Processos->setEnabled(true);
    };
    try {
        r = ExecutaEnvioCapa(core::database(), monitoring::ServicoVigilo(), p);
    } catch (...) {
        termina();
        throw;
    }
    termina();
    // Returns with the memo still open and its text kept, so the same numbers can be sent again.
    // Server errors, in contrast, don't stop the messages below.
    if (r.semCredenciais) {
        ui::warning(pc8("Não foi encontrado usuário e senha configurado para distribuição no Vigilo !"));
        return;
    }
    if (r.errosServidor > 0) ui::warning(pc8("Erro ao conectar no servidor"));
    if (consulta) return;
    if (!r.advertencia) ui::information(pc8("Rotina executada !\rAguarde o retorno do Vigilo."));
    else ui::warning(pc8("Rotina executada com advertências !"));
    ui::information(pc8("Aguarde o retorno do Vigilo, os processos serão consultados e retornados com o status (Não "
                        "cadastrada em pastas) "));
    // The memo is open at this point, so this takes the first branch of "Voltar": back to the
    // grid, with the send button that termina enabled disabled again.
    Btn_Voltar_CadProcessosClick();
}

} // namespace lavrix::case_intake
