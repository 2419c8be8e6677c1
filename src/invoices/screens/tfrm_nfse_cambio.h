#pragma once
// "Câmbio NF": the foreign-currency receivables with a proposed exchange
// date, rate and value in reais; the user sets the date and rate of one
// receivable or of every receivable of its currency ("Atualizar") and
// hands the result on with "Salvar": in mode 1 to "Gerar NFSe", in mode 2
// into the items of an invoice. It closes only through "Salvar".
#include "invoices/rules/cambionf.h"
#include "ui_common/telagerarnfse.h"

#include <QDialog>

#include <functional>

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace lavrix::invoices {

class TFrm_NFSe_Cambio : public QDialog, public ui_common::TelaCambioNF {
    Q_OBJECT
public:
    explicit TFrm_NFSe_Cambio(QWidget* parent = nullptr);

    void Inicia(const QList<qint64>& cprs, int modo, const QString& numeroNota) override;
    // Mode 1: what receives the result (AplicaCambio of "Gerar NFSe").
    void defineAplicaCambio(std::function<void(const TCambioNF&)> aplica) { m_aplica = std::move(aplica); }

    // Loads the list without showing (Inicia shows it).
    void carrega(const QList<qint64>& cprs, int modo, const QString& numeroNota);
    void mostraLinha(int linha);
    void saiValorCambio();
    void atualizarClick();
    void salvarClick();

    QTableWidget* gridCambio = nullptr;
    QLabel* lblMoeda = nullptr;
    QDateEdit* dtpDataCambio = nullptr;
    QLineEdit* edtValorCambio = nullptr;
    QLabel* lblValorReais = nullptr;
    QLabel* lblTotalCPR = nullptr;
    QLabel* lblTotalNovo = nullptr;
    QPushButton* btnAtualizar = nullptr;
    QPushButton* btnSalvar = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;
    void reject() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void preencheGrid();
    void totais();
    Currency taxaDigitada() const;

    std::vector<LinhaCambioNF> m_linhas;
    int m_modo = 1;
    QString m_nota;
    int m_selecionada = -1;
    bool m_podeFechar = false;
    std::function<void(const TCambioNF&)> m_aplica;
};

} // namespace lavrix::invoices
