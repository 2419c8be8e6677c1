/*
 * Gives the client registry's detail tabs their shared base, the helpers that build their bound
 * fields and lists, and a painter for coloured grid rows. A tab loads lazily: being shown with a
 * client present calls its abre(), and a later change of client reloads it if it is already open.
 * Tabs read the current client through the form's Tcliente record set, which they share with the
 * form. Lists are created with their SQL alone and get database and parameters at each opening.
 * Screens reached from a tab go through the menu state service when there is one.
 */
#include "registries/screens/abadetalhecliente.h"

#include "core/session.h"
#include "core/services/estadomenu.h"
#include "platform/ui/failure.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "registries/rules/abascliente_regras.h"
#include "registries/screens/tform_cliente.h"
#include "ui_common/grids/grid.h"
#include "ui_common/grids/gridmodel.h"
#include "ui_common/listarestrita.h"

#include "platform/dataset/fieldlink.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace lavrix::registries {

AbaDetalheCliente::AbaDetalheCliente(TForm_cliente* cliente, const QString& nome, const QString& titulo)
    : m_cliente(cliente), m_titulo(titulo)
{
    setObjectName(nome);
    // With this as context the connection ends when the tab is destroyed. The work runs inside
    // ui::executa because abre() is reached from an event here, as it is in showEvent.
    connect(cliente, &TForm_cliente::clienteAtualMudou, this, [this] { ui::executa(this, [this] { clienteMudou(); }); });
}

bool AbaDetalheCliente::temCliente() const
{
    // The tests run in this order so that emptiness is asked of an open set. The accessors below
    // rely on this check and return an empty string or a null QVariant when there is no client.
    return m_cliente->Tcliente->isActive() && !m_cliente->Tcliente->isEmpty();
}

QString AbaDetalheCliente::codigoCliente() const
{
    return temCliente() ? m_cliente->Tcliente->value(QStringLiteral("Codigo")).toString().trimmed() : QString();
}

QVariant AbaDetalheCliente::idCliente() const
{
    return temCliente() ? m_cliente->Tcliente->value(QStringLiteral("id_cliente")) : QVariant();
}

QVariant AbaDetalheCliente::valorCliente(const QString& campo) const
{
    return temCliente() ? m_cliente->Tcliente->value(campo) : QVariant();
}

bool AbaDetalheCliente::clienteEditando() const { return m_cliente->Tcliente->isEditing(); }

void AbaDetalheCliente::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Once abre() has opened the data, showing the tab again does not query again.
    if (!aberta() && temCliente()) ui::executa(this, [this] { abre(); });
}

void AbaDetalheCliente::clienteMudou()
{
    // A tab not yet opened stays closed and loads when shown. There is no temCliente() test here,
    // so abre() must cope with a null idCliente().
    if (aberta()) abre();
}

// Call before work that needs a saved client. It stops when rs is inserting and the client code is
// blank: a code of "  " trims to empty, so the message appears and ui::Abort unwinds the caller.
void AbaDetalheCliente::guardaCliente(const db::RecordSet& rs) const
{
    if (rs.state() == db::DataSetState::Insert && codigoCliente().isEmpty()) {
        ui::information(TextoConcluaCliente(m_titulo));
        throw ui::Abort();
    }
}

QPushButton* AbaDetalheCliente::botao(QBoxLayout* l, const char* nome, const QString& texto, std::function<void()> acao)
{
    auto* b = new QPushButton(texto, this);
    b->setObjectName(QLatin1String(nome));
    l->addWidget(b);
    ui::conecta(b, &QPushButton::clicked, this, [acao = std::move(acao)] { acao(); });
    return b;
}

QLabel* rotuloAba(QGridLayout* g, QWidget* pai, const QString& nome, const QString& rotulo, int linha, int col)
{
    auto* l = new QLabel(rotulo, pai);
    // Swaps the three-letter prefix of the control's name for "lbl": "edtNome" gives "lblNome".
    // Names passed in need a prefix of that length.
    l->setObjectName(QStringLiteral("lbl") + nome.mid(3));
    g->addWidget(l, linha, col);
    return l;
}

QLineEdit* campoAba(QGridLayout* g, QWidget* pai, db::RecordSet* rs, const QString& nome, const QString& rotulo,
                    const QString& campo, int linha, int col, int span)
{
    // The label takes col and the field starts at col + 1, so with col 2 and span 3 the row is
    // occupied from column 2 to 5.
    QLabel* l = rotuloAba(g, pai, nome, rotulo, linha, col);
    auto* e = new QLineEdit(pai);
    e->setObjectName(nome);
    l->setBuddy(e);
    g->addWidget(e, linha, col + 1, 1, span);
    db::bindEdit(e, rs, campo);
    return e;
}

ui_common::ListaRestrita* comboLookup(QGridLayout* g, QWidget* pai, db::RecordSet* rs, const QString& nome, const QString& rotulo,
                       const QString& campo, db::RecordSet* lookup, const QString& chave, const QString& exibido, int linha,
                       int col)
{
    QLabel* l = rotuloAba(g, pai, nome, rotulo, linha, col);
    auto* c = new ui_common::ListaRestrita(pai);
    c->setObjectName(nome);
    l->setBuddy(c);
    g->addWidget(c, linha, col + 1);
    db::bindLookupCombo(c, rs, campo, lookup, chave, exibido);
    return c;
}

QDateTimeEdit* campoData(QGridLayout* g, QWidget* pai, db::RecordSet* rs, const QString& nome, const QString& rotulo,
                         const QString& campo, int linha, int col, bool comHora)
{
    QLabel* l = rotuloAba(g, pai, nome, rotulo, linha, col);
    auto* e = new QDateTimeEdit(pai);
    e->setObjectName(nome);
    e->setDisplayFormat(comHora ? QStringLiteral("dd/MM/yyyy HH:mm") : QStringLiteral("dd/MM/yyyy"));
    e->setCalendarPopup(true);
    l->setBuddy(e);
    g->addWidget(e, linha, col + 1);
    db::bindDateEdit(e, rs, campo);
    return e;
}

// The control must already be in g, since its cell is looked up there. A control at row 2, column
// 1 is taken out and put back in that cell inside a horizontal layout, with the button beside it.
QPushButton* botaoLimpa(QGridLayout* g, QWidget* controle, db::RecordSet* rs, const QString& nome, const QString& campo)
{
    // The control's cell takes a row of the control and the button.
    int linha = 0, col = 0, linhas = 1, cols = 1;
    g->getItemPosition(g->indexOf(controle), &linha, &col, &linhas, &cols);
    g->removeWidget(controle);
    auto* h = new QHBoxLayout;
    h->setSpacing(2);
    h->addWidget(controle, 1);
    auto* b = new QPushButton(QStringLiteral("X"), controle->parentWidget());
    b->setObjectName(nome);
    b->setToolTip(QStringLiteral("Limpar"));
    b->setFixedWidth(24);
    h->addWidget(b);
    g->addLayout(h, linha, col, linhas, cols);
    ui::conecta(b, &QPushButton::clicked, b, [rs, campo] {
        // An empty set is refused unless a row is being inserted, as there is no record to clear.
        if (!rs->isActive() || (rs->isEmpty() && !rs->isEditing())) return;
        // The null value stays pending in the edited record; nothing is posted here, so the user
        // can still cancel.
        if (!rs->isEditing()) rs->edit();
        rs->setValue(campo, QVariant());
    });
    return b;
}

// nova tells the caller whether w was just created. It is false for a disabled item, where the
// menu service supplies the result, and when creation returns null. The result may be null, so
// test it before use.
QWidget* telaDoMenu(const QString& item, const QString& tela, bool& nova)
{
    nova = false;
    core::EstadoMenu* menu = core::service<core::EstadoMenu>();
    if (menu && !menu->itemHabilitado(item)) return menu->mostraTelaAberta(tela);
    QWidget* w = ui_common::createScreen(tela, nullptr);
    nova = w != nullptr;
    return w;
}

// Counterpart of telaDoMenu for a screen that came back with nova true; without the menu service
// the widget is shown directly, so w must not be null.
void mostraTelaNova(const QString& item, const QString& tela, QWidget* w)
{
    if (core::EstadoMenu* menu = core::service<core::EstadoMenu>()) {
        menu->mostraTela(item, tela, w);
        return;
    }
    w->show();
}

db::RecordSet* lista(QObject* dono, const QString& sql)
{
    auto* rs = new db::RecordSet(dono);
    rs->setSql(sql);
    return rs;
}

void abreLista(db::RecordSet* rs, const db::Params& p)
{
    reabreLista(rs, rs->sql(), p);
}

void reabreLista(db::RecordSet* rs, const QString& sql, const db::Params& params)
{
    // The set is closed before its SQL and parameters change, and old parameters are cleared so
    // that none from an earlier query remain.
    rs->close();
    rs->setDatabase(core::database());
    rs->setSql(sql);
    rs->clearParams();
    for (auto it = params.cbegin(); it != params.cend(); ++it) rs->setParam(it.key(), it.value());
    rs->open();
}

PintorLinhasCliente::PintorLinhasCliente(ui_common::Grid* grid, Regra regra)
    : ui_common::GridCellPainter(grid), m_grade(grid), m_regra(std::move(regra)), m_botoes(grid, {}, {})
{
}

void PintorLinhasCliente::setBotao(const QString& campo, std::function<void()> acao)
{
    // Replaces the whole button set, so a second call drops the button set by the first.
    m_botoes = ui_common::CellButtons(m_grade, {campo}, [acao = std::move(acao)](const QString&) { acao(); }, true);
}

bool PintorLinhasCliente::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                      const QModelIndex& index)
{
    // The buttons see the event first; a click they consume does not reach the base painter.
    return m_botoes.editorEvent(event, option, index) || ui_common::GridCellPainter::editorEvent(event, model, option, index);
}

// The rule is asked with the source row number carried by the index, not index.row(). With no row,
// no rule or no colours returned, the cell gets the normal painting.
void PintorLinhasCliente::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QVariant linha = index.data(ui_common::GridModel::SourceRowRole);
    if (linha.isValid() && m_regra) {
        if (const auto cores = m_regra(linha.toInt())) {
            QStyleOptionViewItem opt = option;
            // PintaItem receives no index, so the cell's text and state have to be filled into the
            // copy first.
            initStyleOption(&opt, index);
            ui_common::PintaItem(painter, opt, cores->brush, cores->font, false);
        } else {
            ui_common::GridCellPainter::paint(painter, option, index);
        }
    } else {
        ui_common::GridCellPainter::paint(painter, option, index);
    }
    // Drawn last, otherwise the cell background would cover the button.
    m_botoes.paint(painter, option, index);
}

} // namespace lavrix::registries
