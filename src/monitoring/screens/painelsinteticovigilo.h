#pragma once
// "Consulta Sintética": per monitored lawsuit instance, whether the robot
// follows it and how many events arrived.
#include <QWidget>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::monitoring {

class PainelSinteticoVigilo : public QWidget {
    Q_OBJECT
public:
    explicit PainelSinteticoVigilo(QWidget* parent = nullptr);
    ui_common::Grid* grade() const { return cxGridSintetico; }
    void Btn_Pesquisa_ConsultaClick();

private:
    // "Andamentos Recebidos": the events of the records shown.
    void atualizaRodape();

    QButtonGroup* RG_Processo;
    QLineEdit *Msk_Atualizacao_Ini, *Msk_Atualizacao_Fim, *Edt_Pasta_Sintetico, *Edt_Processo_Sintetico;
    QCheckBox* Chq_Sem_Andamento;
    QPushButton* Btn_Pesquisa_Consulta;
    ui_common::Grid* cxGridSintetico;
    QLabel* Lbl_Andamentos_Recebidos;
};

} // namespace lavrix::monitoring
