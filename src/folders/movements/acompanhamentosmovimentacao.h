#pragma once
// The follow-up windows of a stored movement of the folder screen: the
// document, time sheet, expense and object its code asks for, and the labour
// tab a code may open once the movement is stored by "Gravar".
#include <QString>
#include <functional>

class QWidget;

namespace lavrix::db {
class RecordSet;
}

namespace lavrix::folders {

class ContextoPasta;

class AcompanhamentosMovimentacao {
public:
    // mov: the tab's movement list positioned on the stored movement; pai:
    // the window the follow-ups open over.
    AcompanhamentosMovimentacao(ContextoPasta& tela, db::RecordSet& mov, QWidget* pai);

    // Opens the follow-up of tipo ("Ged", "FT", "Debite", "Objeto") for the
    // movement; fim runs once it is closed. False when none can open.
    bool abre(const QString& tipo, int ident, std::function<void()> fim);
    // The labour step of the movement code: the labour tab in edit or insert
    // when the code shows it or its labour fields are incomplete.
    void etapaTrabalhista(const QString& codMov);

private:
    QString pasta() const;

    ContextoPasta& m_tela;
    db::RecordSet& m_mov;
    QWidget* m_pai;
};

} // namespace lavrix::folders
