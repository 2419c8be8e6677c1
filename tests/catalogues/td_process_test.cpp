// The process data module: the courts record set, its save rules, its
// calculated and lookup fields and its events.
#include "catalogues/registercatalogues.h"
#include "catalogues/data/td_process.h"
#include "core/coretest.h"
#include "core/routines/safesave.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::catalogues;

namespace {

// Kept as UTF-8 bytes, so it has to be read with fromUtf8 when compared with a prompt.
const char* const kInstanciaVazia = "O campo instância não é permitido em branco no banco de dados !";

// Holds one process data module per test over a small set of courts: the group '1.' and the court
// '1.5' under it. Tests change the courts through the module's record set and read the result back
// with plain SQL.
class TDProcessTest : public test::CoreDbTest {
protected:
    void SetUp() override
    {
        CoreDbTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        registerCatalogues();
        db().exec("INSERT INTO Rirod_Instancia (Codigo, Descicao) VALUES ('1', 'Primeira'), ('999', 'Grupo')");
        db().exec("INSERT INTO Rirod_Capitais (Cidade, UF) VALUES ('Campinas', 'SP'), ('Recife', 'PE')");
        db().exec("INSERT INTO Rirod_Tribunais (Codigo, Descricao, Instancia, Comarca) VALUES "
                  "('1.', 'Justiça Estadual', '999', NULL), ('1.5', 'Foro de Campinas', '1', 'Campinas')");
        // Built only after the catalogues are registered and the rows are stored, so that its
        // tables find both when they open.
        modulo = std::make_unique<TD_Process>();
        login("ANA", "P5");
    }
    void TearDown() override
    {
        // The module goes before the base class cleans up, since its record sets work on the test
        // database.
        modulo.reset();
        CoreDbTest::TearDown();
    }
    db::RecordSet& tribunais() { return modulo->TTribunais(); }
    // A new court saved as the courts registry saves it.
    bool novo(const char* codigo, const char* instancia)
    {
        // When the save is refused the row stays in insert, so the caller has to cancel it before
        // asking for another new court.
        tribunais().append();
        tribunais().setValue("Codigo", codigo);
        tribunais().setValue("Descricao", QStringLiteral("Tribunal %1").arg(codigo));
        // A null instancia leaves the field untouched, which is how the tests stand for a user who
        // did not fill it in.
        if (instancia) tribunais().setValue("Instancia", instancia);
        return core::SalvaDataSet(tribunais(), "Rirod_Tribunais");
    }
    QVariant instanciaGravada(const char* codigo)
    {
        return db().scalar("SELECT Instancia FROM Rirod_Tribunais WHERE Codigo = :c", {{"c", codigo}});
    }
    std::unique_ptr<TD_Process> modulo;
};

TEST_P(TDProcessTest, SaveRulesOfANewCourt)
{
    struct Caso {
        const char* instalacao;
        const char* codigo;
        const char* instancia;
        bool grava;
        const char* instanciaGravada;
        const char* mensagem;
    };
    // The code "3." ends in a dot and is a group: it gets instance 999 by itself. The court "3.1"
    // has to be given one. In the fourth case the installation turns the typed "1" into "999". The
    // last two cases differ only in the word the installation uses for a court.
    const Caso casos[] = {
        {"", "3.", nullptr, true, "999", nullptr},
        {"", "3.1", nullptr, false, nullptr, kInstanciaVazia},
        {"", "3.2", "1", true, "1", nullptr},
        {"Marvik", "3.3", "1", true, "999", nullptr},
        {"", "", "1", false, nullptr, "Atenção! O código de 'Locais' é obrigatório, verifique."},
        {"Merrow", "", "1", false, nullptr, "Atenção! O código de 'Juízo' é obrigatório, verifique."},
    };
    tribunais().open();
    for (const Caso& c : casos) {
        // Set for every case, the empty name included, because the data module would otherwise
        // keep the installation of the case before.
        core::datamGer().setInstalacao(QString::fromLatin1(c.instalacao));
        prompts.clear();
        EXPECT_EQ(novo(c.codigo, c.instancia), c.grava) << c.codigo << c.instalacao;
        if (c.grava) {
            EXPECT_EQ(instanciaGravada(c.codigo).toString(), QString::fromLatin1(c.instanciaGravada)) << c.codigo;
            EXPECT_TRUE(prompts.records().isEmpty()) << c.codigo;
        } else {
            // The row stays being inserted, as typed.
            EXPECT_EQ(tribunais().state(), db::DataSetState::Insert) << c.codigo;
            EXPECT_EQ(prompts.lastText(), QString::fromUtf8(c.mensagem)) << c.codigo;
            // Gives up the refused row so that the next case can append its own.
            tribunais().cancel();
        }
    }
}

TEST_P(TDProcessTest, ACodeChangeIsCarriedThroughTheDatabaseFirst)
{
    // One row in each of four tables that carry the court's code, so that the check after the
    // rename covers all of them.
    db().exec("INSERT INTO Rirod_Tribunais_UF (Cod_Tribunal, UF) VALUES ('1.5', 'SP')");
    db().exec("INSERT INTO Rirod_Tribunais_Setor (Cod_Tribunal, Cod_Setor) VALUES ('1.5', '01')");
    db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Tribunal) VALUES ('C-1', 'C', '1', '1.5')");
    db().exec("INSERT INTO Rirod_Distribuicao (Codigo_Comp, D_Tribunal) VALUES ('C-1', '1.5')");
    login("ANA", "D8");
    tribunais().open();
    ASSERT_TRUE(tribunais().locate("Codigo", "1.5"));
    tribunais().edit();
    tribunais().setValue("Codigo", "1.7");
    tribunais().setValue("Descricao", "Foro Regional");

    // Answered No: nothing is written and the row stays in edit.
    prompts.answer(ui::Answer::No);
    EXPECT_FALSE(core::SalvaDataSet(tribunais(), "Rirod_Tribunais"));
    EXPECT_TRUE(prompts.lastText().startsWith(QStringLiteral("Trocar o código em toda a Base de dados?")));
    EXPECT_EQ(tribunais().state(), db::DataSetState::Edit);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_Tribunais WHERE Codigo = '1.5'").toInt(), 1);

    // The refused save left the typed code and description in the row, so the same edit is saved
    // again without typing.
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(core::SalvaDataSet(tribunais(), "Rirod_Tribunais"));
    // Finding the new description under the new code shows that the rename and the ordinary save
    // both took place.
    EXPECT_EQ(db().scalar("SELECT Descricao FROM Rirod_Tribunais WHERE Codigo = '1.7'").toString(),
              QStringLiteral("Foro Regional"));
    // The row was moved, not copied: the old code is gone.
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_Tribunais WHERE Codigo = '1.5'").toInt(), 0);
    for (const char* sql : {"SELECT Cod_Tribunal FROM Rirod_Tribunais_UF", "SELECT Cod_Tribunal FROM Rirod_Tribunais_Setor",
                            "SELECT Tribunal FROM Rirod_Pastas", "SELECT D_Tribunal FROM Rirod_Distribuicao"})
        EXPECT_EQ(db().scalar(sql).toString(), QStringLiteral("1.7")) << sql;
    // The remembered code has to move on with the rename. Left at 1.5, it would make the next save
    // look like another code change.
    EXPECT_EQ(modulo->codigoInicioEdicao(), QStringLiteral("1.7"));

    // Editing again without a new code renames nothing.
    prompts.clear();
    tribunais().edit();
    tribunais().setValue("Juiz", "Dra. Ana");
    ASSERT_TRUE(core::SalvaDataSet(tribunais(), "Rirod_Tribunais"));
    EXPECT_TRUE(prompts.records().isEmpty());
}

TEST_P(TDProcessTest, TreeKeyIndentedNameAndLookups)
{
    // With the sector table closed, Setor_ext is expected to be null further down and reading it
    // must not fail.
    core::datamGer().lookup("TSetor")->close();
    tribunais().open();
    // Opening the courts opens the two tables its lookup fields read from, and closing it at the
    // end closes them again.
    EXPECT_TRUE(modulo->TInstancia().isActive());
    EXPECT_TRUE(modulo->Tcapitais().isActive());
    ASSERT_TRUE(tribunais().locate("Codigo", "1.5"));
    // A court gets the code of its group, so 1.5 gives "1.", while the group itself gives its own
    // code below. Both therefore share one key.
    EXPECT_EQ(tribunais().value("Codigo_Grp").toString(), QStringLiteral("1."));
    // A court's name is set in by five blanks under its group; the group's name has none.
    EXPECT_EQ(tribunais().value("Descricao_Ext").toString(), QStringLiteral("     Foro de Campinas"));
    EXPECT_EQ(tribunais().value("Intancia_Ext").toString(), QStringLiteral("Primeira"));
    EXPECT_EQ(tribunais().value("Comarca_ext").toString(), QStringLiteral("Campinas"));
    EXPECT_TRUE(tribunais().value("Setor_ext").isNull());
    ASSERT_TRUE(tribunais().locate("Codigo", "1."));
    EXPECT_EQ(tribunais().value("Codigo_Grp").toString(), QStringLiteral("1."));
    EXPECT_EQ(tribunais().value("Descricao_Ext").toString(), QStringLiteral("Justiça Estadual"));
    tribunais().close();
    EXPECT_FALSE(modulo->TInstancia().isActive());
    EXPECT_FALSE(modulo->Tcapitais().isActive());
}

TEST_P(TDProcessTest, TheCourtsRegistryFollowsTheCurrentCourtAndState)
{
    // The spies are made before the open, because the signal for the first current court is sent
    // during it.
    QSignalSpy atual(modulo.get(), &TD_Process::tribunalAtualMudou);
    QSignalSpy estado(modulo.get(), &TD_Process::estadoTribunaisMudou);
    tribunais().open();
    // An assertion and not an expectation: last() may not be called on an empty list.
    ASSERT_FALSE(atual.isEmpty());
    EXPECT_EQ(atual.last().at(0).toString(), QStringLiteral("1."));
    tribunais().locate("Codigo", "1.5");
    EXPECT_EQ(atual.last().at(0).toString(), QStringLiteral("1.5"));
    estado.clear();
    tribunais().edit();
    ASSERT_EQ(estado.size(), 1);
    EXPECT_EQ(estado.last().at(0).value<db::DataSetState>(), db::DataSetState::Edit);
    tribunais().cancel();
    // Counted after the cancel, so that a signal sent by the cancel itself is not taken for one
    // sent by the close.
    const int antes = estado.size();
    tribunais().close(); // closed: nothing to follow
    EXPECT_EQ(estado.size(), antes);
    EXPECT_EQ(TD_Process::instancia(), modulo.get());
}

LAVRIX_INSTANTIATE_DB_TEST(TDProcessTest);

} // namespace
