/*
 * Shows a registry as a check list and hands the checked codes back to the caller. configura and
 * apresenta fill m_pedido, so both have to run before Inicia, which loads the rows, runs the
 * dialog modally and replaces the caller's list only when it was accepted. The check boxes hold
 * the selection while the dialog is open, and BitBtn1Click reads them once into m_marcados.
 * m_propagando is shared by the routines that set checks in code, so that their own changes do not
 * set off another spread.
 */
#include "reports/screens/tfrmmultiselecao.h"

#include "core/session.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "ui_common/comunicaerro.h"
#include "ui_common/telas.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace lavrix::reports {

using ::lavrix::text::s;

TfrmMultiSelecao::TfrmMultiSelecao(QWidget* parent) : QDialog(parent)
{
    setObjectName(s("frmMultiSelecao"));
    setWindowTitle(s("Seleção múltipla"));
    resize(497, 536);

    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->setSpacing(0);
    clbDescricao = new QListWidget(this);
    clbDescricao->setObjectName(s("clbDescricao"));
    clbDescricao->setSelectionMode(QAbstractItemView::ExtendedSelection);
    raiz->addWidget(clbDescricao, 1);

    auto* rodape = new QWidget(this);
    rodape->setObjectName(s("pnlBotoes"));
    auto* lr = new QHBoxLayout(rodape);
    lr->setContentsMargins(8, 6, 8, 6);
    chbMarcaTodos = new QCheckBox(s("Marcar todos"), rodape);
    chbMarcaTodos->setObjectName(s("chbMarcaTodos"));
    QFont f = chbMarcaTodos->font();
    f.setBold(true);
    chbMarcaTodos->setFont(f);
    lr->addWidget(chbMarcaTodos);
    lr->addStretch(1);
    BitBtn1 = new QPushButton(s("&OK"), rodape);
    BitBtn1->setObjectName(s("BitBtn1"));
    BitBtn1->setDefault(true);
    BitBtn2 = new QPushButton(s("&Cancela"), rodape);
    BitBtn2->setObjectName(s("BitBtn2"));
    lr->addWidget(BitBtn1);
    lr->addWidget(BitBtn2);
    raiz->addWidget(rodape);

    // clicked comes from the user's action and not from setChecked, so changing this box in code
    // would leave the rows alone.
    ui::conecta(chbMarcaTodos, &QCheckBox::clicked, this, [this](bool on) { chbMarcaTodosClick(on); });
    ui::conecta(clbDescricao, &QListWidget::itemChanged, this, [this](QListWidgetItem* i) { clbDescricaoClickCheck(i); });
    ui::conecta(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    ui::conecta(BitBtn2, &QPushButton::clicked, this, [this] { reject(); });
}

void TfrmMultiSelecao::configura(const QString& tabela, const QString& chave, const QString& exibido,
                                 const db::SqlCondition& condicao)
{
    m_pedido.tabela = tabela;
    m_pedido.chave = chave;
    m_pedido.exibido = exibido;
    m_pedido.condicao = condicao;
}

void TfrmMultiSelecao::apresenta(const ui_common::ApresentacaoMultiSelecao& apresentacao)
{
    // An empty title keeps the one set in the constructor.
    if (!apresentacao.titulo.isEmpty()) setWindowTitle(apresentacao.titulo);
    m_pedido.mostraCodigo = apresentacao.chaveNaLinha;
    m_pedido.excluiSomentePastas = apresentacao.excluiSomentePastas;
}

void TfrmMultiSelecao::carrega(const QStringList& selecionados)
{
    db::Database& d = core::database();
    const QList<LinhaMultiSelecao> linhas = CarregaMultiSelecao(d, m_pedido, selecionados);
    // Once an item belongs to the list, setting its data, flags or check emits itemChanged, so the
    // guard stays up for the whole load.
    m_propagando = true;
    clbDescricao->clear();
    for (const LinhaMultiSelecao& l : linhas) {
        auto* item = new QListWidgetItem(l.descricao, clbDescricao);
        item->setData(Qt::UserRole, l.chave);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(l.marcado ? Qt::Checked : Qt::Unchecked);
    }
    m_propagando = false;
}

void TfrmMultiSelecao::Inicia(QStringList& lista)
{
    // A database error reaches the caller's guard before the dialog shows.
    carrega(lista);
    // Codes from an earlier run are dropped here, so Marcados() is empty after a cancel.
    m_marcados.clear();
    ui_common::DesabilitaMinimizar(this);
    ui_common::centralizaNaTela(this);
    // Accepting with nothing checked empties the caller's list, while a rejected dialog never
    // touches it.
    if (exec() == QDialog::Accepted) lista = m_marcados;
}

void TfrmMultiSelecao::chbMarcaTodosClick(bool marcado)
{
    m_propagando = true;
    for (int i = 0; i < clbDescricao->count(); ++i) clbDescricao->item(i)->setCheckState(marcado ? Qt::Checked : Qt::Unchecked);
    m_propagando = false;
}

// With rows 2, 5 and 7 selected, checking row 5 checks 2 and 7 too. A change on a row outside the
// selection stays on that row.
void TfrmMultiSelecao::clbDescricaoClickCheck(QListWidgetItem* item)
{
    // The row's new check goes to every selected row.
    if (m_propagando || !item || !item->isSelected()) return;
    m_propagando = true;
    const Qt::CheckState estado = item->checkState();
    for (QListWidgetItem* i : clbDescricao->selectedItems()) i->setCheckState(estado);
    m_propagando = false;
}

void TfrmMultiSelecao::BitBtn1Click()
{
    // Codes are gathered from the rows themselves, so a code handed in by the caller that has no
    // row in the list does not come back.
    m_marcados.clear();
    for (int i = 0; i < clbDescricao->count(); ++i)
        if (clbDescricao->item(i)->checkState() == Qt::Checked)
            m_marcados << clbDescricao->item(i)->data(Qt::UserRole).toString();
    accept();
}

} // namespace lavrix::reports
