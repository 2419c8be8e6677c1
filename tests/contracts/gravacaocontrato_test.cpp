// The save rules of a fee contract, the master rule inside the save's
// transaction, the audit rows, the roll-over hook and the deadlines asked.
#include "contratosfixture.h"
#include "contracts/rules/gravacaocontrato.h"

#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::contracts;

namespace {

// The fixture starts each test with the contract EXISTE of client C1 already stored and ends it
// with no roll-over hook set. Tests build their save through gravacao() and read the tables back
// through conta().
class GravacaoContratoTest : public test::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // A skip or fatal failure in the base SetUp only leaves that function, so it must be asked
        // about here. Without the return, the seeds would run on a database that may not be open.
        if (IsSkipped() || HasFatalFailure()) return;
        test::criaCadastrosContratos(db());
        // This row is what the "numero existente" case collides with under rule 2.
        test::gravaContratoDireto(db(), "EXISTE", "C1");
    }
    void TearDown() override
    {
        // The hook is set by a free function and so outlives the fixture. One left behind by a
        // roll-over test would run inside the saves of the next test.
        defineRolagemPorMeses({});
        DbTest::TearDown();
    }
    // Builds the save request. For an insertion the earlier state is a blank contract; for an edit
    // it is the contract itself, so nothing differs until the test replaces anterior.
    GravacaoContrato gravacao(const Contrato& c, bool inserindo = true)
    {
        GravacaoContrato g;
        g.inserindo = inserindo;
        g.contrato = c;
        g.anterior = inserindo ? novoContrato(QString()) : c;
        // Answers yes to whatever date question the rules ask, so a past date does not decide the
        // outcome of these tests.
        g.verificaDataPassada = [](const QString&, const QDate&, const QDate&) { return true; };
        return g;
    }
    // Reads the first value as a number. QVariant turns NULL into 0, so an expected 0 does not
    // tell the two apart.
    int conta(const QString& sql) { return db().scalar(sql).toInt(); }
};

// One row of the rule table: muda alters a valid contract, and regra and mensagem say what the
// check must answer. The message is not compared when the contract is accepted.
struct CasoRegra {
    const char* nome;
    std::function<void(Contrato&)> muda;
    int regra; // 0: accepted
    const char* mensagem;
};

// Each case breaks a contract that is otherwise valid, so the rule number that comes back belongs
// to that one change. A contract passed without complaint counts as rule 0.
TEST_P(GravacaoContratoTest, SaveRulesInOrder)
{
    // Makes the change for the general billing date. The inner lambda captures by copy because it
    // runs after this one has returned, when references to usa, tipo and dia would dangle.
    const auto dataGeral = [](bool usa, std::optional<int> tipo, int dia) {
        return [=](Contrato& c) {
            c.usaDataFatGeral = usa;
            c.tipoDataFatGeral = tipo;
            c.dataFatGeral = dia;
        };
    };
    // For the billing dates the type and the day are asked for only while their flag is on: day 0
    // is refused with the flag on and accepted with it off. The day range is the same for types 0
    // and 1, with 31 still accepted and 32 refused. "fixo dia 0" sets no day itself and relies on
    // the valid contract leaving it at 0.
    const std::vector<CasoRegra> casos = {
        {"valido", [](Contrato&) {}, 0, ""},
        {"numero em branco", [](Contrato& c) { c.numero = "  "; }, 1, "Número do contrato em branco !"},
        {"numero existente", [](Contrato& c) { c.numero = "EXISTE"; }, 2, "Número de contrato já cadastrado!"},
        {"sem cliente", [](Contrato& c) { c.cliente.clear(); }, 3, "Favor informar o cliente do contrato."},
        {"geral sem tipo", dataGeral(true, std::nullopt, 5), 7,
         "É necessário informar se a data geral para faturamento será em dias úteis ou em um dia fixo do mês."},
        {"geral dia 0", dataGeral(true, 1, 0), 7,
         "É necessário informar um dia do mês na data geral para faturamento. Deve estar na faixa de 1 a 31."},
        {"geral dia 32", dataGeral(true, 0, 32), 7,
         "É necessário informar um dia do mês na data geral para faturamento. Deve estar na faixa de 1 a 31."},
        {"geral desligada dia 0", dataGeral(false, std::nullopt, 0), 0, ""},
        {"geral dia 31", dataGeral(true, 1, 31), 0, ""},
        {"debites dia 32", [](Contrato& c) { c.usaDataFatDeb = true; c.tipoDataFatDeb = 0; c.dataFatDeb = 32; }, 7,
         "É necessário informar um dia do mês na data para faturamento de debites. Deve estar na faixa de 1 a 31."},
        {"ficha sem tipo", [](Contrato& c) { c.usaDataFatFT = true; c.dataFatFT = 3; }, 7,
         "É necessário informar se a data para faturamento de ficha tempo será em dias úteis ou em um dia fixo do mês."},
        {"fixo dia 0", [](Contrato& c) { c.usaDataFatFixo = true; c.tipoDataFatFixo = 1; }, 7,
         "É necessário informar um dia do mês na data de impressão de faturamento fixo. Deve estar na faixa de 1 a 31."},
        {"processos sem tipo", [](Contrato& c) { c.usaDataFatProc = true; c.dataFatProc = 10; }, 7,
         "É necessário informar se a data para faturamento de processos será em dias úteis ou em um dia fixo do mês."},
        {"sem moeda", [](Contrato& c) { c.moeda.clear(); }, 8, "É necessário informar a moeda ao qual o contrato irá trabalhar."},
        {"aditivo invertido",
         [](Contrato& c) {
             // One day is enough to invert the period: 2 May after 1 May gives rule 10. The next
             // case keeps the same start without an end and is accepted.
             c.dtIniAditivo = QDate(2026, 5, 2);
             c.dtFimAditivo = QDate(2026, 5, 1);
         },
         10, "Atenção! A data inicial do aditivo não pode ser maior que a data final, verifique."},
        {"aditivo sem fim", [](Contrato& c) { c.dtIniAditivo = QDate(2026, 5, 2); }, 0, ""},
    };
    for (const CasoRegra& caso : casos) {
        // A fresh contract for each case, so that one change does not carry over into the next.
        Contrato c = test::contratoValido("NOVO-1");
        caso.muda(c);
        GravacaoContrato g = gravacao(c);
        const auto falha = VerificaGravacaoContrato(db(), g);
        // An empty result has no rule to read, so it is mapped to 0 before the comparison.
        EXPECT_EQ(falha ? falha->regra : 0, caso.regra) << caso.nome;
        if (falha) EXPECT_EQ(falha->mensagem, QString::fromUtf8(caso.mensagem)) << caso.nome;
    }
}

// The check does more than accept or refuse: it also corrects the contract inside the request. A
// value cap ticked on kinds 4, 8 and 0 is switched off, while on kinds 1 and 6 it stays.
TEST_P(GravacaoContratoTest, ValueCapOnlyForKindsCountedByValue)
{
    for (const auto& [limite, esperado] : std::vector<std::pair<int, int>>{{4, 0}, {8, 0}, {0, 0}, {1, 1}, {6, 1}}) {
        Contrato c = test::contratoValido("CAP");
        c.limiteFt = limite;
        c.horasCap = 1;
        GravacaoContrato g = gravacao(c);
        ASSERT_FALSE(VerificaGravacaoContrato(db(), g));
        // Read from g.contrato, since c still holds the 1 set above. A caller that went on with
        // its own copy would lose the correction.
        EXPECT_EQ(g.contrato.horasCap, esperado) << limite;
    }
}

// M1 is stored as master with status 1, which the audit text calls EM VIGENCIA. The same save of
// M2 is tried twice, and only the status of M1 changes in between.
TEST_P(GravacaoContratoTest, SecondMasterInForceIsRefusedOneNotInForceIsNot)
{
    test::gravaContratoDireto(db(), "M1", "C1", 1, true);
    Contrato c = test::contratoValido("M2");
    c.master = true;
    c.status = 1;
    // The refusal comes back in the result and not as an exception, so the caller has to look at
    // falha before taking the contract as saved.
    ResultadoGravacao r = GravaContrato(db(), gravacao(c), c, "ana");
    ASSERT_TRUE(r.falha);
    EXPECT_EQ(r.falha->regra, 14);
    EXPECT_EQ(r.falha->mensagem, QString::fromUtf8("o contrato número M1 já é o MASTER para este cliente. Não é permitido 2 "
                                                   "contratos Master em vigência para o memso cliente."));
    // A refused save must leave neither the contract nor an audit row. An audit row alone would
    // report a contract that does not exist.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Contratos WHERE Numero = 'M2'"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Par1 = 'M2'"), 0);

    // With status 3 M1 is still marked as master but is no longer in force, and that is enough to
    // let M2 in.
    db().exec("UPDATE Rirod_Contratos SET Status = 3 WHERE Numero = 'M1'");
    r = GravaContrato(db(), gravacao(c), c, "ana");
    EXPECT_FALSE(r.falha);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Contratos WHERE Numero = 'M2' AND Master = 1"), 1);
}

// An insertion leaves one 'Inserir' row that names the client. An edit leaves one 'Gravar' row for
// the save and an 'Alterar' row for the changed status, with the field name in Par2 and the old
// and new captions in Par5.
TEST_P(GravacaoContratoTest, AuditRowsOfInsertAndStatusChange)
{
    Contrato c = test::contratoValido("A-1");
    ASSERT_FALSE(GravaContrato(db(), gravacao(c), c, "ana").falha);
    const auto lido = dados::leContrato(db(), "A-1");
    ASSERT_TRUE(lido);
    // Compares the whole contract after a round trip, so a field dropped by the insert or by the
    // read shows up if the valid contract gives it a value of its own.
    EXPECT_EQ(*lido, c);
    Contrato alterado = c;
    alterado.status = 1;
    GravacaoContrato g = gravacao(alterado, false);
    // gravacao() put the changed contract in anterior as well. The stored one is put back so that
    // the two differ in status.
    g.anterior = c;
    ASSERT_FALSE(GravaContrato(db(), g, c, "ana").falha);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'TContrato' AND Operacao = 'Inserir' AND Par1 = 'A-1' "
                    "AND Cliente = 'C1'"),
              1);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'TContrato' AND Operacao = 'Gravar' AND Par1 = 'A-1'"), 1);
    EXPECT_EQ(db().scalar("SELECT Par5 FROM Rirod_AUDIT WHERE Operacao = 'Alterar' AND Par1 = 'A-1' AND Par2 = 'Status'")
                  .toString(),
              "Status: AGUARD. ASSINATURA >> EM VIGENCIA");
}

// The same contract is saved under two hooks. The first writes and then throws, and nothing may
// remain; the second succeeds, and its text must come back with the stored contract.
TEST_P(GravacaoContratoTest, RollOverFailureWritesNothingAndItsMessageFollowsTheCommit)
{
    defineRolagemPorMeses([](db::Database& d, Contrato& c, const Contrato&) -> QString {
        // The hook writes through the database it is handed, so this row belongs to the save and
        // has to disappear with it.
        d.exec("INSERT INTO Rirod_Ft_Contrato (Contrato, Advogado) VALUES ('R-1', 'A')");
        c.horasLancadas = 0;
        // An exception thrown by the hook reaches the caller as r.falha; GravaContrato does not
        // let it through.
        throw std::runtime_error("falhou");
    });
    Contrato c = test::contratoValido("R-1");
    c.limiteFt = 8;
    c.horasLancadas = 30;
    ResultadoGravacao r = GravaContrato(db(), gravacao(c), c, "ana");
    ASSERT_TRUE(r.falha);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Ft_Contrato WHERE Contrato = 'R-1'"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Contratos WHERE Numero = 'R-1'"), 0);

    defineRolagemPorMeses([](db::Database&, Contrato& c, const Contrato&) -> QString {
        // The hook changes the contract before it is stored: 30 hours were set above and 0 are
        // read back from the table.
        c.horasLancadas = 0;
        return "Sobraram 10 horas";
    });
    r = GravaContrato(db(), gravacao(c), c, "ana");
    ASSERT_FALSE(r.falha);
    EXPECT_EQ(r.mensagemRolagem, "Sobraram 10 horas");
    EXPECT_EQ(db().scalar("SELECT HorasLancadas FROM Rirod_Contratos WHERE Numero = 'R-1'").toDouble(), 0.0);
}

// A plain TEST, since the deadlines are worked out from the contract and the earlier values
// without a database. With end and responsible unchanged the list is empty.
TEST(PrazosContrato, OnlyAChangedEndOrResponsibleAsksForDeadlines)
{
    Contrato c = test::contratoValido("K-7");
    c.tipoCli = "Cliente";
    c.dtFim = QDate(2026, 3, 31);
    c.responsavel = "A";
    OpcoesPrazoContrato o;
    o.dtFimAntigo = c.dtFim;
    o.responsavelAntigo = "A";
    o.codMov = "999";
    o.clienteExt = "Cliente Um SA";
    o.comCopia = "B";
    EXPECT_TRUE(PrazosContrato(c, o).empty()); // only the observation changed

    // The end moves from 31 January to 31 March, which asks for two deadlines. The first falls on
    // the new end and replaces the earlier one; the second falls renPrazo days before it, 31 March
    // less 30 being 1 March, and replaces nothing.
    o.dtFimAntigo = QDate(2026, 1, 31);
    c.renPrazo = 30;
    const auto p = PrazosContrato(c, o);
    // Must stop the test on a wrong size, because p[0] and p[1] are read next.
    ASSERT_EQ(p.size(), 2u);
    EXPECT_TRUE(p[0].substitui);
    EXPECT_EQ(p[0].dataPrazo.date(), QDate(2026, 3, 31));
    EXPECT_EQ(p[0].obs, "O Contrato Numero K-7 do Cliente Cliente Um SA esta Vencendo em 3 dias.");
    EXPECT_EQ(p[0].advogado, "A");
    EXPECT_EQ(p[0].advogadoOr, "A");
    EXPECT_EQ(p[0].advogadoCopia, "B");
    EXPECT_FALSE(p[1].substitui);
    EXPECT_EQ(p[1].dataPrazo.date(), QDate(2026, 3, 1));
    EXPECT_EQ(p[1].obs, "ATENCAO - Iniciar Renegociacao ou rescisao do contrato Numero K-7 do Cliente Cliente Um SA");

    o.comCopia = "A"; // the responsible himself: no copy
    c.responsavel = "A";
    // Indexing is sound here because the old end still differs from the new one, so the list is
    // not empty.
    EXPECT_TRUE(PrazosContrato(c, o)[0].advogadoCopia.isEmpty());
    // Without an end date there is nothing to count from. The list is empty even though the old
    // end was a real date.
    c.dtFim = QDate();
    EXPECT_TRUE(PrazosContrato(c, o).empty());
}

// TEST_P bodies do not run until their suite is instantiated. The plain TEST cases of this file do
// not need it.
LAVRIX_INSTANTIATE_DB_TEST(GravacaoContratoTest);

} // namespace

#include "contracts/rules/condicaopolo.h"

// The empty profile gives the default entries. The lists are compared with their order, and the
// title with its spaces.
TEST(CondicaoPolo, EntriesByProfile)
{
    using lavrix::contracts::condicaoPolo;
    EXPECT_EQ(condicaoPolo("").entradas, QStringList({"Autor", QString::fromUtf8("Réu"), "Parte Interessada", QString::fromUtf8("Autor/Réu")}));
    EXPECT_EQ(condicaoPolo("Erlum").entradas, QStringList({"Ativo", "Passivo", "Parte Interessada", "Denunciado"}));
    EXPECT_EQ(condicaoPolo("Erlum").titulo, " Polo ");
    EXPECT_EQ(condicaoPolo("Merrow").titulo, QString::fromUtf8("Contingência"));
    EXPECT_EQ(condicaoPolo("Merrow").entradas.last(), QString::fromUtf8("Não Aplicável"));
    EXPECT_EQ(condicaoPolo("Marvik").entradas.size(), 3);
}

#include "contracts/rules/configuracaotela.h"

// Each row gives the installation, the document setting and the apportionment switch, then the six
// answers expected. Documents are hidden for "2" and also for " 2 ", so blanks around the setting
// do not count.
TEST(ConfiguracaoTelaContratos, ProfilesAndSettings)
{
    using namespace lavrix::contracts;
    struct Caso {
        const char* instalacao;
        const char* gedUsar;
        bool rateio;
        bool observacao, outraParte, classificacao, documentosOcultos, desconsidera, mesmoSoSetor;
    };
    const Caso casos[] = {
        {"", "1", false, false, false, false, false, false, true},
        {"Benthal", "", false, true, false, false, false, false, true},
        {"Corlan", "2", true, false, true, false, true, false, false},
        {"QUILLONSP", "0", false, false, false, true, false, false, true},
        {"QuillonBH", " 2 ", false, false, false, true, true, false, true},
        {"Kesh", "", false, false, false, false, false, true, true},
        {"Brisco", "", false, false, false, false, false, true, true},
    };
    for (const Caso& c : casos) {
        ParametrosTelaContratos p;
        p.instalacao = QString::fromUtf8(c.instalacao);
        p.gedUsar = QString::fromUtf8(c.gedUsar);
        p.gerarFatComRateio = c.rateio;
        const ConfiguracaoTelaContratos r = configuracaoTelaContratos(p);
        SCOPED_TRACE(c.instalacao);
        EXPECT_EQ(r.mostraObservacao, c.observacao);
        EXPECT_EQ(r.outraParte, c.outraParte);
        EXPECT_EQ(r.classificacao, c.classificacao);
        EXPECT_EQ(r.ocultaDocumentos, c.documentosOcultos);
        EXPECT_EQ(r.desconsideraAgrupamento, c.desconsidera);
        EXPECT_EQ(r.mesmoSoSetorHabilitado, c.mesmoSoSetor);
        // The two controls exclude each other: the fixed apportionment shows exactly when the
        // sector-only choice is disabled.
        EXPECT_EQ(r.mostraRateioFixo, !c.mesmoSoSetor);
    }
}

// With active sectors only, editing leads to the active picker and viewing to the plain one.
// Without that setting, inserting has a picker of its own and editing uses the plain one.
TEST(ConfiguracaoTelaContratos, SectorPicker)
{
    using lavrix::contracts::operacaoSetorContrato;
    // (only active sectors, inserting, editing) -> picker
    EXPECT_EQ(operacaoSetorContrato(true, true, true), "IniciaSetAtivos");
    EXPECT_EQ(operacaoSetorContrato(true, false, true), "IniciaSetAtivos");
    EXPECT_EQ(operacaoSetorContrato(true, false, false), "IniciaSet");
    EXPECT_EQ(operacaoSetorContrato(false, true, true), "IniciaSetMerrow");
    EXPECT_EQ(operacaoSetorContrato(false, false, true), "IniciaSet");
}

// The size and last entry are checked because a caption added or moved would shift the positions.
TEST(ConfiguracaoTelaContratos, ExpenseCaptions)
{
    using namespace lavrix::contracts;
    EXPECT_EQ(legendasRegimeDespesa().size(), 4);
    EXPECT_EQ(legendasRegimeDespesa().last(), QString::fromUtf8("Não cobrar, exceto a lista"));
    EXPECT_EQ(acoesDespesaAutorizada().last(), "Nao Cobrar");
}
