#pragma once
// "Cálculo de Prazo": a deadline date from a base date and a number of
// calendar days, working days, months, years or mixed days, shown on a
// month calendar where another day may be picked, and the settings with
// which the agenda duplicates a deadline. The window is not freed on
// close: its caller reads the result afterwards.
#include "ui_common/telacalcagenda.h"

#include <QDialog>

class QCalendarWidget;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace lavrix::ui_common {

// " Somar ": the kinds of sum.
enum TipoSomaPrazo { SomaDiasCorridos = 0, SomaDiasUteis = 1, SomaMeses = 2, SomaAnos = 3, SomaDiasMistos = 4 };

// The base date plus n of the kind. A working day is Monday to Friday and
// not a holiday (DiaUtil). Mixed days: one day per step, the first and the
// last step moved on to a working day.
QDate SomaPrazo(const QDate& base, int n, int tipo);

// "Dezembro de 2005".
QString TituloMes(const QDate& data);

class Tform_Calc_Agenda : public QDialog, public TelaCalcAgenda {
    Q_OBJECT
public:
    explicit Tform_Calc_Agenda(QWidget* parent = nullptr);

    std::optional<EscolhaCalculoPrazo> AbreExt(const QString& advogado, const QString& nome, const QDateTime& data,
                                               const QDateTime& prazo) override;
    // Prepares the window as AbreExt does, without showing it.
    void prepara(const QDateTime& data, const QDateTime& prazo);
    // What the caller reads after OK.
    EscolhaCalculoPrazo escolha() const;

    QLineEdit* mkeDtPrazo;
    QLineEdit* Edit1;
    QGroupBox* RG_TipoSoma;
    QList<QRadioButton*> opcoesSoma;
    QPushButton* BtSoma;
    QCalendarWidget* Calendario;
    QPushButton* spbAnterior;
    QPushButton* spbPosterior;
    QLabel* spbMesAtual;
    QCheckBox* chkAgenda;
    QLineEdit* Edit2;
    QCheckBox* cbInformarCopiaACadaPrazo;
    QPushButton* BtOk;
    QPushButton* BTcancel;

    int tipoSoma() const;
    void soma();
    void mudaMes(int meses);
    void ok();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void mostraMes();
    void duplicarMudou();
    QTime m_hora;
};

} // namespace lavrix::ui_common
