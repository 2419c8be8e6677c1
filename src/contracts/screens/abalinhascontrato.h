#pragma once
// A contract tab that keeps one list of child rows: the grid, the editors of
// the current row, the buttons "Inserir", "Gravar", "Cancelar" and "Apagar"
// and the list's state (closed, browse, edit, insert).
#include "contracts/screens/abacontrato.h"
#include "contracts/screens/controles.h"

#include <QTableWidget>

class QHBoxLayout;
class QPushButton;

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

namespace lavrix::contracts {

// The same for rows of one record type (with its key `id`, 0 while not
// saved): reading the list, filling the grid, showing the current row,
// closing and cancelling.
template <class Linha>
class AbaLinhasTipadas : public AbaLinhasContrato {
public:
    using AbaLinhasContrato::AbaLinhasContrato;

    void fecha() override
    {
        m_contrato.clear();
        m_linhas.clear();
        m_grade->setRowCount(0);
        defineEstado(EstadoLinhas::Fechada);
        mostra(Linha{});
    }
    void CancelarClick() override
    {
        if (!editando()) return;
        defineEstado(EstadoLinhas::Navegando);
        if (m_grade->rowCount() != quantidadeLinhas()) {
            // The new row leaves the grid.
            m_carregando = true;
            preencheGrade();
            m_grade->setCurrentCell(m_linhas.isEmpty() ? -1 : 0, 0);
            m_carregando = false;
            defineEstado(EstadoLinhas::Navegando);
        }
        mostraLinha();
    }

protected:
    // The contract's rows, and the lookup lists the editors offer.
    virtual QList<Linha> leLinhas() = 0;
    virtual void carregaListas() {}
    virtual QStringList textosLinha(const Linha& l) const = 0;
    virtual void mostra(const Linha& l) = 0;

    int quantidadeLinhas() const override { return int(m_linhas.size()); }
    void mostraLinha() override
    {
        const int r = linhaAtual();
        mostra(r >= 0 ? m_linhas[r] : Linha{});
    }
    // Reads the list again and chooses the row of that key (else the first).
    void carrega(int idSelecionado)
    {
        m_linhas = leLinhas();
        m_carregando = true;
        carregaListas();
        m_estado = EstadoLinhas::Navegando;
        preencheGrade();
        int selecionar = m_linhas.isEmpty() ? -1 : 0;
        for (int r = 0; r < m_linhas.size(); ++r)
            if (m_linhas[r].id == idSelecionado) selecionar = r;
        m_grade->setCurrentCell(selecionar, 0);
        m_carregando = false;
        defineEstado(EstadoLinhas::Navegando);
        mostraLinha();
    }
    // The stored rows, and while inserting the new one at the end.
    void preencheGrade()
    {
        QList<Linha> linhas = m_linhas;
        if (m_estado == EstadoLinhas::Inserindo) linhas << m_buffer;
        m_grade->setRowCount(int(linhas.size()));
        for (int r = 0; r < linhas.size(); ++r) {
            const QStringList textos = textosLinha(linhas[r]);
            for (int c = 0; c < textos.size(); ++c) m_grade->setItem(r, c, new QTableWidgetItem(textos[c]));
        }
    }

    QList<Linha> m_linhas;
    Linha m_buffer;
};

} // namespace lavrix::contracts
