// Client contract instruments through the program as apps/lavrix assembles
// it: the menu opens the control screen, an instrument is entered and its
// opening deadline lands in the agenda, and the agenda's owner key of that
// deadline opens the screen on the instrument.
#include "jornada.h"

#include "agenda/screens/aberturadono.h"
#include "contracts/data/contratocliente.h"
#include "contracts/screens/paineldadoscontratocliente.h"
#include "contracts/screens/tfrmcadastrocontratocliente.h"
#include "contracts/screens/tfrmcadastroinstrumento.h"
#include "core/session.h"
#include "shell/main/tmain_form.h"
#include "timesheets/screens/tform_ficha.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include "ui_common/grids/grid.h"
#include <QToolButton>

namespace lavrix::test {
namespace {

class ClientInstruments : public Journey {};

TEST_P(ClientInstruments, AnInstrumentIsEnteredAndTheAgendaOpensItByItsKey)
{
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status) VALUES ('C1', 'Cliente Um', 'Cliente Um SA', 'Ativo')");
    db().exec("INSERT INTO Rirod_Advogado (Codigo, Nome, Status) VALUES ('ADV', 'Ana', 'Ativo')");
    db().exec("INSERT INTO Rirod_contrato_cliente_status (Descricao, Finaliza, Prazo) VALUES ('Recebido', 7, 2)");
    const int aberto = scalar("SELECT MAX(ID_F) FROM Rirod_contrato_cliente_status").toInt();
    db().exec("INSERT INTO Rirod_contrato_cliente_Sta_pessoas (F_ID, Pessoa, Tipo) VALUES (:f, :u, 1)",
              {{"f", aberto}, {"u", core::session().userCode}});

    runCommand(QStringLiteral("ContratosdeClientes1"));
    auto* w = screen<contracts::TfrmCadastroContratoCliente>();
    ASSERT_TRUE(w);
    ASSERT_TRUE(click(w, "btnInserir"));
    type(w, "edtCliente", "C1");
    w->pnlDados->cbxResponsavel->setCurrentIndex(w->pnlDados->cbxResponsavel->findData(QStringLiteral("ADV")));
    ASSERT_TRUE(click(w, "btnGravar"));
    const int ident = scalar("SELECT MAX(ident) FROM Rirod_Contrato_Cliente").toInt();
    const QString chave = QStringLiteral("CONT:%1").arg(ident);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Agenda_table WHERE Pasta = :p AND Aviso_dias = 2", {{"p", chave}}).toInt(), 1);

    // "Nova FT" on an instrument without a folder: the time sheet opens for
    // the client with its folder picker free.
    ASSERT_TRUE(click(w, "btnNovaFT"));
    auto* ficha = screen<timesheets::TForm_ficha>();
    ASSERT_TRUE(ficha);
    auto* escolhe = ficha->findChild<QToolButton*>(QStringLiteral("btnPasta"));
    ASSERT_TRUE(escolhe);
    EXPECT_TRUE(escolhe->isEnabled());
    closeScreens();

    agenda::abreTelaDono(agenda::DestinoDonoPrazo(db(), chave, QString(), agenda::OrigemDono::BotaoAbrePasta), window);
    w = screen<contracts::TfrmCadastroContratoCliente>();
    ASSERT_TRUE(w);
    ASSERT_EQ(w->dbgPadraoCx->gridModel()->rowCount(), 1);
    EXPECT_EQ(w->dbgPadraoCx->gridModel()->index(0, 0).data().toString(), QString::number(ident));
}

// "2 Instrumentos" from the menu: a kind is inserted, numbered, saved, and
// the window closes with "OK".
TEST_P(ClientInstruments, AnInstrumentKindIsRegisteredFromTheMenu)
{
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    runCommand(QStringLiteral("Instrumentos1"));
    auto* w = screen<contracts::TfrmCadastroInstrumento>();
    ASSERT_TRUE(w);
    ASSERT_TRUE(click(w, "btnInserir"));
    ASSERT_TRUE(click(w, "btnNumerar"));
    type(w, "edtDescricao", "Procuração");
    type(w, "edtDias", "5");
    ASSERT_TRUE(click(w, "btnGravar"));
    EXPECT_EQ(scalar("SELECT dias_previsao FROM rirod_contrato_instrumento WHERE descricao = :d", {{"d", QStringLiteral("Procuração")}}).toInt(), 5);
    QPointer<QWidget> janela = w;
    ASSERT_TRUE(click(w, "btnOk"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(!janela || !janela->isVisible());
}

LAVRIX_INSTANTIATE_DB_TEST(ClientInstruments);

} // namespace
} // namespace lavrix::test
