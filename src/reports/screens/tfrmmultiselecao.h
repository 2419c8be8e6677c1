#pragma once
// TfrmMultiSelecao: the check list with which a screen lets the user pick
// several codes of one registry at once. The caller names the table, the key
// and the shown column (and a condition), hands in its current selection and
// gets back the checked codes in list order after "&OK"; "&Cancela" or
// closing the window leaves its list as it was. Opened by name through
// ui_common::abreMultiSelecao.
#include "reports/data/multiselecao.h"
#include "ui_common/seletores.h"

#include <QDialog>
#include <QStringList>

class QCheckBox;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace lavrix::reports {

class TfrmMultiSelecao : public QDialog, public ui_common::DialogoMultiSelecao {
    Q_OBJECT
public:
    explicit TfrmMultiSelecao(QWidget* parent = nullptr);

    void configura(const QString& tabela, const QString& chave, const QString& exibido,
                   const db::SqlCondition& condicao) override;
    void apresenta(const ui_common::ApresentacaoMultiSelecao& apresentacao) override;
    // Loads the rows, shows the dialog modally and, after OK, puts the
    // checked codes into the list.
    void Inicia(QStringList& lista) override;

    // The codes checked when OK was pressed.
    const QStringList& Marcados() const { return m_marcados; }

    QListWidget* clbDescricao;
    QCheckBox* chbMarcaTodos;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;

    void chbMarcaTodosClick(bool marcado);
    void clbDescricaoClickCheck(QListWidgetItem* item);
    void BitBtn1Click();

private:
    void carrega(const QStringList& selecionados);

    PedidoMultiSelecao m_pedido;
    QStringList m_marcados;
    bool m_propagando = false;
};

} // namespace lavrix::reports
