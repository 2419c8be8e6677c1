#pragma once
// "Integração de Sistemas" (TfrmIntegracaoDados): the outside systems the
// integration agent exchanges case data with, the web-service method per
// table, the fields exchanged (headers) and the translation of the firm's
// catalogue codes (details). Opening completes the details from the
// catalogue view.
#include "integrations/data/integracaodados.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStandardItemModel;
class QTabWidget;

namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::integrations {

class EdicaoGradeIntegracao;

class TfrmIntegracaoDados : public QDialog {
    Q_OBJECT
public:
    explicit TfrmIntegracaoDados(QWidget* parent = nullptr);

    int sistemaAtual() const;
    void selecionaSistema(int linha);

    void InserirClick();
    void EditarClick();
    void GravarClick();
    void CancelarClick();
    void ClienteClick();
    void InserirMetodoClick();
    void EditarMetodoClick();
    void GravarMetodoClick();
    void CancelarMetodoClick();
    void CarregaCabecalhos();
    // Saves the pending change of a header row (the check and the question).
    void GravaCabecalho();
    void CancelaCabecalho();
    // "Gravar" of the headers and of the search: the pending row is saved and
    // the grid moves on to the next row (the previous one at the end).
    void GravarCabecalhoClick();
    void PesquisarClick();
    void GravaDetalhe();
    void GravarDetalheClick();

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    QWidget* montaSistemas();
    QWidget* montaCabecalhos();
    QWidget* montaPesquisa();
    void abreSistemas(int manterId = 0);
    void mostraSistema();
    void abreMetodos();
    void editandoSistema(bool on);
    void editandoMetodo(bool on);
    void trocaBusca();
    void restauraCabecalho(int linha);

    QTabWidget* m_abas = nullptr;
    QList<SistemaIntegracao> m_sistemas;
    QList<MetodoIntegracao> m_metodos;
    QList<CabecalhoIntegracao> m_cabecalhos;
    QList<DetalheIntegracao> m_detalhes;
    bool m_inserindoSistema = false;
    bool m_editandoSistema = false;
    bool m_inserindoMetodo = false;
    bool m_editandoMetodo = false;
    int m_linhaCabecalho = -1; // source row of the pending header change
    bool m_cabecalhoAlterado = false;
    bool m_carregandoCabecalhos = false;
    int m_linhaDetalhe = -1;
    bool m_carregandoDetalhes = false;

    ui_common::Grid* grdSistemas = nullptr;
    QStandardItemModel* m_modeloSistemas = nullptr;
    QWidget* pnlSistema = nullptr;
    QLineEdit* edtCodigo = nullptr;
    QLineEdit* edtSistema = nullptr;
    QLineEdit* edtUsuario = nullptr;
    QLineEdit* edtSenha = nullptr;
    QLineEdit* edtBaseURL = nullptr;
    QComboBox* cbFormato = nullptr;
    QLineEdit* edtCliente = nullptr;
    QLabel* lblNomeCliente = nullptr;
    QPushButton* btnInserir = nullptr;
    QPushButton* btnEditar = nullptr;
    QPushButton* btnGravar = nullptr;
    QPushButton* btnCancelar = nullptr;
    QPushButton* btnSair = nullptr;

    ui_common::Grid* grdMetodos = nullptr;
    QStandardItemModel* m_modeloMetodos = nullptr;
    QWidget* pnlMetodo = nullptr;
    QLineEdit* edtTabela = nullptr;
    QLineEdit* edtMetodo = nullptr;
    QPushButton* btnInserirMetodo = nullptr;
    QPushButton* btnEditarMetodo = nullptr;
    QPushButton* btnGravarMetodo = nullptr;
    QPushButton* btnCancelarMetodo = nullptr;

    ui_common::Grid* grdCabecalho = nullptr;
    QStandardItemModel* m_modeloCabecalho = nullptr;
    EdicaoGradeIntegracao* m_edicaoCabecalho = nullptr;

    QComboBox* cbxBuscarPor = nullptr;
    QLineEdit* edtValorPesquisa = nullptr;
    QComboBox* cbxMensagens = nullptr;
    ui_common::Grid* grdDetalhe = nullptr;
    QStandardItemModel* m_modeloDetalhe = nullptr;
    EdicaoGradeIntegracao* m_edicaoDetalhe = nullptr;
};

} // namespace lavrix::integrations
