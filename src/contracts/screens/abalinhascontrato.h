#pragma once
// A contract tab that keeps one list of child rows: the grid, the editors of
// the current row, the buttons "Inserir", "Gravar", "Cancelar" and "Apagar"
// and the list's state (closed, browse, edit, insert).
#include "contracts/screens/abacontrato.h"
#include "contracts/screens/controles.h"

class QHBoxLayout;
class QPushButton;
class QTableWidget;

namespace lavrix::contracts {

class AbaLinhasContrato : public AbaContrato {
    Q_OBJECT
public:
    // The buttons are named btInserir<sufixo>, btGravar<sufixo> ...
    AbaLinhasContrato(TForm_Contratos& tela, QTableWidget* grade, const char* sufixo);

    EstadoLinhas estado() const { return m_estado; }

    virtual void InserirClick() = 0;
    virtual bool Gravar() = 0;
    virtual void CancelarClick() = 0;
    virtual void ApagarClick() = 0;

protected:
    virtual int quantidadeLinhas() const = 0;
    // The current row (an empty one without) in the editors.
    virtual void mostraLinha() = 0;
    virtual QList<QWidget*> editores() const = 0;
    // After every change of state.
    virtual void estadoDefinido() {}

    void defineEstado(EstadoLinhas e);
    // The grid's row when it is a stored row, else -1.
    int linhaAtual() const;
    bool editando() const { return m_estado == EstadoLinhas::Editando || m_estado == EstadoLinhas::Inserindo; }
    // A change typed on a browsed row puts it into edit; true when it did.
    bool editar();
    // A control that changes the row (file, picker) puts a browsed row into
    // edit; false when there is no row to change.
    bool garanteEdicao();
    // The rows to delete (the selected ones and the current one) once the
    // user agrees: a single row asks `perguntaUma`, several "Deseja apagar os
    // registros selecionados?". Empty when refused or there is none.
    QList<int> linhasParaApagar(const QString& perguntaUma);
    // The four buttons in a row.
    QHBoxLayout* barraBotoes() const;

    TForm_Contratos& m_tela;
    EstadoLinhas m_estado = EstadoLinhas::Fechada;
    QString m_contrato;
    bool m_carregando = false;
    QTableWidget* m_grade = nullptr;
    QPushButton* btInserir = nullptr;
    QPushButton* btGravar = nullptr;
    QPushButton* btCancelar = nullptr;
    QPushButton* btApagar = nullptr;
};

} // namespace lavrix::contracts
