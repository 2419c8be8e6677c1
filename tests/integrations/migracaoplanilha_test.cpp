// The spreadsheet migrator: the cell conversions, the template written and
// read back by openpyxl, crafted workbooks refused before anything is made,
// the review with its unknown codes and mappings, and the final insertion
// on both engines.
#include "core/routines/localfiles.h"
#include "core/session.h"
#include "integrations/data/migracaodados.h"
#include "integrations/rules/etapasmigracao.h"
#include "integrations/rules/migracaoplanilha.h"
#include "integrations/screens/tform_migdebites.h"
#include "integrations/screens/tmig_formmapa.h"
#include "platform/db/query.h"
#include "support/screentest.h"

#include <QApplication>
#include <QCheckBox>
#include <QJsonArray>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::integrations;

namespace {

// Literals with accents have to pass through here. They are UTF-8 in the source, and fromLatin1
// would turn "ã" into two characters, so a comparison with a message would not match.
QString mtU8(const char* t) { return QString::fromUtf8(t); }

// The plan travels as one compact JSON argument and the answer is the JSON object printed on
// standard output. Output that is not a JSON object gives an empty QJsonObject, so a caller that
// needs the answer sees missing keys, not a parse error.
QJsonObject mtPython(const QString& modo, const QString& caminho, const QJsonObject& plano = {})
{
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"),
            {QStringLiteral(LAVRIX_TESTS_DIR "/integrations/planilha_migracao.py"), modo, caminho,
             QString::fromUtf8(QJsonDocument(plano).toJson(QJsonDocument::Compact))});
    // Exit code and output are read after this wait of up to 60 seconds; the order matters, as an
    // unfinished process has neither in full.
    p.waitForFinished(60000);
    // EXPECT and not ASSERT, because the ASSERT macros return without a value and so do not
    // compile in a function that returns one.
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}

TEST(MigracaoPlanilhaRegras, TheCellConversionsForTheStagingTable)
{
    using spreadsheet::Cell;
    // A fixed moment stands for "now", so that the value given to an empty datetime cell can be
    // compared exactly.
    const QDateTime agora(QDate(2026, 3, 4), QTime(10, 0));
    struct Caso {
        const char* tipo;
        Cell celula;
        // Compared when erro is false; a conversion that must fail leaves it unread.
        QVariant esperado;
        bool erro;
    };
    // Staging keeps text it cannot vouch for: "12a" in an int column passes unchanged, while
    // "1234,56" in a money column has its decimal comma turned into a point. Empty cells get a
    // value, "0" for money and the import moment for datetime. A datetime text that is no date,
    // such as 32/13/2020, is an error already here. 31/12/1959 converts, although the template's
    // validation message starts its range one day later.
    const Caso casos[] = {
        {"money", spreadsheet::textCell(QStringLiteral("1234,56")), QStringLiteral("1234.56"), false},
        {"int", spreadsheet::textCell(QStringLiteral("12a")), QStringLiteral("12a"), false},
        {"money", Cell{}, QStringLiteral("0"), false},
        {"money", spreadsheet::numberCell(10.5), QStringLiteral("10.5"), false},
        {"datetime", Cell{}, agora, false},
        {"datetime", spreadsheet::textCell(QStringLiteral("31/12/1959")), QDate(1959, 12, 31).startOfDay(), false},
        {"datetime", spreadsheet::dateCell(QDate(2024, 5, 6)), QDate(2024, 5, 6).startOfDay(), false},
        {"datetime", spreadsheet::textCell(QStringLiteral("32/13/2020")), QVariant(), true},
        {"varchar", spreadsheet::textCell(QStringLiteral("007")), QStringLiteral("007"), false},
    };
    for (const Caso& c : casos) {
        const ValorTemporario v = converteCelulaMigracao(QString::fromLatin1(c.tipo), c.celula, agora);
        // The trace names type and cell text, since the rows of the table share the assertions
        // below.
        SCOPED_TRACE(c.tipo + std::string(" ") + c.celula.text.toStdString());
        EXPECT_EQ(!v.erro.isEmpty(), c.erro);
        if (!c.erro) EXPECT_EQ(v.valor, c.esperado);
    }
    // The second conversion, towards the real column, is the strict one: the "12a" that staging
    // accepted is refused here, and the money text becomes a Currency value.
    EXPECT_FALSE(converteParaDestinoMigracao(QStringLiteral("int"), QStringLiteral("12a")).erro.isEmpty());
    EXPECT_EQ(converteParaDestinoMigracao(QStringLiteral("money"), QStringLiteral("1234.56")).valor,
              Currency::parse(u"1234.56")->toVariant());
}

// The sizes pinned here are those of the fixed lists of each target, so adding or removing a check
// or an exclusion means changing the matching number too.
TEST(MigracaoPlanilhaRegras, TheTargetsAndTheirLists)
{
    const DestinoMigracao deb = destinoMigracao(1);
    EXPECT_EQ(deb.legenda, QStringLiteral("Importar os Debites"));
    EXPECT_EQ(deb.exclusoesDefinitivas.size(), 27);
    EXPECT_EQ(deb.checagens.size(), 13);
    // value(0) gives a default-constructed check if the list is empty, so a missing check fails
    // the comparisons below instead of reading past the end.
    const ChecagemMigracao pasta = deb.checagensDe(QStringLiteral("pasta"), 1).value(0);
    EXPECT_EQ(pasta.campoChave, QStringLiteral("CODIGO_COMP"));
    EXPECT_EQ(pasta.permiteDesconhecido, QStringLiteral("1"));
    EXPECT_EQ(pasta.textoDesconhecido, mtU8("NÃO INFORMADO"));
    // These values reappear in the status validation of the template, as "0,2" in its formula and
    // "0;2" in its error text.
    EXPECT_EQ(deb.checagensDe(QStringLiteral("status"), 2).value(0).valoresLista(), (QStringList{"0", "2"}));
    EXPECT_EQ(destinoMigracao(3).exclusoesDefinitivas.size(), 46);
    const DestinoMigracao rec = destinoMigracao(4);
    EXPECT_EQ(rec.exclusoesDefinitivas.size(), 44);
    // TIPO stays available for target 4 because the import looks at it to leave out payable rows;
    // COD_PASTA is excluded for good. The template test for this target sees the same pair from
    // the outside.
    EXPECT_FALSE(rec.exclusoesDefinitivas.contains(QStringLiteral("RIROD_CONTAPR.TIPO")));
    EXPECT_TRUE(rec.exclusoesDefinitivas.contains(QStringLiteral("RIROD_CONTAPR.COD_PASTA")));
    EXPECT_EQ(rec.checagens.size(), 7);
    EXPECT_EQ(rec.excecao(QStringLiteral("CLIENTE"))->titulo, QStringLiteral("Cliente"));
    const DestinoMigracao fichas = destinoMigracao(2);
    EXPECT_TRUE(fichas.checagens.isEmpty() && fichas.exclusoesDefinitivas.isEmpty() && fichas.excecoes.isEmpty());
    // A number that names no target gives a record whose alvo is 0, not a failure.
    EXPECT_EQ(destinoMigracao(7).alvo, 0);
    // The user part is reduced to plain upper-case letters: "ana.sé" loses the dot and the
    // accented letter and becomes ANAS. The tests join this name directly into SQL, where such
    // characters would break the statement.
    EXPECT_EQ(nomeTabelaTemporariaMigracao(mtU8("ana.sé"), QStringLiteral("Rirod_debite")),
              QStringLiteral("ANAS_AutoMigra_Rirod_debite"));
}

// Each test works as user "ana" on one known client, supplier and lawyer, with its files in a
// temporary folder. The helpers form a chain: modelo writes the template, preenche fills it
// through the Python script, and importa loads the result into the staging table named by
// temporaria.
class MigracaoPlanilhaTest : public test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // A skip or fatal failure in the base SetUp returns from that function alone, so it has to
        // be checked here before the database is used.
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_TRUE(dir.isValid());
        // The exclusion file is kept per user in the configuration folder; pointing it into the
        // temporary folder keeps the tests away from the real one.
        core::LocalFiles::setUserConfigFolder(dir.filePath(QStringLiteral("cfg")));
        core::session().userCode = QStringLiteral("ana");
        // The codes CLI, FOR and ADV1 exist from here on. A client code such as ANTIGO has no
        // record behind it, which is how the tests produce an unknown value.
        db().exec(mtU8("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, TipoCF, Status) VALUES "
                       "('CLI', 'Cliente Alfa', 'Cliente Alfa S.A.', 'C', 'Ativo'), "
                       "('FOR', 'Fornecedor Beta', 'Beta Ltda.', 'F', 'Ativo')"));
        db().exec(mtU8("INSERT INTO Rirod_Advogado (Codigo, Nome) VALUES ('ADV1', 'Ana Souza')"));
    }
    void TearDown() override
    {
        // The configuration folder and the session are shared by the whole process and would carry
        // over into the next test if they were not reset.
        core::LocalFiles::setUserConfigFolder({});
        core::session().userCode.clear();
        ScreenTest::TearDown();
    }
    // The file is named after the target's table, so two calls for the same target use the same
    // path. A test that needs two workbooks of one target at once would have to copy the first.
    QString modelo(int alvo = 1, const QStringList& exclusoes = {})
    {
        LogMigracao log;
        EXPECT_TRUE(geraModeloMigracao(db(), destinoMigracao(alvo), exclusoes, dir.path(), log));
        return dir.filePath(destinoMigracao(alvo).tabela + QStringLiteral(".xlsx"));
    }
    // With its defaults this is a row that imports cleanly, and a test changes just the field it
    // is about. The date is wrapped in an object because JSON has no date type, and the amount is
    // text with a decimal comma, as a user might type it.
    QJsonObject linha(const char* cliente, const char* pasta = "", const char* valor = "150,25")
    {
        return {{"cliente", QString::fromLatin1(cliente)}, {"advogado", "ADV1"}, {"pasta", QString::fromLatin1(pasta)},
                {"data", QJsonObject{{"date", "2024-05-06"}}}, {"valort", QString::fromLatin1(valor)}, {"status", 0}};
    }
    // extra holds further changes for the script to make in the same pass, such as renaming a
    // sheet or dropping a column. It is taken by value, so adding the rows does not alter the
    // caller's plan.
    QString preenche(const QJsonArray& linhas, QJsonObject extra = {}, int alvo = 1)
    {
        const QString caminho = modelo(alvo);
        extra.insert(QStringLiteral("rows"), linhas);
        mtPython(QStringLiteral("fill"), caminho, extra);
        return caminho;
    }
    // The moment is the same fixed one the tests hand to migraDadosMigracao. A false result means
    // the workbook was refused, with the reasons in log.
    bool importa(const QString& caminho, LogMigracao& log, int alvo = 1)
    {
        return importaPlanilhaMigracao(db(), destinoMigracao(alvo), core::session().userCode, {}, caminho,
                                       QDateTime(QDate(2026, 3, 4), QTime(10, 0)), log);
    }
    // This is the staging table of target 1 for the current user; tests of the other targets build
    // their own name.
    QString temporaria() const { return nomeTabelaTemporariaMigracao(core::session().userCode, QStringLiteral("Rirod_debite")); }
    QTemporaryDir dir;
};

TEST_P(MigracaoPlanilhaTest, TheTemplateLeavesOutIdentityAndExclusionsAndCarriesTheValidations)
{
    // OBS is left out because it is passed here as the user's choice. The other absent columns
    // checked below are left out without being asked for.
    const QString caminho = modelo(1, {QStringLiteral("RIROD_DEBITE.OBS")});
    const QJsonObject lido = mtPython(QStringLiteral("read"), caminho);
    EXPECT_EQ(lido["sheets"].toArray(), (QJsonArray{"Rirod_debite", "Ajuda"}));
    QStringList cab;
    for (const QJsonValue& v : lido["headers"].toArray()) cab << v.toString();
    for (const char* fora : {"numero", "moeda", "hist", "obs", "tipo", "usuario", "dt_inserido"})
        EXPECT_FALSE(cab.contains(QLatin1String(fora))) << fora;
    for (const char* dentro : {"pasta", "cliente", "advogado", "data", "valort", "status", "dbt_cpt_id"})
        EXPECT_TRUE(cab.contains(QLatin1String(dentro))) << dentro;
    const QJsonArray ajuda = lido["help"].toArray();
    // The help sheet has one heading row and then one row per column of the data sheet, in the
    // same order, hence the size plus one and the shift by one in the loop. The import relies on
    // this match and refuses a workbook in which the two disagree.
    ASSERT_EQ(ajuda.size(), cab.size() + 1);
    EXPECT_EQ(ajuda[0].toArray()[0].toString(), QStringLiteral("Nome do Campo"));
    for (int i = 0; i < cab.size(); ++i) EXPECT_EQ(ajuda[i + 1].toArray()[0].toString(), cab[i]);
    // The validations by column letter.
    QHash<QString, QJsonObject> porColuna;
    // A validation covers a range; section keeps the part before the colon, so a range like
    // C1:C100 is filed under C1.
    for (const QJsonValue& v : lido["validations"].toArray()) porColuna.insert(v["sqref"].toString().section(':', 0, 0), v.toObject());
    // The position of a header gives its letter, so index 2 becomes "C1", the form of the keys in
    // porColuna. It builds a single letter, so a field asked for must lie within the first 26
    // columns.
    auto coluna = [&cab](const char* nome) {
        return QString(QChar(char16_t(u'A' + cab.indexOf(QLatin1String(nome))))) + QStringLiteral("1");
    };
    EXPECT_EQ(porColuna[coluna("status")]["type"].toString(), QStringLiteral("list"));
    // A list validation holds its values as one quoted text separated by commas, so the quotes
    // belong to the expected formula.
    EXPECT_EQ(porColuna[coluna("status")]["formula1"].toString(), QStringLiteral("\"0,2\""));
    EXPECT_EQ(porColuna[coluna("status")]["error"].toString(), mtU8("Informar os valores compreendidos em : 0;2"));
    EXPECT_EQ(porColuna[coluna("data")]["type"].toString(), QStringLiteral("date"));
    EXPECT_EQ(porColuna[coluna("data")]["error"].toString(), mtU8("Datas Válidas somente entre o período 01/01/1960 a 31/12/2100"));
    EXPECT_EQ(porColuna[coluna("valort")]["type"].toString(), QStringLiteral("decimal"));
    EXPECT_EQ(porColuna[coluna("cliente")]["type"].toString(), QStringLiteral("textLength"));
    EXPECT_EQ(porColuna[coluna("cliente")]["error"].toString(), mtU8("Máximo de 20 CAracteres"));
    // The column was found among the headers above, so it is offered to the user but carries no
    // validation.
    EXPECT_FALSE(porColuna.contains(coluna("dbt_cpt_id")));
}

TEST_P(MigracaoPlanilhaTest, TheReceivableTemplateMarksItsMandatoryColumns)
{
    const QJsonObject lido = mtPython(QStringLiteral("read"), modelo(4));
    const QJsonArray cab = lido["headers"].toArray();
    // Headers, fills and fonts are parallel arrays, so the position found here also picks the
    // cell's colours. The search is case-sensitive and expects "Cliente" as the table spells it.
    const int cliente = cab.toVariantList().indexOf(QStringLiteral("Cliente"));
    ASSERT_GE(cliente, 0);
    // Colours are written as alpha, red, green and blue: a mandatory column has white letters on
    // dark blue.
    EXPECT_EQ(lido["fills"].toArray()[cliente].toString(), QStringLiteral("FF0000A0"));
    EXPECT_EQ(lido["fonts"].toArray()[cliente].toString(), QStringLiteral("FFFFFFFF"));
    EXPECT_TRUE(cab.toVariantList().contains(QStringLiteral("tipo")));
    EXPECT_FALSE(cab.toVariantList().contains(QStringLiteral("cod_pasta")));
}

TEST_P(MigracaoPlanilhaTest, CraftedWorkbooksAreRefusedBeforeAnyTableIsMade)
{
    struct Caso {
        const char* nome;
        // Merged into the plan for the script, so each case is a valid workbook with one thing
        // changed.
        QJsonObject mudanca;
        const char* mensagem;
    };
    // The messages repeat the offending name as it stands in the workbook. STATUS differs from the
    // existing status header just in case and is refused too. The header with a quote and a DROP
    // TABLE is treated as one more unknown column, and has to be stopped before column names are
    // used to make a table. A changed type and a changed default in Ajuda lead to the same
    // message.
    const Caso casos[] = {
        {"renomeada", {{"rename", "Rirod_ContaPr"}}, "A planilha Rirod_ContaPr não pertence à tabela Rirod_debite."},
        {"coluna extra", {{"extra", "STATUS"}}, "Coluna não permitida na planilha: STATUS"},
        {"aspas", {{"extra", "x'); DROP TABLE Rirod_Debite; --"}}, "Coluna não permitida na planilha: x'); DROP TABLE Rirod_Debite; --"},
        {"tipo mudado", {{"help", QJsonArray{3, 4, "varchar"}}}, "A planilha Ajuda não confere com as colunas da tabela Rirod_debite."},
        {"padrao mudado", {{"help", QJsonArray{3, 2, "7"}}}, "A planilha Ajuda não confere com as colunas da tabela Rirod_debite."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The template is written anew for each case, so a change made for one does not reach the
        // next.
        const QString caminho = preenche({linha("CLI")}, c.mudanca);
        LogMigracao log;
        EXPECT_FALSE(importa(caminho, log));
        EXPECT_TRUE(log.contem(mtU8(c.mensagem)));
        // Being refused is not enough: the staging table must not exist either, which shows that
        // the checks run before it is made.
        EXPECT_FALSE(db().tableExists(temporaria()));
    }
    // An optional column left out of the data sheet is no fault.
    LogMigracao log;
    EXPECT_TRUE(importa(preenche({linha("CLI")}, {{"drop", "obs"}}), log)) << log.linhas().last().texto.toStdString();
    // The staging table follows the columns present in the workbook, so a dropped column is absent
    // there, not empty.
    EXPECT_FALSE(db().columnExists(temporaria(), QStringLiteral("obs")));
}

TEST_P(MigracaoPlanilhaTest, AnEmptyMandatoryCellIsReportedAndNothingIsMade)
{
    // dt_aceite is missing from this row. An empty datetime would normally convert to the import
    // moment, so the mandatory check must look at the cell itself, or the gap would be filled
    // silently.
    const QString caminho = preenche({QJsonObject{{"tipo", "R"}, {"cliente", "CLI"}, {"valor_or", "10"}}}, {}, 4);
    LogMigracao log;
    EXPECT_FALSE(importa(caminho, log, 4));
    EXPECT_TRUE(log.contem(mtU8("Campo dt_aceite na linha 2 não pode ser vazio.")));
    EXPECT_TRUE(log.contem(mtU8("Existem erros de preenchimento dos dados, operação não será realizada.")));
    EXPECT_FALSE(db().tableExists(nomeTabelaTemporariaMigracao(QStringLiteral("ana"), QStringLiteral("Rirod_Contapr"))));
}

TEST_P(MigracaoPlanilhaTest, PayablesRefuseAReceivableEntryTypeAndReceivablesSkipPayableRows)
{
    // An entry type of kind R, which a payable may not use.
    db().exec(mtU8("INSERT INTO Rirod_TipoLan (Codigo, Descricao, Tipo) VALUES ('REC', 'Honorários', 'R')"));
    // The row carries both parties, a supplier and a client; each use below removes the fields
    // that its own target's sheet is not given.
    auto cpr = [](const char* tipo, const char* tipolan) {
        return QJsonObject{{"tipo", QString::fromLatin1(tipo)}, {"fornecedor", "FOR"}, {"cliente", "CLI"}, {"tipolan", QString::fromLatin1(tipolan)},
                           {"dt_aceite", QJsonObject{{"date", "2024-05-06"}}}, {"valor_or", "10"}, {"numdoc", "1"}};
    };
    QJsonObject pag = cpr("P", "REC");
    pag.remove(QStringLiteral("cliente"));
    pag.remove(QStringLiteral("tipo"));
    LogMigracao log;
    // A wrong entry type refuses the whole import. The first message names the type by code and
    // description, the second gives the overall reason.
    EXPECT_FALSE(importa(preenche({pag}, {}, 3), log, 3));
    EXPECT_TRUE(log.contem(mtU8("Tipo de Lançamento REC-Honorários, não é do Contas a Pagar")));
    EXPECT_TRUE(log.contem(mtU8("Encontrado lançamento do tipo que não pertence ao Contas a Pagar.")));

    // One receivable and one payable go into the receivables sheet. Unlike the wrong entry type
    // above, the payable does not fail the import: it is left out and logged.
    QJsonObject r1 = cpr("R", ""), r2 = cpr("P", "");
    r1.remove(QStringLiteral("fornecedor"));
    r2.remove(QStringLiteral("fornecedor"));
    LogMigracao log2;
    const bool importou = importa(preenche({r1, r2}, {}, 4), log2, 4);
    ASSERT_TRUE(importou);
    EXPECT_TRUE(log2.contem(mtU8("{Planilha} Linha: 3 não importada para saneamento. #Tipo da CPR diferente do esperado.")));
    const QString t = nomeTabelaTemporariaMigracao(QStringLiteral("ana"), QStringLiteral("Rirod_Contapr"));
    // Just r1 has reached the staging table.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ") + t).toInt(), 1);
    // The receivable goes in through the record writer with the fixed status.
    LogMigracao log3;
    ASSERT_TRUE(migraDadosMigracao(db(), destinoMigracao(4), QStringLiteral("ana"), QDateTime(QDate(2026, 3, 4), QTime(10, 0)), log3))
        << log3.linhas().last().texto.toStdString();
    db::Query q = db().select(QStringLiteral("SELECT Tipo, Status, Cliente, Valor_Or FROM Rirod_ContaPR"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.text(QStringLiteral("Tipo")), QStringLiteral("R"));
    // The row gave no status, so the 2 comes from the migration itself.
    EXPECT_EQ(q.toInt(QStringLiteral("Status")), 2);
    EXPECT_EQ(q.text(QStringLiteral("Cliente")), QStringLiteral("CLI"));
    EXPECT_EQ(q.money(QStringLiteral("Valor_Or")), Currency(10));
    EXPECT_FALSE(q.next());
    // One inserted record leaves one audit row under the operation INS_MIGRA.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_Audit WHERE Operacao = 'INS_MIGRA' AND Arquivo = 'Rirod_Contapr'")).toInt(), 1);
}

TEST_P(MigracaoPlanilhaTest, AnUnknownClientBlocksUntilMappedAndTheExpensesAreNumberedWithOneAuditRowEach)
{
    // One expense exists beforehand, so the test can see that numbering goes on from it and that a
    // failed migration leaves it alone.
    db().exec(QStringLiteral("INSERT INTO Rirod_Debite (Cliente, Advogado, Status) VALUES ('CLI', 'ADV1', 0)"));
    const int anterior = scalar(QStringLiteral("SELECT MAX(Numero) FROM Rirod_Debite")).toInt();
    // Row 1 has an unknown client and an unknown folder, row 2 an amount that is no number, and
    // row 3 is good. The import still succeeds, since unknown codes are a matter for the review
    // and "12a" for the final conversion.
    const QString caminho = preenche({linha("ANTIGO", "PASTA-X"), linha("CLI", "", "12a"), linha("CLI")});
    LogMigracao log;
    ASSERT_TRUE(importa(caminho, log)) << log.linhas().last().texto.toStdString();
    // Staging rows are numbered from 1 by migra_id in sheet order, and the amount is stored there
    // as text with a decimal point.
    EXPECT_EQ(scalar(QStringLiteral("SELECT valort FROM ") + temporaria() + QStringLiteral(" WHERE migra_id = 1")).toString(),
              QStringLiteral("150.25"));
    const DestinoMigracao d = destinoMigracao(1);
    RevisaoMigracao r = leRevisaoMigracao(db(), d, temporaria());
    ASSERT_EQ(r.linhas.size(), 3);
    EXPECT_TRUE(r.temDesconhecido);
    const int folder = r.colunas.indexOf(QStringLiteral("AUTO_PASTA_DESCRICAO"));
    ASSERT_GE(folder, 0);
    // PASTA-X exists nowhere either, but the folder check permits unknown codes: the review shows
    // the substitute text and does not flag the cell. The client check has no such leave, and its
    // flag is what sets temDesconhecido.
    EXPECT_EQ(r.linhas[0][folder].toString(), mtU8("NÃO INFORMADO"));
    EXPECT_FALSE(r.desconhecido[0][folder]);
    const int cliente = r.colunas.indexOf(QStringLiteral("AUTO_CLIENTE_NOME"));
    EXPECT_TRUE(r.desconhecido[0][cliente]);
    // Codes that have a record are not offered for mapping, so CLI from the other two rows is
    // absent.
    EXPECT_EQ(candidatosMapeamentoMigracao(db(), temporaria(), d.checagensDe(QStringLiteral("cliente"), 1).last()),
              QStringList{QStringLiteral("ANTIGO")});

    // Another user's mapping and a blank one are never applied.
    gravaMapeamentoMigracao(db(), d.tabela, QStringLiteral("beto"), {0, QStringLiteral("cliente"), QStringLiteral("ANTIGO"), QStringLiteral("FOR")});
    db().exec(QStringLiteral("INSERT INTO Rirod_mig_mapeamento (MG_Campo, MG_ValorExcel, MG_ValorLavrix, MG_Tabela, MG_Usuario) "
                             "VALUES ('cliente', ' ', 'FOR', 'Rirod_debite', 'ana')"));
    // A mapping without a destination code is refused when saved, so it cannot blank out a column
    // later.
    EXPECT_FALSE(gravaMapeamentoMigracao(db(), d.tabela, QStringLiteral("ana"), {0, QStringLiteral("cliente"), QStringLiteral("ANTIGO"), QString()}));
    // Nothing is replaced yet: beto's mapping belongs to another user, and the row inserted
    // directly has a blank source value.
    EXPECT_EQ(aplicaMapeamentosMigracao(db(), temporaria(), mapeamentosMigracao(db(), d.tabela, QStringLiteral("ana"))), 0);
    EXPECT_TRUE(gravaMapeamentoMigracao(db(), d.tabela, QStringLiteral("ana"), {0, QStringLiteral("cliente"), QStringLiteral("ANTIGO"), QStringLiteral("CLI")}));
    // The same mapping a second time is refused as a duplicate.
    EXPECT_FALSE(gravaMapeamentoMigracao(db(), d.tabela, QStringLiteral("ana"), {0, QStringLiteral("cliente"), QStringLiteral("ANTIGO"), QStringLiteral("CLI")}));
    // The result counts replacements: ANTIGO stands in one row, so 1.
    EXPECT_EQ(aplicaMapeamentosMigracao(db(), temporaria(), mapeamentosMigracao(db(), d.tabela, QStringLiteral("ana"))), 1);
    // The review is a snapshot and does not follow changes to the staging table, so it has to be
    // read again.
    r = leRevisaoMigracao(db(), d, temporaria());
    EXPECT_FALSE(r.temDesconhecido);

    // "12a" on the second row: nothing is inserted.
    LogMigracao falha;
    // Row 1 could be inserted, but the failure on row 2 must leave no trace of it. The count of 1
    // below is the expense from the start of the test, and the audit stays empty as well.
    EXPECT_FALSE(migraDadosMigracao(db(), d, QStringLiteral("ana"), QDateTime(QDate(2026, 3, 4), QTime(10, 0)), falha));
    EXPECT_TRUE(falha.contem(QStringLiteral("Houve um erro ao Inserir os dados do Lavrix ")));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_Debite")).toInt(), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_Audit WHERE Operacao = 'INS_MIGRA'")).toInt(), 0);

    // The staging table outlives the failed run, so after correcting the value there the migration
    // can be repeated without a new import.
    db().exec(QStringLiteral("UPDATE ") + temporaria() + QStringLiteral(" SET valort = '12' WHERE migra_id = 2"));
    LogMigracao ok;
    ASSERT_TRUE(migraDadosMigracao(db(), d, QStringLiteral("ana"), QDateTime(QDate(2026, 3, 4), QTime(10, 0)), ok))
        << ok.linhas().last().texto.toStdString();
    db::Query q = db().select(QStringLiteral("SELECT Numero, Cliente, Tipo, Hist, ValorT FROM Rirod_Debite WHERE Numero > :n ORDER BY Numero"),
                              {{QStringLiteral("n"), anterior}});
    QList<int> numeros;
    while (q.next()) {
        numeros << q.toInt(QStringLiteral("Numero"));
        EXPECT_EQ(q.text(QStringLiteral("Cliente")), QStringLiteral("CLI"));
        EXPECT_EQ(q.text(QStringLiteral("Tipo")), QStringLiteral("D"));
        // User and moment come from the arguments of migraDadosMigracao, not from the clock.
        EXPECT_EQ(q.text(QStringLiteral("Hist")), QStringLiteral("Inserido via migracao por ana em 04/03/2026 10:00:00"));
    }
    // The numbers follow on without a gap, so the failed run may not have used any up. If the
    // earlier expense is number 1, the new ones are 2, 3 and 4.
    EXPECT_EQ(numeros, (QList<int>{anterior + 1, anterior + 2, anterior + 3}));
    // 150.25 is exact in binary, so the doubles can be compared for equality.
    EXPECT_EQ(scalar(QStringLiteral("SELECT ValorT FROM Rirod_Debite WHERE Numero = :n"), {{QStringLiteral("n"), anterior + 1}}).toDouble(), 150.25);
    db::Query a = db().select(QStringLiteral("SELECT Par1, Arquivo FROM Rirod_Audit WHERE Operacao = 'INS_MIGRA' ORDER BY Par1"));
    QStringList par1;
    while (a.next()) {
        par1 << a.text(QStringLiteral("Par1"));
        EXPECT_EQ(a.text(QStringLiteral("Arquivo")), QStringLiteral("Rirod_debite"));
    }
    // Par1 carries the number of the inserted expense, which ties each audit row to its record.
    EXPECT_EQ(par1, (QStringList{QString::number(anterior + 1), QString::number(anterior + 2), QString::number(anterior + 3)}));
}

TEST_P(MigracaoPlanilhaTest, TheExclusionFileKeepsTheUsersChoicePerTarget)
{
    const QString arquivo = arquivoExclusoesMigracao(QStringLiteral("ana"), QStringLiteral("Rirod_debite"));
    // Written before the screen is shown, so that Inicia has a saved choice to load.
    ASSERT_TRUE(gravaExclusoesMigracao(arquivo, {QStringLiteral("RIROD_DEBITE.OBS")}));
    auto* w = show(new TForm_migDebites);
    w->Inicia(1);
    EXPECT_EQ(w->exclusoes(), QStringList{QStringLiteral("RIROD_DEBITE.OBS")});
    // What remains on offer is neither chosen already (OBS) nor excluded for good by the target
    // (MOEDA); UF is an ordinary optional column.
    const QStringList oferecidos = camposExcluiveisMigracao(w->destino(), db::tableColumns(db(), QStringLiteral("Rirod_debite")), w->exclusoes());
    EXPECT_FALSE(oferecidos.contains(QStringLiteral("RIROD_DEBITE.OBS")));
    EXPECT_FALSE(oferecidos.contains(QStringLiteral("RIROD_DEBITE.MOEDA")));
    EXPECT_TRUE(oferecidos.contains(QStringLiteral("RIROD_DEBITE.UF")));
    // "Campos" offers the optional columns; the chosen one joins the list and the file.
    click(w, QStringLiteral("BitBtn4"));
    auto* escolha = w->findChild<QListWidget*>(QStringLiteral("lstCampos"));
    ASSERT_NE(escolha, nullptr);
    const auto uf = escolha->findItems(QStringLiteral("RIROD_DEBITE.UF"), Qt::MatchExactly);
    ASSERT_EQ(uf.size(), 1);
    uf.first()->setSelected(true);
    // The button is looked up from the list's own parent, as both sit in the same container.
    escolha->parentWidget()->findChild<QPushButton*>(QStringLiteral("btnInclui"))->click();
    EXPECT_TRUE(escolha->findItems(QStringLiteral("RIROD_DEBITE.UF"), Qt::MatchExactly).isEmpty());
    // The file already holds the new choice, so including a column saves it at once, without a
    // separate step.
    EXPECT_EQ(leExclusoesMigracao(arquivo), (QStringList{QStringLiteral("RIROD_DEBITE.OBS"), QStringLiteral("RIROD_DEBITE.UF")}));
    find<QTabWidget>(w, QStringLiteral("pgcMigracao"))->setCurrentIndex(1);
    click(w, QStringLiteral("btnLimpaTudo"));
    EXPECT_TRUE(leExclusoesMigracao(arquivo).isEmpty());
}

TEST_P(MigracaoPlanilhaTest, TheScreenWalksTheStepsAndMapsAClientThroughTheDialog)
{
    auto* w = show(new TForm_migDebites);
    w->Inicia(1);
    EXPECT_EQ(find<QCheckBox>(w, QStringLiteral("chkCKAimportar"))->text(), QStringLiteral("Importar os Debites"));
    // Migrating stays disabled until an import leaves no unknown codes.
    EXPECT_FALSE(isEnabled(w, QStringLiteral("btnMIgra")));
    // The answers are queued before the click because the prompts appear while it is being
    // handled: first the confirmation, then the folder to write to.
    prompts.answer(ui::Answer::Yes).answerFile(dir.path());
    click(w, QStringLiteral("Btexporta"));
    const QString caminho = dir.filePath(QStringLiteral("Rirod_debite.xlsx"));
    ASSERT_TRUE(QFile::exists(caminho));
    // The exported file itself is filled in, so the screen reads back the workbook it wrote.
    mtPython(QStringLiteral("fill"), caminho, {{"rows", QJsonArray{linha("ANTIGO"), linha("CLI")}}});
    prompts.answer(ui::Answer::Yes).answerFile(caminho);
    click(w, QStringLiteral("Btimporta"));
    // The import went through; this message reports the unknown client ANTIGO, which keeps the
    // migrate button disabled.
    EXPECT_EQ(prompts.lastText(), mtU8("Foram encontrados registros na planilha sem correspondente no Lavrix.\n\nFavor efetuar o saneamento!"));
    EXPECT_FALSE(isEnabled(w, QStringLiteral("btnMIgra")));
    auto* grade = find<QTableWidget>(w, QStringLiteral("dbgrd1"));
    // The column is found by its header, so the test does not depend on the order of columns in
    // the grid.
    int coluna = -1;
    for (int c = 0; c < grade->columnCount(); ++c)
        if (grade->horizontalHeaderItem(c)->text() == QLatin1String("CLIENTE")) coluna = c;
    ASSERT_GE(coluna, 0);
    // The looked-up name has a column of its own next to the code, and that is the one coloured:
    // red for ANTIGO in the first row, not for CLI in the second.
    const int busca = grade->columnCount() > 0 ? [&] {
        for (int c = 0; c < grade->columnCount(); ++c)
            if (grade->horizontalHeaderItem(c)->text() == QLatin1String("AUTO_CLIENTE_NOME")) return c;
        return -1;
    }() : -1;
    ASSERT_GE(busca, 0);
    EXPECT_EQ(grade->item(0, busca)->background().color(), QColor(Qt::red));
    EXPECT_NE(grade->item(1, busca)->background().color(), QColor(Qt::red));
    // The dialog: the candidate gets the code typed into its cell, then saved.
    QTimer::singleShot(0, [this] {
        auto* d = qobject_cast<TMIG_Formmapa*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->tipoSelecionado(), 0);
        auto* g = d->findChild<QTableWidget*>(QStringLiteral("dbgrdmapa"));
        ASSERT_EQ(g->rowCount(), 1);
        // Column 1 of this grid holds the workbook's value and column 2 the code that replaces it.
        EXPECT_EQ(g->item(0, 1)->text(), QStringLiteral("ANTIGO"));
        g->item(0, 2)->setText(QStringLiteral("CLI"));
        d->findChild<QPushButton*>(QStringLiteral("btnGravar"))->click();
    });
    // It returns once the dialog is closed. By then the mapping has been applied and the review
    // renewed, so the button can be enabled.
    w->mapeiaColuna(coluna);
    EXPECT_TRUE(isEnabled(w, QStringLiteral("btnMIgra")));
    prompts.answer(ui::Answer::Yes);
    click(w, QStringLiteral("btnMIgra"));
    EXPECT_EQ(prompts.lastText(), mtU8("Migração finalizada com sucesso."))
        << find<QPlainTextEdit>(w, QStringLiteral("Memo1"))->toPlainText().toStdString();
    // One row came in as CLI, the other as ANTIGO through the mapping.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_Debite WHERE Cliente = 'CLI'")).toInt(), 2);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_Audit WHERE Operacao = 'INS_MIGRA'")).toInt(), 2);
}

TEST_P(MigracaoPlanilhaTest, DeletingAMappingImportsTheLastWorkbookAgainUntranslated)
{
    // Saved before the import, which applies the user's stored mappings by itself: the unknown
    // client is translated and no dialog is needed.
    gravaMapeamentoMigracao(db(), QStringLiteral("Rirod_debite"), QStringLiteral("ana"),
                            {0, QStringLiteral("cliente"), QStringLiteral("ANTIGO"), QStringLiteral("CLI")});
    auto* w = show(new TForm_migDebites);
    w->Inicia(1);
    const QString caminho = preenche({linha("ANTIGO")});
    prompts.answer(ui::Answer::Yes).answerFile(caminho);
    click(w, QStringLiteral("Btimporta"));
    EXPECT_TRUE(isEnabled(w, QStringLiteral("btnMIgra")));
    EXPECT_EQ(scalar(QStringLiteral("SELECT cliente FROM ") + temporaria()).toString(), QStringLiteral("CLI"));
    auto* mapas = find<QTableWidget>(w, QStringLiteral("dbgrd2"));
    ASSERT_EQ(mapas->rowCount(), 1);
    EXPECT_EQ(mapas->item(0, 2)->text(), QStringLiteral("ANTIGO"));
    find<QTabWidget>(w, QStringLiteral("pgcSaneamento"))->setCurrentIndex(1);
    // The deletion acts on the current row of the grid, so one has to be current first.
    mapas->setCurrentCell(0, 0);
    click(w, QStringLiteral("btnApagar"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_mig_mapeamento")).toInt(), 0);
    // Applying the mapping had overwritten the code in the staging table, so the original can come
    // back only from the workbook. The deletion therefore imports the last file again, and the row
    // is unknown once more.
    EXPECT_EQ(scalar(QStringLiteral("SELECT cliente FROM ") + temporaria()).toString(), QStringLiteral("ANTIGO"));
    EXPECT_FALSE(isEnabled(w, QStringLiteral("btnMIgra")));
    EXPECT_EQ(prompts.lastText(), mtU8("Foram encontrados registros na planilha sem correspondente no Lavrix.\n\nFavor efetuar o saneamento!"));
}

// Tests written with TEST_P run only for a fixture that is instantiated; the two plain TEST cases
// at the top need no database and do not depend on this.
LAVRIX_INSTANTIATE_DB_TEST(MigracaoPlanilhaTest);

} // namespace
