#pragma once
// A catalogue registry's link tab: "link" and "delete" buttons over a grid
// of the current code's links. The link button runs the caller's action
// (the link editor in one of its modes); the delete button removes the
// grid's selected rows by their key and relists.
#include "catalogues/data/vinculoscatalogo.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/grid.h"

#include <QString>
#include <functional>

class QHBoxLayout;
class QPushButton;
class QWidget;

namespace lavrix::db {
class RecordSet;
}

namespace lavrix::catalogues {

struct DefinicaoAbaVinculo {
    const char* nomeAba;
    const char* nomeVincular;
    QString textoVincular;
    const char* nomeApagar;
    QString textoApagar;
    const char* nomeGrade;
    db::RecordSet* links;
    QList<ui_common::ColunaGrid> colunas;
    TabelaVinculo vinculo; // the link table (the grid holds its key column)
    std::function<void()> vincular;
    std::function<void()> relista;
};

struct AbaVinculo {
    QWidget* aba;
    QHBoxLayout* botoes; // ends with a stretch
    ui_common::Grid* grade;
};

// Builds the tab; its handlers run under the handler guard of `dono`.
AbaVinculo montaAbaVinculo(QWidget* dono, const DefinicaoAbaVinculo& d);

} // namespace lavrix::catalogues
