/*
 * Imports a bank's return file for payments and lists what the bank answered, on two tabs used as
 * wizard pages. Choosing an account loads the occurrences of its bank into m_ocorrencias, which
 * serve both the import and the texts of the detail area. The import fills m_linhas, and the rows
 * of the list are indexes into it, so the two must always be changed together, m_linhas first.
 * From a line that has a payable the user can open that document in its own screen.
 */
#include "bankslips/screens/tfrm_cnab_retorno.h"

#include "bankslips/data/retornopagamentodados.h"
#include "bankslips/screens/painelcontaretorno.h"
#include "bankslips/screens/painellistaretorno.h"
#include "core/session.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "shell/main/instalacao.h"
#include "ui_common/screenregistry.h"
#include "ui_common/seletores.h"
#include "ui_common/telaslancamentocliente.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace lavrix::bankslips {

namespace tfrmcnabretorno {

QString rt8(const char* t) { return QString::fromUtf8(t); }
// Tab indexes, in the order of the addTab calls in the constructor.
enum PaginaRetorno { PaginaEscolha = 0, PaginaLista = 1 };

} // namespace tfrmcnabretorno

using tfrmcnabretorno::rt8;

// Creates the importer at once, so the database must be available here; the accounts are read only
// at the first show.
TFrm_CNAB_Retorno::TFrm_CNAB_Retorno(QWidget* parent, const core::Clock& relogio)
    : QWidget(parent), m_relogio(relogio)
{
    setObjectName(QStringLiteral("TFrm_CNAB_Retorno"));
    setWindowTitle(rt8("Importação de Arquivo CNAB - Retorno"));
    // Closing deletes the window, so it has to be created with new, as the registered factory
    // does.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(900, 600);
    m_importacao = std::make_unique<ImportacaoRetornoPagamento>(core::database(), relogio);

    auto* v = new QVBoxLayout(this);
    m_paginas = new QTabWidget(this);
    m_paginas->setObjectName(QStringLiteral("pgcPaginas"));
    m_conta = new PainelContaRetorno(m_paginas);
    m_lista = new PainelListaRetorno(m_paginas);
    m_paginas->addTab(m_conta, rt8(" Selecione Banco e Arquivo de Retorno para Importar"));
    m_paginas->addTab(m_lista, rt8(" Arquivo Importado - Veja listagem de registros do arquivo"));
    v->addWidget(m_paginas);
    mostraPagina(tfrmcnabretorno::PaginaEscolha);

    PainelContaRetorno* c = m_conta;
    ui::conecta(c->Cb_Banco, &QComboBox::currentIndexChanged, this, [this] { Cb_BancoChange(); });
    ui::conecta(c->Sb_SelBanco, &QToolButton::clicked, this, [this] { Sb_SelBancoClick(); });
    ui::conecta(c->btnArquivo, &QToolButton::clicked, this, [this] { btnArquivoClick(); });
    ui::conecta(c->Edt_Arquivo, &QLineEdit::textChanged, this, [this] { HabilitarBotoes(); });
    ui::conecta(c->Btn_Importar_Arquivo, &QPushButton::clicked, this, [this] { Btn_Importar_ArquivoClick(); });
    ui::conecta(c->Btn_Sair_Importacao, &QPushButton::clicked, this, [this] { close(); });
    PainelListaRetorno* l = m_lista;
    // Reacts to the current item, so moving by keyboard updates the detail as a click does. It can
    // also fire while the list is being refilled, which is why the handler checks its index.
    ui::conecta(l->Lst_Registros, &QTreeWidget::currentItemChanged, this, [this] { Lst_RegistrosSelectItem(); });
    ui::conecta(l->Sb_EditarCPR, &QPushButton::clicked, this, [this] { Sb_EditarCPRClick(); });
    ui::conecta(l->Btn_Voltar, &QPushButton::clicked, this, [this] { Btn_VoltarClick(); });
    ui::conecta(l->Btn_Sair_Lista, &QPushButton::clicked, this, [this] { close(); });
}

TFrm_CNAB_Retorno::~TFrm_CNAB_Retorno() = default;

void TFrm_CNAB_Retorno::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A child window of the main one opens maximised.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()); sub && !sub->isMaximized()) sub->showMaximized();
    // The maximising above is tried at every show, but the accounts are loaded only at the first,
    // so showing the window again keeps the chosen account.
    if (m_mostrada) return;
    m_mostrada = true;
    ui::executa(this, [this] { FormShow(); });
}

void TFrm_CNAB_Retorno::mostraPagina(int pagina)
{
    for (int i = 0; i < m_paginas->count(); ++i) m_paginas->setTabVisible(i, i == pagina);
    m_paginas->setCurrentIndex(pagina);
}

void TFrm_CNAB_Retorno::FormShow()
{
    CarregarContas();
    HabilitarBotoes();
}

// The combo is filled in the order of m_contas, so its index finds the account. The pointer lasts
// until CarregarContas replaces the list; no choice gives nullptr.
const ContaPagamento* TFrm_CNAB_Retorno::contaEscolhida() const
{
    const int i = m_conta->Cb_Banco->currentIndex();
    return i >= 0 && i < m_contas.size() ? &m_contas[i] : nullptr;
}

void TFrm_CNAB_Retorno::CarregarContas()
{
    m_contas = LeContasPagamento(core::database(), m_moeda);
    QComboBox* cb = m_conta->Cb_Banco;
    const QSignalBlocker bloqueio(cb);
    cb->clear();
    for (const ContaPagamento& c : m_contas) cb->addItem(c.descricao, c.codigo);
    // Qt selects the first entry added to an empty combo; this undoes it, and even a single
    // account waits for the user's choice. As the signals are blocked, the panel is told by hand
    // that there is no account.
    cb->setCurrentIndex(-1);
    m_conta->mostraConta(nullptr);
}

void TFrm_CNAB_Retorno::Cb_BancoChange()
{
    const ContaPagamento* conta = contaEscolhida();
    m_conta->mostraConta(conta);
    // The occurrences belong to the bank number, so they are replaced at each change and emptied
    // when no account is chosen; texts of another bank's codes would be wrong for the lines.
    m_ocorrencias = conta ? LeOcorrenciasRetorno(core::database(), conta->numeroBanco) : QList<OcorrenciaPagFor>();
    HabilitarBotoes();
}

void TFrm_CNAB_Retorno::Sb_SelBancoClick()
{
    const ContaPagamento* atual = contaEscolhida();
    const std::optional<QString> codigo = ui_common::escolheCodigos(
        {QStringLiteral("IniciaBanPagFor"), atual ? atual->codigo : QString(), false, std::nullopt, m_moeda});
    if (!codigo) return;
    const int i = m_conta->Cb_Banco->findData(*codigo);
    if (i < 0) return;
    {
        // Blocking the signal and calling Cb_BancoChange by hand runs it once, also when the
        // picker returns the current account, for which Qt would signal nothing.
        const QSignalBlocker bloqueio(m_conta->Cb_Banco);
        m_conta->Cb_Banco->setCurrentIndex(i);
    }
    Cb_BancoChange();
}

void TFrm_CNAB_Retorno::btnArquivoClick()
{
    const QString atual = m_conta->Edt_Arquivo->text().trimmed();
    const QString arquivo = ui::prompts().openFile(rt8("Busca Arquivo Retorno"), atual,
                                                   rt8("Arquivo Retorno (*.RET *.ret);;Todos os arquivos (*)"));
    // Only an existing regular file replaces the text; a cancelled dialog or a folder keeps the
    // old one. The new text fires textChanged and so enables the import button.
    if (!arquivo.isEmpty() && QFileInfo(arquivo).isFile()) m_conta->Edt_Arquivo->setText(arquivo);
}

void TFrm_CNAB_Retorno::HabilitarBotoes()
{
    m_conta->Btn_Importar_Arquivo->setEnabled(contaEscolhida() && !m_conta->Edt_Arquivo->text().trimmed().isEmpty());
    m_conta->Btn_Sair_Importacao->setEnabled(true);
    m_lista->Btn_Sair_Lista->setEnabled(true);
    m_lista->Btn_Voltar->setEnabled(true);
}

void TFrm_CNAB_Retorno::Btn_Importar_ArquivoClick()
{
    const ContaPagamento* escolhida = contaEscolhida();
    if (!escolhida) return;
    // The import settles payables and releases others for sending, so it is confirmed first, with
    // No as the default answer.
    if (!ui::confirm(rt8(" Esta ação importa o Arquivo de Retorno executando as seguintes ações: \n"
                         " - Criação de baixa das CPRs informadas como pagas. \n"
                         " - Liberação para novo envio das CPRs com inconsistências. \n"
                         "Deseja realmente importar o Arquivo de Retorno ?"),
                     rt8("Importar"), ui::PromptKind::Warning, ui::Answer::No))
        return;
    const ContaPagamento conta = *escolhida;
    // Old lines go before the new import, so a refused file leaves no earlier result on screen.
    // With m_linhas empty, any index still held by the list falls out of range and the detail is
    // cleared instead of read.
    m_linhas.clear();
    m_lista->preenche(m_linhas);
    // An account whose bank belongs to no return family stops here: no file is read and the user
    // stays on the first page.
    if (FamiliaDaConta(conta) == FamiliaRetorno::Nenhuma) return;
    const ImportacaoRetorno r = m_importacao->Importar(conta, m_conta->Edt_Arquivo->text().trimmed(), m_ocorrencias,
                                                       shell::perfilAtual().CNPJ);
    // m_linhas is set before the list is filled, because filling may select a row and the handler
    // then reads m_linhas.
    m_linhas = r.linhas;
    m_lista->preenche(r.importou ? m_linhas : QList<LinhaRetornoPagamento>());
    // The notice is shown apart from the outcome: an import that succeeded can carry one too, and
    // then the success message follows it.
    if (!r.aviso.isEmpty()) ui::warning(r.aviso);
    if (!r.importou) return;
    mostraPagina(tfrmcnabretorno::PaginaLista);
    ui::information(rt8("Importação finalizada com sucesso!\n\nVerifique os retornos do arquivo."));
    m_lista->Lst_Registros->setFocus();
}

void TFrm_CNAB_Retorno::Btn_VoltarClick()
{
    mostraPagina(tfrmcnabretorno::PaginaEscolha);
    m_conta->Cb_Banco->setFocus();
}

void TFrm_CNAB_Retorno::Lst_RegistrosSelectItem()
{
    const int i = m_lista->linhaAtual();
    // Covers no current row (a negative index) and a row beyond m_linhas; with 3 lines, only 0 to
    // 2 reach the detail.
    if (i < 0 || i >= m_linhas.size()) {
        m_lista->limpaDetalhe();
        return;
    }
    const ContaPagamento* conta = contaEscolhida();
    m_lista->mostraDetalhe(m_linhas[i], DetalheOcorrencias(conta ? conta->numeroBanco : QString(), m_linhas[i],
                                                           m_ocorrencias));
}

void TFrm_CNAB_Retorno::Sb_EditarCPRClick()
{
    const int i = m_lista->linhaAtual();
    // The range is tested before temCPR(), which would otherwise read outside the list when no row
    // is current.
    if (i < 0 || i >= m_linhas.size() || !m_linhas[i].temCPR()) {
        ui::information(rt8("CPR não encontrada para linha de registro de Arquivo de retorno ."));
        return;
    }
    const LinhaRetornoPagamento& l = m_linhas[i];
    ui_common::TelaCprDocumento* tela = nullptr;
    QWidget* w = ui_common::createScreenWith(QStringLiteral("TForm_cpr"), nullptr, tela);
    // tela is used only once the screen is known to exist; without one the click does nothing.
    if (!w) return;
    // The document is searched by supplier, type and number before show(), so the window is asked
    // for its content before it appears.
    tela->ProcuraDocumentoFornecedor('P', l.codigoFornecedor, l.tipoDoc, l.numDoc);
    w->show();
}

// Makes the screen available by name and must run before anyone asks for it. Windows made this way
// use the system clock, the constructor's default.
void registraTelaRetornoPagamento()
{
    ui_common::registerScreen(QStringLiteral("TFrm_CNAB_Retorno"),
                              [](QWidget* pai, const ui_common::ScreenRequest&) -> QWidget* {
                                  return new TFrm_CNAB_Retorno(pai);
                              });
}

} // namespace lavrix::bankslips
