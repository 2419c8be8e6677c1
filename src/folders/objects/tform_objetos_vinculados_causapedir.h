#pragma once
// The linked-objects dialog of the objects tab ("Objetos vinculados à Causa
// de Pedir"): the objects linked to the chosen cause of action as a check
// list ("código - descrição"); "&OK" replaces the caller's selection list
// with the ticked codes in list order, "&Cancela" leaves it as it was.
#include "folders/screen/dialogomarcacao.h"
#include "platform/db/database.h"

#include <QStringList>
#include <QVariant>

namespace lavrix::folders {

class TForm_Objetos_Vinculados_CausaPedir : public DialogoMarcacao {
    Q_OBJECT
public:
    TForm_Objetos_Vinculados_CausaPedir(db::Database db, const QVariant& idCausaPedir, QStringList& selecao,
                                        QWidget* parent = nullptr);

    void btnOkClick();

protected:
    void confirma() override { btnOkClick(); }

private:
    QStringList& m_selecao;
    QStringList m_codigos;
};

} // namespace lavrix::folders
