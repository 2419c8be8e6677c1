#pragma once
// "Migração de documentos": the directory whose files become documents of
// the owners their names give (mode 2), or only the folder of the result
// file (mode 1: "caminho do arquivo de resultados"). Shown modally by the
// document migration through ui_common::DialogoMigraGed; OK lists the
// files and leaves the records, the folder and the two options.
#include "ui_common/migraged.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace lavrix::integrations {

class TfrmMigraGed : public QDialog {
    Q_OBJECT
public:
    explicit TfrmMigraGed(QWidget* parent = nullptr);

    // 1: only the result folder; 2: the whole dialog.
    void prepara(int modo);
    // What OK left (ok false before it or after Cancel).
    const ui_common::EscolhaMigraGed& escolha() const { return m_escolha; }

    QLabel* lblCaminho;
    QLineEdit* edtDiretorio;
    QCheckBox* chkSub;
    QLabel* lblTipodoc;
    QComboBox* cbxTipodoc;
    QCheckBox* Ckmove;
    QCheckBox* Ckexiste;
    QGroupBox* grpPastas;
    QCheckBox* Ckmigradesc;
    QLabel* lblExplicacao;
    QPushButton* btnOk;
    QPushButton* btnCancela;

    void btnOkClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    int m_modo = 2;
    ui_common::EscolhaMigraGed m_escolha;
};

} // namespace lavrix::integrations
