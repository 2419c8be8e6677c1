#pragma once
// The "Empréstimos" criteria of the folder search: who borrowed the
// physical folder, when it left and came back, only folders on loan.
#include "folders/search/criteriospesquisa.h"

#include <QWidget>

class QCheckBox;
class QLineEdit;

namespace lavrix::folders {

class ListaPesquisa;

class PainelEmprestimos : public QWidget {
    Q_OBJECT
public:
    explicit PainelEmprestimos(QWidget* parent = nullptr);

    void preenche(CriteriosPesquisa& c) const;
    ListaPesquisa* listaPessoa() const { return cbxPessoa; }

private:
    ListaPesquisa* cbxPessoa;
    QLineEdit *edtRetirada, *edtDevolucao;
    QCheckBox* chkSomenteEmprestadas;
};

} // namespace lavrix::folders
