/*
 * Shows a modal tree of clients, contracts and accounts and hands back the node the user picks.
 * The window opens with its controls disabled; the first show queues primeiraCarga, which fills
 * the tree through CarregaArvore and enables them. Later searches go through the same
 * CarregaArvore with the typed text, within the same empreendimento and client given at
 * construction. A node carries its own keys, so selecting needs no new query, and the result waits
 * in m_selecao for the opener to read after exec() returns.
 */
#include "folders_quick/quick_entry/tfrm_cliente_selecionar_grupo.h"

#include "core/session.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace lavrix::folders_quick {

using ::lavrix::text::s;

namespace selecionargrupo {

constexpr int kRegistro = Qt::UserRole;

// Recurses depth first; a null parent hangs the nodes directly on the tree. Each item is owned by
// its parent or by the tree, so TreeView->clear() frees them all.
void adicionaNos(QTreeWidgetItem* pai, QTreeWidget* arvore, const QList<NoArvoreCliente>& nos)
{
    for (const NoArvoreCliente& no : nos) {
        auto* item = pai ? new QTreeWidgetItem(pai) : new QTreeWidgetItem(arvore);
        item->setText(0, no.rotulo);
        // The order client, contract, account is what Btn_SelecionarClick reads back by position;
        // change both together.
        item->setData(0, kRegistro, QStringList{no.registro.cliente, no.registro.contrato, no.registro.conta});
        adicionaNos(item, arvore, no.filhos);
    }
}

} // namespace selecionargrupo

TFrm_Cliente_Selecionar_Grupo::TFrm_Cliente_Selecionar_Grupo(const QString& empreendimento, const QString& cliente,
                                                             QWidget* parent)
    : QDialog(parent)
    , m_empreendimento(empreendimento)
    , m_cliente(cliente)
{
    setObjectName(s("Frm_Cliente_Selecionar_Grupo"));
    setWindowTitle(s("Selecionar Cliente"));
    resize(560, 520);
    auto* raiz = new QVBoxLayout(this);
    auto* busca = new QHBoxLayout;
    busca->addWidget(new QLabel(s("Pesquisa"), this));
    Le_pesquisa = new QLineEdit(this);
    Le_pesquisa->setObjectName(s("Le_pesquisa"));
    Le_pesquisa->setReadOnly(true);
    busca->addWidget(Le_pesquisa, 1);
    Btn_Localizar = new QPushButton(s("Localizar"), this);
    Btn_Localizar->setObjectName(s("Btn_Localizar"));
    // In a QDialog, Enter also clicks an auto-default button. Turning that off on both push
    // buttons leaves Enter in the search box to returnPressed alone.
    Btn_Localizar->setAutoDefault(false);
    busca->addWidget(Btn_Localizar);
    raiz->addLayout(busca);
    lblAguarde = new QLabel(s("Aguarde, carregando as informações....."), this);
    lblAguarde->setObjectName(s("lblAguarde"));
    lblAguarde->setAlignment(Qt::AlignCenter);
    raiz->addWidget(lblAguarde);
    TreeView = new QTreeWidget(this);
    TreeView->setObjectName(s("TreeView"));
    TreeView->setHeaderHidden(true);
    TreeView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TreeView->hide();
    raiz->addWidget(TreeView, 1);
    auto* rodape = new QHBoxLayout;
    SB_Expandir = new QToolButton(this);
    SB_Expandir->setObjectName(s("SB_Expandir"));
    SB_Expandir->setText(s("+/-"));
    SB_Expandir->setToolTip(s("Expandir / Recolher"));
    rodape->addWidget(SB_Expandir);
    rodape->addStretch(1);
    Btn_Selecionar = new QPushButton(s("Selecionar"), this);
    Btn_Selecionar->setObjectName(s("Btn_Selecionar"));
    Btn_Selecionar->setAutoDefault(false);
    rodape->addWidget(Btn_Selecionar);
    raiz->addLayout(rodape);
    // Stays disabled until CarregaArvore has filled the tree, so neither a search nor a choice can
    // start before the first load.
    for (QWidget* w : {static_cast<QWidget*>(Btn_Localizar), static_cast<QWidget*>(Btn_Selecionar),
                       static_cast<QWidget*>(SB_Expandir)})
        w->setEnabled(false);

    ui::conecta(Btn_Localizar, &QPushButton::clicked, this, [this] { Btn_LocalizarClick(); });
    ui::conecta(Le_pesquisa, &QLineEdit::returnPressed, this, [this] {
        if (Btn_Localizar->isEnabled()) Btn_LocalizarClick();
    });
    ui::conecta(Btn_Selecionar, &QPushButton::clicked, this, [this] { Btn_SelecionarClick(); });
    ui::conecta(TreeView, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (Btn_Selecionar->isEnabled()) Btn_SelecionarClick();
    });
    ui::conecta(SB_Expandir, &QToolButton::clicked, this, [this] { SB_ExpandirClick(); });
}

// The window lives on the stack, so the choice is returned by value, copied before the window is
// destroyed.
SelecaoCliente TFrm_Cliente_Selecionar_Grupo::escolhe(const QString& empreendimento, const QString& cliente, QWidget* parent)
{
    TFrm_Cliente_Selecionar_Grupo janela(empreendimento, cliente, parent);
    janela.exec();
    return janela.selecao();
}

void TFrm_Cliente_Selecionar_Grupo::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // A window can receive several show events; the flag keeps a later one from reloading the tree
    // and wiping the choice.
    if (m_carregada) return;
    m_carregada = true;
    m_selecao = {};
    // Queued after the show so the waiting label is painted before the query runs.
    QTimer::singleShot(0, this, [this] { ui::executa(this, [this] { primeiraCarga(); }); });
}

// The empty search text loads the tree without a typed filter. m_expandida starts false, so the
// single toggle that follows leaves the tree open.
void TFrm_Cliente_Selecionar_Grupo::primeiraCarga()
{
    CarregaArvore(QString());
    SB_ExpandirClick();
}

void TFrm_Cliente_Selecionar_Grupo::CarregaArvore(const QString& pesquisa)
{
    TreeView->clear();
    const QList<NoArvoreCliente> nos =
        MontaArvoreClientes(LeArvoreClientes(core::database(), m_empreendimento, m_cliente, pesquisa));
    selecionargrupo::adicionaNos(nullptr, TreeView, nos);
    lblAguarde->hide();
    TreeView->show();
    Le_pesquisa->setReadOnly(false);
    for (QWidget* w : {static_cast<QWidget*>(Btn_Localizar), static_cast<QWidget*>(Btn_Selecionar),
                       static_cast<QWidget*>(SB_Expandir)})
        w->setEnabled(true);
}

void TFrm_Cliente_Selecionar_Grupo::Btn_LocalizarClick() { CarregaArvore(Le_pesquisa->text()); }

void TFrm_Cliente_Selecionar_Grupo::Btn_SelecionarClick()
{
    // Nothing is current in an empty tree, or before the user picks a node, and then the click
    // does nothing.
    QTreeWidgetItem* item = TreeView->currentItem();
    if (!item) return;
    const QStringList r = item->data(0, selecionargrupo::kRegistro).toStringList();
    const auto escolha = EscolheNoCliente({r.value(0), r.value(1), r.value(2)});
    // The variant holds either a refusal text or the selection. A refusal is shown and the window
    // stays open for another pick.
    if (const QString* recusa = std::get_if<QString>(&escolha)) {
        ui::warning(*recusa);
        return;
    }
    // Stored before accept(), since that ends exec() and the opener reads m_selecao right after.
    m_selecao = std::get<SelecaoCliente>(escolha);
    accept();
}

void TFrm_Cliente_Selecionar_Grupo::SB_ExpandirClick()
{
    // With no nodes the flag must not flip, or the next click on a filled tree would go the wrong
    // way.
    if (TreeView->topLevelItemCount() == 0) return;
    if (m_expandida)
        TreeView->collapseAll();
    else
        TreeView->expandAll();
    m_expandida = !m_expandida;
}

} // namespace lavrix::folders_quick
