#pragma once
// "Parâmetros do sistema": the named-parameter editor over the data
// module's qryParametros (the search-and-edit panel in its editor form),
// with the colour swatches of CorProcessoEstrategico, the confirmation of
// PermiteVariosPrazos and the apportionment indexes UsaRateioUCusteio
// switches.
#include <QDialog>

class QGroupBox;
class QPushButton;

namespace lavrix::shell {

class PainelParametros;

class TFrm_Novos_Parametros : public QDialog {
    Q_OBJECT
public:
    explicit TFrm_Novos_Parametros(QWidget* parent = nullptr);

    PainelParametros* painel() const { return m_painel; }

    // A click on the swatch of the code.
    void escolheCor(const QString& codigo);

    // Closing saves the user's layout of the parameter grid.
    void done(int r) override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void booleanoMudou(const QString& valor);
    void atualizaCores();
    bool podeGravar();

    PainelParametros* m_painel;
    QGroupBox* gbCores;
    QList<QPushButton*> m_cores;
    // "Sim" to PermiteVariosPrazos in this edit: the audit row goes with the save.
    bool m_auditaVariosPrazos = false;
    bool m_mostrado = false;
};

} // namespace lavrix::shell
