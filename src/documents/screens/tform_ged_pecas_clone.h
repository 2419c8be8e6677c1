#pragma once
// "Selecione a Peça e a Seção/Item para Clonar": copies a section, an item
// or the whole structure of another template into the template current in
// the template screen, which reloads its structure afterwards. Modal; every
// copy is written at once.
#include "documents/record/pecas.h"

#include <QDialog>

class QComboBox;
class QPushButton;
class QStandardItemModel;
class QTreeWidget;

namespace lavrix::documents {

class TForm_GED_Pecas_Clone : public QDialog {
    Q_OBJECT
public:
    // idAlvo: the template the copies go into.
    explicit TForm_GED_Pecas_Clone(int idAlvo, QWidget* parent = nullptr);

    int pecaOrigem() const;
    // Makes the source template current; false when it is not offered.
    bool escolheOrigem(int idPeca);
    const QList<TipoPeca>& origens() const { return m_origens; }

    // Handlers.
    void btnClonarClick();
    void btnClonarTudoClick();

private:
    void carregaOrigens();
    void origemMudou();
    const LinhaEstrutura* linhaAtual() const;

    int m_alvo = 0;
    QComboBox* cbxPeca;
    QStandardItemModel* m_modeloPecas;
    QTreeWidget* arvOrigem;
    QPushButton *btnClonar, *btnClonarTudo, *btnFechar;
    QList<TipoPeca> m_origens;
    QList<LinhaEstrutura> m_linhas;
};

} // namespace lavrix::documents
