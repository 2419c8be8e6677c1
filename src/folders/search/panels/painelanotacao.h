#pragma once
// The "Anotação Relatório" criterion of the folder search: a text the
// report annotation contains.
#include "folders/search/criteriospesquisa.h"

#include <QWidget>

class QPlainTextEdit;

namespace lavrix::folders {

class ListaPesquisa;

class PainelAnotacao : public QWidget {
    Q_OBJECT
public:
    explicit PainelAnotacao(QWidget* parent = nullptr);

    void preenche(CriteriosPesquisa& c) const;

private:
    QPlainTextEdit* memAnotacao;
};

} // namespace lavrix::folders
