#pragma once
// The options of the "Fatura" page: the exclusive grouping and billing
// boxes, the display options, the retention, the manual discount and the
// texts of the receivable, receipt and invoice.
#include "billing/rules/opcoesfatura.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QToolButton;

namespace lavrix::billing {

struct AjusteFatura;

class PainelOpcoesFatura : public QWidget {
    Q_OBJECT
public:
    explicit PainelOpcoesFatura(QWidget* parent);

    // The profile's defaults and what it shows.
    void ajusta(const AjusteFatura& a);
    void carregaGrupos();
    QCheckBox* caixa(CaixaFatura c) const;
    QString grupo() const;

    QCheckBox* cbAgrupaCaso;
    QCheckBox* cbAgrupaPasta;
    QCheckBox* cbAgrupaVarios;
    QCheckBox* cbPastaRelacionada;
    QCheckBox* cbExibeValorHora;
    QCheckBox* cbExibeSolicitante;
    QCheckBox* cbExibeAdvogado;
    QCheckBox* cbExibeGrupoAdvogado;
    QCheckBox* cbInglesRetencaoReais;
    QCheckBox* cbExibeDistribuicao;
    QCheckBox* cbExibeOutraParte;
    QCheckBox* cbExibeObjeto;
    QCheckBox* Ck_fatOutrocli;
    QLabel* lblOutroCli;
    QLineEdit* EditOutro_cli;
    QToolButton* SpeedButton14;
    QCheckBox* chbAgrupaClientes;
    QLabel* lblGrupoEconomico;
    QComboBox* dblGrupoEconomico;
    QToolButton* btnGrupoEconomico;
    QGroupBox* rgRetencao;
    QRadioButton* rbRetencaoLiquido;
    QRadioButton* rbRetencaoBruto;
    QGroupBox* NAO_Retem;
    QRadioButton* rbRetemAutomatico;
    QRadioButton* rbNaoReter;
    QRadioButton* rbForcaRetencao;
    QCheckBox* chkDescManual;
    QLineEdit* edtDescManual;
    QLineEdit* edtNossoNumero;
    QPlainTextEdit* memObs;
    QLineEdit* Edit3;
    QLineEdit* Edit4;

signals:
    void mudou();
    // Leaving the manual discount field asks for the invoice figures.
    void descontoManualSaiu();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void montaOpcoesFatura();
    void ligaOpcoesFatura();
    void caixaClicada(CaixaFatura c);
    void aplicaDependentes();
};

} // namespace lavrix::billing
