#pragma once
// "Consulta Processos Ativos": the monitoring server's billing dashboard of
// a month (the series "Início mês", "Monitorado" and "Faturado", the month's
// figures) and the other account typed by the operator (Ctrl+Shift+P or
// Ctrl+Shift+F1).
#include "core/clock.h"
#include "monitoring/record/faturamentovigilo.h"
#include "monitoring/rules/servicovigilo.h"

#include <QWidget>

class QAreaSeries;
class QCheckBox;
class QChart;
class QChartView;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineSeries;
class QPushButton;
class QTabWidget;
class QValueAxis;
class QBarCategoryAxis;

namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::monitoring {

class PainelProcessosAtivos : public QWidget {
    Q_OBJECT
public:
    explicit PainelProcessosAtivos(QWidget* parent = nullptr);

    // Tests stand the clock still.
    void setRelogio(const core::Clock& relogio) { m_relogio = &relogio; }

    // Entering the tab: the current month and year.
    void PageControl1Change();
    // The month combo takes the focus when it can.
    void focaMes();
    void btnConsultaProcessosAtivosClick();
    void SB_Dec_MesClick();
    void SB_Acr_MesClick();
    void SB_Limpa_Cliente_ConsultaClick();
    // Ctrl+Shift with P (80) or F1 (112): asks for the other account.
    // Answers whether the key was taken.
    bool FormKeyDown(int tecla, Qt::KeyboardModifiers modificadores);
    // The hint of the value and day under the mouse (chart coordinates).
    void Chart1MouseMove(const QPointF& posicao);

    QChart* grafico() const { return m_grafico; }
    QLineSeries* serieMonitorado() const { return m_monitorado; }
    QLineSeries* serieFaturado() const { return m_faturado; }
    QLineSeries* serieInicio() const { return m_inicioLinha; }
    QAreaSeries* areaInicio() const { return m_inicio; }
    QValueAxis* eixoValores() const { return m_eixoY; }
    QBarCategoryAxis* eixoDias() const { return m_eixoX; }
    const ContaVigilo& outraConta() const { return m_outra; }
    const QList<ProcessoAtivoVigilo>& dados() const { return m_dados; }

private:
    void desenha(const DesenhoFaturamento& d);
    void mostraValores();
    QDate hoje() const { return m_relogio->now().date(); }

    const core::Clock* m_relogio = &core::systemClock();
    QTabWidget* PageControl2;
    QComboBox *Cb_Mes, *Cb_Ano;
    QPushButton *SB_Dec_Mes, *SB_Acr_Mes, *btnConsultaProcessosAtivos, *SB_Limpa_Cliente_Consulta;
    QGroupBox* Gb_Cliente;
    QLabel* Lbl_Cliente;
    QCheckBox *Chq_Legenda_Valor_Faturamento, *Chq_Legenda_Valor_Monitorando, *Chq_Legenda_Valor_Inicio;
    QLabel *Lbl_Inicio_Mes, *Lbl_Novos, *Lbl_Total_Faturar, *Lbl_Retirados;
    QChartView* Chart1;
    QChart* m_grafico;
    QAreaSeries* m_inicio;
    QLineSeries *m_inicioLinha, *m_monitorado, *m_faturado;
    QValueAxis* m_eixoY;
    QBarCategoryAxis* m_eixoX;
    ui_common::Grid* cxGridDados;
    ContaVigilo m_outra;
    QList<ProcessoAtivoVigilo> m_dados;
};

} // namespace lavrix::monitoring
