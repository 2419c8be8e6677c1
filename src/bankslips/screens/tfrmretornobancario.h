#pragma once
// "Retorno Bancario" (TFrmRetornoBancario): reads a bank's collection return
// file with the slip library's return readers, shows its report and saves
// the report beside the file. It settles nothing ("Atualiza CPR" stays
// disabled). A child window of the main one, a new one on each menu click.
#include "bankslips/record/boleto.h"

#include <QList>
#include <QWidget>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;

namespace lavrix::bankslips {

class TFrmRetornoBancario : public QWidget {
    Q_OBJECT
public:
    explicit TFrmRetornoBancario(QWidget* parent = nullptr);

    QTabWidget* pgcRetorno;
    QComboBox* cbxBanco;
    QLineEdit* edtArquivo;
    QToolButton* btnArquivo;
    QGroupBox* rgpLayout;
    QRadioButton* rbCnab240;
    QRadioButton* rbCnab400;
    QRadioButton* rbOutro;
    QProgressBar* pbLeitura;
    QPlainTextEdit* memDados;
    QPushButton* btnLerRetorno;
    QPushButton* btnAtualizaCPR;
    QPushButton* btnRelatorio;

protected:
    void showEvent(QShowEvent* e) override;

private:
    QWidget* montaLeitura();
    void carregaContas();
    void btnArquivoClick();
    void btnLerRetornoClick();
    void btnRelatorioClick();

    QList<ContaBoleto> m_contas;
};

// Registers "TFrmRetornoBancario" with the screen registry.
void registraTelaRetornoBancario();

} // namespace lavrix::bankslips
