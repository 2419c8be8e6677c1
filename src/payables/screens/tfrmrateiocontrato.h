#pragma once
// "Rateio por Contratos": the value of one payable/receivable split among
// fee contracts of its client, by value (Rirod_RateioCPRContrato). Modeless;
// it frees itself when closed, which a sum that does not match the record's
// value refuses (payables/rules/rateiocontrato.h).
#include "platform/money/currency.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace lavrix::db {
class RecordSet;
}
namespace lavrix::ui_common {
class Grid;
struct ScreenRequest;
}

namespace lavrix::payables {

class TfrmRateioContrato : public QDialog {
    Q_OBJECT
public:
    explicit TfrmRateioContrato(QWidget* parent = nullptr);
    ~TfrmRateioContrato() override;

    void Inicia(const QString& cliente, int cprIdent, Currency valor);
    // The saved record's apportionment, its client and value read from it;
    // false when there is no such record.
    bool IniciaRegistro(int cprIdent);

    QLineEdit* edtContrato = nullptr;
    QToolButton* btnContrato = nullptr;
    QLineEdit* edtValor = nullptr;
    ui_common::Grid* grdContratos = nullptr;
    QLabel* lblTotalInserido = nullptr;
    QLabel* lblDiferenca = nullptr;
    QPushButton* btnInserir = nullptr;
    QPushButton* btnGravar = nullptr;
    QPushButton* btnApagar = nullptr;
    QPushButton* btnApagarTodos = nullptr;
    QPushButton* btnCancela = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void abreCotas();
    void mostraCorrente();
    void ajustaEstado(bool editando);
    void comecaEdicao();
    void inserirClick();
    void gravarClick();
    void cancelaClick();
    void apagarClick();
    void apagarTodosClick();
    void escolheContrato();

    db::RecordSet* m_grade = nullptr;
    QString m_cliente;
    int m_cpr = 0;
    Currency m_valor;
    int m_codigoEditado = 0;
    bool m_editando = false;
    bool m_preenchendo = false;
};

// The registry's factory: a dialog its opener starts (Inicia, IniciaRegistro).
QWidget* criaTelaRateioContrato(QWidget* pai, const ui_common::ScreenRequest& r);

} // namespace lavrix::payables
