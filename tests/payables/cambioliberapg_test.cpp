// "Baixa De Conta" in another currency and with the tuition-collection
// extras: the rules as tables, and the dialog through its controls on both
// engines: a foreign record paid in reais at the rate found on opening, the
// payment in the account's currency by date and by value (each entered and
// deleted again), the preview, the expense-invoice question; an agreement's
// interest split with its payable, its refusals before anything is written,
// and the tax payables of a settled tuition invoice with one that fails.
#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "payables/data/gravacaocpr.h"
#include "payables/data/recalculastatuscpr.h"
#include "payables/rules/cambioliberapg.h"
#include "payables/rules/mensalidadeliberapg.h"
#include "payables/screens/tform_liberapg.h"
#include "liberapgfixture.h"
#include "support/screentest.h"

#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::payables;

namespace {

Currency rc(const char* t) { return *Currency::parse(QString::fromLatin1(t)); }

TEST(CambioLiberapg, TheReferenceDateAndTheRateOfOneCurrency)
{
    const QDate hoje(2026, 5, 4), base(2026, 3, 1);
    EXPECT_EQ(ReferenciaCambioMoedaUnica(false, base, hoje).data, hoje); // not ticked: today
    EXPECT_TRUE(ReferenciaCambioMoedaUnica(false, {}, hoje).consulta);
    EXPECT_EQ(ReferenciaCambioMoedaUnica(true, base, hoje).data, base);
    EXPECT_FALSE(ReferenciaCambioMoedaUnica(true, {}, hoje).consulta); // ticked and empty: no look-up
    EXPECT_FALSE(TaxaDaCotacao(Currency(-1)).has_value());
    EXPECT_EQ(TaxaDaCotacao(Currency()), 1.0);
    EXPECT_EQ(TaxaDaCotacao(rc("5.25")), 5.25);
    EXPECT_EQ(TaxaDeQualMoeda("U$", "R$"), "U$");
    EXPECT_EQ(TaxaDeQualMoeda("R$", "U$"), "U$");
    EXPECT_EQ(TaxaDeQualMoeda("", "EUR"), "EUR");
    EXPECT_TRUE(PerguntaMoedaFaturaDebite("IPI", "IPI", "R$", "U$"));
    EXPECT_FALSE(PerguntaMoedaFaturaDebite("IPI", "IPI", "U$", "U$"));
    EXPECT_FALSE(PerguntaMoedaFaturaDebite("HON", "IPI", "R$", "U$"));
}

TEST(MensalidadeLiberapg, TheInterestSplitAndTheTaxes)
{
    const struct {
        std::optional<Currency> p;
        const char *honorarios, *repasse;
        bool divide;
    } casos[] = {
        {std::nullopt, "0", "0", false}, {Currency(-1), "0", "0", false},  {Currency(), "0", "20.01", true},
        {Currency(30), "6", "14.01", true}, {Currency(100), "20.01", "0", true},
    };
    for (const auto& c : casos) {
        const auto d = DivideJurosAcordo(rc("20.01"), c.p);
        ASSERT_EQ(d.has_value(), c.divide);
        if (!d) continue;
        EXPECT_EQ(d->honorarios, rc(c.honorarios).rounded(2)) << (c.p ? c.p->toBr(2).toStdString() : "");
        EXPECT_EQ(d->repasse, rc(c.repasse));
        EXPECT_EQ(d->honorarios + d->repasse, rc("20.01"));
    }
    ConfigMensalidade cfg;
    cfg.irrf = "TIR";
    cfg.csll = "TCS";
    cfg.iss = "TIS";
    cfg.inss = "TIN";
    ImpostosMensalidade i;
    i.irrf = rc("1.5");
    i.cofins = rc("3");   // no type configured
    i.csll = rc("1");
    i.iss = rc("5");
    i.inss = Currency(); // nothing withheld
    QStringList nomes;
    for (const ImpostoMensalidade& t : ImpostosALancar(cfg, i)) nomes << t.nome;
    EXPECT_EQ(nomes, (QStringList{"IRRF", "CSLL", "ISS"}));
    EXPECT_EQ(MensagemFalhaImposto("IRRF"),
              "Não foi possível gravar a CPR referente ao IRRF.\r\nTalvez este imposto já foi lançado no sistema !");
    EXPECT_EQ(MensagemFalhaImposto("CSLL"),
              "Não foi possível gravar a CPR referente ao CSLL.\rTalvez este imposto já foi lançado no sistema !");
    EXPECT_EQ(LinhaResumoImposto({"ISS", rc("5"), "TIS"}), "Tipo Imposto : ISS |  Valor : 5,00");
}

class CambioLiberapgTest : public LiberapgScreenTest {
protected:
    void SetUp() override
    {
        LiberapgScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        core::session().userCode = "U1";
        db().exec("INSERT INTO Rirod_Banco (Codigo, Descricao, moeda) VALUES ('CX', 'Caixa', 'R$'), "
                  "('US', 'Conta em dólar', 'U$')");
        db().exec("INSERT INTO Rirod_CliFor (Codigo, Razao, Status, TipoCF) VALUES ('C1', 'Cliente Um', 'Ativo', 'A')");
        db().exec("INSERT INTO Rirod_ValorMoeda (Data, CodigoM, Valor) VALUES (:a, 'U$', 4), (:b, 'U$', 5)",
                  {{"a", QDate(2026, 3, 1).startOfDay()}, {"b", QDate(2026, 3, 10).startOfDay()}});
        db().exec("UPDATE Rirod_Default_ SET Gerajuros = 1, LanJuros = 'JUR', LanJurosDeb = 'JURD', LanIpi = 'IPI', "
                  "TransConta = 0, obriga_unidade = 0, DT_FECHA_FIN = NULL");
    }
    void TearDown() override
    {
        ScreenTest::TearDown();
        core::datamGer().parametros() = core::ParameterCache();
        core::session().clear();
    }
    void parametro(const char* nome)
    {
        db().exec("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroBool) VALUES (:n, 'V')",
                  {{"n", QString::fromLatin1(nome)}});
        core::datamGer().parametros() = core::ParameterCache();
    }
    int cpr(const char* moeda, const char* valor, const char* tipolan = "HON", const char* portador = "CX")
    {
        return InsereCPR(db(), {{"Tipodoc", "FAT"},      {"Numdoc", "10"},        {"Cliente", "C1"},
                                {"Tipo", "R"},           {"Tipolan", tipolan},    {"Centro", "S1"},
                                {"Valor", rc(valor).toVariant()}, {"Valor_Or", rc(valor).toVariant()},
                                {"Valor_pg", 0},         {"Moeda", moeda},        {"Status", 2},
                                {"Portador", portador},  {"Codigo_Comp", "P1"},
                                {"Dt_aceite", QDate(2026, 3, 1).startOfDay()},
                                {"Dt_Progr", QDate(2026, 3, 10).startOfDay()}});
    }
    TForm_Liberapg* abre(int ident, EntradaLiberapg e = {})
    {
        auto* w = new TForm_Liberapg;
        e.cprIdent = ident;
        if (!w->prepara(1, e)) {
            delete w;
            return nullptr;
        }
        show(w);
        return w;
    }
    QVariant daBaixa(int r, const char* coluna, const char* tipolan = "HON")
    {
        return scalar(QString("SELECT %1 FROM Rirod_ContPrBx WHERE Ident_Cpr = %2 AND Tipolan = '%3'")
                          .arg(coluna)
                          .arg(r)
                          .arg(tipolan));
    }
    double valorPg(int r) { return scalar(QString("SELECT Valor_pg FROM Rirod_ContaPR WHERE Cpr_ident = %1").arg(r)).toDouble(); }
    int contas(const char* tipolan)
    {
        return scalar(QString("SELECT COUNT(*) FROM Rirod_ContaPR WHERE Tipo = 'P' AND Tipolan = '%1'").arg(tipolan)).toInt();
    }
    // Deletes every payment of the record, the status recompute after each.
    void apagaBaixas(int r)
    {
        for (const QVariant& k : column(QString("SELECT B_Ident FROM Rirod_ContPrBx WHERE Ident_Cpr = %1").arg(r)))
            ExcluiBaixa(db(), k.toInt(), core::datamGer().LeParametroLogico("MultiplasMoedas"));
    }
    QVariantList column(const QString& sql)
    {
        QVariantList l;
        db::Query q = db().select(sql);
        while (q.next()) l << q.value(0);
        return l;
    }
};

TEST_P(CambioLiberapgTest, OneCurrencyPaysAForeignRecordInReaisAtTheRateFound)
{
    // Ticked with no date: no look-up, the rate stays 1.
    const int r = cpr("U$", "100");
    EntradaLiberapg vazia;
    vazia.opcaoDataBase = vazia.dataBaseMarcada = true;
    TForm_Liberapg* w = abre(r, vazia);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->taxa(), 1.0);
    EXPECT_EQ(w->DBValorPg->text(), "100,00");
    EXPECT_TRUE(prompts.records().isEmpty());
    EXPECT_FALSE(find<QWidget>(w, "pnlCambio")->isVisibleTo(w));
    w->close();

    // The base date's quote refused: no dialog, the alternative told.
    EntradaLiberapg base;
    base.opcaoDataBase = base.dataBaseMarcada = true;
    base.dataBase = QDate(2026, 3, 2);
    prompts.answer(ui::Answer::No);
    EXPECT_EQ(abre(r, base), nullptr);
    EXPECT_TRUE(prompts.records().at(0).text.contains("U$ na data 02/03/2026") ||
                prompts.records().at(0).text.contains("U$ na data 01/03/2026"))
        << prompts.records().at(0).text.toStdString();
    EXPECT_EQ(prompts.records().last().text.toStdString(), MensagemBaixaAlternativa);

    // Accepted: the value in reais, the payment in reais, Valor_pg in dollars.
    prompts.answer(ui::Answer::Yes);
    w = abre(r, base);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->taxa(), 4.0);
    EXPECT_EQ(w->DBValorPg->text(), "400,00");
    digita(w, "400,00");
    EXPECT_EQ(w->DBEdit7->text(), "0,00");
    prompts.answer(ui::Answer::No); // no receipt
    EXPECT_TRUE(click(w, "BitBtn1"));
    ASSERT_TRUE(w->gravou());
    EXPECT_EQ(w->tipoBaixa(), 1);
    EXPECT_EQ(daBaixa(r, "moeda").toString(), "R$");
    EXPECT_EQ(daBaixa(r, "Valor").toDouble(), 400.0);
    EXPECT_EQ(valorPg(r), 100.0);
    EXPECT_EQ(scalar(QString("SELECT Status FROM Rirod_ContaPR WHERE Cpr_ident = %1").arg(r)).toInt(), 4);
    apagaBaixas(r);
    EXPECT_EQ(valorPg(r), 0.0);
}

TEST_P(CambioLiberapgTest, SeveralCurrenciesPayInTheAccountsCurrencyAndDeleteBack)
{
    parametro("MultiplasMoedas");
    const struct {
        const char* nome;
        const char *moedaCPR, *valorCPR, *conta;
        bool porValor;
        const char* taxa;       // typed, by value
        const char* digitado;   // the value typed (record's currency)
        const char *valor, *juros, *moeda, *cambio; // the payment row
        double valorPg;
    } casos[] = {
        {"same foreign currency by date", "U$", "100", "US", false, "", "100,00", "100", "0", "U$", "5", 100},
        {"same foreign currency by value", "U$", "100", "US", true, "4,5", "100,00", "100", "0", "U$", "4.5", 100},
        {"reais to dollars by date", "R$", "500", "US", false, "", "500,00", "100", "0", "U$", "5", 500},
        {"dollars to reais by value", "U$", "100", "CX", true, "6", "100,00", "600", "0", "R$", "6", 100},
        {"dollars to reais by date, interest", "U$", "100", "CX", false, "", "120,00", "500", "100", "R$", "5", 120},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const int r = cpr(c.moedaCPR, c.valorCPR, "HON", c.conta);
        TForm_Liberapg* w = abre(r);
        ASSERT_TRUE(w);
        ASSERT_TRUE(find<QWidget>(w, "pnlCambio")->isVisibleTo(w));
        EXPECT_EQ(find<QLineEdit>(w, "dtCambio")->text(), "10/03/2026");
        if (c.porValor) {
            EXPECT_TRUE(click(w, "rbCambioValor"));
            EXPECT_FALSE(isEnabled(w, "dtCambio"));
            type(w, "vrCambio", c.taxa);
        } else {
            EXPECT_EQ(find<QLineEdit>(w, "vrCambio")->text(), "0");
            EXPECT_FALSE(isEnabled(w, "vrCambio"));
        }
        digita(w, c.digitado);
        const bool juros = std::string(c.juros) != "0";
        if (juros) prompts.answer(ui::Answer::Yes);
        prompts.answer(ui::Answer::No); // no receipt
        EXPECT_TRUE(click(w, "BitBtn1"));
        ASSERT_TRUE(w->gravou());
        EXPECT_EQ(daBaixa(r, "Valor").toDouble(), rc(c.valor).toDouble());
        EXPECT_EQ(daBaixa(r, "Juros").toDouble(), rc(c.juros).toDouble());
        EXPECT_EQ(daBaixa(r, "moeda").toString(), c.moeda);
        EXPECT_EQ(daBaixa(r, "valorCambioBX").toDouble(), rc(c.cambio).toDouble());
        EXPECT_EQ(daBaixa(r, "dataCambioBX").toDateTime().date(), QDate(2026, 3, 10));
        if (juros) {
            EXPECT_EQ(daBaixa(r, "Valor", "JUR").toDouble(), rc(c.juros).toDouble());
            EXPECT_EQ(daBaixa(r, "moeda", "JUR").toString(), c.moeda);
        }
        EXPECT_EQ(valorPg(r), c.valorPg);
        apagaBaixas(r);
        EXPECT_EQ(valorPg(r), 0.0);
        EXPECT_EQ(scalar(QString("SELECT Status FROM Rirod_ContaPR WHERE Cpr_ident = %1").arg(r)).toInt(), 2);
    }
}

TEST_P(CambioLiberapgTest, ThePreviewTheAccountLabelAndTheExpenseInvoiceQuestion)
{
    parametro("MultiplasMoedas");
    const int r = cpr("R$", "500", "IPI", "US");
    TForm_Liberapg* w = abre(r);
    ASSERT_TRUE(w);
    type(w, "DBEdit4", "US");
    digita(w, "500,00");
    EXPECT_EQ(find<QLabel>(w, "lblBanco")->text(), "Banco ............................ U$");
    EXPECT_TRUE(click(w, "btnCalculaBaixa"));
    EXPECT_EQ(prompts.records().last().text.toStdString(),
              "Conversão de R$ para U$\r\rCotação: 5,00\r\rValor da baixa: U$ 100,00\rValor do juros: U$ 0,00\r"
              "Valor total: U$ 100,00");
    EXPECT_TRUE(click(w, "rbCambioValor"));
    type(w, "vrCambio", "4");
    EXPECT_EQ(find<QLineEdit>(w, "dtCambio")->text(), "10/03/2026");
    EXPECT_TRUE(click(w, "btnCalculaBaixa"));
    EXPECT_EQ(prompts.records().last().text.toStdString(),
              "Conversão de R$ para U$\r\rValor da baixa: U$ 125,00\rValor do juros: U$ 0,00\rValor total: U$ 125,00");
    // The expense-invoice record in another currency: No writes nothing.
    prompts.answer(ui::Answer::No);
    EXPECT_TRUE(click(w, "BitBtn1"));
    EXPECT_EQ(prompts.records().last().text.toStdString(), PerguntaFaturaDebite);
    EXPECT_FALSE(w->gravou());
    EXPECT_EQ(scalar(QString("SELECT COUNT(*) FROM Rirod_ContPrBx WHERE Ident_Cpr = %1").arg(r)).toInt(), 0);
}

class MensalidadeLiberapgTest : public CambioLiberapgTest {
protected:
    void SetUp() override
    {
        CambioLiberapgTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        parametro("UtilizaImportacaoWendal");
        db().exec("INSERT INTO Rirod_ConfigWendal (cliente, tipo_lan_juros_pagar, tipo_lan_juros_repasse, "
                  "tipo_lan_juros_hono, tipo_lan_fat_aluno, tipo_lan_IRRF, tipo_lan_COFINS, tipo_lan_CSLL, tipo_lan_PIS, "
                  "tipo_lan_ISS, tipo_lan_INSS) VALUES ('C1', 'JRP', 'JRR', 'JRH', 'MENS', 'TIR', 'TCO', 'TCS', 'TPI', "
                  "'TIS', 'TIN')");
    }
    int fatura(const char* valor = "100")
    {
        const int r = cpr("R$", valor, "MENS");
        db().exec("UPDATE Rirod_ContaPR SET Irrf = 1.5, COFINS = 3, CSLL = 1, PIS = 0.65, ISS = 5, INSS = 2 "
                  "WHERE Cpr_ident = :k",
                  {{"k", r}});
        return r;
    }
    void acordo(const char* percentual)
    {
        db().exec("INSERT INTO Rirod_Imp_Wendal_Acordos (codigo_comp, PercentualHonorarios) VALUES ('P1', :p)",
                  {{"p", rc(percentual).toVariant()}});
    }
    // 120 on 100: 20 of interest, accepted, no receipt (a refusal comes
    // before that question).
    TForm_Liberapg* paga(int r, bool recusada = false)
    {
        TForm_Liberapg* w = abre(r);
        digita(w, "120,00");
        prompts.answer(ui::Answer::Yes);
        if (!recusada) prompts.answer(ui::Answer::No);
        EXPECT_TRUE(click(w, "BitBtn1"));
        return w;
    }
    QString obsConta(const char* tipolan)
    {
        return scalar(QString("SELECT Obs FROM Rirod_ContaPR WHERE Tipo = 'P' AND Tipolan = '%1'").arg(tipolan)).toString();
    }
};

TEST_P(MensalidadeLiberapgTest, AnAgreementsInterestIsSplitAndTheTaxesBecomePayables)
{
    acordo("30");
    const int r = fatura();
    TForm_Liberapg* w = paga(r);
    ASSERT_TRUE(w->gravou());
    EXPECT_EQ(daBaixa(r, "Valor", "JRR").toDouble(), 14.0);
    EXPECT_EQ(daBaixa(r, "Valor", "JRH").toDouble(), 6.0);
    EXPECT_EQ(scalar(QString("SELECT COUNT(*) FROM Rirod_ContPrBx WHERE Ident_Cpr = %1").arg(r)).toInt(), 3);
    EXPECT_EQ(valorPg(r), 120.0);
    EXPECT_EQ(scalar("SELECT Valor FROM Rirod_ContaPR WHERE Tipolan = 'JRP'").toDouble(), 14.0);
    EXPECT_EQ(obsConta("JRP"), "Referente ao valor de juros de repasse do acordo P1");
    EXPECT_EQ(scalar("SELECT Numdoc || '/' || Cliente || '/' || Centro || '/' || Codigo_Comp || '/' || Moeda || '/' || "
                     "Status FROM Rirod_ContaPR WHERE Tipolan = 'TIR'")
                  .toString(),
              "10/C1/S1/P1/R$/2");
    EXPECT_EQ(scalar("SELECT Valor_Or FROM Rirod_ContaPR WHERE Tipolan = 'TIR'").toDouble(), 1.5);
    EXPECT_EQ(obsConta("TCS"), "Referente ao valor do CSLL sobre honorários do aluno : P1");
    for (const char* t : {"TIR", "TCO", "TCS", "TPI", "TIS", "TIN"}) EXPECT_EQ(contas(t), 1) << t;
    EXPECT_EQ(prompts.records().last().text.toStdString(),
              "Atenção, o sistema lançou contas a pagar referente a impostos : \r\n"
              "Tipo Imposto : IRRF |  Valor : 1,50\r\nTipo Imposto : COFINS |  Valor : 3,00\r\n"
              "Tipo Imposto : CSLL |  Valor : 1,00\r\nTipo Imposto : PIS |  Valor : 0,65\r\n"
              "Tipo Imposto : ISS |  Valor : 5,00\r\nTipo Imposto : INSS |  Valor : 2,00");
}

TEST_P(MensalidadeLiberapgTest, NoAgreementZeroShareAndAPartPayment)
{
    // No agreement: the usual interest row, no extras even for the invoice.
    int r = fatura();
    ASSERT_TRUE(paga(r)->gravou());
    EXPECT_EQ(daBaixa(r, "Valor", "JUR").toDouble(), 20.0);
    EXPECT_EQ(contas("JRP") + contas("TIR"), 0);

    // Share 0: everything passed on, the fee row of 0.
    acordo("0");
    r = fatura();
    ASSERT_TRUE(paga(r)->gravou());
    EXPECT_EQ(daBaixa(r, "Valor", "JRR").toDouble(), 20.0);
    EXPECT_EQ(daBaixa(r, "Valor", "JRH").toDouble(), 0.0);
    EXPECT_EQ(contas("TIR"), 1);

    // Partly paid (no discount): no tax payables.
    db().exec("DELETE FROM Rirod_ContaPR WHERE Tipo = 'P'");
    r = fatura("200");
    TForm_Liberapg* w = abre(r);
    digita(w, "60,00");
    prompts.answer(ui::Answer::No).answer(ui::Answer::No); // not a discount, no receipt
    EXPECT_TRUE(click(w, "BitBtn1"));
    ASSERT_TRUE(w->gravou());
    EXPECT_EQ(scalar(QString("SELECT Status FROM Rirod_ContaPR WHERE Cpr_ident = %1").arg(r)).toInt(), 3);
    EXPECT_EQ(contas("TIR"), 0);
}

TEST_P(MensalidadeLiberapgTest, TheRefusalsComeBeforeAnythingIsWritten)
{
    acordo("30");
    // A passed-on payable of the same document already there (paid).
    int r = fatura();
    InsereCPR(db(), {{"Tipodoc", "FAT"}, {"Numdoc", "10"}, {"Cliente", "C1"}, {"Tipo", "P"}, {"Centro", "S1"},
                     {"Tipolan", "JRP"}, {"Valor", 5}, {"Status", 4}});
    TForm_Liberapg* w = paga(r, true);
    EXPECT_FALSE(w->gravou());
    EXPECT_EQ(prompts.records().last().text.toStdString(),
              "Existe uma parcela do tipo a pagar em aberto referente a este lançamento(JRP) de juros.\rFavor cancelar "
              "primeiro esta parcela do tipo \"P\" !\rNúmero do documento \"P\" : 10");
    EXPECT_EQ(contas("JRP"), 1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_ContPrBx").toInt(), 0);
    w->close();

    // The two interest types alike.
    db().exec("DELETE FROM Rirod_ContaPR WHERE Tipo = 'P'");
    db().exec("UPDATE Rirod_ConfigWendal SET tipo_lan_juros_hono = 'JRR'");
    w = paga(r, true);
    EXPECT_FALSE(w->gravou());
    EXPECT_EQ(prompts.records().last().text.toStdString(),
              "Os tipos de lançamentos de juros não podem ser iguais. \r\nFavor verificar o tipo de lançamento na tela "
              "de parâmetros do sistema (\"ImportacaoWendalTipoLanJurosHono\")\r\nJRR - (Parâmetro)JRR");
    EXPECT_EQ(contas("JRP"), 0);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_ContPrBx").toInt(), 0);
}

TEST_P(MensalidadeLiberapgTest, AFailingTaxPayableIsToldAndTheNextOnesFollow)
{
    if (db().engine() == db::Engine::PostgreSQL) {
        db().exec("CREATE FUNCTION recusa_csll_teste() RETURNS trigger AS $$ BEGIN IF NEW.Tipolan = 'TCS' THEN "
                  "RAISE EXCEPTION 'CSLL recusada'; END IF; RETURN NEW; END $$ LANGUAGE plpgsql");
        db().exec("CREATE TRIGGER recusa_csll BEFORE INSERT ON Rirod_ContaPR FOR EACH ROW EXECUTE FUNCTION "
                  "recusa_csll_teste()");
    } else {
        db().exec("CREATE TRIGGER recusa_csll BEFORE INSERT ON Rirod_ContaPR WHEN NEW.Tipolan = 'TCS' "
                  "BEGIN SELECT RAISE(ABORT, 'CSLL recusada'); END");
    }
    const int r = fatura();
    TForm_Liberapg* w = abre(r);
    digita(w, "100,00");
    prompts.answer(ui::Answer::No); // no receipt
    EXPECT_TRUE(click(w, "BitBtn1"));
    ASSERT_TRUE(w->gravou());
    db().exec("DROP TRIGGER recusa_csll" + QString(db().engine() == db::Engine::PostgreSQL ? " ON Rirod_ContaPR" : ""));
    EXPECT_EQ(contas("TCS"), 0);
    for (const char* t : {"TIR", "TCO", "TPI", "TIS", "TIN"}) EXPECT_EQ(contas(t), 1) << t;
    const auto& p = prompts.records();
    ASSERT_GE(p.size(), 2);
    EXPECT_EQ(p.at(p.size() - 2).text.toStdString(),
              "Não foi possível gravar a CPR referente ao CSLL.\rTalvez este imposto já foi lançado no sistema !");
    EXPECT_FALSE(p.last().text.contains("CSLL"));
    EXPECT_TRUE(p.last().text.endsWith("Tipo Imposto : INSS |  Valor : 2,00"));
}

} // namespace

LAVRIX_INSTANTIATE_DB_TEST(CambioLiberapgTest);
LAVRIX_INSTANTIATE_DB_TEST(MensalidadeLiberapgTest);
