#pragma once
// The search tab of the bank and cash account registry: one filter per
// field, each with its "Limpar", and "Pesquisar".
#include "payables/data/bancosdados.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace lavrix::payables {

class PainelPesquisaBancos : public QWidget {
    Q_OBJECT
public:
    // comMoedas: the currency, client and lawyer filters (several currencies).
    PainelPesquisaBancos(bool comMoedas, QWidget* parent = nullptr);

    FiltroBancos filtro() const;

    QLineEdit* edtCodigoPesq;
    QLineEdit* edtNomePesq;
    QLineEdit* edtContaPesq;
    QComboBox* cbUnidadePesq;
    QCheckBox* chkGerBoletoPesq;
    QComboBox* cbBancoPesq;
    QComboBox* cbStatusPesq;
    QWidget* pnlMoedasPesq;
    QComboBox* cbMoedaPesq;
    QLineEdit* edtClientePesq;
    QLineEdit* edtAdvogadoPesq;
    QPushButton* btnPesquisar;

signals:
    void pesquisar();
};

} // namespace lavrix::payables
