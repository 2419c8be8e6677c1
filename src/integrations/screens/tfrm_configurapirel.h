#pragma once
// "Configuração Pirel" (Tfrm_ConfiguraPirel): what the Pirel case
// integration reads. The tab "Configuração" (the defaults row) and the three
// code mappings, each edited in memory and replaced whole by "Salvar": the
// movements, their additional settings and the lawsuit statuses. ExibeAbas
// shows the tabs of the menu item that opened it.
#include "integrations/data/configpireldados.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace lavrix::integrations {

class PainelConfigPirel;

class Tfrm_ConfiguraPirel : public QDialog {
    Q_OBJECT
public:
    explicit Tfrm_ConfiguraPirel(QWidget* parent = nullptr);

    // "1": the configuration; "2": the movement and additional tabs; "3": the
    // workflow tab; any other mode changes nothing.
    void ExibeAbas(const QString& modo);

    void CarregaMovimentacao();
    void CarregaConfigAdicional();
    void CarregaWorkflow();
    void SalvarClick();

    PainelConfigPirel* painelConfiguracao() const { return m_config; }

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    QWidget* montaMovimentacao();
    QWidget* montaAdicional();
    QWidget* montaWorkflow();
    void insereMovimento();
    void insereAdicional();
    void insereWorkflow();
    void excluiLinha(QTableWidget* t);
    QList<MovimentoPirel> movimentos() const;
    QList<AdicionalPirel> adicionais() const;
    QList<WorkflowPirel> workflows() const;

    QTabWidget* m_abas = nullptr;
    PainelConfigPirel* m_config = nullptr;
    QWidget* ts_ConfiguracaoMovimentacao = nullptr;
    QWidget* ts_ConfigMovAdicional = nullptr;
    QWidget* tb_ConfiguraWorkFlowPirel = nullptr;

    QLineEdit* edtCodPirel = nullptr;
    QLineEdit* edtDescricao = nullptr;
    QLineEdit* edtCodMov = nullptr;
    QComboBox* cbxMediacaoErro = nullptr;
    QTableWidget* lstConfiguracaoMovimentacao = nullptr;

    QComboBox* cbxCodPirelConfigAdicional = nullptr;
    QComboBox* cb_EnviaHistoricoAlteracao = nullptr;
    QComboBox* cb_EnviaArquivoGED = nullptr;
    QTableWidget* ls_Configuracao_Adicional = nullptr;

    QComboBox* cb_CodPirelWorkflow = nullptr;
    QLineEdit* edtDescricaoWorkFlow = nullptr;
    QLineEdit* edt_statusworkflow = nullptr;
    QLineEdit* edt_substatusworkflow = nullptr;
    QTableWidget* ls_configuracaoworkflow = nullptr;
};

} // namespace lavrix::integrations
