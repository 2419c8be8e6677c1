#pragma once
// The tab "Itens" of the invoice register: the items of the current
// invoice in a grid and an editor, typed by hand ("Inserir", "Gravar",
// "Apagar", "Cancela") or taken from the client's receivables ("Inserir
// CPR"); every saved or deleted item totals the invoice again and saves it.
#include "invoices/rules/itensnotaf.h"
#include "platform/dataset/recordset.h"

#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::invoices {

class PainelItensNotaF : public QWidget {
    Q_OBJECT
public:
    // salvaNota: the register's save of the invoice row (its checks and
    // numbering); true when saved.
    PainelItensNotaF(db::RecordSet* notas, std::function<bool()> salvaNota, QWidget* parent = nullptr);

    // The items of the current invoice (closed while a new one is inserted).
    void atualiza();
    // AtualizaAliquota for the invoice's unit and client.
    void AtualizaAliquota();
    // The totaliser, then the register's save.
    bool CalculaTotalizadorNF();

    void inserirClick();
    void gravarClick();
    void apagarClick();
    void cancelaClick();
    void inserirCPRClick();
    void itemDuploClique();

    db::RecordSet& itens() { return m_itens; }

signals:
    // "Inserir CPR" added receivables: the register applies the unit's
    // service association, saves, and sets the option groups.
    void itensInseridos();

public:
    const AliquotasNotaF& aliquotas() const { return m_aliquotas; }

    ui_common::Grid* DBGridItens = nullptr;
    QLineEdit *edtQuantidade, *edtDescricao, *edtValorUnit, *edtValorTotal, *edtAliquotaISS;
    QPushButton *btnInserir, *btnGravar, *btnApagar, *btnCancela, *btnInserirCPR;
    QLabel* lblRetencoes = nullptr;

private:
    QString numeroNota() const;
    QString clienteNota() const;
    QString unidadeNota() const;
    bool notaNova() const;
    // The slip charging the invoice, 0 when none.
    int boletoDaNota() const;
    void recalculaValor();
    void estadoBotoes();

    db::RecordSet* m_notas;
    std::function<bool()> m_salvaNota;
    db::RecordSet m_itens;
    AliquotasNotaF m_aliquotas;
    QString m_operacaoItem;  // "Inserir" or "Alterar", for the audit row
};

} // namespace lavrix::invoices
