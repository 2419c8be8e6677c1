#pragma once
// The linked-objects dialog of the objects tab ("Objetos vinculados à Causa
// de Pedir"): the objects linked to the chosen cause of action as a check
// list ("código - descrição"); "&OK" replaces the caller's selection list
// with the ticked codes in list order, "&Cancela" leaves it as it was.
#include "platform/db/database.h"

#include <QDialog>
#include <QStringList>
#include <QVariant>

class QListWidget;

namespace lavrix::folders {

class TForm_Objetos_Vinculados_CausaPedir : public QDialog {
    Q_OBJECT
public:
    TForm_Objetos_Vinculados_CausaPedir(db::Database db, const QVariant& idCausaPedir, QStringList& selecao,
                                        QWidget* parent = nullptr);

    void btnMarcarTodosClick();
    void btnDesmarcarTodosClick();
    void btnInverterClick();
    void btnOkClick();

private:
    void marca(int modo);

    QStringList& m_selecao;
    QStringList m_codigos;
    QListWidget* m_lista = nullptr;
};

} // namespace lavrix::folders
