// "Criação de Ficha tempo - projetos" through its controls: the cleaned
// name stored and given to the timer window, the names a window cannot
// take, an open timer's name, the checks that block the creation.
#include "telaficha.h"

#include "timesheets/projects/criacaoprojeto.h"
#include "timesheets/screens/tform_ftprojeto.h"
#include "timesheets/screens/tfrm_projftbase.h"
#include "ui_common/janelascompartilhadas.h"
#include "ui_common/pickers/seletoresentrcad.h"
#include "ui_common/regrastela.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

#include <gtest/gtest.h>

using namespace lavrix;

namespace {

// A plain TEST: the two rules work on strings alone and need neither a database nor a screen.
TEST(CriacaoProjetoRegras, TheNameLosesBlanksAndSeparatorsAndMustNameAWindow)
{
    // The typed name, the name expected after cleaning, and whether that cleaned name may serve as
    // a window name.
    struct Caso {
        const char* digitado;
        const char* limpo;
        bool valido;
    };
    // Cleaning drops blanks, brackets, slashes, colons and bars, so "Projeto (A)/1" becomes
    // "ProjetoA1". Accents and hyphens survive it and are refused by the second rule, as is "( )",
    // which cleans to nothing. An underscore passes both.
    for (const Caso& c : {Caso{"Projeto (A)/1", "ProjetoA1", true}, Caso{"a:b\\c|d e", "abcde", true},
                          Caso{"Ação_1", "Ação_1", false}, Caso{"a-b", "a-b", false}, Caso{"( )", "", false},
                          Caso{"Meu_Projeto2", "Meu_Projeto2", true}}) {
        const QString limpo = timesheets::LimpaNomeProjeto(QString::fromUtf8(c.digitado));
        EXPECT_EQ(limpo, QString::fromUtf8(c.limpo)) << c.digitado;
        // The second rule is given the cleaned name, not the typed one; the typed "Projeto (A)/1"
        // counts as valid only through its cleaned form.
        EXPECT_EQ(timesheets::NomeJanelaProjetoValido(limpo), c.valido) << c.digitado;
    }
}

class TelaProjetoTest : public test::TelaFicha {
protected:
    void SetUp() override
    {
        TelaFicha::SetUp();
        // A skip or a fatal failure in the base SetUp only returns from that function, so it has
        // to be checked here before the database is used.
        if (IsSkipped() || HasFatalFailure()) return;
        ui_common::instalaSeletores();
        // The screen refuses a client that is not active, so the clients of the base data are made
        // active first.
        db().exec("UPDATE Rirod_CliFor SET Status = 'Ativo'");
    }
    void TearDown() override
    {
        // The timers are top-level windows of their own, so they are deleted here, or a later
        // test's search by name could find one left open. They are collected first and held by
        // QPointer: if deleting one takes another with it, that pointer is null and deleting it
        // does nothing.
        QList<QPointer<QWidget>> timers;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<timesheets::TFrm_projftBase*>(w)) timers << w;
        for (const QPointer<QWidget>& w : timers) delete w.data();
        TelaFicha::TearDown();
    }
    timesheets::TForm_ftprojeto* abreTela()
    {
        // The screen is made by its registered name, as the program does it; the cast yields null
        // if something else is registered under that name.
        return show(dynamic_cast<timesheets::TForm_ftprojeto*>(ui_common::createScreen(QStringLiteral("TForm_ftprojeto"), nullptr)));
    }
    void preenche(QWidget* w, const QString& cliente, const QString& nome)
    {
        // setText does not emit textEdited, as typing would; only the name goes through the typing
        // helper.
        find<QLineEdit>(w, "edtCliente")->setText(cliente);
        type(w, "edtNome", nome);
    }
    int projetos(const QString& nome)
    {
        // Counts the rows of the test user with exactly this name, so the cleaned name has to be
        // passed and not the typed one.
        return scalar("SELECT COUNT(*) FROM Rirod_Ftprojetos WHERE FTP_RegP = 1 AND FTp_user = 'ana' AND FTP_form = :n", {{"n", nome}})
            .toInt();
    }
    QWidget* timer(const QString& nome)
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == nome && qobject_cast<timesheets::TFrm_projftBase*>(w)) return w;
        return nullptr;
    }
};

TEST_P(TelaProjetoTest, TheCleanedNameIsStoredAndItsTimerOpens)
{
    auto* w = abreTela();
    EXPECT_EQ(w->windowTitle(), "Criação de Ficha tempo - projetos");
    EXPECT_EQ(find<QLineEdit>(w, "edtSetor")->text(), "1.1"); // the user's lawyer's sector
    preenche(w, QStringLiteral("C1"), QStringLiteral("Projeto (A)/1"));
    type(w, "edtPasta", "P1");
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "SpeedButton4"));
    // The question shows the name as typed, while the row and the window below carry the cleaned
    // one.
    EXPECT_EQ(prompts.texts(), QStringList{"Confirma a criação do projeto de inserção de ficha tempo Projeto (A)/1 ?"});
    EXPECT_EQ(projetos(QStringLiteral("ProjetoA1")), 1);
    // Three columns joined into one text and checked at once. No WHERE is needed, as the line
    // above and the fresh table leave a single project.
    EXPECT_EQ(scalar("SELECT FTP_Pasta || '|' || FTP_setor || '|' || FTP_Cliente FROM Rirod_Ftprojetos").toString(), "P1|1.1|C1");
    // The timer's object name is the stored project name, which is why the name has to be fit for
    // a window.
    QWidget* aberto = timer(QStringLiteral("ProjetoA1"));
    ASSERT_TRUE(aberto);
    EXPECT_EQ(find<QLabel>(aberto, "lblCliente")->text(), "Cliente Um");
    EXPECT_EQ(w->result(), QDialog::Accepted);
}

TEST_P(TelaProjetoTest, AnAccentedNameCreatesNothing)
{
    auto* w = abreTela();
    preenche(w, QStringLiteral("C1"), QStringLiteral("Petição"));
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "SpeedButton4"));
    // Cleaning leaves "Petição" as it is and the window rule then refuses it. The last text is
    // read because the confirmation may stand before it.
    EXPECT_EQ(prompts.lastText(), "Houve um erro ao criar o Projeto.");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Ftprojetos").toInt(), 0);
    EXPECT_FALSE(timer(QStringLiteral("Petição")));
}

TEST_P(TelaProjetoTest, AnOpenTimersNameWarnsAndStoresASecondRow)
{
    // The row must exist before the timer is opened by name on the next line.
    db().exec("INSERT INTO Rirod_Ftprojetos (FTp_user, FTP_form, FTP_RegP, FTP_Cliente) VALUES ('ana', 'Parecer', 1, 'C1')");
    ASSERT_TRUE(ui_common::AbreProjetoFT(QStringLiteral("Parecer")));
    auto* w = abreTela();
    preenche(w, QStringLiteral("C1"), QStringLiteral("Parecer"));
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "SpeedButton4"));
    EXPECT_EQ(prompts.lastText(), "Um projeto de Ficha Tempo com o nome Parecerjá existe");
    // The warning does not stop the creation: one row inserted above and one from the screen make
    // two.
    EXPECT_EQ(projetos(QStringLiteral("Parecer")), 2);
}

TEST_P(TelaProjetoTest, EveryFailedCheckIsToldAndNothingIsCreated)
{
    // Inserted after SetUp has activated the other clients, so this one stays inactive. Its PConta
    // of 1 is what makes an account obligatory in the last case.
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Status, PConta) VALUES ('C9', 'Cliente Inativo', 'Inativo', 1)");
    struct Caso {
        const char* cliente;
        const char* setor;
        const char* pasta;
        const char* conta;
        const char* nome;
        QStringList mensagens;
    };
    // Several mistakes are told in one click, in the order listed. In the second case "1." is a
    // group and not a sector, and the name of one blank is as good as none.
    const Caso casos[] = {
        {"", "", "", "", "Novo", {"Cliente é obrigatório", "Setor de custo é obrigatório"}},
        {"C1", "1.", "", "", " ", {"Não é permitido Grupo nos Setores de Custo.", "Nome do Projeto de FT é obrigatório."}},
        {"C1", "1.1", "PX", "", "Novo", {"Pasta \"PX\" não Cadastrada."}},
        {"C1", "1.1", "", "ZZ", "Novo", {"Conta identificadora inválida ou inativa. Favor ferificar."}},
        {"C9", "1.1", "", "", "Novo", {"Cliente não está Ativo, Operação Impossível.", "É necessário preencher a conta/identificador do cliente."}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The recorder keeps growing, so it is emptied for each case. Each case also gets a new
        // screen, so no value is left over from the one before.
        prompts.clear();
        auto* w = abreTela();
        preenche(w, QString::fromLatin1(c.cliente), QString::fromUtf8(c.nome));
        // The screen opens with the user's own sector filled in; it is overwritten here, even with
        // an empty text, to reach the sector checks.
        find<QLineEdit>(w, "edtSetor")->setText(QString::fromLatin1(c.setor));
        type(w, "edtPasta", QString::fromLatin1(c.pasta));
        type(w, "edtConta", QString::fromLatin1(c.conta));
        ASSERT_TRUE(click(w, "SpeedButton4"));
        // The whole list is compared, so a confirmation question asked despite a failed check
        // would show up here.
        EXPECT_EQ(prompts.texts(), c.mensagens);
        EXPECT_TRUE(w->isVisible());
    }
    // Folders required by the settings, and the account named as the case under Elbrin.
    db().exec("UPDATE Rirod_Default_ SET Permite_FT_NOID = 0");
    core::datamGer().setInstalacao(QStringLiteral("Elbrin"));
    prompts.clear();
    // Opened after the setting and the installation name are changed. The sector keeps the value
    // it opens with, so no message about it is expected.
    auto* w = abreTela();
    preenche(w, QStringLiteral("C9"), QStringLiteral("Novo"));
    ASSERT_TRUE(click(w, "SpeedButton4"));
    EXPECT_EQ(prompts.texts(), (QStringList{"Cliente não está Ativo, Operação Impossível.", "Pasta/Projeto é obrigatório",
                                            "É necessário preencher o caso do cliente."}));
    // One count at the end covers this screen and the five cases before it.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Ftprojetos").toInt(), 0);
}

TEST_P(TelaProjetoTest, BoxesMarkedMandatoryMustBeFilled)
{
    auto* w = abreTela();
    preenche(w, QStringLiteral("C1"), QStringLiteral("Novo"));
    // A box is made obligatory by its colour: painting it with the mandatory colour is enough for
    // the screen to demand a value. The messages come in the screen's own order, not in the order
    // of painting.
    for (const char* caixa : {"edtConta", "edtPasta", "cmbUnidade"}) ui_common::pintaControle(find(w, caixa), ui_common::corObrigatoria());
    ASSERT_TRUE(click(w, "SpeedButton4"));
    EXPECT_EQ(prompts.texts(), (QStringList{"Unidade é obrigatória.", "Conta Cliente é obrigatório.", "Pasta é obrigatório."}));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Ftprojetos").toInt(), 0);
}

TEST_P(TelaProjetoTest, NoClosesWithoutCreating)
{
    auto* w = abreTela();
    preenche(w, QStringLiteral("C1"), QStringLiteral("Novo"));
    prompts.answer(ui::Answer::No);
    ASSERT_TRUE(click(w, "SpeedButton4"));
    // Answering No closes the screen, unlike a failed check, which leaves it open for correction.
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Ftprojetos").toInt(), 0);
}

} // namespace

// The plain TEST of the name rules is not part of this suite and runs once, without an engine.
LAVRIX_INSTANTIATE_DB_TEST(TelaProjetoTest);
