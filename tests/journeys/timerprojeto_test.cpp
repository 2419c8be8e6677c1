// A lawyer's time-sheet project timer survives the login: the start
// sequence reopens one window per project of the user, and an entry
// started and stored there waits in the project for its confirmation.
#include "jornada.h"

#include "timesheets/screens/tfrm_projftbase.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>

namespace lavrix::test {
namespace {

class ProjectTimer : public Journey {};

TEST_P(ProjectTimer, TheStartSequenceReopensTheUsersTimers)
{
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Status) VALUES ('C1', 'Cliente Um', 'Ativo')");
    db().exec("INSERT INTO Rirod_Codigo (Codigo, Descricao) VALUES ('CONS', 'Consulta')");
    db().exec("INSERT INTO Rirod_Ftprojetos (FTp_user, FTP_form, FTP_RegP, FTP_Cliente) VALUES ('NORVIK', 'Parecer', 1, 'C1')");
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    timesheets::TFrm_projftBase* timer = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("Parecer")) timer = qobject_cast<timesheets::TFrm_projftBase*>(w);
    ASSERT_TRUE(timer);
    EXPECT_EQ(find<QLabel>(timer, "Label1")->text(), "Projeto FT - Parecer");
    EXPECT_EQ(find<QLabel>(timer, "lblCliente")->text(), "Cliente Um");
    ASSERT_TRUE(click(timer, "Btiniciar"));
    auto* servico = find<QComboBox>(timer, "DBLookupComboBox1");
    servico->setCurrentIndex(servico->findData(QStringLiteral("CONS")));
    ASSERT_TRUE(click(timer, "btnGravar"));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Ftprojetos WHERE FTP_RegP = 0 AND FTp_user = 'NORVIK' AND FTP_Cliente = 'C1'").toInt(), 1);
    delete timer;
}

} // namespace

LAVRIX_INSTANTIATE_DB_TEST(ProjectTimer);

} // namespace lavrix::test
