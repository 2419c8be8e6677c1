#pragma once
// "Personalizar Grid": the user chooses which columns a grid shows, with
// their captions, widths, alignment and order, the row height, font size,
// filter row and group-by box, and stores the result per user (users with
// access "P7" also for others, and may copy a layout to many users).
#include "ui_common/grids/grid.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QComboBox;
class QMenu;
class QPushButton;
class QSpinBox;
class QTreeWidget;
class QTreeWidgetItem;

namespace lavrix::ui_common {

class TFrm_Personalizar_Grid : public QDialog {
    Q_OBJECT
public:
    explicit TFrm_Personalizar_Grid(QWidget* parent = nullptr);

    void CarregaCxGrid(Grid* grid, QWidget* form);
    void CarregaCxTreeList(Grid* grid, QWidget* form);

    // Handlers (also reachable through the controls of the same name).
    void SB_AddCampoClick();
    void SB_RemoveCampoClick();
    void SB_OrdenarCimaClick();
    void SB_OrdenarBaixoClick();
    void Alterardescrio1Click();
    void Alterartamanho1Click();
    void Alteraralinhamento1Click();
    void SB_SalvarClick();
    void SB_RestaurarClick();
    void SB_ClonarClick();

    void SalvarConfigGrid(const QString& user);
    void SalvarCamposGrid(const QString& user);
    void ClonarUsuarioSelecionado(const QString& sourceUser, const QStringList& targets);

    Grid* preview() const { return m_preview; }
    QString selectedUser() const;

    // How target users are chosen for "Clonar" (codes); the default shows a
    // check list of the users.
    using UserChooser = std::function<QStringList(const QList<QPair<QString, QString>>& codeAndName)>;
    static void setUserChooser(UserChooser chooser);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void load(Grid* grid, QWidget* form);
    void fillAvailable();
    void fillUsers();
    QTreeWidgetItem* selectedRow() const;
    int previewColumn(const QString& field) const;
    void syncPreviewOrder();
    void applyRowToColumns(QTreeWidgetItem* row);

    Grid* m_live = nullptr;
    QWidget* m_form = nullptr;
    Grid* m_preview = nullptr;
    QWidget* m_gridPanel = nullptr;
    QTreeWidget* m_available = nullptr;
    QTreeWidget* m_inGrid = nullptr;
    QSpinBox* m_rowHeight = nullptr;
    QSpinBox* m_font = nullptr;
    QCheckBox* m_filter = nullptr;
    QCheckBox* m_group = nullptr;
    QComboBox* m_users = nullptr;
    QPushButton* m_clone = nullptr;
    QMenu* m_popup = nullptr;
    QStringList m_userCodes;
    bool m_shown = false;
};

} // namespace lavrix::ui_common
