#pragma once
// The cash flow's tab "Grafico": the day table as a chart (the balance as
// a line, income and expenses as bars, an auxiliary line below zero) whose
// points open the records of their day. Refreshed with the day table.
#include <QDate>
#include <QWidget>
#include <functional>

class QLineEdit;
class QToolButton;

QT_BEGIN_NAMESPACE
class QBarCategoryAxis;
class QBarSeries;
class QBarSet;
class QChart;
class QChartView;
class QLineSeries;
class QValueAxis;
QT_END_NAMESPACE

namespace lavrix::db {
class RecordSet;
}

namespace lavrix::finance_reports {

class PainelGraficoFluxo : public QWidget {
    Q_OBJECT
public:
    PainelGraficoFluxo(db::RecordSet* dias, QWidget* parent = nullptr);

    // Rebuilds the series from the day rows.
    void atualiza();
    // A click on the point of that index.
    void clicaPonto(int indice);
    // The buttons' effects.
    void aplicaBotoes();

    // The records of a day's side ("P" or "R"); the screen's Abredet.
    std::function<void(const QString& lado, const QDate& data)> abreDetalhe;

    QChartView* DBChart1;
    QChart* grafico;
    QLineSeries* serieSaldo;
    QLineSeries* serieZero;
    QBarSeries* serieReceitas;
    QBarSeries* serieDespesas;
    QBarSet* barrasReceitas;
    QBarSet* barrasDespesas;
    QLineSeries* serieAvulso;
    QToolButton* BtnSaldo;
    QToolButton* BtnReceitas;
    QToolButton* BtnDespesas;
    QToolButton* BtnLegendas;
    QToolButton* BtnLinhaAux;
    QLineEdit* EditLinhaAux;

private:
    void aplicaLinhaAuxiliar();

    db::RecordSet* m_dias;
    QBarSet* m_vazioReceitas;
    QBarSet* m_vazioDespesas;
    QBarCategoryAxis* m_eixoDatas;
    QValueAxis* m_eixoValores;
};

} // namespace lavrix::finance_reports
