#pragma once
// "Vínculo Movimentacao Ged": a folder's documents that no movement holds
// (a check list, left) and the folder's movements with the documents
// attached to each (a tree, right); "Inserir GED à movimentação" attaches
// the ticked documents to the current movement, the button below it detaches
// the selected documents. Every change is written at once, after the
// document screen's edit code and each document's record rules; both lists
// show only the documents the user may see. Opened (maximised, not modal)
// by the folder screen and the document screen through Inicia.
#include "ui_common/telavinculomovimentacaoged.h"

#include <QList>
#include <QWidget>

class QListWidget;
class QPushButton;
class QStandardItemModel;

namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::documents {

struct RetiradaMovGed;

class TfrmVinculo_Movimentacao_Ged : public QWidget, public ui_common::TelaVinculoMovimentacaoGed {
    Q_OBJECT
public:
    explicit TfrmVinculo_Movimentacao_Ged(QWidget* parent = nullptr);

    // An empty code does nothing; otherwise both lists are read and the
    // screen shown.
    void Inicia(const QString& pasta) override;

    QString pasta() const { return m_pasta; }
    // The document ids parallel to the check list's items.
    const QList<int>& idsGeds() const { return m_ids; }

    void CarregaGedsNaoVinculados();
    void abreArvore();
    void btnInsereGEDClick();
    void btnRetiraGEDClick();

    QListWidget* clbGeds;
    ui_common::Grid* tlMovimentacao;
    QPushButton* btnInsereGED;
    QPushButton* btnRetiraGED;

private:
    void marca(int como); // 0 clear, 1 tick, 2 flip
    bool podeAlterar();
    int movimentoAtual() const;
    bool linhaAtualDocumento() const;
    QList<RetiradaMovGed> linhasSelecionadas() const;

    QString m_pasta;
    QList<int> m_ids;
    QStandardItemModel* m_modelo;
};

} // namespace lavrix::documents
