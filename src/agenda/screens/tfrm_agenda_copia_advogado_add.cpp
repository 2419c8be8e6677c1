/*
 * Keeps two lists in agreement: checkable lawyers on the left and, on the right, the names of
 * those checked. Marcacao rebuilds the state of both from the work table at the end of
 * construction and after a group addition or an emptying, while itemMudou follows single clicks.
 * Marcacao and ExcluirSelecionadoClick raise m_marcando to keep itemMudou out while they change
 * checks themselves. The right list holds names only, so the codes to save are read from the
 * checks.
 */
#include "agenda/screens/tfrm_agenda_copia_advogado_add.h"

#include "agenda/data/consultasagenda.h"
#include "agenda/rules/copiasprazo.h"
#include "core/session.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/regrastela.h"
#include "platform/text/texthelpers.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace lavrix::agenda {

namespace {
using ::lavrix::text::s;
// Item role that carries the lawyer's code beside the visible name. Roles from Qt::UserRole up are
// free for the application, so it cannot collide with the text or check state.
constexpr int PapelCodigo = Qt::UserRole + 1;
} // namespace

TFrm_Agenda_Copia_Advogado_Add::TFrm_Agenda_Copia_Advogado_Add(const QString& chave, const QString& advogadoPrazo,
                                                               QWidget* parent)
    : QDialog(parent), m_chave(chave), m_advogado(advogadoPrazo)
{
    setObjectName(s("Frm_Agenda_Copia_Advogado_Add"));
    setWindowTitle(s("Adicionar cópia para advogado(s)"));
    auto* raiz = new QVBoxLayout(this);
    auto* corpo = new QGridLayout;
    auto* esquerda = new QVBoxLayout;
    esquerda->addWidget(new QLabel(s("Grupo de Advogados")));
    cmbGrupo = new QComboBox;
    cmbGrupo->setObjectName(s("cmbGrupo"));
    cmbGrupo->setMaxVisibleItems(12);
    cmbGrupo->setMinimumWidth(220);
    auto* limpaGrupo = new QToolButton;
    limpaGrupo->setObjectName(s("btnLimpaGrupo"));
    limpaGrupo->setText(s("X"));
    limpaGrupo->setToolTip(s("Limpar"));
    auto* adicionar = new QPushButton(s("Adicionar na lista"));
    adicionar->setObjectName(s("btnAdicionarLista"));
    auto* linhaGrupo = new QHBoxLayout;
    linhaGrupo->addWidget(cmbGrupo, 1);
    linhaGrupo->addWidget(limpaGrupo);
    linhaGrupo->addWidget(adicionar);
    esquerda->addLayout(linhaGrupo);
    esquerda->addWidget(new QLabel(s("Advogados")));
    clbAdvogados = new QListWidget;
    clbAdvogados->setObjectName(s("clbAdvogados"));
    esquerda->addWidget(clbAdvogados, 1);
    auto* direita = new QVBoxLayout;
    direita->addWidget(new QLabel(s("Advogados em cópia")));
    lbEscolhidos = new QListWidget;
    lbEscolhidos->setObjectName(s("lbEscolhidos"));
    lbEscolhidos->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* excluir = new QAction(s("Excluir registro selecionado"), lbEscolhidos);
    excluir->setObjectName(s("ExcluirRegistroSelecionado1"));
    lbEscolhidos->addAction(excluir);
    direita->addWidget(lbEscolhidos, 1);
    corpo->addLayout(esquerda, 0, 0);
    corpo->addLayout(direita, 0, 1);
    raiz->addLayout(corpo, 1);
    auto* botoes = new QHBoxLayout;
    auto* esvaziar = new QPushButton(s("Esvaziar lista"));
    esvaziar->setObjectName(s("btnEsvaziar"));
    auto* salvar = new QPushButton(s("Salvar"));
    salvar->setObjectName(s("btnSalvar"));
    botoes->addWidget(esvaziar);
    botoes->addStretch();
    botoes->addWidget(salvar);
    raiz->addLayout(botoes);
    resize(640, 420);

    ui::conecta(limpaGrupo, &QToolButton::clicked, this, [this] { cmbGrupo->setCurrentIndex(-1); });
    ui::conecta(adicionar, &QPushButton::clicked, this, [this] { AdicionarNaListaClick(); });
    ui::conecta(esvaziar, &QPushButton::clicked, this, [this] { EsvaziarListaClick(); });
    ui::conecta(salvar, &QPushButton::clicked, this, [this] { SalvarClick(); });
    ui::conecta(excluir, &QAction::triggered, this, [this] { ExcluirSelecionadoClick(); });
    connect(clbAdvogados, &QListWidget::itemChanged, this, [this](QListWidgetItem* i) { ui::executa(this, [&] { itemMudou(i); }); });

    db::Database db = core::database();
    // The itemChanged connection already exists, so these setters reach itemMudou with m_marcando
    // down. Nothing comes of it, because the item is unchecked and the right list is still empty,
    // so there is no name to remove.
    for (const AdvogadoCopia& a : AdvogadosOferecidosCopia(db, m_advogado)) {
        auto* item = new QListWidgetItem(a.nome, clbAdvogados);
        item->setData(PapelCodigo, a.codigo);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    for (const ItemLista& g : ListaGruposAdvogado(db)) cmbGrupo->addItem(g.texto, g.chave);
    // Qt selects the first entry added to an empty combo box. Going back to -1 makes "no group
    // chosen" the starting state, which AdicionarNaListaClick ignores.
    cmbGrupo->setCurrentIndex(-1);
    Marcacao();
    ui_common::AplicaRegrasTela(this);
}

// Reads the checks and not the right list, which has no codes and cannot tell apart two lawyers
// with the same name.
QStringList TFrm_Agenda_Copia_Advogado_Add::marcados() const
{
    QStringList out;
    for (int i = 0; i < clbAdvogados->count(); ++i)
        if (clbAdvogados->item(i)->checkState() == Qt::Checked) out << clbAdvogados->item(i)->data(PapelCodigo).toString();
    return out;
}

// Every lawyer of the work table (every key) that the list offers is checked.
void TFrm_Agenda_Copia_Advogado_Add::Marcacao()
{
    // Raised before the first check changes. Otherwise itemMudou would add each name as its box is
    // checked, and the loop below would add it a second time.
    m_marcando = true;
    lbEscolhidos->clear();
    for (int i = 0; i < clbAdvogados->count(); ++i) clbAdvogados->item(i)->setCheckState(Qt::Unchecked);
    db::Database db = core::database();
    for (const QString& codigo : AdvogadosMarcadosCopia(db))
        for (int i = 0; i < clbAdvogados->count(); ++i) {
            QListWidgetItem* item = clbAdvogados->item(i);
            if (item->data(PapelCodigo).toString() != codigo) continue;
            // A code the table returns more than once is shown once: for A, B, A the third pass
            // finds A already checked and adds no name. A code that the left list does not offer
            // matches no item and is passed over.
            if (item->checkState() != Qt::Checked) {
                item->setCheckState(Qt::Checked);
                lbEscolhidos->addItem(item->text());
            }
            break;
        }
    m_marcando = false;
}

void TFrm_Agenda_Copia_Advogado_Add::itemMudou(QListWidgetItem* item)
{
    if (m_marcando) return;
    if (item->checkState() == Qt::Checked) {
        lbEscolhidos->addItem(item->text());
        return;
    }
    // The right list is searched by name, and one row is removed for one unchecked box, so a
    // namesake who is still checked keeps a row. takeItem hands the item over to the caller, hence
    // the delete.
    const QList<QListWidgetItem*> iguais = lbEscolhidos->findItems(item->text(), Qt::MatchExactly);
    if (!iguais.isEmpty()) delete lbEscolhidos->takeItem(lbEscolhidos->row(iguais.first()));
}

void TFrm_Agenda_Copia_Advogado_Add::AdicionarNaListaClick()
{
    if (cmbGrupo->currentIndex() < 0) return;
    db::Database db = core::database();
    AdicionaGrupoCopia(db, m_chave, cmbGrupo->currentData().toString(), m_advogado);
    cmbGrupo->setCurrentIndex(-1);
    // The group went into the table and not into the lists, so both are read back from there.
    Marcacao();
}

void TFrm_Agenda_Copia_Advogado_Add::EsvaziarListaClick()
{
    if (!ui::confirm(s("Deseja realmente excluir todos os regitros da lista ?"), s("Esfaziar"))) return;
    db::Database db = core::database();
    EsvaziaCopias(db, m_chave);
    Marcacao();
}

void TFrm_Agenda_Copia_Advogado_Add::SalvarClick()
{
    db::Database db = core::database();
    // The dialog closes only after the save returns; an exception from it skips accept.
    SalvaCopias(db, m_chave, marcados());
    accept();
}

void TFrm_Agenda_Copia_Advogado_Add::ExcluirSelecionadoClick()
{
    QListWidgetItem* atual = lbEscolhidos->currentItem();
    if (!atual) return;
    const QString nome = atual->text();
    // With the flag down, unchecking would make itemMudou delete the row with this name, possibly
    // atual itself, and the last line would then use a deleted item.
    m_marcando = true;
    // The row has no code, so its lawyer is found by name. Asking for a checked box as well skips
    // a namesake who was not chosen.
    for (int i = 0; i < clbAdvogados->count(); ++i)
        if (clbAdvogados->item(i)->text() == nome && clbAdvogados->item(i)->checkState() == Qt::Checked) {
            clbAdvogados->item(i)->setCheckState(Qt::Unchecked);
            break;
        }
    m_marcando = false;
    delete lbEscolhidos->takeItem(lbEscolhidos->row(atual));
}

} // namespace lavrix::agenda
