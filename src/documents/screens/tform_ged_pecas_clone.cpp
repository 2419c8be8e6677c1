/*
 * Lets the user choose a source template, shows its structure as a tree of sections and items, and
 * copies a section, an item or everything into the target template m_alvo. carregaOrigens fills
 * the combo, and a change of its index makes origemMudou reload m_linhas and the tree. Combo rows
 * point into m_origens and tree nodes into m_linhas by position, so each list and its widget must
 * be rebuilt together. The click handlers resolve the selection through those positions, ask for
 * confirmation and then call the copy functions.
 */
#include "documents/screens/tform_ged_pecas_clone.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "documents/data/estruturapecasdados.h"
#include "documents/data/pecasdados.h"
#include "documents/rules/clonagempecas.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace lavrix::documents {

namespace {
// Tree nodes keep under this role their index in m_linhas, not a database id.
constexpr int PapelLinhaClone = Qt::UserRole + 1;
}

TForm_GED_Pecas_Clone::TForm_GED_Pecas_Clone(int idAlvo, QWidget* parent) : QDialog(parent), m_alvo(idAlvo)
{
    setObjectName(QStringLiteral("TForm_GED_Pecas_Clone"));
    setWindowTitle(kTituloClonagemPecas);
    setModal(true);
    resize(900, 560);
    auto* v = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    topo->addWidget(new QLabel(QStringLiteral("Selecione a Peça:"), this));
    cbxPeca = new QComboBox(this);
    cbxPeca->setObjectName(QStringLiteral("cbxPeca"));
    m_modeloPecas = new QStandardItemModel(0, 4, this);
    m_modeloPecas->setHorizontalHeaderLabels(
        {QStringLiteral("Descrição"), QStringLiteral("Grupo"), QStringLiteral("Setor"), QStringLiteral("Unidade")});
    // The list shows description, group, sector and unit of each template.
    auto* lista = new QTableView(cbxPeca);
    lista->setSelectionBehavior(QAbstractItemView::SelectRows);
    lista->verticalHeader()->hide();
    lista->horizontalHeader()->setStretchLastSection(true);
    lista->setMinimumWidth(700);
    cbxPeca->setModel(m_modeloPecas);
    cbxPeca->setView(lista);
    // The closed combo shows the description only; the other columns appear just in the drop-down
    // table.
    cbxPeca->setModelColumn(0);
    cbxPeca->setMaxVisibleItems(20);
    topo->addWidget(cbxPeca, 1);
    v->addLayout(topo);

    arvOrigem = new QTreeWidget(this);
    arvOrigem->setObjectName(QStringLiteral("arvOrigem"));
    arvOrigem->setHeaderLabels({QStringLiteral("Seção"), QStringLiteral("Item - Peça"), QStringLiteral("Objeto"), QStringLiteral("Doc GED")});
    arvOrigem->setEditTriggers(QAbstractItemView::NoEditTriggers);
    arvOrigem->setColumnWidth(0, 220);
    arvOrigem->setColumnWidth(1, 320);
    v->addWidget(arvOrigem, 1);

    auto* botoes = new QHBoxLayout;
    btnClonar = new QPushButton(QStringLiteral("Clonar Seção/Item"), this);
    btnClonar->setObjectName(QStringLiteral("btnClonar"));
    btnClonarTudo = new QPushButton(QStringLiteral("Clonar toda a peça"), this);
    btnClonarTudo->setObjectName(QStringLiteral("btnClonarTudo"));
    btnFechar = new QPushButton(QStringLiteral("Fechar"), this);
    btnFechar->setObjectName(QStringLiteral("btnFechar"));
    btnFechar->setToolTip(QStringLiteral("Fechar tela de seleção de peça para clonar"));
    botoes->addWidget(btnClonar);
    botoes->addWidget(btnClonarTudo);
    botoes->addStretch();
    botoes->addWidget(btnFechar);
    v->addLayout(botoes);

    ui::conecta(cbxPeca, &QComboBox::currentIndexChanged, this, [this](int) { origemMudou(); });
    ui::conecta(btnClonar, &QPushButton::clicked, this, [this] { btnClonarClick(); });
    ui::conecta(btnClonarTudo, &QPushButton::clicked, this, [this] { btnClonarTudoClick(); });
    // Closing this way ends in reject() even after sections or items were copied, so a rejected
    // result does not mean the target is unchanged.
    ui::conecta(btnFechar, &QPushButton::clicked, this, [this] { reject(); });
    carregaOrigens();
}

void TForm_GED_Pecas_Clone::carregaOrigens()
{
    // Under the unit restriction a user tied to his unit copies only from its templates.
    const core::Session& s = core::session();
    // The parameter is asked for only once the system data is open; until then no restriction
    // applies.
    const bool restringe = core::datamGer().sistemaAberto() && core::datamGer().sistemaLogico(QStringLiteral("RestringeUsuarioUnidade"));
    m_origens = PecasOrigemClone(core::database(), m_alvo, restringe && !s.allUnits, s.unit);
    // Filling an empty combo makes it select its first row, which would load a structure nobody
    // chose. With its signals blocked, the index can be put back to -1 quietly, and origemMudou is
    // then called by hand to clear the tree.
    const QSignalBlocker b(cbxPeca);
    m_modeloPecas->removeRows(0, m_modeloPecas->rowCount());
    // One model row per entry, in the order of m_origens, because pecaOrigem uses the combo index
    // directly on that list.
    for (const TipoPeca& p : m_origens) {
        QList<QStandardItem*> linha;
        for (const QString& t : {p.descricao, p.grupo, p.setorExt, p.unidadeExt}) linha << new QStandardItem(t);
        linha[0]->setData(p.id, Qt::UserRole);
        m_modeloPecas->appendRow(linha);
    }
    cbxPeca->setCurrentIndex(-1);
    origemMudou();
}

// Gives 0 while nothing is chosen, which origemMudou and btnClonarTudoClick take as no source.
int TForm_GED_Pecas_Clone::pecaOrigem() const
{
    const int i = cbxPeca->currentIndex();
    return i >= 0 && i < m_origens.size() ? m_origens[i].id : 0;
}

bool TForm_GED_Pecas_Clone::escolheOrigem(int idPeca)
{
    for (int i = 0; i < m_origens.size(); ++i)
        if (m_origens[i].id == idPeca) {
            // Changing the index fires currentIndexChanged, so the tree is already reloaded when
            // this returns. Choosing the template that is current already reloads nothing.
            cbxPeca->setCurrentIndex(i);
            return true;
        }
    return false;
}

void TForm_GED_Pecas_Clone::origemMudou()
{
    const int id = pecaOrigem();
    // Every item of the source, whatever its mark or folder.
    m_linhas = id > 0 ? EstruturaPadrao(core::database(), id, QString(), true) : QList<LinhaEstrutura>();
    arvOrigem->clear();
    // Maps a section's peId to its node, so that items can find their parent.
    QHash<int, QTreeWidgetItem*> secoes;
    for (int i = 0; i < m_linhas.size(); ++i) {
        const LinhaEstrutura& l = m_linhas[i];
        QTreeWidgetItem* no = nullptr;
        // A section must come before its items in the list: an item whose peId has no node yet is
        // left out of the tree. For a section with peId 7 followed by two items with peId 7, the
        // section becomes a top-level node holding index 0 and the items become its children with
        // indexes 1 and 2.
        if (!l.item()) {
            no = new QTreeWidgetItem(arvOrigem, {l.secao, QString(), QString(), QString()});
            secoes.insert(l.peId, no);
        } else if (QTreeWidgetItem* pai = secoes.value(l.peId)) {
            no = new QTreeWidgetItem(pai, {QString(), l.ppDescricao, l.ppObjeto, l.docGed});
        }
        if (no) no->setData(0, PapelLinhaClone, i);
    }
    arvOrigem->expandAll();
    // Starting on the first section gives the clone button something to act on at once.
    if (arvOrigem->topLevelItemCount() > 0) arvOrigem->setCurrentItem(arvOrigem->topLevelItem(0));
}

// The pointer leads into m_linhas and is valid only until origemMudou replaces that list.
const LinhaEstrutura* TForm_GED_Pecas_Clone::linhaAtual() const
{
    QTreeWidgetItem* no = arvOrigem->currentItem();
    if (!no) return nullptr;
    const int i = no->data(0, PapelLinhaClone).toInt();
    return i >= 0 && i < m_linhas.size() ? &m_linhas[i] : nullptr;
}

void TForm_GED_Pecas_Clone::btnClonarClick()
{
    const LinhaEstrutura* atual = linhaAtual();
    if (m_linhas.isEmpty() || !atual || m_alvo <= 0) return;
    // Working on a copy keeps the row usable whatever happens to m_linhas while the confirmation
    // is open.
    const LinhaEstrutura l = *atual;
    db::Database& db = core::database();
    // The selected node decides the scope: a section node copies the section by peId, an item node
    // copies one item by ppId along with its section name. The dialog stays open afterwards, so
    // several pieces can be copied in turn.
    if (!l.item()) {
        if (!ui::confirm(PerguntaClonaSecao(l.secao), kTituloClonaSecao, ui::PromptKind::Warning)) return;
        ClonaSecaoParaPeca(db, l.peId, l.secao, m_alvo);
        ui::information(kAvisoSecaoClonada);
        return;
    }
    if (!ui::confirm(PerguntaClonaItem(l.ppDescricao), kTituloClonaItem, ui::PromptKind::Warning)) return;
    ClonaItemParaPeca(db, l.ppId, l.secao, m_alvo);
    ui::information(kAvisoItemClonado);
}

void TForm_GED_Pecas_Clone::btnClonarTudoClick()
{
    const int origem = pecaOrigem();
    // A source without any rows is refused before the question is asked. The tree selection plays
    // no part here.
    if (m_linhas.isEmpty() || origem <= 0 || m_alvo <= 0) return;
    if (!ui::confirm(kPerguntaClonaPeca, kTituloClonaPeca, ui::PromptKind::Warning)) return;
    ClonaPecaInteira(core::database(), origem, m_alvo);
    ui::information(kAvisoPecaClonada);
    // Unlike the single copies, copying the whole template finishes the dialog with an accepted
    // result.
    accept();
}

} // namespace lavrix::documents
