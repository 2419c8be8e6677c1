/*
 * Runs a contact search over two tables and hands back the key and description of the row the user
 * picked. btnProcuraClick opens m_busca with the typed term and client, the grid shows it, and
 * btnOKClick copies the current row into two strings that outlive the search. OK, Cancelar and Esc
 * all pass through done(), which closes the recordset. While the dialog is on view an entry of the
 * grids' popup menu is hidden, and done() or the destructor brings it back.
 */
#include "folders/tabs/tfrmbuscacontato.h"

#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/grid.h"
#include "ui_common/grids/gridlayout.h"
#include "ui_common/grids/gridpopup.h"
#include "platform/text/texthelpers.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace lavrix::folders {

namespace {

using ::lavrix::text::s;
using ::lavrix::text::texto;

// Other parties whose description matches the pattern (the user's text and a
// trailing "%", bound as a value: every wildcard in it is the user's), then
// the client's contact persons. Compared as the grids compare text.
const char* const kBusca =
    "SELECT 'OP' || CAST(O.I_Cod AS TEXT) AS Codigo, substr(O.Descricao, 1, 45) AS Descricao, "
    "substr(O.Descricao, 1, 45) AS Nome FROM Rirod_Outra_Parte O WHERE fold(O.Descricao) LIKE fold(:Busca01) "
    "UNION ALL "
    "SELECT 'CC' || CAST(C.I_Cod AS TEXT), substr(C.Descricao, 1, 45), substr(C.Nome, 1, 45) "
    "FROM Rirod_Contato_Cli C WHERE C.Cliente = :Busca02 "
    "ORDER BY Descricao";

// The menu is not this grid's own, so a change made here outlasts the dialog and has to be undone.
// If the menu has no such action, nothing happens.
void mostraCustomizar(bool visivel)
{
    if (auto* a = ui_common::gridPopupMenu()->findChild<QAction*>(s("Customizar1"))) a->setVisible(visivel);
}

} // namespace

TfrmBuscaContato::TfrmBuscaContato(db::Database db, QWidget* parent) : QDialog(parent)
{
    setObjectName(s("TfrmBuscaContato"));
    setWindowTitle(s("Pesquisa de Contatos"));
    resize(640, 440);

    m_busca.setDatabase(db);
    m_busca.setSql(s(kBusca));
    m_busca.setReadOnly(true);

    auto* v = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    g->addWidget(new QLabel(s("Contato:"), this), 0, 0);
    edtBusca = new QLineEdit(this);
    edtBusca->setObjectName(s("edtBusca"));
    g->addWidget(edtBusca, 0, 1);
    g->addWidget(new QLabel(s("Cliente:"), this), 0, 2);
    edtCliente = new QLineEdit(this);
    edtCliente->setObjectName(s("edtCliente"));
    edtCliente->setMaximumWidth(120);
    g->addWidget(edtCliente, 0, 3);
    btnProcura = new QPushButton(s("Procura"), this);
    btnProcura->setObjectName(s("btnProcura"));
    // Buttons in a QDialog are auto-default; left that way, Enter in edtBusca would press one of
    // them besides starting the search through returnPressed.
    btnProcura->setAutoDefault(false);
    g->addWidget(btnProcura, 0, 4);
    auto* ajuda = new QLabel(s("Se desejar procurar por um termo em qualquer parte da descrição, insira um sinal de "
                               "percente %  antes do termo. Ex: %TESTE"),
                             this);
    ajuda->setObjectName(s("lblAjuda"));
    ajuda->setWordWrap(true);
    g->addWidget(ajuda, 1, 1, 1, 4);
    g->setColumnStretch(1, 1);
    v->addLayout(g);

    grdContatos = new ui_common::Grid(this);
    grdContatos->setObjectName(s("grdContatos"));
    ui_common::bindGrid(grdContatos, &m_busca,
                        {{s("Codigo"), s("Código"), 90}, {s("Descricao"), s("Descrição"), 260}, {s("Nome"), s("Nome"), 240}});
    v->addWidget(grdContatos, 1);

    auto* linha = new QHBoxLayout;
    linha->addStretch(1);
    btnOK = new QPushButton(s("OK"), this);
    btnOK->setObjectName(s("btnOK"));
    btnOK->setAutoDefault(false);
    btnCancelar = new QPushButton(s("Cancelar"), this);
    btnCancelar->setObjectName(s("btnCancelar"));
    btnCancelar->setAutoDefault(false);
    linha->addWidget(btnOK);
    linha->addWidget(btnCancelar);
    v->addLayout(linha);

    ui::conecta(btnProcura, &QPushButton::clicked, this, [this] { btnProcuraClick(); });
    ui::conecta(edtBusca, &QLineEdit::returnPressed, this, [this] { btnProcuraClick(); });
    ui::conecta(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    ui::conecta(btnCancelar, &QPushButton::clicked, this, [this] { btnCancelarClick(); });
}

// Covers a dialog deleted without passing through done().
TfrmBuscaContato::~TfrmBuscaContato() { mostraCustomizar(true); }

void TfrmBuscaContato::defineCliente(const QString& cliente) { edtCliente->setText(cliente); }

// Runs at each showing and so pairs with done(), which makes the menu entry visible again. The
// columns are fixed after ConfiguraGrid, so this setting is the one that stands.
void TfrmBuscaContato::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    mostraCustomizar(false);
    ui_common::ConfiguraGrid(grdContatos);
    grdContatos->view()->header()->setSectionsMovable(false);
    grdContatos->setFocus();
    btnOK->setEnabled(true);
}

// A column filter left from the last search would otherwise go on hiding rows of the next one.
void TfrmBuscaContato::limpaFiltro()
{
    for (int i = 0; i < grdContatos->columnCount(); ++i) grdContatos->setFilter(i, QString());
}

void TfrmBuscaContato::btnProcuraClick()
{
    // The term is used as typed, blanks included, while the client is trimmed. The question comes
    // only when both are empty; a No leaves the former result in the grid.
    const QString termo = edtBusca->text();
    const QString cliente = edtCliente->text().trimmed();
    if (termo.isEmpty() && cliente.isEmpty() &&
        !ui::confirm(s("Não foi informado um filtro para busca do contato.\rA busca sem filtro pode ser demorada. "
                       "Deseja continuar?"),
                     {}, ui::PromptKind::Confirmation, ui::Answer::No))
        return;
    if (m_busca.isActive()) m_busca.close();
    // "BANCO" becomes "BANCO%" and finds descriptions starting with it, "%TESTE" becomes
    // "%TESTE%". An empty term becomes "%", so a search by client alone lists other parties too.
    m_busca.setParam(s("Busca01"), termo + QLatin1Char('%'));
    m_busca.setParam(s("Busca02"), cliente);
    m_busca.open();
    limpaFiltro();
}

void TfrmBuscaContato::btnOKClick()
{
    // OK without a row still accepts, with both texts empty, so the caller has to look at codigo()
    // and not only at the result. The texts are copied before accept(), because done() closes
    // m_busca.
    const bool comLinha = m_busca.isActive() && !m_busca.isEmpty();
    m_codigo = comLinha ? texto(m_busca.value(s("Codigo"))) : QString();
    m_descricao = comLinha ? texto(m_busca.value(s("Descricao"))) : QString();
    accept();
}

void TfrmBuscaContato::btnCancelarClick()
{
    m_codigo.clear();
    m_descricao.clear();
    reject();
}

void TfrmBuscaContato::done(int r)
{
    // Closed by the title bar or Esc: nothing chosen.
    if (r != QDialog::Accepted) {
        m_codigo.clear();
        m_descricao.clear();
    }
    // This clean-up precedes QDialog::done, so the caller gets control back with the search
    // closed; codigo() and descricao() keep their copies.
    limpaFiltro();
    mostraCustomizar(true);
    if (m_busca.isActive()) m_busca.close();
    QDialog::done(r);
}

} // namespace lavrix::folders
