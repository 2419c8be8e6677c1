/*
 * Shows a month of Vigilo billing as a chart with three series and four figures. The user picks a
 * month and year; the query turns them into a period, finds the account, calls the service and
 * passes the parsed answer through DesenhaFaturamento to desenha, which refills the series, the
 * axes and the labels. m_outra holds another account typed through a key combination and is used
 * by later queries until it is cleared. Moving the mouse over the chart updates a hint through an
 * event filter on the view.
 */
#include "monitoring/screens/painelprocessosativos.h"

#include "core/routines/log.h"
#include "core/session.h"
#include "monitoring/rules/graficofaturamento.h"
#include "monitoring/screens/controlesvigilo.h"
#include "monitoring/screens/gradevigilo.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "platform/ui/tfrm_nfse_mensagem.h"
#include "ui_common/grids/grid.h"

#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineSeries>
#include <QMouseEvent>
#include <QTabWidget>
#include <QValueAxis>
#include <QVBoxLayout>

namespace lavrix::monitoring {

using ::lavrix::text::s;

namespace {

// Shared by the series and their legend boxes, which stand in for the chart's own hidden legend,
// so the two keep the same colours.
const QColor kCorInicioMes(0xfd, 0xff, 0x9d);
const QColor kCorMonitorado(0x8a, 0xf4, 0xd5);
const QColor kCorFaturado(0xfc, 0x45, 0x8a);

// A series' look: value marks of size 7, points shown, a solid 2-pixel pen.
void preparaSerieAtivos(QLineSeries* serie, const QColor& cor)
{
    serie->setPen(QPen(cor, 2, Qt::SolidLine));
    serie->setPointsVisible(true);
    // "@yPoint" is the Qt Charts placeholder for the point's y value.
    serie->setPointLabelsFormat(s("@yPoint"));
    QFont fonte = serie->pointLabelsFont();
    fonte.setPointSize(7);
    serie->setPointLabelsFont(fonte);
    // Without this, labels of points near the edge of the plot area would be cut off.
    serie->setPointLabelsClipping(false);
}

// The legend box of a series: its colour and the value-marks check box.
QWidget* legendaAtivos(QWidget* pai, const char* titulo, const QColor& cor, QCheckBox* marca)
{
    auto* caixa = new QFrame(pai);
    caixa->setFrameShape(QFrame::StyledPanel);
    // The frame paints the palette's Window colour only when it fills its own background.
    caixa->setAutoFillBackground(true);
    QPalette p = caixa->palette();
    p.setColor(QPalette::Window, cor);
    p.setColor(QPalette::WindowText, Qt::black);
    caixa->setPalette(p);
    auto* l = new QVBoxLayout(caixa);
    auto* rotulo = new QLabel(s(titulo), caixa);
    QFont f = rotulo->font();
    f.setBold(true);
    rotulo->setFont(f);
    l->addWidget(rotulo);
    // Adding the check box to this layout makes the box its parent, whatever parent it was created
    // with.
    l->addWidget(marca);
    return caixa;
}

QLabel* numeroAtivos(QWidget* pai, const char* nome)
{
    auto* l = new QLabel(s("0"), pai);
    l->setObjectName(QString::fromLatin1(nome));
    l->setAlignment(Qt::AlignCenter);
    QFont f = l->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 2);
    l->setFont(f);
    return l;
}

// Watches the chart's mouse for the hint.
class DicaGraficoAtivos : public QObject {
public:
    // The view is the parent and deletes the filter; m_painel is a plain pointer that is not
    // owned.
    DicaGraficoAtivos(QChartView* vista, PainelProcessosAtivos* painel) : QObject(vista), m_vista(vista), m_painel(painel) {}
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // The filter sits on the viewport, so the event position is in viewport coordinates and is
        // mapped to the scene before the panel gets it.
        if (e->type() == QEvent::MouseMove)
            m_painel->Chart1MouseMove(m_vista->mapToScene(static_cast<QMouseEvent*>(e)->position().toPoint()));
        // The event is passed on and not consumed, so the rubber-band zoom of the view keeps
        // working.
        return QObject::eventFilter(o, e);
    }

private:
    QChartView* m_vista;
    PainelProcessosAtivos* m_painel;
};

} // namespace

// Builds the dashboard and the chart with its axes, then connects the signals. No query runs here:
// the chart stays empty until the user asks for one.
PainelProcessosAtivos::PainelProcessosAtivos(QWidget* parent) : QWidget(parent)
{
    using namespace controles;
    setObjectName(s("TS_Processos_Ativos"));
    PageControl2 = new QTabWidget(this);
    PageControl2->setObjectName(s("PageControl2"));
    auto* painel = new QWidget(PageControl2);
    painel->setObjectName(s("TS_Dashboard"));
    PageControl2->addTab(painel, s("Dashboard"));
    auto* abaDados = new QWidget(PageControl2);
    abaDados->setObjectName(s("TS_Dados"));
    cxGridDados = criaGradeVigilo(abaDados, "cxGridDados",
                                  {{"processo", "Processo"},
                                   {"instancia", "Instância"},
                                   {"tribunal", "Tribunal"},
                                   {"datacadastro", "Data Cadastro"},
                                   {"dataexclusao", "Data Exclusão"},
                                   {"tipo", "Tipo"},
                                   {"situacao", "Situação"},
                                   {"tiposituacao", "Tipo Situação"}});
    (new QVBoxLayout(abaDados))->addWidget(cxGridDados);
    // addTab returns the index of the new tab, which is hidden at once, leaving the Dashboard tab
    // as the visible one.
    PageControl2->setTabVisible(PageControl2->addTab(abaDados, s("Dados")), false);

    Cb_Mes = combo(painel, "Cb_Mes");
    Cb_Mes->addItems(MesesVigilo());
    // Filling an empty combo selects its first entry, so the index is put back to -1. Month and
    // year stay blank until PageControl1Change chooses the current ones.
    Cb_Mes->setCurrentIndex(-1);
    Cb_Ano = combo(painel, "Cb_Ano");
    Cb_Ano->addItems(AnosVigilo());
    Cb_Ano->setCurrentIndex(-1);
    SB_Dec_Mes = botao(painel, "SB_Dec_Mes", "<");
    SB_Dec_Mes->setToolTip(s("Mês anterior"));
    SB_Acr_Mes = botao(painel, "SB_Acr_Mes", ">");
    SB_Acr_Mes->setToolTip(s("Próximo mês"));
    for (QPushButton* b : {SB_Dec_Mes, SB_Acr_Mes}) b->setFixedWidth(28);
    btnConsultaProcessosAtivos = botao(painel, "btnConsultaProcessosAtivos", "Consultar");

    Gb_Cliente = new QGroupBox(s("Cliente"), painel);
    Gb_Cliente->setObjectName(s("Gb_Cliente"));
    Lbl_Cliente = new QLabel(Gb_Cliente);
    Lbl_Cliente->setObjectName(s("Lbl_Cliente"));
    SB_Limpa_Cliente_Consulta = botao(Gb_Cliente, "SB_Limpa_Cliente_Consulta", "Limpar");
    SB_Limpa_Cliente_Consulta->setToolTip(s("Voltar à conta do escritório"));
    auto* lc = new QHBoxLayout(Gb_Cliente);
    lc->addWidget(Lbl_Cliente, 1);
    lc->addWidget(SB_Limpa_Cliente_Consulta);
    // Appears only while another account is in use; FormKeyDown shows it.
    Gb_Cliente->hide();

    auto* topo = new QHBoxLayout;
    topo->addWidget(new QLabel(s("Mês:"), painel));
    topo->addWidget(SB_Dec_Mes);
    topo->addWidget(Cb_Mes);
    topo->addWidget(SB_Acr_Mes);
    topo->addSpacing(12);
    topo->addWidget(new QLabel(s("Ano:"), painel));
    topo->addWidget(Cb_Ano);
    topo->addSpacing(12);
    topo->addWidget(btnConsultaProcessosAtivos);
    topo->addStretch();
    topo->addWidget(Gb_Cliente);

    m_grafico = new QChart;
    m_grafico->legend()->hide();
    // This line is the upper edge of the area and is not added to the chart itself; desenha writes
    // its points and the area follows. The area series does not own it, hence the chart as parent.
    m_inicioLinha = new QLineSeries(m_grafico);
    m_inicio = new QAreaSeries(m_inicioLinha);
    m_inicio->setName(s("Início mês"));
    m_inicio->setColor(kCorInicioMes);
    m_inicio->setBorderColor(kCorInicioMes.darker(130));
    m_inicio->setPointsVisible(true);
    m_inicio->setPointLabelsFormat(s("@yPoint"));
    m_inicio->setPointLabelsClipping(false);
    m_monitorado = new QLineSeries;
    m_monitorado->setName(s("Monitorado"));
    preparaSerieAtivos(m_monitorado, kCorMonitorado);
    m_faturado = new QLineSeries;
    m_faturado->setName(s("Faturado"));
    preparaSerieAtivos(m_faturado, kCorFaturado);
    m_grafico->addSeries(m_inicio);
    m_grafico->addSeries(m_monitorado);
    m_grafico->addSeries(m_faturado);
    // Category i lies at x = i on this axis, so desenha can use the index of a day as its x value.
    m_eixoX = new QBarCategoryAxis(m_grafico);
    m_eixoX->setTitleText(s("Dia da inclusão dos processos"));
    m_eixoY = new QValueAxis(m_grafico);
    m_eixoY->setLabelFormat(s("%d"));
    // A placeholder range until the first answer with days arrives.
    m_eixoY->setRange(0, 10);
    m_grafico->addAxis(m_eixoX, Qt::AlignBottom);
    m_grafico->addAxis(m_eixoY, Qt::AlignLeft);
    // Series and axes must both be in the chart before they are attached. All three series share
    // the same two axes, so one of them is enough for Chart1MouseMove to convert positions.
    for (QAbstractSeries* serie : m_grafico->series()) {
        serie->attachAxis(m_eixoX);
        serie->attachAxis(m_eixoY);
    }
    // The view takes ownership of the chart, which was created without a parent.
    Chart1 = new QChartView(m_grafico, painel);
    Chart1->setObjectName(s("Chart1"));
    Chart1->setRenderHint(QPainter::Antialiasing);
    Chart1->setRubberBand(QChartView::RectangleRubberBand);
    // Without tracking, Qt reports mouse moves only while a button is held. The mouse events of a
    // graphics view arrive at its viewport, so the filter is installed there.
    Chart1->setMouseTracking(true);
    Chart1->viewport()->setMouseTracking(true);
    Chart1->viewport()->installEventFilter(new DicaGraficoAtivos(Chart1, this));

    Chq_Legenda_Valor_Inicio = marca(painel, "Chq_Legenda_Valor_Inicio", "Mostrar valores ");
    Chq_Legenda_Valor_Monitorando = marca(painel, "Chq_Legenda_Valor_Monitorando", "Mostrar valores ");
    Chq_Legenda_Valor_Faturamento = marca(painel, "Chq_Legenda_Valor_Faturamento", "Mostrar valores ");
    for (QCheckBox* c : {Chq_Legenda_Valor_Inicio, Chq_Legenda_Valor_Monitorando, Chq_Legenda_Valor_Faturamento})
        c->setChecked(true);
    auto* legendas = new QHBoxLayout;
    legendas->addWidget(legendaAtivos(painel, "Início Mês", kCorInicioMes, Chq_Legenda_Valor_Inicio));
    legendas->addWidget(legendaAtivos(painel, "Monitorando", kCorMonitorado, Chq_Legenda_Valor_Monitorando));
    legendas->addWidget(legendaAtivos(painel, "Faturamento", kCorFaturado, Chq_Legenda_Valor_Faturamento));
    legendas->addStretch();

    auto* figuras = new QGroupBox(s("Dados Faturamento"), painel);
    figuras->setObjectName(s("Gb_Dados_Faturamento"));
    Lbl_Inicio_Mes = numeroAtivos(figuras, "Lbl_Inicio_Mes");
    // Starts blank, unlike the other three, which start at "0"; desenha receives this figure as a
    // text.
    Lbl_Inicio_Mes->clear();
    Lbl_Novos = numeroAtivos(figuras, "Lbl_Novos");
    Lbl_Total_Faturar = numeroAtivos(figuras, "Lbl_Total_Faturar");
    Lbl_Retirados = numeroAtivos(figuras, "Lbl_Retirados");
    // Row 1 reads as a formula, "( start + new ) = total", with the captions above it in row 0.
    // Nothing is added up here: desenha sets each figure from the data. Column 7 is a gap that
    // keeps the withdrawn count out of the formula.
    auto* g = new QGridLayout(figuras);
    auto legenda = [figuras](const char* t) {
        auto* l = new QLabel(s(t), figuras);
        l->setAlignment(Qt::AlignCenter);
        return l;
    };
    g->addWidget(legenda("Início do mês"), 0, 1);
    g->addWidget(legenda("Novos"), 0, 3);
    g->addWidget(legenda("Total a faturar"), 0, 6);
    g->addWidget(legenda("Retirados no mês"), 0, 8);
    g->addWidget(legenda("("), 1, 0);
    g->addWidget(Lbl_Inicio_Mes, 1, 1);
    g->addWidget(legenda("+"), 1, 2);
    g->addWidget(Lbl_Novos, 1, 3);
    g->addWidget(legenda(")"), 1, 4);
    g->addWidget(legenda("="), 1, 5);
    g->addWidget(Lbl_Total_Faturar, 1, 6);
    g->setColumnMinimumWidth(7, 24);
    g->addWidget(Lbl_Retirados, 1, 8);

    auto* rodape = new QHBoxLayout;
    rodape->addLayout(legendas, 1);
    rodape->addWidget(figuras);
    auto* lp = new QVBoxLayout(painel);
    lp->addLayout(topo);
    lp->addWidget(Chart1, 1);
    lp->addLayout(rodape);
    (new QVBoxLayout(this))->addWidget(PageControl2);

    ui::conecta(btnConsultaProcessosAtivos, &QPushButton::clicked, this, [this] { btnConsultaProcessosAtivosClick(); });
    ui::conecta(SB_Dec_Mes, &QPushButton::clicked, this, [this] { SB_Dec_MesClick(); });
    ui::conecta(SB_Acr_Mes, &QPushButton::clicked, this, [this] { SB_Acr_MesClick(); });
    ui::conecta(SB_Limpa_Cliente_Consulta, &QPushButton::clicked, this, [this] { SB_Limpa_Cliente_ConsultaClick(); });
    for (QCheckBox* c : {Chq_Legenda_Valor_Inicio, Chq_Legenda_Valor_Monitorando, Chq_Legenda_Valor_Faturamento})
        ui::conecta(c, &QCheckBox::toggled, this, [this](bool) { mostraValores(); });
    // The boxes were ticked before their signals were connected, so the labels have to be switched
    // on once by hand.
    mostraValores();
}

void PainelProcessosAtivos::PageControl1Change()
{
    // mes and ano are positions in the two combos, not a month number and a year.
    const EscolhaMesVigilo e = MesAtualVigilo(hoje());
    Cb_Mes->setCurrentIndex(e.mes);
    Cb_Ano->setCurrentIndex(e.ano);
    focaMes();
}

void PainelProcessosAtivos::focaMes()
{
    // setFocus is skipped while the combo is hidden, for example when another tab is in front.
    if (Cb_Mes->isVisible() && Cb_Mes->isEnabled()) Cb_Mes->setFocus();
}

void PainelProcessosAtivos::SB_Dec_MesClick()
{
    // The step works on combo positions, and both combos are set because the month before may
    // belong to another year. The chart does not change until the next query.
    const EscolhaMesVigilo e = MesAnteriorVigilo({Cb_Mes->currentIndex(), Cb_Ano->currentIndex()});
    Cb_Mes->setCurrentIndex(e.mes);
    Cb_Ano->setCurrentIndex(e.ano);
}

void PainelProcessosAtivos::SB_Acr_MesClick()
{
    const EscolhaMesVigilo e = MesSeguinteVigilo({Cb_Mes->currentIndex(), Cb_Ano->currentIndex()});
    Cb_Mes->setCurrentIndex(e.mes);
    Cb_Ano->setCurrentIndex(e.ano);
}

void PainelProcessosAtivos::btnConsultaProcessosAtivosClick()
{
    // Empty when the choice gives no period. The focus then goes to the year if it is blank,
    // otherwise to the month; with both blank, the year comes first.
    const std::optional<QPair<QDate, QDate>> periodo = PeriodoVigilo({Cb_Mes->currentIndex(), Cb_Ano->currentIndex()});
    if (!periodo) {
        ui::warning(s("Mês e/ou ano em branco, favor corrigir."));
        if (Cb_Ano->currentText().isEmpty())
            Cb_Ano->setFocus();
        else
            Cb_Mes->setFocus();
        return;
    }
    ui::MostraMensagem(s(" Capturando informações no WebService do Vigilo....."));
    try {
        ui::MostraMensagem(s(" Validando usuário....."));
        // m_outra is empty unless FormKeyDown stored another account.
        const std::optional<ContaVigilo> conta = ContaFaturamentoVigilo(core::database(), m_outra);
        if (!conta) {
            // The progress message is closed before the error is shown, since this return skips
            // the normal closing further down.
            ui::FechaMensagem();
            ui::error(s("Não existe usuário/senha do Vigilo cadastrado."), s("Atenção!!!"));
            return;
        }
        ui::MostraMensagem(s(" Usuário validado....."));
        ui::MostraMensagem(s(" Conectando com o servidor do Vigilo....."));
        ui::MostraMensagem(s("Buscando informações no servidor do Vigilo..."));
        const RespostaVigilo r = ServicoVigilo().gerarGraficoFaturamento(*conta, periodo->first, periodo->second);
        // A refusal and an HTTP error become exceptions, so they end in the same handler as
        // failures thrown by the calls. Status 503, for example, gives "o servidor respondeu HTTP
        // 503."
        if (r.tipo == RespostaVigilo::Tipo::Recusada) throw std::runtime_error(r.recusa.toStdString());
        if (r.tipo == RespostaVigilo::Tipo::ErroHttp)
            throw std::runtime_error((s("o servidor respondeu HTTP ") + QString::number(r.status) + s(".")).toStdString());
        ui::MostraMensagem(s(" Extraindo informações dos processos....."));
        const FaturamentoVigilo f = LeFaturamentoVigilo(r.corpo);
        // Reached only after the answer was parsed; a failure before this point leaves the earlier
        // data and chart on screen.
        m_dados = f.dados;
        desenha(DesenhaFaturamento(f, hoje()));
        ui::FechaMensagem();
    } catch (const std::exception& ex) {
        // toStdString encodes as UTF-8, so the text is decoded the same way and accents in the
        // messages survive.
        const QString erro = QString::fromUtf8(ex.what());
        ui::error(s("Erro encontrado ao realizar o procedimento: ") + erro);
        ui::FechaMensagem(s("Finalizando processo com erros ....."));
        core::GravaLog({}, {}, s("Ocorreu um erro ao tentar listar os processos ativos do cliente no Vigilo."));
        core::GravaLog({}, {}, s("Erro encontrado: ") + erro);
    }
}

void PainelProcessosAtivos::desenha(const DesenhoFaturamento& d)
{
    // The old points and categories go first, or a second query would add its days to those of the
    // previous month.
    m_inicioLinha->clear();
    m_monitorado->clear();
    m_faturado->clear();
    m_eixoX->clear();
    // Qt drops duplicate categories, so the day labels must be unique; a dropped one would shift
    // the later labels against their points.
    m_eixoX->append(d.dias);
    // inicioMes and faturado are read without a check and need an entry for each day. monitorado
    // may be shorter: with 31 days and 12 values its line ends at x = 11.
    for (int i = 0; i < d.dias.size(); ++i) {
        m_inicioLinha->append(i, d.inicioMes[i]);
        m_faturado->append(i, d.faturado[i]);
        if (i < d.monitorado.size()) m_monitorado->append(i, d.monitorado[i]);
    }
    Lbl_Inicio_Mes->setText(d.inicioDoMes);
    Lbl_Novos->setText(QString::number(d.novos));
    Lbl_Total_Faturar->setText(QString::number(d.totalAFaturar));
    Lbl_Retirados->setText(QString::number(d.retirados));
    // An answer without days keeps the previous scale.
    if (!d.dias.isEmpty()) m_eixoY->setRange(0, d.eixoMaximo);
    mostraValores();
}

void PainelProcessosAtivos::mostraValores()
{
    m_inicio->setPointLabelsVisible(Chq_Legenda_Valor_Inicio->isChecked());
    m_monitorado->setPointLabelsVisible(Chq_Legenda_Valor_Monitorando->isChecked());
    m_faturado->setPointLabelsVisible(Chq_Legenda_Valor_Faturamento->isChecked());
}

bool PainelProcessosAtivos::FormKeyDown(int tecla, Qt::KeyboardModifiers modificadores)
{
    // The keypad flag is ignored, but the other modifiers must be exactly Ctrl and Shift: adding
    // Alt makes this return false, which tells the caller the key was not handled.
    modificadores &= ~Qt::KeypadModifier;
    if (modificadores != (Qt::ControlModifier | Qt::ShiftModifier) || (tecla != Qt::Key_P && tecla != Qt::Key_F1))
        return false;
    // A cancelled prompt counts as empty text. The password is asked for even then, and an empty
    // user hides the client box again.
    const QString usuario = ui::prompts().input(s("Usuário"), s("Informe o usuário"), {}).value_or(QString());
    const QString senha = ui::prompts().input(s("Senha"), s("Informe a senha"), {}, true).value_or(QString());
    // Kept in this member only and used by the next query; the chart on screen is not refreshed.
    m_outra = {usuario, senha};
    Lbl_Cliente->setText(usuario);
    Gb_Cliente->setVisible(!usuario.isEmpty());
    return true;
}

void PainelProcessosAtivos::SB_Limpa_Cliente_ConsultaClick()
{
    // Later queries go back to an empty m_outra; the chart already drawn stays until then.
    m_outra = {};
    Lbl_Cliente->clear();
    Gb_Cliente->hide();
}

void PainelProcessosAtivos::Chart1MouseMove(const QPointF& posicao)
{
    // With no points drawn there is nothing to describe, and the hint is left as it is.
    if (m_monitorado->count() == 0 && m_faturado->count() == 0) return;
    const QPointF v = m_grafico->mapToValue(posicao, m_monitorado);
    // The nearest day is taken: x = 1.6 rounds to 2, the third label. Outside the categories the
    // label is blank, so y = 41.7 then gives "42 ".
    const int dia = qRound(v.x());
    const QString rotuloDia = dia >= 0 && dia < m_eixoX->count() ? m_eixoX->at(dia) : QString();
    const QString dica = QString::number(qRound64(v.y())) + QLatin1Char(' ') + rotuloDia;
    setToolTip(dica);
    Chart1->setToolTip(dica);
}

} // namespace lavrix::monitoring
