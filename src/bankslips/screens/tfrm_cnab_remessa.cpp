/*
 * Walks the user through a payment remittance with three tabs used as wizard pages: settings,
 * selection of payables, errors. The row chosen in the bank combo indexes m_contas, and
 * contaEscolhida() turns it into the account that decides which options show, which buttons work
 * and which generator runs. Next reads the candidates, which the opener must have given through
 * defineCandidatas by then. Every change of ticks goes through AtualizaTotais, which refreshes
 * m_marcadas before AtualizaBotoes reads it. Btn_GerarArquivoClick then hands the ticked payables,
 * the folder and the user code to the PagFor or the CNAB 240 generator, whose result decides
 * whether the dialog stays open.
 */
#include "bankslips/screens/tfrm_cnab_remessa.h"

#include "bankslips/rules/remessapagfor.h"
#include "bankslips/rules/remessacnab240.h"
#include "bankslips/screens/painelcnabpagamento.h"
#include "bankslips/screens/painelcontaremessa.h"
#include "bankslips/screens/painelselecaocprs.h"
#include "core/routines/codigosfebraban.h"
#include "core/session.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "shell/main/instalacao.h"
#include "ui_common/screenregistry.h"
#include "ui_common/seletores.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace lavrix::bankslips {

namespace {

QString tw8(const char* t) { return QString::fromUtf8(t); }
// These values are tab indexes, so they must follow the order of the addTab calls in the
// constructor.
enum PaginaRemessa { PaginaConfiguracao = 0, PaginaSelecao = 1, PaginaErros = 2 };

// Bank 237 counts only when the account has the multi-payment option, the other four always do:
// 341 gives true whatever multiPag says, 237 with multiPag false gives false.
bool bancoDeCnab240(const ContaPagamento& c)
{
    const QString& b = c.numeroBanco;
    return b == QLatin1String("033") || b == QLatin1String("341") || b == QLatin1String("001") ||
           b == QLatin1String("422") || (b == QLatin1String("237") && c.multiPag);
}

// The drop-down as wide as its longest entry.
void alargaCombo(QComboBox* combo)
{
    // The combo's own width is the starting value, so the list is never set narrower than the
    // closed box. With a box of 200 pixels and a longest text of 300, the list gets 332; the box
    // itself keeps its size.
    int largura = combo->width();
    const QFontMetrics fm(combo->font());
    for (int i = 0; i < combo->count(); ++i) largura = std::max(largura, fm.horizontalAdvance(combo->itemText(i)) + 32);
    combo->view()->setMinimumWidth(largura);
}

} // namespace

// Builds the pages and connects the controls, but reads no accounts: that waits for the first
// show. The occurrence table is read here already, so the database must be available when the
// dialog is created.
TFrm_CNAB_Remessa::TFrm_CNAB_Remessa(QWidget* parent, const core::Clock& relogio)
    : QDialog(parent), m_relogio(relogio), m_candidatas{}
{
    setObjectName(QStringLiteral("TFrm_CNAB_Remessa"));
    setWindowTitle(tw8("Geração de Arquivo CNAB - Remessa"));
    // Closing also deletes the dialog, so it has to be created with new and the opener must not
    // use its pointer after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(860, 560);
    m_pagFor = std::make_unique<TPagFor_Bradesco>(TPagFor_Bradesco::CarregaOcorrencias(core::database()), relogio);

    auto* v = new QVBoxLayout(this);
    m_paginas = new QTabWidget(this);
    m_paginas->setObjectName(QStringLiteral("pgcPaginas"));
    m_config = new PainelContaRemessa(m_paginas);
    m_selecao = new PainelSelecaoCPRs(m_paginas);
    m_erros = new QPlainTextEdit(m_paginas);
    m_erros->setObjectName(QStringLiteral("mmoErros"));
    m_erros->setReadOnly(true);
    m_paginas->addTab(m_config, tw8(" Configure os parâmetro para geração de Remessa"));
    m_paginas->addTab(m_selecao, tw8("Selecione as CPR's para envio em Remessa"));
    m_paginas->addTab(m_erros, tw8("Erros"));
    v->addWidget(m_paginas);
    mostraPagina(PaginaConfiguracao);

    PainelContaRemessa* c = m_config;
    ui::conecta(c->Cb_Banco, &QComboBox::currentIndexChanged, this, [this] { Cb_BancoChange(); });
    ui::conecta(c->Sb_SelBanco, &QToolButton::clicked, this, [this] { Sb_SelBancoClick(); });
    ui::conecta(c->btnArquivo, &QToolButton::clicked, this, [this] { escolhePasta(m_config->Edt_PastaPagFor); });
    ui::conecta(c->SB_Seleciona_Arquivo, &QToolButton::clicked, this, [this] { escolhePasta(m_config->Edt_PastaCnab); });
    // Everything opcoesPagForCompletas() reads has to trigger AtualizaBotoes, or Next and Generate
    // would keep the state of the earlier values.
    for (QLineEdit* e : {c->Edt_PastaPagFor, c->Edt_PastaCnab})
        ui::conecta(e, &QLineEdit::textChanged, this, [this] { AtualizaBotoes(); });
    for (QComboBox* cb : {c->Cb_ModalidadePag, c->Cb_Lancamento, c->Cb_TipoDoc})
        ui::conecta(cb, &QComboBox::currentIndexChanged, this, [this] { AtualizaBotoes(); });
    ui::conecta(c->grpCnab->Chq_Config_Envio_Manual, &QCheckBox::toggled, this,
                [this] { Chq_Config_Envio_ManualClick(); });
    ui::conecta(c->grpCnab->Cb_Tipo_Servico, &QComboBox::currentIndexChanged, this,
                [this] { Cb_Tipo_ServicoChange(); });
    ui::conecta(c->Btn_Proximo, &QPushButton::clicked, this, [this] { Btn_ProximoClick(); });
    ui::conecta(c->Btn_Sair_Geracao, &QPushButton::clicked, this, [this] { close(); });

    PainelSelecaoCPRs* s = m_selecao;
    ui::conecta(s->Sb_MarcaTodos, &QToolButton::clicked, this, [this] {
        m_selecao->marcaTodos(true);
        AtualizaTotais();
    });
    ui::conecta(s->Sb_DesmarcaTodos, &QToolButton::clicked, this, [this] {
        m_selecao->marcaTodos(false);
        AtualizaTotais();
    });
    ui::conecta(s->SB_Inverter_Selecao, &QToolButton::clicked, this, [this] {
        m_selecao->inverte();
        AtualizaTotais();
    });
    ui::conecta(s, &PainelSelecaoCPRs::marcasMudaram, this, [this] { AtualizaTotais(); });
    ui::conecta(s->Btn_GerarArquivo, &QPushButton::clicked, this, [this] { Btn_GerarArquivoClick(); });
    ui::conecta(s->Btn_Sair_Selecao, &QPushButton::clicked, this, [this] { close(); });
    ui::conecta(s->Btn_Voltar, &QPushButton::clicked, this, [this] { Btn_VoltarClick(); });
}

TFrm_CNAB_Remessa::~TFrm_CNAB_Remessa() = default;

// Only stores the idents. They are read from the database each time Next is pressed, so a later
// call takes effect at the next passage to the selection page.
void TFrm_CNAB_Remessa::defineCandidatas(const QList<int>& cprIdents) { m_candidatas = cprIdents; }

void TFrm_CNAB_Remessa::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Show events come again when a hidden window is shown once more. Without this flag the
    // accounts would be reloaded and the user's choice of bank lost.
    if (m_mostrada) return;
    m_mostrada = true;
    ui::executa(this, [this] { FormShow(); });
}

// Hides every tab but the requested one, so the user moves between pages by the buttons and their
// checks. This also puts away the errors tab that GeraRemessaCNAB may have opened beside the
// selection.
void TFrm_CNAB_Remessa::mostraPagina(int pagina)
{
    for (int i = 0; i < m_paginas->count(); ++i) m_paginas->setTabVisible(i, i == pagina);
    m_paginas->setCurrentIndex(pagina);
}

void TFrm_CNAB_Remessa::FormShow()
{
    m_paginas->setTabVisible(PaginaErros, false);
    CarregaBancos();
    AtualizaBotoes();
}

// Relies on the combo holding the accounts in the order of m_contas. The pointer goes into that
// list and is good only until CarregaBancos replaces it; with no row chosen (index -1) the result
// is nullptr.
const ContaPagamento* TFrm_CNAB_Remessa::contaEscolhida() const
{
    const int i = m_config->Cb_Banco->currentIndex();
    return i >= 0 && i < m_contas.size() ? &m_contas[i] : nullptr;
}

void TFrm_CNAB_Remessa::CarregaBancos()
{
    m_contas = LeContasPagamento(core::database(), m_moeda);
    QComboBox* cb = m_config->Cb_Banco;
    // Clearing and filling would fire currentIndexChanged for passing states. The signals stay
    // blocked to the end of the method, which is why Cb_BancoChange is called by hand below.
    const QSignalBlocker bloqueio(cb);
    cb->clear();
    for (const ContaPagamento& c : m_contas) cb->addItem(c.codigo + QStringLiteral(" - ") + c.descricao, c.codigo);
    // Qt selects the first entry added to an empty combo, so the choice is taken back here. A
    // single account is then chosen for the user; with two or more the combo stays empty.
    cb->setCurrentIndex(-1);
    alargaCombo(cb);
    if (m_contas.size() == 1) cb->setCurrentIndex(0);
    if (cb->currentIndex() >= 0) Cb_BancoChange();
}

// Rebuilds the settings for the chosen account. The buttons come last because their state depends
// on the options and the folder set before.
void TFrm_CNAB_Remessa::Cb_BancoChange()
{
    const ContaPagamento* conta = contaEscolhida();
    m_config->mostraConta(conta);
    if (!conta) return;
    db::Database& db = core::database();
    const bool pagFor = conta->pagFor();
    m_config->mostraGrupoPagFor(pagFor);
    if (pagFor) {
        // The list is kept as a member because GeraRemessaPagFor uses the combo's index to pick
        // from it; combo and list must stay in the same order.
        m_modalidades = LeModalidadesPagFor(db, conta->numeroBanco);
        m_config->preencheModalidades(m_modalidades);
        m_config->preencheOpcoes(m_config->Cb_Lancamento, LeLancamentosPagFor(db, conta->numeroBanco));
        m_config->preencheOpcoes(m_config->Cb_TipoDoc, LeTiposDocPagFor(db, conta->numeroBanco));
        if (m_config->Cb_ModalidadePag->count() > 0) m_config->Cb_ModalidadePag->setFocus();
    } else {
        // preparaConta may change the service type while it sets up the group; blocking keeps
        // Cb_Tipo_ServicoChange from running on a half-prepared panel.
        const QSignalBlocker bloqueio(m_config->grpCnab->Cb_Tipo_Servico);
        m_config->grpCnab->preparaConta(conta->numeroBanco, conta->multiPag);
    }
    // A suggested folder replaces the text already in the field at each change of account; a blank
    // suggestion writes nothing here.
    if (!conta->sugestaoPasta.trimmed().isEmpty()) {
        if (pagFor) m_config->Edt_PastaPagFor->setText(conta->sugestaoPasta.trimmed());
        else if (bancoDeCnab240(*conta) || conta->numeroBanco == QLatin1String("237"))
            m_config->Edt_PastaCnab->setText(conta->sugestaoPasta.trimmed());
    }
    AtualizaBotoes();
}

void TFrm_CNAB_Remessa::Sb_SelBancoClick()
{
    const ContaPagamento* atual = contaEscolhida();
    const std::optional<QString> codigo = ui_common::escolheCodigos(
        {QStringLiteral("IniciaBanPagFor"), atual ? atual->codigo : QString(), false, std::nullopt, m_moeda});
    if (!codigo) return;
    const int i = m_config->Cb_Banco->findData(*codigo);
    if (i < 0) return;
    {
        // Setting the row with signals blocked and then calling the handler makes it run exactly
        // once, even when the picker returns the account already chosen, for which Qt would send
        // no signal. A cancelled picker or a code absent from the combo leaves everything as it
        // was.
        const QSignalBlocker bloqueio(m_config->Cb_Banco);
        m_config->Cb_Banco->setCurrentIndex(i);
    }
    Cb_BancoChange();
}

void TFrm_CNAB_Remessa::escolhePasta(QLineEdit* edit)
{
    const QString pasta = ui::prompts().chooseFolder(tw8("Selecione uma pasta"), edit->text().trimmed());
    // A cancelled dialog gives an empty path and keeps the old text. A new path fires textChanged,
    // which updates the buttons.
    if (!pasta.isEmpty()) edit->setText(QDir::toNativeSeparators(pasta));
}

// Cb_Lancamento is left out on purpose of the required fields: without a choice GeraRemessaPagFor
// passes an empty string for it.
bool TFrm_CNAB_Remessa::opcoesPagForCompletas() const
{
    return m_config->Cb_ModalidadePag->currentIndex() >= 0 && m_config->Cb_TipoDoc->currentIndex() >= 0 &&
           !m_config->Edt_PastaPagFor->text().trimmed().isEmpty();
}

bool TFrm_CNAB_Remessa::bancoCnab() const
{
    const ContaPagamento* c = contaEscolhida();
    return c && bancoDeCnab240(*c);
}

// Without an account the buttons keep their present state. A PagFor account with complete options
// and no ticks gets Next but not Generate, which needs m_marcadas above 0; a CNAB 240 account gets
// both, whatever the ticks.
void TFrm_CNAB_Remessa::AtualizaBotoes()
{
    const ContaPagamento* conta = contaEscolhida();
    if (!conta) return;
    const bool pagForPronto = conta->pagFor() && opcoesPagForCompletas();
    m_config->Btn_Proximo->setEnabled(pagForPronto || bancoCnab());
    m_selecao->Btn_GerarArquivo->setEnabled((pagForPronto && m_marcadas > 0) || bancoCnab());
    m_config->Btn_Sair_Geracao->setEnabled(true);
    m_selecao->Btn_Sair_Selecao->setEnabled(true);
    m_selecao->Btn_Voltar->setEnabled(true);
}

void TFrm_CNAB_Remessa::Btn_ProximoClick()
{
    if (!contaEscolhida()) {
        ui::warning(tw8("Favor selecionar o banco !"));
        return;
    }
    const QString banco = contaEscolhida()->numeroBanco;
    if (m_config->grpCnab->manual() &&
        (banco == QLatin1String("033") || banco == QLatin1String("341") || banco == QLatin1String("001"))) {
        // The manual choices are checked for banks 033, 341 and 001 only. A non-empty text names
        // what is lacking and keeps the user on the settings page.
        const QString falta = m_config->grpCnab->faltaEscolhaManual();
        if (!falta.isEmpty()) {
            ui::warning(falta);
            return;
        }
    }
    mostraPagina(PaginaSelecao);
    m_selecao->Lst_SelContas->setFocus();
    CarregaCPRs();
    // The list has just been refilled, so the count of ticks has to be taken again before Generate
    // can be judged.
    AtualizaTotais();
}

void TFrm_CNAB_Remessa::Btn_VoltarClick()
{
    mostraPagina(PaginaConfiguracao);
    m_config->Cb_Banco->setFocus();
}

void TFrm_CNAB_Remessa::CarregaCPRs()
{
    if (m_candidatas.isEmpty()) return;
    const QList<CPRCandidata> cprs = LeCPRsCandidatas(core::database(), m_candidatas, m_moeda);
    QStringList tipos;
    for (const CPRCandidata& c : cprs) {
        const QString codigo = c.codigoBarras;
        // tipos runs parallel to cprs, one entry for each payable, so nothing may be skipped in
        // this loop. A code shorter than 44 characters goes in unchanged, an empty one as an empty
        // text; from 44 on, the analysis supplies the type.
        tipos << (codigo.size() < 44 ? codigo : core::AnalisaLinhaDigitavel(codigo, m_relogio).tipo);
    }
    m_selecao->carrega(cprs, tipos);
}

void TFrm_CNAB_Remessa::AtualizaTotais()
{
    m_marcadas = m_selecao->atualizaTotais();
    AtualizaBotoes();
}

void TFrm_CNAB_Remessa::Btn_GerarArquivoClick()
{
    const ContaPagamento* conta = contaEscolhida();
    if (!conta) return;
    // PagFor is tested first, and an account that fits neither road generates nothing. Both
    // generators dereference contaEscolhida() without a test and depend on the check above.
    if (conta->pagFor()) {
        GeraRemessaPagFor();
        return;
    }
    if (bancoCnab()) GeraRemessaCNAB();
}

void TFrm_CNAB_Remessa::Cb_Tipo_ServicoChange()
{
    if (const ContaPagamento* conta = contaEscolhida()) m_config->grpCnab->Cb_Tipo_ServicoChange(conta->numeroBanco);
}

void TFrm_CNAB_Remessa::Chq_Config_Envio_ManualClick()
{
    // The panel may move the service type while it switches between manual and automatic; the
    // block keeps that from calling Cb_Tipo_ServicoChange in the middle.
    const QSignalBlocker bloqueio(m_config->grpCnab->Cb_Tipo_Servico);
    m_config->grpCnab->Chq_Config_Envio_ManualClick();
}

void TFrm_CNAB_Remessa::GeraRemessaCNAB()
{
    const ContaPagamento conta = *contaEscolhida();
    PainelCnabPagamento* g = m_config->grpCnab;
    const bool manual = g->manual();
    m_selecao->barraProgresso->setValue(0);
    PerguntasRemessaCnab perguntas;
    // The generator asks its questions through these callbacks and so needs no dialog code of its
    // own. Both have No as the default answer.
    perguntas.cprVencida = [](const QString& texto) {
        return ui::confirm(texto, tw8("CPR Vencida"), ui::PromptKind::Warning, ui::Answer::No);
    };
    perguntas.vencimento = [](const QString& texto) {
        return ui::confirm(texto, tw8("Vencimento"), ui::PromptKind::Warning, ui::Answer::No);
    };
    const QString pasta = g->Edt_PastaCnab->text().trimmed();
    const PedidoRemessaPagamento pedido{m_selecao->marcadas(), pasta, core::session().userCode};
    db::Database& db = core::database();
    const ResultadoRemessaCnab r = manual ? bankslips::GeraRemessaCNABManual(db, conta, pedido, g->opcoes(), perguntas, m_relogio)
                                          : bankslips::GeraRemessaCNAB(db, conta, pedido, g->opcoes(), perguntas, m_relogio);
    // Inconsistencies are looked at before the outcome. They are listed one to a line on the
    // errors tab, opened beside the selection tab so that the user can go back and change the
    // ticks.
    if (!r.inconsistencias.isEmpty()) {
        m_erros->setPlainText(r.inconsistencias.join(QLatin1Char('\n')));
        m_paginas->setTabVisible(PaginaErros, true);
        m_paginas->setCurrentIndex(PaginaErros);
        ui::warning(r.mensagem);
        return;
    }
    switch (r.situacao) {
    case SituacaoRemessa::Gerada:
        // A maximum of 0 would turn the Qt progress bar into a busy indicator. With 0 sent,
        // maximum and value both become 1 and the bar shows full.
        m_selecao->barraProgresso->setMaximum(std::max(r.enviadas, 1));
        m_selecao->barraProgresso->setValue(std::max(r.enviadas, 1));
        ui::information(r.mensagem + QStringLiteral("\r") + pasta);
        // Only manual mode offers another file; automatic mode goes straight to close(). On Yes
        // the list is emptied and counted again, so no tick of the finished file survives into the
        // next one.
        if (manual && ui::confirm(tw8("Deseja gerar outro arquivo remessa ?"), tw8("Remessa"),
                                  ui::PromptKind::Confirmation, ui::Answer::No)) {
            m_selecao->carrega({}, {});
            AtualizaTotais();
            mostraPagina(PaginaConfiguracao);
            m_config->Cb_Banco->setFocus();
        } else {
            close();
        }
        break;
    case SituacaoRemessa::Desistiu:
        break;
    default:
        ui::warning(r.mensagem);
        break;
    }
}

void TFrm_CNAB_Remessa::GeraRemessaPagFor()
{
    const ContaPagamento conta = *contaEscolhida();
    m_selecao->barraProgresso->setValue(0);
    OpcoesPagFor opcoes;
    const int m = m_config->Cb_ModalidadePag->currentIndex();
    // Without a valid row the modality keeps the default value of OpcoesPagFor.
    if (m >= 0 && m < m_modalidades.size()) opcoes.modalidade = m_modalidades[m];
    opcoes.tipoDocumento = m_config->Cb_TipoDoc->currentData().toString();
    opcoes.lancamento = m_config->Cb_Lancamento->currentIndex() >= 0
                            ? m_config->Cb_Lancamento->currentData().toString()
                            : QString();
    // The paying unit, or the firm when the unit has no CNPJ or name.
    db::Database& db = core::database();
    auto [cnpj, razao] = LeUnidadePagadora(db, conta.unidade);
    const shell::PerfilInstalacao firma = shell::perfilAtual();
    // CNPJ and name fall back separately: a unit with a CNPJ but no name is sent with its own CNPJ
    // and the firm's name.
    if (cnpj.isEmpty()) cnpj = TPagForUtil::SoNumeros(firma.CNPJ);
    if (razao.isEmpty()) razao = firma.RazaoSocial;
    const RemessaPagFor leiaute(*m_pagFor, conta, opcoes, {cnpj, razao});
    const PedidoRemessaPagamento pedido{m_selecao->marcadas(), m_config->Edt_PastaPagFor->text().trimmed(),
                                        core::session().userCode};
    const ResultadoRemessa r = GeraRemessaPagamento(
        db, leiaute, pedido,
        [](const QString& caminho) {
            return ui::confirm(tw8(" Já existe o arquivo ") + QDir::toNativeSeparators(caminho) +
                                   tw8("\r Ao continuar este procedimento o arquivo será substituído.") +
                                   tw8(" Deseja proseguir?"),
                               tw8("Substituir Arquivo"), ui::PromptKind::Warning, ui::Answer::No);
        },
        m_relogio);
    // Gerada and NadaAEnviar close the dialog; the other outcomes leave it open with the ticks
    // intact for another try. There is no default branch, so a new outcome needs its own case or
    // it passes silently.
    switch (r.situacao) {
    case SituacaoRemessa::Gerada:
        m_selecao->barraProgresso->setMaximum(std::max(r.enviadas, 1));
        m_selecao->barraProgresso->setValue(std::max(r.enviadas, 1));
        ui::information(r.mensagem);
        close();
        break;
    case SituacaoRemessa::NadaSelecionado:
        ui::information(r.mensagem);
        break;
    case SituacaoRemessa::NadaAEnviar:
        ui::information(r.mensagem);
        close();
        break;
    case SituacaoRemessa::Desistiu:
        break;
    case SituacaoRemessa::Recusada:
        ui::warning(r.mensagem);
        break;
    }
}

// Must run before the screen is asked for by name. The factory ignores the request, so the opener
// still has to call defineCandidatas on the new dialog.
void registraTelaRemessaPagamento()
{
    ui_common::registerScreen(QStringLiteral("TFrm_CNAB_Remessa"),
                              [](QWidget* pai, const ui_common::ScreenRequest&) -> QWidget* {
                                  return new TFrm_CNAB_Remessa(pai);
                              });
}

} // namespace lavrix::bankslips
