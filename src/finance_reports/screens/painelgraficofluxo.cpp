/*
 * Draws the cash flow's days as a balance line and paired bars, and opens a day's accounts when a
 * point or bar is clicked. The days come from a record set owned elsewhere; its reset, insert and
 * remove signals make atualiza rebuild the series and the value axis. A day's position in the
 * series equals its row in the record set, and a click is traced back through that index. The
 * buttons change visibility and labels without reading the data again, while one line series
 * serves both as the zero line and as the auxiliary line.
 */
#include "finance_reports/screens/painelgraficofluxo.h"

#include "core/routines/texto.h"
#include "finance_reports/data/dadosfluxo.h"
#include "finance_reports/rules/graficofluxo.h"
#include "platform/dataset/recordset.h"
#include "platform/ui/handlerguard.h"
#include "ui_common/perguntadecisao.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QHBoxLayout>
#include <QLegendMarker>
#include <QLineEdit>
#include <QLineSeries>
#include <QToolButton>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace lavrix::finance_reports {

namespace {

// The checked state is set here, before signals are connected, so building the panel does not
// trigger the handlers.
QToolButton* botaoGrafico(QWidget* pai, const char* nome, const char* texto, bool baixado)
{
    auto* b = new QToolButton(pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(QString::fromUtf8(texto));
    b->setCheckable(true);
    b->setChecked(baixado);
    return b;
}

// Reads by row number and leaves the record set's cursor alone, so redrawing the chart does not
// move the user's selection.
std::vector<DiaFluxo> diasDoGrafico(const db::RecordSet& rs)
{
    // Read while the rows are reset too, before the record set browses again.
    std::vector<DiaFluxo> r;
    for (int i = 0; i < rs.recordCount(); ++i) {
        DiaFluxo d;
        QVariant data = rs.valueAt(i, QStringLiteral("Data"));
        // The column may hold a date or a date with time; the second form is tried when the first
        // gives nothing valid.
        d.Data = data.toDate().isValid() ? data.toDate() : data.toDateTime().date();
        d.Pagar = Currency::fromVariant(rs.valueAt(i, QStringLiteral("Pagar")));
        d.Receber = Currency::fromVariant(rs.valueAt(i, QStringLiteral("Receber")));
        d.Saldo = Currency::fromVariant(rs.valueAt(i, QStringLiteral("Saldo")));
        r.push_back(d);
    }
    return r;
}

} // namespace

// The series, axes and buttons must all exist before the closing atualiza and aplicaBotoes, which
// use them. A null record set is accepted and gives an empty chart.
PainelGraficoFluxo::PainelGraficoFluxo(db::RecordSet* dias, QWidget* parent) : QWidget(parent), m_dias(dias)
{
    setObjectName(QStringLiteral("PainelGrafico"));
    grafico = new QChart;
    grafico->setTitle(QStringLiteral("Fluxo de Caixa"));
    grafico->legend()->setVisible(false);
    grafico->legend()->setAlignment(Qt::AlignBottom);
    grafico->setAnimationOptions(QChart::NoAnimation);
    QLinearGradient fundo(0, 0, 0, 1);
    // With this mode the coordinates 0 to 1 span the painted area, so the gradient follows the
    // chart's size.
    fundo.setCoordinateMode(QGradient::ObjectBoundingMode);
    fundo.setColorAt(0, QColor(0xFF, 0xFF, 0xFF));
    fundo.setColorAt(1, QColor(0xE8, 0xEE, 0xF6));
    grafico->setBackgroundBrush(fundo);

    // Bars side by side: each bar series carries its set and an empty one.
    barrasReceitas = new QBarSet(QStringLiteral("Receitas"));
    barrasReceitas->setColor(Qt::blue);
    m_vazioReceitas = new QBarSet(QString());
    // The empty set holds zeros, and transparent labels keep those zeros from showing when the
    // labels are on.
    m_vazioReceitas->setLabelColor(Qt::transparent);
    serieReceitas = new QBarSeries;
    serieReceitas->setName(QStringLiteral("Receitas"));
    serieReceitas->append(barrasReceitas);
    serieReceitas->append(m_vazioReceitas);
    barrasDespesas = new QBarSet(QStringLiteral("Despesas"));
    barrasDespesas->setColor(Qt::red);
    m_vazioDespesas = new QBarSet(QString());
    m_vazioDespesas->setLabelColor(Qt::transparent);
    serieDespesas = new QBarSeries;
    serieDespesas->setName(QStringLiteral("Despesas"));
    // The empty set comes first here and second in serieReceitas, so receipts take the left slot
    // of a day and payments the right one. Swapping either order would make the bars cover each
    // other.
    serieDespesas->append(m_vazioDespesas);
    serieDespesas->append(barrasDespesas);
    for (QBarSeries* s : {serieReceitas, serieDespesas}) s->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);

    const QPen preta(Qt::black, 2);
    serieSaldo = new QLineSeries;
    serieSaldo->setName(QStringLiteral("Saldo"));
    serieSaldo->setPen(preta);
    serieSaldo->setPointsVisible(true);
    serieSaldo->setMarkerSize(7);
    serieZero = new QLineSeries;
    serieZero->setName(QStringLiteral("Zero"));
    serieZero->setPen(preta);
    serieAvulso = new QLineSeries;
    serieAvulso->setName(QStringLiteral("Avulso"));

    m_eixoDatas = new QBarCategoryAxis;
    m_eixoValores = new QValueAxis;
    m_eixoValores->setLabelFormat(QStringLiteral("%.0f"));
    grafico->addAxis(m_eixoDatas, Qt::AlignBottom);
    grafico->addAxis(m_eixoValores, Qt::AlignLeft);
    // A series can be attached only to axes of the chart it belongs to, so the axes are added
    // first, then the series, and the attaching comes last.
    for (QAbstractSeries* s : std::initializer_list<QAbstractSeries*>{serieSaldo, serieZero, serieReceitas, serieDespesas, serieAvulso}) {
        grafico->addSeries(s);
        s->attachAxis(m_eixoDatas);
        s->attachAxis(m_eixoValores);
    }
    // Legend markers exist only once the series is in the chart, so this has to follow the loop.
    for (QLegendMarker* m : grafico->legend()->markers(serieAvulso)) m->setVisible(false);

    DBChart1 = new QChartView(grafico, this);
    DBChart1->setObjectName(QStringLiteral("DBChart1"));
    DBChart1->setRenderHint(QPainter::Antialiasing);

    BtnSaldo = botaoGrafico(this, "BtnSaldo", "Saldo", true);
    BtnReceitas = botaoGrafico(this, "BtnReceitas", "Receitas", false);
    BtnDespesas = botaoGrafico(this, "BtnDespesas", "Despesas", false);
    BtnLegendas = botaoGrafico(this, "BtnLegendas", "Legendas", true);
    BtnLinhaAux = botaoGrafico(this, "BtnLinhaAux", "Linha Aux.", false);
    EditLinhaAux = new QLineEdit(QStringLiteral("2000"), this);
    EditLinhaAux->setObjectName(QStringLiteral("EditLinhaAux"));
    EditLinhaAux->setMaximumWidth(80);

    auto* botoes = new QHBoxLayout;
    for (QToolButton* b : {BtnSaldo, BtnReceitas, BtnDespesas, BtnLegendas, BtnLinhaAux}) botoes->addWidget(b);
    botoes->addWidget(EditLinhaAux);
    botoes->addStretch();
    auto* l = new QVBoxLayout(this);
    l->addLayout(botoes);
    l->addWidget(DBChart1, 1);

    for (QToolButton* b : {BtnSaldo, BtnReceitas, BtnDespesas, BtnLegendas})
        ui::conecta(b, &QToolButton::toggled, this, [this](bool) { aplicaBotoes(); });
    ui::conecta(BtnLinhaAux, &QToolButton::toggled, this, [this](bool) { aplicaLinhaAuxiliar(); });
    // The x value is the day's index, but a click can fall between two points; rounding picks the
    // nearest day, so 2.6 opens index 3.
    ui::conecta(serieSaldo, &QLineSeries::clicked, this,
                [this](const QPointF& p) { clicaPonto(int(std::lround(p.x()))); });
    // The empty sets are connected too, so a click on either of a day's slots carries the same day
    // index.
    for (QBarSet* b : {barrasReceitas, barrasDespesas, m_vazioReceitas, m_vazioDespesas})
        ui::conecta(b, &QBarSet::clicked, this, [this](int i) { clicaPonto(i); });
    // Every change in the number of rows redraws the chart, which keeps point indexes and record
    // set rows in step.
    if (m_dias) {
        connect(m_dias, &db::RecordSet::rowsReset, this, [this] { atualiza(); });
        connect(m_dias, &db::RecordSet::rowInserted, this, [this] { atualiza(); });
        connect(m_dias, &db::RecordSet::rowRemoved, this, [this] { atualiza(); });
    }
    atualiza();
    aplicaBotoes();
    // The line starts visible at zero although its button is up; from the first toggle on,
    // aplicaLinhaAuxiliar decides whether it shows.
    serieZero->setVisible(true);
    serieAvulso->setVisible(false);
}

// Rebuilds every series from the record set's present rows. The balance, receipt and payment lists
// are read with one index, so they must have the same length.
void PainelGraficoFluxo::atualiza()
{
    const SeriesGraficoFluxo s = MontaSeriesGrafico(m_dias ? diasDoGrafico(*m_dias) : std::vector<DiaFluxo>());
    m_eixoDatas->clear();
    m_eixoDatas->append(s.datas);
    QList<QPointF> saldo, zero;
    // Starting both at 0 keeps the zero level inside the axis even when every amount has the same
    // sign.
    double minimo = 0, maximo = 0;
    for (std::size_t i = 0; i < s.saldo.size(); ++i) {
        saldo << QPointF(double(i), s.saldo[i]);
        zero << QPointF(double(i), 0);
        minimo = std::min({minimo, s.saldo[i], s.receitas[i], s.despesas[i]});
        maximo = std::max({maximo, s.saldo[i], s.receitas[i], s.despesas[i]});
    }
    serieSaldo->replace(saldo);
    serieZero->replace(zero);
    QList<qreal> receitas(s.receitas.begin(), s.receitas.end());
    QList<qreal> despesas(s.despesas.begin(), s.despesas.end());
    // One zero per day, so the empty sets have as many categories as the real ones.
    QList<qreal> vazio(qsizetype(s.datas.size()), 0.0);
    // The values are replaced inside the existing sets, because the click connections and the
    // series refer to these objects.
    barrasReceitas->remove(0, barrasReceitas->count());
    barrasReceitas->append(receitas);
    barrasDespesas->remove(0, barrasDespesas->count());
    barrasDespesas->append(despesas);
    m_vazioReceitas->remove(0, m_vazioReceitas->count());
    m_vazioReceitas->append(vazio);
    m_vazioDespesas->remove(0, m_vazioDespesas->count());
    m_vazioDespesas->append(vazio);
    // The line was just put back at zero, so a ticked auxiliary line has to be moved to its level
    // again. Its level then enters the minimum, because the range set below replaces the one that
    // call may have widened.
    if (BtnLinhaAux && BtnLinhaAux->isChecked()) {
        aplicaLinhaAuxiliar();
        minimo = std::min(minimo, NivelLinhaAuxiliar(EditLinhaAux->text()));
    }
    // A tenth of the span, but at least 1: amounts from -200 to 800 give an axis from -300 to 900,
    // and a chart of zeros gets -1 to 1 instead of an empty range.
    const double margem = std::max(1.0, (maximo - minimo) * 0.1);
    m_eixoValores->setRange(minimo - margem, maximo + margem);
}

void PainelGraficoFluxo::aplicaBotoes()
{
    serieSaldo->setVisible(BtnSaldo->isChecked());
    serieReceitas->setVisible(BtnReceitas->isChecked());
    serieDespesas->setVisible(BtnDespesas->isChecked());
    // The labels depend on the balance button as well as the legend button, so they are worked out
    // again after either one changes.
    const MarcasGraficoFluxo m = MarcasLegendas(BtnLegendas->isChecked(), BtnSaldo->isChecked());
    serieSaldo->setPointLabelsVisible(m.saldo);
    // Qt replaces @yPoint with the point's y value, so the label shows the balance without the
    // day's index.
    serieSaldo->setPointLabelsFormat(QStringLiteral("@yPoint"));
    serieReceitas->setLabelsVisible(m.receitas);
    serieDespesas->setLabelsVisible(m.despesas);
}

void PainelGraficoFluxo::aplicaLinhaAuxiliar()
{
    // Only the digits count; an empty edit draws the line at -2000.
    const QString digitos = core::ApenasNumeros(EditLinhaAux->text());
    // The cleaned text is written back, so the edit shows what was used: "2.000" becomes "2000".
    EditLinhaAux->setText(digitos);
    const bool baixado = BtnLinhaAux->isChecked();
    if (baixado) {
        const double nivel = NivelLinhaAuxiliar(digitos);
        // Only the height changes; the x positions from atualiza are kept. With no days there are
        // no points and no line is drawn.
        QList<QPointF> pontos = serieZero->points();
        for (QPointF& p : pontos) p.setY(nivel);
        serieZero->replace(pontos);
        // The axis is widened downwards only when needed: a level of -2000 under a minimum of -300
        // moves it to -2001, just below the line.
        if (nivel < m_eixoValores->min()) m_eixoValores->setMin(nivel - 1);
    }
    serieZero->setVisible(baixado);
}

// Goes from a clicked index to a day and side, then calls abreDetalhe. An index outside the record
// set is ignored.
void PainelGraficoFluxo::clicaPonto(int indice)
{
    if (!m_dias || m_dias->isEmpty() || indice < 0 || indice >= m_dias->recordCount()) return;
    // The record set is shared with its owner, so its row is remembered here and put back at the
    // end.
    const int lembrado = m_dias->row();
    m_dias->first();
    m_dias->moveBy(indice);
    // The date is copied out now, so the question and the detail do not depend on where the cursor
    // stands later.
    const QDate dia = DiaFluxoAtual(*m_dias).Data;
    std::optional<QString> lado = LadoDoClique(BtnReceitas->isChecked(), BtnDespesas->isChecked());
    // The bar buttons did not settle the side, so the user is asked. An answer other than the two
    // sides leaves it empty and opens nothing.
    if (!lado) {
        const int r = ui_common::PerguntaDecisao(QStringLiteral("A &Pagar"), QStringLiteral("A &Receber"),
                                                 QStringLiteral("Deseja ver as Contas do dia ") +
                                                     dia.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" :"));
        if (r == ui_common::DecisaoPrimeira)
            lado = QStringLiteral("P");
        else if (r == ui_common::DecisaoSegunda)
            lado = QStringLiteral("R");
    }
    if (lado && abreDetalhe) abreDetalhe(*lado, dia);
    // The count is checked again because the detail may have changed the rows in the meantime; a
    // row that is gone is not restored.
    if (lembrado >= 0 && lembrado < m_dias->recordCount()) m_dias->setRow(lembrado);
}

} // namespace lavrix::finance_reports
