#pragma once
// "Cálculo de Horas": the difference between a start and an end time, an
// accumulated total, and the transfer of either (with the two times and
// optionally a note) into the time sheet being edited.
#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace lavrix::db {
class RecordSet;
}

namespace lavrix::ui_common {

class TForm_CalcHora : public QDialog {
    Q_OBJECT
public:
    // ficha: the time sheet (fields TipoF, TempoSimplificado, Tempo,
    // Hora_inicio, HoraFim, Obs, Data); alvo 0 transfers into
    // TempoSimplificado, 1 into Tempo.
    TForm_CalcHora(db::RecordSet* ficha, int alvo, QWidget* parent = nullptr);

    QLineEdit* mInicio;
    QLineEdit* mFim;
    QLineEdit* resu;
    QLineEdit* Edit1;
    QPushButton* BitBtn1;
    QPushButton* btnSomarAcumulado;
    QPushButton* btnSubtrairAcumulado;
    QPushButton* btnLimparAcumulado;
    QCheckBox* CheckBox1;
    QPushButton* BitBtn3;
    QPushButton* BitBtn4;
    QPushButton* BitBtn2;

    void calcula();
    void somaAcumulado(int sinal);
    void limpaAcumulado();
    // Transfers the difference (or the total) into the time sheet.
    void transfere(bool acumulado);

protected:
    void showEvent(QShowEvent* e) override;

private:
    db::RecordSet* m_ficha;
    int m_alvo;
    // Minutes kept as numbers, so a negative total reads back as itself.
    int m_diferenca = 0;
    int m_acumulado = 0;
};

// Opens the calculator for the time sheet: puts a browsing time sheet into
// edit, disables the button it came from, shows the calculator modally and
// enables both calculator buttons again when it closes (any way).
void AbreCalculoHoras(db::RecordSet* ficha, int alvo, QWidget* origem, const QList<QWidget*>& botoes,
                      QWidget* parent = nullptr);

} // namespace lavrix::ui_common
