#pragma once
// "Insere CPR": the invoice client's open receivables, searched by dates,
// document, unit, status and entry type; "&Transferir" makes the selected
// ones items of the invoice (then the exchange of foreign ones). The
// register's "Inserir CPR" opens it modally and totals the invoice after.
#include "invoices/rules/insercaocpr.h"
#include "ui_common/telainserecpr.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QToolButton;

namespace lavrix::invoices {

class TForm_InsCPR : public QDialog, public ui_common::TelaInsereCPR {
    Q_OBJECT
public:
    explicit TForm_InsCPR(QWidget* parent = nullptr);

    // Prepares the filters for the invoice and its client (the caller shows it).
    void inicia(const QString& numeroNota, const QString& cliente) override;
    void procuraClick();
    void transferirClick();

    int inseridos() const override { return m_resultado.inseridos; }
    QString ultimoDocumento() const override { return m_resultado.ultimoDocumento; }
    const ResultadoInsCPR& resultado() const { return m_resultado; }

    QCheckBox* chkUsarDatas = nullptr;
    QDateEdit *dtInicio, *dtFim;
    QComboBox* cbTipoData = nullptr;
    QLineEdit *edtTipo, *edtNumero, *edtTipoLan;
    QComboBox* cbUnidade = nullptr;
    QToolButton *btnLimpaUnidade, *btnTipoLan, *btnLimpaStatus;
    QComboBox* cbStatus = nullptr;
    QPushButton *btnProcura, *btnTransferir, *btnCancelar;
    QCheckBox* chkTransferirDescricao = nullptr;
    QTableWidget* gridCPR = nullptr;

private:
    void usarDatasMudou(bool marcado);

    QString m_nota, m_cliente;
    std::vector<LinhaInsCPR> m_linhas;
    ResultadoInsCPR m_resultado;
};

} // namespace lavrix::invoices
