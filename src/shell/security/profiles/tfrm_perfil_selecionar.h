#pragma once
// "Perfil - Selecionar": the profile rules the user works under, chosen at
// login (when HabilitaPerfilRegraCliente is on) and again from the menu
// "Trocar Perfil Cliente". The choice goes into the session, the window
// caption and the audit, and reloads the profile-rule cache and the
// component access rules. The window closes only through its buttons.
#include "platform/dataset/recordset.h"

#include <QDialog>
#include <functional>

class QLabel;
class QPushButton;
class QTabWidget;

namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::shell {

class TFrm_Perfil_Selecionar : public QDialog {
    Q_OBJECT
public:
    explicit TFrm_Perfil_Selecionar(QWidget* parent = nullptr);

    bool podeFechar = false; // set by a button that allows closing
    bool reselecao = false;  // opened by TrocarPerfilRegraCliente
    // The window whose caption shows the chosen profiles (none: the caption is left alone).
    QWidget* janelaPrincipal = nullptr;
    // Ends the program after "Sair" at login (the application quits when unset).
    std::function<void()> encerra;

    QLabel* lblTitulo;
    QTabWidget* PageControl1;
    QWidget* Tbs_Lista;
    ui_common::Grid* grdPerfil;
    QPushButton* Btn_Selecionar;
    QPushButton* Btn_Finalizar;
    QPushButton* Btn_Admin;
    QWidget* Tbs_ListaClientes;
    QLabel* Lbl_Nome_Regra;
    ui_common::Grid* grdClientes;
    QPushButton* Btn_Voltar;
    db::RecordSet* qryPerfil;
    db::RecordSet* qryClientes;

    void FormShow();
    void Btn_SelecionarClick();
    void Btn_FinalizarClick();
    void Btn_AdminClick();
    void grdPerfilDblClick();
    void Btn_VoltarClick();

    // The caption of the main window without profiles.
    static QString legendaSemPerfil();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void fecha();
    bool m_mostrado = false;
    QPoint m_arraste;
};

// The menu's "Trocar Perfil Cliente": the dialog as a re-selection, modal,
// without its minimise button.
void TrocarPerfilRegraCliente(QWidget* principal);
// The start sequence's profile step: the dialog at login.
void SelecionaPerfilAoEntrar(QWidget* principal, std::function<void()> encerra);

} // namespace lavrix::shell
