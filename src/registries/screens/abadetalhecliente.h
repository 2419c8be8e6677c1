#pragma once
// The common ground of the client registry's detail tabs: the current
// client of the registry, the lists that follow it, the guard before a
// detail row is written and the row painter of their grids.
#include "platform/dataset/recordset.h"
#include "ui_common/grids/cellbuttons.h"
#include "ui_common/grids/cellpainter.h"
#include "ui_common/screenregistry.h"

#include <QWidget>
#include <functional>
#include <optional>

class QBoxLayout;
class QDateTimeEdit;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace lavrix::ui_common {
class ListaRestrita;
}

namespace lavrix::registries {

class TForm_cliente;

class AbaDetalheCliente : public QWidget {
    Q_OBJECT
public:
    AbaDetalheCliente(TForm_cliente* cliente, const QString& nome, const QString& titulo);

    TForm_cliente* formCliente() const { return m_cliente; }
    const QString& titulo() const { return m_titulo; }
    // The registry's result has a current client.
    bool temCliente() const;
    // Its code (trimmed; empty while a new client has none) and id_cliente.
    QString codigoCliente() const;
    QVariant idCliente() const;
    QVariant valorCliente(const QString& campo) const;
    // The client itself is being edited or inserted.
    bool clienteEditando() const;

    // Opens the tab's lists for the current client.
    virtual void abre() = 0;
    // Whether the tab's lists are open.
    virtual bool aberta() const = 0;

protected:
    void showEvent(QShowEvent* e) override;
    // The current client changed: open lists follow it.
    virtual void clienteMudou();
    // Before a detail row is written: a row inserted while the client has
    // no code yet is refused with the message naming this tab.
    void guardaCliente(const db::RecordSet& rs) const;
    QPushButton* botao(QBoxLayout* l, const char* nome, const QString& texto, std::function<void()> acao);

    TForm_cliente* m_cliente;
    QString m_titulo;
};

// A label and a line edit bound to a field of the list, placed at row and
// column of the grid layout (the label's name: "lbl" + the edit's name
// without its 3-letter prefix).
QLineEdit* campoAba(QGridLayout* g, QWidget* pai, db::RecordSet* rs, const QString& nome, const QString& rotulo,
                    const QString& campo, int linha, int col, int span = 1);
// A label placed as campoAba places it; answers it for a buddy.
QLabel* rotuloAba(QGridLayout* g, QWidget* pai, const QString& nome, const QString& rotulo, int linha, int col);

// A label and a combo bound to a field of the list through a lookup list
// (key and shown field), placed as campoAba places its edit; the combo
// offers every row unless the caller restricts it.
ui_common::ListaRestrita* comboLookup(QGridLayout* g, QWidget* pai, db::RecordSet* rs, const QString& nome, const QString& rotulo,
                       const QString& campo, db::RecordSet* lookup, const QString& chave, const QString& exibido, int linha,
                       int col);

// A date (or date and time) edit bound to a field of the list, placed as
// campoAba places its edit; a blank edit stores null.
QDateTimeEdit* campoData(QGridLayout* g, QWidget* pai, db::RecordSet* rs, const QString& nome, const QString& rotulo,
                         const QString& campo, int linha, int col, bool comHora);

// A clear button ("X") put beside the field's control in its grid cell: it
// puts the current row into edit (nothing without rows) and sets the field
// to null.
QPushButton* botaoLimpa(QGridLayout* g, QWidget* controle, db::RecordSet* rs, const QString& nome, const QString& campo);

// The screen of a main-menu item the client registry opens: while the item
// is enabled (or no menu is installed) a new one (nova true; the caller
// starts it through its typed entry and shows it with
// mostraTelaNova); otherwise the open one, brought to the front. nullptr
// when there is none (the user was told why, or the disabled item has no
// open screen).
QWidget* telaDoMenu(const QString& item, const QString& tela, bool& nova);
// Shows a new screen of the item as the menu shows the item's own.
void mostraTelaNova(const QString& item, const QString& tela, QWidget* w);

// telaDoMenu for a screen that must offer the interface I: inicia starts
// it (new or open), then a new one is shown. A screen without I is not
// available (a new one is freed). False when nothing was started.
template <class I>
bool abreTelaDoMenu(const QString& item, const QString& tela, const std::function<void(I&)>& inicia)
{
    bool nova = false;
    QWidget* w = telaDoMenu(item, tela, nova);
    if (!w) return false;
    I* i = dynamic_cast<I*>(w);
    if (!i) {
        if (nova) delete w;
        ui_common::tellNotAvailable();
        return false;
    }
    inicia(*i);
    if (nova) mostraTelaNova(item, tela, w);
    return true;
}

// A closed list owned by dono over the given SQL.
db::RecordSet* lista(QObject* dono, const QString& sql);
// Reopens the list over its own SQL with the given parameters.
void abreLista(db::RecordSet* rs, const db::Params& p = {});

// Closes the list, sets its SQL and parameters and opens it.
void reabreLista(db::RecordSet* rs, const QString& sql, const db::Params& params);

// The shared cell painter with a colour rule per row (source row of the
// record set): background and text, or nullopt for the standard colours.
class PintorLinhasCliente : public ui_common::GridCellPainter {
public:
    using Regra = std::function<std::optional<ui_common::CellColours>(int linha)>;
    PintorLinhasCliente(ui_common::Grid* grid, Regra regra);
    // The cells of the field's column carry a "..." button at their right
    // edge, live once a click on that column has switched its editing on;
    // a click on it makes the row current and runs the action.
    void setBotao(const QString& campo, std::function<void()> acao);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

private:
    ui_common::Grid* m_grade;
    Regra m_regra;
    ui_common::CellButtons m_botoes;
};

} // namespace lavrix::registries
