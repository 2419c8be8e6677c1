#pragma once
// The "Setores Alocados" tab of the lawyer registry: the lawyer's cost
// sectors with entry and leaving dates, hours a day and shares, with their
// buttons and grid; only active sectors are offered.
#include <QWidget>

namespace lavrix::db {
class RecordSet;
}

namespace lavrix::registries {

class BotoesListaFilha;

class PainelSetoresAdvogado : public QWidget {
    Q_OBJECT
public:
    PainelSetoresAdvogado(db::RecordSet* setorAloc, db::RecordSet* setores, QWidget* parent = nullptr);

    BotoesListaFilha* botoes;

signals:
    // The clear button beside the sector.
    void limpaSetor();
};

} // namespace lavrix::registries
