// The project timer window opened the way the program opens it (by name,
// project in Label2, BtAtualizar clicked): entries started, refused,
// stopped, stored, and confirmed into time sheets.
#include "telaficha.h"

#include "timesheets/screens/tfrm_projftbase.h"
#include "ui_common/listarestrita.h"
#include "ui_common/janelascompartilhadas.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

using namespace lavrix;

namespace {

class TimerProjetoTest : public test::TelaFicha {
protected:
    // The window is deleted here, before the base fixture goes down, because abreTimer leaves it
    // open as a top-level widget. The QPointer turns null if the window has already deleted
    // itself, and deleting null does nothing.
    void TearDown() override
    {
        delete janela.data();
        test::TelaFicha::TearDown();
    }
    void cabecalho()
    {
        // FTP_RegP 1 marks the project's header row; entries carry 0, which is why the counts and
        // checks in these tests filter on 0.
        db().exec("INSERT INTO Rirod_Ftprojetos (FTp_user, FTP_form, FTP_RegP, FTP_Cliente, FTP_Pasta) "
                  "VALUES ('ana', 'Parecer', 1, 'C1', 'P1')");
    }
    timesheets::TFrm_projftBase* abreTimer()
    {
        EXPECT_TRUE(ui_common::AbreProjetoFT(QStringLiteral("Parecer")));
        // The open window is found by its object name, which is the project's name. If none
        // matches, janela stays null and so does the result, so callers assert on it before use.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("Parecer")) janela = w;
        return qobject_cast<timesheets::TFrm_projftBase*>(janela.data());
    }
    void escolheServico(QWidget* w, const QString& codigo)
    {
        auto* cb = find<QComboBox>(w, "DBLookupComboBox1");
        // findData matches the code kept with the item, not its caption; an unknown code gives -1,
        // which clears the selection.
        cb->setCurrentIndex(cb->findData(codigo));
    }
    int entradas() { return scalar("SELECT COUNT(*) FROM Rirod_Ftprojetos WHERE FTP_RegP = 0").toInt(); }
    QPointer<QWidget> janela;
};

TEST_P(TimerProjetoTest, StartRefuseStopAndStore)
{
    cabecalho();
    auto* w = abreTimer();
    ASSERT_TRUE(w);
    EXPECT_EQ(find<QLabel>(w, "Label1")->text(), "Projeto FT - Parecer");
    ASSERT_TRUE(click(w, "Btiniciar"));
    ASSERT_TRUE(click(w, "btnGravar"));
    // One refusal is expected and no row; the started entry stays open for the service to be
    // chosen, so Btiniciar is not clicked again.
    ASSERT_EQ(prompts.records().size(), 1);
    EXPECT_EQ(prompts.records().last().text, "Tipo de Serviço é obrigatório");
    EXPECT_EQ(entradas(), 0);

    escolheServico(w, "CONS");
    ASSERT_TRUE(click(w, "btnGravar"));
    EXPECT_EQ(scalar("SELECT FTP_Cliente FROM Rirod_Ftprojetos WHERE FTP_RegP = 0").toString(), "C1");
    EXPECT_TRUE(scalar("SELECT FTP_fim FROM Rirod_Ftprojetos WHERE FTP_RegP = 0").isNull());
    // The start is stored to the whole minute, so this holds whatever second the test runs at.
    EXPECT_EQ(scalar("SELECT FTP_inicio FROM Rirod_Ftprojetos WHERE FTP_RegP = 0").toDateTime().time().second(), 0);
    EXPECT_FALSE(isEnabled(w, "Btiniciar"));

    // No description: the stopped entry waits in editing for one.
    ASSERT_TRUE(click(w, "btParar"));
    EXPECT_TRUE(isEnabled(w, "btnGravar"));
    // Stopping alone does not write the end: it reaches the table with the save that follows the
    // description.
    EXPECT_TRUE(scalar("SELECT FTP_fim FROM Rirod_Ftprojetos WHERE FTP_RegP = 0").isNull());
    type(w, "edDescricao", "Pesquisa de jurisprudência");
    ASSERT_TRUE(click(w, "btnGravar"));
    EXPECT_FALSE(scalar("SELECT FTP_fim FROM Rirod_Ftprojetos WHERE FTP_RegP = 0").isNull());
    EXPECT_EQ(scalar("SELECT FTP_OBS FROM Rirod_Ftprojetos WHERE FTP_RegP = 0").toString(), "Pesquisa de jurisprudência");
    EXPECT_TRUE(isEnabled(w, "Btiniciar"));
}

TEST_P(TimerProjetoTest, RequestersOfferedActiveAndStartEndTypedInTheirMask)
{
    cabecalho();
    db().exec("INSERT INTO Rirod_Contato_Cli (Cliente, Nome, Status) VALUES ('C1', 'Bruna', 0), ('C1', 'Caio', 1)");
    db().exec("INSERT INTO Rirod_Ftprojetos (FTp_user, FTP_form, FTP_RegP, FTP_Cliente, FTP_Tipo, FTP_Solicitante, FTP_inicio, FTP_fim) "
              "VALUES ('ana', 'Parecer', 0, 'C1', 'CONS', 'Caio', :i, :f)",
              {{"i", QDateTime(QDate(2026, 3, 2), QTime(9, 0))}, {"f", QDateTime(QDate(2026, 3, 2), QTime(10, 0))}});
    auto* w = abreTimer();
    ASSERT_TRUE(w);
    // An inactive requester keeps its caption on the entry but is not offered.
    auto* solicitante = find<ui_common::ListaRestrita>(w, "DBLookupComboBox2");
    EXPECT_EQ(solicitante->currentText(), "Caio");
    EXPECT_EQ(solicitante->textosOferecidos(), QStringList{"Bruna"});

    auto* inicio = find<QLineEdit>(w, "edInicio");
    EXPECT_EQ(inicio->text(), "02/03/2026 09:00");
    ASSERT_TRUE(click(w, "btnEditar"));
    inicio->setText("02/03/2026 08:15");
    ASSERT_TRUE(click(w, "btnGravar"));
    EXPECT_EQ(scalar("SELECT FTP_inicio FROM Rirod_Ftprojetos WHERE FTP_RegP = 0").toDateTime(), QDateTime(QDate(2026, 3, 2), QTime(8, 15)));
    // An incomplete text clears the moment.
    ASSERT_TRUE(click(w, "btnEditar"));
    // The date has no hour, so the 10:00 already stored is replaced by NULL instead of being kept.
    find<QLineEdit>(w, "edFim")->setText("02/03/2026");
    ASSERT_TRUE(click(w, "btnGravar"));
    EXPECT_TRUE(scalar("SELECT FTP_fim FROM Rirod_Ftprojetos WHERE FTP_RegP = 0").isNull());
}

TEST_P(TimerProjetoTest, AWindowOpenedBeforeItsHeaderFillsTheEntryAfterStart)
{
    auto* w = abreTimer();
    ASSERT_TRUE(w);
    // The header is inserted after the window is open, so P1 can reach the entry only if the
    // header is read again later.
    cabecalho();
    ASSERT_TRUE(click(w, "Btiniciar"));
    escolheServico(w, "CONS");
    ASSERT_TRUE(click(w, "btnGravar"));
    EXPECT_EQ(scalar("SELECT FTP_Pasta FROM Rirod_Ftprojetos WHERE FTP_RegP = 0").toString(), "P1");
}

TEST_P(TimerProjetoTest, ConfirmingEverythingMovesTheEntriesAndRemovesTheProject)
{
    cabecalho();
    db().exec("INSERT INTO Rirod_Ftprojetos (FTp_user, FTP_form, FTP_RegP, FTP_Cliente, FTP_inicio, FTP_fim, FTP_Tipo, FTP_OBS) "
              "VALUES ('ana', 'Parecer', 0, 'C1', '2026-04-02 09:00:00', '2026-04-02 10:30:00', 'CONS', 'Reunião')");
    auto* w = abreTimer();
    ASSERT_TRUE(w);
    // Both answers are queued before the click, because the confirmation asks its questions while
    // it runs.
    prompts.answer(ui::Answer::Yes).answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "Btconfirmar"));
    EXPECT_EQ(scalar("SELECT Tempo FROM Rirod_FichaT WHERE Cliente = 'C1' AND Obs = 'Reunião'").toString(), "01:30");
    // The count has no FTP_RegP filter, so it also proves that the header row is gone.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Ftprojetos").toInt(), 0);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'TFichaProj' AND Operacao = 'Confirmar_Apg'").toInt(), 1);
}

// Value-parameterised tests run only through an instantiation; without this line the cases above
// would have no database to run on.
LAVRIX_INSTANTIATE_DB_TEST(TimerProjetoTest);

} // namespace
