/*
 * Shows the receivables of one contract in a grid and runs the operations on them. carrega is the
 * centre: it reads m_contas according to the two check boxes, fills one grid row per element and
 * totals what was paid. The operations use the row number as an index into m_contas, so grid and
 * list must stay in step. Those that change receivables call carrega after their work, while
 * opening one does not. The client comes from the screen's current contract, which must be in
 * place before abre.
 */
#include "contracts/screens/abacontaspr.h"

#include "contracts/data/fixocontrato.h"
#include "contracts/rules/contascontrato.h"
#include "contracts/rules/faturafixa.h"
#include "contracts/screens/controles.h"
#include "contracts/screens/tform_contratos.h"
#include "contracts/screens/tfrmratearcprporhoras.h"
#include "core/access/accesscodes.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/acesso.h"
#include "ui_common/screenregistry.h"
#include "ui_common/telaslancamentocliente.h"

#include <QCheckBox>
#include <QDateTime>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace lavrix::contracts {

using ::lavrix::text::s;

namespace {
// Zero-based place of "Rateada", the ninth heading; it must move along with the headings and with
// the texts built in carrega.
constexpr int kColunaRateada = 8;
}

AbaContasPR::AbaContasPR(TForm_Contratos& tela) : m_tela(tela)
{
    m_grade = tabelaLinhas("cxGridContasPR", {s("Documento"), s("Moeda"), s("Valor Original"), s("Valor"),
                                              s("Valor Pago"), s("Retenções"), s("Data Progr."), s("Status"),
                                              s("Rateada")});
    m_grade->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_grade->setColumnHidden(kColunaRateada, true);
    Chq_Apresenta_CPRs = nomeado(new QCheckBox(s("Apresentar todas CPR's desse contrato sem rateio entre clientes")),
                                 "Chq_Apresenta_CPRs");
    cbx_CPRs_Rateadas = nomeado(new QCheckBox(s("Apresentar todas CPR's desse contrato rateadas entre clientes")),
                                "cbx_CPRs_Rateadas");
    btnCancelaCPR = nomeado(new QPushButton(s("Cancelar CPR")), "btnCancelaCPR");
    btnRateio = nomeado(new QPushButton(s("Rateio por Ficha Tempo")), "btnRateio");
    btnApagarRateio = nomeado(new QPushButton(s("Apagar Rateio")), "btnApagarRateio");
    btnApagarRateio->setToolTip(s("O rateio será excluído e as fichas tempo usadas para ratear essa fatura serão "
                                  "desvinculadas dessa fatura e poderão ser utilizadas para um novo rateio."));
    lblTotalPago = nomeado(new QLabel, "lblTotalPago");
    chkNumeraParcela = nomeado(new QCheckBox(s("Incluir a numeração da parcela na observação")), "chkNumeraParcela");
    chkNumeraParcela->setChecked(true);
    btGerarFatFixo = nomeado(new QPushButton(s("Gerar Fat. Fixo")), "btGerarFatFixo");
    btApagarParcelas = nomeado(new QPushButton(s("Apagar Parcelas")), "btApagarParcelas");

    auto* botoes = new QHBoxLayout;
    botoes->addWidget(btGerarFatFixo);
    botoes->addWidget(btApagarParcelas);
    botoes->addWidget(chkNumeraParcela);
    botoes->addStretch();
    auto* operacoes = new QHBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(btnCancelaCPR), static_cast<QWidget*>(btnRateio),
                       static_cast<QWidget*>(btnApagarRateio)})
        operacoes->addWidget(w);
    operacoes->addStretch();
    auto* caixas = new QVBoxLayout;
    caixas->addWidget(Chq_Apresenta_CPRs);
    caixas->addWidget(cbx_CPRs_Rateadas);
    auto* rodape = new QHBoxLayout;
    rodape->addStretch();
    rodape->addWidget(lblTotalPago);
    auto* l = new QVBoxLayout(this);
    l->addLayout(botoes);
    l->addLayout(caixas);
    l->addLayout(operacoes);
    l->addWidget(m_grade, 1);
    l->addLayout(rodape);

    ui::conecta(btGerarFatFixo, &QPushButton::clicked, this, [this] { GerarFatFixoClick(); });
    ui::conecta(btApagarParcelas, &QPushButton::clicked, this, [this] { ApagarParcelasClick(); });
    ui::conecta(Chq_Apresenta_CPRs, &QCheckBox::clicked, this, [this] { Chq_Apresenta_CPRsClick(); });
    ui::conecta(cbx_CPRs_Rateadas, &QCheckBox::clicked, this, [this] { Chq_Apresenta_CPRsClick(); });
    ui::conecta(m_grade, &QTableWidget::cellDoubleClicked, this, [this](int linha, int) { AbreCprSelecionada(linha); });
    ui::conecta(btnCancelaCPR, &QPushButton::clicked, this, [this] { CancelaCPRClick(); });
    ui::conecta(btnRateio, &QPushButton::clicked, this, [this] { RateioClick(); });
    ui::conecta(btnApagarRateio, &QPushButton::clicked, this, [this] { ApagarRateioClick(); });
    // The contract search resets the list to its plain form.
    connect(&tela, &TForm_Contratos::procurarPressionado, this, [this] {
        Chq_Apresenta_CPRs->setChecked(false);
        cbx_CPRs_Rateadas->setChecked(false);
        // setChecked emits no clicked, so the two calls above load nothing and the list is read
        // once, here.
        if (!m_contrato.isEmpty()) carrega();
    });
}

QString AbaContasPR::titulo() const { return s("Contas a Pagar/receber"); }

void AbaContasPR::abre(const QString& numero)
{
    m_contrato = numero;
    carrega();
}

void AbaContasPR::fecha()
{
    // With the number empty, the handlers that test m_contrato stop early, and with no rows the
    // others find nothing selected.
    m_contrato.clear();
    m_contas.clear();
    m_grade->setRowCount(0);
    lblTotalPago->clear();
}

void AbaContasPR::carrega()
{
    // The extra column tells the two kinds of receivable apart, so it shows only when both boxes
    // are ticked and the list may mix them.
    const bool ambas = Chq_Apresenta_CPRs->isChecked() && cbx_CPRs_Rateadas->isChecked();
    m_grade->setColumnHidden(kColunaRateada, !ambas);
    m_contas = dados::contasAbaContrato(core::database(), m_contrato, m_tela.contratoAtual().cliente,
                                        Chq_Apresenta_CPRs->isChecked(), cbx_CPRs_Rateadas->isChecked());
    // One date serves the whole pass, so rows filled around midnight are judged against the same
    // day.
    const QDate hoje = QDate::currentDate();
    m_grade->setRowCount(int(m_contas.size()));
    // The total covers just the rows listed, so ticking a box can change it: two rows paid 100 and
    // 50 give 150.
    Currency pago;
    for (int r = 0; r < m_contas.size(); ++r) {
        const ContaContrato& c = m_contas[r];
        const QStringList textos{c.numdoc,          c.moeda,
                                 c.valorOr.toBr(2), c.valor.toBr(2),
                                 c.valorPg.toBr(2), c.retencoes.total().toBr(2),
                                 c.programada.toString(s("dd/MM/yyyy")), legendaStatusConta(c.status, c.vencimento, hoje),
                                 c.rateada ? s("Sim") : s("Não")};
        // The table takes ownership of each item and deletes the one it replaces, so repeated
        // loads need no cleanup here.
        for (int col = 0; col < textos.size(); ++col) m_grade->setItem(r, col, new QTableWidgetItem(textos[col]));
        pago += c.valorPg;
    }
    lblTotalPago->setText(s("Total pago: ") + pago.toBr(2));
}

void AbaContasPR::GerarFatFixoClick()
{
    if (m_contrato.isEmpty()) return;
    // The installation decides both which access code is tested and, further down, which fixed
    // fees are taken.
    const QString instalacao = core::datamGer().instalacao();
    if (!ui_common::acessoPermitido(QString::fromLatin1(acessoFaturaFixa(instalacao)), true)) return;
    if (!ui::confirm(s("Tem certeza que deseja Gerar o faturamento Fixo?"))) return;
    db::Database db = core::database();
    // What counts is whether the box exists and has not been hidden, not whether it is ticked.
    // isHidden looks at the box itself; isVisible would also be false while its page is not the
    // current one. Without the box the argument is false.
    const auto* caixa = m_tela.findChild<QWidget*>(s("chkRegraAtual"));
    const bool soAtual = fixosSoRegraAtual(instalacao, caixa && !caixa->isHidden());
    const ResultadoFaturaFixa r =
        FaturaFixa(db, m_tela.contratoAtual(), dados::fixosContrato(db, m_contrato, soAtual),
                   opcoesFaturaFixaDoSistema(db, chkNumeraParcela->isChecked()));
    // The reload comes before the refusals are shown, so the grid already reflects the run when
    // the message appears, with one refusal on each line.
    carrega();
    if (!r.recusas.isEmpty()) ui::error(r.recusas.join(u'\n'));
}

void AbaContasPR::ApagarParcelasClick()
{
    if (m_contrato.isEmpty()) return;
    if (!ui_common::acessoPermitido(QString::fromLatin1(core::access::ApagarParcelas), true)) return;
    // This local list hides the member function of the same name, which builds the same selection
    // for the other operations.
    QList<ContaContrato> selecionadas;
    for (const QModelIndex& i : m_grade->selectionModel()->selectedRows())
        if (i.row() < m_contas.size()) selecionadas << m_contas[i.row()];
    if (selecionadas.isEmpty()) {
        ui::error(s("Nenhuma conta foi selecionado."));
        return;
    }
    if (!ui::confirm(s("Deseja Apagar as contas selecionadas?"))) return;
    db::Database db = core::database();
    ApagarParcelas(db, m_contrato, selecionadas, core::datamGer().LeParametroLogico(s("RateiaFatFixaFTOKCob")),
                   core::session().userCode);
    // Withholdings are recalculated after the deletion, so that they rest on the instalments left,
    // and before carrega, so that the "Retenções" column shows the new figures.
    RecalculaRetencoes(db, m_contrato, m_tela.contratoAtual().cliente);
    carrega();
    ui::information(s("Contas Apagadas. Contas que já foram liberadas NÃO foram apagadas."));
}

void AbaContasPR::Chq_Apresenta_CPRsClick()
{
    // A change made while the tab is not showing loads nothing.
    if (!isVisible() || m_contrato.isEmpty()) return;
    carrega();
}

QList<ContaContrato> AbaContasPR::selecionadas() const
{
    QList<ContaContrato> l;
    for (const QModelIndex& i : m_grade->selectionModel()->selectedRows())
        if (i.row() < m_contas.size()) l << m_contas[i.row()];
    return l;
}

void AbaContasPR::AbreCprSelecionada(int linha)
{
    if (m_contrato.isEmpty() || linha < 0 || linha >= m_contas.size()) return;
    if (!ui::confirm(s("Deseja abrir a CPR selecionada ?"), s("CPR"))) return;
    ui_common::TelaCprConta* tela = nullptr;
    // createScreenWith returns the widget and fills tela, so tela is used only after the null test
    // on w. The screen has no parent and show does not block, so it outlives this call, and the
    // grid is not reloaded when it closes.
    QWidget* w = ui_common::createScreenWith(s("TForm_cpr"), nullptr, tela);
    if (!w) return;
    tela->ProcuraConta(82, m_contas[linha].id);
    w->show();
}

void AbaContasPR::CancelaCPRClick()
{
    const QList<ContaContrato> contas = selecionadas();
    if (contas.isEmpty()) {
        ui::error(s("Nenhuma conta foi selecionado."));
        return;
    }
    if (!ui::confirm(s("Deseja cancelar as contas selecionadas?"))) return;
    ui::information(s("Atenção! Faturas já baixadas não serão canceladas."));
    QList<int> ids;
    // Each selected id is passed on whatever its status in m_contas; nothing is filtered at this
    // point.
    for (const ContaContrato& c : contas) ids << c.id;
    db::Database db = core::database();
    CancelaContasContrato(db, ids, core::session().userCode, QDateTime::currentDateTime());
    carrega();
    ui::information(s("Contas Canceladas. Contas que já estavam baixadas não foram canceladas."));
}

void AbaContasPR::RateioClick()
{
    const QList<ContaContrato> contas = selecionadas();
    // None and several are refused alike, since first() below needs an element and the screen
    // takes a single id.
    if (contas.size() != 1) {
        ui::warning(s("Deve ser selecionada UMA fatura para ser rateada."));
        return;
    }
    TfrmRatearCPRPorHoras* rateio = nullptr;
    if (QWidget* w = ui_common::createScreenWith(s("TfrmRatearCPRPorHoras"), this, rateio)) {
        // The invoice has to be handed over before the screen is shown modally.
        rateio->preparaFatura(contas.first().id);
        ui_common::showModal(w);
    }
    // This runs whatever the outcome, so also when the screen was closed without changes or could
    // not be created.
    carrega();
}

void AbaContasPR::ApagarRateioClick()
{
    const QList<ContaContrato> contas = selecionadas();
    if (contas.size() != 1) {
        ui::warning(s("Deve ser selecionada UMA fatura cujo rateio será apagado."));
        return;
    }
    if (!ui::confirm(s("Deseja apagar o rateio dessa fatura e desvincular as fichas tempo que participaram deste rateio? ")
                     + s("\n") + s("Após confirmação desse processo, as fichas tempo poderão ser utilizadas em um novo rateio.")
                     + s("\n") + s("Confirma?")))
        return;
    db::Database db = core::database();
    ApagaRateioContrato(db, contas.first().id, core::session().userCode, QDateTime::currentDateTime());
    // The id was taken from the copy in contas, so nothing here depends on the m_contas that this
    // reload replaces.
    carrega();
    ui::information(s("Rateio excluído e fichas tempo desvinculadas com sucesso!"));
}

} // namespace lavrix::contracts
