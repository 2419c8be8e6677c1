#pragma once
// The supplier's own pages, bound to the supplier record: "Fornecedor" (the
// record's fields, its unit and accounting codes), "Controle" (the statuses
// and who registered it) and "Dados Bancários" (the bank account of the
// payment files, with the account type chosen from the bank's list). The
// window connects the unit's "X", which saves at once.
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace lavrix::db {
class RecordSet;
}

namespace lavrix::registries {

class PainelCadastroFornec : public QWidget {
    Q_OBJECT
public:
    PainelCadastroFornec(db::RecordSet* fornec, db::RecordSet* unidades, QWidget* parent = nullptr);

    QLineEdit* edtCodigo;
    QLineEdit* edtNome;
    QLineEdit* edtRazao;
    QCheckBox* chkExterior;
    QComboBox* cbUnidade;
    QPushButton* btnLimpaUnidade;
    QLabel* lblStatusFornecedor;
};

class PainelControleFornec : public QWidget {
    Q_OBJECT
public:
    explicit PainelControleFornec(db::RecordSet* fornec, QWidget* parent = nullptr);

    QComboBox* cbStatus;
};

class PainelBancoFornec : public QWidget {
    Q_OBJECT
public:
    explicit PainelBancoFornec(db::RecordSet* fornec, QWidget* parent = nullptr);
    // "...": the account type from the list of the record's bank.
    void escolheTipoConta();

    QLineEdit* edtTipoConta;
    QPushButton* btnTipoConta;

private:
    db::RecordSet* m_fornec;
};

} // namespace lavrix::registries
