#pragma once
// The tab "Resultado" of the rules window: the lawsuits found with what the
// robot can follow for them, and the new rule's name, options and "Salvar".
#include "monitoring/record/regravigilo.h"

#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::monitoring {

class PainelResultadoRegra : public QWidget {
    Q_OBJECT
public:
    explicit PainelResultadoRegra(QWidget* parent = nullptr);

    // The rows found; the search kind back to "Andamentos", enabled only
    // when the settings offer documents and movements.
    void mostra(const QList<LinhaResultadoRegra>& linhas, const MarcasCredenciais& marcas);
    // "Salvar": answers the new rule's code, 0 when none was created.
    int Btn_SalvarClick();
    ui_common::Grid* grade() const { return DBG_Resultado; }

signals:
    void criada();
    void voltar();

private:
    QList<LinhaResultadoRegra> m_linhas;
    ui_common::Grid* DBG_Resultado;
    QLabel* Lbl_Quantidade_Resultado;
    QLineEdit *Edt_Nome_Regra, *Msk_Data_Filtro_Nova, *Msk_Primeiro, *Msk_Segundo;
    QCheckBox* CB_Sobrepor;
    QGroupBox* RG_Tipo_Pesquisa;
    QList<QRadioButton*> m_tipo;
    QList<QCheckBox*> m_dias;
};

} // namespace lavrix::monitoring
