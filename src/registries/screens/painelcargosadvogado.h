#pragma once
// The "Cargos e Salários" tab of the lawyer registry: the lawyer's
// positions and salaries by date, with their buttons and grid.
#include <QWidget>

namespace lavrix::db {
class RecordSet;
}

namespace lavrix::registries {

class BotoesListaFilha;

class PainelCargosAdvogado : public QWidget {
    Q_OBJECT
public:
    PainelCargosAdvogado(db::RecordSet* cargo, QWidget* parent = nullptr);

    BotoesListaFilha* botoes;
};

} // namespace lavrix::registries
