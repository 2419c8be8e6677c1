// "Gerar CPR" after its checks, on both engines: the two paths over the
// sectors S1 600,00 and S2 400,00 with retentions of 15,00, a link failure
// rolling everything back with its messages and audit rows, and a re-run
// over time sheets another user invoiced meanwhile.
#include "faturafixture.h"

#include "billing/rules/geracaofaturaficha.h"
#include "billing/rules/planilhafaturamento.h"

namespace lavrix::test {
namespace {

using namespace lavrix::billing;

class GeracaoFatura : public FaturaFixture {
protected:
    void SetUp() override
    {
        FaturaFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        db().exec("UPDATE Rirod_Default_ SET Notaf = 100");
        s1 = {ficha("C1"), ficha("C1")};
        s2 = {ficha("C1")};
    }
    PedidoGeracaoFatura pedido(bool comRateio)
    {
        PedidoGeracaoFatura p;
        p.usuario = "ANA";
        p.agora = QDateTime(QDate(2026, 4, 1), QTime(9, 30));
        p.fichas = s1 + s2;
        p.grupos = {{"C1", "S1", Currency(600)}, {"C1", "S2", Currency(400)}};
        p.fichasPorGrupo = {s1, s2};
        p.figura.TotalBruto = p.figura.BaseRetencao = 1000;
        p.figura.RetIRRF = 10;
        p.figura.RetCSLL = 5;
        p.figura.TotalRetencao = 15;
        p.figura.ValorLiquido = 985;
        p.comRateio = comRateio;
        p.clienteFatura = p.clienteFicha = "C1";
        p.nomeClienteFatura = "Um";
        p.moeda = "R$";
        p.vencimento = p.competencia = QDate(2026, 4, 10);
        p.tipolan = "VEN";
        p.historico = "Faturado em 01/04/2026 09:30:00 por ANA";
        return p;
    }
    QList<QList<QVariant>> receitas()
    {
        QList<QList<QVariant>> l;
        db::Query q = db().select("SELECT Numdoc, Centro, Valor, Valor_Or, Irrf, Csll, Ident_Rate FROM Rirod_ContaPR "
                                  "ORDER BY Cpr_ident");
        while (q.next())
            l << QList<QVariant>{q.text("Numdoc"), q.text("Centro"), q.money("Valor").toString(2), q.money("Valor_Or").toString(2),
                                 q.money("Irrf").toString(2), q.money("Csll").toString(2), q.toInt("Ident_Rate")};
        return l;
    }
    int conta(const QString& sql) { return db().scalar(sql).toInt(); }
    QList<int> s1, s2;
};

// The client's billing day gives the same due date to the time-sheet invoice
// (typed 10/04/2026) and to the contract billing's prefill (from today).
TEST_P(GeracaoFatura, BillingDayInAprilForTheInvoiceAndThePrefill)
{
    struct Caso {
        const char* diaFat;
        QDate hoje, esperado;
    };
    const Caso casos[] = {{"31", QDate(2026, 4, 1), QDate(2026, 4, 30)},
                          {"31", QDate(2026, 4, 30), QDate(2026, 5, 30)},
                          {"5", QDate(2026, 4, 4), QDate(2026, 4, 5)},
                          {"5", QDate(2026, 4, 20), QDate(2026, 5, 5)}};
    for (const Caso& c : casos) {
        const std::string rotulo = std::string(c.diaFat) + " " + c.hoje.toString(Qt::ISODate).toStdString();
        db().exec("UPDATE Rirod_FichaT SET Status = 0, Fatura = NULL");
        db().exec("DELETE FROM Rirod_Faturamento_Assoc");
        db().exec("DELETE FROM Rirod_ContaPR");
        db().exec("UPDATE Rirod_CliFor SET DiaFat = :d WHERE Codigo = 'C1'", {{"d", QString::fromLatin1(c.diaFat)}});
        PedidoGeracaoFatura p = pedido(true);
        p.agora = QDateTime(c.hoje, QTime(9, 30));
        const ResultadoGeracaoFatura r = GeraFaturaFicha(db(), p);
        ASSERT_TRUE(r.gerada) << rotulo;
        EXPECT_EQ(r.vencimento, c.esperado) << rotulo;
        EXPECT_EQ(db().scalar("SELECT Dt_Vencim FROM Rirod_ContaPR").toDateTime().date(), c.esperado) << rotulo;
        EXPECT_EQ(VencimentoPeloDiaFaturamento(QString::fromLatin1(c.diaFat).toInt(), c.hoje),
                  c.esperado.toString("dd/MM/yyyy"))
            << rotulo;
    }
}

TEST_P(GeracaoFatura, OneReceivableWithApportionment)
{
    const ResultadoGeracaoFatura r = GeraFaturaFicha(db(), pedido(true));
    ASSERT_TRUE(r.gerada);
    EXPECT_EQ(r.numero, "101");
    EXPECT_EQ(r.centro, "S1");
    EXPECT_EQ(r.valorBoleto, Currency(985));
    EXPECT_EQ(receitas(), (QList<QList<QVariant>>{{"101", "S1", "985.00", "1000.00", "10.00", "5.00", 1}}));
    db::Query q = db().select("SELECT Setor, Valor_R FROM Rirod_Rateio_CPR_Setor ORDER BY Setor");
    QStringList linhas;
    while (q.next()) linhas << q.text("Setor") + "=" + q.money("Valor_R").toString(2);
    EXPECT_EQ(linhas, (QStringList{"S1=591.00", "S2=394.00"}));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Faturamento_Assoc WHERE Status_Fatura = 'Ativo'"), 3);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_FichaT WHERE Status = 1 AND Fatura = '101'"), 3);
    EXPECT_EQ(conta("SELECT Notaf FROM Rirod_Default_"), 101);
    EXPECT_TRUE(prompts.texts().contains("Fatura Número 101 gerada com sucesso."));
}

TEST_P(GeracaoFatura, AReceivablePerSectorWithItsShare)
{
    const ResultadoGeracaoFatura r = GeraFaturaFicha(db(), pedido(false));
    ASSERT_TRUE(r.gerada);
    EXPECT_EQ(r.receitas.size(), 2);
    EXPECT_EQ(receitas(), (QList<QList<QVariant>>{{"101", "S1", "591.00", "600.00", "6.00", "3.00", 0},
                                                  {"101", "S2", "394.00", "400.00", "4.00", "2.00", 0}}));
    for (int i = 0; i < 2; ++i) {
        const QList<int>& fichas = i == 0 ? s1 : s2;
        for (int f : fichas)
            EXPECT_EQ(db().scalar("SELECT Cpr_Ident FROM Rirod_Faturamento_Assoc WHERE Num_FichaT = :f", {{"f", f}}).toInt(),
                      r.receitas[i]);
    }
}

TEST_P(GeracaoFatura, PerSectorTheMemoGoesToTheFirstReceivableOrTheContractToEvery)
{
    PedidoGeracaoFatura p = pedido(false);
    p.obs = "Nota";
    ASSERT_TRUE(GeraFaturaFicha(db(), p).gerada);
    p = pedido(false);
    p.fichas.clear();
    p.fichasPorGrupo.clear();
    p.obsContrato = "Descrição do contrato: Consultoria";
    ASSERT_TRUE(GeraFaturaFicha(db(), p).gerada);
    QStringList obs;
    db::Query q = db().select("SELECT Obs FROM Rirod_ContaPR ORDER BY Cpr_ident");
    while (q.next()) obs << (q.value("Obs").isNull() ? "null" : q.text("Obs"));
    EXPECT_EQ(obs, (QStringList{"Nota", "null", "Descrição do contrato: Consultoria", "Descrição do contrato: Consultoria"}));
}

TEST_P(GeracaoFatura, ALinkFailureRollsEverythingBack)
{
    db().exec("INSERT INTO Rirod_Faturamento_Assoc (Cpr_Ident, Num_FichaT, Status_Fatura) VALUES (999, :f, 'Ativo')",
              {{"f", s2[0]}});
    for (bool comRateio : {true, false}) {
        prompts.clear();
        const ResultadoGeracaoFatura r = GeraFaturaFicha(db(), pedido(comRateio));
        EXPECT_FALSE(r.gerada);
        EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_ContaPR"), 0);
        EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Rateio_CPR_Setor"), 0);
        EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Faturamento_Assoc"), 1);
        EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_FichaT WHERE Status <> 0"), 0);
        EXPECT_EQ(conta("SELECT Notaf FROM Rirod_Default_"), 100);
        EXPECT_EQ(prompts.texts().last(), "Erro no faturamento. Fatura não foi gerada!");
        EXPECT_TRUE(prompts.texts().contains(comRateio ? "Erro ao vincular Ficha tempo com a Fatura gerada. Processo cancelado."
                                                       : "Erro ao vincular Ficha Tempo com a Fatura gerada. Faturamento cancelado."));
    }
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'Faturar' AND Operacao = 'Rollback'"), 2);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Operacao IN ('inicio', 'Inserir')"), 0);
}

TEST_P(GeracaoFatura, SheetsInvoicedMeanwhileStopTheSecondInvoice)
{
    ASSERT_TRUE(GeraFaturaFicha(db(), pedido(true)).gerada);
    prompts.clear();
    EXPECT_FALSE(GeraFaturaFicha(db(), pedido(true)).gerada);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_ContaPR"), 1);
    EXPECT_EQ(conta("SELECT Notaf FROM Rirod_Default_"), 101);
}

TEST_P(GeracaoFatura, ASheetMarkedByAnotherConnectionRollsTheInvoiceBack)
{
    db::Database outra = secondConnection();
    outra.exec("UPDATE Rirod_FichaT SET Status = 1, Fatura = '99' WHERE Numero = :n", {{"n", s2[0]}});
    EXPECT_FALSE(GeraFaturaFicha(db(), pedido(true)).gerada);
    EXPECT_TRUE(prompts.texts().contains("Outro usuário faturou fichas tempo desta lista enquanto a fatura era gerada. "
                                         "Refaça a pesquisa e gere a fatura novamente."));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_ContaPR"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Faturamento_Assoc"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_FichaT WHERE Status = 1"), 1);
    EXPECT_EQ(conta("SELECT Notaf FROM Rirod_Default_"), 100);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Operacao = 'ERRGravaFT'"), 1);
}

TEST_P(GeracaoFatura, AReservedCentralNumberLeavesTheCounterAndMarksTheCentral)
{
    db().exec("INSERT INTO Rirod_CentralFat (Data, Contrato, Cliente, Tipo, Faturado) VALUES (:d, 'K1', 'C1', 'T', 0)",
              {{"d", QDateTime(QDate(2026, 3, 31), QTime(0, 0))}});
    PedidoGeracaoFatura p = pedido(true);
    p.numeroReservado = 555;
    p.modoCentral = true;
    p.contratoCentral = "K1";
    p.clienteCentral = "C1";
    p.dataCentral = QDateTime(QDate(2026, 3, 31), QTime(0, 0));
    ASSERT_TRUE(GeraFaturaFicha(db(), p).gerada);
    EXPECT_EQ(conta("SELECT Notaf FROM Rirod_Default_"), 100);
    EXPECT_EQ(db().scalar("SELECT NumDoc FROM Rirod_CentralFat WHERE Faturado = 1").toString(), "555");
}

TEST_P(GeracaoFatura, RecomputedRetentionsKeepNetApportionmentAndSlipInAgreement)
{
    // The invoice's unit retains 30,00 where the preview showed 15,00.
    PedidoGeracaoFatura p = pedido(true);
    EntradaRetencaoFatura e;
    e.valor = 1000;
    e.cliente = "C1";
    e.modo = ModoRetencaoFatura::ForcaRetencao;
    p.recalculo = e;
    p.calculaRetencao = [](const core::PedidoRetencao&) {
        core::ResultadoRetencao r;
        r.impostos.irrf = 20;
        r.impostos.iss = 10;
        return r;
    };
    const ResultadoGeracaoFatura r = GeraFaturaFicha(db(), p);
    ASSERT_TRUE(r.gerada);
    EXPECT_EQ(receitas().value(0).value(2), "970.00");
    EXPECT_EQ(db().scalar("SELECT Iss FROM Rirod_ContaPR").toDouble(), 10.0);
    EXPECT_EQ(Currency::fromVariant(db().scalar("SELECT SUM(Valor_R) FROM Rirod_Rateio_CPR_Setor")), Currency(970));
    EXPECT_EQ(r.valorBoleto, Currency(970));
}

TEST_P(GeracaoFatura, AManualDiscountOverThreeSectorsIsWrittenToTheCentAndAddsUp)
{
    // Three sectors of 1 000,00, a manual discount of 100,00 and 284,50 of
    // retentions under truncation: the preview's net is 2 615,50.
    const QList<int> s3 = {ficha("C1")};
    FiguraFatura figura;
    figura.BaseRetencao = 3000;
    figura.RetIRRF = 45;
    figura.RetCSLL = 30;
    figura.RetPIS = *Currency::parse(u"19.50");
    figura.RetCOFINS = 90;
    figura.RetISS = 100;
    figura.TotalRetencao = *Currency::parse(u"284.50");
    EntradaFiguras e;
    e.totalBanco = 3000;
    e.desconto = DescontoFatura::manual(100, 3000);
    e.arredondamento = 2;
    CalculaFiguras(figura, e);
    const Currency liquido = *Currency::parse(u"2615.50");
    ASSERT_EQ(figura.ValorLiquido, liquido);
    const auto dinheiro = [](const char* t) { return Currency::parse(QString::fromLatin1(t))->raw(); };
    for (bool comRateio : {true, false}) {
        db().exec("DELETE FROM Rirod_Rateio_CPR_Setor");
        db().exec("DELETE FROM Rirod_Faturamento_Assoc");
        db().exec("DELETE FROM Rirod_ContaPR");
        db().exec("UPDATE Rirod_FichaT SET Status = 0, Fatura = NULL");
        PedidoGeracaoFatura p = pedido(comRateio);
        p.fichas = s1 + s2 + s3;
        p.grupos = {{"C1", "S1", Currency(1000)}, {"C1", "S2", Currency(1000)}, {"C1", "S3", Currency(1000)}};
        p.fichasPorGrupo = {s1, s2, s3};
        p.figura = figura;
        p.arredondamento = 2;
        const ResultadoGeracaoFatura r = GeraFaturaFicha(db(), p);
        ASSERT_TRUE(r.gerada) << comRateio;
        EXPECT_EQ(r.valorBoleto, liquido) << comRateio;
        QList<qint64> valores, iss;
        db::Query q = db().select("SELECT Valor, Iss, Irrf FROM Rirod_ContaPR ORDER BY Cpr_ident");
        while (q.next()) {
            valores << q.money("Valor").raw();
            iss << q.money("Iss").raw();
        }
        QList<qint64> rateio;
        db::Query qr = db().select("SELECT Valor_R FROM Rirod_Rateio_CPR_Setor ORDER BY Setor");
        while (qr.next()) rateio << qr.money("Valor_R").raw();
        if (comRateio) {
            EXPECT_EQ(valores, (QList<qint64>{liquido.raw()}));
            EXPECT_EQ(iss, (QList<qint64>{Currency(100).raw()}));
            EXPECT_EQ(rateio, (QList<qint64>{dinheiro("871.83"), dinheiro("871.83"), dinheiro("871.84")}));
        } else {
            EXPECT_EQ(valores, (QList<qint64>{dinheiro("871.83"), dinheiro("871.83"), dinheiro("871.84")}));
            EXPECT_EQ(iss, (QList<qint64>{dinheiro("33.33"), dinheiro("33.33"), dinheiro("33.34")}));
            EXPECT_TRUE(rateio.isEmpty());
        }
    }
}

TEST(HistoricoGeracaoFatura, TellsTheCurrencyAndTheOriginalClient)
{
    EntradaHistoricoFatura e;
    e.agora = QDateTime(QDate(2026, 4, 1), QTime(9, 30));
    e.usuario = "ANA";
    e.moeda = "R$";
    EXPECT_EQ(HistoricoGeracaoFatura(e), "Faturado em 01/04/2026 09:30:00 por ANA");
    e.moeda = "USD";
    EXPECT_EQ(HistoricoGeracaoFatura(e), "Faturado usando USD em 01/04/2026 09:30:00 por ANA");
    e.multiplasMoedas = e.converte = true;
    e.moedaDestino = "EUR";
    e.dataCambio = QDate(2026, 3, 31);
    e.outroCliente = true;
    e.clienteFicha = "C1";
    e.nomeClienteFicha = "Um";
    e.clienteFatura = "C2";
    EXPECT_EQ(HistoricoGeracaoFatura(e), "Faturado usando EUR com a cotação da data 31/03/2026 em 01/04/2026 09:30:00 por ANA"
                                         "\r\nFTs originais pertencem ao cliente C1 - Um");
}

LAVRIX_INSTANTIATE_DB_TEST(GeracaoFatura);

} // namespace
} // namespace lavrix::test
