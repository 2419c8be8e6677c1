#include "contracts/screens/abacontaspr.h"

#include "contracts/data/fixocontrato.h"
#include "contracts/rules/faturafixa.h"
#include "contracts/screens/controles.h"
#include "contracts/screens/tform_contratos.h"
#include "core/access/accesscodes.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/acesso.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace lavrix::contracts {

using ::lavrix::text::s;

AbaContasPR::AbaContasPR(TForm_Contratos& tela) : m_tela(tela)
{
    m_grade = tabelaLinhas("cxGridContasPR", {s("Documento"), s("Moeda"), s("Valor Original"), s("Valor"),
                                              s("Valor Pago"), s("Retenções"), s("Data Progr."), s("Status")});
    m_grade->setSelectionMode(QAbstractItemView::ExtendedSelection);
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
    auto* rodape = new QHBoxLayout;
    rodape->addStretch();
    rodape->addWidget(lblTotalPago);
    auto* l = new QVBoxLayout(this);
    l->addLayout(botoes);
    l->addWidget(m_grade, 1);
    l->addLayout(rodape);

    ui::conecta(btGerarFatFixo, &QPushButton::clicked, this, [this] { GerarFatFixoClick(); });
    ui::conecta(btApagarParcelas, &QPushButton::clicked, this, [this] { ApagarParcelasClick(); });
    connect(&tela, &TForm_Contratos::procurarPressionado, this, [this] {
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
    m_contrato.clear();
    m_contas.clear();
    m_grade->setRowCount(0);
    lblTotalPago->clear();
}

void AbaContasPR::carrega()
{
    m_contas = dados::contasContrato(core::database(), m_contrato, m_tela.contratoAtual().cliente, 4);
    const QDate hoje = QDate::currentDate();
    m_grade->setRowCount(int(m_contas.size()));
    Currency pago;
    for (int r = 0; r < m_contas.size(); ++r) {
        const ContaContrato& c = m_contas[r];
        const QStringList textos{c.numdoc,          c.moeda,
                                 c.valorOr.toBr(2), c.valor.toBr(2),
                                 c.valorPg.toBr(2), c.retencoes.total().toBr(2),
                                 c.programada.toString(s("dd/MM/yyyy")), legendaStatusConta(c.status, c.vencimento, hoje)};
        for (int col = 0; col < textos.size(); ++col) m_grade->setItem(r, col, new QTableWidgetItem(textos[col]));
        pago += c.valorPg;
    }
    lblTotalPago->setText(s("Total pago: ") + pago.toBr(2));
}

void AbaContasPR::GerarFatFixoClick()
{
    if (m_contrato.isEmpty()) return;
    const QString instalacao = core::datamGer().instalacao();
    if (!ui_common::acessoPermitido(QString::fromLatin1(acessoFaturaFixa(instalacao)), true)) return;
    if (!ui::confirm(s("Tem certeza que deseja Gerar o faturamento Fixo?"))) return;
    db::Database db = core::database();
    const auto* caixa = m_tela.findChild<QWidget*>(s("chkRegraAtual"));
    const bool soAtual = fixosSoRegraAtual(instalacao, caixa && !caixa->isHidden());
    const ResultadoFaturaFixa r =
        FaturaFixa(db, m_tela.contratoAtual(), dados::fixosContrato(db, m_contrato, soAtual),
                   opcoesFaturaFixaDoSistema(db, chkNumeraParcela->isChecked()));
    carrega();
    if (!r.recusas.isEmpty()) ui::error(r.recusas.join(u'\n'));
}

void AbaContasPR::ApagarParcelasClick()
{
    if (m_contrato.isEmpty()) return;
    if (!ui_common::acessoPermitido(QString::fromLatin1(core::access::ApagarParcelas), true)) return;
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
    RecalculaRetencoes(db, m_contrato, m_tela.contratoAtual().cliente);
    carrega();
    ui::information(s("Contas Apagadas. Contas que já foram liberadas NÃO foram apagadas."));
}

} // namespace lavrix::contracts
