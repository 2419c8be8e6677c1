#pragma once
// "Visualizador de Documentos": every document of one owner (a folder with
// its movements and linked folders, an expense, a receivable, a payment) as
// a tree on the left, the chosen one shown on the right, with the steps to
// the previous and next document, the filter by linked folder and kind,
// "Salvar como", printing, e-mail and the way to the folder.
#include "documents/rules/visualizadorged.h"
#include "ui_common/telagedvisualizaarquivo.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QSplitter;
class QTreeWidget;
class QTreeWidgetItem;

namespace lavrix::documents {

class PainelExibicaoGed;

class TFrm_GED_Visualiza_Arquivo : public QDialog, public ui_common::TelaGedVisualizaArquivo {
    Q_OBJECT
public:
    explicit TFrm_GED_Visualiza_Arquivo(QWidget* parent = nullptr);
    ~TFrm_GED_Visualiza_Arquivo() override;

    // ui_common::TelaGedVisualizaArquivo: a folder with its linked folders,
    // any other kind by its one code.
    void inicia(const QString& modulo, const QString& chave) override;

    // Reloads the list and the tree: codes quoted and comma-separated for
    // "Pastas", one code (quotes dropped) for other kinds.
    void Listar_Arquivos(const QString& codigos, int vinculadas, const QString& tabela);
    // The kinds the next listing shows (the filter dialog's choice).
    void defineTipos(const TiposVisualizadorGed& t) { m_tipos = t; }
    const TiposVisualizadorGed& tipos() const { return m_tipos; }

    // Shows a document node; the local path shown (empty when none).
    QString GetTreeList(int no);
    const ArvoreVisualizadorGed& arvore() const { return m_arvore; }
    // The node of the document shown (-1 when none).
    int UltimoNo() const { return m_ultimoNo; }
    // The file the shown document was taken from (every action uses it).
    QString arquivoExibido() const { return m_exibido; }
    QString CodigoRegistro;
    QString TabelaOrigem;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void montaTela();
    void montaArvore();
    void clicaNo(QTreeWidgetItem* item);
    void selecionaNo(int no);
    void passo(bool frente);
    QTreeWidgetItem* itemDoNo(int no) const;
    int noSelecionado() const;
    void limpaExibicao();
    // The local copy of the entry's version, or an error text.
    QString copiaLocal(const EntradaVisualizadorGed& e, int& estado, QString& erro);
    // Actions (tfrm_ged_visualiza_arquivo_acoes.cpp).
    void SB_Salvar_WordClick();
    void SB_ImprimirClick();
    void SB_EnviaEmailClick();
    void SB_Ir_PastaClick();
    void SB_Filtro_PastaClick();
    void SB_AbrirArvoreTodaClick();
    void SB_ExpandirClick();
    const EntradaVisualizadorGed* entradaSelecionada() const;

    ArvoreVisualizadorGed m_arvore;
    TiposVisualizadorGed m_tipos;
    bool m_webService = false;
    bool m_posicionada = false;
    int m_ultimoNo = -1;
    QString m_exibido;
    QList<QTreeWidgetItem*> m_itens;
    QWidget* m_painelArvore = nullptr;
    QWidget* m_barraDoc = nullptr;
    QTreeWidget* TreeView = nullptr;
    PainelExibicaoGed* m_exibicao = nullptr;
    QLineEdit* edtNomeArquivo = nullptr;
    QLabel* lblInformacao = nullptr;
    QPushButton* SB_Filtro_Pasta = nullptr;
    QPushButton* SB_Volta_GED = nullptr;
    QPushButton* SB_Ir_Pasta = nullptr;
    QMenu* m_menuArvore = nullptr;
};

} // namespace lavrix::documents
