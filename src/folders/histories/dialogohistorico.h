#pragma once
// The common frame of the folder's read-only history dialogs: a grid over
// one parameterised, read-only record set, "Exportar para Excel" (exports
// the grid) and "Sair" (closes) in one row below it. Each dialog gives its
// query, grid name and columns; the record set is reopened with the
// dialog's parameter, restoring the user's grid layout.
#include "platform/dataset/recordset.h"
#include "ui_common/grids/bindgrid.h"

#include <QDialog>
#include <QList>
#include <QSize>

class QPushButton;

namespace lavrix::folders {

class DialogoHistorico : public QDialog {
    Q_OBJECT
public:
    void Btn_SairClick();
    // Exports the grid (the file asked for); the path written, empty when cancelled.
    QString SB_Exportar_ExcelClick();

    db::RecordSet& qryHistorico() { return m_historico; }
    ui_common::Grid* grade() const { return m_grade; }

protected:
    // The window (name, title, size, freed when closed), the read-only
    // record set over `sql` and the grid named `nomeGrade` with the buttons.
    DialogoHistorico(QWidget* parent, const QString& nome, const QString& titulo, QSize tamanho,
                     const QString& nomeGrade, const QString& sql);

    // Shows the columns, connects the buttons and applies the screen rules;
    // called once at the end of the dialog's constructor.
    void montaGrade(const QList<ui_common::ColunaGrid>& colunas);
    // Reopens the record set with `parametro` = `valor` and restores the grid layout.
    void reabre(const QString& parametro, const QVariant& valor);

    QPushButton* SB_Exportar_Excel = nullptr;
    QPushButton* Btn_Sair = nullptr;

private:
    db::RecordSet m_historico;
    ui_common::Grid* m_grade = nullptr;
};

} // namespace lavrix::folders
