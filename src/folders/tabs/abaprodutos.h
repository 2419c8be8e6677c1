#pragma once
// The "Produtos" tab of the folder screen: the products a consumer case is
// about (rows of Rirod_Pasta_Produto, each a product registered for the
// folder's client, with brand, model, serial number and purchase data) and,
// under the current product, its service orders (Rirod_Produto_OS) entered
// in the dialog TFrm_Cadastro_OS_Produto. Every change first asks the
// folder's record permission; a product is deleted with its orders in one
// transaction.
#include "platform/dataset/recordset.h"

#include <QObject>
#include <QString>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::folders {

class ContextoPasta;
class TFrm_Cadastro_OS_Produto;

class AbaProdutos : public QObject {
    Q_OBJECT
public:
    explicit AbaProdutos(ContextoPasta& tela, QObject* parent = nullptr);
    ~AbaProdutos() override;

    db::RecordSet& qryProduto() { return m_produtos; }
    db::RecordSet& qryOSProduto() { return m_ordens; }

    // The tab's branch of the active-tab loader.
    bool carrega(const QString& pasta);

    void btnInserirProdutoClick();
    void btnGravarProdutoClick();
    void btnCancelarProdutoClick();
    void btnApagarProdutoClick();
    void btnProdutoClick();
    // Leaving the product code: false (after "Produto não encontrado") when
    // the code is not a product of the folder's client.
    bool edtProdutoExit();
    void btnAdicionarOSClick();
    void btnEditarOSClick();
    void btnExcluirOSClick();

    // Shows the service-order dialog (exec by default; tests drive it).
    std::function<void(TFrm_Cadastro_OS_Produto&)> exibeDialogoOS;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void montaListas();
    void monta(QWidget* pagina);
    void aoMudarEstado();
    void carregaOrdens();
    void atualizaDescricao();
    bool temPasta();
    bool produtoDoCliente(const QVariant& idProduto);
    void abreDialogoOS(int idOS, const QString& modo);
    QVariant dePasta(const char* campo) const;

    ContextoPasta& m_tela;
    db::RecordSet m_produtos, m_ordens, m_marcas;
    QString m_pasta;

    QWidget* m_painel = nullptr;
    ui_common::Grid* m_grade = nullptr;
    ui_common::Grid* m_gradeOS = nullptr;
    QLineEdit* edtProduto = nullptr;
    QLabel* lblProdutoDesc = nullptr;
    QPushButton* btnProduto = nullptr;
    QPushButton* btnInserirProduto = nullptr;
    QPushButton* btnGravarProduto = nullptr;
    QPushButton* btnCancelarProduto = nullptr;
    QPushButton* btnApagarProduto = nullptr;
    QPushButton* btnAdicionarOS = nullptr;
    QPushButton* btnEditarOS = nullptr;
    QPushButton* btnExcluirOS = nullptr;
};

} // namespace lavrix::folders
