#include "documents/screens/tformedit_pecas.h"

#include "core/session.h"
#include "documents/data/pecasdados.h"
#include "documents/rules/regrasgedpecas.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/camposobrigatorios.h"
#include "ui_common/comunicaerro.h"
#include "ui_common/pickers/tform_entrfin.h"
#include "ui_common/regrastela.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace lavrix::documents {

namespace {

QPushButton* botaoEditPecas(QWidget* pai, const char* nome, const QString& texto, const QString& dica = {})
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    if (!dica.isEmpty()) b->setToolTip(dica);
    return b;
}

} // namespace

TFormedit_pecas::TFormedit_pecas(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Formedit_pecas"));
    setWindowTitle(QStringLiteral("Dados"));
    auto* principal = new QVBoxLayout(this);

    pnlSecao = new QWidget(this);
    pnlSecao->setObjectName(QStringLiteral("pnlSecao"));
    auto* s = new QGridLayout(pnlSecao);
    edtDescricaoSecao = new QLineEdit(pnlSecao);
    edtDescricaoSecao->setObjectName(QStringLiteral("edtDescricaoSecao"));
    edtDescricaoSecao->setMaxLength(60);
    ui_common::pintaControle(edtDescricaoSecao, ui_common::corObrigatoria());
    btnGravarSecao = botaoEditPecas(pnlSecao, "btnGravarSecao", QStringLiteral("Gravar"));
    btnCancelarSecao = botaoEditPecas(pnlSecao, "btnCancelarSecao", QStringLiteral("Cancelar"));
    s->addWidget(new QLabel(QStringLiteral("Descrição da Seção"), pnlSecao), 0, 0);
    s->addWidget(edtDescricaoSecao, 1, 0, 1, 3);
    s->addWidget(btnGravarSecao, 2, 1);
    s->addWidget(btnCancelarSecao, 2, 2);
    principal->addWidget(pnlSecao);

    pnlItem = new QWidget(this);
    pnlItem->setObjectName(QStringLiteral("pnlItem"));
    auto* g = new QGridLayout(pnlItem);
    edtDescricaoItem = new QLineEdit(pnlItem);
    edtDescricaoItem->setObjectName(QStringLiteral("edtDescricaoItem"));
    edtDescricaoItem->setMaxLength(100);
    ui_common::pintaControle(edtDescricaoItem, ui_common::corObrigatoria());
    edtSetorItem = new QLineEdit(pnlItem);
    edtSetorItem->setObjectName(QStringLiteral("edtSetorItem"));
    edtSetorItem->setMaxLength(10);
    btnSetorItem = botaoEditPecas(pnlItem, "btnSetorItem", QStringLiteral("..."), QStringLiteral("Pesquisar..."));
    cbxObjeto = new QComboBox(pnlItem);
    cbxObjeto->setObjectName(QStringLiteral("cbxObjeto"));
    cbxObjeto->setMaxVisibleItems(25);
    btnLimpaObjeto = botaoEditPecas(pnlItem, "btnLimpaObjeto", QStringLiteral("X"), QStringLiteral("Limpar"));
    chkPrincipal = new QCheckBox(QStringLiteral("É um item padrão da peça"), pnlItem);
    chkPrincipal->setObjectName(QStringLiteral("chkPrincipal"));
    int r = 0;
    g->addWidget(new QLabel(QStringLiteral("Descrição do Item"), pnlItem), r++, 0, 1, 4);
    g->addWidget(edtDescricaoItem, r++, 0, 1, 4);
    g->addWidget(new QLabel(QStringLiteral("Especifico para um setor ou grupo"), pnlItem), r, 0);
    g->addWidget(edtSetorItem, r, 1);
    g->addWidget(btnSetorItem, r++, 2);
    g->addWidget(new QLabel(QStringLiteral("Específico para um objeto"), pnlItem), r, 0);
    g->addWidget(cbxObjeto, r, 1);
    g->addWidget(btnLimpaObjeto, r++, 2);
    g->addWidget(chkPrincipal, r++, 0, 1, 4);
    g->addWidget(new QLabel(QStringLiteral("Indique outros objetos específicos para mesmo item, adicione na tabela abaixo:"), pnlItem), r++, 0,
                 1, 4);
    cbxObjetoMais = new QComboBox(pnlItem);
    cbxObjetoMais->setObjectName(QStringLiteral("cbxObjetoMais"));
    cbxObjetoMais->setMaxVisibleItems(25);
    btnAdicionaObjeto = botaoEditPecas(pnlItem, "btnAdicionaObjeto", QStringLiteral("+"), QStringLiteral("Adicionar objeto escolhido em seleção"));
    btnRetiraObjeto = botaoEditPecas(pnlItem, "btnRetiraObjeto", QStringLiteral("-"), QStringLiteral("Retirar objeto selecionado em Tabela"));
    g->addWidget(cbxObjetoMais, r, 0, 1, 2);
    g->addWidget(btnAdicionaObjeto, r, 2);
    g->addWidget(btnRetiraObjeto, r++, 3);
    grdObjetos = new QTableWidget(0, 2, pnlItem);
    grdObjetos->setObjectName(QStringLiteral("grdObjetos"));
    grdObjetos->setHorizontalHeaderLabels({QStringLiteral("Objeto"), QStringLiteral("Descrição")});
    grdObjetos->horizontalHeader()->setStretchLastSection(true);
    grdObjetos->verticalHeader()->hide();
    grdObjetos->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdObjetos->setSelectionMode(QAbstractItemView::SingleSelection);
    grdObjetos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->addWidget(grdObjetos, r++, 0, 1, 4);
    btnGravarItem = botaoEditPecas(pnlItem, "btnGravarItem", QStringLiteral("Gravar"));
    btnCancelarItem = botaoEditPecas(pnlItem, "btnCancelarItem", QStringLiteral("Cancelar"));
    g->addWidget(btnGravarItem, r, 2);
    g->addWidget(btnCancelarItem, r, 3);
    g->setColumnStretch(1, 1);
    principal->addWidget(pnlItem);

    ui::conecta(btnGravarSecao, &QPushButton::clicked, this, [this] { btnGravarSecaoClick(); });
    ui::conecta(btnCancelarSecao, &QPushButton::clicked, this, [this] { reject(); });
    ui::conecta(btnGravarItem, &QPushButton::clicked, this, [this] { btnGravarItemClick(); });
    ui::conecta(btnCancelarItem, &QPushButton::clicked, this, [this] { reject(); });
    ui::conecta(btnAdicionaObjeto, &QPushButton::clicked, this, [this] { btnAdicionaObjetoClick(); });
    ui::conecta(btnRetiraObjeto, &QPushButton::clicked, this, [this] { btnRetiraObjetoClick(); });
    ui::conecta(btnLimpaObjeto, &QPushButton::clicked, this, [this] { cbxObjeto->setCurrentIndex(0); });
    ui::conecta(btnSetorItem, &QPushButton::clicked, this, [this] {
        edtSetorItem->setText(ui_common::Form_entrFin().IniciaSet(edtSetorItem->text()));
        encheObjetos();
    });
    ui::conecta(edtSetorItem, &QLineEdit::editingFinished, this, [this] { encheObjetos(); });
    ui_common::AplicaRegrasTela(this);
    ui_common::DesabilitaMinimizar(this);
}

void TFormedit_pecas::defineContexto(int idPeca, int idSecao, int idItem)
{
    m_idPeca = idPeca;
    m_idSecao = idSecao;
    m_item = {};
    m_item.id = idItem;
}

void TFormedit_pecas::iniciaext(int tipo, int ordem)
{
    m_tipo = tipo;
    m_ordem = ordem;
    db::Database& db = core::database();
    pnlSecao->setVisible(tipo == 1);
    pnlItem->setVisible(tipo != 1);
    resize(520, tipo == 1 ? 170 : 373);
    setFixedHeight(tipo == 1 ? 170 : 373);
    if (tipo == 1) {
        edtDescricaoSecao->setText(m_idSecao > 0 ? TituloSecaoPeca(db, m_idSecao) : QString());
        return;
    }
    m_objetos = ObjetosCasoPecas(db);
    if (tipo == 3) {
        if (const auto lido = LeItemPeca(db, m_item.id)) m_item = *lido;
    } else {
        m_item = {};
        m_item.secao = m_idSecao;
        m_item.ordem = ordem;
    }
    edtDescricaoItem->setText(m_item.descricao);
    edtSetorItem->setText(m_item.setor);
    chkPrincipal->setChecked(m_item.principal);
    encheObjetos();
    listaObjetosItem();
}

void TFormedit_pecas::encheObjetos()
{
    const QString setor = edtSetorItem->text().trimmed();
    const QString atual = cbxObjeto->currentIndex() > 0 ? cbxObjeto->currentData().toString() : m_item.objeto;
    for (QComboBox* c : {cbxObjeto, cbxObjetoMais}) {
        const QSignalBlocker b(c);
        c->clear();
        c->addItem(QString(), QString());
        for (const ObjetoCaso& o : m_objetos)
            if (ObjetoServeAoSetor(o.setor, setor)) c->addItem(o.descricao, o.codigo);
    }
    const int i = cbxObjeto->findData(atual);
    cbxObjeto->setCurrentIndex(i > 0 ? i : 0);
}

void TFormedit_pecas::listaObjetosItem()
{
    const QList<ObjetoItem> l = m_item.id > 0 ? ObjetosDoItem(core::database(), m_item.id) : QList<ObjetoItem>();
    grdObjetos->setRowCount(int(l.size()));
    for (int i = 0; i < l.size(); ++i) {
        grdObjetos->setItem(i, 0, new QTableWidgetItem(l[i].objeto));
        grdObjetos->setItem(i, 1, new QTableWidgetItem(l[i].descricao));
    }
    if (!l.isEmpty()) grdObjetos->selectRow(0);
}

ItemPeca TFormedit_pecas::itemDaTela() const
{
    ItemPeca it = m_item;
    it.descricao = edtDescricaoItem->text().trimmed();
    it.setor = edtSetorItem->text().trimmed();
    it.objeto = cbxObjeto->currentIndex() > 0 ? cbxObjeto->currentData().toString() : QString();
    it.principal = chkPrincipal->isChecked();
    return it;
}

bool TFormedit_pecas::obrigatoriosItem()
{
    return ui_common::VerificaCamposObrigatorios(QList<ui_common::ControleObrigatorio>{{edtDescricaoItem, QStringLiteral("Descrição do Item")}}, QStringLiteral("Item"));
}

void TFormedit_pecas::btnGravarSecaoClick()
{
    // A missing title keeps the dialog open: nothing is left pending.
    if (!ui_common::VerificaCamposObrigatorios(QList<ui_common::ControleObrigatorio>{{edtDescricaoSecao, QStringLiteral("Descrição da Seção")}},
                                               QStringLiteral("Estrutura de seção")))
        return;
    db::Database& db = core::database();
    const QString titulo = edtDescricaoSecao->text().trimmed();
    if (m_idSecao > 0) AtualizaSecaoPeca(db, m_idSecao, titulo);
    else m_idSecao = InsereSecaoPeca(db, m_idPeca, titulo, m_ordem);
    accept();
}

void TFormedit_pecas::btnGravarItemClick()
{
    // A missing title keeps the dialog open: the new item is not dropped.
    if (!obrigatoriosItem()) return;
    m_item = itemDaTela();
    m_item.id = GravaItemPeca(core::database(), m_item);
    accept();
}

void TFormedit_pecas::btnAdicionaObjetoClick()
{
    if (cbxObjetoMais->currentIndex() <= 0) {
        ui::information(QStringLiteral("Selecione um objeto no campo ao lado para adicionar na tabela."));
        return;
    }
    const QString objeto = cbxObjetoMais->currentData().toString();
    if (cbxObjeto->currentIndex() > 0 && cbxObjeto->currentData().toString() == objeto) {
        ui::information(QStringLiteral("Não há necessidade de adicionar o objeto já selecionado no campo \"Específico para um objeto\". "));
        return;
    }
    db::Database& db = core::database();
    if (m_item.id <= 0) {
        if (!ui::confirm(QStringLiteral("Ao prosseguir, o item de peça será adicionado primeiramente, deseja prosseguir?"),
                         QStringLiteral("Adicionar Item"), ui::PromptKind::Warning))
            return;
        if (!obrigatoriosItem()) return;
        m_item = itemDaTela();
        // The new item's id comes from its insert.
        m_item.id = GravaItemPeca(db, m_item);
        m_reabrir = m_item.id;
    }
    AdicionaObjetoItem(db, m_item.id, objeto);
    if (m_reabrir > 0) {
        accept();
        return;
    }
    listaObjetosItem();
}

void TFormedit_pecas::btnRetiraObjetoClick()
{
    const int r = grdObjetos->currentRow();
    if (grdObjetos->rowCount() == 0 || r < 0 || m_item.id <= 0) return;
    RetiraObjetoItem(core::database(), m_item.id, grdObjetos->item(r, 0)->text());
    listaObjetosItem();
}

} // namespace lavrix::documents
