#pragma once
// The page "Servidor" of the synchronisation configuration: this firm's
// server address, type and report e-mail, saved and asked for a report.
#include "integrations/data/syncconfigdados.h"

#include <QWidget>
#include <optional>

class QComboBox;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace lavrix::integrations {

class PainelServidorSync : public QWidget {
    Q_OBJECT
public:
    explicit PainelServidorSync(QWidget* parent = nullptr);

    // Loads the first server row; answers whether one exists.
    bool carrega();
    QString endereco() const;
    QLineEdit* campoEndereco() const { return Le_endereco_server; }

    void BtnSalvarClick();
    void SB_Email_SincClick();

signals:
    void servidorGravado();

private:
    std::optional<ServidorSync> m_servidor;
    QLineEdit* Le_codigo_server = nullptr;
    QLineEdit* Le_endereco_server = nullptr;
    QLineEdit* Le_email = nullptr;
    QComboBox* Cb_Tipo_Servidor_Server = nullptr;
    QPushButton* Btn_Salvar_Server = nullptr;
    QToolButton* SB_Email_Sinc = nullptr;
};

} // namespace lavrix::integrations
