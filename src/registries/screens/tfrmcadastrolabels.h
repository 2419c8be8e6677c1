#pragma once
// "Cadastro de Títulos de Campos - Formato": the formats of case folders
// with the titles and sizes of their fifteen free fields (Rirod_Labels),
// which the folder screens and case reports show.
#include "platform/dataset/recordset.h"

#include <QDialog>
#include <QList>

class QLineEdit;
class QPushButton;
class QTableView;

namespace lavrix::registries {

class TfrmCadastroLabels : public QDialog {
    Q_OBJECT
public:
    explicit TfrmCadastroLabels(QWidget* parent = nullptr);
    ~TfrmCadastroLabels() override;

    db::RecordSet* qryLabels;
    QTableView* DBGrid1;
    QWidget* DBNavigator1;
    QLineEdit* edtCodigo;
    QLineEdit* edtDescricao;
    QList<QLineEdit*> edtLabel; // label_1 .. label_15
    QList<QLineEdit*> edtTam;   // tam_1 .. tam_15
    QPushButton* btnOK;
    QPushButton* btnCancela;
    QPushButton* btnGravar;
    QPushButton* btnInserir;
    QPushButton* btnApagar;

    // The code proposed for a new format: the highest plus 1.
    static int proximoCodigo(db::Database& db);

    void btnInserirClick();
    // Saves the pending edit; false when a check refused it.
    bool btnGravarClick();
    void btnCancelaClick();
    void btnApagarClick();
    void btnOKClick();

private:
    void estado();
};

} // namespace lavrix::registries
