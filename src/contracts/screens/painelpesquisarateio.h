#pragma once
// The "Pesquisa" tab of the apportionment screen: the receivable search
// conditions with their pickers and multi-selections, the dates, the
// apportionment options and the time-sheet period.
#include "contracts/data/rateiocpr.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QRadioButton;

namespace lavrix::contracts {

class PainelProjetosRateio;

class PainelPesquisaRateio : public QWidget {
    Q_OBJECT
public:
    explicit PainelPesquisaRateio(QWidget* parent = nullptr);

    // The conditions as typed; throws std::invalid_argument for an amount
    // that cannot be read.
    FiltroRateioCPR filtro() const;
    // Hours mode shows the status list; the one-invoice mode hides the
    // receivable group and the order.
    void modoUmaFatura();
    void defineDatasHoje();

    QCheckBox* chkUsarDatas;
    QCheckBox* chkRegerar;
    QCheckBox* chkContaIdentificadora;
    QCheckBox* chkRatearBaixada;
    QRadioButton* rbPorHoras;
    QRadioButton* rbPorValor;
    QGroupBox* gbContas;
    QGroupBox* gbFichasTempo;
    QGroupBox* gbProjetos;
    PainelProjetosRateio* projetos;
    QDateEdit* dtInicioFT;
    QDateEdit* dtFimFT;
    QComboBox* cbListarPor;
    QComboBox* cbStatus;

signals:
    void tipoRateioMudou(bool porValor);

private:
    QLineEdit* linha(const char* nome);
    QLineEdit* edtCliente;
    QLineEdit* edtConta;
    QLineEdit* edtBanco;
    QLineEdit* edtRepresentante;
    QLineEdit* edtExcluirRep;
    QLineEdit* edtTipoLan;
    QLineEdit* edtContrato;
    QLineEdit* edtNotaFiscal;
    QLineEdit* edtValor;
    QLineEdit* edtValorTotal;
    QLineEdit* edtObs;
    QLineEdit* edtTipoDoc;
    QLineEdit* edtNumDoc;
    QLineEdit* edtTipoDocOr;
    QLineEdit* edtNumDocOr;
    QComboBox* cbSetorCusto;
    QComboBox* cbUnidade;
    QComboBox* cbDataUsar;
    QDateEdit* dtInicio;
    QDateEdit* dtFim;
    QStringList m_clientes, m_fornecedores, m_tiposLan, m_contratos;
};

} // namespace lavrix::contracts
