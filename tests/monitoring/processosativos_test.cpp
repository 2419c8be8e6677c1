// The billing dashboard and the case cover: the month choice, the server's
// answer read and drawn, the account asked, the other account, the failure
// box with its log lines, and the case-cover call and its decoding.
#include "vigilotest.h"

#include "core/routines/crypt.h"
#include "core/routines/installation.h"
#include "core/routines/log.h"
#include "monitoring/data/configuracaopluvostore.h"
#include "monitoring/rules/capaprocessovigilo.h"
#include "monitoring/rules/graficofaturamento.h"
#include "monitoring/screens/painelprocessosativos.h"
#include "monitoring/screens/tfrm_consulta_pluvo.h"

#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QChart>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineSeries>
#include <QTabWidget>
#include <QTest>
#include <QValueAxis>

namespace lavrix::test {
namespace {

using namespace monitoring;

// The account and the period travel as headers, so this one path serves every month asked.
const QString kGrafico = QStringLiteral("/datasnap/rest/TServerMethods1/gerarGraficoFaturamento");

// The server's answer for every day of a month: FATURAMENTO grows to the
// last day's figure, one new and no removed instance a day.
QByteArray respostaMes(const QDate& inicio, double ultimo, int anterior = 40)
{
    QJsonArray dias;
    // The number of days follows the month given, so the same helper answers with 31 days for
    // March 2026 and 28 for February.
    const int n = inicio.daysInMonth();
    // On day d the billing is d, except on the last day, which takes the figure asked for. The
    // monitored count is anterior + d, so day 5 has 45 with the default 40. The removals sit on
    // day 2 alone, 3 of them.
    for (int d = 1; d <= n; ++d)
        dias.append(QJsonObject{{QStringLiteral("DATA"), QDate(inicio.year(), inicio.month(), d).toString(Qt::ISODate) + QStringLiteral("T00:00:00")},
                                {QStringLiteral("FATURAMENTO"), d == n ? ultimo : d},
                                {QStringLiteral("MONITORADO"), anterior + d},
                                {QStringLiteral("NOVO"), 1},
                                {QStringLiteral("EXCLUIDO"), d == 2 ? 3 : 0}});
    const QJsonObject r{{QStringLiteral("anterior"), anterior},
                        {QStringLiteral("dias"), dias},
                        {QStringLiteral("dados"), QJsonArray{QJsonObject{{QStringLiteral("processo"), QStringLiteral("0001")},
                                                                         {QStringLiteral("tribunal"), QStringLiteral("TJSP")}}}}};
    // The reader expects the answer as the first element of a "result" array.
    return QJsonDocument(QJsonObject{{QStringLiteral("result"), QJsonArray{r}}}).toJson(QJsonDocument::Compact);
}

TEST(GraficoFaturamentoTest, TheAxisAndTheMonthArrows)
{
    // A last figure of up to 500 is itself the top of the axis, while 501 gives 1001. The pair 500
    // and 501 holds the border between the two.
    const std::pair<double, double> eixos[] = {{0, 0}, {500, 500}, {501, 1001}};
    for (const auto& [ultimo, maximo] : eixos) EXPECT_EQ(EixoFaturamento(ultimo), maximo) << ultimo;

    EXPECT_EQ(MesesVigilo().first(), QStringLiteral("01 - janeiro"));
    EXPECT_EQ(MesesVigilo().last(), QStringLiteral("12 - dezembro"));
    EXPECT_EQ(AnosVigilo().first(), QStringLiteral("2019"));
    EXPECT_EQ(AnosVigilo().size(), 23);
    // The year is handled as an index into the list, so the last one is 22.
    const int ultimoAno = int(AnosVigilo().size()) - 1;
    // Months and years are both zero-based indexes, so {0, 3} is January of 2022.
    struct Caso {
        EscolhaMesVigilo de, anterior, seguinte;
    };
    // At the ends of the list the month still turns while the year stays put. From January of the
    // first year the back arrow gives December of that same year.
    const Caso casos[] = {
        {{0, 3}, {11, 2}, {1, 3}},   // January: back to December of the year before
        {{11, 3}, {10, 3}, {0, 4}},  // December: on to January of the next year
        {{0, 0}, {11, 0}, {1, 0}},   // the first year stays
        {{11, ultimoAno}, {10, ultimoAno}, {0, ultimoAno}},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(MesAnteriorVigilo(c.de), c.anterior) << c.de.mes << "/" << c.de.ano;
        EXPECT_EQ(MesSeguinteVigilo(c.de), c.seguinte) << c.de.mes << "/" << c.de.ano;
    }
    // A date before the first year keeps its month, 4 for May, and has no year chosen, -1.
    EXPECT_EQ(MesAtualVigilo(QDate(2018, 5, 1)), (EscolhaMesVigilo{4, -1}));
    // The last entry of the year list gives no period, although the arrows can reach it.
    EXPECT_FALSE(PeriodoVigilo({3, ultimoAno}));
    // Index 5 is 2019 + 5, a leap year, so the period ends on the 29th. Its end is the last day
    // itself and not the day after.
    const auto fevereiro = PeriodoVigilo({1, 5}); // 2024
    ASSERT_TRUE(fevereiro);
    EXPECT_EQ(fevereiro->second, QDate(2024, 2, 29));
}

TEST(GraficoFaturamentoTest, AnAnswerWithoutTheMembersIsAFailure)
{
    // In order: no JSON at all, no result, an empty result, no list of days, and a date that
    // cannot be read. Figures sent as text, such as "nan", must fail as well and not slip through
    // a conversion.
    const char* ruins[] = {"não é json", "{}", "{\"result\":[]}", "{\"result\":[{\"anterior\":1,\"dados\":[]}]}",
                           "{\"result\":[{\"anterior\":1,\"dias\":[{\"DATA\":\"ontem\",\"FATURAMENTO\":1,\"MONITORADO\":1,"
                           "\"NOVO\":0,\"EXCLUIDO\":0}],\"dados\":[]}]}",
                           // Figures that are no count: not finite, beyond any count.
                           "{\"result\":[{\"anterior\":\"nan\",\"dias\":[],\"dados\":[]}]}",
                           "{\"result\":[{\"anterior\":1,\"dias\":[{\"DATA\":\"2024-05-01T00:00:00\",\"FATURAMENTO\":1e300,"
                           "\"MONITORADO\":1,\"NOVO\":0,\"EXCLUIDO\":0}],\"dados\":[]}]}",
                           "{\"result\":[{\"anterior\":1,\"dias\":[{\"DATA\":\"2024-05-01T00:00:00\",\"FATURAMENTO\":1,"
                           "\"MONITORADO\":1,\"NOVO\":\"-inf\",\"EXCLUIDO\":0}],\"dados\":[]}]}"};
    // Each one has to throw the same error type, which is the one type a caller needs to catch.
    for (const char* corpo : ruins) EXPECT_THROW(LeFaturamentoVigilo(corpo), ErroFaturamentoVigilo) << corpo;
    // More days than a month.
    QString dias;
    // The 32 entries are well formed and share one date, so it is the number of entries, one more
    // than the longest month has, that goes over the limit. The comma is left out before the
    // first.
    for (int i = 0; i < 32; ++i)
        dias += QStringLiteral("%1{\"DATA\":\"2024-05-01T00:00:00\",\"FATURAMENTO\":1,\"MONITORADO\":1,\"NOVO\":0,\"EXCLUIDO\":0}")
                    .arg(i ? "," : "");
    EXPECT_THROW(LeFaturamentoVigilo(QStringLiteral("{\"result\":[{\"anterior\":1,\"dias\":[%1],\"dados\":[]}]}").arg(dias).toUtf8()),
                 ErroFaturamentoVigilo);
    // An empty list of days is a valid answer, unlike a missing one.
    const FaturamentoVigilo vazio = LeFaturamentoVigilo("{\"result\":[{\"anterior\":7,\"dias\":[],\"dados\":[]}]}");
    const DesenhoFaturamento d = DesenhaFaturamento(vazio, QDate(2026, 3, 1));
    // The line of the month's start has one point per day, so without days it is empty even though
    // the count before the month is 7.
    EXPECT_TRUE(d.inicioDoMes.isEmpty());
    EXPECT_EQ(d.totalAFaturar, 0);
    // With no last figure the total is 0, and the axis follows it.
    EXPECT_EQ(d.eixoMaximo, 0);
}

TEST(CapaProcessoTest, TrueMeansNoCoverAndACoverIsReadByPosition)
{
    // The bare text "true" gives an empty optional and not an error, so a caller can tell "no
    // cover" from a broken one.
    EXPECT_FALSE(LeCapaProcessoVigilo(QStringLiteral("true")));
    // The lists inside the cover have no names, only positions. In a party, 2 and 3 are the names,
    // 8 the role and 9 the lawyers, each with the name at 1. The fillers equal their own position,
    // so a reader that is off by one shows a digit where a name should be.
    const QJsonObject capa{
        {QStringLiteral("classeNatureza"), QStringLiteral("Procedimento Comum")},
        {QStringLiteral("valor"), QStringLiteral("R$ 10.000,00")},
        {QStringLiteral("foro_cnj"), QStringLiteral("Foro Central")},
        {QStringLiteral("comarca_cnj"), QStringLiteral("São Paulo")},
        {QStringLiteral("instancia"), 1},
        {QStringLiteral("audiencias"), QJsonArray{QJsonArray{QStringLiteral("2026-04-02T14:00:00"), QStringLiteral("sala 3")}}},
        {QStringLiteral("movs"), QJsonArray{QJsonArray{QStringLiteral("2026-03-01"), QStringLiteral("Juntada"),
                                                       QStringLiteral(" de petição"), QStringLiteral("x"), 9876}}},
        {QStringLiteral("partes"),
         QJsonArray{QJsonArray{0, 1, QStringLiteral("Banco Aurora S.A."), QStringLiteral("Aurora"), 4, 5, 6, 7,
                               QStringLiteral("Autor"),
                               QJsonArray{QJsonArray{0, QStringLiteral("Dra. Lia")}, QJsonArray{0, QStringLiteral("Dr. Rui")}}}}}};
    // The cover travels as base64 of its JSON text, so the test wraps it the same way.
    const QString base64 = QString::fromLatin1(QJsonDocument(capa).toJson().toBase64());
    const std::optional<CapaProcessoVigilo> c = LeCapaProcessoVigilo(base64);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->classeNatureza, QStringLiteral("Procedimento Comum"));
    EXPECT_EQ(c->foroCnj, QStringLiteral("Foro Central"));
    EXPECT_EQ(c->comarcaCnj, QStringLiteral("São Paulo"));
    // The instance was sent as a number and is kept as text.
    EXPECT_EQ(c->instancia, QStringLiteral("1"));
    // The cover has no judge, and a missing member is read as empty without an error.
    EXPECT_TRUE(c->juiz.isEmpty());
    // Only the first element of a hearing, its date, is kept. The room is dropped.
    EXPECT_EQ(c->audiencias, QStringList{QStringLiteral("2026-04-02T14:00:00")});
    ASSERT_EQ(c->movs.size(), 1);
    // The movement's text comes in two pieces. The second brings its own leading space, so they
    // are joined without a separator.
    EXPECT_EQ(c->movs[0].texto1 + c->movs[0].texto2, QStringLiteral("Juntada de petição"));
    EXPECT_EQ(c->movs[0].numero, QStringLiteral("9876"));
    ASSERT_EQ(c->partes.size(), 1);
    EXPECT_EQ(c->partes[0].nome, QStringLiteral("Banco Aurora S.A."));
    EXPECT_EQ(c->partes[0].nome2, QStringLiteral("Aurora"));
    EXPECT_EQ(c->partes[0].papel, QStringLiteral("Autor"));
    EXPECT_EQ(c->partes[0].advogados, (QStringList{QStringLiteral("Dra. Lia"), QStringLiteral("Dr. Rui")}));
    // A text that is neither "true" nor base64 throws, so it cannot be taken for a case without a
    // cover.
    EXPECT_THROW(LeCapaProcessoVigilo(QStringLiteral("não-base64!")), ErroCapaVigilo);
}

TEST(CapaProcessoTest, TheNumberTravelsAsOneSegmentToTheLocalService)
{
    // A plain TEST has no fixture, so the environment is made here, before the setting below is
    // written.
    AmbienteVigilo ambiente;
    // The local service on this workstation answers over plain HTTP.
    HttpTestServer local(false);
    ASSERT_TRUE(local.isRunning());
    // The address is stored with a slash at its end. The route below has a single one, so the join
    // must not double it.
    core::InstallationSettings::setValue(QStringLiteral("Vigilo/ServicoLocalUrl"), local.baseUrl() + QStringLiteral("/"));
    // The slash inside a value is sent as %2F. Left as it is, "s/e" would become two segments and
    // the path would no longer match this route.
    local.route(QStringLiteral("GET"),
                QStringLiteral("/datasnap/rest/TServerMethods1/InfoCapaProcesso/capa/s%2Fe/0001234-56.2026%2F8.26"),
                HttpTestServer::Answer(200, "{\"result\":[\"true\"]}"));
    // This transport takes its address from the setting written above.
    const RespostaVigilo r = ServicoVigilo(TransporteServicoLocalInstalacao())
                                 .InfoCapaProcesso({QStringLiteral("capa"), QStringLiteral("s/e")}, QStringLiteral("0001234-56.2026/8.26"));
    ASSERT_EQ(r.tipo, RespostaVigilo::Tipo::Respondida);
    EXPECT_EQ(r.valor, QStringLiteral("true"));
    // This count is the base for the check at the end, where it must not have grown.
    EXPECT_EQ(local.requests().size(), 1);
    // The monitoring server is never asked over plain HTTP, loopback or not.
    TransporteVigilo servidor;
    // The address is the same and the server is still running, so the refusal comes from the kind
    // of transport and not from a failed connection.
    servidor.base = local.baseUrl();
    EXPECT_EQ(ServicoVigilo(servidor).InfoCapaProcesso({QStringLiteral("a"), QStringLiteral("b")}, QStringLiteral("1")).tipo,
              RespostaVigilo::Tipo::Recusada);
    // The refused call sent nothing. It was stopped before the request and not after an answer.
    EXPECT_EQ(local.requests().size(), 1);
}

// The fixture fixes the day and opens the results window on the dashboard's tab. The settings row
// is left to each test, because one of them begins without it.
class ProcessosAtivosTest : public VigiloTest {
protected:
    void SetUp() override
    {
        VigiloTest::SetUp();
        // With the clock at 15 March 2026, the month proposed and the day where "Monitorado" stops
        // do not depend on the day the tests run.
        relogio = std::make_unique<core::ManualClock>(QDateTime(QDate(2026, 3, 15), QTime(9, 0)));
    }

    // Without this row a consult ends in a message and never reaches the server.
    void gravaConta()
    {
        ConfiguracaoPluvo c;
        c.usuBot = QStringLiteral("escritorio");
        c.senBot = QStringLiteral("s3nha");
        GravaConfiguracaoPluvo(db(), c);
    }

    // The results window on the dashboard's tab.
    PainelProcessosAtivos* abreDashboard()
    {
        janela = show(new TFrm_Consulta_Pluvo);
        PainelProcessosAtivos* p = janela->processosAtivos();
        // The clock goes in before the tab is chosen, because entering the tab picks the current
        // month. In the other order the boxes would show the machine's month.
        p->setRelogio(*relogio);
        find<QTabWidget>(janela, QStringLiteral("PageControl1"))->setCurrentWidget(p);
        return p;
    }

    QString logDoDia() const
    {
        // The log file is named after the machine's real date, not after the fixture's clock.
        QFile f(core::PastaBaseLavrix() + QStringLiteral("/Lavrix") + QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy")) +
                QStringLiteral(".log"));
        // A file that cannot be opened gives an empty text, so the checks on its content fail in
        // the test and nothing breaks here.
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    std::unique_ptr<core::ManualClock> relogio;
    // Null until abreDashboard() runs, so a test calls that before it uses the window.
    TFrm_Consulta_Pluvo* janela = nullptr;
};

TEST_P(ProcessosAtivosTest, DrawsTheMonthFromTheServersFigures)
{
    gravaConta();
    HttpTestServer& servidor = ambiente->servidor();
    // The answers are given in order, one per request: March with 501 and then February with 500,
    // one on each side of the axis limit.
    servidor.route(QStringLiteral("GET"), kGrafico,
                   QList<HttpTestServer::Answer>{{200, respostaMes(QDate(2026, 3, 1), 501)}, {200, respostaMes(QDate(2026, 2, 1), 500)}});
    PainelProcessosAtivos* p = abreDashboard();
    // Entering the tab chose the current month.
    EXPECT_EQ(find<QComboBox>(p, QStringLiteral("Cb_Mes"))->currentText(), QStringLiteral("03 - março"));
    EXPECT_EQ(find<QComboBox>(p, QStringLiteral("Cb_Ano"))->currentText(), QStringLiteral("2026"));

    ASSERT_TRUE(click(p, QStringLiteral("btnConsultaProcessosAtivos")));
    // A failure would show a box, so no prompt means that the answer was read. The prompt's text
    // is printed to tell the cause if there is one.
    EXPECT_TRUE(prompts.records().isEmpty()) << prompts.lastText().toStdString();
    ASSERT_EQ(servidor.requests().size(), 1);
    const HttpTestServer::Request pedido = servidor.requests()[0];
    EXPECT_EQ(pedido.header(QStringLiteral("usuario")), QStringLiteral("escritorio"));
    // The password must not leave in clear. The next line checks that the header is the scrambled
    // form, which "D" turns back into the original.
    EXPECT_NE(pedido.header(QStringLiteral("senha")), QStringLiteral("s3nha"));
    EXPECT_EQ(core::CryptAvancada(QStringLiteral("D"), pedido.header(QStringLiteral("senha"))), QStringLiteral("s3nha"));
    // The dates have no separators. The period runs to the end of the month although today is only
    // the 15th.
    EXPECT_EQ(pedido.header(QStringLiteral("datainicial")), QStringLiteral("20260301"));
    EXPECT_EQ(pedido.header(QStringLiteral("datafinal")), QStringLiteral("20260331"));

    // 31 days; "Monitorado" stops at today, the 15th.
    EXPECT_EQ(p->serieFaturado()->count(), 31);
    EXPECT_EQ(p->serieInicio()->count(), 31);
    EXPECT_EQ(p->serieMonitorado()->count(), 15);
    EXPECT_EQ(p->eixoDias()->at(0), QStringLiteral("01"));
    // The start of the month is a flat line: the last point, at index 30, still has the 40 from
    // before the month.
    EXPECT_EQ(p->serieInicio()->at(30).y(), 40);
    // 501 is over the limit, so the axis goes up to 1001.
    EXPECT_EQ(p->eixoValores()->max(), 1001);
    EXPECT_EQ(find<QLabel>(p, QStringLiteral("Lbl_Inicio_Mes"))->text(), QStringLiteral("40"));
    // One new instance on each of the 31 days.
    EXPECT_EQ(find<QLabel>(p, QStringLiteral("Lbl_Novos"))->text(), QStringLiteral("31"));
    // The total is the last day's figure and not a sum, as the server's billing figure already
    // grows over the month.
    EXPECT_EQ(find<QLabel>(p, QStringLiteral("Lbl_Total_Faturar"))->text(), QStringLiteral("501"));
    // These are the 3 removals of day 2.
    EXPECT_EQ(find<QLabel>(p, QStringLiteral("Lbl_Retirados"))->text(), QStringLiteral("3"));
    EXPECT_EQ(p->dados().size(), 1);

    // The hint reads the value and the day under the mouse.
    p->Chart1MouseMove(p->grafico()->mapToPosition(QPointF(4, 45), p->serieMonitorado()));
    // The point is at x 4, counted from zero, so it is the fifth day, and its monitored count is
    // 40 + 5.
    EXPECT_EQ(p->toolTip(), QStringLiteral("45 05"));

    // The value marks follow their check boxes.
    EXPECT_TRUE(p->serieFaturado()->pointLabelsVisible());
    // The box touches its own series only. The marks of "Monitorado" must stay visible.
    find<QCheckBox>(p, QStringLiteral("Chq_Legenda_Valor_Faturamento"))->click();
    EXPECT_FALSE(p->serieFaturado()->pointLabelsVisible());
    EXPECT_TRUE(p->serieMonitorado()->pointLabelsVisible());

    // A past month: 29 days of 2024 would do, here February 2026, whole.
    ASSERT_TRUE(click(p, QStringLiteral("SB_Dec_Mes")));
    ASSERT_TRUE(click(p, QStringLiteral("btnConsultaProcessosAtivos")));
    // One step back from March 2026 is February, which has 28 days that year.
    EXPECT_EQ(servidor.requests().last().header(QStringLiteral("datafinal")), QStringLiteral("20260228"));
    // The month is over by the fixture's clock, so "Monitorado" is not cut at a day and has all
    // its points.
    EXPECT_EQ(p->serieMonitorado()->count(), 28);
    // 500 is still within the limit, so the axis ends at the figure itself.
    EXPECT_EQ(p->eixoValores()->max(), 500);
}

TEST_P(ProcessosAtivosTest, TheOtherAccountAndTheMissingSettings)
{
    HttpTestServer& servidor = ambiente->servidor();
    PainelProcessosAtivos* p = abreDashboard();
    // On another tab the keys do nothing.
    find<QTabWidget>(janela, QStringLiteral("PageControl1"))->setCurrentIndex(0);
    // The window receives the keys, not the panel, so the shortcut has to look at which tab is
    // open.
    QTest::keyClick(janela, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(prompts.records().isEmpty());
    EXPECT_TRUE(p->outraConta().usuario.isEmpty());

    find<QTabWidget>(janela, QStringLiteral("PageControl1"))->setCurrentWidget(p);
    // The answers are queued before the keys are pressed, because the shortcut asks at once: first
    // the user, then the password.
    prompts.answerInput(QStringLiteral("cliente")).answerInput(QStringLiteral("segredo"));
    QTest::keyClick(janela, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(p->outraConta().usuario, QStringLiteral("cliente"));
    EXPECT_EQ(p->outraConta().senha, QStringLiteral("segredo"));
    EXPECT_TRUE(find<QGroupBox>(p, QStringLiteral("Gb_Cliente"))->isVisible());
    EXPECT_EQ(find<QLabel>(p, QStringLiteral("Lbl_Cliente"))->text(), QStringLiteral("cliente"));

    // No settings row: the message even with the other account.
    prompts.clear();
    ASSERT_TRUE(click(p, QStringLiteral("btnConsultaProcessosAtivos")));
    ASSERT_EQ(prompts.records().size(), 1);
    EXPECT_EQ(prompts.records()[0].text, QStringLiteral("Não existe usuário/senha do Vigilo cadastrado."));
    EXPECT_EQ(prompts.records()[0].caption, QStringLiteral("Atenção!!!"));
    // The missing row stops the consult before any request. The other account does not stand in
    // for the firm's settings.
    EXPECT_TRUE(servidor.requests().isEmpty());

    // With the row, the other account is the one asked; cleared, the firm's.
    gravaConta();
    // A single answer, not a list, so it serves both consults below.
    servidor.route(QStringLiteral("GET"), kGrafico, HttpTestServer::Answer(200, respostaMes(QDate(2026, 3, 1), 10)));
    prompts.clear();
    ASSERT_TRUE(click(p, QStringLiteral("btnConsultaProcessosAtivos")));
    // The firm's account is stored by now, and the other one still goes first.
    EXPECT_EQ(servidor.requests().last().header(QStringLiteral("usuario")), QStringLiteral("cliente"));
    // Clearing hides the box and brings the firm's account back, as the next request shows.
    ASSERT_TRUE(click(p, QStringLiteral("SB_Limpa_Cliente_Consulta")));
    EXPECT_FALSE(find<QGroupBox>(p, QStringLiteral("Gb_Cliente"))->isVisible());
    ASSERT_TRUE(click(p, QStringLiteral("btnConsultaProcessosAtivos")));
    EXPECT_EQ(servidor.requests().last().header(QStringLiteral("usuario")), QStringLiteral("escritorio"));
    EXPECT_TRUE(prompts.records().isEmpty());

    // No month: the warning, nothing asked.
    find<QComboBox>(p, QStringLiteral("Cb_Mes"))->setCurrentIndex(-1);
    // The server has already been asked in this test, so the count is compared with this one and
    // not with zero.
    const qsizetype pedidos = servidor.requests().size();
    ASSERT_TRUE(click(p, QStringLiteral("btnConsultaProcessosAtivos")));
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Mês e/ou ano em branco, favor corrigir."));
    EXPECT_EQ(servidor.requests().size(), pedidos);
}

TEST_P(ProcessosAtivosTest, AFailedConsultShowsTheBoxAndLogsIt)
{
    gravaConta();
    // The status is 200 but the body is no JSON, so the failure has to come from reading the
    // answer and not from the HTTP code.
    ambiente->servidor().route(QStringLiteral("GET"), kGrafico, HttpTestServer::Answer(200, "<html>manutenção</html>"));
    PainelProcessosAtivos* p = abreDashboard();
    ASSERT_TRUE(click(p, QStringLiteral("btnConsultaProcessosAtivos")));
    ASSERT_EQ(prompts.records().size(), 1);
    // Only the fixed opening is compared, since the rest is the text of the error itself.
    EXPECT_TRUE(prompts.lastText().startsWith(QStringLiteral("Erro encontrado ao realizar o procedimento: "))) << prompts.lastText().toStdString();
    // The log is read after the click, once the failure has been handled.
    const QString log = logDoDia();
    EXPECT_TRUE(log.contains(QStringLiteral("Ocorreu um erro ao tentar listar os processos ativos do cliente no Vigilo."))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("Erro encontrado: "))) << log.toStdString();
    // A failed consult leaves the chart without points.
    EXPECT_EQ(p->serieFaturado()->count(), 0);
}

// The fixture's tests run through this line. The chart rules and the cover's decoding are plain
// TEST cases and need no database.
LAVRIX_INSTANTIATE_DB_TEST(ProcessosAtivosTest);

} // namespace
} // namespace lavrix::test
