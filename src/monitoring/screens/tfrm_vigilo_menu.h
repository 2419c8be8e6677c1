#pragma once
// The small menu of the monitoring robot ("Menu Vigilo"): each button checks
// its access and opens the configuration window in one mode, or the window
// of the lawsuits the robot follows.
#include <QDialog>
#include <functional>

namespace lavrix::monitoring {

class TFrm_Configura_Pluvo;

class TFrm_Vigilo_Menu : public QDialog {
    Q_OBJECT
public:
    explicit TFrm_Vigilo_Menu(QWidget* parent = nullptr);

    // How a configuration window is shown (modal; tests replace it).
    void setMostraConfiguracao(std::function<void(TFrm_Configura_Pluvo*)> mostra) { m_mostra = std::move(mostra); }

private:
    void Btn_ConfigurarVigiloClick();
    void Btn_AssociarMovClick();
    void Btn_AssociarProcClick();
    void Btn_AssociarTribClick();
    void abreConfiguracao(int abaVisivel, bool semMinimizar);

    std::function<void(TFrm_Configura_Pluvo*)> m_mostra;
};

} // namespace lavrix::monitoring
