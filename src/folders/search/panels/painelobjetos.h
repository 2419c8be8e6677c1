#pragma once
// The "Objetos" criteria of the folder search: object, type (those of the
// chosen object), court, decision, chance of loss, the causes of action and
// real causes of the new objects module, and the descriptive texts.
#include "folders/search/criteriospesquisa.h"

#include <QList>
#include <QWidget>

class QLineEdit;
class QPlainTextEdit;

namespace lavrix::folders {

class ListaPesquisa;

class PainelObjetos : public QWidget {
    Q_OBJECT
public:
    explicit PainelObjetos(QWidget* parent = nullptr);

    void preenche(CriteriosPesquisa& c) const;
    // The cause lists shown as the objects module and the component rules
    // say (both while the rules are being edited); runs when the tab opens.
    void mostraCausas();
    // The lists widened to their longest entry when they open.
    QList<ListaPesquisa*> listasAjustadas() const { return {cbxObjPerda, cbxObjTribunal, cbxObjeto, cbxCausaReal, cbxTipoObjeto}; }

private:
    ListaPesquisa *cbxObjeto, *cbxTipoObjeto, *cbxObjTribunal, *cbxObjDecisao, *cbxObjPerda, *cbxCausaPedir, *cbxCausaReal;
    QList<QWidget*> m_causaPedir, m_causaReal; // caption, list, clear button
    QLineEdit *edtObjetoDescritivo, *edtCda;
    QPlainTextEdit* memObjDescricao;
};

} // namespace lavrix::folders
