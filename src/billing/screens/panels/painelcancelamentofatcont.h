#pragma once
// The "Cancelamento de Fatura" tab of the contract billing screen: the
// invoice number, its receivables not yet cancelled, the choice of one and
// its cancellation.
#include "platform/db/database.h"

#include <QWidget>
#include <functional>

class QLineEdit;
class QPushButton;
class QTableWidget;

namespace lavrix::billing {

class PainelCancelamentoFatCont : public QWidget {
    Q_OBJECT
public:
    // modoCentral: whether the billing central opened the screen (asked at
    // each cancellation).
    PainelCancelamentoFatCont(db::Database db, std::function<bool()> modoCentral, QWidget* parent = nullptr);

    int cprCancelamento() const { return CprCancelamento; }

signals:
    void faturaCancelada();

private:
    void btnProcurarClick();
    void gridCancelaEscolha();
    void edtcancChange();
    void SpeedButton7Click();
    void fechaLista();

    db::Database m_db;
    std::function<bool()> m_modoCentral;
    int CprCancelamento = -1;
    QLineEdit* edtcanc = nullptr;
    QPushButton* btnProcurar = nullptr;
    QTableWidget* gridCancela = nullptr;
    QPushButton* SpeedButton7 = nullptr;
};

} // namespace lavrix::billing
