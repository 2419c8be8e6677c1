#pragma once
// "Capas": the cover letter of one issued invoice, fees or expenses, in
// Portuguese or English, from the built-in layouts or, for a client whose
// covers come from a Word template, through the invoice print screen's Word
// mode. One window for the whole program (ui_common::AbreCapaFatura).
#include "billing/data/consultacapa.h"
#include "billing/reports/capasquillonlayouts.h"

#include "ui_common/telarelquillon.h"

#include <QWidget>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace lavrix::billing {

class TfrmRelQuillon : public QWidget, public ui_common::TelaRelQuillon {
    Q_OBJECT
public:
    explicit TfrmRelQuillon(QWidget* parent = nullptr);

    void abreFatura(const QString& fatura, const QString& setor, const QString& cliente) override;

    // The client's cover settings (format, template, bank) and what they show.
    void CarregaCapaCliente();
    // The invoice's receivable, the indication, the language and the
    // description; warns and stops on a missing field or receivable.
    void CarregaDadosFatura();
    // "Imprimir".
    void btnImprimirClick();

    int formatoCapaCliente() const { return m_formatoCapaCliente; }
    // The rows of the cover query as last opened.
    const std::vector<LinhaCapa>& linhas() const { return m_linhas; }
    // What the built-in cover prints with the window's choices (the first row).
    ImpressaoCapa impressao() const;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void montaControles();
    void preparaExibicao();
    void tipoLinguaMudou();
    void abreConsulta();
    void preencheBancos(bool soAtivos);
    QString bancoEscolhido() const;
    TipoCapa tipo() const;
    bool ingles() const;
    void imprimeWord();
    void imprimeCapa();

    QButtonGroup* m_tipo = nullptr;
    QButtonGroup* m_lingua = nullptr;
    QGroupBox* rdgLingua = nullptr;
    QComboBox* dbBancoHonorario = nullptr;
    QLineEdit* dbeIndicacaoHonorario = nullptr;
    QLineEdit* edtFatura = nullptr;
    QLineEdit* edtSetor = nullptr;
    QPushButton* btnSetor = nullptr;
    QLineEdit* edtCliente = nullptr;
    QPushButton* btnCliente = nullptr;
    QCheckBox* chbRetencao = nullptr;
    QCheckBox* chbContra = nullptr;
    QPlainTextEdit* memDescricao = nullptr;
    QGroupBox* gbArqCapa = nullptr;
    QLineEdit* edtArqCapa = nullptr;
    QCheckBox* chbCabecalho = nullptr;
    QCheckBox* chkExibirDesconto = nullptr;

    int m_formatoCapaCliente = 0;
    QString m_arqCapaCliente;
    QString m_obsFatura;
    QString m_clienteVinculado;
    std::vector<BancoCapa> m_bancos;
    std::vector<LinhaCapa> m_linhas;
};

void registerRelQuillon();

} // namespace lavrix::billing
