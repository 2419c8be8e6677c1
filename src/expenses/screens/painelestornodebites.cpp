#include "expenses/screens/painelestornodebites.h"

#include "core/session.h"
#include "expenses/rules/estornodebites.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace lavrix::expenses {

using ::lavrix::text::s;

PainelEstornoDebites::PainelEstornoDebites(QWidget* parent) : QWidget(parent)
{
    setObjectName(s("tbsEstorno"));
    auto* v = new QVBoxLayout(this);
    auto* linha = new QHBoxLayout;
    linha->addWidget(new QLabel(s("Número da fatura:"), this));
    edtFatura = new QLineEdit(this);
    edtFatura->setObjectName(s("edtFatura"));
    edtFatura->setMaximumWidth(160);
    linha->addWidget(edtFatura);
    btnProcuraFatura = new QPushButton(s("&Procurar"), this);
    btnProcuraFatura->setObjectName(s("btnProcuraFatura"));
    linha->addWidget(btnProcuraFatura);
    linha->addStretch(1);
    v->addLayout(linha);

    auto* grupo = new QGroupBox(s("Debite(s) vinculado(s) à fatura que serão estornados"), this);
    auto* gv = new QVBoxLayout(grupo);
    grdEstorno = new QTableWidget(0, 3, grupo);
    grdEstorno->setObjectName(s("grdEstorno"));
    grdEstorno->setHorizontalHeaderLabels({s("Nº Debite"), s("Cliente"), s("Advogado")});
    grdEstorno->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdEstorno->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdEstorno->setSelectionMode(QAbstractItemView::SingleSelection);
    grdEstorno->horizontalHeader()->setStretchLastSection(true);
    grdEstorno->setColumnWidth(1, 260);
    gv->addWidget(grdEstorno);
    v->addWidget(grupo, 1);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    btnEstornar = new QPushButton(s("&Estornar"), this);
    btnEstornar->setObjectName(s("btnEstornar"));
    btnEstornar->setEnabled(false);
    botoes->addWidget(btnEstornar);
    v->addLayout(botoes);

    ui::conecta(btnProcuraFatura, &QPushButton::clicked, this, [this] { procuraClick(); });
    ui::conecta(edtFatura, &QLineEdit::returnPressed, this, [this] { procuraClick(); });
    ui::conecta(btnEstornar, &QPushButton::clicked, this, [this] { estornaClick(); });
}

void PainelEstornoDebites::procuraClick()
{
    limpa();
    const auto alvo = ProcuraFaturaEstornoDebites(core::database(), edtFatura->text().trimmed());
    if (!alvo) return;
    m_alvo = *alvo;
    mostra(DebitesDoEstorno(core::database(), m_alvo));
}

void PainelEstornoDebites::estornaClick()
{
    if (m_debites.isEmpty()) return;
    PedidoEstornoDebites p;
    p.numeroFatura = edtFatura->text().trimmed();
    const int atual = qBound(0, grdEstorno->currentRow(), int(m_debites.size()) - 1);
    p.numDocPag = m_debites[atual].numDocPag;
    p.alvo = m_alvo;
    for (const DebiteEstorno& d : m_debites) p.debites << d.numero;
    p.usuario = core::session().userCode;
    p.agora = QDateTime::currentDateTime();
    const ResultadoEstornoDebites r = EstornaPagamentoDebites(core::database(), p);
    if (r == ResultadoEstornoDebites::Desistiu || r == ResultadoEstornoDebites::MesFechado) return;
    if (r == ResultadoEstornoDebites::Realizado) edtFatura->clear();
    limpa();
}

void PainelEstornoDebites::mostra(const QList<DebiteEstorno>& debites)
{
    m_debites = debites;
    grdEstorno->setRowCount(int(debites.size()));
    for (int i = 0; i < debites.size(); ++i) {
        const DebiteEstorno& d = debites[i];
        grdEstorno->setItem(i, 0, new QTableWidgetItem(QString::number(d.numero)));
        grdEstorno->setItem(i, 1, new QTableWidgetItem(d.nomeCliente.isEmpty() ? d.cliente : d.nomeCliente));
        grdEstorno->setItem(i, 2, new QTableWidgetItem(d.nomeAdvogado.isEmpty() ? d.advogado : d.nomeAdvogado));
    }
    if (!debites.isEmpty()) grdEstorno->setCurrentCell(0, 0);
    btnEstornar->setEnabled(!debites.isEmpty());
}

void PainelEstornoDebites::limpa()
{
    m_alvo = {};
    m_debites.clear();
    grdEstorno->setRowCount(0);
    btnEstornar->setEnabled(false);
}

} // namespace lavrix::expenses
