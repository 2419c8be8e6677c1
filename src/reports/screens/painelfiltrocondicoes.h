#pragma once
// The "Filtros diretos" controls of one statistics tab: the field and
// operator boxes, the two value edits with "e", "não", "E"/"OU", the
// buttons "Adicionar", "Remover", "Limpar", "(" and ")" and the description
// list, over the tab's catalogue and its condition lines (the records of
// reports/rules/linhacondicao.h, in step with the descriptions). The
// statistics screen places one per tab and reads lista() when it searches.
#include "reports/rules/filtrocondicoes.h"

#include <QWidget>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace lavrix::reports {

// The object names of one tab's controls.
struct NomesControlesCondicao {
    QString campo, operador, valor1, valor2, rotuloE, nao, conector, descricoes, ordenacao;
    QString sufixoBotoes;  // the buttons are btnAdicionar<sufixo>, btnRemover..., btnLimpar..., btnAbre..., btnFecha...
    bool pesquisaValor = false;  // double-click on the first value opens the field's picker
};
// The names of the tab (the Part's screen table).
NomesControlesCondicao nomesControlesCondicao(AbaEstatistica aba);

class PainelFiltroCondicoes : public QWidget {
    Q_OBJECT
public:
    // Loads the tab's catalogue (CarregaCampos), warning for each field that
    // cannot be read.
    PainelFiltroCondicoes(AbaEstatistica aba, const AjusteCargaCampos& ajuste, QWidget* parent = nullptr);

    AbaEstatistica aba() const { return m_aba; }
    const CatalogoFiltros& catalogo() const { return m_carga.catalogo; }
    const ListaCondicoes& lista() const { return m_lista; }
    // A restored list (saved filter): lines and descriptions together.
    void defineLista(const ListaCondicoes& lista);

    QComboBox* cbxCampo;
    QComboBox* cbxOperador;
    QLineEdit* edtValor1;
    QLineEdit* edtValor2;
    QLabel* lblE;
    QCheckBox* chbNao;
    QRadioButton* rdbE;
    QRadioButton* rdbOu;
    QListWidget* lstDescricoes;
    QComboBox* cbxOrdenacao;  // hidden: no ordering is offered
    QPushButton* btnAdicionar;
    QPushButton* btnRemover;
    QPushButton* btnLimpar;
    QPushButton* btnAbre;
    QPushButton* btnFecha;

    // The handlers (AdicionaCondicao with "", "(" or ")", RemoveCondicao,
    // LimpaCondicoes, AjustaOperador, AbrePesquisaValor).
    void adiciona(const QString& tipo);
    void remove();
    void limpa();
    void operadorAlterado(int indice);
    void abrePesquisaValor();

signals:
    void listaAlterada();

private:
    void mostraLista();

    AbaEstatistica m_aba;
    CargaCampos m_carga;
    ListaCondicoes m_lista;
    QButtonGroup* m_conector;
};

} // namespace lavrix::reports
