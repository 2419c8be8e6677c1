#pragma once
// The side tables of the parameters screen edited row by row beside the
// settings row: the additions over the basic hour per service type and the
// launch types left out of the retention calculation.
#include <QGroupBox>

namespace lavrix::db {
class RecordSet;
}
namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::shell {

// "Percentual adicionado sobre o valor Básico da hora...": a grid with the
// service type and the percentage, and Inserir/Gravar/Apagar/Cancela. A
// saved or removed row refreshes the program's lookup of additions.
class PainelAdicionaisHora : public QGroupBox {
public:
    PainelAdicionaisHora(db::RecordSet* adicional, QWidget* pai);
    ui_common::Grid* grade() const { return m_grade; }

private:
    db::RecordSet* m_adicional;
    ui_common::Grid* m_grade = nullptr;
};

// "Tipos de lançamento que não serão utilizados no cálculo de retenção": a
// grid of launch types, a picker and Inserir/Gravar/Cancela/Apagar.
class PainelRetencoes : public QGroupBox {
public:
    PainelRetencoes(db::RecordSet* retencao, QWidget* pai);
    ui_common::Grid* grade() const { return m_grade; }

private:
    db::RecordSet* m_retencao;
    ui_common::Grid* m_grade = nullptr;
};

} // namespace lavrix::shell
