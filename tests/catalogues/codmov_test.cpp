// Movement codes: hierarchy, the shared lists, the table's rules and the
// rename carried through the database.
#include "catalogues/registercatalogues.h"
#include "catalogues/rules/codmov_regras.h"
#include "core/coretest.h"
#include "core/routines/trocacodigo.h"
#include "platform/db/dberror.h"
#include "platform/db/query.h"

#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::catalogues;

namespace {

// Base for the tests that need a database. It adds a short way to insert codes and two ways to
// read codes back: lista goes through the catalogue's own query objects, coluna through plain SQL.
class CodMovTest : public test::CoreDbTest {
protected:
    void SetUp() override
    {
        CoreDbTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        registerCatalogues();
    }
    // Returns the CM_Id generated by the database, which the id-keyed tables need. A null setor is
    // stored as NULL, while "" is stored as an empty text; the sector test uses both, since each
    // means a code without a sector.
    int codigo(const char* cod, const char* descricao, const char* status = "Ativo", const char* setor = nullptr)
    {
        return db().scalar("INSERT INTO Rirod_CodMov (Codigo, Descricao, Status, CM_Setor) VALUES (:c, :d, :s, :st) "
                           "RETURNING CM_Id",
                           {{"c", cod}, {"d", descricao}, {"s", status}, {"st", setor ? QVariant(setor) : QVariant()}})
            .toInt();
    }
    QStringList lista(const ConsultaCodMov& consulta)
    {
        // The record set starts without SQL; aplica has to fill it in before open runs it.
        db::RecordSet rs(db(), QString());
        consulta.aplica(rs);
        rs.open();
        QStringList codigos;
        for (rs.first(); !rs.eof(); rs.next()) codigos << rs.value("Codigo").toString();
        // Sorting here makes the comparison one of membership only: the expected lists say which
        // codes are offered, not in which order the query returned them.
        codigos.sort();
        return codigos;
    }
    QStringList coluna(const QString& sql)
    {
        QStringList v;
        auto q = db().query(sql);
        q.exec();
        while (q.next()) v << q.value(0).toString();
        return v;
    }
};

TEST(CodMovHierarquia, ParentOfACode)
{
    // The parent keeps its final dot, and a dot that ends the code itself does not count as a
    // separator: "1.2." gives "1.", not "1.2.". A code with no earlier dot, such as "12" or "1.",
    // is at the top and gives an empty parent.
    const std::pair<const char*, const char*> casos[] = {
        {"1.2.3", "1.2."}, {"1.2.", "1."}, {"1.25", "1."}, {"1.", ""}, {"12", ""}, {"", ""}, {"10.20.300", "10.20."}};
    for (const auto& [cod, pai] : casos) EXPECT_EQ(CodigoPaiMovimentacao(cod), QString::fromLatin1(pai)) << cod;
}

TEST_P(CodMovTest, ACodeMayOnlyBeSavedUnderAnExistingParent)
{
    codigo("1.", "Grupo");
    // Only the direct parent counts: "1." exists, but "1.2.3" needs "1.2.". The check looks at the
    // parent and not at the code itself, so "1.2." passes before it has been inserted, and
    // top-level codes pass because they have no parent to find.
    EXPECT_FALSE(PaiMovimentacaoExiste(db(), "1.2.3"));
    EXPECT_TRUE(PaiMovimentacaoExiste(db(), "1.2."));
    EXPECT_TRUE(PaiMovimentacaoExiste(db(), "12"));
    EXPECT_TRUE(PaiMovimentacaoExiste(db(), "1."));
    codigo("1.2.", "Subgrupo");
    EXPECT_TRUE(PaiMovimentacaoExiste(db(), "1.2.3"));
    codigo("A.", "Letras");
    // The parent of "a.1" is "a.", which is found as "A.", so the lookup ignores letter case.
    EXPECT_TRUE(PaiMovimentacaoExiste(db(), "a.1"));
}

TEST_P(CodMovTest, ListsOfferActiveLeavesOnly)
{
    codigo("1.", "Grupo");
    codigo("1.1", "Audiência");
    codigo("1.2", "Inativa", "Inativo");
    codigo("1.3", "Abreviada", "A");
    codigo("1.4", "Maiúsculas", "ATIVO");
    // "1." is left out as a group and "1.2" for its status. "A" and "ATIVO" count as active just
    // like "Ativo".
    EXPECT_EQ(lista(ListaCodMovAtivos()), QStringList({"1.1", "1.3", "1.4"}));
    EXPECT_EQ(lista(ListaCodMovAtivos(OrdemCodMov::Codigo)), QStringList({"1.1", "1.3", "1.4"}));
    EXPECT_EQ(lista(ListaCodMovSetor(QString(), true)), QStringList({"1.1", "1.3", "1.4"}));
}

TEST_P(CodMovTest, ASectorsCodesInBothSettings)
{
    codigo("1.", "Grupo", "Ativo", "01.2");
    codigo("1.1", "Sem setor");
    codigo("2.1", "Do setor", "Ativo", "01.2");
    codigo("2.2", "Do grupo acima", "Ativo", "01.");
    codigo("2.3", "De outro setor", "Ativo", "02");
    codigo("2.4", "De um subsetor", "Ativo", "01.2.5");
    codigo("2.5", "Vazio", "Ativo", "");
    codigo("2.6", "Inativo do setor", "Inativo", "01.2");
    // CM_Setor decides while the parameter is off.
    EXPECT_EQ(lista(ListaCodMovSetor("01.2", false)), QStringList({"1.1", "2.1", "2.2", "2.4", "2.5"}));
    // With it on, only the link rows count: linked to the sector, or to none.
    db().exec("INSERT INTO Rirod_Mov_Setor (cod_movimentacao, cod_setor) VALUES ('2.1', '01.2'), ('2.3', '02'), "
              "('1.1', '03'), ('2.3', '01.2')");
    // One matching link is enough, so 2.3 enters through its second row although its first names
    // 02. 1.1 drops out because its only link is to 03, while 2.2, 2.4 and 2.5 have no link and
    // stay.
    EXPECT_EQ(lista(ListaCodMovSetor("01.2", true)), QStringList({"2.1", "2.2", "2.3", "2.4", "2.5"}));
    db().exec("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroBool) VALUES ('VinculoMovimentacaoSetor', 'V')");
    // Without the second argument the stored parameter decides. The presence of 2.2 and 2.4 shows
    // that the links were used: by CM_Setor, "01." and "01.2.5" would not match 03.
    EXPECT_EQ(lista(ListaCodMovSetor("03")), QStringList({"1.1", "2.2", "2.4", "2.5"}));
}

TEST_P(CodMovTest, TheTableKeepsItsRules)
{
    const int id = codigo("5.1", "Novo");
    auto q = db().query("SELECT * FROM Rirod_CodMov WHERE CM_Id = :id", {{"id", id}});
    q.exec();
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.text("Status"), QStringLiteral("Ativo"));
    // The insert in codigo names only four columns, so this value and the zeros below are supplied
    // by the table.
    EXPECT_EQ(q.toInt("aviso_dias_antes"), 3);
    EXPECT_EQ(q.toInt("DataPrazo"), 0);
    for (const char* flag : {"MostraCli", "AlertaGed", "AlertaFT", "AlertaWorkFlow", "RestricaoDataPrazo", "UsarOS"})
        EXPECT_EQ(q.toInt(flag), 0) << flag;
    // Runs a statement and reports the kind of database error it caused. A statement that succeeds
    // also yields Other, so the result proves a refusal only when compared with a specific kind.
    const auto recusa = [&](const QString& sql) {
        try {
            db().exec(sql);
        } catch (const db::DbError& e) {
            return e.kind();
        }
        return db::ErrorKind::Other;
    };
    // Unique without regard to letter case; stored trimmed and never empty.
    codigo("x.1", "Minúscula");
    EXPECT_EQ(recusa("INSERT INTO Rirod_CodMov (Codigo, Descricao) VALUES ('X.1', 'Maiúscula')"), db::ErrorKind::UniqueViolation);
    // The trailing blank in '5.2 ' is refused, not trimmed by the table, so callers must trim
    // before saving.
    EXPECT_EQ(recusa("INSERT INTO Rirod_CodMov (Codigo, Descricao) VALUES ('5.2 ', 'Brancos')"), db::ErrorKind::CheckViolation);
    EXPECT_EQ(recusa("INSERT INTO Rirod_CodMov (Codigo, Descricao) VALUES ('', 'Vazio')"), db::ErrorKind::CheckViolation);
    // One row per pair in the link and block tables.
    db().exec("INSERT INTO Rirod_Mov_Decisao (cod_movimentacao, cod_decisao) VALUES ('5.1', 'D1')");
    EXPECT_EQ(recusa("INSERT INTO Rirod_Mov_Decisao (cod_movimentacao, cod_decisao) VALUES ('5.1', 'D1')"),
              db::ErrorKind::UniqueViolation);
    const int grupo = db().scalar("INSERT INTO Rirod_GrupoSeguranca (Nome) VALUES ('G') RETURNING GS_Id").toInt();
    db().exec("INSERT INTO Rirod_CodMov_GrupoSeg_BloqueiaCumprir (CM_Id, GS_Id) VALUES (:c, :g)", {{"c", id}, {"g", grupo}});
    // The numbers are written into the text because recusa takes plain SQL without parameters.
    EXPECT_EQ(recusa(QStringLiteral("INSERT INTO Rirod_CodMov_GrupoSeg_BloqueiaCumprir (CM_Id, GS_Id) VALUES (%1, %2)")
                         .arg(id)
                         .arg(grupo)),
              db::ErrorKind::UniqueViolation);
    // Texts and block rows go with their code.
    db().exec("INSERT INTO Rirod_CodMov_Textos (CM_Id, texto) VALUES (:c, 'Texto')", {{"c", id}});
    db().exec("DELETE FROM Rirod_CodMov WHERE CM_Id = :c", {{"c", id}});
    // Counting the whole table is enough, as the deleted code was the only one given a text or a
    // block row.
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_CodMov_Textos").toInt(), 0);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_CodMov_GrupoSeg_BloqueiaCumprir").toInt(), 0);
}

// Puts code 1.1 in every place the rename has to follow, next to rows for 1.2 that must come
// through unchanged. Some tables refer to the code by its text and must be rewritten; others refer
// to CM_Id and stay valid only if the row keeps its id.
class CodMovTroca : public CodMovTest {
protected:
    void SetUp() override
    {
        CodMovTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        idAudiencia = codigo("1.1", "Audiência");
        codigo("1.2", "Prazo da audiência");
        // A reference inside the code table itself: 1.2 names 1.1, so the rename must also update
        // a row other than the one renamed.
        db().exec("UPDATE Rirod_CodMov SET MovPrazo = '1.1' WHERE Codigo = '1.2'");
        db().exec("INSERT INTO Rirod_CodMov_Textos (CM_Id, texto) VALUES (:c, 'Um'), (:c, 'Dois')", {{"c", idAudiencia}});
        const int grupo = db().scalar("INSERT INTO Rirod_GrupoSeguranca (Nome) VALUES ('G') RETURNING GS_Id").toInt();
        db().exec("INSERT INTO Rirod_CodMov_GrupoSeg_BloqueiaAlterar (CM_Id, GS_Id) VALUES (:c, :g)",
                  {{"c", idAudiencia}, {"g", grupo}});
        db().exec("INSERT INTO Rirod_Mov_Decisao (cod_movimentacao, cod_decisao) VALUES ('1.1', 'D1')");
        db().exec("INSERT INTO Rirod_Mov_Setor (cod_movimentacao, cod_setor) VALUES ('1.1', '01'), ('1.2', '01')");
        db().exec("INSERT INTO Rirod_Trabalhista_Movimentacao (codigo_mov, nome_campo, descricao) "
                  "VALUES ('1.1', '_cad_funcao', 'Função')");
        db().exec("INSERT INTO Rirod_ProcMov (Codigo_Comp, CodMov) VALUES ('C-1', '1.1'), ('C-1', '1.2')");
        db().exec("INSERT INTO Rirod_Agenda_table (Pasta, CodMov) VALUES ('C-1', '1.1')");
        db().exec("UPDATE Rirod_Default_ SET codMovPenhora = '1.1', movimentacao_fechamento = '1.2'");
        login("ANA", "P5");
    }
    // Where the code 1.1 (or its new code) stands, table by table.
    QStringList retrato()
    {
        // The pieces are joined in a fixed sequence, so a position in the list identifies a table.
        // Queries that return two rows after SetUp are ordered; ProcMov uses Ident, which keeps
        // its rows in insertion order whatever their codes become. A new reference table needs a
        // piece here and a value in the expected list.
        return coluna("SELECT Codigo FROM Rirod_CodMov ORDER BY Codigo") +
               coluna("SELECT MovPrazo FROM Rirod_CodMov WHERE MovPrazo IS NOT NULL") +
               coluna("SELECT cod_movimentacao FROM Rirod_Mov_Decisao") +
               coluna("SELECT cod_movimentacao FROM Rirod_Mov_Setor ORDER BY cod_movimentacao") +
               coluna("SELECT codigo_mov FROM Rirod_Trabalhista_Movimentacao") +
               coluna("SELECT CodMov FROM Rirod_ProcMov ORDER BY Ident") + coluna("SELECT CodMov FROM Rirod_Agenda_table") +
               coluna("SELECT codMovPenhora || '/' || movimentacao_fechamento FROM Rirod_Default_");
    }
    // CM_Id of 1.1 as first inserted, kept to show that the rename changes the row in place
    // instead of replacing it.
    int idAudiencia = 0;
};

TEST_P(CodMovTroca, TheNewCodeReachesEveryReferenceAndKeepsItsId)
{
    ASSERT_TRUE(core::TrocaCodigo(QStringLiteral("SP_Rirod_troca_Codigo_Moviment"), QStringLiteral("1.1"),
                                  QStringLiteral("1.5"), true));
    // In order: codes 1.2 and 1.5, MovPrazo 1.5, decision 1.5, sector links 1.2 and 1.5, labour
    // field 1.5, movements 1.5 and 1.2, agenda 1.5, and defaults 1.5/1.2. Each 1.2 was there
    // before the rename and must not move.
    EXPECT_EQ(retrato(), QStringList({"1.2", "1.5", "1.5", "1.5", "1.2", "1.5", "1.5", "1.5", "1.2", "1.5", "1.5/1.2"}));
    EXPECT_EQ(db().scalar("SELECT CM_Id FROM Rirod_CodMov WHERE Codigo = '1.5'").toInt(), idAudiencia);
    // Texts and block rows hang on CM_Id, so they follow the code without being rewritten.
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_CodMov_Textos WHERE CM_Id = :c", {{"c", idAudiencia}}).toInt(), 2);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_CodMov_GrupoSeg_BloqueiaAlterar WHERE CM_Id = :c",
                          {{"c", idAudiencia}})
                  .toInt(),
              1);
}

// The stray link uses sector 01 because 1.1 is linked to that same sector: renaming it would
// produce the pair 1.5 and 01 twice. With another sector there would be no clash and the rename
// would not be stopped here.
TEST_P(CodMovTroca, ARefusalInTheMiddleLeavesEveryTableAsItWas)
{
    // A link row left behind for the new code: the sector links refuse the
    // rename after the code row, MovPrazo and the decisions were changed.
    db().exec("INSERT INTO Rirod_Mov_Setor (cod_movimentacao, cod_setor) VALUES ('1.5', '01')");
    // Taken after the stray link is inserted, so that row is part of both lists and the comparison
    // shows only what the rename left behind.
    const QStringList antes = retrato();
    EXPECT_FALSE(core::TrocaCodigo(QStringLiteral("SP_Rirod_troca_Codigo_Moviment"), QStringLiteral("1.1"),
                                   QStringLiteral("1.5"), true));
    EXPECT_EQ(retrato(), antes);
    // A failure raised by the database during the rename is shown as an Error, whereas a new code
    // that is already taken gives a Warning, as the next test expects.
    EXPECT_EQ(prompts.records().last().kind, ui::PromptKind::Error);
}

TEST_P(CodMovTroca, AnExistingCodeInAnyLetterCaseIsRefused)
{
    codigo("A.1", "Letra");
    // "A.1" must already be in the table when this is read, otherwise the two lists would differ
    // by that row.
    const QStringList antes = retrato();
    EXPECT_FALSE(core::TrocaCodigo(QStringLiteral("SP_Rirod_troca_Codigo_Moviment"), QStringLiteral("1.1"),
                                   QStringLiteral("a.1"), true));
    EXPECT_EQ(retrato(), antes);
    EXPECT_EQ(prompts.records().last().kind, ui::PromptKind::Warning);
}

TEST_P(CodMovTest, LabourFieldsAreWrittenInOneTransaction)
{
    db().exec("INSERT INTO Rirod_Trabalhista_Movimentacao (codigo_mov, nome_campo, descricao) "
              "VALUES ('1.1', '_cad_funcao', 'Cadastro de Funções'), ('1.1', 'outro', 'Outro')");
    const QString campos = "SELECT nome_campo FROM Rirod_Trabalhista_Movimentacao WHERE codigo_mov = '1.1' ORDER BY nome_campo";
    // One key twice: the second insert is refused and the deletes go back too.
    const QList<CampoTrabalhista> repetida{{"nexo", "Nexo", true}, {"nexo", "Nexo", true}, {"_cad_funcao", "Funções", false}};
    EXPECT_THROW(GravaCamposTrabalhistas(db(), "1.1", repetida), db::DbError);
    EXPECT_EQ(coluna(campos), QStringList({"_cad_funcao", "outro"}));
    // A key the list does not hold stays.
    GravaCamposTrabalhistas(db(), "1.1", {{"nexo", "Nexo", true}, {"_cad_funcao", "Funções", false}});
    EXPECT_EQ(coluna(campos), QStringList({"nexo", "outro"}));
    EXPECT_EQ(db().scalar("SELECT descricao FROM Rirod_Trabalhista_Movimentacao WHERE nome_campo = 'nexo'").toString(), "Nexo");
    QStringList lidos = CamposTrabalhistasDoCodigo(db(), "1.1");
    // Sorted so that the test does not depend on the order in which the function returns the
    // fields.
    lidos.sort();
    EXPECT_EQ(lidos, QStringList({"nexo", "outro"}));
}

LAVRIX_INSTANTIATE_DB_TEST(CodMovTest);
// GoogleTest instantiates parameterized tests per fixture class, so the derived class needs its
// own line even though it inherits everything else. Without it the rename tests would not run.
LAVRIX_INSTANTIATE_DB_TEST(CodMovTroca);

} // namespace
