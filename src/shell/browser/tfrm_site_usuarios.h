#pragma once
// "Páginas WEB ": the users' favourite web pages and their start pages.
// A user without the right to keep other users' favourites sees and keeps
// only their own.
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace lavrix::db {
class RecordSet;
}
namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::shell {

class Tfrm_Site_Usuarios : public QWidget {
    Q_OBJECT
public:
    explicit Tfrm_Site_Usuarios(QWidget* parent = nullptr);
    ~Tfrm_Site_Usuarios() override;

    db::RecordSet* sites() const { return qrySites; }

    void btnPesquisarClick();
    void btnInserirClick();
    void btnGravarClick();
    void btnCancelarClick();
    void btnApagarClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void abre(const QString& usuario);
    QString usuarioEscolhido() const;

    QTabWidget* PageControl1;
    QComboBox* cmbUsuario;
    QPushButton* btnLimpaUsuario;
    QPushButton* btnPesquisar;
    QComboBox* cmbUsu;
    QPushButton* btnLimpaUsu;
    QLineEdit* edtSite;
    QCheckBox* cbPadrao;
    QPushButton* btnInserir;
    QPushButton* btnGravar;
    QPushButton* btnCancelar;
    QPushButton* btnApagar;
    ui_common::Grid* gridSites;
    db::RecordSet* qrySites;
    db::RecordSet* qryUsuarios;
    bool m_somenteProprios = false;
    bool m_mostrado = false;
};

} // namespace lavrix::shell
