// Physical folders and loans: the loan checks, the folder's lent flag kept
// from every open loan, the all-volumes store that leaves other borrowers'
// loans alone, a loan changed meanwhile, and the tab's unique code and
// volume, loan save and delete; on both engines.
#include "pastatest.h"
#include "relatoriosfalsos.h"

#include "contextofalso.h"
#include "folders/tabs/abapastasfisicas.h"
#include "folders/tabs/pastasfisicas.h"
#include "ui_common/screenregistry.h"

#include <QCheckBox>

using namespace lavrix;
using lavrix::folders::Emprestimo;
using lavrix::test::ContextoFalso;
using lavrix::test::PastaTest;
using lavrix::ui::Answer;

namespace {

// Codigo and Numero joined by a dash; existente() splits it at the dash into "00042" and "000001".
const QString kPastaPastasfisicas = QStringLiteral("00042-000001");

// The fixed hour lets loans differ by day alone; the test of a return on the same day sets its own
// 08:00, earlier than this 09:00.
QDateTime dia(int d) { return QDateTime(QDate(2024, 5, d), QTime(9, 0)); }

// Each test starts with one stored folder holding two physical folders, PF volumes 1 and 2, and no
// loan, so a count or a flag it reads comes from its own steps.
class PastasFisicasTest : public PastaTest {
protected:
    void SetUp() override
    {
        PastaTest::SetUp();
        // A skip or a fatal failure in the base only returns from the base, so without this check
        // the inserts would run on a fixture that was not set up.
        if (IsSkipped() || HasFatalFailure()) return;
        // Stores the folder and also leaves it open in pastas, which abreAba needs for its
        // context.
        existente(kPastaPastasfisicas);
        for (const char* volume : {"1", "2"})
            db().exec("INSERT INTO rirod_pasta_fisica (codigo_comp, codigo, volume, texto, local) "
                      "VALUES (:p, 'PF', :v, 'Pasta', 'Arquivo')",
                      {{"p", kPastaPastasfisicas}, {"v", QString::fromLatin1(volume)}});
    }
    void TearDown() override
    {
        // The tab goes before the context it was built on, and both go before the base resets
        // pastas, to which the context was given a reference.
        aba.reset();
        ctx.reset();
        // The registry is shared by the whole program, and the factory of the label test captures
        // a local list by reference, so it must not outlive that test.
        ui_common::unregisterScreen("TRel_Proc");
        PastaTest::TearDown();
    }
    // Without a return date the loan is open; the other values pass the loan checks, so a test
    // changes just what it is about.
    Emprestimo emprestimo(const char* volume, const char* pessoa, QDateTime devolucao = {})
    {
        Emprestimo e;
        e.pasta = kPastaPastasfisicas;
        e.codigo = "PF";
        e.volume = QString::fromLatin1(volume);
        e.pessoal = QString::fromLatin1(pessoa);
        e.qtdVolumes = 1;
        e.retirada = dia(6);
        e.devolucao = devolucao;
        return e;
    }
    // With lido null the loan is inserted; otherwise lido is the loan as it was read, and the
    // store refuses if the row differs from it by now. todas extends the store to the other
    // volumes. The returned id is what LeEmprestimo takes.
    QVariant grava(const Emprestimo& e, const Emprestimo* lido = nullptr, bool todas = false)
    {
        return folders::GravaEmprestimo(db(), e, lido, todas);
    }
    // Read from the table and not from the open record, so it shows what the store really wrote.
    int emprestada() { return scalar("SELECT emprestada FROM Rirod_Pastas WHERE Codigo_Comp = :p", {{"p", kPastaPastasfisicas}}).toInt(); }
    void abreAba()
    {
        ctx = std::make_unique<ContextoFalso>(*pastas);
        aba = std::make_unique<folders::AbaPastasFisicas>(*ctx);
        ctx->carrega("Pastas Físicas");
    }

    std::unique_ptr<ContextoFalso> ctx;
    std::unique_ptr<folders::AbaPastasFisicas> aba;
};

TEST_P(PastasFisicasTest, LoanChecksInOrder)
{
    // Each case spoils one value of a valid loan; campo is the field the check should name, and an
    // empty campo means the loan is accepted.
    const struct {
        const char* caso;
        std::function<void(Emprestimo&)> muda;
        const char* campo;
    } casos[] = {
        {"no borrower", [](Emprestimo& e) { e.pessoal = "  "; }, "pessoal"},
        {"no volume count", [](Emprestimo& e) { e.qtdVolumes = QVariant(); }, "qtd_volumes"},
        {"no date taken", [](Emprestimo& e) { e.retirada = {}; }, "data_retirada"},
        {"returned the day before", [](Emprestimo& e) { e.devolucao = e.retirada.addDays(-1); }, "data_devolucao"},
        {"returned the same day", [](Emprestimo& e) { e.devolucao = QDateTime(e.retirada.date(), QTime(8, 0)); }, ""},
        {"open", [](Emprestimo&) {}, ""},
    };
    for (const auto& c : casos) {
        // Made anew for each case, or one case's change would still be there in the next.
        Emprestimo e = emprestimo("1", "Ana");
        c.muda(e);
        EXPECT_EQ(folders::VerificaEmprestimo(e).campo, QString::fromLatin1(c.campo)) << c.caso;
    }
    // Borrower and date taken are both missing here; the message about the borrower shows that
    // this check comes first.
    Emprestimo semPessoa = emprestimo("1", "");
    semPessoa.retirada = {};
    EXPECT_EQ(folders::VerificaEmprestimo(semPessoa).mensagem, "O campo \"Pessoa\" não pode ficar em branco");
}

TEST_P(PastasFisicasTest, TheLentFlagFollowsEveryOpenLoan)
{
    const QVariant ana = grava(emprestimo("1", "Ana"));
    const QVariant bruno = grava(emprestimo("2", "Bruno"));
    EXPECT_EQ(emprestada(), 1);
    // A loan returned already, stored while others are open, keeps the flag.
    grava(emprestimo("2", "Carla", dia(7)));
    EXPECT_EQ(emprestada(), 1);
    // The return of one volume leaves the other one lent.
    Emprestimo lido = folders::LeEmprestimo(db(), ana);
    // lido must stay as it was read, since the store compares it with the row; the return date
    // goes into a copy.
    Emprestimo devolvido = lido;
    devolvido.devolucao = dia(8);
    grava(devolvido, &lido);
    EXPECT_EQ(emprestada(), 1);
    lido = folders::LeEmprestimo(db(), bruno);
    devolvido = lido;
    devolvido.devolucao = dia(8);
    grava(devolvido, &lido);
    EXPECT_EQ(emprestada(), 0);
    // Five stores leave two entries, as many as the flag's changes: 0 to 1 with Ana's loan and 1
    // to 0 with Bruno's return.
    EXPECT_EQ(auditoria(), (QStringList{"Gravar", "Gravar"}));
}

TEST_P(PastasFisicasTest, AllVolumesTouchOnlyTheSameBorrowersOpenLoans)
{
    // Inserting for all volumes gives each physical folder its loan.
    const QVariant ana = grava(emprestimo("1", "Ana"), nullptr, true);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_pasta_fisica_emp WHERE pessoal = 'Ana'"), 2);
    // Bruno's loan of volume 2 is listed before Ana's (by borrower).
    grava(emprestimo("2", "Bruno"));
    const Emprestimo lido = folders::LeEmprestimo(db(), ana);
    Emprestimo devolvido = lido;
    devolvido.devolucao = dia(9);
    // The loan passed is that of volume 1; todas carries the return over to Ana's loan of volume 2
    // as well.
    grava(devolvido, &lido, true);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_pasta_fisica_emp WHERE pessoal = 'Ana' AND data_devolucao IS NOT NULL"), 2);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_pasta_fisica_emp WHERE pessoal = 'Bruno' AND data_devolucao IS NULL"), 1);
    // Bruno's loan is still open, so the folder stays lent.
    EXPECT_EQ(emprestada(), 1);
}

TEST_P(PastasFisicasTest, ALoanChangedMeanwhileIsNotOverwritten)
{
    const QVariant id = grava(emprestimo("1", "Ana"));
    const Emprestimo lido = folders::LeEmprestimo(db(), id);
    // A second connection plays the other user, who writes between this user's reading and
    // storing.
    db::Database outra = secondConnection();
    outra.exec("UPDATE Rirod_pasta_fisica_emp SET qtd_volumes = 3 WHERE ident_PFEmp = :i", {{"i", id}});
    Emprestimo meu = lido;
    meu.devolucao = dia(9);
    // lido has one volume and the row now has three, so the store throws before it writes
    // anything.
    EXPECT_THROW(grava(meu, &lido), folders::EmprestimoAlterado);
    EXPECT_TRUE(scalar("SELECT data_devolucao FROM Rirod_pasta_fisica_emp").isNull());
    EXPECT_EQ(emprestada(), 1);
    // Deleted meanwhile: refused as well.
    outra.exec("DELETE FROM Rirod_pasta_fisica_emp");
    EXPECT_THROW(grava(meu, &lido), folders::EmprestimoAlterado);
    // The refused store must not bring the deleted loan back as a new row.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_pasta_fisica_emp"), 0);
}

TEST_P(PastasFisicasTest, TheTabKeepsCodeAndVolumeUnique)
{
    abreAba();
    EXPECT_EQ(aba->pastasFisicas().recordCount(), 2);
    aba->btnInserirPFClick();
    ASSERT_EQ(aba->pastasFisicas().state(), db::DataSetState::Insert);
    // A new physical folder starts with the code of the open folder as its own; the test then
    // types PF over it to meet the stored ones.
    EXPECT_EQ(aba->pastasFisicas().value("codigo").toString(), kPastaPastasfisicas);
    aba->pastasFisicas().setValue("codigo", "PF");
    aba->pastasFisicas().setValue("volume", "2");
    aba->btnGravarPFClick();
    ASSERT_EQ(prompts.records().size(), 1);
    EXPECT_EQ(prompts.records().first().text, "Já existe uma pasta física cadastrada com mesmo código e volume.");
    // The refused row stays in edit, so the volume can be corrected and saved without typing it
    // all again.
    EXPECT_TRUE(aba->pastasFisicas().isEditing());
    aba->pastasFisicas().setValue("volume", "3");
    aba->btnGravarPFClick();
    // Still the one message of the first attempt: volume 3 is free and is saved without a word.
    EXPECT_EQ(prompts.records().size(), 1);
    EXPECT_FALSE(aba->pastasFisicas().isEditing());
    EXPECT_EQ(conta("SELECT COUNT(*) FROM rirod_pasta_fisica WHERE codigo = 'PF'"), 3);
}

TEST_P(PastasFisicasTest, TheTabStoresALoanAndItsDeleteKeepsTheFlag)
{
    abreAba();
    aba->btnInserirEmpClick();
    ASSERT_EQ(aba->emprestimos().state(), db::DataSetState::Insert);
    // The refused save leaves the new row in Insert, and the values set below go into that same
    // row.
    aba->btnGravarEmpClick();
    ASSERT_EQ(prompts.records().size(), 1);
    EXPECT_EQ(prompts.records().first().text, "O campo \"Pessoa\" não pode ficar em branco");
    aba->emprestimos().setValue("pessoal", "Ana");
    aba->emprestimos().setValue("qtd_volumes", 1);
    aba->emprestimos().setValue("data_retirada", dia(6));
    aba->btnGravarEmpClick();
    EXPECT_FALSE(aba->emprestimos().isEditing());
    EXPECT_EQ(aba->emprestimos().recordCount(), 1);
    EXPECT_EQ(emprestada(), 1);
    // The open folder record has to show the flag too, not just the table.
    EXPECT_TRUE(pastas->value("emprestada").toBool());
    // Deleting the only open loan leaves the flag as it was.
    prompts.answer(Answer::Yes);
    aba->btnApagarEmpClick();
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_pasta_fisica_emp"), 0);
    EXPECT_EQ(emprestada(), 1);
}

TEST_P(PastasFisicasTest, LabelsOpenTheReportInLabelMode)
{
    QStringList entradas;
    ui_common::registerScreen("TRel_Proc", [&](QWidget* pai, const ui_common::ScreenRequest&) -> QWidget* {
        return new test::RelatorioFalso(pai, entradas);
    });
    abreAba();
    // The tab asks this callback for the selection at each click; the quote in O'Brien-1 must come
    // out doubled in the quoted list.
    aba->pastasSelecionadas = [] { return QStringList{"00042-000001", "O'Brien-1"}; };
    // Unchecked, the box gives the "N" found in both expected entries.
    find<QCheckBox>(ctx->pagina, "chkExibirVolume")->setChecked(false);
    aba->btnImprimirPastaClick();
    aba->btnImprimirSelecaoClick();
    // The single label is for the tab's current physical folder, the first one stored.
    const QString ident = scalar("SELECT MIN(ident) FROM rirod_pasta_fisica").toString();
    EXPECT_EQ(entradas, (QStringList{"etiqueta(" + ident + ";N)", "etiquetaSelecao(N;'00042-000001','O''Brien-1')"}));
    aba->pastasSelecionadas = [] { return QStringList(); };
    aba->btnImprimirSelecaoClick();
    ASSERT_EQ(prompts.records().size(), 1);
    EXPECT_EQ(prompts.records().first().text, "Nenhum registro selecionado.");
}

LAVRIX_INSTANTIATE_DB_TEST(PastasFisicasTest);

} // namespace
