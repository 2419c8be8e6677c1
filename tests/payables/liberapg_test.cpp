// "Baixa De Conta": the settlement kind and the interest as tables, the
// receipt read back from its PDF, and the dialog through its controls on
// both engines: interest accepted and declined, the refusals in order
// (nothing written), another user's change, two open slips, a closed
// month, a transfer, the expenses' account and the cheque numbers of two
// workstations.
#include "core/serviceregistry.h"
#include "core/services/boletos.h"
#include "core/session.h"
#include "payables/data/gravacaocpr.h"
#include "payables/data/liberapgdados.h"
#include "payables/reports/reciboliberapg.h"
#include "payables/rules/liberapg.h"
#include "payables/screens/tform_liberapg.h"
#include "platform/report/render.h"
#include "liberapgfixture.h"
#include "support/screentest.h"
#include "ui_common/reports/relatorios.h"
#include "ui_common/screenregistry.h"
#include "core/datamodule/tdatam_ger.h"
#include "payables/screens/tform_cheque.h"

#include <QApplication>
#include <QCheckBox>
#include <QTimer>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::payables;

namespace {

Currency rs(const char* t) { return *Currency::parse(QString::fromLatin1(t)); }

TEST(TipoLiberapg, TheKindsOfTheDialog)
{
    const struct {
        const char* nome;
        const char *v, *a, *p, *t;
        int status;
        double taxa;
        int tipo;             // when no question
        const char* pergunta; // D, when asked
    } casos[] = {
        {"equal value", "100", "100", "0", "100", 2, 1, 1, nullptr},
        {"more than the current value", "120", "100", "0", "100", 2, 1, 1, nullptr},
        {"already overpaid", "10", "0", "120", "100", 3, 1, 1, nullptr},
        {"less: the discount question", "60", "100", "0", "100", 2, 1, -1, "40"},
        {"equal on a partly paid record", "40", "40", "60", "100", 3, 1, -1, nullptr},
        {"more on a partly paid record", "50", "40", "60", "100", 3, 1, -1, nullptr},
        {"a zero value asks", "0", "100", "0", "100", 2, 1, -1, "100"},
        {"another currency, converted equal", "400", "100", "0", "100", 2, 4, 1, nullptr},
        {"another currency, converted less", "200", "100", "0", "100", 2, 4, -1, "50"},
    };
    for (const auto& c : casos) {
        const ValoresTipoLiberapg v{rs(c.v), rs(c.a), rs(c.p), rs(c.t), c.status, c.taxa};
        const DecisaoTipoLiberapg d = DecideTipoLiberapg(v);
        EXPECT_EQ(d.tipo, c.tipo) << c.nome;
        ASSERT_EQ(d.pergunta.has_value(), c.pergunta != nullptr) << c.nome;
        if (c.pergunta) {
            EXPECT_EQ(*d.pergunta, rs(c.pergunta)) << c.nome;
        }
    }
    EXPECT_EQ(PerguntaDescontoLiberapg(rs("1234.5")).toStdString(),
              "Duplicata paga com diferença de 1.234,50. Considerar como desconto?");
    // A partial settlement of nothing, or of a record with nothing open, is refused.
    EXPECT_TRUE(TipoLiberapgZerado(3, {rs("0"), rs("100"), {}, rs("100"), 2, 1}));
    EXPECT_TRUE(TipoLiberapgZerado(3, {rs("10"), rs("0"), {}, rs("0"), 2, 1}));
    EXPECT_FALSE(TipoLiberapgZerado(2, {rs("0"), rs("100"), {}, rs("100"), 2, 1}));
    EXPECT_FALSE(TipoLiberapgZerado(3, {rs("60"), rs("100"), {}, rs("100"), 2, 1}));
}

TEST(TipoLiberapg, InterestIsWhatIsPaidAboveTheCurrentValue)
{
    EXPECT_EQ(JurosLiberapg(true, rs("120"), rs("100"), 1), rs("20"));
    EXPECT_EQ(JurosLiberapg(true, rs("90"), rs("100"), 1), Currency());
    EXPECT_EQ(JurosLiberapg(false, rs("120"), rs("100"), 1), Currency());
    EXPECT_EQ(JurosLiberapg(true, rs("450"), rs("100"), 4), rs("50"));
}

TEST(TipoLiberapg, TheDuplicateReportAndTheValueQuestion)
{
    CPRLiberapg r;
    r.numdoc = "77";
    r.cliente = "C1";
    r.tipodoc = "FAT";
    r.centro = "S1";
    r.numDocOr = "9";
    r.tipolan = "HON";
    r.unidade = "UN";
    const QStringList linhas = MensagemDuplicidadeLiberapg(r).split("\r\n");
    ASSERT_EQ(linhas.size(), 11);
    EXPECT_EQ(linhas[1].toStdString(), "[Verificar duplicidade] Impossível continuar com a baixa desta conta. ");
    EXPECT_EQ(linhas[4].toStdString(), "    - Número  : 77");
    EXPECT_EQ(linhas[10].toStdString(), "    - Unidade : UN");
    EXPECT_EQ(PerguntaValorInconsistente(rs("1000"), rs("1200.5")).toStdString(),
              "O valor da CPR 1.000,00 não confere com a baixa 1.200,50! \rDeseja realmente continuar?");
}

QString textoReciboPdf(report::Report& r)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath("recibo.pdf");
    report::writePdf(r.prepare(), pdf);
    QProcess p;
    p.start("pdftotext", {pdf, "-"});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput()).simplified();
}

TEST(ReciboLiberapg, PayableAndReceivableInMarch)
{
    DadosReciboLiberapg d;
    d.pagar = true;
    d.empresa = "Escritório Modelo";
    d.nomeCliente = "Fornecedor Um";
    d.tipoLancamento = "Aluguel";
    d.referencia = QDate(2026, 3, 15);
    d.obs = "Sala 12";
    d.valor = rs("1234.5");
    report::FirmHeader firma{"Escritório Modelo", {}, {}};
    auto pagar = ReciboLiberapg(d, firma, core::PosicaoLogo{});
    EXPECT_EQ(pagar->title(), "Recibo");
    const QString lp = textoReciboPdf(*pagar);
    EXPECT_TRUE(lp.contains("Recebi de Escritório Modelo a quantia de R$ 1.234,50 (")) << lp.toStdString();
    EXPECT_TRUE(lp.contains("REAIS")) << lp.toStdString();
    // A line may break after the month's slash.
    EXPECT_TRUE(QString(lp).replace("/ ", "/").contains("relativa a Aluguel referente ao mês de Março/2026.")) << lp.toStdString();
    EXPECT_TRUE(lp.contains("Sala 12"));
    EXPECT_TRUE(lp.contains("Fornecedor Um")); // the signature

    d.pagar = false;
    d.nomeCliente = "Cliente Dois";
    const QString lr = textoReciboPdf(*ReciboLiberapg(d, firma, core::PosicaoLogo{}));
    EXPECT_TRUE(lr.contains("Recebemos de Cliente Dois a quantia de R$ 1.234,50")) << lr.toStdString();
    EXPECT_TRUE(QString(lr).replace("/ ", "/").contains("Março/2026"));
    EXPECT_EQ(lr.count("Escritório Modelo"), 2); // heading and signature
}

class LiberapgTest : public LiberapgScreenTest {
protected:
    void SetUp() override
    {
        LiberapgScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        core::session().userCode = "U1";
        boletos = std::make_shared<BoletosQuitadosSpy>();
        core::installService<core::ServicoBoletos>(boletos);
        db().exec("DELETE FROM Rirod_Tipolan WHERE Codigo IN ('HON', 'DESP', 'JUR', 'JURD', 'IPI')");
        db().exec("INSERT INTO Rirod_Tipolan (Codigo, Descricao, Tipo) VALUES ('HON', 'Honorários', 'R'), "
                  "('DESP', 'Despesas', 'P'), ('JUR', 'Juros recebidos', 'R'), ('JURD', 'Juros pagos', 'P'), "
                  "('IPI', 'Reembolso', 'R')");
        db().exec("INSERT INTO Rirod_Banco (Codigo, Descricao, moeda) VALUES ('CX', 'Caixa', 'R$'), ('BB', 'Banco', 'R$')");
        db().exec("INSERT INTO Rirod_CliFor (Codigo, Razao, Status, TipoCF) VALUES ('C1', 'Cliente Um', 'Ativo', 'A')");
        db().exec("UPDATE Rirod_Default_ SET Gerajuros = 1, LanJuros = 'JUR', LanJurosDeb = 'JURD', LanIpi = 'IPI', "
                  "TransConta = 1, obriga_unidade = 0, Uchec = 40, DT_FECHA_FIN = NULL");
    }
    void TearDown() override
    {
        ScreenTest::TearDown();
        core::installService<core::ServicoBoletos>(nullptr);
        core::session().clear();
    }

    int cpr(const char* tipo, const char* valor, const char* tipolan = "HON", int status = 2, int boleto = 0)
    {
        return InsereCPR(db(), {{"Tipodoc", "FAT"},     {"Numdoc", "10"},
                                {"Cliente", "C1"},      {"Tipo", tipo},
                                {"Tipolan", tipolan},   {"Centro", "S1"},
                                {"Valor", rs(valor).toVariant()},
                                {"Valor_Or", rs(valor).toVariant()},
                                {"Valor_pg", 0},        {"Moeda", "R$"},
                                {"Status", status},     {"Portador", "CX"},
                                {"codigo_boleto", boleto},
                                {"Dt_aceite", QDateTime(QDate(2026, 3, 1), QTime())},
                                {"Dt_Progr", QDateTime(QDate(2026, 3, 10), QTime())},
                                {"Obs", "Observação da conta"}});
    }

    TForm_Liberapg* abre(int ident)
    {
        auto* w = new TForm_Liberapg;
        EntradaLiberapg e;
        e.cprIdent = ident;
        EXPECT_TRUE(w->prepara(1, e));
        show(w);
        return w;
    }

    int pagamentos(int ident)
    {
        return scalar(QString("SELECT COUNT(*) FROM Rirod_ContPrBx WHERE Ident_Cpr = %1").arg(ident)).toInt();
    }

    std::shared_ptr<BoletosQuitadosSpy> boletos;
};

TEST_P(LiberapgTest, TheDefaultsOfANewPayment)
{
    const int r = cpr("R", "100");
    TForm_Liberapg* w = abre(r);
    EXPECT_EQ(w->windowTitle(), "Baixa De Conta");
    EXPECT_EQ(find<QLineEdit>(w, "DBValorPg")->text(), "100,00");
    EXPECT_EQ(find<QLineEdit>(w, "DBEdit4")->text(), "CX");
    EXPECT_EQ(find<QLineEdit>(w, "DBEdit3")->text(), "10/03/2026");
    EXPECT_EQ(find<QLineEdit>(w, "DBEdit9")->text(), "10/03/2026"); // a receivable's conciliation
    EXPECT_TRUE(find<QCheckBox>(w, "geraj")->isChecked());
    EXPECT_FALSE(isEnabled(w, "btcheque")); // receivables print no cheque
    EXPECT_FALSE(find<QWidget>(w, "pnlTransferencia")->isVisibleTo(w)); // not the expense-invoice entry type
    EXPECT_TRUE(click(w, "SpeedButton17"));
    EXPECT_EQ(find<QLineEdit>(w, "DBEdit9")->text().remove('/').trimmed(), "");
}

TEST_P(LiberapgTest, InterestAcceptedWritesBothRowsAndSettles)
{
    const int r = cpr("R", "100");
    TForm_Liberapg* w = abre(r);
    digita(w, "120,00");
    EXPECT_EQ(find<QLineEdit>(w, "DBEdit7")->text(), "20,00");
    prompts.answer(ui::Answer::Yes).answer(ui::Answer::No); // the interest, no receipt
    EXPECT_TRUE(click(w, "BitBtn1"));
    EXPECT_TRUE(w->gravou());
    EXPECT_EQ(w->tipoBaixa(), 1);
    EXPECT_EQ(w->valorPagoRecibo(), rs("120"));
    EXPECT_EQ(pagamentos(r), 2);
    EXPECT_EQ(scalar(QString("SELECT Valor FROM Rirod_ContPrBx WHERE Ident_Cpr = %1 AND Tipolan = 'HON'").arg(r)).toDouble(), 100.0);
    EXPECT_EQ(scalar(QString("SELECT Juros FROM Rirod_ContPrBx WHERE Ident_Cpr = %1 AND Tipolan = 'HON'").arg(r)).toDouble(), 20.0);
    EXPECT_EQ(scalar(QString("SELECT Valor FROM Rirod_ContPrBx WHERE Ident_Cpr = %1 AND Tipolan = 'JUR'").arg(r)).toDouble(), 20.0);
    // Without MultiplasMoedas both rows are in reais, without an exchange.
    EXPECT_EQ(scalar(QString("SELECT COUNT(*) FROM Rirod_ContPrBx WHERE Ident_Cpr = %1 AND moeda = 'R$' AND "
                             "dataCambioBX IS NULL AND valorCambioBX IS NULL").arg(r)).toInt(), 2);
    EXPECT_EQ(scalar(QString("SELECT Status FROM Rirod_ContaPR WHERE Cpr_ident = %1").arg(r)).toInt(), 4);
    EXPECT_EQ(scalar(QString("SELECT Valor_pg FROM Rirod_ContaPR WHERE Cpr_ident = %1").arg(r)).toDouble(), 120.0);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'TCpr' AND Operacao = 'Baixa_ini'").toInt(), 1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'TBaixa' AND Operacao = 'Inserir'").toInt(), 1);
}

TEST_P(LiberapgTest, InterestDeclinedKeepsItInThePaymentWithoutItsRow)
{
    const int r = cpr("R", "100");
    TForm_Liberapg* w = abre(r);
    digita(w, "120,00");
    prompts.answer(ui::Answer::No).answer(ui::Answer::No);
    EXPECT_TRUE(click(w, "BitBtn1"));
    EXPECT_TRUE(w->gravou());
    EXPECT_EQ(pagamentos(r), 1);
    EXPECT_EQ(scalar(QString("SELECT Valor FROM Rirod_ContPrBx WHERE Ident_Cpr = %1").arg(r)).toDouble(), 100.0);
    EXPECT_EQ(scalar(QString("SELECT Juros FROM Rirod_ContPrBx WHERE Ident_Cpr = %1").arg(r)).toDouble(), 20.0);
}

TEST_P(LiberapgTest, LessWithTheDiscountOrPartly)
{
    for (const bool desconto : {true, false}) {
        const int r = cpr("R", "100");
        TForm_Liberapg* w = abre(r);
        digita(w, "60,00");
        prompts.answer(desconto ? ui::Answer::Yes : ui::Answer::No).answer(ui::Answer::No);
        EXPECT_TRUE(click(w, "BitBtn1"));
        EXPECT_EQ(prompts.records().at(prompts.records().size() - 2).text.toStdString(),
                  "Duplicata paga com diferença de 40,00. Considerar como desconto?");
        EXPECT_EQ(w->tipoBaixa(), desconto ? 2 : 3);
        EXPECT_EQ(scalar(QString("SELECT Status FROM Rirod_ContaPR WHERE Cpr_ident = %1").arg(r)).toInt(), desconto ? 4 : 3);
    }
}

TEST_P(LiberapgTest, RefusalsInOrderWriteNothing)
{
    struct Caso {
        const char* nome;
        std::function<void(int)> prepara;   // on the database, before opening
        std::function<void(TForm_Liberapg*)> digita;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"unknown account", {}, [](TForm_Liberapg* w) { w->DBEdit4->setText("ZZ"); }, "Banco não encontrado !"},
        {"zero value", {}, [](TForm_Liberapg* w) { w->DBValorPg->setText("0,00"); },
         "Não é permitido fazer uma baixa com o valor zerado !"},
        {"slip with manual interest",
         [this](int r) {
             db().exec("INSERT INTO Rirod_Boleto (situacao, juros_manual) VALUES (0, 1)");
             db().exec("UPDATE Rirod_ContaPR SET codigo_boleto = (SELECT MAX(codigo_boleto) FROM Rirod_Boleto) WHERE "
                       "Cpr_ident = :k",
                       {{"k", r}});
         },
         {},
         "Esta CPR está associada a um boleto que contém juros manual lançado, favor realizar a baixa do boleto pelo "
         "gerenciador de boleto."},
        {"unit required", [this](int) { db().exec("UPDATE Rirod_Default_ SET obriga_unidade = 1"); }, {},
         "\"Unidade\" é obrigatória."},
        {"document required", {}, [](TForm_Liberapg* w) { w->DBEdit2->clear(); },
         "Tipo, numero de Documento, data de baixa e banco são obrigatórios."},
    };
    for (const Caso& c : casos) {
        db().exec("UPDATE Rirod_Default_ SET obriga_unidade = 0");
        const int r = cpr("R", "100");
        if (c.prepara) c.prepara(r);
        TForm_Liberapg* w = abre(r);
        digita(w, "100,00");
        if (c.digita) c.digita(w);
        const int antes = int(prompts.records().size());
        EXPECT_TRUE(click(w, "BitBtn1")) << c.nome;
        ASSERT_EQ(int(prompts.records().size()), antes + 1) << c.nome;
        EXPECT_EQ(prompts.records().last().text.toStdString(), c.mensagem) << c.nome;
        EXPECT_TRUE(w->isVisible()) << c.nome;
        EXPECT_FALSE(w->gravou()) << c.nome;
        EXPECT_EQ(pagamentos(r), 0) << c.nome;
    }
}

TEST_P(LiberapgTest, AnotherUsersChangeWritesNothing)
{
    const int r = cpr("R", "100");
    TForm_Liberapg* w = abre(r);
    digita(w, "120,00");
    db::Database outra = secondConnection();
    outra.exec("UPDATE Rirod_ContaPR SET Obs = 'outra', Valor_pg = 10 WHERE Cpr_ident = :k", {{"k", r}});
    prompts.answer(ui::Answer::Yes).answer(ui::Answer::No); // interest accepted
    EXPECT_TRUE(click(w, "BitBtn1"));
    EXPECT_FALSE(w->gravou());
    EXPECT_EQ(prompts.records().last().text.toStdString(),
              "Essa CPR foi alterada por outro usuário antes de você. Sua baixa não foi realizada. As mudanças feitas pelo "
              "outro usuário serão carregadas na tela, posteriormente, refaça a baixa.");
    EXPECT_EQ(pagamentos(r), 0); // neither the payment nor the interest row
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'TCpr' AND Operacao = 'Baixa_ERGB'").toInt(), 1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'TCpr' AND Operacao = 'Baixa_ERGC'").toInt(), 1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'TBaixa' AND Operacao = 'Inserir'").toInt(), 0);
}

TEST_P(LiberapgTest, TwoOpenSlipsWarnAndStayOpen)
{
    const int r = cpr("R", "100", "HON", 2, 0);
    db().exec("INSERT INTO Rirod_Boleto (situacao) VALUES (0)");
    db().exec("INSERT INTO Rirod_Boleto (situacao) VALUES (0)");
    db().exec("INSERT INTO Rirod_Boleto_Assoc (codigo_boleto, codigo_cpr) SELECT codigo_boleto, :k FROM Rirod_Boleto",
              {{"k", r}});
    for (const bool continua : {false, true}) {
        TForm_Liberapg* w = abre(r);
        digita(w, "100,00");
        prompts.answer(continua ? ui::Answer::Yes : ui::Answer::No);
        if (continua) prompts.answer(ui::Answer::No); // no receipt
        EXPECT_TRUE(click(w, "BitBtn1"));
        EXPECT_TRUE(prompts.records().last().text.contains("existem outra(s) CPR(s) associadas") || continua);
        EXPECT_EQ(pagamentos(r), continua ? 1 : 0);
    }
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Boleto WHERE situacao = 0").toInt(), 2);
    EXPECT_TRUE(boletos->quitados.isEmpty()); // the record has no slip of its own
}

TEST_P(LiberapgTest, AClosedMonthWritesNothing)
{
    const int r = cpr("R", "100");
    db().exec("UPDATE Rirod_Default_ SET DT_FECHA_FIN = :d", {{"d", QDateTime(QDate(2026, 3, 31), QTime())}});
    TForm_Liberapg* w = abre(r);
    digita(w, "100,00");
    EXPECT_TRUE(click(w, "BitBtn1"));
    EXPECT_FALSE(w->gravou());
    EXPECT_EQ(pagamentos(r), 0);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Operacao = 'Baixa_ini'").toInt(), 0);
}

TEST_P(LiberapgTest, APayableGivesItsExpensesTheAccountAndClosesItsSlip)
{
    db().exec("INSERT INTO Rirod_Boleto (situacao) VALUES (0)");
    const int boleto = scalar("SELECT MAX(codigo_boleto) FROM Rirod_Boleto").toInt();
    const int r = cpr("P", "100", "DESP", 2, boleto);
    db().exec("INSERT INTO Rirod_Debite (Cliente) VALUES ('C1')");
    const int debite = scalar("SELECT MAX(Numero) FROM Rirod_Debite").toInt();
    db().exec("INSERT INTO Rirod_Debite_Assoc (Cod_Debite, Cpr_Ident) VALUES (:d, :k)", {{"d", debite}, {"k", r}});
    TForm_Liberapg* w = abre(r);
    EXPECT_TRUE(isEnabled(w, "btcheque"));
    w->DBEdit4->setText("BB");
    digita(w, "100,00");
    prompts.answer(ui::Answer::No);
    EXPECT_TRUE(click(w, "BitBtn1"));
    EXPECT_TRUE(w->gravou());
    EXPECT_EQ(scalar(QString("SELECT nomebanco FROM Rirod_Debite WHERE Numero = %1").arg(debite)).toString(), "BB");
    EXPECT_EQ(boletos->quitados, QList<int>{boleto});
}

TEST_P(LiberapgTest, ATransferBetweenOwnAccounts)
{
    const int r = cpr("R", "100", "IPI");
    TForm_Liberapg* w = abre(r);
    ASSERT_TRUE(find<QWidget>(w, "pnlTransferencia")->isVisibleTo(w));
    EXPECT_TRUE(click(w, "cbTransConta"));
    EXPECT_FALSE(find<QWidget>(w, "DBEdit4")->isVisibleTo(w));
    digita(w, "100,00");
    EXPECT_TRUE(click(w, "BitBtn1"));
    EXPECT_EQ(prompts.records().last().text.toStdString(), "Bancos de Origem e Destino devem ser informados.");
    w->edtOrigem->setText("CX");
    w->edtDestino->setText("BB");
    prompts.answer(ui::Answer::No);
    EXPECT_TRUE(click(w, "BitBtn1"));
    ASSERT_TRUE(w->gravou());
    EXPECT_EQ(scalar(QString("SELECT Portador || '/' || Cliente || '/' || Tipo || '/' || Tipolan FROM Rirod_ContPrBx "
                             "WHERE Ident_Cpr = %1")
                         .arg(r))
                  .toString(),
              "CX/BB/P/TRANSF");
}

TEST_P(LiberapgTest, TwoWorkstationsGetTwoChequeNumbers)
{
    db::Database outra = secondConnection();
    const int a = ProximoChequeLiberapg(db());
    const int b = ProximoChequeLiberapg(outra);
    EXPECT_EQ(a, 41);
    EXPECT_EQ(b, 42);
    // Leaving "CH" on a payable numbers the cheque.
    const int r = cpr("P", "100", "DESP");
    TForm_Liberapg* w = abre(r);
    type(w, "DbEdit1", "CH");
    type(w, "DBValorPg", "100,00");
    EXPECT_EQ(find<QLineEdit>(w, "DBEdit2")->text(), "43");
}

TEST_P(LiberapgTest, TheRestOfAPartlyPaidRecordIsDecidedByThePaymentRecording)
{
    const int r = cpr("R", "100", "HON", 3);
    db().exec("UPDATE Rirod_ContaPR SET Valor_pg = 60 WHERE Cpr_ident = :k", {{"k", r}});
    TForm_Liberapg* w = abre(r);
    EXPECT_EQ(find<QLineEdit>(w, "DBValorPg")->text(), "40,00");
    digita(w, "40,00");
    prompts.answer(ui::Answer::No);
    EXPECT_TRUE(click(w, "BitBtn1"));
    EXPECT_TRUE(w->gravou());
    EXPECT_EQ(w->tipoBaixa(), 1); // undecided by the dialog, paid in full by the recording step
    EXPECT_EQ(scalar(QString("SELECT Status FROM Rirod_ContaPR WHERE Cpr_ident = %1").arg(r)).toInt(), 4);
}

TEST_P(LiberapgTest, ThePaymentAboveTheValueWithoutInterestIsAsked)
{
    db().exec("UPDATE Rirod_Default_ SET Gerajuros = 0");
    const int r = cpr("R", "100");
    for (const bool continua : {false, true}) {
        TForm_Liberapg* w = abre(r);
        EXPECT_FALSE(find<QCheckBox>(w, "geraj")->isChecked());
        digita(w, "150,00");
        prompts.answer(ui::Answer::No).answer(continua ? ui::Answer::Yes : ui::Answer::No); // no receipt
        EXPECT_TRUE(click(w, "BitBtn1"));
        EXPECT_EQ(prompts.records().last().text.toStdString(),
                  "O valor da CPR 100,00 não confere com a baixa 150,00! \rDeseja realmente continuar?");
        EXPECT_EQ(prompts.records().last().caption.toStdString(), "** ATENÇÃO **");
        EXPECT_EQ(w->gravou(), continua);
        EXPECT_EQ(pagamentos(r), continua ? 1 : 0);
    }
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'Tbaixa' AND Operacao = 'InconsValor'").toInt(), 1);
}

TEST_P(LiberapgTest, TheReceiptIsPreviewedBeforeTheSave)
{
    const int r = cpr("R", "100");
    QString titulo, texto;
    int pagamentosAoImprimir = -1;
    ui_common::setExibeRelatorio([&](report::Report& rel, const QString& t) {
        titulo = t;
        texto = textoReciboPdf(rel);
        pagamentosAoImprimir = pagamentos(r);
    });
    TForm_Liberapg* w = abre(r);
    digita(w, "100,00");
    prompts.answer(ui::Answer::Yes);
    EXPECT_TRUE(click(w, "BitBtn1"));
    ui_common::setExibeRelatorio({});
    EXPECT_EQ(titulo, "Recibo");
    EXPECT_EQ(pagamentosAoImprimir, 0);
    EXPECT_TRUE(texto.contains("Recebemos de Cliente Um a quantia de R$ 100,00 (CEM")) << texto.toStdString();
    for (const char* parte : {"REAIS", "relativa a Honorários", "Observação da conta"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(parte))) << parte;
    EXPECT_TRUE(w->gravou());
    EXPECT_TRUE(w->estadoRecibo());
    EXPECT_EQ(w->valorPagoRecibo(), rs("100"));
}

TEST_P(LiberapgTest, TheChequeOfAPayable)
{
    ui_common::registerScreen("TForm_cheque", [](QWidget* pai, const ui_common::ScreenRequest&) -> QWidget* {
        return new TForm_cheque(pai);
    });
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Razao, Status, TipoCF) VALUES ('F1', 'Fornecedor Um SA', 'Ativo', 'F')");
    const int r = cpr("P", "1234.5", "DESP");
    db().exec("UPDATE Rirod_ContaPR SET Cliente = 'F1', Autoriz = '40312' WHERE Cpr_ident = :k", {{"k", r}});
    TForm_Liberapg* w = abre(r);
    QString nominal, valor, autorizacao, data;
    QTimer::singleShot(0, [&] {
        if (auto* c = qobject_cast<TForm_cheque*>(QApplication::activeModalWidget())) {
            nominal = c->Nominala->text();
            valor = c->valor->text();
            autorizacao = c->Auto->text();
            data = c->Data->text();
            c->reject();
        }
    });
    EXPECT_TRUE(click(w, "btcheque"));
    ui_common::unregisterScreen("TForm_cheque");
    EXPECT_EQ(nominal, "Fornecedor Um SA");
    EXPECT_EQ(valor, "1.234,50");
    EXPECT_EQ(autorizacao, "40312");
    EXPECT_EQ(data, "10/03/2026");
    EXPECT_EQ(pagamentos(r), 0);
}

TEST_P(LiberapgTest, TheParametersDuplicatesAndTransferCurrencies)
{
    db().exec("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroBool) VALUES ('VerificarDuplicidadeCPR', 'V'), "
              "('MultiplasMoedas', 'V')");
    core::datamGer().AtualizarParametros();
    db().exec("INSERT INTO Rirod_Banco (Codigo, Descricao, moeda) VALUES ('US', 'Conta em dólar', 'U$')");
    // Another record of the same document, client, kind, sector, entry type and unit.
    const int r = cpr("R", "100");
    cpr("R", "50");
    TForm_Liberapg* w = abre(r);
    digita(w, "100,00");
    EXPECT_TRUE(click(w, "BitBtn1"));
    EXPECT_TRUE(prompts.records().last().text.startsWith("Existe uma conta do mesmo Número, Cliente, Tipo, Centro"));
    EXPECT_EQ(prompts.records().last().kind, ui::PromptKind::Information);
    EXPECT_EQ(pagamentos(r), 0);

    const int t = cpr("R", "100", "IPI");
    db().exec("UPDATE Rirod_ContaPR SET Numdoc = '11' WHERE Cpr_ident = :k", {{"k", t}});
    w = abre(t);
    ASSERT_TRUE(click(w, "cbTransConta"));
    digita(w, "100,00");
    w->edtOrigem->setText("CX");
    w->edtDestino->setText("US");
    EXPECT_TRUE(click(w, "BitBtn1"));
    EXPECT_EQ(prompts.records().last().text.toStdString(),
              "O tipo de moeda do banco de origem e banco de destino precisam ser iguais.");
    EXPECT_EQ(pagamentos(t), 0);
    db().exec("DELETE FROM Rirod_Parametros WHERE SiglaParametro IN ('VerificarDuplicidadeCPR', 'MultiplasMoedas')");
    core::datamGer().AtualizarParametros();
}

LAVRIX_INSTANTIATE_DB_TEST(LiberapgTest);

} // namespace
