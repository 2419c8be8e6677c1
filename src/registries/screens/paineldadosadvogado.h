#pragma once
// The "Dados" tab of the lawyer registry: code (a CPF or CNPJ checked when
// a new lawyer's code is left), names, address, phones, registrations,
// dates, notes and the correspondent flag, bound to the lawyer's row.
#include <QWidget>

class QLineEdit;

namespace lavrix::db {
class RecordSet;
}

namespace lavrix::registries {

class PainelDadosAdvogado : public QWidget {
    Q_OBJECT
public:
    PainelDadosAdvogado(db::RecordSet* advogado, QWidget* parent = nullptr);

    QLineEdit* edtCodigo;
    QLineEdit* edtNome;
    QLineEdit* edtRazao;

private:
    db::RecordSet* m_advogado;
};

} // namespace lavrix::registries
