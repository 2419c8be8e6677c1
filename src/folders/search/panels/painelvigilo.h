#pragma once
// The "Vigilo" criteria of the folder search: the robot's last update, its
// rule (or none) and the folders its new distributions created.
#include "folders/search/criteriospesquisa.h"

#include <QVariant>
#include <QWidget>
#include <functional>

class QCheckBox;
class QLineEdit;

namespace lavrix::folders {

class ListaPesquisa;

class PainelVigilo : public QWidget {
    Q_OBJECT
public:
    explicit PainelVigilo(QWidget* parent = nullptr);

    void preenche(CriteriosPesquisa& c) const;
    // The robot rule of the current folder: the rule list opens on it.
    std::function<QVariant()> regraDaPasta;

private:
    QLineEdit *edtVigiloIni, *edtVigiloFim, *edtCriacaoIni, *edtCriacaoFim;
    ListaPesquisa* cbxRegraVigilo;
    QCheckBox *chkSemRegraVigilo, *chkNovasDistribuicoes;
};

} // namespace lavrix::folders
