// The expense of a billed service order on both engines: a table of orders
// and run options, each written inside a test transaction as the billing run
// does, read back column by column; refusals write nothing.
#include "expenses/data/debiteos.h"
#include "expenses/rules/gravadebiteos.h"

#include "core/serviceregistry.h"
#include "expensesfixture.h"

using namespace lavrix;
using namespace lavrix::expenses;

namespace {

using test::RegrasContratoFixas;

// Checks what GravaDebiteOS writes for one billed service order, against a real database. The
// fixture seeds clients, folders, lawsuits and two orders, then hands out a standard order and
// standard run options that a test alters before calling grava(). That helper opens a transaction
// and commits it when the step reports success, so the assertions afterwards read what really
// stayed in the tables. The contract rules come from the service registry, which the tests fill
// and the teardown empties. The last tests call the helper functions for lawsuit, first
// observation and integer parsing directly.
class GravaDebiteOSTest : public test::ExpensesTest {
protected:
    void SetUp() override
    {
        ExpensesTest::SetUp();
        // The base setup may skip the test or fail, for instance by an assertion, and both just
        // return to this method. Without this check the inserts below would run on a fixture that
        // isn't ready.
        if (IsSkipped() || HasFatalFailure()) return;
        // C2 is inactive and owns folder P3, which gives the refusal test a client that cannot be
        // charged. P1 and P2 belong to the active C1.
        db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Status) VALUES ('C1', 'Ativo SA', 'Ativo'), ('C2', 'Parado', 'Inativo')");
        // P2 has no PRConta and gets no lawsuit row below, so an order on it exercises the empty
        // values of the description.
        db().exec("INSERT INTO Rirod_Pastas (Numero, Codigo, Codigo_Comp, Cliente, OutraParte, PRConta) VALUES "
                  "(1, 'P1', 'P1', 'C1', 'Banco X', 'K1'), (2, 'P2', 'P2', 'C1', 'Loja Y', NULL), (3, 'P3', 'P3', 'C2', NULL, NULL)");
        db().exec("INSERT INTO Rirod_CodMov (Codigo, Descricao) VALUES ('AUD', 'Audiência')");
        db().exec("INSERT INTO Rirod_Tribunais (Codigo, Descricao) VALUES ('TJSP', 'Tribunal de Justiça')");
        db().exec("INSERT INTO rirod_tipovara (Codigo, Descricao) VALUES ('CIV', 'Vara Cível')");
        // P1: an old lawsuit and the current one; the current one is read.
        db().exec("INSERT INTO Rirod_Distribuicao (Codigo_Comp, D_Atual, D_NumPrc, D_Comarca, D_Tribunal, cod_vara) VALUES "
                  "('P1', 0, '0001', 'Campinas', NULL, NULL), ('P1', 1, '1234-56', 'Santos', 'TJSP', 'CIV')");
        // RETURNING hands back the generated key, which the tests need for AGT_Id, for the order
        // number in the description and for the history rows.
        ordemP1 = db().scalar("INSERT INTO Rirod_Agenda_table (Pasta, Ag_EOS, Status) VALUES ('P1', 1, 1) RETURNING Ident").toInt();
        ordemP2 = db().scalar("INSERT INTO Rirod_Agenda_table (Pasta, Ag_EOS, Status) VALUES ('P2', 1, 1) RETURNING Ident").toInt();
        // The earliest row has a null observation on purpose. The description is expected to end
        // in 'Primeira', so the first observation means the oldest one that has text, not the
        // oldest row.
        db().exec("INSERT INTO Rirod_agenda_table_hist (ident_agenda, data, observacao) VALUES (:o, :d1, NULL), (:o, :d2, 'Primeira'), "
                  "(:o, :d3, 'Segunda')",
                  {{"o", ordemP1}, {"d1", dia(1, 2)}, {"d2", dia(1, 3)}, {"d3", dia(1, 4)}});
    }
    void TearDown() override
    {
        // The installed rules aren't part of the fixture object, so they would stay for the next
        // test and change its amounts or refuse its order. They are removed before the base
        // teardown.
        core::installService<core::RegrasContrato>(nullptr);
        ExpensesTest::TearDown();
    }
    // Builds the order that the expected values are written for. The folder is passed apart from
    // the key, so a test can pair an order with another folder or use a key that names no order.
    OrdemDebiteOS ordem(int ident, const QString& pasta) const
    {
        OrdemDebiteOS o;
        o.ident = QString::number(ident);
        o.pasta = pasta;
        o.advogado = "CORR";
        o.unidade = "U1";
        o.setor = "S1";
        o.codMov = "AUD";
        o.valor = Currency(150);
        // 9 March at 14:00. It differs from the run's competence and due dates, so a column filled
        // from the wrong date shows up in the assertions.
        o.dataCumprimento = dia(3, 9, 14);
        return o;
    }
    // Options shared by the tests, with three different dates: competence 31 March, due date 10
    // April and the moment of the run, 1 April at 09:00.
    RunDebiteOS run() const
    {
        RunDebiteOS r;
        r.tipoDebite = "1.05";
        r.fatura = "120";
        r.competencia = QDate(2026, 3, 31);
        r.vencimento = QDate(2026, 4, 10);
        // Pairs the key 77 with sector S1. An order of S1 gets its expense linked to 77, and a
        // sector absent from this list gets no link.
        r.setores = {{77, "S1"}};
        r.usuario = "U1";
        r.agora = dia(4, 1, 9);
        return r;
    }
    // Runs the step inside a transaction as the billing run does; rolls back
    // when the step stops.
    ResultadoDebiteOS grava(const OrdemDebiteOS& o, const RunDebiteOS& r)
    {
        db::Transaction t(db());
        ResultadoDebiteOS x = GravaDebiteOS(db(), o, r);
        // The result is taken before the commit, so a refusal leaves the function with the
        // transaction still open and its destructor undoes whatever the step had already written.
        if (x.gravado) t.commit();
        return x;
    }
    int ordemP1 = 0, ordemP2 = 0;
};

TEST_P(GravaDebiteOSTest, ODebiteLevaCadaColunaDaOrdemPagoPelaFatura)
{
    RunDebiteOS r = run();
    // Adds the order's first observation to the end of Obs. The table test leaves this option
    // alone, and its expected texts stop before any observation.
    r.gravaDescricaoInicial = true;
    const ResultadoDebiteOS x = grava(ordem(ordemP1, "P1"), r);
    ASSERT_TRUE(x.gravado) << x.mensagem.toStdString();
    db::Query q = db().select("SELECT Advogado, Cliente, Data, Tipo, Status, Hist, ValorT, Usuario, DebPago, TipoDeb, Setor, Pasta, "
                              "Unidade, PRConta, Valor_Adv, ValorUnitario_Adv, ValorFaturar, Quantidade, ValorUnitarioCliente, "
                              "Revisado_DB, Deb_Externo, TipoDocPag, NumDocPag, DataPag, moeda, AGT_Id, Fatura, Codigo_Comp, Mov, "
                              "Solicitante, NomeBanco, Id_Cont, Obs FROM Rirod_Debite WHERE Numero = :n",
                              {{"n", x.numero}});
    ASSERT_TRUE(q.next());
    const Currency v = Currency(150);
    EXPECT_EQ(q.value(0).toString(), "CORR");
    EXPECT_EQ(q.value(1).toString(), "C1");
    // The expense is dated by the order's fulfilment, not by the run. The comparison drops the
    // time of day.
    EXPECT_EQ(q.value(2).toDateTime().date(), QDate(2026, 3, 9));
    EXPECT_EQ(q.value(3).toString(), "D");
    EXPECT_EQ(q.value(4).toInt(), 0);
    // The history text is built from the run's user and its agora value, not from the clock, which
    // is what makes an exact comparison possible.
    EXPECT_EQ(q.value(5).toString(), "Debite inserido automaticamente no faturamento de OS por U1 em 01/04/2026 09:00:00");
    EXPECT_EQ(Currency::fromVariant(q.value(6)), v);
    EXPECT_EQ(q.value(7).toString(), "U1");
    EXPECT_EQ(q.value(8).toString(), "S");
    EXPECT_EQ(q.value(9).toString(), "1.05");
    EXPECT_EQ(q.value(10).toString(), "S1");
    EXPECT_EQ(q.value(11).toString(), "P1");
    EXPECT_EQ(q.value(12).toString(), "U1");
    EXPECT_EQ(q.value(13).toString(), "K1");
    // Columns 14, 15, 16 and 18 are the lawyer's total and unit value, the value to bill and the
    // client's unit value. With quantity 1 and no contract rule they all equal the order's 150.
    for (int c : {14, 15, 16, 18}) EXPECT_EQ(Currency::fromVariant(q.value(c)), v) << c;
    EXPECT_EQ(Currency::fromVariant(q.value(17)), Currency(1));
    EXPECT_EQ(q.value(19).toInt(), 0);
    EXPECT_EQ(q.value(20).toInt(), 0);
    EXPECT_EQ(q.value(21).toString(), "FAT");
    EXPECT_EQ(q.value(22).toString(), "120");
    // The payment date is the invoice's due date, 10 April, while the expense itself is dated 9
    // March.
    EXPECT_EQ(q.value(23).toDateTime().date(), QDate(2026, 4, 10));
    EXPECT_EQ(q.value(24).toString(), "R$");
    EXPECT_EQ(q.value(25).toInt(), ordemP1);
    // Fatura is among the columns that must stay null. The invoice number 120 is expected in
    // NumDocPag instead, as the document that paid the expense.
    for (int c = 26; c <= 31; ++c) EXPECT_TRUE(q.value(c).isNull()) << c;
    const QString id = QString::number(ordemP1);
    // Obs opens with a line break. The court, the branch and the movement appear by their
    // descriptions, looked up from the codes TJSP, CIV and AUD, and the lawsuit is the one marked
    // current, 1234-56 in Santos.
    EXPECT_EQ(q.value(32).toString(), "\r\nNúmero da OS: " + id +
                                          "\r\nOutra Parte: Banco X\r\nNúmero do processo: 1234-56\r\n"
                                          "Comarca/Tribunal/Vara: Santos /Tribunal de Justiça /Vara Cível\r\n"
                                          "Conta Identificadora: K1\r\nAudiência\r\nPrimeira");
    EXPECT_EQ(x.cpr, 77);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Debite_Assoc WHERE Cod_Debite = :n AND Cpr_Ident = 77", {{"n", x.numero}}), 1);
    // The audit row ties the three keys together: the invoice in par1, the new expense in par2 and
    // the linked key 77 in Cliente.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'FatOS/GravaDebite' AND Operacao = 'GravaDebite' AND "
                    "par1 = '120' AND par2 = :n AND Cliente = '77'",
                    {{"n", QString::number(x.numero)}}),
              1);
}

// Orders and options that change one thing each.
struct CasoDebiteOS {
    const char* nome;
    // Clears the fulfilment date, after which the expense must take the competence date,
    // 2026-03-31.
    bool semCumprimento;
    bool pastaSemProcesso;
    bool setorSemCpr;
    // Passed to gravaTipoOS. When false, the movement's description line is left out of Obs.
    bool gravaTipo;
    QDate data;
    const char* descricaoFim; // the description after the order number's line
    // Whether a row in Rirod_Debite_Assoc and a value in cpr are expected. The two must agree.
    bool vinculo;
};

TEST_P(GravaDebiteOSTest, TabelaDeOrdensEOpcoes)
{
    // In the second case the empty district, court and branch still leave both ' /' separators, so
    // the line reads 'Comarca/Tribunal/Vara:  / /'.
    const std::vector<CasoDebiteOS> casos{
        {"sem data de cumprimento: a competência", true, false, false, true, QDate(2026, 3, 31),
         "Outra Parte: Banco X\r\nNúmero do processo: 1234-56\r\nComarca/Tribunal/Vara: Santos /Tribunal de Justiça /Vara Cível\r\n"
         "Conta Identificadora: K1\r\nAudiência\r\n",
         true},
        {"pasta sem processo: valores vazios, os dois ' /' ficam; sem o tipo", false, true, false, false, QDate(2026, 3, 9),
         "Outra Parte: Loja Y\r\nNúmero do processo: \r\nComarca/Tribunal/Vara:  / /\r\nConta Identificadora: \r\n", true},
        {"setor sem contas a pagar na execução: debite sem vínculo", false, false, true, true, QDate(2026, 3, 9),
         "Outra Parte: Banco X\r\nNúmero do processo: 1234-56\r\nComarca/Tribunal/Vara: Santos /Tribunal de Justiça /Vara Cível\r\n"
         "Conta Identificadora: K1\r\nAudiência\r\n",
         false},
    };
    // The cases share one database and two of them bill the same order, so the checks look rows up
    // by the returned number instead of counting the table.
    for (const CasoDebiteOS& c : casos) {
        SCOPED_TRACE(c.nome);
        const int ident = c.pastaSemProcesso ? ordemP2 : ordemP1;
        OrdemDebiteOS o = ordem(ident, c.pastaSemProcesso ? "P2" : "P1");
        if (c.semCumprimento) o.dataCumprimento = {};
        // S9 isn't among the run's sectors. The expense is still written, just without a link.
        if (c.setorSemCpr) o.setor = "S9";
        RunDebiteOS r = run();
        r.gravaTipoOS = c.gravaTipo;
        const ResultadoDebiteOS x = grava(o, r);
        ASSERT_TRUE(x.gravado) << x.mensagem.toStdString();
        db::Query q = db().select("SELECT Data, Obs FROM Rirod_Debite WHERE Numero = :n", {{"n", x.numero}});
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toDateTime().date(), c.data);
        EXPECT_EQ(q.value(1).toString(), "\r\nNúmero da OS: " + QString::number(ident) + "\r\n" + QString::fromUtf8(c.descricaoFim));
        EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Debite_Assoc WHERE Cod_Debite = :n", {{"n", x.numero}}), c.vinculo ? 1 : 0);
        EXPECT_EQ(x.cpr.has_value(), c.vinculo);
    }
}

TEST_P(GravaDebiteOSTest, RegraDeContratoNaoCobraEDaOValorAutorizado)
{
    core::ResultadoDespesa naoCobra;
    naoCobra.naoCobrar = true;
    naoCobra.regra = 2;
    naoCobra.desfecho = 10;
    naoCobra.valorCliente = Currency(90);
    // The shared pointer is kept here so the test can read afterwards the request that the rules
    // received.
    auto regras = std::make_shared<test::RegrasContratoFixas>(naoCobra);
    core::installService<core::RegrasContrato>(regras);
    RunDebiteOS r = run();
    r.forcaContrato = true;
    r.advogadoUnico = "UNICO";
    const ResultadoDebiteOS x = grava(ordem(ordemP1, "P1"), r);
    ASSERT_TRUE(x.gravado) << x.mensagem.toStdString();
    db::Query q = db().select("SELECT Status, Obs, ValorT, ValorUnitarioCliente, Valor_Adv, Advogado FROM Rirod_Debite WHERE Numero = :n",
                              {{"n", x.numero}});
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 2);
    // The notice ends in a lone '\r' and the usual text begins with '\r\n', which gives the
    // sequence '\r\r\n'.
    EXPECT_TRUE(q.value(1).toString().startsWith("Despesa não cobrada por regra de contrato.\r\r\nNúmero da OS: "));
    // The authorized 90 replaces the client's amounts, while Valor_Adv keeps the 150 owed to the
    // lawyer.
    EXPECT_EQ(Currency::fromVariant(q.value(2)), Currency(90));
    EXPECT_EQ(Currency::fromVariant(q.value(3)), Currency(90));
    EXPECT_EQ(Currency::fromVariant(q.value(4)), Currency(150));
    // advogadoUnico changes the lawyer stored in the expense but not the one the rules are asked
    // about, which is still CORR below.
    EXPECT_EQ(q.value(5).toString(), "UNICO");
    // The rules are asked as for a new expense of the order's lawyer.
    EXPECT_EQ(regras->pedido.chaves.cliente, "C1");
    EXPECT_EQ(regras->pedido.chaves.conta, "K1");
    EXPECT_EQ(regras->pedido.advogado, "CORR");
    EXPECT_EQ(regras->pedido.tipoDespesa, "1.05");
    EXPECT_EQ(regras->pedido.quantidade, 1);
    EXPECT_EQ(regras->pedido.data, QDate(2026, 3, 9));
}

TEST_P(GravaDebiteOSTest, RecusasNadaGravam)
{
    core::ResultadoDespesa recusa;
    recusa.autorizada = false;
    recusa.desfecho = 2;
    recusa.mensagem = "Despesa Bloqueada pelo Cliente";
    struct Caso {
        const char* nome;
        bool contrato;
        const char* pasta;
        const char* mensagem;
        // Tells a refusal from a store failure. Both cases are decided by a rule, so the flag must
        // be false.
        bool falhaGravacao;
    };
    const std::vector<Caso> casos{
        {"regra de contrato recusa", true, "P1", "Despesa Bloqueada pelo Cliente", false},
        {"cliente inativo", false, "P3", "Cliente não está Ativo, Operação Impossível.", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Installing nullptr in the second case drops the refusing rules of the first. Otherwise
        // the inactive client would be tested with those rules still in place.
        core::installService<core::RegrasContrato>(c.contrato ? std::make_shared<test::RegrasContratoFixas>(recusa) : nullptr);
        RunDebiteOS r = run();
        r.forcaContrato = c.contrato;
        const ResultadoDebiteOS x = grava(ordem(ordemP1, c.pasta), r);
        EXPECT_FALSE(x.gravado);
        EXPECT_EQ(x.falhaGravacao, c.falhaGravacao);
        EXPECT_EQ(x.mensagem, QString::fromUtf8(c.mensagem));
    }
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Debite"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Debite_Assoc"), 0);
}

TEST_P(GravaDebiteOSTest, FalhaNaGravacaoVoltaTudoEAuditaDepois)
{
    // An order key that names no order: the insert is refused by the
    // reference to the agenda.
    const ResultadoDebiteOS x = grava(ordem(ordemP1 + 1000, "P1"), run());
    EXPECT_FALSE(x.gravado);
    EXPECT_TRUE(x.falhaGravacao);
    EXPECT_TRUE(x.mensagem.startsWith("Erro na gravação do debite. ")) << x.mensagem.toStdString();
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Debite"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Debite_Assoc"), 0);
    // The audit row of a written expense must vanish with the rollback, or the log would record an
    // expense that doesn't exist.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'FatOS/GravaDebite'"), 0);
    // The failure is recorded after grava() has returned and its transaction is gone. Written
    // inside that transaction, this row would have been undone as well.
    RegistraFalhaDebiteOS("120", x);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'FatOS' AND Operacao = 'ERRDebite' AND par1 = '120'"), 1);
}

TEST_P(GravaDebiteOSTest, ProcessoAtualOuOPrimeiroEAObservacaoMaisAntiga)
{
    // No current lawsuit: the lowest key; rows inserted out of date order.
    db().exec("INSERT INTO Rirod_Distribuicao (Codigo_Comp, D_Atual, D_NumPrc) VALUES ('P3', 0, 'primeiro'), ('P3', 0, 'segundo')");
    // With no row marked current, the first inserted lawsuit is taken. A folder without lawsuits,
    // like P2 below, gives empty text and no error.
    EXPECT_EQ(LeDadosProcesso(db(), "P3").numero, "primeiro");
    EXPECT_EQ(LeDadosProcesso(db(), "P1").numero, "1234-56");
    EXPECT_EQ(LeDadosProcesso(db(), "P2").numero, "");
    // The later date is inserted first, so a lookup that followed insertion order would return
    // 'Depois'.
    db().exec("INSERT INTO Rirod_agenda_table_hist (ident_agenda, data, observacao) VALUES (:o, :d2, 'Depois'), (:o, :d1, 'Antes')",
              {{"o", ordemP2}, {"d1", dia(1, 2)}, {"d2", dia(1, 5)}});
    EXPECT_EQ(DescricaoInicialOS(db(), ordemP2), "Antes");
    EXPECT_EQ(DescricaoInicialOS(db(), ordemP1 + 1000), "");
}

TEST(IntOuNuloOS, NumeroInteiroOuNulo)
{
    EXPECT_EQ(IntOuNulo("42"), 42);
    // Surrounding spaces are accepted, but trailing letters, empty text and a decimal comma give
    // no value. '12a' must not be cut down to 12.
    EXPECT_EQ(IntOuNulo(" 7 "), 7);
    EXPECT_FALSE(IntOuNulo(""));
    EXPECT_FALSE(IntOuNulo("12a"));
    EXPECT_FALSE(IntOuNulo("1,5"));
}

// The TEST_P bodies need this instantiation to run with the database parameter. The plain TEST
// above needs no database.
LAVRIX_INSTANTIATE_DB_TEST(GravaDebiteOSTest);

} // namespace
