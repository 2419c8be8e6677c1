// What keeps a payable/receivable consistent around its save, on both
// engines: a renumbered invoice renames what it billed inside the save's
// transaction (a failure undoes it), a new receivable's commissions, the
// value check, the value-field rules, the retentions compared and those of
// an apportioned copy, and the apportionment labels.
#include "payables/data/exclusaocpr.h"
#include "payables/rules/edicaocpr.h"
#include "payables/rules/valorescpr.h"
#include "payables/rules/verificagravacaocpr.h"
#include "payablesfixture.h"
#include "support/scriptedprompts.h"

#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::payables;

namespace {

// The parse result is dereferenced without a check, so the text must be a valid amount. The
// literals here put a dot before the cents, as in 899.99.
Currency cprReais(const char* t) { return *Currency::parse(QString::fromLatin1(t)); }

class ConsistenciaCPRTest : public test::PayablesTest {
protected:
    // The base fixture runs first because it prepares the database that the inserts below write
    // to. The rows added are the ones novo() points at: entry types HON and DESP, sector S1 and
    // customer C1.
    void SetUp() override
    {
        PayablesTest::SetUp();
        // Any rows already under these two codes go first, so the insert that follows cannot meet
        // them.
        db().exec("DELETE FROM Rirod_Tipolan WHERE Codigo IN ('HON', 'DESP')");
        db().exec("INSERT INTO Rirod_Tipolan (Codigo, Descricao, Tipo) VALUES ('HON', 'Honorários', 'R'), "
                  "('DESP', 'Despesas', 'P')");
        db().exec("INSERT INTO Rirod_Setor (Codigo, Descricao, Ativo) VALUES ('S1', 'Cível', 1)");
        db().exec("INSERT INTO Rirod_CliFor (Codigo, Razao, Status, TipoCF, RetemFor, Ing) VALUES "
                  "('C1', 'Cliente', 'Ativo', 'C', 0, 0)");
    }
    // Builds a record in memory only; nothing is stored until a save. Only valor is filled among
    // the amounts, and the callers vary the kind and the number.
    static RegistroCPR novo(const char* tipo = "R", const char* numero = "100")
    {
        RegistroCPR r;
        r.tipo = tipo;
        r.tipodoc = "FAT";
        r.numdoc = numero;
        r.cliente = "C1";
        r.centro = "S1";
        // The first character decides: "R" takes HON, anything else takes DESP, which agrees with
        // the Tipo stored for each code in SetUp.
        r.tipolan = *tipo == 'R' ? "HON" : "DESP";
        r.moeda = "R$";
        r.dtDigit = r.dtAceite = r.dtVencim = r.dtProgr = dia(10);
        r.valor = Currency(1000);
        return r;
    }
    // Supplies what a save asks of its surroundings: each right is granted, retentions come back
    // as a default result, and commission requests are recorded instead of carried out. The
    // commission callback holds this, so a context must not outlive its test.
    ContextoGravacaoCPR contexto(bool inserindo)
    {
        ContextoGravacaoCPR c;
        c.inserindo = inserindo;
        c.usuario = "U1";
        c.agora = dia(10);
        c.acesso = [](const char*) { return true; };
        c.calculaRetencao = [](const core::PedidoRetencao&) { return core::ResultadoRetencao{}; };
        // The request is recorded before the throw, so a call that fails still counts in
        // comissoes.
        c.geraComissoes = [this](const core::PedidoComissoesFatura& p) {
            comissoes << p;
            if (falhaComissoes) throw std::runtime_error("commissions");
        };
        return c;
    }
    // Saves a new record and hands back its key. A refusal is reported with its message but does
    // not stop the test, so the returned key means something only when the expectation held.
    int grava(RegistroCPR r)
    {
        auto c = contexto(true);
        const GravacaoCPR g = GravaCPRVerificada(db(), r, c);
        EXPECT_FALSE(g.falha) << (g.falha ? g.falha->mensagem.toStdString() : std::string());
        return g.ident;
    }
    // The record renumbered through the save.
    GravacaoCPR renumera(int ident, const QString& numero)
    {
        auto c = contexto(false);
        // The columns read here serve as the state before the edit, and the record is built from
        // the same reading. The number is therefore the only field that differs when the save
        // compares the two, and the starting value equals the stored one.
        c.lidos = LeCPR(db(), ident);
        RegistroCPR r = RegistroDeColunas(c.lidos);
        c.valorInicioEdicao = r.valor;
        r.numdoc = numero;
        return GravaCPRVerificada(db(), r, c);
    }
    // The highest key after the insert is taken as the new row's key. That holds while keys grow
    // and nothing else inserts in between. Table and column names are pasted into the SQL, so they
    // must be fixed names from the test.
    int novaLinha(const char* insert, const char* tabela, const char* chave)
    {
        db().exec(QString::fromLatin1(insert));
        return db().scalar(QStringLiteral("SELECT MAX(%1) FROM %2").arg(QLatin1String(chave), QLatin1String(tabela))).toInt();
    }
    // The pointer from qPrintable lives until the end of the full expression. That covers the
    // call, since novaLinha turns it into a QString at once; storing the pointer first would leave
    // it dangling.
    int ficha(const char* fatura)
    {
        return novaLinha(qPrintable(QStringLiteral("INSERT INTO Rirod_FichaT (Cliente, Fatura) VALUES ('C1', '%1')")
                                        .arg(QLatin1String(fatura))),
                         "Rirod_FichaT", "Numero");
    }
    int despesa(const char* fatura)
    {
        return novaLinha(qPrintable(QStringLiteral("INSERT INTO Rirod_Debite (Cliente, Fatura) VALUES ('C1', '%1')")
                                        .arg(QLatin1String(fatura))),
                         "Rirod_Debite", "Numero");
    }
    // Service orders are keyed by Ident, while time sheets and expenses use Numero.
    int ordem(const char* fatura)
    {
        return novaLinha(qPrintable(QStringLiteral("INSERT INTO Rirod_Agenda_table (Fatura) VALUES ('%1')")
                                        .arg(QLatin1String(fatura))),
                         "Rirod_Agenda_table", "Ident");
    }
    // The column name chooses what kind of item the record billed: Num_OS, Num_FichaT or
    // Num_Debite. It is pasted into the SQL because a column cannot be a bound parameter; the
    // values are bound.
    void vincula(int cprIdent, const char* coluna, int numero, const char* status = "Ativo")
    {
        db().exec(QStringLiteral("INSERT INTO Rirod_Faturamento_Assoc (Cpr_Ident, %1, Status_Fatura) VALUES (:c, :n, :s)")
                      .arg(QLatin1String(coluna)),
                  {{"c", cprIdent}, {"n", numero}, {"s", QString::fromLatin1(status)}});
    }
    QString fatura(const char* tabela, const char* chave, int numero)
    {
        return db().scalar(QStringLiteral("SELECT Fatura FROM %1 WHERE %2 = :n").arg(QLatin1String(tabela), QLatin1String(chave)),
                           {{"n", numero}})
            .toString();
    }

    test::ScriptedPrompts prompts;
    // Commission requests in the order the saves made them, from every context of the test.
    QList<core::PedidoComissoesFatura> comissoes;
    // Read when the callback runs, not when the context is built, so a test may switch it on at
    // any point before the save.
    bool falhaComissoes = false;
};

TEST_P(ConsistenciaCPRTest, ARenumberedInvoiceRenamesEveryKindItBilled)
{
    // Service orders and time sheets: both renamed; a cancelled link and a
    // sheet of another invoice keep their number.
    const int id = grava(novo("R", "100"));
    // All but the last carry number 100, so the number alone cannot decide the outcome.
    // ftCancelada differs from ft only in the status of its link, and outra has no link at all.
    const int os = ordem("100"), ft = ficha("100"), ftCancelada = ficha("100"), outra = ficha("555");
    vincula(id, "Num_OS", os);
    vincula(id, "Num_FichaT", ft);
    vincula(id, "Num_FichaT", ftCancelada, "Cancelada");
    ASSERT_FALSE(renumera(id, "101").falha);
    EXPECT_EQ(fatura("Rirod_Agenda_table", "Ident", os), "101");
    EXPECT_EQ(fatura("Rirod_FichaT", "Numero", ft), "101");
    EXPECT_EQ(fatura("Rirod_FichaT", "Numero", ftCancelada), "100");
    EXPECT_EQ(fatura("Rirod_FichaT", "Numero", outra), "555");

    // Expenses only, and a number holding an apostrophe.
    const int id2 = grava(novo("R", "200"));
    const int deb = despesa("200");
    vincula(id2, "Num_Debite", deb);
    // The new number contains a quote, which would end a plain SQL literal early. It has to reach
    // both the expense and the record itself unchanged.
    ASSERT_FALSE(renumera(id2, "200'A").falha);
    EXPECT_EQ(fatura("Rirod_Debite", "Numero", deb), "200'A");
    EXPECT_EQ(LeRegistroCPR(db(), id2)->numdoc, "200'A");
}

TEST_P(ConsistenciaCPRTest, WithoutLinksOnlyTheBilledMovementsFollowAndOnlyWithDataFatMov)
{
    // Two movements share the invoice number and differ only in Faturada. A final count of 1
    // rather than 2 shows that the unbilled one was left alone.
    db().exec("INSERT INTO Rirod_ProcMov (Codigo_Comp, Faturada, fatura) VALUES ('P1', 1, '300'), ('P1', 0, '300')");
    const auto movimentos = [this] {
        return db().scalar("SELECT COUNT(*) FROM Rirod_ProcMov WHERE fatura = '301'").toInt();
    };
    // With no date in the settings the first renaming must not touch the movements.
    db().exec("UPDATE Rirod_Default_ SET DataFatMov = NULL");
    const int id = grava(novo("R", "300"));
    ASSERT_FALSE(renumera(id, "301").falha);
    EXPECT_EQ(movimentos(), 0);
    // Puts the record back to 300, the number the movements still have, so the next renaming
    // starts from the same state with only the date setting changed.
    ASSERT_FALSE(renumera(id, "300").falha);
    db().exec("UPDATE Rirod_Default_ SET DataFatMov = :d", {{"d", dia(1)}});
    ASSERT_FALSE(renumera(id, "301").falha);
    EXPECT_EQ(movimentos(), 1);
}

TEST_P(ConsistenciaCPRTest, AFailingRenameLeavesTheRecordUnsaved)
{
    const int id = grava(novo("R", "400"));
    vincula(id, "Num_FichaT", ficha("400"));
    // Moving the table away makes the renaming of the linked time sheet fail in the middle of the
    // save.
    db().exec("ALTER TABLE Rirod_FichaT RENAME TO Rirod_FichaT_fora");
    EXPECT_ANY_THROW(renumera(id, "401"));
    // The table returns before the last check. The expectation above does not end the test when it
    // fails, so this line is still reached and the table does not stay under the other name.
    db().exec("ALTER TABLE Rirod_FichaT_fora RENAME TO Rirod_FichaT");
    // The old number shows that the change to the record was rolled back along with the failed
    // renaming.
    EXPECT_EQ(LeRegistroCPR(db(), id)->numdoc, "400");
}

TEST_P(ConsistenciaCPRTest, OnlyANewReceivableCreatesCommissionsAndTheirFailureUndoesIt)
{
    const int id = grava(novo("R", "500"));
    // Must be an assertion that stops the test, because the next lines index the first element.
    ASSERT_EQ(comissoes.size(), 1);
    EXPECT_EQ(comissoes[0].cprIdent, id);
    EXPECT_EQ(comissoes[0].numdoc, "500");
    EXPECT_EQ(comissoes[0].tipolan, "HON");
    // A new payable and a renumbered receivable both save without asking for commissions, so the
    // count stays at 1.
    grava(novo("P", "501"));
    ASSERT_FALSE(renumera(id, "502").falha);
    EXPECT_EQ(comissoes.size(), 1);

    falhaComissoes = true;
    RegistroCPR r = novo("R", "503");
    // The save is called directly, with a record and context of its own, so that the exception is
    // met here.
    auto c = contexto(true);
    EXPECT_ANY_THROW(GravaCPRVerificada(db(), r, c));
    // No row under 503 means the insert was undone when the commission callback threw, not merely
    // that the error was passed on.
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_ContaPR WHERE Numdoc = '503'").toInt(), 0);
}

TEST_P(ConsistenciaCPRTest, TheNoteOfInsereGoesToTheHistoryAndTheObservation)
{
    const int id = grava(novo("R", "600"));
    // Single-digit hour, minute and second make the zero padding visible: 9:5:7 has to be written
    // 09:05:07.
    const QDateTime quando(QDate(2026, 3, 10), QTime(9, 5, 7));
    const QString linha = HistoricoComObservacao(QString(), "Cliente pediu prazo", quando, "U1");
    // The carriage return comes first even when the earlier history is empty, and two spaces
    // separate the header from the note.
    EXPECT_EQ(linha, QString::fromUtf8("\r--- Em 10/03/2026 09:05:07 por U1 ---  Cliente pediu prazo"));
    // Starts the two columns differently: a NULL observation, where the first note must stand
    // without a separator, and a history already holding H, which must be kept.
    db().exec("UPDATE Rirod_ContaPR SET Obs = NULL, Historico = 'H' WHERE Cpr_ident = :c", {{"c", id}});
    AcrescentaNotaCPR(db(), id, linha, "Cliente pediu prazo");
    AcrescentaNotaCPR(db(), id, HistoricoComObservacao(QString(), "Pago", quando, "U1"), "Pago");
    const RegistroCPR r = *LeRegistroCPR(db(), id);
    EXPECT_EQ(r.obs, "Cliente pediu prazo\rPago");
    // Only the opening of the second line is compared; the second note itself is checked through
    // obs above.
    EXPECT_TRUE(r.historico.startsWith("H\r--- Em 10/03/2026 09:05:07 por U1 ---  Cliente pediu prazo\r--- Em "));
    EXPECT_EQ(ObsComObservacao("", "a"), "a");
    EXPECT_EQ(ObsComObservacao("a", "b"), "a\rb");
}

TEST_P(ConsistenciaCPRTest, TheCommissionsTabOnlyForTheRecordsThatGiveThem)
{
    // The third code works as a prefix: 3.15 equals none of the four and shows the tab because it
    // begins with 3.1. The kind matters as well: 2.09 counts for a payable, while 3.01 does not. A
    // false parameter hides the tab even for 3.01.
    const LancamentosComissaoCPR l{"3.01", "3.02", "3.1", "2.09"};
    struct Caso {
        bool parametro;
        const char* tipo;
        const char* tipolan;
        bool mostra;
    } casos[] = {{true, "R", "3.01", true},  {true, "R", "3.02", true},  {true, "R", "3.15", true},
                 {true, "R", "4.01", false}, {true, "P", "2.09", true},  {true, "P", "3.01", false},
                 {false, "R", "3.01", false}, {true, "R", "", false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.tipo) + c.tipolan);
        EXPECT_EQ(MostraAbaComissoesCPR(c.parametro, c.tipo, c.tipolan, l), c.mostra);
    }
    // Every text begins with an empty prefix, so without a guard for it 9.99 would show the tab.
    EXPECT_FALSE(MostraAbaComissoesCPR(true, "R", "9.99", {"3.01", "", "", ""})) << "an empty prefix matches nothing";
}

TEST_P(ConsistenciaCPRTest, TheFoldersAccountAndTuitionContract)
{
    db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, PRConta, ContratoWendal) "
              "VALUES ('00042-000001', '00042', '000001', 'CC1', 'W7')");
    const ContaPastaCPR c = BuscaContaPasta(db(), "00042-000001");
    EXPECT_EQ(c.prConta, "CC1");
    EXPECT_EQ(c.contratoWendal, "W7");
    // An empty key and an unknown folder both give empty fields instead of an error, so a caller
    // need not check that the folder exists.
    EXPECT_TRUE(BuscaContaPasta(db(), "").prConta.isEmpty());
    EXPECT_TRUE(BuscaContaPasta(db(), "99999-000001").contratoWendal.isEmpty());
}

// Parameterized tests run only once they are instantiated. The tests after this line are plain
// ones that call the value rules directly and need no database.
LAVRIX_INSTANTIATE_DB_TEST(ConsistenciaCPRTest);

// A record whose fields agree: 1000.00 gross, 10 % off, 50.00 retained.
CamposValorCPR coerente()
{
    CamposValorCPR v;
    v.valorOr = cprReais("1000");
    v.desconto = cprReais("10");
    // The amounts depend on each other: 10 % of 1000 is 100, 1000 - 100 gives the invoice value
    // 900, and 900 - 50 gives the released 850. The financial discount of 5 enters only the total,
    // 100 + 5 = 105. Changing one of them means recomputing the others, or tests that start from
    // here fail on the wrong check.
    v.descontoComercial = cprReais("100");
    v.valorFatura = cprReais("900");
    v.totRetido = cprReais("50");
    v.valor = cprReais("850");
    v.descontoFinanceiro = cprReais("5");
    v.descontoTotal = cprReais("105");
    return v;
}

TEST(ConfereValores, OneFailingRowPerCheckInTheirOrder)
{
    // Each row alters a fresh coherent record. Traced: 899.99 + 100 = 999.99 misses 1000 by a
    // cent; 851 + 100 + 50 = 1001; 10.01 % of 1000 is 100.10, not 100; 100 + 5 = 105, not 100.
    // With status 4 the payment is checked too: 850 + 5 - 0 = 855 against 850 fails, while 855 + 5
    // - 10 = 850 passes.
    struct Caso {
        const char* nome;
        void (*muda)(CamposValorCPR&);
        const char* mensagem;  // nullptr: passes
    } casos[] = {
        {"coerente", [](CamposValorCPR&) {}, nullptr},
        {"fatura", [](CamposValorCPR& v) { v.valorFatura = cprReais("899.99"); },
         "\"Valor Original/Bruto\" está diferente do \"Valor da Fatura + Desconto Comercial\""},
        {"liberado", [](CamposValorCPR& v) { v.valor = cprReais("851"); },
         "\"Valor Original/Bruto\" está diferente do \"Valor Liberado + Desconto Comercial + Retenções\""},
        {"percentual", [](CamposValorCPR& v) { v.desconto = cprReais("10.01"); },
         "\"Percentual do desconto\" não bate com o \"Desconto Comercial\""},
        {"total", [](CamposValorCPR& v) { v.descontoTotal = cprReais("100"); },
         "\"Desconto Comercial + Desconto Financeiro\" não bate com o \"Desconto Total\""},
        {"baixado", [](CamposValorCPR& v) { v.status = 4; v.valorPg = cprReais("850"); },
         "\"Valor Pago + Desconto Financeiro - Juros na Baixa\" não bate com o \"Valor Liberado\""},
        {"baixado com juros", [](CamposValorCPR& v) { v.status = 4; v.valorPg = cprReais("855"); v.valorJurosBaixa = cprReais("10"); },
         nullptr},
        // The first failure is the one told.
        {"duas", [](CamposValorCPR& v) { v.valor = cprReais("1"); v.descontoTotal = cprReais("1"); },
         "\"Valor Original/Bruto\" está diferente do \"Valor Liberado + Desconto Comercial + Retenções\""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        CamposValorCPR v = coerente();
        c.muda(v);
        const auto r = ConfereValores(v, 0, false);
        if (c.mensagem) {
            // Stops the test before the empty result would be dereferenced on the next line.
            ASSERT_TRUE(r);
            EXPECT_EQ(*r, QString::fromUtf8(c.mensagem));
            EXPECT_FALSE(ConfereValores(v, 0, true)) << "a settlement dialog's save passes at once";
        } else {
            EXPECT_FALSE(r) << r->toStdString();
        }
    }
}

TEST(ConfereValores, TheRetentionRoundingModeDecidesTheThirdCheck)
{
    // 333.33 x 3 % = 9.9999: rounded 10.00, truncated 9.99.
    CamposValorCPR v;
    v.valorOr = cprReais("333.33");
    v.desconto = cprReais("3");
    v.descontoComercial = cprReais("10");
    // 333.33 - 10.00 = 323.33, and with no retentions the released value equals the invoice value.
    // The other checks therefore agree, and only the percentage can fail.
    v.valorFatura = v.valor = cprReais("323.33");
    v.descontoTotal = cprReais("10");
    EXPECT_FALSE(ConfereValores(v, 0, false));
    // Mode 2 truncates to 9.99, which no longer matches the discount of 10.00.
    EXPECT_TRUE(ConfereValores(v, 2, false));
    v.descontoComercial = v.descontoTotal = cprReais("9.99");
    // The amounts move with the discount, 333.33 - 9.99 = 323.34, so that the two modes swap their
    // outcomes for the percentage alone.
    v.valorFatura = v.valor = cprReais("323.34");
    EXPECT_FALSE(ConfereValores(v, 2, false));
    EXPECT_TRUE(ConfereValores(v, 0, false));
}

TEST(SaidaCampoValorCPR, TheEdgeCasesOfTheValueFields)
{
    // v carries the fields with the new value already typed in, and entrada is what the edited
    // field held on entry. mostra stands for MostraDesconto and is on unless a case turns it off.
    const auto saida = [](CampoValorCPR campo, CamposValorCPR v, Currency entrada, bool inserindo, bool mostra = true) {
        return SaidaCampoValorCPR(campo, v, entrada, inserindo, mostra);
    };
    // A released value above the gross value of an existing record.
    CamposValorCPR v = coerente();
    v.valor = cprReais("1200");
    SaidaValorCPR r = saida(CampoValorCPR::ValorLiberado, v, cprReais("850"), false);
    // A refusal leaves the fields as they came in: the 1200 stays and no discount is derived from
    // it.
    EXPECT_EQ(r.recusa, "O Valor Liberado não pode ser maior que o Valor Bruto. Favor ajustar os valores.");
    EXPECT_EQ(r.campos.valorOr, cprReais("1000"));
    EXPECT_EQ(r.campos.valor, cprReais("1200"));
    EXPECT_EQ(r.campos.descontoComercial, cprReais("100"));

    // A released value lower on an existing record: the discount follows.
    v = coerente();
    v.valor = cprReais("800");
    r = saida(CampoValorCPR::ValorLiberado, v, cprReais("850"), false);
    // Going from 850 to 800 drops the retentions, so the whole gap to the gross value becomes
    // discount: 1000 - 800 = 200, or 20 %. The invoice value then equals the released 800, and the
    // total is 200 + 5 = 205.
    EXPECT_TRUE(r.zeraRetencoes);
    EXPECT_TRUE(r.esqueceValorInicio);
    EXPECT_EQ(r.campos.descontoComercial, cprReais("200"));
    EXPECT_EQ(r.campos.desconto, cprReais("20"));
    EXPECT_EQ(r.campos.valorFatura, cprReais("800"));
    EXPECT_EQ(r.campos.descontoTotal, cprReais("205"));

    // 10 % and 900.00 released on a new record.
    CamposValorCPR n;
    n.desconto = cprReais("10");
    n.valor = cprReais("900");
    r = saida(CampoValorCPR::ValorLiberado, n, {}, true);
    // The gross value is worked back from the released one: 900 / (1 - 0.10) = 1000, which leaves
    // 100 as the discount.
    EXPECT_EQ(r.campos.valorOr, cprReais("1000"));
    EXPECT_EQ(r.campos.descontoComercial, cprReais("100"));
    EXPECT_EQ(r.campos.valorFatura, cprReais("900"));
    EXPECT_EQ(r.campos.descontoTotal, cprReais("100"));
    EXPECT_FALSE(ConfereValores(r.campos, 0, false)) << "the save's check agrees";
    EXPECT_TRUE(r.zeraRetencoes);
    EXPECT_FALSE(r.esqueceValorInicio) << "a new record had no stored value";

    // The invoice value on a new record with a gross value changes nothing.
    n = {};
    n.valorOr = cprReais("1000");
    n.valorFatura = cprReais("800");
    r = saida(CampoValorCPR::ValorFatura, n, {}, true);
    EXPECT_FALSE(r.zeraRetencoes);
    EXPECT_EQ(r.campos.valorOr, cprReais("1000"));
    EXPECT_EQ(r.campos.valor, Currency());
    // ... and the released value there zeroes the retentions but derives nothing.
    n.valor = cprReais("700");
    r = saida(CampoValorCPR::ValorLiberado, n, {}, true);
    EXPECT_TRUE(r.zeraRetencoes);
    EXPECT_EQ(r.campos.valorOr, cprReais("1000"));
    EXPECT_EQ(r.campos.valorFatura, cprReais("800"));

    // MostraDesconto off: only the released value's zeroing.
    v = coerente();
    v.desconto = cprReais("20");
    r = saida(CampoValorCPR::PercentualDesconto, v, cprReais("10"), false, false);
    EXPECT_FALSE(r.zeraRetencoes);
    // The percentage went from 10 to 20, yet the discount keeps its 100 because nothing is derived
    // while the setting is off.
    EXPECT_EQ(r.campos.descontoComercial, cprReais("100"));
    v = coerente();
    v.valor = cprReais("800");
    r = saida(CampoValorCPR::ValorLiberado, v, cprReais("850"), false, false);
    EXPECT_TRUE(r.zeraRetencoes);
    EXPECT_EQ(r.campos.descontoComercial, cprReais("100"));

    // A gross value of 0 while editing: the percent is 0, no division.
    v = {};
    v.descontoComercial = cprReais("50");
    r = saida(CampoValorCPR::DescontoComercial, v, {}, false);
    EXPECT_EQ(r.campos.desconto, Currency());
    // The released value is still computed, 0 - 50 = -50, and is allowed to go negative here.
    EXPECT_EQ(r.campos.valor, cprReais("-50"));
    v = {};
    v.valor = cprReais("10");
    r = saida(CampoValorCPR::ValorLiberado, v, cprReais("20"), false);
    // The limit is the gross value of 0, not the previous 20: lowering the value to 10 is still
    // refused.
    EXPECT_EQ(r.recusa, "O Valor Liberado não pode ser maior que o Valor Bruto. Favor ajustar os valores.");
    // 100 % while inserting: no gross value is derived.
    n = {};
    n.desconto = cprReais("100");
    n.valor = cprReais("900");
    r = saida(CampoValorCPR::ValorLiberado, n, {}, true);
    // Working back would divide by 1 - 1 = 0, so the gross value stays zero while the invoice
    // value still follows the released one.
    EXPECT_EQ(r.campos.valorOr, Currency());
    EXPECT_EQ(r.campos.valorFatura, cprReais("900"));

    // The gross value and the percent derive the rest.
    v = coerente();
    v.valorOr = cprReais("2000");
    r = saida(CampoValorCPR::ValorBruto, v, cprReais("1000"), false);
    // The percentage is kept and the amounts follow: 10 % of 2000 is 200, and 2000 - 200 = 1800.
    // The released value equals the invoice value because the 50 retained is no longer subtracted.
    EXPECT_EQ(r.campos.descontoComercial, cprReais("200"));
    EXPECT_EQ(r.campos.valorFatura, cprReais("1800"));
    EXPECT_EQ(r.campos.valor, cprReais("1800"));
    EXPECT_EQ(r.campos.descontoTotal, cprReais("205"));
    // An unchanged field does nothing.
    r = saida(CampoValorCPR::ValorBruto, v, cprReais("2000"), false);
    EXPECT_FALSE(r.zeraRetencoes);
    // The gross value is 2000 both before and after, so 850 stays although a real change would
    // have given 1800.
    EXPECT_EQ(r.campos.valor, cprReais("850"));
}

TEST(ConfereRetencao, EqualOneCentApartAndNotLoaded)
{
    RegistroCPR r;
    r.tipo = "R";
    r.valorOr = cprReais("1000");
    r.valor = cprReais("900");
    r.dtDigit = QDate(2026, 3, 1).startOfDay();
    r.dtAceite = QDate(2026, 3, 5).startOfDay();
    r.retencoes = {cprReais("15"), cprReais("10"), cprReais("6.5"), cprReais("30"), {}, {}};
    core::PedidoRetencao pedido;
    core::ValoresRetencao calculado = r.retencoes;
    // Captures by reference: each call leaves its request in pedido, and a later change to
    // calculado alters what the next comparison sees.
    const CalculoRetencaoCPR calcula = [&](const core::PedidoRetencao& p) {
        pedido = p;
        return core::ResultadoRetencao{{}, calculado};
    };
    OpcoesRetencaoCPR o;
    o.retemCRDtEmissao = true;
    EXPECT_TRUE(ConfereRetencao(r, false, o, calcula));
    // The calculation is asked for on the gross 1000, not on the released 900.
    EXPECT_EQ(pedido.valor, cprReais("1000"));
    EXPECT_EQ(pedido.forca, "Não");
    // With retemCRDtEmissao set, the date is dtDigit, 1 March, and not dtAceite, 5 March.
    EXPECT_EQ(pedido.data, QDate(2026, 3, 1));
    // One cent against the record's zero is enough to make the comparison fail; there is no
    // tolerance.
    calculado.inss = cprReais("0.01");
    EXPECT_FALSE(ConfereRetencao(r, false, o, calcula));
    // With no record loaded the answer is false, the same as for a difference.
    EXPECT_FALSE(ConfereRetencao(std::nullopt, false, o, calcula));
}

TEST(CalculaRetencaoRateio, APayableUnderUsaDtBaixaRetencao)
{
    RegistroCPR r;
    r.tipo = "P";
    r.valor = cprReais("1000");
    r.desconto = cprReais("5");
    r.dtProgr = QDate(2026, 4, 2).startOfDay();
    r.dtAceite = QDate(2026, 3, 5).startOfDay();
    // Nonzero values in all six places show that the old retentions are replaced: inss has to end
    // at zero, not keep its 1.
    r.retencoes = {cprReais("1"), cprReais("1"), cprReais("1"), cprReais("1"), cprReais("1"), cprReais("1")};
    core::PedidoRetencao pedido;
    const CalculoRetencaoCPR calcula = [&](const core::PedidoRetencao& p) {
        pedido = p;
        return core::ResultadoRetencao{{}, {cprReais("15"), cprReais("10"), cprReais("6.5"), cprReais("30"), {}, {}}};
    };
    OpcoesRetencaoCPR o;
    o.usaDtBaixaRetencao = true;
    CalculaRetencaoRateio(r, false, "Sim", o, calcula);
    // For a payable under this option the date is dtProgr, 2 April, instead of dtAceite.
    EXPECT_EQ(pedido.data, QDate(2026, 4, 2));
    EXPECT_EQ(pedido.forca, "Sim");
    EXPECT_EQ(pedido.desconto, cprReais("5"));
    // 1000 - 15 - 10 - 6.50 - 30 = 938.50. The new retentions come off valor in full, and the
    // earlier ones are not added back.
    EXPECT_EQ(r.valor, cprReais("938.5"));
    EXPECT_EQ(r.retencoes.cofins, cprReais("30"));
    EXPECT_EQ(r.retencoes.inss, Currency());
}

TEST(RotulosRateio, TheSettingsLabelsOrTheDefaults)
{
    EXPECT_EQ(RotuloRateioPlural(QVariant()), "Clientes");
    // A variant holding a null string is still a valid variant, so testing validity alone would
    // not lead to the default label.
    EXPECT_EQ(RotuloRateioPlural(QString()), "Clientes");
    EXPECT_EQ(RotuloRateioPlural(QStringLiteral("Empresas")), "Empresas");
    EXPECT_EQ(RotuloRateioSingular(QVariant()), "Cliente");
    EXPECT_EQ(RotuloRateioSingular(QStringLiteral("Empresa")), "Empresa");
    EXPECT_EQ(DicaBotaoRateio(QStringLiteral("Empresas")), "Rateio entre Empresas");
}

} // namespace
