#pragma once
// "Cadastro de Regra de Perfil": the profile rules (Rirod_Perfil_Regra) and,
// on three more tabs, the clients, the users and the registry codes linked
// to the chosen rule. Opened from "J& - Perfil Regra" › "Cadastrar Perfil";
// the menu item is enabled again when the screen closes.
#include "ui_common/cadastro/tfrmcadastropadrao.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::shell {

class TFrm_Cad_Perfil_Regra : public ui_common::TfrmCadastroPadraoCx {
    Q_OBJECT
public:
    explicit TFrm_Cad_Perfil_Regra(QWidget* parent = nullptr);

    void btnProcuraClick() override;
    void btnInserirClick() override;
    void btnGravarClick() override;
    void btnCancelarClick() override;
    void btnApagarClick() override;
    void qryPadraoBeforePost(db::RecordSet& ds) override;

    // Search.
    QLineEdit* edtPesqCodigo;
    QLineEdit* edtPesqDescricao;
    // Data.
    QLineEdit* edtCodigo;
    QLineEdit* edtDescricao;
    QCheckBox* chkInativo;
    // Clients.
    QWidget* tbsClientes;
    QRadioButton* rbClientesLista;
    QRadioButton* rbExcetoClientes;
    ui_common::Grid* grdClientes;
    QPushButton* btnAdicionarCliente;
    QPushButton* btnExcluirCliente;
    db::RecordSet* qryClientes;
    // Users.
    QWidget* tbsUsuarios;
    ui_common::Grid* grdUsuarios;
    QPushButton* btnAdicionarUsuario;
    QPushButton* btnExcluirUsuario;
    db::RecordSet* qryUsuarios;
    // Registry codes.
    QWidget* tbsFiltros;
    QComboBox* cmbTabela;
    QCheckBox* chkRestringePastas;
    QCheckBox* chkRestringeFichaTempo;
    QCheckBox* chkRestringeDebite;
    ui_common::Grid* grdFiltros;
    QPushButton* btnAdicionarFiltro;
    QPushButton* btnExcluirFiltro;
    db::RecordSet* qryFiltros;

    void btnAdicionarClienteClick();
    void btnExcluirClienteClick();
    void btnAdicionarUsuarioClick();
    void btnExcluirUsuarioClick();
    void cmbTabelaChange();
    void btnAdicionarFiltroClick();
    void btnExcluirFiltroClick();
    void chkRestricaoClick();

    // The rule key chosen on the filter tab.
    QString chaveEscolhida() const;
    // Reloads the three link tabs for the current rule.
    void CarregaVinculos();

private:
    int regraAtual() const;
    void mostraAbasVinculo(bool visiveis);
    void adicionaVinculo(const char* operacao, int tipoDescricao, const char* pergunta,
                         bool (*insere)(int, int, const QString&));
    void excluiVinculos(ui_common::Grid* grade, db::RecordSet* lista, const char* coluna, const char* pergunta,
                        bool (*exclui)(int, int, const QString&));
    void qryPadraoAfterPost();
    void mostraRegraExcecao();
    void regraExcecaoClick(int valor);
    void carregaFiltros();
};

} // namespace lavrix::shell
