#pragma once
// vigiloconfig's window: the editor of ConfigDB.ini, from which the mail
// service learns its database.
#include "config_tools/connectiontest.h"
#include "config_tools/toolwindow.h"
#include "core/files/configdb.h"

class QLineEdit;
class QPushButton;

namespace lavrix::config_tools::vigiloconfig {

class TFrm_Principal : public ToolWindow {
    Q_OBJECT
public:
    // file: the ConfigDB.ini to edit (default: the installation folder's).
    explicit TFrm_Principal(const QString& file = {}, QWidget* parent = nullptr);

    // Fills the fields from the file (the days field starts empty). Runs
    // when first shown.
    void LerConfiguracoes();
    // Writes the fields into the file; false (after an error message) when
    // it cannot.
    bool SalvarConfiguracoes();
    void Btn_SalvarClick();

protected:
    void FormShow() override { LerConfiguracoes(); }

private:
    core::ConfigDb fields() const;

    ConnectionTest m_LAVBanco;

    QLineEdit* Le_Host;
    QLineEdit* Le_banco;
    QLineEdit* Le_usuario;
    QLineEdit* Le_senha;
    QLineEdit* Le_Dias;
    QPushButton* Btn_Salvar;
};

} // namespace lavrix::config_tools::vigiloconfig
