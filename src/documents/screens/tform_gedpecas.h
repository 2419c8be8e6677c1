#pragma once
// "Gerenciamento de Peças": the legal-document templates. In manager mode
// the templates are found, created, edited and deleted with their unit and
// sector lists and base document, and their sections and items ordered and
// given their fragments; in generator mode (the new-document dialog) the
// user finds the template to generate from. The search and the record live
// in tform_gedpecas.cpp, the structure tab in tform_gedpecas_estrutura.cpp,
// the generation and the previews in tform_gedpecas_geracao.cpp, the
// user's personalised structure in tform_gedpecas_personalizacao.cpp.
#include "documents/record/pecas.h"
#include "documents/rules/regrasgedpecas.h"
#include "ui_common/gerenciadorpecas.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStandardItemModel;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::documents {

class TForm_GedPecas : public QWidget, public ui_common::TelaGerenciadorPecas {
    Q_OBJECT
public:
    explicit TForm_GedPecas(QWidget* parent = nullptr);
    ~TForm_GedPecas() override;

    void inicia(const QString& codigoDono, const QString& tabelaDono, const QString& nomeNovoDocumento, bool gerenciador) override;

    enum class Estado { Navegando, Editando, Inserindo };
    Estado estado() const { return m_estado; }
    int pecaAtual() const;
    // Makes the template current; false when it is not listed.
    bool escolhePeca(int id);
    QString pastaDono() const { return m_pastaDono; }
    QStringList unidadesSelecionadas() const { return m_unidadesSel; }
    QStringList setoresSelecionados() const { return m_setoresSel; }
    const QList<LinhaEstrutura>& linhas() const { return m_linhas; }
    // The personalised structure rows while personalising.
    const QList<LinhaEstrutura>& linhasPersonalizadas() const { return m_linhasPers; }
    bool personalizando() const { return m_personalizando; }
    // Set by the item editor when it saved a new item early.
    void defineReabrirItem(int idItem) { m_reabrirItem = idItem; }

    // Handlers.
    void btnProcurarClick();
    void btnLimparCamposClick();
    void btnInserirClick();
    void btnEditarClick();
    void btnApagarClick();
    void btnGravarClick();
    void btnCancelarClick();
    void btnVariasUnidadesClick();
    void btnVariosSetoresClick();
    void btnDocumentoBaseClick();
    void btnExportarClick();
    void btnNovaSecaoClick();
    void btnEditarSecaoClick();
    void btnApagarSecaoClick();
    void btnNovoItemClick();
    void btnEditarItemClick();
    void btnApagarItemClick();
    void btnSubirClick() { move(-1); }
    void btnDescerClick() { move(+1); }
    void btnDocItemClick();
    void btnListaCamposClick();
    // "Gerar Peça Padrão": the standard rows after the question.
    void btGeraPecaPClick();
    // The legal document from the rows, into the owner's documents.
    void bGerapecas(const QList<LinhaEstrutura>& linhas);
    // The model preview of the rows, opened read-only.
    void bGeramodelo(const QList<LinhaEstrutura>& linhas);
    void btnVerModeloGeralClick();
    void btnVerModeloPadraoClick();
    // "Clonar Outra Peça": the clone dialog on the current template.
    void btnClonarClick();
    // The personalised structure.
    void btnPersonalizarClick();
    void btnVoltarPadraoClick();
    void FechaPersonalizacao();
    void UtilizaItem();
    void UtilizaSecao(int idSecao, const QString& titulo);
    void btnUtilizaPadraoClick();
    void btnUtilizaTodosClick();
    void btnRetiraTodosClick();
    void btnRetiraItemClick();
    void btnSubirPersClick() { movePersonalizada(-1); }
    void btnDescerPersClick() { movePersonalizada(+1); }
    void btGeraPecaClick();
    // The screen became active again: the documents added to an item are
    // split one per item.
    void ativada();

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    QWidget* criaPesquisa();
    QWidget* criaRegistro();
    QWidget* criaEstrutura();
    QPushButton* botao(QWidget* pai, const char* nome, const QString& texto, const QString& dica = {});
    void carregaListas();
    void mostraPecas(const QList<TipoPeca>& pecas, int relocar);
    void atualPecaMudou();
    void mostraRegistro();
    void aplicaControles();
    void defineEstado(Estado e);
    void mostraPaineisVarios();
    QString escolheVarios(const QList<CodigoLista>& lista, const QStringList& atuais, QStringList& destino);
    void abreEstrutura();
    void reabreLinhas(qint64 chave);
    const LinhaEstrutura* linhaAtual() const;
    void move(int passo);
    bool editorSecao(int idSecao, int ordem);
    int editorItem(int tipo, int idItem, int idSecao, int ordem);
    QWidget* criaBotoesUtilizar(QWidget* pai);
    QWidget* criaPersonalizada(QWidget* pai);
    void aplicaPersonalizacao();
    // Reads the personalised rows again; the cursor on the row of that
    // PU_ID, else of that key.
    void abrePersonalizada(int puId, qint64 chave = -1);
    const LinhaEstrutura* linhaPersonalizadaAtual() const;
    void movePersonalizada(int passo);
    bool escolheLinhaPadrao(int idSecao, int idItem);
    void arrastoPressionado(const QPoint& pos);
    void arrastoMovido(const QPoint& pos, Qt::MouseButtons botoes);
    void soltaNaPersonalizada();
    int idNaLinha(int linha) const;

    // Search.
    QComboBox* cbxUnidadePesq;
    QPushButton* btnLimpaUnidadePesq;
    QLineEdit *edtSetorPesq, *edtGrupoPesq, *edtDescricaoPesq, *edtSecaoPesq, *edtItemPesq;
    QPushButton *btnSetorPesq, *btnProcurar, *btnLimparCampos;
    // Record.
    QComboBox* cbxUnidade;
    QLineEdit *edtSetor, *edtGrupo, *edtDescricao;
    QPushButton *btnSetor, *btnLimpaSetor, *btnLimpaUnidade, *btnVariasUnidades, *btnVariosSetores;
    QLabel *pnlVariasUnidades, *pnlVariosSetores;
    QPushButton *btnInserir, *btnEditar, *btnApagar, *btnCancelar, *btnGravar, *btnDocumentoBase;
    // Structure.
    QTreeWidget* arvPadrao;
    QPushButton *btnNovaSecao, *btnEditarSecao, *btnApagarSecao, *btnNovoItem, *btnEditarItem, *btnApagarItem;
    QPushButton *btnSubir, *btnDescer, *btnDocItem, *btnListaCampos, *btnVerModeloGeral, *btnVerModeloPadrao, *btnClonar;
    QList<QPushButton*> m_geracao;
    QTabWidget* pgcPecas;
    QWidget *tabPesquisa, *tabPeca, *tabEstrutura;
    ui_common::Grid* grdPecas;
    QStandardItemModel* m_modelo;
    QLabel* lblQuantidade;

    QString m_codigoDono, m_tabelaDono, m_pastaDono, m_nomeNovo;
    bool m_gerenciador = true;
    bool m_podeEditar = false;
    Estado m_estado = Estado::Navegando;
    QList<TipoPeca> m_pecas;
    QList<CodigoLista> m_listaUnidades, m_listaSetores;
    QStringList m_unidadesSel, m_setoresSel;
    int m_idPecaGravada = 0;
    bool m_abriuDocumentoItem = false;
    int m_reabrirItem = 0;
    QList<LinhaEstrutura> m_linhas;
    // Personalised structure.
    QWidget *pnlPersonalizada, *pnlUtilizar;
    QTreeWidget* arvPersonalizada;
    QPushButton *btnUtilizaItem, *btnUtilizaPadrao, *btnUtilizaTodos;
    QPushButton *btnRetiraTodos, *btnRetiraItem, *btnSubirPers, *btnDescerPers;
    bool m_personalizando = false;
    QList<LinhaEstrutura> m_linhasPers;
    // Where a drag from the standard tree started.
    bool m_arrastoArmado = false;
    QPoint m_inicioArrasto;
    int m_arrastoSecao = 0, m_arrastoItem = 0;
};

} // namespace lavrix::documents
