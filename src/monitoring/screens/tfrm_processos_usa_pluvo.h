#pragma once
// TFrm_Processos_Usa_Pluvo ("Configurar Processo a usarem o Vigilo"): the
// monitoring rules with their members ("Lista de Regras"), and the folder
// search ("Consulta", "Resultado") that creates a rule.
#include <QDialog>

class QTabWidget;

namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::monitoring {

class PainelConsultaRegra;
class PainelListaRegras;
class PainelResultadoRegra;

class TFrm_Processos_Usa_Pluvo : public QDialog {
    Q_OBJECT
public:
    explicit TFrm_Processos_Usa_Pluvo(QWidget* parent = nullptr);

    PainelListaRegras* lista() const { return m_lista; }
    // Closing keeps the user's layouts of the three grids.
    void done(int r) override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void Btn_Nova_RegraClick();
    void Btn_ExecutarClick();
    void criada();
    void mostraAba(QWidget* aba);
    QList<ui_common::Grid*> grades() const;

    QTabWidget* PageControl1;
    PainelListaRegras* m_lista;
    PainelConsultaRegra* m_consulta;
    PainelResultadoRegra* m_resultado;
    bool m_aberta = false;
};

} // namespace lavrix::monitoring
