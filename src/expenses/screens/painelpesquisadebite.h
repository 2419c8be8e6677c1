#pragma once
// The "Pesquisa" tab of the expense screen: the number, status, lawyer and
// period criteria and "&Procurar".
#include "expenses/data/registrodebites.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;

namespace lavrix::expenses {

class PainelPesquisaDebite : public QWidget {
    Q_OBJECT
public:
    explicit PainelPesquisaDebite(QWidget* parent = nullptr);

    FiltroRegistroDebites filtro() const;
    // The status list refilled with the visible captions (the first entry
    // "Todos" keeps -1).
    void preencheStatus(const QList<QPair<int, QString>>& visiveis);
    void definePeriodo(const QDate& de, const QDate& ate);

    QLineEdit* edtNumero = nullptr;
    QComboBox* cbStatus = nullptr;
    QLineEdit* edtAdvogado = nullptr;
    QCheckBox* chkUsarDatas = nullptr;
    QDateEdit* dtInicial = nullptr;
    QDateEdit* dtFinal = nullptr;
    QPushButton* BtProcura = nullptr;
};

} // namespace lavrix::expenses
