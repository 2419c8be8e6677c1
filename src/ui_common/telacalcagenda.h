#pragma once
// What the agenda asks of the deadline calculator screen ("Tform_Calc_Agenda",
// created by name with createScreenWith): the date chosen and, with its box
// "Duplicar Agendamento", the series of entries to make.
#include <QDateTime>
#include <QString>
#include <optional>

namespace lavrix::ui_common {

struct EscolhaCalculoPrazo {
    QDateTime dataCalendario;      // the calendar's chosen day (with its time)
    QDateTime baseCalculo;         // "Base de cálculo"
    int quantidade = 0;            // entries to make; 0 when the quantity field was not shown
    int passo = 0;                 // "Número a somar"
    int tipoSoma = 0;              // " Somar ": 0 calendar days, 1 working days, 2 months, 3 years, 4 mixed days
    bool duplicar = false;         // "Duplicar Agendamento"
    bool copiasACadaPrazo = true;  // "Informar advogados em cópia a cada prazo criado"
};

class TelaCalcAgenda {
public:
    virtual ~TelaCalcAgenda() = default;
    // Shows the calculator modally with the "Duplicar Agendamento" box for
    // the lawyer (code and shown name), the entry's date and deadline;
    // nullopt when it closes without OK.
    virtual std::optional<EscolhaCalculoPrazo> AbreExt(const QString& advogado, const QString& nome, const QDateTime& data,
                                                      const QDateTime& prazo) = 0;
};

} // namespace lavrix::ui_common
