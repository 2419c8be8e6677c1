#pragma once
// "Meta Dados GED": the registry of the document tags, a group list on the
// left and the group's tags on the right, and the picker the document
// screen opens (mode 2) to choose a tag.
#include <QDialog>

class QLineEdit;
class QPushButton;
class QTableWidget;
class QWidget;

namespace lavrix::documents {

class TForm_GedMetaCad : public QDialog {
    Q_OBJECT
public:
    explicit TForm_GedMetaCad(QWidget* parent = nullptr);

    // Mode 2 picks (the editing buttons and the record panel hidden); any
    // other mode is the full registry. Loads, shows modally and answers the
    // current tag's MDC_ID when the user left with "&OK", otherwise 0.
    int inicia(int modo);
    // Prepares the mode and loads without showing (the menu's modeless
    // opening, and the tests).
    void preparaModo(int modo);
    int resultado() const { return m_resultado; }

    enum class Estado { Navegando, Editando, Inserindo };
    Estado estado() const { return m_estado; }

    // Handlers.
    void btnAtualizarClick();
    void btnInserirClick();
    void btnNovoGrupoClick();
    void btnEditarClick();
    void btnGravarClick();
    void btnCancelaClick();
    void btnApagarClick();
    void btnOkClick();

private:
    void carregaCodigos();
    void defineEstado(Estado e);
    int idAtual() const;
    QString grupoAtual() const;
    bool grava();

    QWidget* pnlRegistro;
    QLineEdit* edtDescricao;
    QLineEdit* edtCategoria;
    QPushButton* btnNovoGrupo;
    QTableWidget* grdGrupos;
    QTableWidget* grdCodigos;
    QPushButton *btnOk, *btnCancela, *btnGravar, *btnInserir, *btnApagar, *btnAtualizar, *btnEditar;
    QWidget* navegador;
    Estado m_estado = Estado::Navegando;
    QString m_grupoLembrado;
    int m_resultado = 0;
};

} // namespace lavrix::documents
