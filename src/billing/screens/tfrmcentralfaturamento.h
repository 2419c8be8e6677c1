#pragma once
// TfrmCentralFaturamento ("Central de Faturamento"): the billing staff's
// month of billing, contract by contract. "Pesquisa" finds the contracts
// due in a period with something to bill and lists the user's working
// rows; "Próximo passo" opens the row's invoicing screen filled in. The
// tab "Cancela/Reimprime fatura" is PainelCancelaCentral.
#include "billing/data/centralfatstore.h"
#include "platform/db/database.h"

#include <QWidget>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QToolButton;

namespace lavrix::billing {

class PainelCancelaCentral;

class TfrmCentralFaturamento : public QWidget {
    Q_OBJECT
public:
    explicit TfrmCentralFaturamento(db::Database db, QWidget* parent = nullptr);

    // "&Procura".
    void btnProcuraClick();
    // "Próximo passo" for the current row.
    void btnProxPasso1Click();
    // The list again (after a search, or when a screen it opened is left).
    void AtualizaGrade();

    const std::vector<dados::LinhaCentralFat>& linhas() const { return m_linhas; }
    std::optional<dados::LinhaCentralFat> linhaAtual() const;

    // The logged user's unit when bound to one without the all-units right.
    QString UnidadeUsuario;
    // The invoice number reserved for grouping; 0 when none.
    qint64 NumeroFaturaAgrupada = 0;

    QTabWidget* PageControl1 = nullptr;
    QLineEdit* edtCliente = nullptr;
    QToolButton* btnCli = nullptr;
    QComboBox* DblUnidade = nullptr;
    QToolButton* splUnidade = nullptr;
    QLineEdit* edtContrato = nullptr;
    QToolButton* btnContrato = nullptr;
    QGroupBox* Gconta = nullptr;
    QLineEdit* Econta = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QLineEdit* edtDataI = nullptr;
    QLineEdit* edtDataF = nullptr;
    QLineEdit* PFini = nullptr;
    QLineEdit* PFfim = nullptr;
    QCheckBox* CBAgrupa = nullptr;
    QPushButton* btnProcura = nullptr;
    QLabel* lblConta = nullptr;
    QTableWidget* grdCentralFaturamento = nullptr;
    QPushButton* btnCancelaPasso1 = nullptr;
    QPushButton* btnProxPasso1 = nullptr;
    PainelCancelaCentral* cancela = nullptr;

private:
    QWidget* montaPesquisa();
    void mostraLinhas();
    void linhaMudou();
    // The reimbursement step of a balance-mode row: the bank statement first.
    void extratoAntesDoReembolso(const dados::LinhaCentralFat& l);

    db::Database m_db;
    bool m_transConta = false;
    std::vector<dados::LinhaCentralFat> m_linhas;
};

} // namespace lavrix::billing
