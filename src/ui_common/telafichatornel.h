#pragma once
// What the activity tracker's import asks of the time-sheet screen it opens
// by name (TForm_ficha.iniciaTornel): a new entry with the simplified time
// "hh:mm", the date text "dd/MM/yyyy" and the observation.
#include <QString>

namespace lavrix::ui_common {

class TelaFichaTornel {
public:
    virtual ~TelaFichaTornel() = default;
    virtual void iniciaTornel(const QString& tempo, const QString& data, const QString& descricao) = 0;
};

} // namespace lavrix::ui_common
