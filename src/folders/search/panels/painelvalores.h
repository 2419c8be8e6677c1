#pragma once
// The "Valores" criteria of the folder search: the value of the claim
// against one value or between two ("Entre" shows the second box).
#include "folders/search/criteriospesquisa.h"

#include <QWidget>

class QButtonGroup;
class QLabel;
class QLineEdit;

namespace lavrix::folders {

class ListaPesquisa;

class PainelValores : public QWidget {
    Q_OBJECT
public:
    explicit PainelValores(QWidget* parent = nullptr);

    void preenche(CriteriosPesquisa& c) const;

private:
    void mostraValor2();

    QLineEdit *edtValor1, *edtValor2;
    QLabel* lblValor2;
    QButtonGroup* rgFiltroValor;
};

} // namespace lavrix::folders
