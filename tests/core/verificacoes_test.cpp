/*
 * Checks the small verification routines that screens call before saving, deleting or running a
 * query. Those that read tables run as parameterized tests on the CoreDbTest fixture, which
 * supplies db() and the scripted prompts. The rest are plain tests that build what they need: a
 * record set, a temporary folder or their own prompts. Answers are scripted before the call, and
 * the recorded messages are read after it. The unit selection goes through the service registry,
 * so its test installs a service and takes it out again at the end.
 */
#include "core/routines/verificacoes.h"
#include "core/serviceregistry.h"
#include "coretest.h"
#include "platform/text/texthelpers.h"

#include <QTemporaryDir>

using namespace lavrix;
using namespace lavrix::core;
using lavrix::test::CoreDbTest;

namespace {
using ::lavrix::text::s;
} // namespace

// Adds nothing to CoreDbTest; it gives the database tests a suite name of their own.
class VerificacoesTest : public CoreDbTest {};

// The lock date itself is still blocked, and the first free day is the one after it. A message
// appears only when the date is blocked.
TEST_P(VerificacoesTest, DataBloqueadaBlocksUpToTheLockDate)
{
    const QDate bloqueio(2026, 3, 31);
    EXPECT_FALSE(DataBloqueada(QDate(2026, 4, 1), bloqueio));
    // An empty lock date blocks nothing, however old the entry is.
    EXPECT_FALSE(DataBloqueada(QDate(2026, 1, 1), QDate()));
    EXPECT_TRUE(prompts.records().isEmpty());

    EXPECT_TRUE(DataBloqueada(bloqueio, bloqueio));
    ASSERT_EQ(prompts.records().size(), 1);
    EXPECT_EQ(prompts.records()[0].kind, ui::PromptKind::Information);
    EXPECT_EQ(prompts.lastText(), s("Data do Lançamento: 31/03/2026 é menor ou igual a Data Bloqueio: 31/03/2026"));
    EXPECT_TRUE(DataBloqueada(QDate(2026, 2, 10), bloqueio));
}

TEST_P(VerificacoesTest, ContaProjetoAtivaNeedsTheClientsActiveAccount)
{
    db().exec("INSERT INTO Rirod_ProjetoConta (Codigo, Cliente, Ativo) VALUES "
              "('C1', 'ACME', 'S'), ('C2', 'ACME', 'N'), ('C3', 'ACME', NULL), ('C9', 'OUTRO', 'S')");
    // With no account given there is nothing to check, so the answer is true.
    EXPECT_TRUE(ContaProjetoAtiva("ACME", ""));
    EXPECT_TRUE(ContaProjetoAtiva("ACME", "C1"));
    EXPECT_FALSE(ContaProjetoAtiva("ACME", "C2"));
    EXPECT_FALSE(ContaProjetoAtiva("ACME", "C3")); // empty counts as inactive
    EXPECT_FALSE(ContaProjetoAtiva("ACME", "C9")); // another client's account
    EXPECT_FALSE(ContaProjetoAtiva("ACME", "NADA"));
}

// The value is bound, so its characters don't matter. Table and field names can't be bound in SQL
// and become part of the statement, which is why a name with anything extra throws before it is
// used.
TEST_P(VerificacoesTest, ExisteRegistroTabelaBindsTheValueAndChecksTheNames)
{
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome) VALUES ('C1', 'D''Avila & Filhos')");
    EXPECT_TRUE(ExisteRegistroTabela("Rirod_CliFor", "Nome", s("D'Avila & Filhos")));
    // The whole text is compared as one name and matches no row. Pasted into the statement, it
    // would have made the condition true.
    EXPECT_FALSE(ExisteRegistroTabela("Rirod_CliFor", "Nome", s("x' OR '1' = '1")));
    EXPECT_THROW(ExisteRegistroTabela("Rirod_CliFor; DROP TABLE Rirod_CliFor", "Nome", "x"), std::invalid_argument);
    EXPECT_THROW(ExisteRegistroTabela("Rirod_CliFor", "Nome = Nome OR 1", "x"), std::invalid_argument);
    EXPECT_TRUE(db().tableExists("Rirod_CliFor"));
}

TEST_P(VerificacoesTest, TipoConsultaSQLTypesTheLastFieldWithoutReadingRows)
{
    db().exec("CREATE TABLE T_Tipos (nome VARCHAR(40), qtd INTEGER, valor NUMERIC(18,2), dia DATE, momento TIMESTAMP)");
    db().exec("INSERT INTO T_Tipos VALUES ('a', 1, 2.5, '2026-01-02', '2026-01-02 10:00:00')");
    const char* base = "SELECT nome, qtd, valor, dia, momento FROM T_Tipos WHERE qtd > 0 ORDER BY nome";
    // The last selected field decides the type, here the timestamp "momento".
    EXPECT_EQ(TipoConsultaSQL(base), "data");
    // The semicolon is inside a literal, so it doesn't end the statement. The last field is now
    // "nome", although a timestamp comes first.
    EXPECT_EQ(TipoConsultaSQL("SELECT momento, nome FROM T_Tipos WHERE nome <> 'x;y' ORDER BY 1"), "consultaTexto");
    // A single semicolon at the end is accepted; on the next line, so are comments around the
    // SELECT. NUMERIC gets the same answer as INTEGER.
    EXPECT_EQ(TipoConsultaSQL("select nome, qtd from T_Tipos where qtd = 1 order by qtd;"), "consultaInteiro");
    EXPECT_EQ(TipoConsultaSQL("-- valores\nSELECT valor FROM T_Tipos -- fim"), "consultaInteiro");
    EXPECT_EQ(TipoConsultaSQL("SELECT dia FROM T_Tipos"), "data");
}

TEST_P(VerificacoesTest, TipoConsultaSQLRefusesAnythingButOneSelect)
{
    db().exec("CREATE TABLE T_Alvo (nome VARCHAR(40))");
    db().exec("INSERT INTO T_Alvo VALUES ('fica')");
    const char* recusados[] = {
        "SELECT nome FROM T_Alvo; DELETE FROM T_Alvo",
        "DELETE FROM T_Alvo",
        "UPDATE T_Alvo SET nome = 'x'",
        "SELECT nome FROM T_Alvo WHERE nome = 'a'; INSERT INTO T_Alvo VALUES ('b')",
        "SELECT 'aberto FROM T_Alvo",
    };
    // Also refuses a literal that is never closed, where the end of the statement can't be told.
    for (const char* sql : recusados) EXPECT_THROW(TipoConsultaSQL(sql), ConsultaRecusada) << sql;
    // Row count and content are both checked: the count would show the DELETE and the INSERT, the
    // content the UPDATE.
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM T_Alvo").toInt(), 1);
    EXPECT_EQ(db().scalar("SELECT nome FROM T_Alvo").toString(), "fica");
}

// Writes before and after the check within one transaction. If the check ended the transaction or
// left it read-only, the second INSERT or the final count of 2 would fail.
TEST_P(VerificacoesTest, TipoConsultaSQLLeavesTheCallersTransactionWritable)
{
    db().exec("CREATE TABLE T_Alvo (nome VARCHAR(40))");
    db::Transaction t(db());
    db().exec("INSERT INTO T_Alvo VALUES ('antes')");
    EXPECT_EQ(TipoConsultaSQL("SELECT nome FROM T_Alvo"), "consultaTexto");
    db().exec("INSERT INTO T_Alvo VALUES ('depois')");
    t.commit();
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM T_Alvo").toInt(), 2);
}

TEST_P(VerificacoesTest, ContasContabeisImpostosReadTheSettingsRow)
{
    setSetting("MAQ_C_IR", "1.1");
    setSetting("MAQ_D_IR", "2.1");
    setSetting("MAQ_C_IR_P", "1.9");
    setSetting("MAQ_D_IR_P", "2.9");
    setSetting("MAQ_C_ISS", "1.5");
    setSetting("MAQ_D_INSS", "2.6");
    // Has to come after the setSetting() calls, so that datamGer() holds the new values when the
    // accounts are read.
    datamGer().RefreshSistema();
    const ContasImpostos privado = ContasContabeisImpostos(false);
    EXPECT_EQ(privado.ir.credito, "1.1");
    EXPECT_EQ(privado.ir.debito, "2.1");
    EXPECT_EQ(privado.iss.credito, "1.5");
    EXPECT_EQ(privado.inss.debito, "2.6");
    // For a public client IR comes from the settings ending in _P, while ISS gives the same
    // account in both cases.
    const ContasImpostos publico = ContasContabeisImpostos(true);
    EXPECT_EQ(publico.ir.credito, "1.9");
    EXPECT_EQ(publico.ir.debito, "2.9");
    EXPECT_EQ(publico.iss.credito, "1.5");
}

LAVRIX_INSTANTIATE_DB_TEST(VerificacoesTest);

TEST(Verificacoes, FormataCamposValorSetsTheMoneyFormatButTag50)
{
    QObject tela;
    // tela owns the record set and deletes it. Being its child is also how the routines reach it,
    // since they are given only tela.
    auto* rs = new db::RecordSet(&tela);
    rs->addField("valor", db::ColumnType::Numeric);
    rs->addField("taxa", db::ColumnType::Real);
    // Tag 50 marks a field that keeps its own format. FormataCamposValor respects it, but
    // FormataCamposValorDM below does not.
    rs->addField("proprio", db::ColumnType::Numeric).setTag(50).setDisplayFormat("0.0000");
    rs->addField("nome", db::ColumnType::Text);
    rs->open();
    rs->appendRecord({QVariant::fromValue(Currency::fromDouble(1234567.5)), 0.25,
                      QVariant::fromValue(Currency::fromDouble(1.5)), "x"});

    FormataCamposValor(&tela, "R$");
    EXPECT_EQ(rs->fieldByName("valor").displayFormat(), "R$ ###,###,##0.00");
    // The pattern is written with a comma for thousands and a point for decimals, while the text
    // shown uses the Brazilian separators.
    EXPECT_EQ(rs->fieldByName("valor").displayText(), "R$ 1.234.567,50");
    EXPECT_EQ(rs->fieldByName("taxa").displayText(), "R$ 0,25");
    EXPECT_EQ(rs->fieldByName("proprio").displayFormat(), "0.0000");
    EXPECT_TRUE(rs->fieldByName("nome").displayFormat().isEmpty());
    EXPECT_EQ(rs->fieldByName("valor").formatValue(rs->value("valor")), "1.234.567,50"); // editing text unchanged

    FormataCamposValorDM(&tela);
    EXPECT_EQ(rs->fieldByName("valor").displayFormat(), "###,###,##0.00");
    EXPECT_EQ(rs->fieldByName("proprio").displayFormat(), "###,###,##0.00");
}

TEST(Verificacoes, VerificaCodigoObrigatorioOnlyWhileInserting)
{
    // There is no fixture here, so the test creates the prompts itself, before the first call that
    // may show a message.
    test::ScriptedPrompts prompts;
    db::RecordSet rs;
    rs.addField("codigo", db::ColumnType::Text, 10);
    // A closed record set gives false, but without a message, as the empty records further down
    // confirm.
    EXPECT_FALSE(VerificaCodigoObrigatorio("codigo", "Clientes", rs)); // closed
    rs.open();
    rs.appendRecord({"A1"});
    EXPECT_TRUE(VerificaCodigoObrigatorio("codigo", "Clientes", rs));
    // From here the record is being inserted, and only then is the code required. A code made of
    // blanks counts as missing.
    rs.append();
    rs.setValue("codigo", "  ");
    EXPECT_TRUE(prompts.records().isEmpty());
    EXPECT_FALSE(VerificaCodigoObrigatorio("codigo", "Clientes", rs));
    EXPECT_EQ(prompts.lastText(), s("Atenção! O código de 'Clientes' é obrigatório, verifique."));
    rs.setValue("codigo", "B2");
    EXPECT_TRUE(VerificaCodigoObrigatorio("codigo", "Clientes", rs));
}

TEST(Verificacoes, TamanhoArquivoBytes)
{
    QTemporaryDir dir;
    QFile f(dir.filePath("a.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("12345");
    f.close();
    // The file is closed first, so the five bytes are on disk. A missing file gives -1, which
    // can't be mistaken for the 0 of an empty one.
    EXPECT_EQ(TamanhoArquivoBytes(dir.filePath("a.txt")), 5);
    EXPECT_EQ(TamanhoArquivoBytes(dir.filePath("nada.txt")), -1);
}

TEST(Verificacoes, PerguntaPersonalizadaAnswersByButton)
{
    test::ScriptedPrompts prompts;
    // The number is the button's position and -1 means closed without a choice. The answers are
    // used up in this order: 1 is the second button and gives No, 0 gives Yes, -1 gives Cancel.
    prompts.answerChoice(1).answerChoice(0).answerChoice(-1);
    EXPECT_EQ(PerguntaPersonalizada("Gravar?", "Título", "Gravar", "Descartar"), ui::Answer::No);
    EXPECT_EQ(prompts.lastChoiceButtons(), QStringList({"Gravar", "Descartar"}));
    EXPECT_EQ(PerguntaPersonalizada("Gravar?", "Título", "Gravar", "Descartar"), ui::Answer::Yes);
    EXPECT_EQ(PerguntaPersonalizada("Gravar?", "Título", "Gravar", "Descartar"), ui::Answer::Cancel);
    prompts.answer(ui::Answer::Yes);
    EXPECT_TRUE(Confirma("Excluir?"));
    EXPECT_EQ(prompts.records().last().caption, s("** ATENÇÃO **"));
    EXPECT_EQ(prompts.records().last().kind, ui::PromptKind::Warning);
}

namespace {
// A selection whose unit the test sets directly. Until then codigo is an invalid QVariant, meaning
// that nothing was chosen.
struct UnidadeEscolhida : SelecaoUnidade {
    QVariant codigo;
    QVariant unidadeEscolhida() const override { return codigo; }
};
} // namespace

TEST(Verificacoes, EscolheUnidadeAsksTheUnitSelection)
{
    EXPECT_EQ(EscolheUnidade(), "");
    // The test keeps its own pointer, so it can change codigo after the service has been
    // installed.
    auto selecao = std::make_shared<UnidadeEscolhida>();
    installService<SelecaoUnidade>(selecao);
    EXPECT_EQ(EscolheUnidade(), "");
    selecao->codigo = "SP01";
    EXPECT_EQ(EscolheUnidade(), "SP01");
    // Removes the service again, since the registry would otherwise keep it for tests that run
    // later.
    installService<SelecaoUnidade>(nullptr);
    EXPECT_EQ(EscolheUnidade(), "");
}
