// The apportionment routines on both engines: deleting every line (with
// the time sheets freed, the payments' lines gone and a billed expense
// refusing), one line's data, the copy of a record's lines to its payments
// and commissions, and the rescaling of stored lines.
#include "core/datamodule/tdatam_ger.h"
#include "payables/data/rateioscusteio.h"
#include "payables/rules/rotinasrateio.h"
#include "payablesfixture.h"
#include "support/scriptedprompts.h"

#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::payables;

namespace {

class RotinasRateioTest : public test::PayablesTest {
protected:
    void SetUp() override
    {
        PayablesTest::SetUp();
        registro = cpr("S1", "1000");
        linhaS1 = linha(0, registro, "S1", "333.33");
        linhaS2 = linha(0, registro, "S2", "666.67");
        db().exec("UPDATE Rirod_ContaPR SET Ident_Rate = 1 WHERE Cpr_ident = :c", {{"c", registro}});
    }

    int linha(int modo, int origem, const char* setor, const char* valor)
    {
        return GravaLinhaRateio(db(), modo, origem, {0, setor, {}, {}, 0, {}, reais(valor)});
    }
    OrigemRateio origem(int modo, int id) { return *LeOrigemRateio(db(), modo, id); }
    QString valores(const char* tabela, int origem)
    {
        QStringList l;
        db::Query q = db().select(QStringLiteral("SELECT Setor, Valor_R FROM %1 WHERE Rateio_Or = :o ORDER BY Setor")
                                      .arg(QLatin1String(tabela)),
                                  {{"o", origem}});
        while (q.next()) l << q.text("Setor") + ' ' + q.money("Valor_R").toString(4);
        return l.join(" | ");
    }
    int auditoria(const char* arquivo, const char* operacao)
    {
        return scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = :a AND Operacao = :o",
                      {{"a", arquivo}, {"o", operacao}})
            .toInt();
    }
    QVariant scalar(const char* sql, const db::Params& p = {}) { return db().scalar(QString::fromUtf8(sql), p); }
    // An expense generated from a line of the record.
    void debite(int numero, int linhaRateio, int status)
    {
        db().exec("INSERT INTO Rirod_Debite (Numero, Cliente, Advogado, Data, DebPago, Status, Valor_Adv, ValorT) "
                  "VALUES (:n, 'C1', 'ANA', :d, 'N', :s, 10, 10)",
                  {{"n", numero}, {"d", dia(1)}, {"s", status}});
        db().exec("INSERT INTO Rirod_Debite_Assoc (Cod_Debite, Cpr_Ident, Ident_Rat_Cpr) VALUES (:n, :c, :l)",
                  {{"n", numero}, {"c", registro}, {"l", linhaRateio}});
    }
    // A time sheet held by the record, with its history row.
    int ficha(const char* setor, int status, bool faturada)
    {
        const int n = db().scalar("INSERT INTO Rirod_FichaT (Advogado, Setor, Status, Cpr_Ident_Fixa, Hist) "
                                  "VALUES ('ANA', :s, :st, :c, 'antes') RETURNING Numero",
                                  {{"s", setor}, {"st", status}, {"c", registro}})
                          .toInt();
        db().exec("INSERT INTO Rirod_RateioCPRFT_Hist (cpr_ident, numero_ft, usuario, cancelado) VALUES (:c, :n, 'U1', 0)",
                  {{"c", registro}, {"n", n}});
        if (faturada)
            db().exec("INSERT INTO Rirod_Faturamento_Assoc (Cpr_Ident, Num_FichaT) VALUES (99, :n)", {{"n", n}});
        return n;
    }
    QString estadoFicha(int n)
    {
        db::Query q = db().select("SELECT Status, Cpr_Ident_Fixa, Hist FROM Rirod_FichaT WHERE Numero = :n", {{"n", n}});
        if (!q.next()) return {};
        return QString::number(q.toInt("Status")) + (q.value("Cpr_Ident_Fixa").isNull() ? " livre" : " presa")
               + (q.text("Hist").contains(QStringLiteral("Ficha tempo desvinculada da CPR %1 em ").arg(registro))
                      ? " anotada"
                      : "");
    }

    test::ScriptedPrompts prompts;
    int registro = 0, linhaS1 = 0, linhaS2 = 0;
};

TEST_P(RotinasRateioTest, DeletingEveryLineFreesTheTimeSheetsAndThePaymentsLines)
{
    const int pagamento = baixa(registro, "S1", "250", 1);
    ASSERT_EQ(valores("Rirod_Rateio_CB_Setor", pagamento), "S1 83.3325 | S2 166.6675");
    debite(61, linhaS1, 0);
    const int emFatura = ficha("S1", 0, true);
    const int faturada = ficha("S2", 2, false);
    const int livre = ficha("S2", 3, false);

    prompts.answer(ui::Answer::Yes);
    prompts.answer(ui::Answer::Yes);
    EXPECT_EQ(ApagaTodosRateios(db(), origem(0, registro), true), ResultadoApagaTodos::Apagado);
    EXPECT_EQ(prompts.records().at(0).text, QString::fromUtf8(MsgConfirmaApagarTodos));
    EXPECT_EQ(prompts.records().at(1).text, perguntaFichasTodos());

    EXPECT_EQ(valores("Rirod_Rateio_CPR_Setor", registro), "");
    EXPECT_EQ(valores("Rirod_Rateio_CB_Setor", pagamento), "");
    EXPECT_EQ(scalar("SELECT Ident_Rate FROM Rirod_ContPrBx WHERE B_Ident = :b", {{"b", pagamento}}).toInt(), 1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Debite WHERE Numero = 61").toInt(), 0);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Debite_Assoc").toInt(), 0);
    EXPECT_EQ(estadoFicha(emFatura), "1 livre anotada");
    EXPECT_EQ(estadoFicha(faturada), "2 livre anotada");
    EXPECT_EQ(estadoFicha(livre), "0 livre anotada");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_RateioCPRFT_Hist WHERE cancelado = 1 AND usuariocancelado = 'U1' "
                     "AND datacancelado IS NOT NULL")
                  .toInt(),
              3);
    EXPECT_EQ(auditoria("TRatCPR", "DelAllDeb"), 1);
    EXPECT_EQ(auditoria("TRatCPR", "DelAll"), 1);
}

TEST_P(RotinasRateioTest, ABilledExpenseRefusesASilentDeleteAndDeletesNothing)
{
    debite(62, linhaS2, 1);
    ficha("S2", 0, false);
    EXPECT_EQ(ApagaTodosRateios(db(), origem(0, registro), false), ResultadoApagaTodos::DebiteFaturado);
    EXPECT_TRUE(prompts.records().isEmpty());
    EXPECT_EQ(auditoria("TRatCPR", "ErroDebFat"), 1);
    EXPECT_EQ(valores("Rirod_Rateio_CPR_Setor", registro), "S1 333.3300 | S2 666.6700");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Debite_Assoc").toInt(), 1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_FichaT WHERE Cpr_Ident_Fixa IS NOT NULL").toInt(), 1);
    // Refusing the time-sheet question also deletes nothing.
    db().exec("UPDATE Rirod_Debite SET Status = 0");
    prompts.answer(ui::Answer::No);
    EXPECT_EQ(ApagaTodosRateios(db(), 0, registro, false), ResultadoApagaTodos::Desistiu);
    EXPECT_EQ(valores("Rirod_Rateio_CPR_Setor", registro), "S1 333.3300 | S2 666.6700");
}

TEST_P(RotinasRateioTest, AFailedDeleteTellsTheUserAndUndoesTheRoutine)
{
    debite(64, linhaS1, 0);
    // A row elsewhere still points to a line: its delete fails.
    db().exec("CREATE TABLE Teste_Trava_Rateio (Linha INTEGER REFERENCES Rirod_Rateio_CPR_Setor (Ident_Rat))");
    db().exec("INSERT INTO Teste_Trava_Rateio (Linha) VALUES (:l)", {{"l", linhaS2}});
    prompts.answer(ui::Answer::Yes);
    EXPECT_EQ(ApagaTodosRateios(db(), origem(0, registro), false), ResultadoApagaTodos::Erro);
    EXPECT_EQ(prompts.lastText(), QString::fromUtf8(MsgErroApagar));
    EXPECT_EQ(valores("Rirod_Rateio_CPR_Setor", registro), "S1 333.3300 | S2 666.6700");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Debite WHERE Numero = 64").toInt(), 1);
    EXPECT_EQ(auditoria("TRatCPR", "DelAllDeb"), 0);
}

TEST_P(RotinasRateioTest, OneDeletedLineFreesOnlyItsSectorsTimeSheets)
{
    debite(63, linhaS1, 0);
    const int s1 = ficha("S1", 0, false);
    const int s2 = ficha("S2", 0, false);
    {
        db::Transaction t(db());
        LinhaRateioCusteio l{linhaS1, "S1", {}, {}, 0, {}, reais("333.33")};
        ApagaDadosLinhaRateio(db(), origem(0, registro), l, "U1", dia(5));
        ApagaLinhaRateio(db(), 0, linhaS1);
        t.commit();
    }
    EXPECT_EQ(estadoFicha(s1), "0 livre anotada");
    EXPECT_EQ(estadoFicha(s2), "0 presa");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Debite WHERE Numero = 63").toInt(), 0);
    EXPECT_EQ(valores("Rirod_Rateio_CPR_Setor", registro), "S2 666.6700");
    EXPECT_EQ(auditoria("TRatCPR", "DelDebite"), 1);
    EXPECT_EQ(auditoria("TRatCPR", "Delete"), 1);
}

TEST_P(RotinasRateioTest, PropagationReachesPaymentsAndCommissions)
{
    const int pagamento = baixa(registro, "S1", "250", 0);
    EXPECT_EQ(valores("Rirod_Rateio_CB_Setor", pagamento), "");
    const int comissao = cpr("S9", "100");
    db().exec("UPDATE Rirod_ContaPR SET Tipodoc = 'COM', Tipo = 'P', Origem_Cpr = :r WHERE Cpr_ident = :c",
              {{"r", registro}, {"c", comissao}});
    const int pagamentoComissao = baixa(comissao, "S9", "40", 0);

    PropagaRateio(db(), registro, true, true);
    EXPECT_EQ(valores("Rirod_Rateio_CB_Setor", pagamento), "S1 83.3325 | S2 166.6675");
    EXPECT_EQ(valores("Rirod_Rateio_CPR_Setor", comissao), "S1 33.3330 | S2 66.6670");
    EXPECT_EQ(valores("Rirod_Rateio_CB_Setor", pagamentoComissao), "S1 13.3332 | S2 26.6668");
    for (const auto& [tabela, chave, id] : {std::tuple{"Rirod_ContPrBx", "B_Ident", pagamento},
                                            std::tuple{"Rirod_ContaPR", "Cpr_ident", comissao},
                                            std::tuple{"Rirod_ContPrBx", "B_Ident", pagamentoComissao}})
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT Ident_Rate FROM %1 WHERE %2 = :k").arg(tabela, chave), {{"k", id}}).toInt(),
                  1)
            << tabela;

    // A record without lines takes them away again.
    ApagaLinhasOrigem(db(), 0, registro);
    PropagaRateio(db(), registro, false, true);
    EXPECT_EQ(scalar("SELECT Ident_Rate FROM Rirod_ContPrBx WHERE B_Ident = :b", {{"b", pagamento}}).toInt(), 0);
}

TEST_P(RotinasRateioTest, RescalingFollowsTheRetentionRounding)
{
    db().exec("DELETE FROM Rirod_Rateio_CPR_Setor");
    for (const char* setor : {"S1", "S2", "S3"}) linha(0, registro, setor, setor[1] == '3' ? "333.34" : "333.33");
    db().exec("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroInt) VALUES ('TruncRetencoesImpostos', 2)");
    core::datamGer().AtualizarParametros();
    RecalculaRateio(db(), registro, 0, reais("1000.01"));
    EXPECT_EQ(valores("Rirod_Rateio_CPR_Setor", registro), "S1 333.3300 | S2 333.3300 | S3 333.3500");
    db().exec("UPDATE Rirod_Parametros SET ParametroInt = 0 WHERE SiglaParametro = 'TruncRetencoesImpostos'");
    core::datamGer().AtualizarParametros();
    RecalculaRateio(db(), registro, 0, reais("2000"));
    EXPECT_EQ(SomaRateio(db(), 0, registro), reais("2000"));
}

LAVRIX_INSTANTIATE_DB_TEST(RotinasRateioTest);

} // namespace
