/*
 * Drives a two-tab dialog in which one tab is visible at a time: slips to be put into a new
 * remittance file, or the record of an earlier one. ListarBoletos loads the rows and keeps the
 * account and its configuration; generation reads them later, so it has to succeed before
 * Btn_GerarClick does anything. The panels hold the rows and checks, while this class keeps the
 * running count and total and passes work to the remittance rules. The first show checks the rows,
 * so the list should be filled before the dialog is run.
 */
#include "bankslips/screens/tfrm_gerenciador_boleto_remessa.h"

#include "bankslips/screens/painelboletosremessa.h"
#include "bankslips/screens/paineldetalheremessa.h"
#include "core/session.h"
#include "platform/ui/handlerguard.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/prompt.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace lavrix::bankslips {

using text::s;

TFrm_Gerenciador_Boleto_Remessa::TFrm_Gerenciador_Boleto_Remessa(QWidget* parent) : QDialog(parent)
{
    setObjectName(s("Frm_Gerenciador_Boleto_Remessa"));
    setWindowTitle(s("Gerador de arquivo remessa ->"));
    setModal(true);
    resize(1000, 620);
    auto* l = new QVBoxLayout(this);
    pgcRemessa = new QTabWidget(this);
    pgcRemessa->setObjectName(s("pgcRemessa"));
    // The panel is kept under two pointers to the same object: boletos for its own members,
    // tsBoletos as the plain page that mostraAba compares. The detail panel is held the same way.
    boletos = new PainelBoletosRemessa(pgcRemessa);
    tsBoletos = boletos;
    tsBoletos->setObjectName(s("tsBoletos"));
    detalhe = new PainelDetalheRemessa(pgcRemessa);
    tsDetalhe = detalhe;
    tsDetalhe->setObjectName(s("tsDetalhe"));
    pgcRemessa->addTab(tsBoletos, s("Boletos"));
    pgcRemessa->addTab(tsDetalhe, s("Detalhe"));
    l->addWidget(pgcRemessa);
    // Has to follow both addTab calls, because indexOf finds no page that has not been added yet.
    mostraAba(tsBoletos);
    conectaEventos();
}

void TFrm_Gerenciador_Boleto_Remessa::conectaEventos()
{
    PainelBoletosRemessa* b = boletos;
    ui::conecta(b->btnMarcarTodos, &QPushButton::clicked, this, [this, b] {
        b->marca(Qt::Checked);
        CalculaSelecionado();
    });
    ui::conecta(b->btnDesmarcarTodos, &QPushButton::clicked, this, [this, b] {
        b->marca(Qt::Unchecked);
        CalculaSelecionado();
    });
    ui::conecta(b->btnInverter, &QPushButton::clicked, this, [this, b] {
        b->inverte();
        CalculaSelecionado();
    });
    // A check changed by mouse or space key recounts.
    ui::conecta(b->Lst_Boletos, &QTreeWidget::itemChanged, this, [this] { CalculaSelecionado(); });
    ui::conecta(b->Lst_Boletos, &QTreeWidget::itemDoubleClicked, this, [this] { Lst_BoletosDblClick(); });
    // activated fires for a choice made by the user, also when the same entry is picked again, and
    // not when code changes the index. The action can thus be applied to one row after another
    // without first choosing something else.
    ui::conecta(b->Cb_Acao, &QComboBox::activated, this, [this](int escolha) { Cb_AcaoClick(escolha); });
    for (QLineEdit* e : {b->edtJuros, b->edtMulta})
        ui::conecta(e, &QLineEdit::editingFinished, this, [e] { e->setText(FormataPercentualRemessa(e->text())); });
    ui::conecta(b->btnPasta, &QToolButton::clicked, this, [this] { escolhePasta(); });
    ui::conecta(b->Btn_Gerar, &QPushButton::clicked, this, [this] { Btn_GerarClick(); });
}

void TFrm_Gerenciador_Boleto_Remessa::mostraAba(QWidget* aba)
{
    pgcRemessa->setTabVisible(pgcRemessa->indexOf(tsBoletos), aba == tsBoletos);
    pgcRemessa->setTabVisible(pgcRemessa->indexOf(tsDetalhe), aba == tsDetalhe);
    pgcRemessa->setCurrentWidget(aba);
}

bool TFrm_Gerenciador_Boleto_Remessa::ListarBoletos(const QList<int>& ids, const QString& conta)
{
    mostraAba(tsBoletos);
    // Nothing is stored until the listing has succeeded. After a refusal on a fresh dialog
    // m_configuracao stays empty, and the generate button then returns at once.
    Resultado<ListagemRemessa> l = ListaBoletosRemessa(core::database(), ids, conta, QCoreApplication::applicationDirPath());
    if (!l) {
        ui::warning(l.erro());
        return false;
    }
    m_conta = l->conta;
    boletos->mostraConta(l->textoConta);
    boletos->mostraLinhas(l->linhas);
    m_configuracao = std::move(l.valor().configuracao);
    // Read from m_configuracao and not from l, whose configuration was moved away on the line
    // before.
    boletos->edtPasta->setText(m_configuracao->pastaRemessa);
    return true;
}

void TFrm_Gerenciador_Boleto_Remessa::CarregarDetalheRemessa(int remessa)
{
    mostraAba(tsDetalhe);
    // When the remittance is not found the header fields stay as they are, but its slips are still
    // looked up and listed.
    if (const std::optional<RemessaRegistrada> r = LeRemessa(core::database(), remessa)) detalhe->mostra(*r);
    detalhe->mostraBoletos(LeBoletosDaRemessa(core::database(), remessa));
}

void TFrm_Gerenciador_Boleto_Remessa::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Once per dialog: a later show must not check again the rows the user has unchecked.
    if (m_mostrada) return;
    m_mostrada = true;
    // Every listed slip starts checked.
    ui::executa(this, [this] {
        boletos->marca(Qt::Checked);
        CalculaSelecionado();
    });
}

void TFrm_Gerenciador_Boleto_Remessa::CalculaSelecionado()
{
    const auto [quantidade, total] = boletos->selecionados();
    m_quantidade = quantidade;
    m_soma = total;
    boletos->mostraSelecao(quantidade, total);
}

void TFrm_Gerenciador_Boleto_Remessa::Lst_BoletosDblClick()
{
    QTreeWidgetItem* i = boletos->Lst_Boletos->currentItem();
    if (!i || i->data(0, PainelBoletosRemessa::PapelImagem).toInt() != 1) return;
    ui::information(s("Este boleto será gerado como cancelado\\baixado para o banco.\nTenha certeza desta operação antes de "
                      "enviar para o banco."));
}

void TFrm_Gerenciador_Boleto_Remessa::Cb_AcaoClick(int escolha)
{
    QTreeWidgetItem* i = boletos->Lst_Boletos->currentItem();
    if (!i) {
        ui::warning(s("Favor selecionar um boleto !"));
        return;
    }
    // A cancellation keeps its action whatever is chosen. For other rows entry 1 of the combo
    // means a due date change and any other entry a plain remittance.
    if (OperacaoRemessa(i->data(0, PainelBoletosRemessa::PapelOperacao).toInt()) == OperacaoRemessa::Cancelamento) {
        ui::warning(s("Não é possível alterar este tipo de ação !"));
        return;
    }
    boletos->mudaOperacao(i, escolha == 1 ? OperacaoRemessa::AlteracaoVencimento : OperacaoRemessa::Remessa);
}

void TFrm_Gerenciador_Boleto_Remessa::escolhePasta()
{
    boletos->edtPasta->setText(ui::prompts().chooseFolder(s("Selecione uma Pasta"), boletos->edtPasta->text()));
}

void TFrm_Gerenciador_Boleto_Remessa::Btn_GerarClick()
{
    if (!m_configuracao) return;
    const Resultado<TaxasRemessa> taxas =
        ConfereGeracaoRemessa(boletos->edtPasta->text(), boletos->edtJuros->text(), boletos->edtMulta->text());
    if (!taxas) {
        ui::warning(taxas.erro());
        return;
    }
    // The log keeps the count and total shown when the button was pressed.
    const PedidoGravacaoRemessa pedido{m_conta, boletos->edtPasta->text(), m_quantidade, m_soma, core::session().userCode};
    const TitulosRemessa titulos =
        MontaTitulosRemessa(core::database(), *m_configuracao, boletos->escolhas(), *taxas, [](const BoletoRemessa& b) {
            return ui::confirm(PerguntaAlteracaoVencimento(b), TituloAlteracaoVencimento(), ui::PromptKind::Warning);
        });
    boletos->desmarca(titulos.desmarcados);
    // With no title left there is no file to write: the dialog closes and m_atualizar stays false,
    // so the caller is not asked to refresh.
    if (titulos.titulos.isEmpty()) {
        accept();
        return;
    }
    const Resultado<RemessaGerada> r = GravaRemessaBoletos(core::database(), *m_configuracao, titulos, pedido);
    // The dialog stays open with the folder, rates and checks as they are, so the user can correct
    // something and press again.
    if (!r) {
        ui::warning(r.erro());
        return;
    }
    m_atualizar = true;
    ui::information(MensagemRemessaGerada(*r));
    accept();
}

} // namespace lavrix::bankslips
