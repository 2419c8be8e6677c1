#pragma once
// "Dados": the editor of one section title (kind 1) or one item (kind 2 new,
// kind 3 edit) with its sector, object, standard mark and further objects.
// "Gravar" saves and closes; a missing required field keeps it open.
#include "documents/record/pecas.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QWidget;

namespace lavrix::documents {

class TFormedit_pecas : public QDialog {
    Q_OBJECT
public:
    explicit TFormedit_pecas(QWidget* parent = nullptr);

    // The template, the section (0: a new section) and the item (kind 3).
    void defineContexto(int idPeca, int idSecao, int idItem);
    // 1 section, 2 new item, 3 edit item; order of a new section or item.
    void iniciaext(int tipo, int ordem);
    // The id of a new item saved early to take a further object (the caller
    // opens it again), else 0.
    int reabrirItem() const { return m_reabrir; }
    int idItem() const { return m_item.id; }
    int idSecao() const { return m_idSecao; }

    // Handlers.
    void btnGravarSecaoClick();
    void btnGravarItemClick();
    void btnAdicionaObjetoClick();
    void btnRetiraObjetoClick();

private:
    void encheObjetos();
    void listaObjetosItem();
    ItemPeca itemDaTela() const;
    bool obrigatoriosItem();

    QWidget *pnlSecao, *pnlItem;
    QLineEdit *edtDescricaoSecao, *edtDescricaoItem, *edtSetorItem;
    QComboBox *cbxObjeto, *cbxObjetoMais;
    QCheckBox* chkPrincipal;
    QTableWidget* grdObjetos;
    QPushButton *btnSetorItem, *btnLimpaObjeto, *btnAdicionaObjeto, *btnRetiraObjeto;
    QPushButton *btnGravarSecao, *btnCancelarSecao, *btnGravarItem, *btnCancelarItem;
    int m_tipo = 0;
    int m_idPeca = 0;
    int m_idSecao = 0;
    int m_ordem = 0;
    ItemPeca m_item;
    int m_reabrir = 0;
    QList<ObjetoCaso> m_objetos;
};

} // namespace lavrix::documents
