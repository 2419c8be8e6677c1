#pragma once
// The builders the folder workflow designer's tabs share: named buttons,
// edits, boxes and lookups bound to a record set, a row of controls, a
// record list on the grid tools, a scrolling field area, and the buttons
// that follow a record set's state.
#include "ui_common/grids/bindgrid.h"
#include "ui_common/listarestrita.h"

#include <QList>
#include <QStringList>
#include <functional>
#include <initializer_list>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QObject;
class QPushButton;
class QScrollArea;
class QWidget;

namespace lavrix::db {
class RecordSet;
}
namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::workflow::formulario {

// The caption of the designer's confirmations.
inline const QString kAtencao = QStringLiteral("** ATENÇÃO **");

QPushButton* botao(QWidget* pai, const char* nome, const QString& texto);
// An edit bound to the field (unbound without a record set).
QLineEdit* edita(QWidget* pai, const char* nome, db::RecordSet* rs, const QString& campo);
QComboBox* caixa(QWidget* pai, const char* nome);
QComboBox* consulta(QWidget* pai, const char* nome, db::RecordSet* rs, const QString& campo, db::RecordSet* fonte,
                    const QString& chave, const QString& lista);
// A lookup whose list offers, while dropped down, only the rows the filter
// keeps (the value a record holds keeps its caption).
ui_common::ListaRestrita* restrita(QWidget* pai, const char* nome, db::RecordSet* rs, const QString& campo,
                                   db::RecordSet* fonte, const QString& chave, const QString& lista,
                                   ui_common::ListaRestrita::Filtro filtro);
// The text of the row's field is one of those accepted (trimmed, any case).
bool textoValor(const db::RecordSet* rs, int linha, const char* campo, const QStringList& aceitos);
QComboBox* fixa(QWidget* pai, const char* nome, db::RecordSet* rs, const QString& campo, const QStringList& itens);
// A check box bound as 1 and 0 (unbound without a record set).
QCheckBox* marca(QWidget* pai, const char* nome, const QString& texto, db::RecordSet* rs, const QString& campo);
// The controls side by side; buttons keep their width.
QWidget* linha(QWidget* pai, std::initializer_list<QWidget*> itens);
bool editavel(const db::RecordSet* rs);
// A record list of the designer on the grid tools (layouts, popup, export).
ui_common::Grid* grade(QWidget* pai, const char* nome, db::RecordSet* rs, const QList<ui_common::ColunaGrid>& colunas);
// A tab's editing fields under the fixed top panel: they scroll where the
// window is too short for them instead of being squeezed out of sight.
QScrollArea* rolavel(QWidget* campos);
// Insert, edit and delete while the list browses, save and cancel while it
// is edited; depois runs after each change of state.
void ligaBotoes(QObject* contexto, db::RecordSet* rs, const QList<QWidget*>& navegando,
                const QList<QWidget*>& editando, const std::function<void()>& depois = {});

} // namespace lavrix::workflow::formulario
