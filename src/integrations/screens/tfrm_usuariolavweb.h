#pragma once
// "Controle de Usuários - Lavweb": the web portal's users (one of the firm's
// lawyers or one of its clients), their login and password, their rights
// over the portal's modules, and the sectors and folder statuses they see.
// The portal reads what this screen writes.
#include "integrations/data/usuariosportaldados.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStandardItemModel;
class QTabWidget;
class QTextEdit;

namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::integrations {

class PainelModulosPortal;
class PainelSetorClientePortal;
class PainelStatusPastaPortal;

class TFrm_UsuarioLavweb : public QDialog {
    Q_OBJECT
public:
    explicit TFrm_UsuarioLavweb(QWidget* parent = nullptr);

    // "", "incluir" or "editar".
    QString modo() const { return m_modo; }
    const QList<LinhaUsuarioPortal>& linhas() const { return m_linhas; }
    // The list row shown (-1: none) and the choice of another one.
    int linhaAtual() const;
    void escolheLinha(int linha);

    void btn_pesquisarClick();
    void btn_limparClick();
    void btnNovoClick();
    void btnEditarClick();
    void btnOKClick();
    void btnApagaClick();
    void btnCancelaClick();
    void opc1Click();
    void opc2Click();
    void chkContaCliClick();

    // Search page.
    QTabWidget* pg_usuario;
    QLineEdit* edt_pesquisa_cod_advogado;
    QLineEdit* edt_pesquisa_cod_cliente;
    QLineEdit* edt_nome_contenha;
    QLineEdit* edt_pesquisa_login;
    QComboBox* cbx_status_pesquisa;
    QComboBox* cbx_tipo_usuario_pesquisa;
    // User page.
    QRadioButton* opc1;
    QRadioButton* opc2;
    QComboBox* DBLookupComboBoxADV;
    QComboBox* DBLookupComboBoxCLI;
    QLineEdit* edtLogin;
    QLineEdit* edtSenha;
    QComboBox* cbx_status;
    QCheckBox* ck_carrega_prazos;
    QCheckBox* chkGrupoFin;
    QCheckBox* chkGrupoEco;
    QCheckBox* chkContaCli;
    QComboBox* DBLookupComboBoxContaCli;
    QTextEdit* txtHelp;
    PainelModulosPortal* modulos;
    PainelSetorClientePortal* setorCliente;
    PainelStatusPastaPortal* statusPasta;
    // The list and the buttons.
    ui_common::Grid* Cx_UsuariosLavweb;
    QPushButton* btnNovo;
    QPushButton* btnEditar;
    QPushButton* btnApaga;
    QPushButton* btnOK;
    QPushButton* btnCancela;

protected:
    void showEvent(QShowEvent* e) override;

private:
    QWidget* montaPesquisa();
    QWidget* montaUsuario();
    QWidget* montaTipoUsuario(QWidget* pai);
    QWidget* montaLoginSenha(QWidget* pai);
    QWidget* montaAjuda(QWidget* pai);
    FiltroUsuariosPortal filtro() const;
    void abreLista(const FiltroUsuariosPortal& f);
    void carregaUsuario();
    void carregaPaginas();
    void mostraPagina(QWidget* pagina, bool visivel);
    void opcoesCliente(bool visiveis);
    void habilitaRegistro(bool sim);
    void limpaRadios();
    void preencheContas();
    bool grava();
    void mostraAjuda(bool sim);

    QString m_modo;
    QString m_senhaEditar;
    QList<LinhaUsuarioPortal> m_linhas;
    FiltroUsuariosPortal m_filtro;
    QStandardItemModel* m_modelo;
    QWidget* m_tabSetor;
    QWidget* m_tabStatus;
    QWidget* m_ajuda;
    bool m_carregando = false;
    bool m_mostrado = false;
};

} // namespace lavrix::integrations
