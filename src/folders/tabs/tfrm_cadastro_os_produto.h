#pragma once
// The service-order dialog of a folder's product ("Cadastro de O.S"): the
// assistance company (other parties of a type described as technical
// assistance), the order number, opening and closing dates (NULL when not
// given or not valid), the origin ("Home", "Pickup", "Carry In") and three
// status texts. Mode "I" inserts, "U" updates the order read by CarregarOS;
// an order another user deleted meanwhile is inserted again. "GED da OS"
// opens the document store on the order.
#include "platform/db/database.h"

#include <QDialog>
#include <QList>
#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace lavrix::folders {

class TFrm_Cadastro_OS_Produto : public QDialog {
    Q_OBJECT
public:
    explicit TFrm_Cadastro_OS_Produto(db::Database db, QWidget* parent = nullptr);

    // Loads the dialog for the product of a folder and, in mode "U", the order.
    void CarregarOS(int idPastaProduto, int idOS, const QString& modo);
    QString modo() const { return m_modo; }
    int idOS() const { return m_idOS; }

    void btnGravarClick();
    void btnGedOSClick();

private:
    void limpa();

    db::Database m_db;
    int m_idPastaProduto = 0;
    int m_idOS = 0;
    QString m_modo = QStringLiteral("I");
    QString m_pasta;
    QList<int> m_assistencias;

    QLabel* lblPasta = nullptr;
    QLabel* lblProduto = nullptr;
    QComboBox* cbxAssistencia = nullptr;
    QComboBox* cbxOrigem = nullptr;
    QLineEdit* edtNumOS = nullptr;
    QLineEdit* edtDataAbertura = nullptr;
    QLineEdit* edtDataFechamento = nullptr;
    QLineEdit* edtStatus[3] = {};
    QPushButton* btnGedOS = nullptr;
};

} // namespace lavrix::folders
