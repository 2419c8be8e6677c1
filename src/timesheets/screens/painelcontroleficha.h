#pragma once
// The control tab of the time-sheet screen: the fixed-fee receivable that
// apportioned the entry ("Fatura Fixa (Rateio)") and, for users with the
// access, the removal of the entry from that apportionment with the status
// it returns to.
#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace lavrix::timesheets {

class PainelControleFicha : public QWidget {
    Q_OBJECT
public:
    explicit PainelControleFicha(QWidget* parent = nullptr);

    // The entry shown (0: none) and whether it is being inserted or edited.
    void mostra(int numero, int cprIdentFixa, bool editando);

signals:
    // The entry left its apportionment: the result is to be read again.
    void rateioRemovido(int numero);

private:
    void cancelarRateio();
    void removerRateio();

    QLabel* lblFaturaFixa;
    QPushButton* btnCancelarRateio;
    QGroupBox* gbRemoverRateio;
    QComboBox* cbNovoStatus;
    QPushButton* btnRemoverRateio;
    int m_numero = 0;
    int m_cprIdentFixa = 0;
};

} // namespace lavrix::timesheets
