#pragma once
// The pages of the supplier registry that are not the record's own fields:
// "Outros" (tax retention with its rates, bank and tax code), "Lista de
// contatos" (the supplier's contacts with their fields and buttons) and
// "Financeiro" (the supplier's payables). The window connects the contact
// and payable buttons to its handlers.
#include <QWidget>

class QGroupBox;
class QPushButton;
class QRadioButton;

namespace lavrix::db {
class RecordSet;
}
namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::registries {

class PainelOutrosFornec : public QWidget {
    Q_OBJECT
public:
    explicit PainelOutrosFornec(db::RecordSet* fornec, QWidget* parent = nullptr);
    // The retention radios and the rates box follow RetemFor.
    void mostraRetencao();

    QGroupBox* rgRetencao;
    QGroupBox* gbAliquotas;
    QRadioButton* rbNaoReter;
    QRadioButton* rbPadrao;
    QRadioButton* rbEspecifica;

private:
    db::RecordSet* m_fornec;
};

class PainelContatosFornec : public QWidget {
    Q_OBJECT
public:
    explicit PainelContatosFornec(db::RecordSet* contatos, QWidget* parent = nullptr);

    ui_common::Grid* GridContatos;
    QPushButton* btnInsereContato;
    QPushButton* btnGravaContato;
    QPushButton* btnCancelaContato;
    QPushButton* btnApagaContato;
};

class PainelFinanceiroFornec : public QWidget {
    Q_OBJECT
public:
    explicit PainelFinanceiroFornec(db::RecordSet* financeiro, QWidget* parent = nullptr);

    ui_common::Grid* GridFinanceiro;
    QPushButton* btnProcuraFinanceiro;
    QPushButton* btnNumero;
};

} // namespace lavrix::registries
