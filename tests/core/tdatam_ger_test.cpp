#include "coretest.h"

#include "core/datamodule/pendinglookups.h"
#include "platform/db/query.h"
#include "platform/db/schema.h"
#include "platform/ui/failure.h"

#include <QCoreApplication>
#include <QProcess>

namespace {

using namespace lavrix;

class DataModuleTest : public test::CoreDbTest {
protected:
    void addParameter(const QString& sigla, const QVariant& str, const QVariant& inteiro, const QVariant& logico)
    {
        db().exec("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroStr, ParametroInt, ParametroBool) "
                  "VALUES (:s, :t, :i, :b)",
                  {{"s", sigla}, {"t", str}, {"i", inteiro}, {"b", logico}});
    }
    core::TDatam_Ger& dm() { return core::datamGer(); }
};

// Run alone by the test below: the module is made before the first
// connection and still holds one when the program ends.
TEST(DataModuleLifetime, DISABLED_HoldsAConnectionAtTheEnd)
{
    core::TDatam_Ger& dm = core::datamGer();
    test::TestDatabase base(db::Engine::SQLite, false);
    ASSERT_FALSE(dm.lookupNames().isEmpty());
    dm.lookup(dm.lookupNames().first())->setDatabase(base.connect());
}

TEST(DataModuleLifetime, TheProgramEndsCleanlyWithTheModuleHoldingAConnection)
{
    QProcess p;
    p.start(QCoreApplication::applicationFilePath(),
            {"--gtest_also_run_disabled_tests", "--gtest_filter=DataModuleLifetime.DISABLED_HoldsAConnectionAtTheEnd"});
    ASSERT_TRUE(p.waitForFinished(120000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardOutput().toStdString();
}

TEST(DatabaseVersion, ComparedCharacterByCharacter)
{
    struct Case {
        const char* stored;
        bool refused;
    } cases[] = {{"1.03.D055", false}, {"", true},         {"1.03.D054", true}, {"1.03.D1", false},
                 {"1.1", false},       {"1.03.D0550", false}, {"1.03.D05", true},  {"0.99", true}};
    for (const Case& c : cases)
        EXPECT_EQ(core::versaoBancoInferior(c.stored, "1.03.D055"), c.refused) << c.stored;
}

TEST_P(DataModuleTest, OpensOnAFreshDatabase)
{
    login("ana", "D8");
    dm().Abre();
    EXPECT_TRUE(dm().isOpen());
    EXPECT_TRUE(dm().sistemaAberto());
    EXPECT_EQ(dm().sistemaTexto("Dbversion"), db::schema::requiredVersion());
    for (const char* n : {"Tcodigo", "TTipoDebite", "TAdvogadoAtivo", "TAdvogado", "Tcliente", "Tfornec", "TSetor",
                          "Setor_Elemento", "QryUnidadeList", "QryUnidade", "Tmoeda", "TAudit",
                          "qryAdvLogado", "qryListaUsuarios", "qryListaGrupoUsuario"})
        EXPECT_TRUE(dm().lookup(n)->isActive()) << n;
    EXPECT_FALSE(dm().lookup("TClienteList")->isActive());
    dm().Fecha();
    EXPECT_FALSE(dm().lookup("Tcodigo")->isActive());
    EXPECT_FALSE(dm().sistemaAberto());
    // Abre after Fecha opens again (the user switch and "Atualizar Arquivos").
    dm().Abre();
    EXPECT_TRUE(dm().lookup("Tcodigo")->isActive());
}

TEST_P(DataModuleTest, LookupsKeepLeafCodesAndTheirFilters)
{
    db().exec("INSERT INTO Rirod_Codigo (Codigo, Descricao, Ativo) VALUES ('01.', 'Grupo', 1), "
              "('01.01', 'Consulta', 1), ('01.02', 'Audiência', 0)");
    db().exec("INSERT INTO Rirod_Advogado (Codigo, Nome, Status, GrupoAdv) VALUES ('A1', 'Zélia', 'Ativo', 'G1'), "
              "('A2', 'Bruno', 'Inativo', NULL)");
    db().exec("INSERT INTO Rirod_GrupoAdvogado (Codigo, Descricao) VALUES ('G1', 'Trabalhista')");
    db().exec("INSERT INTO Rirod_Setor (Codigo, Descricao, Ativo) VALUES ('10.', 'Jurídico', 1), "
              "('10.1', 'Cível', 1), ('10.2', 'Penal', 0)");
    db().exec("INSERT INTO Rirod_Moeda (Codigo, Descricao, Moeda_Indice, Correcao, Periodo_correcao) "
              "VALUES (7, 'IGP-M', 1, 5, 1)");
    dm().Abre();
    auto* codigo = dm().lookup("Tcodigo");
    ASSERT_EQ(codigo->recordCount(), 2); // inactive codes stay, groups do not
    EXPECT_EQ(codigo->valueAt(0, "Descricao").toString(), "Audiência");
    auto* ativos = dm().lookup("TAdvogadoAtivo");
    ASSERT_EQ(ativos->recordCount(), 1);
    EXPECT_EQ(ativos->valueAt(0, "Grupo").toString(), "Trabalhista");
    EXPECT_EQ(dm().lookup("TAdvogado")->recordCount(), 2);
    auto* setor = dm().lookup("TSetor");
    ASSERT_EQ(setor->recordCount(), 3);
    EXPECT_EQ(setor->valueAt(1, "Codigo_Descricao").toString(), "10.1 - Cível");
    EXPECT_EQ(dm().lookup("Setor_Elemento")->recordCount(), 1);
    auto* moeda = dm().lookup("Tmoeda");
    EXPECT_EQ(moeda->valueAt(0, "Tipo_Ext").toString(), "Índice");
    EXPECT_EQ(moeda->valueAt(0, "Juros_Ext").toString(), ""); // an unknown correction kind
    EXPECT_EQ(moeda->valueAt(0, "Periodo_Correcao_Ext").toString(), "Mensal");
}

TEST_P(DataModuleTest, RefusesADatabaseBelowTheRequiredVersion)
{
    const QString required = db::schema::requiredVersion();
    struct Case {
        QString stored;
        bool refused;
    } cases[] = {{"", true}, {"1.00.D000", true}, {required, false}, {required + "1", false}, {"9", false}};
    for (const Case& c : cases) {
        prompts.clear();
        db::schema::writeVersion(db(), c.stored);
        if (c.refused) {
            EXPECT_THROW(dm().Abre(), core::DatabaseVersionRefused) << c.stored.toStdString();
            ASSERT_EQ(prompts.records().size(), 1);
            EXPECT_EQ(prompts.records()[0].kind, ui::PromptKind::Error);
            EXPECT_EQ(prompts.lastText(),
                      "A Versão do Banco de Dados é inferior a necessária para o funcionamento desta Versão. É "
                      "necessário a utilização do Programa Basemend. Qualquer dúvida, contacte o seu suporte. Versão "
                      "do seu banco: " + c.stored + " Versão mínima necessária :" + required);
            EXPECT_FALSE(dm().sistemaAberto());
            EXPECT_FALSE(dm().lookup("Tcodigo")->isActive());
        } else {
            EXPECT_NO_THROW(dm().Abre()) << c.stored.toStdString();
            EXPECT_TRUE(prompts.records().isEmpty());
        }
        resetModule();
    }
}

TEST_P(DataModuleTest, ParameterReaders)
{
    addParameter("DesabilitaGridColorido", QVariant(), QVariant(), "V");
    addParameter("Minusculo", "texto", 7, "v");
    addParameter("Nulo", QVariant(), QVariant(), QVariant());
    addParameter("Duplicado", "primeiro", 1, "V");
    addParameter("DUPLICADO", "segundo", 2, "F");
    addParameter("Ação", "acentuado", 3, "V");
    addParameter("TextoInteiro", "12", QVariant(), "F");
    dm().AtualizarParametros();

    EXPECT_TRUE(dm().LeParametroLogico("desabilitagridcolorido"));
    EXPECT_FALSE(dm().LeParametroLogico("Minusculo")); // only "V" is true
    EXPECT_EQ(dm().LeParametroInteiro("Minusculo"), 7);
    EXPECT_EQ(dm().LeParametroTexto("minusculo"), "texto");
    EXPECT_FALSE(dm().LeParametroLogico("Nulo"));
    EXPECT_EQ(dm().LeParametroInteiro("Nulo"), 0);
    EXPECT_EQ(dm().LeParametroTexto("Nulo"), "");
    EXPECT_TRUE(dm().LeParametroLogico("duplicado")); // the first row answers
    EXPECT_EQ(dm().LeParametroTexto("Duplicado"), "primeiro");
    EXPECT_EQ(dm().LeParametroInteiro("DUPLICADO"), 1);
    EXPECT_EQ(dm().LeParametroTexto("AÇÃO"), "");     // only A to Z are folded
    EXPECT_EQ(dm().LeParametroTexto("AçãO"), "acentuado");
    EXPECT_EQ(dm().LeParametroTexto(" Nulo"), "");    // no trimming
    EXPECT_EQ(dm().LeParametroInteiro("TextoInteiro"), 0);
    EXPECT_FALSE(dm().LeParametroLogico("NaoExiste"));
    EXPECT_EQ(dm().LeParametroInteiro("NaoExiste"), 0);
    EXPECT_EQ(dm().LeParametroTexto("NaoExiste"), "");

    // A change reaches the readers only at the next reload.
    db().exec("UPDATE Rirod_Parametros SET ParametroBool = 'F' WHERE SiglaParametro = 'DesabilitaGridColorido'");
    EXPECT_TRUE(dm().LeParametroLogico("DesabilitaGridColorido"));
    dm().AtualizarParametros();
    EXPECT_FALSE(dm().LeParametroLogico("DesabilitaGridColorido"));
}

TEST_P(DataModuleTest, ParameterRowsForTheEditors)
{
    addParameter("NomenclaturaDebBloqueado", "Retido", QVariant(), "V");
    db::RecordSet& rs = dm().qryParametros();
    rs.setDatabase(db());
    rs.open();
    ASSERT_EQ(rs.recordCount(), 1);
    rs.edit();
    EXPECT_TRUE(rs.fieldByName("SiglaParametro").isModified());
    rs.setValue("ParametroStr", "Suspenso");
    rs.post();
    rs.close();
    EXPECT_EQ(db().scalar("SELECT ParametroStr FROM Rirod_Parametros").toString(), "Suspenso");
}

TEST_P(DataModuleTest, EmptyParameterTableIsReadAgainOnEveryRead)
{
    EXPECT_FALSE(dm().LeParametroLogico("Qualquer"));
    EXPECT_TRUE(dm().parametros().isEmpty());
    addParameter("Qualquer", QVariant(), QVariant(), "V");
    EXPECT_TRUE(dm().LeParametroLogico("Qualquer"));
}

TEST_P(DataModuleTest, AutomaticReconnection)
{
    EXPECT_TRUE(dm().ReconexaoAutomatica());
    addParameter("CustReconnectAuto", QVariant(), QVariant(), QVariant());
    EXPECT_TRUE(dm().ReconexaoAutomatica());
    db().exec("UPDATE Rirod_Parametros SET ParametroBool = 'V'");
    EXPECT_TRUE(dm().ReconexaoAutomatica());
    db().exec("UPDATE Rirod_Parametros SET ParametroBool = 'F'");
    EXPECT_FALSE(dm().ReconexaoAutomatica());
}

TEST_P(DataModuleTest, AbreKeepsTheRetentionModeAndDocumentSwitch)
{
    addParameter("TruncRetencoesImpostos", QVariant(), 2, QVariant());
    setSetting("GED_usar", 2);
    dm().Abre();
    EXPECT_EQ(dm().modoArredondamentoRetencao(), 2);
    EXPECT_EQ(dm().gedUsar(), 2);
}

TEST_P(DataModuleTest, SettingsRowChecksBeforeSaving)
{
    login("adm", "D8");
    dm().Abre();
    struct MaskCase {
        const char* mask;
        bool valid;
    } masks[] = {{"", true}, {"P-T-X", true}, {"C.CX", true}, {"TPUX", true}, {"A", false}, {"P T", false},
                 {"CS", false}, {"c", false}};
    for (const MaskCase& m : masks) {
        prompts.clear();
        EXPECT_EQ(dm().GravaSistema({{"Mask_Num_Proc", m.mask}}), m.valid) << m.mask;
        if (!m.valid) {
            EXPECT_EQ(prompts.lastText(), "Os Caracteres Válidos para o campo Máscara do Número da Pasta são : T P C S "
                                          "U X - . Os Caracteres C e S não podem estar na máscara ao mesmo tempo.");
        }
    }
    EXPECT_FALSE(dm().GravaSistema({{"Lan_G_Venda", "3.01"}}));
    EXPECT_EQ(prompts.lastText(), "Grupo de Vendas não pode ser um Codigo, tem que ser um grupo.");
    EXPECT_FALSE(dm().GravaSistema({{"UsaDtBaixaRetencao", 1}, {"RetemCPDtVencim", 1}}));
    EXPECT_EQ(prompts.lastText(), "Os parâmetros \"Ret. Sobre Dt.Baixa e Mov. Mês.Cont. a pagar\" e \"Ret. Contas a "
                                  "Pagar pelo Mês de Vencimento\" não podem estar simultaneamente marcados. Desmarque "
                                  "um deles.");
    EXPECT_TRUE(dm().GravaSistema({{"Lan_G_Venda", "3."}, {"SetorCusto", 1}, {"SetorOutraParte", "  "}}));
    EXPECT_EQ(db().scalar("SELECT SetorOutraParte FROM Rirod_Default_").toString(), "*");
    EXPECT_EQ(dm().sistemaTexto("Lan_G_Venda"), "3.");
}

TEST_P(DataModuleTest, CounterChangesAreAudited)
{
    login("adm", "D8");
    dm().Abre();
    auto audits = [this] { return db().scalar("SELECT COUNT(*) FROM Rirod_AUDIT").toInt(); };
    // Counters never set (an installation from before counters started at 0).
    db().exec("UPDATE Rirod_Default_ SET Numcpr = NULL, Notaf = NULL");
    dm().RefreshSistema();
    EXPECT_TRUE(dm().GravaSistema({{"Numcpr", 10}})); // from null: no row
    EXPECT_EQ(audits(), 0);
    EXPECT_TRUE(dm().GravaSistema({{"Numcpr", 10}, {"Notaf", 5}}));
    EXPECT_EQ(audits(), 0);
    EXPECT_TRUE(dm().GravaSistema({{"Numcpr", 12}}));
    auto q = db().query("SELECT Arquivo, Operacao, par1, par2, Cliente, valor FROM Rirod_AUDIT");
    q.exec();
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.text("Arquivo"), "TParam");
    EXPECT_EQ(q.text("Operacao"), "Alterar");
    EXPECT_EQ(q.text("par1"), "10");
    EXPECT_EQ(q.text("par2"), "12");
    EXPECT_EQ(q.text("Cliente"), "CPR");
    EXPECT_TRUE(q.money("valor").isZero());
    // A refused save leaves no audit row behind.
    EXPECT_FALSE(dm().GravaSistema({{"Notaf", 6}, {"Mask_Num_Proc", "A"}}));
    EXPECT_EQ(audits(), 1);
    EXPECT_EQ(db().scalar("SELECT Notaf FROM Rirod_Default_").toInt(), 5);
}

TEST_P(DataModuleTest, StatusTables)
{
    addParameter("NomenclaturaDebBloqueado", "Retido", QVariant(), "V");
    addParameter("NomenclaturaFTBloqueado", "Suspenso", QVariant(), "V");
    dm().AtualizarParametros();
    dm().IniciaStatusDebite();
    dm().IniciaStatusFichaTempo();
    EXPECT_EQ(dm().ListaStatusDebite(), QStringList({"Ok para Cobrança", "Em Cobrança", "Retido", "Cancelado",
                                                     "Aguard.Documento", "Todos"}));
    EXPECT_EQ(dm().CodigoStatusDebite(5), "999");
    EXPECT_EQ(dm().DescricaoStatusFichaTempo("2"), "Suspenso");
    EXPECT_EQ(dm().DescricaoStatusFichaTempo("4"), "Ok para Cobrança + Suspenso");
    EXPECT_EQ(dm().ListaStatusFichaTempo().size(), 7);

    // Mervot: a user who passes P4 but not R5P5D5E5 sees three statuses.
    db().exec("UPDATE Rirod_Parametros SET ParametroStr = '  ' WHERE SiglaParametro = 'NomenclaturaDebBloqueado'");
    dm().AtualizarParametros();
    dm().setInstalacao("Mervot");
    login("ana", "P4");
    dm().IniciaStatusDebite();
    EXPECT_EQ(dm().ListaStatusDebite(), QStringList({"Ok para Cobrança", "Bloqueado", "Aguard.Documento"}));
    EXPECT_EQ(dm().CodigoStatusDebite(2), "4");
    EXPECT_EQ(dm().CodigoStatusDebite(3), "");
    login("ana", "R5");
    dm().IniciaStatusDebite();
    EXPECT_EQ(dm().ListaStatusDebite().size(), 6);
}

TEST_P(DataModuleTest, HolidaysRepeatEveryYear)
{
    // The holiday table is another subsystem's; read it when it exists.
    EXPECT_FALSE(dm().EhFeriado(QDate(2024, 12, 25)));
    if (!db().tableExists("Rirod_Feriados"))
        db().exec("CREATE TABLE Rirod_Feriados (Dia SMALLINT, Mes SMALLINT, Descricao VARCHAR(60))");
    db().exec("INSERT INTO Rirod_Feriados (Dia, Mes, Descricao) VALUES (25, 12, 'Natal')");
    // The holiday registry reopens the cached list after its saves.
    dm().lookup("Tferiado")->close();
    EXPECT_TRUE(dm().EhFeriado(QDate(2031, 12, 25)));
    EXPECT_FALSE(dm().EhFeriado(QDate(2031, 12, 24)));
    EXPECT_TRUE(core::TDatam_Ger::FeriadoValido(29, 2));
    EXPECT_FALSE(core::TDatam_Ger::FeriadoValido(31, 4));
    EXPECT_EQ(prompts.lastText(), "Data Invalida");
}

TEST_P(DataModuleTest, SettingsRowEditedInPlace)
{
    login("adm", "D8");
    dm().Abre();
    db::RecordSet& row = dm().TSistema();
    row.edit();
    row.setValue("Apaga_Debite_Exportado", 1);
    EXPECT_EQ(prompts.lastText().toStdString(),
              "ATENÇÃO selecionando esta opção o sistema irá apagar os debites após exporta-los.");
    EXPECT_EQ(prompts.records().size(), 1);
    row.setValue("Mask_Num_Proc", "CS");
    EXPECT_THROW(row.post(), ui::Abort);
    EXPECT_EQ(row.state(), db::DataSetState::Edit); // the user's values stay
    EXPECT_EQ(row.value("Mask_Num_Proc").toString(), "CS");
    row.setValue("Mask_Num_Proc", "P-X");
    row.post();
    EXPECT_EQ(db().scalar("SELECT Mask_Num_Proc FROM Rirod_Default_").toString(), "P-X");
    EXPECT_TRUE(dm().sistemaLogico("Apaga_Debite_Exportado"));
}

// A subsystem's lookups, registered as its registration function does. A
// module of the test's own, so the program's module keeps only its lookups.
class LookupRegistrationTest : public DataModuleTest {
protected:
    static core::LookupDefinition moedas(const char* name, core::LookupOpening opening)
    {
        core::LookupDefinition d;
        d.name = name;
        d.sql = "SELECT Codigo, Descricao, Simbolo FROM Rirod_Moeda ORDER BY Codigo";
        d.opening = opening;
        return d;
    }
    void addMoeda(int codigo)
    {
        db().exec("INSERT INTO Rirod_Moeda (Codigo, Descricao, Simbolo) VALUES (:c, 'Moeda', 'R$')", {{"c", codigo}});
    }
};

TEST_P(LookupRegistrationTest, RegisteredLookupsOpenAsTheirDefinitionSays)
{
    addMoeda(1);
    core::TDatam_Ger module;
    core::LookupDefinition comModulo = moedas("qryMoedasTeste", core::LookupOpening::WithModule);
    comModulo.fields = {{"Descricao", db::ColumnType::Text, 12, "Descrição", true}};
    comModulo.calculated = {{"Rotulo", db::ColumnType::Text, [](const db::RecordView& r) {
                                 return QVariant(r.value("Codigo").toString() + " (" + r.value("Simbolo").toString() +
                                                 ")");
                             }}};
    module.registerLookup("registries", comModulo);
    module.registerLookup("registries", moedas("qryMoedasUso", core::LookupOpening::OnFirstUse));
    module.registerLookup("registries", moedas("qryMoedasTela", core::LookupOpening::ByCaller));
    core::LookupDefinition relida = moedas("qryMoedasRelidas", core::LookupOpening::WithModule);
    relida.rereadOnOpen = true;
    module.registerLookup("registries", relida);

    // Found like the module's own, by name in any case, before opening.
    ASSERT_NE(module.lookup("QRYMOEDASTESTE"), nullptr);
    EXPECT_EQ(module.lookupOwner("qrymoedasteste"), "registries");
    EXPECT_EQ(module.lookupOwner("Tcodigo"), "core");
    EXPECT_EQ(module.lookupOwner("NaoExiste"), "");
    EXPECT_EQ(module.lookup("NaoExiste"), nullptr);
    EXPECT_TRUE(module.lookupNames().contains("qryMoedasTela"));
    EXPECT_FALSE(module.lookup("qryMoedasUso")->isActive()); // the module is closed

    module.Abre();
    db::RecordSet* l = module.lookup("qryMoedasTeste");
    ASSERT_TRUE(l->isActive());
    ASSERT_EQ(l->recordCount(), 1);
    EXPECT_EQ(l->fieldByName("Descricao").size(), 12);
    EXPECT_EQ(l->fieldByName("Descricao").displayLabel(), "Descrição");
    EXPECT_EQ(l->valueAt(0, "Rotulo").toString(), "1 (R$)");
    EXPECT_TRUE(l->isReadOnly());
    EXPECT_FALSE(module.lookup("qryMoedasTela")->isActive());
    // Opened by the first lookup() that asks for it.
    EXPECT_EQ(module.lookup("qryMoedasUso")->recordCount(), 1);

    // A second Abre (the "Atualizar Arquivos" button runs Fecha first) reads
    // again only what is read again at every opening.
    addMoeda(2);
    module.Abre();
    EXPECT_EQ(module.lookup("qryMoedasRelidas")->recordCount(), 2);
    EXPECT_EQ(module.lookup("qryMoedasTeste")->recordCount(), 1);

    module.Fecha();
    for (const char* n : {"qryMoedasTeste", "qryMoedasUso", "qryMoedasRelidas"})
        EXPECT_FALSE(module.lookup(n)->isActive()) << n;
    module.Abre();
    EXPECT_EQ(module.lookup("qryMoedasTeste")->recordCount(), 2);
    EXPECT_EQ(module.lookup("qryMoedasUso")->recordCount(), 2);
}

TEST_P(LookupRegistrationTest, ANameBelongsToOneOwner)
{
    core::TDatam_Ger module;
    db::RecordSet* l = module.registerLookup("registries", moedas("qryMoedasTeste", core::LookupOpening::WithModule));
    // The registration function running again changes nothing.
    EXPECT_EQ(module.registerLookup("registries", moedas("QRYMOEDASTESTE", core::LookupOpening::ByCaller)), l);
    EXPECT_THROW(module.registerLookup("folders", moedas("qryMoedasTeste", core::LookupOpening::WithModule)),
                 std::logic_error);
    EXPECT_THROW(module.registerLookup("registries", moedas("Tcodigo", core::LookupOpening::WithModule)),
                 std::logic_error);
    EXPECT_THROW(module.registerLookup("core", moedas("qryOutra", core::LookupOpening::WithModule)), std::logic_error);
    // A lookup still registered on a subsystem's behalf must leave the table
    // of pending lookups before the subsystem registers it itself.
    for (const core::PendingLookup& pendente : core::pendingLookups()) {
        EXPECT_EQ(module.lookupOwner(pendente.definition.name), core::pendingOwner(pendente.owner));
        EXPECT_THROW(module.registerLookup(pendente.owner, pendente.definition), std::logic_error);
    }
}

TEST_P(LookupRegistrationTest, RegisteredWhileOpenIsOpenedAtOnce)
{
    addMoeda(1);
    core::TDatam_Ger module;
    module.Abre();
    module.registerLookup("registries", moedas("qryMoedasTeste", core::LookupOpening::WithModule));
    EXPECT_TRUE(module.lookup("qryMoedasTeste")->isActive());
}

TEST_P(LookupRegistrationTest, PendingLookupsOpenOnBothEngines)
{
    // Every lookup kept for a subsystem that has not landed reads its table.
    core::TDatam_Ger module;
    module.Abre();
    for (const core::PendingLookup& p : core::pendingLookups()) {
        db::RecordSet* l = module.lookup(p.definition.name);
        ASSERT_NE(l, nullptr) << p.definition.name.toStdString();
        if (p.definition.opening == core::LookupOpening::ByCaller) {
            l->setDatabase(db());
            l->open();
        }
        EXPECT_TRUE(l->isActive()) << p.definition.name.toStdString();
    }
    // Nothing to read again while the opposing parties' subsystem is not registered.
    EXPECT_NO_THROW(module.RefreshAdvOutraParte());
}

TEST_P(DataModuleTest, TheClientListWaitsForItsFirstUse)
{
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, TipoCF) VALUES ('C1', 'Ana', 'Ana Ltda', 'C')");
    dm().Abre();
    // Not read by the opening: a firm has tens of thousands of clients.
    auto* clientes = dm().findChild<db::RecordSet*>("Tcliente");
    ASSERT_NE(clientes, nullptr);
    EXPECT_FALSE(clientes->isActive());
    EXPECT_EQ(dm().lookup("Tcliente"), clientes);
    EXPECT_EQ(clientes->recordCount(), 1);
    EXPECT_EQ(clientes->valueAt(0, "Razao").toString(), "Ana Ltda");
    // "Atualizar Arquivos": Fecha and Abre; the next use reads the new rows.
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, TipoCF) VALUES ('C2', 'Bia', 'Bia SA', 'C')");
    dm().Fecha();
    dm().Abre();
    EXPECT_EQ(dm().lookup("Tcliente")->recordCount(), 2);
}

// The list reads the columns a client list shows and the others of a row
// when first asked: every value of every row is still what the whole
// statement read, in its order.
TEST_P(DataModuleTest, TheClientListGivesEveryColumnTheWholeStatementRead)
{
    {
        db::Transaction t(db());
        for (int i = 1; i <= 300; ++i) {
            const auto nulo = [i](int cada, const QVariant& v) { return i % cada == 0 ? QVariant() : v; };
            db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status, TipoCF, Ing, Desconto, DiaFat, Cob_endereco, "
                      "Cob_Bairro, Cob_CEP, Cob_Cidade, Cob_UF, Carencia, TipoCarencia, PConta, Moeda, Retem, Contato, "
                      "SolicitanteFT, SolicitanteDB, Idioma, CEP, R_ISS, R_INSS, R_CSLL, R_IRRF, R_PIS, R_Cofins, "
                      "pessoa_fisica, Orgao_Publico) VALUES (:c, :n, :r, :s, :t, :ing, :d, :dia, :e, 'Centro', :cep, "
                      "'Campinas', 'SP', :car, :tc, :pc, 'R$', :ret, :ct, :sft, :sdb, :idi, :cep, :iss, :inss, "
                      ":csll, :irrf, :pis, :cof, :pf, :op)",
                      {{"c", QStringLiteral("C%1").arg(i)},
                       {"n", nulo(7, QStringLiteral("Cliente %1").arg(i))},
                       // Unique and out of the codes' order.
                       {"r", QStringLiteral("Razão %1").arg((i * 37) % 301, 3, 10, QLatin1Char('0'))},
                       {"s", i % 10 == 0 ? "Inativo" : "Ativo"},
                       {"t", i % 50 == 0 ? "F" : (i % 100 == 1 ? "A" : "C")},
                       {"ing", i % 2},
                       {"d", nulo(5, QString::number(i % 15) + ".2500")},
                       {"dia", nulo(6, QString::number(1 + i % 28))},
                       {"e", QStringLiteral("Rua das Palmeiras, %1").arg(i)},
                       {"cep", nulo(9, "01001-000")},
                       {"car", i % 45},
                       {"tc", nulo(4, i % 2)},
                       {"pc", nulo(7, i % 3 == 0 ? 1 : 0)},
                       {"ret", i % 2},
                       {"ct", QStringLiteral("Contato %1").arg(i)},
                       {"sft", i % 3 == 0 ? 2 : i % 2},
                       {"sdb", i % 4 == 0 ? 1 : 0},
                       {"idi", nulo(8, 1 + i % 2)},
                       {"iss", nulo(4, "2.0000")},
                       {"inss", nulo(11, "11.0000")},
                       {"csll", "1.0000"},
                       {"irrf", nulo(2, "1.5000")},
                       {"pis", "0.6500"},
                       {"cof", nulo(13, "3.0000")},
                       {"pf", i % 3},
                       {"op", i % 17 == 0 ? 1 : 0}});
        }
        t.commit();
    }
    db::RecordSet inteira(db(), "SELECT Codigo, Nome, Status, Razao, Ing, Desconto, DiaFat, Cob_endereco, Cob_Bairro, Cob_CEP, "
                                "Cob_Cidade, Cob_UF, Carencia, TipoCarencia, PConta, Moeda, Retem, Contato, SolicitanteFT, "
                                "SolicitanteDB, Idioma, CEP, R_ISS, R_INSS, R_CSLL, R_IRRF, R_PIS, R_Cofins, pessoa_fisica, "
                                "Orgao_Publico, TipoCF FROM Rirod_CliFor ORDER BY Razao");
    inteira.open();
    dm().Abre();
    db::RecordSet* lista = dm().lookup("Tcliente");
    ASSERT_EQ(lista->recordCount(), 300);
    ASSERT_EQ(inteira.recordCount(), 300);
    for (const QString& campo : inteira.fieldNames()) {
        const db::Field* f = lista->findField(campo);
        ASSERT_NE(f, nullptr) << campo.toStdString();
        EXPECT_EQ(f->type(), inteira.fieldByName(campo).type()) << campo.toStdString();
    }
    // The rows in reverse, so that no row is read after its neighbour.
    for (int r = inteira.recordCount() - 1; r >= 0; --r)
        for (const QString& campo : inteira.fieldNames())
            EXPECT_TRUE(db::sameValue(lista->valueAt(r, campo), inteira.valueAt(r, campo)))
                << r << " " << campo.toStdString() << ": " << lista->valueAt(r, campo).toString().toStdString() << " / "
                << inteira.valueAt(r, campo).toString().toStdString();
    // A located client gives its billing switches (the quick entry's read).
    ASSERT_TRUE(lista->locate("Codigo", "C3"));
    EXPECT_EQ(lista->value("PConta").toInt(), 1);
    EXPECT_EQ(lista->value("SolicitanteFT").toInt(), 2);
    ASSERT_TRUE(lista->locate("Codigo", "C4"));
    EXPECT_EQ(lista->value("PConta").toInt(), 0);
    EXPECT_EQ(lista->value("SolicitanteFT").toInt(), 0);
    EXPECT_EQ(lista->value("Desconto").value<Currency>(), *Currency::parse(u"4.25"));
}

LAVRIX_INSTANTIATE_DB_TEST(DataModuleTest);
LAVRIX_INSTANTIATE_DB_TEST(LookupRegistrationTest);

} // namespace
