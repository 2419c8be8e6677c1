#pragma once
// A run over many records inside its own screen: a progress bar with the count done
// ("120 de 1 000") and a "Cancelar" button. The run calls avanca() after
// each record; the call repaints and lets pending events through (so the
// button can be pressed while the run keeps the main thread busy) and
// answers false once the user has cancelled. The run then undoes its work
// (the runs that use it write in one transaction). Hidden between runs.
// (A run that shows a window of its own uses ui::ProgressoCancelavel.)
#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;

namespace lavrix::ui {

class PainelProgresso : public QWidget {
    Q_OBJECT
public:
    explicit PainelProgresso(QWidget* parent = nullptr);

    // Shows the bar at 0 of total and re-arms the button.
    void inicia(int total);
    // Records done so far; false once "Cancelar" was pressed.
    bool avanca(int feitos);
    bool cancelado() const { return m_cancelado; }
    // Hides the bar again.
    void termina();

    QProgressBar* pbProgresso;
    QLabel* lblProgresso;
    QPushButton* btnCancelar;

private:
    int m_total = 0;
    bool m_cancelado = false;
};

} // namespace lavrix::ui
