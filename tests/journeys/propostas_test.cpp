// Proposals and the instruments' reports through the program as apps/lavrix
// assembles it: the client registry's "Propostas" opens the proposals of
// the client, and a proposal deadline's owner key brings the same window
// on the proposal; the instrument screen prints its control report.
#include "jornada.h"

#include "agenda/screens/aberturadono.h"
#include "contracts/screens/tform_propostas.h"
#include "contracts/screens/tfrmcadastrocontratocliente.h"
#include "registries/screens/tform_cliente.h"
#include "shell/main/tmain_form.h"
#include "ui_common/reports/relatorios.h"

#include <QLineEdit>
#include <QTabWidget>

namespace lavrix::test {
namespace {

class ProposalsJourney : public Journey {};

TEST_P(ProposalsJourney, TheClientRegistryOpensItsProposalsAndTheAgendaFindsOne)
{
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status) VALUES ('C1', 'Cliente Um', 'Cliente Um SA', 'Ativo'), "
              "('C2', 'Cliente Dois', 'Cliente Dois SA', 'Ativo')");
    db().exec("INSERT INTO Rirod_Propostas (Cliente, p_numero, Descricao, P_Status, p_Versao, p_PrevisaoEntrega) VALUES "
              "('C1', 'PC2405-1', 'Parecer', 'Ativa', 1, :d), ('C2', 'PC2405-2', 'Auditoria', 'Fechada', 1, :d)",
              {{"d", QDate(2024, 5, 2)}});

    runCommand(QStringLiteral("Cli1"));
    auto* cliente = screen<registries::TForm_cliente>();
    ASSERT_TRUE(cliente);
    cliente->AbreCliente(QStringLiteral("C1"), false, QString());
    ASSERT_TRUE(click(cliente, "BtPropostas"));
    auto* w = screen<contracts::TForm_Propostas>();
    ASSERT_TRUE(w);
    ASSERT_EQ(w->qryPadrao->recordCount(), 1);
    EXPECT_EQ(w->qryPadrao->value("p_numero").toString(), QStringLiteral("PC2405-1"));
    closeScreens();

    agenda::abreTelaDono(agenda::DestinoDonoPrazo(db(), QStringLiteral("PROP:PC2405-2"), QStringLiteral("C2"),
                                                  agenda::OrigemDono::DuploClique),
                         window);
    w = screen<contracts::TForm_Propostas>();
    ASSERT_TRUE(w);
    ASSERT_EQ(w->qryPadrao->recordCount(), 1);
    EXPECT_EQ(w->qryPadrao->value("Descricao").toString(), QStringLiteral("Auditoria"));
}

TEST_P(ProposalsJourney, TheInstrumentScreenPrintsItsControlReport)
{
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    db().exec("INSERT INTO Rirod_Advogado (Codigo, Nome, Status) VALUES ('ADV', 'Ana', 'Ativo')");
    db().exec("INSERT INTO Rirod_Contrato_Cliente (cliente, dt_entrada, responsavel, coordenador, advogado, status, urgente) "
              "VALUES ('C1', :e, 'ADV', 'ADV', 'ADV', 6, 0)",
              {{"e", QDateTime(QDate(2026, 3, 3), QTime(10, 0))}});
    runCommand(QStringLiteral("ContratosdeClientes1"));
    auto* w = screen<contracts::TfrmCadastroContratoCliente>();
    ASSERT_TRUE(w);
    QString impresso;
    ui_common::setExibeRelatorio([&](report::Report& r, const QString&) { impresso = r.prepare().lines().join('\n'); });
    w->pgcPadrao->setCurrentWidget(w->tbsControle);
    w->edtRelDe->setText(QStringLiteral("01/03/2026"));
    w->edtRelAte->setText(QStringLiteral("31/03/2026"));
    click(w, "btnImprimirControle");
    ui_common::setExibeRelatorio({});
    EXPECT_TRUE(impresso.contains(QStringLiteral("Contratos por Advogados. Coordenador: Ana"))) << impresso.toStdString();
}

LAVRIX_INSTANTIATE_DB_TEST(ProposalsJourney);

} // namespace
} // namespace lavrix::test
