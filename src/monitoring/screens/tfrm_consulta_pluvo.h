#pragma once
// TFrm_Consulta_Pluvo ("Consulta Vigilo"): the robot's results over the
// firm's folders.
#include "ui_common/telaconsultavigilo.h"

#include <QDialog>

class QTabWidget;

namespace lavrix::monitoring {

class PainelMovimentacaoVigilo;
class PainelSinteticoVigilo;
class PainelProcessosAtivos;

class TFrm_Consulta_Pluvo : public QDialog, public ui_common::TelaConsultaVigilo {
    Q_OBJECT
public:
    explicit TFrm_Consulta_Pluvo(QWidget* parent = nullptr);

    PainelMovimentacaoVigilo* movimentacao() const { return m_movimentacao; }
    PainelSinteticoVigilo* sintetico() const { return m_sintetico; }
    PainelProcessosAtivos* processosAtivos() const { return m_ativos; }
    // Opened from a folder: the summary and active-lawsuit tabs hidden.
    void ocultaAbasResumo();
    // From the folder screen's movement tab: the folder's received
    // movements, searched at once, the summary tabs hidden.
    bool listaRecebidosPasta(const QString& pasta) override;
    // Closing keeps the user's grid layouts.
    void done(int r) override;

protected:
    void showEvent(QShowEvent* e) override;
    // The other account of the dashboard, on its tab only.
    void keyPressEvent(QKeyEvent* e) override;
    // Activated, the dashboard's month takes the focus when it is shown.
    void changeEvent(QEvent* e) override;

private:
    QTabWidget* PageControl1;
    PainelMovimentacaoVigilo* m_movimentacao;
    PainelSinteticoVigilo* m_sintetico;
    PainelProcessosAtivos* m_ativos;
    bool m_aberta = false;
};

} // namespace lavrix::monitoring
