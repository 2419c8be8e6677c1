#pragma once
// The four buttons under a child list of a registry ("Inserir", "Gravar",
// "Cancelar", "Apagar", named btnInserir<suffix>...), enabled as the list's
// state allows, and the grid that shows such a list.
#include <QStringList>
#include <QWidget>

class QPushButton;

namespace lavrix::db {
class RecordSet;
}
namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::registries {

class BotoesListaFilha : public QWidget {
    Q_OBJECT
public:
    BotoesListaFilha(const QString& sufixo, QWidget* parent);

    // Insert while not editing an open list; save and cancel while editing;
    // delete on a row while not editing.
    void segue(const db::RecordSet& rs);

    QPushButton* inserir;
    QPushButton* gravar;
    QPushButton* cancelar;
    QPushButton* apagar;
};

// A child list: a grid over the record set with the shared popup menu (the
// user's saved layout is restored when the screen is first shown).
ui_common::Grid* GradeListaFilha(QWidget* pai, const char* nome, db::RecordSet* rs, const QStringList& colunas,
                                 const QStringList& titulos);

} // namespace lavrix::registries
