/*
 * Lists the saved filters of one report screen so the user can load, rename or delete one. The
 * screen that owns the filters is passed to prepara as an interface and kept as a bare pointer, so
 * it must outlive the dialog's use. lista fills m_filtros and the model together, and linhaAtual
 * maps the grid's current row back to that shared index. Button1Click stores a changed name first
 * and then either hands the filter to the owner and closes, or deletes it and stays open.
 */
#include "reports/screens/tfrmlistapesquisa.h"

#include "core/session.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/comunicaerro.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/gridlayout.h"
#include "ui_common/grids/gridmodel.h"
#include "ui_common/telas.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTreeView>
#include <QVBoxLayout>

namespace lavrix::reports {

using ::lavrix::text::s;

TfrmListaPesquisa::TfrmListaPesquisa(QWidget* parent) : QDialog(parent)
{
    setObjectName(s("frmListaPesquisa"));
    setWindowTitle(s("Filtros"));
    setWindowFlag(Qt::Tool);
    resize(614, 419);
    auto* raiz = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    auto* rotulo = new QLabel(s("Localizar"), this);
    Le_Localizar = new QLineEdit(this);
    Le_Localizar->setObjectName(s("Le_Localizar"));
    rotulo->setBuddy(Le_Localizar);
    topo->addWidget(rotulo);
    topo->addWidget(Le_Localizar, 1);
    raiz->addLayout(topo);

    cxGridFiltroPesq = new ui_common::Grid(this);
    cxGridFiltroPesq->setObjectName(s("cxGridFiltroPesq"));
    m_modelo = new QStandardItemModel(this);
    ui_common::montaGridModelo(cxGridFiltroPesq, m_modelo,
                               {{s("id_pesquisa"), s("ID"), 60}, {s("nome_pesquisa"), s("Nome Pesquisa"), 570}}, QString());
    cxGridFiltroPesq->setMultiSelect(false);
    cxGridFiltroPesq->setColumnVisible(0, false);
    cxGridFiltroPesq->rememberDesign();
    raiz->addWidget(cxGridFiltroPesq, 1);

    auto* nome = new QHBoxLayout;
    auto* rotuloNome = new QLabel(s("Nome pesquisa"), this);
    DBEdit1 = new QLineEdit(this);
    DBEdit1->setObjectName(s("DBEdit1"));
    DBEdit1->setMaxLength(200);
    rotuloNome->setBuddy(DBEdit1);
    nome->addWidget(rotuloNome);
    nome->addWidget(DBEdit1, 1);
    raiz->addLayout(nome);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    Button1 = new QPushButton(s("Ok"), this);
    Button1->setObjectName(s("Button1"));
    Button2 = new QPushButton(s("Cancelar"), this);
    Button2->setObjectName(s("Button2"));
    botoes->addWidget(Button1);
    botoes->addWidget(Button2);
    raiz->addLayout(botoes);

    ui::conecta(Le_Localizar, &QLineEdit::textChanged, this, [this] { Le_LocalizarChange(); });
    ui::conecta(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    ui::conecta(Button2, &QPushButton::clicked, this, [this] { reject(); });
    // A Qt view gets a new selection model whenever its model is set, so this connection has to
    // come after the grid is built; setting another model later would leave it without effect.
    ui::conecta(cxGridFiltroPesq->view()->selectionModel(), &QItemSelectionModel::currentChanged, this,
                [this] { mostraNome(); });
}

// Sets the owner before listing, because lista returns without doing anything when there is none.
// It can be called without running the dialog.
void TfrmListaPesquisa::prepara(ui_common::DonoFiltroRelatorio& dono, bool remover)
{
    m_dono = &dono;
    m_remover = remover;
    ui_common::RestauraLayoutGrid(this, cxGridFiltroPesq);
    lista();
    Le_Localizar->setFocus();
}

// Returns the exec result: accepted only after a filter was loaded. The unnamed number is ignored.
int TfrmListaPesquisa::inicia(ui_common::DonoFiltroRelatorio& dono, int, bool remover)
{
    prepara(dono, remover);
    ui_common::DesabilitaMinimizar(this);
    ui_common::centralizaNaTela(this);
    return exec();
}

// Reloads the filters that match the search text. Row n of the model is always built from
// m_filtros[n], and the rest of the dialog relies on that.
void TfrmListaPesquisa::lista()
{
    if (!m_dono) return;
    m_filtros = ListaFiltros(core::database(), m_dono->familiaFiltro(), Le_Localizar->text());
    m_modelo->removeRows(0, m_modelo->rowCount());
    for (const FiltroSalvo& f : m_filtros) {
        auto* id = new QStandardItem;
        // Stored as data rather than as text, so the hidden column keeps a number.
        id->setData(f.numero, Qt::DisplayRole);
        m_modelo->appendRow({id, new QStandardItem(f.nome)});
    }
    // Column 1, because column 0 is hidden. The index is converted since the grid works on its own
    // model over this one.
    if (!m_filtros.isEmpty()) cxGridFiltroPesq->setCurrent(cxGridFiltroPesq->gridModel()->indexOfSource(m_modelo->index(0, 1)));
    mostraNome();
}

// Index into m_filtros of the current row, or -1. The size check matters during lista, where
// m_filtros is already new while old rows are still being removed and may trigger mostraNome.
int TfrmListaPesquisa::linhaAtual() const
{
    const QModelIndex fonte = cxGridFiltroPesq->gridModel()->sourceIndex(cxGridFiltroPesq->currentIndex());
    return fonte.isValid() && fonte.row() < m_filtros.size() ? fonte.row() : -1;
}

// Moving to another row overwrites the name box, so a name typed but not confirmed is dropped.
void TfrmListaPesquisa::mostraNome()
{
    const int l = linhaAtual();
    DBEdit1->setText(l >= 0 ? m_filtros[l].nome : QString());
    DBEdit1->setEnabled(l >= 0);
}

void TfrmListaPesquisa::Le_LocalizarChange() { lista(); }

void TfrmListaPesquisa::Button1Click()
{
    const int l = linhaAtual();
    if (!m_dono || l < 0) return;
    // A copy, because lista replaces m_filtros after a removal while the filter number is still in
    // use here.
    const FiltroSalvo f = m_filtros[l];
    const core::FamiliaFiltro familia = m_dono->familiaFiltro();
    // A changed name is saved in both modes, before the deletion question is asked. A refusal
    // keeps the dialog open with the typed text; on success the list and the grid are updated in
    // place, without a reload.
    if (DBEdit1->text() != f.nome) {
        const QString recusa = RenomeiaFiltro(core::database(), familia, f.numero, DBEdit1->text());
        if (!recusa.isEmpty()) {
            ui::information(recusa);
            DBEdit1->setFocus();
            return;
        }
        m_filtros[l].nome = DBEdit1->text();
        m_modelo->item(l, 1)->setText(DBEdit1->text());
    }
    if (!m_remover) {
        m_dono->Busca(f.numero);
        accept();
        return;
    }
    if (!ui::confirm(s("Tem certeza que deseja apagar este filtro?"))) return;
    ApagaFiltro(core::database(), familia, f.numero);
    // Filters of this family also have a stored grid layout under user code and filter number, for
    // example U1_12 for user U1 and filter 12. It is removed with the filter, provided the owner
    // has a grid.
    if (familia == core::FamiliaFiltro::Estatistica)
        if (ui_common::Grid* grade = m_dono->gradeFiltro())
            ui_common::LimpaLayoutGrid(m_dono->telaFiltros(), grade, core::session().userCode + s("_") + QString::number(f.numero));
    lista();
    m_dono->atualizaListaFiltros();
}

// Accept, reject and closing the window all pass through here. The visibility test must precede
// QDialog::done, which hides the dialog, and it skips the clearing for a dialog that was prepared
// but not shown. In removal mode the owner's filter is cleared even if nothing was deleted.
void TfrmListaPesquisa::done(int r)
{
    // After removals no control keeps values of a filter that may be gone.
    if (m_remover && m_dono && isVisible()) ui::executa(this, [this] { m_dono->LimpaFiltro(); });
    QDialog::done(r);
}

} // namespace lavrix::reports
