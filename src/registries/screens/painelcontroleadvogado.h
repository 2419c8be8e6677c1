#pragma once
// The "Controle" tab of the lawyer registry: status, pay, hours, dates, the
// unit, cost sector and group with their clear buttons, bank, bank account
// (one currency only), payment day, weight, benefits, ledger codes, what
// the lawyer sees of folders and deadlines, and the portal login.
#include <QWidget>

class QComboBox;
class QLineEdit;

namespace lavrix::db {
class RecordSet;
}

namespace lavrix::registries {

class PainelControleAdvogado : public QWidget {
    Q_OBJECT
public:
    struct Listas {
        db::RecordSet* unidades;
        db::RecordSet* setores;
        db::RecordSet* grupos;
    };
    PainelControleAdvogado(db::RecordSet* advogado, const Listas& listas, bool multiplasMoedas,
                           QWidget* parent = nullptr);

    QComboBox* cbStatus;
    QLineEdit* edtLogin;
    QLineEdit* edtSenhaLogin;
    QLineEdit* edtPeso;
    QLineEdit* edtContaBancaria;
    QLineEdit* edtBanco1;

signals:
    // The clear button beside the unit, sector or group (the column).
    void limpaCampo(const QString& campo);
    void escolheContaBancaria();
    // A password typed (the lawyer's row is then being edited).
    void senhaDigitada();
};

} // namespace lavrix::registries
