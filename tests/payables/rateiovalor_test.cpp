// The apportionment by value, the contract shares' rule and the expenses of
// apportionment lines: the arithmetic as tables, the writes on both
// engines (formulas over one record and over a list with their payments,
// deleting lines with the time sheets they held, rescaling), and the
// expense generated, saved over another user's change, billed, and kept in
// step with its line.
#include "core/datamodule/tdatam_ger.h"
#include "payables/data/debitesrateio.h"
#include "payables/data/rateioscusteio.h"
#include "payables/rules/debiterateio.h"
#include "payables/rules/rateiocontrato.h"
#include "payables/rules/rateiovalor.h"
#include "payablesfixture.h"

#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::payables;

namespace {

// Dereferences the parse result unchecked, so literals must be valid dot-decimal numbers.
Currency rv(const char* t)
{
    return *Currency::parse(QString::fromLatin1(t));
}

// Four decimals keep differences below a cent visible, so one string comparison checks both the
// values and their order.
QString juntaValores(const QList<Currency>& l)
{
    QStringList t;
    for (Currency c : l) t << c.toString(4);
    return t.join(' ');
}

TEST(RateioValorRegras, FormulaSharesLeaveTheRemainderToTheLastDetail)
{
    struct Caso {
        QList<Currency> percentuais;
        const char* valor;
        const char* esperado;
    };
    // The last share is the value less the earlier ones, whatever its own percentage: a lone 90 %
    // takes all of 1000, and 40 % after 50 % gets 500. On 0.01 the first half, 0.005, rounds up to
    // 0.01 and leaves the last with zero.
    const QList<Caso> casos{
        {{rv("33.33"), rv("33.33"), rv("33.33")}, "100", "33.3300 33.3300 33.3400"},
        {{rv("90")}, "1000", "1000.0000"},
        {{rv("50"), rv("40")}, "1000", "500.0000 500.0000"},
        {{rv("50"), rv("50")}, "0.01", "0.0100 0.0000"},
    };
    for (const Caso& c : casos) EXPECT_EQ(juntaValores(alocaFormula(c.percentuais, rv(c.valor))), c.esperado) << c.valor;
}

TEST(RateioValorRegras, RescalingKeepsFourDecimalsAndGivesTheShortfallToTheLast)
{
    struct Caso {
        QList<Currency> valores;
        const char* novo;
        const char* esperado;
    };
    // Shares keep four decimals here: 1/3 gives 0.3333 twice and the last takes 0.3334. When the
    // old values add up to zero there is no proportion, and the whole new value goes to the last
    // line.
    const QList<Caso> casos{
        {{Currency(1), Currency(1), Currency(1)}, "1", "0.3333 0.3333 0.3334"},
        {{Currency(100), Currency(200)}, "100", "33.3333 66.6667"},
        {{Currency(0), Currency(0)}, "50", "0.0000 50.0000"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(juntaValores(recalculaSemArredondar(c.valores, rv(c.novo))), c.esperado) << c.novo;
}

TEST(RateioValorRegras, ContractSharesMustMatchTheRecordToTwoDecimals)
{
    struct Caso {
        const char* soma;
        bool recusado;
    };
    // A sum of zero passes, so a record without shares is not refused. 1000.004 passes because it
    // equals 1000.00 at two decimals, while a whole cent either way is refused.
    for (const Caso& c : {Caso{"999.99", true}, Caso{"1000", false}, Caso{"0", false}, Caso{"1000.004", false},
                          Caso{"1000.01", true}})
        EXPECT_EQ(fechamentoContratoRecusado(rv(c.soma), Currency(1000), 0), c.recusado) << c.soma;
}

TEST(RateioValorRegras, ProposedExpenseValueTakesTheSurcharge)
{
    // The surcharge is a percentage added on top: 200 + 10 % of 200 = 220.
    EXPECT_EQ(valorPropostoDebite(Currency(200), Currency(10)), Currency(220));
    EXPECT_EQ(valorPropostoDebite(Currency(200), Currency(0)), Currency(200));
    EXPECT_EQ(textoPercentualValor(rv("33.33"), Currency(100)), QStringLiteral("33,33 %"));
    EXPECT_EQ(textoPercentualValor(Currency(0), Currency(100)), QStringLiteral("0,00 %"));
    // A zero base yields the zero text instead of a division by zero.
    EXPECT_EQ(textoPercentualValor(Currency(10), Currency(0)), QStringLiteral("0,00 %"));
}

// Seeds three cost sectors and one formula, and adds short helpers for lines and time sheets.
// Throughout, modo 0 means the record itself and modo 1 one of its payments. The tests are
// parameterised, so each runs once per database engine.
class RateioValorTest : public test::PayablesTest {
protected:
    void SetUp() override
    {
        PayablesTest::SetUp();
        // The descriptions matter: the refusal for a sector already taken quotes the name
        // "Trabalhista".
        db().exec("INSERT INTO Rirod_Setor (Codigo, Descricao, Ativo) VALUES ('S1', 'Cível', 1), ('S2', 'Trabalhista', 1), "
                  "('S3', 'Tributário', 1)");
        formula = db().scalar("INSERT INTO Rirod_Rateio (Descricao, Status_Rate, Tipo_Rate) VALUES ('Terços', '1', 'Ambos') "
                              "RETURNING Ident_Rate")
                      .toInt();
        // Three details of 33.33 add up to 99.99 on purpose, so applying the formula leaves a
        // remainder for the last sector to take.
        for (const char* setor : {"S1", "S2", "S3"})
            db().exec("INSERT INTO Rirod_Rateio_Det (Ident_Rate, Setor, Percentual) VALUES (:f, :s, 33.33)",
                      {{"f", formula}, {"s", setor}});
    }
    // Dereferences the result unchecked, so the record or payment must already exist.
    OrigemRateio origem(int modo, int id) { return *LeOrigemRateio(db(), modo, id); }
    // Renders the stored lines as text such as "S1 33.3300 | S2 66.6700"; no lines give an empty
    // string.
    QString linhas(int modo, int origem)
    {
        QStringList l;
        for (const LinhaRateioCusteio& x : LinhasRateio(db(), modo, origem)) l << x.setor + ' ' + x.valor.toString(4);
        return l.join(" | ");
    }
    // Reads the column straight from the table of the record or payment, bypassing the functions
    // under test.
    int identRate(int modo, int id)
    {
        return db()
            .scalar(modo == 1 ? "SELECT Ident_Rate FROM Rirod_ContPrBx WHERE B_Ident = :k"
                              : "SELECT Ident_Rate FROM Rirod_ContaPR WHERE Cpr_ident = :k",
                    {{"k", id}})
            .toInt();
    }
    // Id 0 makes it a new line. The returned key is what tests need to address that line later.
    int linha(int modo, int origem, const char* setor, const char* valor, int tipoCusteio = 0, const char* cod = "")
    {
        return GravaLinhaRateio(db(), modo, origem, {0, setor, {}, {}, tipoCusteio, cod, reais(valor)});
    }
    // A time sheet tied to the record and to a sector. Its history starts empty, so a test can
    // check the beginning of a note written there.
    int ficha(int cpr, const char* setor)
    {
        return db().scalar("INSERT INTO Rirod_FichaT (Advogado, Setor, Status, Cpr_Ident_Fixa, Hist) "
                           "VALUES ('ANA', :s, 1, :c, '') RETURNING Numero",
                           {{"s", setor}, {"c", cpr}})
            .toInt();
    }
    int formula = 0;
};

TEST_P(RateioValorTest, ALineIsRefusedWithoutSectorOrValueAndOnASectorTaken)
{
    const int r = cpr("S1", "100");
    linha(0, r, "S2", "40");
    const OrigemRateio o = origem(0, r);
    struct Caso {
        const char* setor;
        const char* anterior;
        const char* valor;
        QString recusa;
    };
    // S2 already holds 40 of the 100. A taken sector is refused unless it is the line's own
    // previous sector, as in the fourth case, and 60 on S1 fits the remainder exactly. The message
    // is compared in full, trailing space included.
    const QList<Caso> casos{
        {"", "", "10", QString::fromUtf8(MsgSelecioneSetor)},
        {"S1", "", "0", QString::fromUtf8(MsgSemValor)},
        {"S2", "", "10", QStringLiteral("Já existe um lançamento para o setor de custo Trabalhista ")},
        {"S2", "S2", "10", {}},
        {"S1", "", "60", {}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(verificaLinhaValor(db(), o, 0, c.setor, c.anterior, reais(c.valor)), c.recusa) << c.setor;
}

TEST_P(RateioValorTest, TheGeneralFormulaOverTenRecordsRebuildsThemAndTheirPayments)
{
    QList<int> registros;
    QList<int> baixas;
    // Each record starts with its whole value on S1 and has a payment of 50, also on S1. The
    // formula must replace these lines, since leaving them would show a second S1 in the results.
    for (int i = 0; i < 10; ++i) {
        const int r = cpr("S1", "100");
        linha(0, r, "S1", "100");
        registros << r;
        baixas << baixa(r, "S1", "50", 0);
        linha(1, baixas.last(), "S1", "50");
    }
    // The note on the freed time sheet names the document, so the number has to be set before the
    // formula runs.
    db().exec("UPDATE Rirod_ContaPR SET Numdoc = 'DOC-0' WHERE Cpr_ident = :c", {{"c", registros[0]}});
    // Tied to the S1 line that the rebuild deletes, which makes the unlinking observable.
    const int f = ficha(registros[0], "S1");
    AplicaFormulaValor(db(), origem(0, registros[0]), formula, true, registros, "U1", dia(5));
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(linhas(0, registros[i]), "S1 33.3300 | S2 33.3300 | S3 33.3400");
        // Payment lines follow the record's in proportion: 33.33 * 50 / 100 = 16.665 rounds up to
        // 16.67 twice, and the last takes 50 - 33.34 = 16.66.
        EXPECT_EQ(linhas(1, baixas[i]), "S1 16.6700 | S2 16.6700 | S3 16.6600");
        // Ident_Rate works as a mark that lines exist, not as the formula's key: rescaling tests
        // reach 1 without a formula, and deleting a payment's last line brings it back to 0.
        EXPECT_EQ(identRate(0, registros[i]), 1);
        EXPECT_EQ(identRate(1, baixas[i]), 1);
    }
    // The deleted S1 line freed its sheet, named by the record's NumDoc.
    EXPECT_TRUE(db().scalar("SELECT Cpr_Ident_Fixa FROM Rirod_FichaT WHERE Numero = :n", {{"n", f}}).isNull());
    EXPECT_TRUE(db().scalar("SELECT Hist FROM Rirod_FichaT WHERE Numero = :n", {{"n", f}})
                    .toString()
                    .startsWith(QStringLiteral("Ficha tempo desvinculada da CPR DOC-0 em ")));
}

TEST_P(RateioValorTest, AFormulaWithoutTheGeneralFlagOnlyAppendsLines)
{
    const int r = cpr("S1", "100");
    const int b = baixa(r, "S1", "50", 0);
    // Without the flag and with an empty list only the given record is written, so its payment
    // stays without lines.
    AplicaFormulaValor(db(), origem(0, r), formula, false, {}, "U1", dia(5));
    EXPECT_EQ(linhas(0, r), "S1 33.3300 | S2 33.3300 | S3 33.3400");
    EXPECT_EQ(linhas(1, b), "");
}

TEST_P(RateioValorTest, DeletingAPaymentsLinesTouchesNoTimeSheet)
{
    const int r = cpr("S1", "100");
    const int b = baixa(r, "S1", "100", 0);
    linha(1, b, "S1", "60");
    const int ultima = linha(1, b, "S2", "40");
    // Sets the mark explicitly, so the two deletions below start from 1.
    DefineIdentRate(db(), 1, b, 1);
    // The sheet belongs to the record and sector S1, the sector of a payment line deleted below,
    // so a wrong unlinking would show.
    const int f = ficha(r, "S1");
    const OrigemRateio o = origem(1, b);
    ApagaLinhaValor(db(), o, LinhasRateio(db(), 1, b).first(), "U1", dia(5));
    // The S2 line remains, so the mark must stay; it drops to 0 once that line goes too.
    EXPECT_EQ(identRate(1, b), 1);
    ApagaLinhaValor(db(), o, {ultima, "S2", {}, {}, 0, {}, Currency(40)}, "U1", dia(5));
    EXPECT_EQ(identRate(1, b), 0);
    // Puts a line back, so that deleting all has something to remove.
    linha(1, b, "S1", "100");
    ASSERT_TRUE(ApagaTodasValor(db(), o, "U1", dia(5)));
    EXPECT_EQ(linhas(1, b), "");
    // Still linked after three deletions on the payment; only the deletion of the record's own
    // lines below frees it.
    EXPECT_EQ(db().scalar("SELECT Cpr_Ident_Fixa FROM Rirod_FichaT WHERE Numero = :n", {{"n", f}}).toInt(), r);
    // A record's: the sheets of its sectors are freed.
    linha(0, r, "S1", "100");
    ASSERT_TRUE(Apaga_todas(db(), 0, r));
    EXPECT_EQ(linhas(0, r), "");
    EXPECT_TRUE(db().scalar("SELECT Cpr_Ident_Fixa FROM Rirod_FichaT WHERE Numero = :n", {{"n", f}}).isNull());
}

TEST_P(RateioValorTest, RescalingAndPaymentsFollowTheRecordsLines)
{
    const int r = cpr("S1", "300");
    linha(0, r, "S1", "100");
    linha(0, r, "S2", "200");
    const int b = baixa(r, "S1", "30", 0);
    // From 300 to 100 each line keeps its proportion: 100 becomes 33.3333 and the last takes
    // 66.6667.
    RecalculaRateioValor(db(), r, 0, Currency(100));
    EXPECT_EQ(linhas(0, r), "S1 33.3333 | S2 66.6667");
    // Runs after the rescaling because it works from the record's lines: for the payment of 30, S1
    // gets 33.3333 * 30 / 100 = 9.99999, stored as 10.0000. The payment had no lines before, so
    // they are created and the mark set.
    AtualizaBaixasValor(db(), r, Currency(100));
    EXPECT_EQ(linhas(1, b), "S1 10.0000 | S2 20.0000");
    EXPECT_EQ(identRate(1, b), 1);
}

// Adds a payable of 200 whose single line is charged to a folder, the starting point for
// generating an expense. Base set-up must run first, since the line uses sector S1.
class DebiteRateioTest : public RateioValorTest {
protected:
    void SetUp() override
    {
        RateioValorTest::SetUp();
        // Two different surcharges, 10 and 25, let a test tell which entry type was used.
        db().exec("INSERT INTO Rirod_Tipolan (Codigo, Descricao, Tipo, Perc_Encargos) VALUES "
                  "('DESP', 'Despesas', 'P', 10), ('OUTRA', 'Outra', 'P', 25)");
        // The line carries just the folder code; the expense's client C2 is found through this row
        // and differs from the payable's own F1.
        db().exec("INSERT INTO Rirod_Pastas (Numero, Codigo, Codigo_Comp, Cliente, Descricao) VALUES (1, '1', 'P-1', 'C2', 'Pasta um')");
        // Document type and number reappear as "NF-77" in the expense's history, and the entry
        // date becomes the expense's date.
        pagar = payables::InsereCPR(db(), {{"Tipodoc", "NF"},
                                           {"Numdoc", "77"},
                                           {"Cliente", "F1"},
                                           {"Tipo", "P"},
                                           {"Tipolan", "DESP"},
                                           {"Centro", "S1"},
                                           {"Valor", 200},
                                           {"Valor_Or", 200},
                                           {"Valor_pg", 0},
                                           {"Moeda", "R$"},
                                           {"Status", 2},
                                           {"Ident_Rate", 0},
                                           {"Dt_Digit", dia(3)}});
        linhaPasta = linha(0, pagar, "S1", "200", 2, "P-1");
    }
    // Only the value varies between tests; the other choices stay fixed.
    EscolhaDebite escolha(const char* valor) { return {"TD1", "ANA", false, reais(valor)}; }
    int pagar = 0;
    int linhaPasta = 0;
};

TEST_P(DebiteRateioTest, OnlyAPayablesLinesChargedToAClientOrFolderTakeAnExpense)
{
    OrigemRateio p = origem(0, pagar);
    struct Caso {
        const char* tipo;
        int tipoCusteio;
        int id;
        bool aceita;
    };
    // Custeio types 1 and 2 qualify, 3 and 4 do not. A receivable is refused, and so is id 0, a
    // line not saved yet.
    for (const Caso& c : {Caso{"P", 1, 5, true}, Caso{"P", 2, 5, true}, Caso{"P", 3, 5, false}, Caso{"P", 4, 5, false},
                          Caso{"R", 1, 5, false}, Caso{"P", 1, 0, false}}) {
        // Changes the local copy alone; the stored record stays a payable.
        p.tipo = QString::fromLatin1(c.tipo);
        EXPECT_EQ(linhaAceitaDebite(p, {c.id, "S1", {}, {}, c.tipoCusteio, "X", Currency(1)}), c.aceita)
            << c.tipo << c.tipoCusteio << c.id;
    }
}

TEST_P(DebiteRateioTest, AGeneratedExpenseIsLinkedAuditedAndNumberedByItsInsert)
{
    const OrigemRateio o = origem(0, pagar);
    const LinhaRateioCusteio l = LinhasRateio(db(), 0, pagar).first();
    const int n = GeraDebiteRateio(db(), o, l, Currency(200), escolha("220"), Currency(220), "U1", dia(5));
    // Looks the expense up through the line's key, which proves the link as well as the expense
    // itself.
    const std::optional<DebiteRateio> d = LeDebiteLinha(db(), 0, linhaPasta);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->numero, n);
    EXPECT_EQ(d->cliente, "C2");
    EXPECT_EQ(d->pasta, "P-1");
    EXPECT_EQ(d->valorT, Currency(220));
    EXPECT_EQ(d->hist, QStringLiteral("Debite inserido em 05/03/2026 00:00:00 através do rateio da CPR: NF-77 Id: %1 por U1")
                           .arg(pagar));
    // The date is the payable's entry date, day 3, not day 5 on which the expense was generated.
    EXPECT_EQ(db().scalar("SELECT Data FROM Rirod_Debite WHERE Numero = :n", {{"n", n}}).toDateTime(), dia(3));
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'TRatCPR' AND Operacao = 'InsDebite' "
                          "AND Par2 = :n",
                          {{"n", QString::number(n)}})
                  .toInt(),
              1);
    // A second user generating at the same time takes another number.
    db::Database outro = secondConnection();
    // Uses a separate connection on the same line, so the number cannot come from state held by
    // the first one.
    const int n2 = GeraDebiteRateio(outro, o, l, Currency(200), escolha("200"), Currency(200), "U2", dia(5));
    EXPECT_NE(n2, n);
    EXPECT_EQ(db().scalar("SELECT COUNT(DISTINCT Numero) FROM Rirod_Debite").toInt(), 2);
}

TEST_P(DebiteRateioTest, ThePaymentsSurchargeIsItsRecordsEntryType)
{
    const int b = baixa(pagar, "S1", "100", 0);
    // Gives the payment a type with 25 %, yet its record's 10 % must win as long as the link to
    // the record holds.
    db().exec("UPDATE Rirod_ContPrBx SET Tipolan = 'OUTRA' WHERE B_Ident = :b", {{"b", b}});
    EXPECT_EQ(PercEncargosOrigem(db(), 1, b), Currency(10));
    EXPECT_EQ(PercEncargosOrigem(db(), 0, pagar), Currency(10));
    // With no record to refer to, the payment's own entry type counts.
    db().exec("UPDATE Rirod_ContPrBx SET Ident_Cpr = 0 WHERE B_Ident = :b", {{"b", b}});
    EXPECT_EQ(PercEncargosOrigem(db(), 1, b), Currency(25));
    db().exec("UPDATE Rirod_ContaPR SET Tipolan = NULL WHERE Cpr_ident = :c", {{"c", pagar}});
    // No entry type means no percentage at all, an empty result distinct from a surcharge of zero.
    EXPECT_FALSE(PercEncargosOrigem(db(), 0, pagar));
}

TEST_P(DebiteRateioTest, SavingRefusesAnotherUsersChangeAndABilledExpense)
{
    const OrigemRateio o = origem(0, pagar);
    GeraDebiteRateio(db(), o, LinhasRateio(db(), 0, pagar).first(), Currency(200), escolha("220"), Currency(220), "U1", dia(5));
    // Saving compares this copy with the stored row, so the change made next through another
    // connection makes it stale.
    const DebiteRateio lido = *LeDebiteLinha(db(), 0, linhaPasta);
    secondConnection().exec("UPDATE Rirod_Debite SET ValorT = 1 WHERE Numero = :n", {{"n", lido.numero}});
    EXPECT_EQ(GravaDebiteRateio(db(), o, lido, escolha("300"), "U1", dia(6)), GravacaoDebite::AlteradoPorOutro);
    // A fresh read is required before saving again; with it the same choice goes through.
    DebiteRateio relido = *LeDebiteLinha(db(), 0, linhaPasta);
    EXPECT_EQ(GravaDebiteRateio(db(), o, relido, escolha("300"), "U1", dia(6)), GravacaoDebite::Gravado);
    relido = *LeDebiteLinha(db(), 0, linhaPasta);
    EXPECT_EQ(relido.valorUnitarioCliente, Currency(300));
    EXPECT_TRUE(relido.hist.startsWith(QStringLiteral("Debite alterado em ")));
    db().exec("UPDATE Rirod_Debite SET Status = 1 WHERE Numero = :n", {{"n", relido.numero}});
    // Read again so that the copy is current and the refusal comes from the billed status, not
    // from a detected change.
    relido = *LeDebiteLinha(db(), 0, linhaPasta);
    EXPECT_EQ(GravaDebiteRateio(db(), o, relido, escolha("400"), "U1", dia(6)), GravacaoDebite::Faturado);
}

TEST_P(DebiteRateioTest, AChangedLineCarriesIntoItsExpenseOrDeletesIt)
{
    const OrigemRateio o = origem(0, pagar);
    const LinhaRateioCusteio antes = LinhasRateio(db(), 0, pagar).first();
    const int n = GeraDebiteRateio(db(), o, antes, Currency(200), escolha("220"), Currency(220), "U1", dia(5));
    LinhaRateioCusteio depois = antes;
    depois.valor = Currency(150);
    // The expense takes 150 as it stands: neither the chosen 220 nor the 10 % surcharge is applied
    // again.
    AcompanhaLinhaDebite(db(), o, antes, depois, Currency(150));
    EXPECT_EQ(LeDebiteRateio(db(), n)->valorT, Currency(150));
    // Type 3 cannot carry an expense, so following the line now means deleting the expense
    // together with its association row.
    depois.tipoCusteio = 3;
    depois.codCusteio = "ANA";
    EXPECT_TRUE(debiteSeraExcluido(depois));
    AcompanhaLinhaDebite(db(), o, antes, depois, Currency(150));
    EXPECT_FALSE(LeDebiteRateio(db(), n));
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_Debite_Assoc WHERE Cod_Debite = :n", {{"n", n}}).toInt(), 0);
}

// GoogleTest runs TEST_P bodies only for suites that are instantiated, and a derived fixture needs
// its own line.
LAVRIX_INSTANTIATE_DB_TEST(RateioValorTest);
LAVRIX_INSTANTIATE_DB_TEST(DebiteRateioTest);

} // namespace
