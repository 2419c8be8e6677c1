// The data tab's field rules: what leaving the lawyer, client, folder,
// account and sector does to an entry, the start and end times as typed,
// and the rows the lists offer; the rules that read on both engines.
#include "fichafixture.h"
#include "timesheets/rules/camposdados.h"

#include "core/serviceregistry.h"
#include "core/services/regrascontrato.h"

#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::timesheets;

namespace {

// Needs no database. The table shows three outcomes: a valid time is set, with or without the
// colon; text that is no time clears the field; a date leaves it as it was.
TEST(CamposDadosFicha, StartAndEndTimesAsTyped)
{
    // An empty hora is an invalid QTime, so the Limpa and Mantem rows differ only in the action.
    // "25:00" has its four digits but no such hour, and is cleared.
    struct Caso {
        const char* texto;
        HoraDigitada::Acao acao;
        QTime hora;
    } casos[] = {
        {"", HoraDigitada::Limpa, {}},
        {"  :  ", HoraDigitada::Limpa, {}},
        {"93:0", HoraDigitada::Limpa, {}}, // "930": three digits
        {"09:30", HoraDigitada::Define, {9, 30}},
        {"0930", HoraDigitada::Define, {9, 30}},
        {"30/12/1899", HoraDigitada::Mantem, {}},
        {"25:00", HoraDigitada::Limpa, {}},
    };
    for (const Caso& c : casos) {
        const HoraDigitada h = LeHoraDigitada(QString::fromLatin1(c.texto));
        EXPECT_EQ(h.acao, c.acao) << c.texto;
        EXPECT_EQ(h.hora, c.hora) << c.texto;
    }
}

// Every row passes the lawyer's sector 1.1.2. By default it fills only an empty sector of a new
// entry, so 1.3 stays; for QUILLONRJ the same 1.3 is replaced. Erlum ends with 1.2.2, not the
// sector passed in.
TEST(CamposDadosFicha, TheLawyerBringsTheSectorByInstallation)
{
    struct Caso {
        const char* instalacao;
        bool inserindo, porAdvogado;
        const char* antes;
        const char* depois;
    } casos[] = {
        {"", true, false, "", "1.1.2"},
        {"", true, false, "1.3", "1.3"},
        {"", false, false, "", ""},
        {"Erlum", true, false, "", "1.2.2"},
        {"QUILLONRJ", true, false, "1.3", "1.1.2"},
        {"", false, true, "1.3", "1.1.2"}, // UtilizaSetorCustoAdvogado, also while editing
    };
    for (const Caso& c : casos) {
        ContextoCamposFicha ctx;
        ctx.instalacao = QString::fromLatin1(c.instalacao);
        ctx.inserindo = c.inserindo;
        ctx.utilizaSetorCustoAdvogado = c.porAdvogado;
        FichaTempo f;
        f.setor = QString::fromLatin1(c.antes);
        SaidaAdvogado(ctx, f, QStringLiteral("1.1.2"));
        EXPECT_EQ(f.setor, QString::fromLatin1(c.depois)) << c.instalacao << " " << c.antes;
    }
}

// Checks the list filters one condition at a time, so a failing line points to the rule that
// changed.
TEST(CamposDadosFicha, ListsOfferByInstallationProfileAndActivity)
{
    const ItemListaFicha ativo{"A", "Ana", true, false}, inativo{"B", "Bia", false, false}, correspondente{"C", "Caio", true, true};
    // No value means no restriction by profile; a value limits the list to its codes. This profile
    // holds only C, which is why the active item A is refused further down.
    const std::optional<QStringList> semPerfil, perfil = QStringList{"C"};
    EXPECT_TRUE(AdvogadoOferecido("", ativo, semPerfil));
    EXPECT_FALSE(AdvogadoOferecido("", inativo, semPerfil));
    EXPECT_TRUE(AdvogadoOferecido("", correspondente, semPerfil));
    EXPECT_FALSE(AdvogadoOferecido("Gorsk", correspondente, semPerfil));
    EXPECT_FALSE(AdvogadoOferecido("", ativo, perfil));
    // Inactive sectors are offered by default. Either the second argument or the QUILLONSP
    // installation hides them.
    EXPECT_TRUE(SetorOferecido("", false, inativo, semPerfil));
    EXPECT_FALSE(SetorOferecido("", true, inativo, semPerfil));
    EXPECT_FALSE(SetorOferecido("QUILLONSP", false, inativo, semPerfil));
    EXPECT_FALSE(SetorOferecido("", false, ativo, perfil));
    // With an empty list the active flag decides. With codes in the list they decide instead:
    // active A is refused by {"C"}, and inactive B is accepted by {"B"}.
    EXPECT_TRUE(TipoServicoOferecido(ativo, {}));
    EXPECT_FALSE(TipoServicoOferecido(inativo, {}));
    EXPECT_FALSE(TipoServicoOferecido(ativo, {"C"}));
    EXPECT_TRUE(TipoServicoOferecido(inativo, {"B"}));
    // For QUILLONSP both an unknown answer and a false one clear the sector; QUILLONRJ keeps it
    // even when the answer is false.
    EXPECT_EQ(SaidaSetor("QUILLONSP", "1.9", std::nullopt), "");
    EXPECT_EQ(SaidaSetor("QUILLONSP", "1.9", false), "");
    EXPECT_EQ(SaidaSetor("QUILLONRJ", "1.9", false), "1.9");
    EXPECT_EQ(RecusaTipoServico(false).value_or(""), "O Tipo de Serviço selecionado está inativo.");
    EXPECT_FALSE(RecusaTipoServico(true));
}

// A governing contract for the default status of new entries.
class ContratoGoverna : public core::RegrasContrato {
public:
    // Any entry with a folder is governed by K1, and one without a folder has no contract. The
    // Gorsk test relies on this to tell leaving the client from leaving the folder.
    QString Get_Contrato_Num(db::Database&, const core::ChavesContrato& c) override
    {
        return c.pasta.isEmpty() ? QString() : QStringLiteral("K1");
    }
    // This and the overrides below give fixed answers; what the Gorsk test expects rests on the
    // contract number and the row it inserts for K1.
    core::TermosContrato Get_OK_Contrato_Operacao(db::Database&, const QString&, const QString&, const QString&, const QDate&) override
    {
        return {};
    }
    core::PrecoServico Get_Servico_Autorizada(db::Database&, const core::ChavesContrato&, const QString&, double) override { return {}; }
    core::ResultadoDespesa Get_Despesa_Autorizada(db::Database&, const core::PedidoDespesa&) override { return {}; }
    bool Multi_Contrato_WorkFlow(db::Database&, const core::MovimentacaoWorkflow&) override { return true; }
    core::ResultadoValorFT Get_Valor_FT(db::Database&, const core::PedidoValorFT&) override { return {}; }
};

// Googletest builds a new fixture object for each test, so installation names and parameters set
// on ctx do not carry over to the next one.
class CamposDadosFichaTest : public test::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // A skip or fatal failure in the base SetUp returns only from that function. Without this
        // check the lines below would go on to use the database.
        if (IsSkipped() || HasFatalFailure()) return;
        test::criaCadastrosFicha(db());
        // Tests start as a new entry; one that needs the editing rules turns this off itself.
        ctx.inserindo = true;
    }
    ContextoCamposFicha ctx;
};

// The language label, the value and the sector are checked in one test, first for new entries and
// then while editing.
TEST_P(CamposDadosFichaTest, LeavingTheClientLabelsTheLanguageResetsTheValueAndTakesItsSector)
{
    // The two language columns use different codes: with Ing = 1, idioma 1 asks for Spanish, while
    // Idioma_FT_Deb 1 asks for English and 2 for Spanish. In the last row both apply, and the
    // foreign client's text wins. Texts are compared exactly, down to the single space before the
    // closing asterisks of the fifth row.
    struct Caso {
        int ing, idioma, idiomaFatura;
        const char* aviso;
    } casos[] = {
        {0, 2, 0, ""},
        {1, 0, 0, "***  Cliente no exterior, Favor preencher a descrição em Inglês  ***"},
        {1, 1, 0, "***  Cliente no exterior, Favor preencher a descrição em Espanhol  ***"},
        {0, 2, 1, "***  Favor preencher a descrição em Inglês  ***"},
        {0, 2, 2, "***  Favor preencher a descrição em Espanhol ***"},
        {1, 0, 1, "***  Cliente no exterior, Favor preencher a descrição em Inglês  ***"},
    };
    for (const Caso& c : casos) {
        db().exec("UPDATE Rirod_CliFor SET Ing = :i, idioma = :d, Idioma_FT_Deb = :f WHERE Codigo = 'C1'",
                  {{"i", c.ing}, {"d", c.idioma}, {"f", c.idiomaFatura}});
        FichaTempo f;
        f.cliente = QStringLiteral("C1");
        EXPECT_EQ(SaidaCliente(db(), ctx, f, {}).aviso, QString::fromUtf8(c.aviso)) << c.ing << c.idioma << c.idiomaFatura;
    }
    // A value already computed goes back to 0; cliente_setor fills an empty sector.
    db().exec("UPDATE Rirod_CliFor SET setor = '1.2' WHERE Codigo = 'C2'");
    ctx.clienteSetor = true;
    FichaTempo f;
    f.cliente = QStringLiteral("C2");
    f.valor = Currency::fromDouble(300);
    // The entry already names C2 and the last argument is C1, so the client counts as changed: the
    // requesters must be reloaded, 300 returns to zero and the sector comes from the row updated
    // above.
    const DesfechoSaidaCliente d = SaidaCliente(db(), ctx, f, QStringLiteral("C1"));
    EXPECT_TRUE(d.recarregaSolicitantes);
    EXPECT_EQ(f.valor, Currency());
    EXPECT_EQ(f.setor, "1.2");
    // While editing: no label, the value stays.
    ctx.inserindo = false;
    f.valor = Currency::fromDouble(300);
    EXPECT_TRUE(SaidaCliente(db(), ctx, f, QStringLiteral("C2")).aviso.isEmpty());
    EXPECT_EQ(f.valor, Currency::fromDouble(300));
}

// The same entry goes through several calls, so each step starts from what the previous one left
// in it.
TEST_P(CamposDadosFichaTest, LeavingTheFolderBringsClientSectorAccountAndDescription)
{
    // The two process numbers differ so that the Pellor text below shows which one is used:
    // NumPrc2, 0002. The court appears by its description, found through the code V1.
    db().exec("UPDATE Rirod_Pastas SET Setor = '1.2', PRConta = 'X1', NumPrc1 = '0001', NumPrc2 = '0002', Varas_1 = 'V1' "
              "WHERE Codigo_Comp = 'P2'");
    db().exec("INSERT INTO rirod_varas (Codigo, Descricao) VALUES ('V1', '1ª Vara Cível')");
    // A folder of another client sets the client only when the entry had none.
    FichaTempo f;
    f.cliente = QStringLiteral("C1");
    f.pasta = QStringLiteral("P2");
    DesfechoSaidaPasta d = SaidaPasta(db(), ctx, f, QString());
    EXPECT_FALSE(d.erro);
    EXPECT_EQ(d.descricao, "Pasta dois");
    EXPECT_EQ(f.cliente, "C1");
    EXPECT_EQ(f.setor, "1.2");
    EXPECT_EQ(f.prConta, "X1");
    EXPECT_TRUE(f.obs.isEmpty());
    // With the client emptied, P2 brings its own client, C2. The observation text is filled in
    // only now, under Pellor; the first call left it empty.
    f.cliente.clear();
    ctx.instalacao = QStringLiteral("Pellor");
    SaidaPasta(db(), ctx, f, QString());
    EXPECT_EQ(f.cliente, "C2");
    EXPECT_EQ(f.obs, "Caso: Pasta dois\nProcesso: 0002\nVara: 1ª Vara Cível");
    // The lawyer's sector wins with the parameter; the profile's first sector when it is not allowed.
    ctx.utilizaSetorCustoAdvogado = true;
    SaidaPasta(db(), ctx, f, QStringLiteral("1.1"));
    EXPECT_EQ(f.setor, "1.1");
    // The profile allows neither the lawyer's 1.1 nor the folder's 1.2, so its first sector is
    // taken.
    ctx.setoresPerfil = QStringList{"1.3"};
    SaidaPasta(db(), ctx, f, QStringLiteral("1.1"));
    EXPECT_EQ(f.setor, "1.3");
    // P9 does not exist, and the error quotes the code as typed.
    f.pasta = QStringLiteral("P9");
    EXPECT_EQ(SaidaPasta(db(), ctx, f, QString()).erro.value_or(""), "Pasta \"P9\" não Cadastrada.");
}

// In the simplified entry, "7" for a client whose short code is UM finds UM-7. The entry must end
// up holding the full code, not the typed one.
TEST_P(CamposDadosFichaTest, ATypedShortFolderCodeIsCompletedWithTheClientsShortCode)
{
    db().exec("UPDATE Rirod_CliFor SET Short_code = 'UM' WHERE Codigo = 'C1'");
    db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Descricao) VALUES ('UM-7', 'UM-7', 7, 'C1', 'Sete')");
    ctx.fichaSimplificada = true;
    FichaTempo f;
    f.cliente = QStringLiteral("C1");
    f.pasta = QStringLiteral("7");
    EXPECT_EQ(SaidaPasta(db(), ctx, f, QString()).descricao, "Sete");
    EXPECT_EQ(f.pasta, "UM-7");
}

TEST_P(CamposDadosFichaTest, TheAccountFindsItsClientOrAsksForOne)
{
    // X1 belongs to one client and X2 to two, which gives the test a clear match and an ambiguous
    // one.
    db().exec("INSERT INTO Rirod_ProjetoConta (Cliente, Codigo, Setor_Custo) VALUES ('C1', 'X1', '1.2'), ('C1', 'X2', NULL), "
              "('C2', 'X2', NULL)");
    FichaTempo f;
    f.prConta = QStringLiteral("X1");
    EXPECT_EQ(SaidaConta(db(), ctx, f).erro.value_or(""), "É necessário selecionar um cliente");
    // With this parameter the account is searched before a client is chosen; without it the call
    // above could only ask for one.
    ctx.pesquisarCtaIdentAntesCliente = true;
    EXPECT_FALSE(SaidaConta(db(), ctx, f).erro);
    EXPECT_EQ(f.cliente, "C1");
    // The account's sector, 1.2, is not copied by default; the Tobrin call at the end does copy
    // it.
    EXPECT_TRUE(f.setor.isEmpty());
    FichaTempo g;
    g.prConta = QStringLiteral("X2");
    // When two clients share the account, both are returned to choose from and the entry's client
    // stays empty.
    EXPECT_EQ(SaidaConta(db(), ctx, g).clientes, QStringList({"C1", "C2"}));
    EXPECT_TRUE(g.cliente.isEmpty());
    ctx.instalacao = QStringLiteral("Tobrin");
    SaidaConta(db(), ctx, f);
    EXPECT_EQ(f.setor, "1.2");
}

// Leaving the client, and then the folder, each decide the status again, so one entry is followed
// from blocked to ready for billing.
TEST_P(CamposDadosFichaTest, GorskStartsNewEntriesBlockedUnlessTheContractChargesWorkedHours)
{
    // The service is installed for the whole process, not for this fixture, so the test takes it
    // out again at its end.
    core::installService<core::RegrasContrato>(std::make_shared<ContratoGoverna>());
    db().exec("INSERT INTO Rirod_Contratos (Numero, Cliente, Status, Tipo) VALUES ('K1', 'C1', 1, 'Mensal')");
    ctx.instalacao = QStringLiteral("Gorsk");
    FichaTempo f;
    f.cliente = QStringLiteral("C1");
    // There is no folder yet, so the stub finds no contract and the entry is blocked.
    SaidaCliente(db(), ctx, f, {});
    EXPECT_EQ(f.status, Bloqueado);
    f.pasta = QStringLiteral("P1");
    // K1 now governs, but its type is Mensal, so the entry stays blocked. Changing the type to
    // Hora Trabalhada below is what releases it.
    SaidaPasta(db(), ctx, f, QString());
    EXPECT_EQ(f.status, Bloqueado);
    db().exec("UPDATE Rirod_Contratos SET Tipo = 'Hora Trabalhada'");
    SaidaPasta(db(), ctx, f, QString());
    EXPECT_EQ(f.status, OkParaCobranca);
    core::installService<core::RegrasContrato>(nullptr);
}

// The TEST_P bodies above run only through this instantiation; the plain TEST cases do not depend
// on it.
LAVRIX_INSTANTIATE_DB_TEST(CamposDadosFichaTest);

} // namespace
