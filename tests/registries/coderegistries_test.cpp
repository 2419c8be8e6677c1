// The code registries: the hierarchical-code rules and tree, the parent
// check, and the save, rename and delete rules of the cost-sector,
// entry-type, service-type, holiday and expense-type screens.
#include "core/access/accesscodes.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/texto.h"
#include "core/session.h"
#include "platform/dataset/fieldlink.h"
#include "platform/dataset/recordset.h"
#include "registries/registerregistries.h"
#include "registries/rules/consistegrupo.h"
#include "registries/rules/tipolan_regras.h"
#include "registries/screens/tform_codigo.h"
#include "registries/screens/tform_feriado.h"
#include "registries/screens/tform_set.h"
#include "registries/screens/tform_tipodebite.h"
#include "support/screentest.h"
#include "ui_common/grids/codetreemodel.h"
#include "ui_common/grids/grid.h"

#include "registriestest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace lavrix;
using namespace lavrix::registries;
using ui::Answer;

namespace {

TEST(CodigosHierarquicos, ParentLevelGroupAndRequiredGroup)
{
    // pai and exigido differ at the top level: GrupoPai returns the code itself there, while
    // GrupoExigido returns an empty text because no group has to exist. A code is a group when it
    // ends in a dot.
    struct Caso {
        const char* codigo;
        const char* pai;
        int nivel;
        bool grupo;
        const char* exigido;
    };
    const Caso casos[] = {
        {"1.", "1.", 0, true, ""},     {"1.2", "1.", 1, false, "1."},     {"1.2.", "1.", 1, true, "1."},
        {"1.2.3", "1.2.", 2, false, "1.2."}, {"7", "7", 0, false, ""}, {"", "", 0, false, ""},
    };
    for (const Caso& c : casos) {
        const QString codigo = QString::fromLatin1(c.codigo);
        EXPECT_EQ(core::GrupoPai(codigo), QLatin1String(c.pai)) << c.codigo;
        // The sample text has no blanks of its own, so what trimming removes is the indentation
        // alone: five characters per level, ten for "1.2.3".
        const QString indentado = core::IndentaPorNivel(codigo, QStringLiteral("x"));
        EXPECT_EQ(indentado.size() - indentado.trimmed().size(), 5 * c.nivel) << c.codigo;
        EXPECT_EQ(core::EhGrupo(codigo), c.grupo) << c.codigo;
        EXPECT_EQ(GrupoExigido(codigo), QLatin1String(c.exigido)) << c.codigo;
    }
}

TEST(CodigosHierarquicos, TreeHangsEachCodeUnderItsGroupAndMissingGroupsAtTheRoot)
{
    db::RecordSet rs;
    rs.addField(QStringLiteral("Codigo"), db::ColumnType::Text);
    rs.open();
    // The order is deliberate: "1.2" comes before the group "1.2.", which must not adopt it, and
    // "3.1" has no "3." in the list.
    for (const char* c : {"1.", "1.2", "1.2.", "1.2.3", "7", "3.1"}) rs.appendRecord({QString::fromLatin1(c)});
    ui_common::CodeTreeModel arvore(&rs, QStringLiteral("Codigo"));
    // Goes from a record to its tree index, up to the parent and back to that parent's record to
    // read its code. An invalid parent index means the node hangs at the root.
    auto pai = [&](int row) {
        const QModelIndex p = arvore.parent(arvore.indexOfRecord(row));
        return p.isValid() ? rs.valueAt(arvore.recordRow(p), 0).toString() : QStringLiteral("(raiz)");
    };
    const QStringList esperado{"(raiz)", "1.", "1.", "1.2.", "(raiz)", "(raiz)"};
    for (int r = 0; r < rs.recordCount(); ++r) EXPECT_EQ(pai(r), esperado[r]) << rs.valueAt(r, 0).toString().toStdString();
    // The root holds "1.", "7" and the orphan "3.1". Under "1." hang "1.2" and "1.2.", while
    // "1.2.3" belongs one level deeper.
    EXPECT_EQ(arvore.rowCount(), 3);
    EXPECT_EQ(arvore.rowCount(arvore.indexOfRecord(0)), 2);
}

// Base for the code screens. Cases run with administrator access, so one that needs a lower right
// must set it itself.
class CodigosTest : public test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // The base SetUp may have skipped or failed the case, and its return does not stop this
        // function.
        if (IsSkipped() || HasFatalFailure()) return;
        registries::registerRegistries();
        core::session().access = QString::fromLatin1(core::access::Administrador);
    }
    void TearDown() override
    {
        core::session().clear();
        // The holiday list of the data module was opened on this test's database.
        core::datamGer().lookup(QStringLiteral("Tferiado"))->close();
        ScreenTest::TearDown();
    }
    // Gives one text per row, with the columns joined by "|", so a whole result can be compared
    // with a list. The qualified call is needed because this method hides the helper of the same
    // name.
    QStringList linhas(const QString& sql) { return test::linhas(db(), sql); }
};

TEST_P(CodigosTest, ParentCheckNeedsTheGroupInTheSameTable)
{
    // An unrelated group makes sure the table is not empty: what counts is the exact parent "1.",
    // not the presence of some group.
    db().exec(QStringLiteral("INSERT INTO Rirod_Setor (Codigo, Descricao) VALUES ('9.', 'Outro')"));
    EXPECT_FALSE(ConsisteGrupo(db(), "Rirod_Setor", "Codigo", "1.2.", true));
    EXPECT_EQ(prompts.lastText(), "Grupo ou Subgrupo não cadastrado");
    // The last argument says whether the record is being edited; without an edit there is nothing
    // to check, and the missing parent is accepted.
    EXPECT_TRUE(ConsisteGrupo(db(), "Rirod_Setor", "Codigo", "1.2.", false)) << "not editing";
    EXPECT_TRUE(ConsisteGrupo(db(), "Rirod_Setor", "Codigo", "7", true)) << "top level";
    db().exec(QStringLiteral("INSERT INTO Rirod_Setor (Codigo, Descricao) VALUES ('1.', 'Grupo')"));
    EXPECT_TRUE(ConsisteGrupo(db(), "Rirod_Setor", "Codigo", "1.2.", true)) << "parent saved earlier";
    // By now "1." exists in Rirod_Setor, so a refusal here proves that the search stays within the
    // table it was given.
    EXPECT_FALSE(ConsisteGrupo(db(), "Rirod_Tipolan", "Codigo", "1.2", true)) << "another table's group";
}

// Opens the cost-sector screen on a group "01." and its child "01.1", and leaves the child as the
// current record for each case.
class SetorTest : public CodigosTest {
protected:
    void SetUp() override
    {
        CodigosTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // "01.1" is used in two places: a time sheet, and T_UsoSetor, a table made here that is
        // tied to the sector code by its row in Rirod_LinksRel. The CHECK on T_UsoSetor rejects
        // '01.FALHA', which lets a test make a rename fail partway. One apportionment is inactive
        // and one active, for the refusal test.
        db().execBatch(QStringLiteral(
            "INSERT INTO Rirod_Setor (Codigo, Descricao, Ativo) VALUES ('01.', 'Contencioso', 1), ('01.1', 'Cível', 1);"
            "INSERT INTO Rirod_FichaT (Setor) VALUES ('01.1');"
            "INSERT INTO Rirod_Rateio (Descricao, Status_Rate) VALUES ('Parado', 'Inativo'), ('Vigente', 'Ativo');"
            "CREATE TABLE T_UsoSetor (Setor VARCHAR(20) CHECK (Setor <> '01.FALHA'));"
            "INSERT INTO T_UsoSetor (Setor) VALUES ('01.1');"
            "INSERT INTO Rirod_LinksRel (TabelaMestre, CampoMestre, TabelaFilha, CampoFilho) VALUES "
            "('Rirod_Setor', 'Codigo', 'T_UsoSetor', 'Setor');"));
        // The rows have to be stored before the screen is shown, because the tree holds the list
        // as it was when opened.
        tela = show(new TForm_set);
        tela->pgcPrincipal->setCurrentWidget(tela->tsDados);
        ASSERT_EQ(tela->arvore->gridModel()->recordCount(), 2) << "the tree shows the list it opened with";
        ASSERT_TRUE(tela->qry->locate(QStringLiteral("Codigo"), QStringLiteral("01.1")));
    }
    // Types a new code over the current one and saves, with Yes queued for the question about the
    // change. The outcome is not checked here, since one caller expects the save to fail.
    void trocaCodigo(const QString& novo)
    {
        type(tela, "edtCodigo", novo);
        prompts.answer(Answer::Yes);
        click(tela, "btnGravar");
    }
    TForm_set* tela = nullptr;
};

TEST_P(SetorTest, CodeChangeCarriesReferencesInTheSaveTransaction)
{
    // The parent "01." exists, so the parent rule has no objection to this code; the failure comes
    // from the CHECK in the referencing table. Sector and time sheet must both keep "01.1", which
    // needs the rename and its references in one transaction.
    trocaCodigo(QStringLiteral("01.FALHA"));
    EXPECT_EQ(linhas("SELECT Codigo FROM Rirod_Setor ORDER BY Codigo"), QStringList({"01.", "01.1"}));
    EXPECT_EQ(linhas("SELECT Setor FROM Rirod_FichaT"), QStringList{"01.1"}) << "nothing of a failed rename stays";
    // After the failed save the record stays in edit, so the typed data is not lost and can be
    // corrected or cancelled.
    EXPECT_TRUE(tela->qry->isEditing());

    // The pending edit has to be dropped before moving, or the rejected code would still be in the
    // record.
    tela->qry->cancel();
    ASSERT_TRUE(tela->qry->locate(QStringLiteral("Codigo"), QStringLiteral("01.1")));
    prompts.clear();
    trocaCodigo(QStringLiteral("01.2"));
    EXPECT_EQ(linhas("SELECT Codigo FROM Rirod_Setor ORDER BY Codigo"), QStringList({"01.", "01.2"}));
    // The time sheet and the table known through Rirod_LinksRel both follow the new code, so the
    // rename covers the registered links as well.
    EXPECT_EQ(linhas("SELECT Setor FROM Rirod_FichaT"), QStringList{"01.2"});
    EXPECT_EQ(linhas("SELECT Setor FROM T_UsoSetor"), QStringList{"01.2"});
    EXPECT_EQ(prompts.lastText(), "Gravação do registro finalizada!\r\rAs tabelas devem ser atualizadas.");
}

TEST_P(SetorTest, ReferencedSectorIsNotDeleted)
{
    // With administrator access the refusal names the table that still uses the sector. With the
    // lower right set below, a general message sends the user to the administrator instead.
    click(tela, "btnApagar");
    EXPECT_TRUE(prompts.lastText().contains("Rirod_FichaT")) << prompts.lastText().toStdString();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Setor WHERE Codigo = '01.1'").toInt(), 1);

    core::session().access = QStringLiteral("D7");
    prompts.clear();
    click(tela, "btnApagar");
    EXPECT_EQ(prompts.lastText(), "O Setor nao pode ser apagado, pois ja podem haver lançametos com este codigo no sistema, "
                                  "consulte o Administrador");
}

TEST_P(SetorTest, InactiveApportionmentIsRefused)
{
    tela->qry->edit();
    // The insert gave no Ident_Rate, so the key is looked up by its description instead of
    // assuming a number.
    tela->qry->setValue(QStringLiteral("Ident_Rate"), scalar("SELECT Ident_Rate FROM Rirod_Rateio WHERE Descricao = 'Parado'"));
    click(tela, "btnGravar");
    EXPECT_EQ(prompts.lastText(), "Não pode incluir rateio quando ele estiver inativo");
    EXPECT_TRUE(scalar("SELECT Ident_Rate FROM Rirod_Setor WHERE Codigo = '01.1'").isNull());
    // No second edit() is needed: the refused save left the record in edit, and this assignment
    // relies on that.
    tela->qry->setValue(QStringLiteral("Ident_Rate"), scalar("SELECT Ident_Rate FROM Rirod_Rateio WHERE Descricao = 'Vigente'"));
    click(tela, "btnGravar");
    EXPECT_FALSE(scalar("SELECT Ident_Rate FROM Rirod_Setor WHERE Codigo = '01.1'").isNull());
}

// Runs on a record set in memory without a database or screen. There is no fixture to manage the
// session, so the access is set at the start and cleared at the end.
TEST(TiposLancamento, SaveRules)
{
    core::session().access = QString::fromLatin1(core::access::Administrador);
    test::ScriptedPrompts prompts;
    db::RecordSet r;
    for (const char* f : {"Codigo", "Tipo"}) r.addField(QLatin1String(f), db::ColumnType::Text);
    r.addField(QStringLiteral("Perc_Encargos"), db::ColumnType::Real);
    r.open();
    // inicio holds what the record was when the edit began: the editing flag, the code and the
    // kind. Left empty, it stands for a new record, which has no earlier kind to protect.
    struct Caso {
        const char* nome;
        const char* codigo;
        const char* tipo;
        QVariant encargos;
        InicioEdicaoTipolan inicio;
        const char* recusa; // empty: accepted
    };
    // TRANSF is refused in edit even though its kind is still "P", whereas another code is refused
    // when its kind differs from the starting one. Charges may be empty but not below zero.
    const Caso casos[] = {
        {"TRANSF in edit", "TRANSF", "P", {}, {true, "TRANSF", "P"}, "O tipo do lançamento TRANSF não pode ser trocado"},
        {"kind changed", "1.01", "R", {}, {true, "1.01", "P"}, "O tipo do lançamento não pode ser trocado"},
        {"new record of either kind", "1.01", "R", {}, {}, ""},
        {"negative charges", "1.01", "P", -0.5, {}, "O valor do percentual de encargos, não pode ser negativo"},
        {"empty charges", "1.01", "P", {}, {true, "1.01", "P"}, ""},
    };
    for (const Caso& c : casos) {
        prompts.clear();
        // Leaves just the row under test, which then is the current record the rule reads. Its
        // values follow the order in which the fields were added.
        r.emptyDataSet();
        r.appendRecord({QString::fromLatin1(c.codigo), QString::fromLatin1(c.tipo), c.encargos});
        const bool aceito = ConsisteGravacaoTipolan(r, c.inicio);
        EXPECT_EQ(aceito, QString::fromUtf8(c.recusa).isEmpty()) << c.nome;
        // Compares the beginning only, so the table need not repeat the rest of a longer message.
        if (!aceito) EXPECT_TRUE(prompts.lastText().startsWith(QString::fromUtf8(c.recusa))) << c.nome;
    }
    core::session().clear();
}

TEST(TiposLancamento, MapRowBankOfDestinationOnlyForTransf)
{
    test::ScriptedPrompts prompts;
    db::RecordSet m;
    m.addField(QStringLiteral("Cod_Lan"), db::ColumnType::Integer);
    m.addField(QStringLiteral("Deb_Cred"), db::ColumnType::Text);
    m.addField(QStringLiteral("Origem_Conta"), db::ColumnType::Integer);
    m.addField(QStringLiteral("Conta"), db::ColumnType::Text);
    m.addField(QStringLiteral("Origem_Valor"), db::ColumnType::Integer);
    m.open();
    // Origin 11 is the bank of destination, as the refusal text says. It is accepted with an empty
    // account, but for TRANSF alone; the code is compared without regard to case or outer blanks,
    // so " transf " passes.
    m.appendRecord({1, QStringLiteral("D"), 11, QString(), 2});
    EXPECT_TRUE(ConsisteMapaContabil(m, QStringLiteral(" transf ")));
    EXPECT_FALSE(ConsisteMapaContabil(m, QStringLiteral("1.01")));
    EXPECT_EQ(prompts.lastText(), "A origem da conta contábil \"Banco de Destino (CPR)\" só pode ser utilizada para Tipo de "
                                  "Lançamento TRANSF.");
    m.emptyDataSet();
    // With origin 0 the account has to be given in the row itself, and blanks count as missing.
    m.appendRecord({1, QStringLiteral("D"), 0, QStringLiteral("  "), 2});
    EXPECT_FALSE(ConsisteMapaContabil(m, QStringLiteral("1.01")));
    EXPECT_EQ(prompts.lastText(), "A conta contábil não foi informada");
}

// Opens the service-type screen on two rows, "A" as the default and "B" not, so a test can watch
// the default move.
class ServicoTest : public CodigosTest {
protected:
    void SetUp() override
    {
        CodigosTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        db().execBatch(QStringLiteral("INSERT INTO Rirod_Codigo (Codigo, Descricao, Ativo, padrao) VALUES "
                                      "('A', 'Audiência', 1, 1), ('B', 'Busca', 1, 0);"));
        tela = show(new TForm_Codigo);
    }
    // Inserts a record through the screen. The box is clicked only when a default is wanted, which
    // relies on a new record starting unticked. The result of the save is left to the caller, as
    // one of them uses a code that already exists.
    void novo(const QString& codigo, bool padrao)
    {
        click(tela, "btnInserir");
        type(tela, "edtCodigo", codigo);
        type(tela, "edtDescricao", QStringLiteral("Novo"));
        if (padrao) find<QCheckBox>(tela, "chkPadrao")->click();
        click(tela, "btnGravar");
    }
    TForm_Codigo* tela = nullptr;
};

TEST_P(ServicoTest, DefaultMovesWithTheRowOnly)
{
    novo(QStringLiteral("A"), true); // the key exists: the row cannot be written
    // The old default must survive the failed insert. Had its flag been taken away apart from the
    // write of the new row, no default would be left.
    EXPECT_EQ(linhas("SELECT Codigo FROM Rirod_Codigo WHERE padrao = 1"), QStringList{"A"});
    tela->qry->cancel();
    novo(QStringLiteral("C"), true);
    // Once the row is written, "A" has lost the flag, so there is still a single default.
    EXPECT_EQ(linhas("SELECT Codigo FROM Rirod_Codigo WHERE padrao = 1"), QStringList{"C"});
}

TEST_P(ServicoTest, AComboOverTheCachedListSeesANewCodeAtOnce)
{
    // A screen's service-type combo, bound to the data module's list, open before the registry saves.
    db::RecordSet* lista = core::datamGer().lookup(QStringLiteral("Tcodigo"));
    ASSERT_TRUE(lista);
    // The list belongs to the shared data module, so it is pointed at this case's database before
    // it is opened.
    lista->setDatabase(db());
    lista->open();
    db::RecordSet ficha;
    ficha.addField(QStringLiteral("Tipo"), db::ColumnType::Text, 10);
    ficha.open();
    QComboBox combo;
    db::bindLookupCombo(&combo, &ficha, QStringLiteral("Tipo"), lista, QStringLiteral("Codigo"), QStringLiteral("Descricao"));
    // The count is compared with this starting value, so an entry the combo might add by itself
    // does not matter.
    const int antes = combo.count();
    novo(QStringLiteral("C"), false);
    EXPECT_EQ(linhas("SELECT Codigo FROM Rirod_Codigo WHERE Codigo = 'C'"), QStringList{"C"});
    // The test neither reopens the list nor binds the combo again; the save in the registry has to
    // bring the new code into the list.
    EXPECT_EQ(combo.count(), antes + 1);
    EXPECT_GE(combo.findData(QStringLiteral("C")), 0);
    // Deleted: gone from the list as well.
    ASSERT_TRUE(tela->qry->locate(QStringLiteral("Codigo"), QStringLiteral("C")));
    // Two answers are queued because deleting a service type asks twice, as the delete test below
    // also shows.
    prompts.answer(Answer::Yes).answer(Answer::Yes);
    click(tela, "btnApagar");
    EXPECT_EQ(combo.findData(QStringLiteral("C")), -1);
    // The combo and its record set end with this test, but the list does not, and the fixture
    // closes just the holiday list.
    lista->close();
}

TEST_P(ServicoTest, DeleteGuards)
{
    // The two uses are treated differently: a code on a time sheet cannot be deleted at all, while
    // one in a contract brings a warning the user may override.
    db().execBatch(QStringLiteral("INSERT INTO Rirod_FichaT (Tipo) VALUES ('A');"
                                  "INSERT INTO Rirod_Ft_Contrato (Tipo_Servico) VALUES ('B');"));
    ASSERT_TRUE(tela->qry->locate(QStringLiteral("Codigo"), QStringLiteral("A")));
    // Even with a Yes waiting, the time-sheet use must win and the refusal be the last message.
    prompts.answer(Answer::Yes);
    click(tela, "btnApagar");
    EXPECT_EQ(prompts.lastText(), "Este código está relacionado a uma ou mais fichas tempo e não pode ser apagado");

    ASSERT_TRUE(tela->qry->locate(QStringLiteral("Codigo"), QStringLiteral("B")));
    prompts.clear();
    // No to the warning ends the deletion at once: a single prompt is recorded and the second
    // question is never asked.
    prompts.answer(Answer::No);
    click(tela, "btnApagar");
    EXPECT_EQ(prompts.records().size(), 1);
    EXPECT_EQ(prompts.records().first().caption, "** ATENÇÃO **");
    // The first Yes passes the warning and the second confirms the deletion, after which "B" is
    // gone although a contract still names it.
    prompts.answer(Answer::Yes).answer(Answer::Yes);
    click(tela, "btnApagar");
    EXPECT_EQ(linhas("SELECT Codigo FROM Rirod_Codigo ORDER BY Codigo"), QStringList{"A"});
}

TEST_P(CodigosTest, HolidayDateChecks)
{
    auto* tela = show(new TForm_Feriado);
    // A holiday has a day and a month but no year, so 29/2 must be accepted for leap years, while
    // 30/2 exists in none. The valid date goes first, so the last message belongs to the invalid
    // one.
    for (const auto& [dia, mes] : {std::pair{"29", "2"}, std::pair{"30", "2"}}) {
        prompts.clear();
        click(tela, "btnInserir");
        type(tela, "edtDia", QString::fromLatin1(dia));
        type(tela, "edtMes", QString::fromLatin1(mes));
        type(tela, "edtDescricao", QStringLiteral("Feriado"));
        click(tela, "btnGravar");
    }
    EXPECT_EQ(prompts.lastText(), "Data Invalida");
    // One row proves both halves: 29/2 was stored and 30/2 was not.
    EXPECT_EQ(linhas("SELECT Dia, Mes FROM Rirod_Feriados"), QStringList{"29|2"});
}

TEST_P(CodigosTest, ExpenseTypeCodeChangeRefusals)
{
    db().exec(QStringLiteral("INSERT INTO Rirod_TipoDebite (Codigo, Descricao, Status) VALUES ('01', 'Cópias', 'Ativo'), "
                             "('02', 'Correio', 'Ativo')"));
    auto* tela = show(new TForm_TipoDebite);
    ASSERT_TRUE(tela->qry->locate(QStringLiteral("Codigo"), QStringLiteral("01")));
    // Sixteen letters, one more than the limit of 15. The text is queued for the input box that
    // the button opens.
    prompts.answerInput(QStringLiteral("ABCDEFGHIJKLMNOP"));
    click(tela, "btnTrocarCodigo");
    EXPECT_EQ(prompts.lastText(), "O tamanho máximo do código é de 15 caracteres!");
    // "02" is short enough but belongs to the other row, so the change is refused and both codes
    // stay as they were.
    prompts.answerInput(QStringLiteral("02"));
    click(tela, "btnTrocarCodigo");
    EXPECT_EQ(prompts.lastText(), "Código já cadastrado!");
    EXPECT_EQ(linhas("SELECT Codigo FROM Rirod_TipoDebite ORDER BY Codigo"), QStringList({"01", "02"}));
}

} // namespace

// Each fixture needs its own instantiation: SetorTest and ServicoTest derive from CodigosTest, but
// GoogleTest treats them as separate suites, so the line for the base does not run their cases.
LAVRIX_INSTANTIATE_DB_TEST(CodigosTest);
LAVRIX_INSTANTIATE_DB_TEST(SetorTest);
LAVRIX_INSTANTIATE_DB_TEST(ServicoTest);
