#pragma once
// lavrixconfig's window: the editor of the connection list DB.Lav.
#include "config_tools/connectiontest.h"
#include "config_tools/toolwindow.h"
#include "core/files/connectionlist.h"

class QLineEdit;
class QPushButton;
class QToolButton;
class QTreeWidget;

namespace lavrix::config_tools::lavrixconfig {

class TFrm_Principal : public ToolWindow {
    Q_OBJECT
public:
    // file: the connection list to edit (default: DB.Lav of the
    // installation folder, the folder of the programs).
    explicit TFrm_Principal(const QString& file = {}, QWidget* parent = nullptr);

    const QList<core::TDBase>& entries() const { return m_entries; }

    // Reads the file into the list and shows the first entry; a missing file
    // is reported and leaves the list empty. Runs when first shown.
    void CarregarDB();
    // Shows the selected entry in the fields.
    void LerConfiguracoes();
    // Writes the whole list; false (after an error message) when it cannot.
    bool SalvarConfiguracoes();

    void SB_NovoClick();
    void SB_ExcluirClick();
    void Le_NomeExit();
    void Btn_SalvarClick();

protected:
    void FormShow() override { CarregarDB(); }

private:
    int selectedIndex() const;
    void fillList(int select);

    QList<core::TDBase> m_entries;
    bool m_inNameExit = false;
    ConnectionTest m_FDConnection;

    QTreeWidget* Lst_Config;
    QLineEdit* Le_Nome;
    QLineEdit* Le_Host;
    QLineEdit* Le_usuario;
    QLineEdit* Le_senha;
    QToolButton* SB_Novo;
    QToolButton* SB_Excluir;
    QPushButton* Btn_Salvar;
};

} // namespace lavrix::config_tools::lavrixconfig
