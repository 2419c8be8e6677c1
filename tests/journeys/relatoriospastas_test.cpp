// The three folder reports through the program as apps/lavrix assembles
// it: management prints, from "&Relatórios", a folder with its fee contract,
// two movements and an identifier account in the follow-up sheet ("&D
// Acompanhamento de processos"), the movements listing ("&8 Listagem de
// Movimentação") and the identifier-accounts report ("&C Casos de Clientes").
#include "jornada.h"

#include "case_utilities/screens/tform_acompanhamento.h"
#include "ui_common/reports/relatorios.h"

#include <QComboBox>
#include <QLineEdit>

namespace lavrix::test {
namespace {

// Seeds one folder linked to a client, a contract, a lawyer and an identifier account, prints
// three reports on it in turn, and checks their texts. One display hook serves all three and
// appends to the same two lists, so a report is known by its position: the order of the commands
// fixes what textos[0], [1] and [2] hold. The follow-up sheet is driven from the test body, the
// other two from modal handlers.
class FolderReports : public Journey {
protected:
    void TearDown() override
    {
        // The hook captures the test's lists by reference and must not outlive them, also when an
        // ASSERT leaves the test early.
        ui_common::setExibeRelatorio(nullptr);
        Journey::TearDown();
    }
};

TEST_P(FolderReports, AFolderWithAContractTwoMovementsAndAnAccountInEachReport)
{
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, TipoCF, Status) VALUES ('C1', 'Ana Souza', 'Ana Ltda', 'C', 'Ativo')");
    db().exec("INSERT INTO Rirod_Advogado (Codigo, Nome, Razao) VALUES ('A1', 'Alice', 'Dra. Alice')");
    db().exec("INSERT INTO Rirod_Contratos (Numero, Cliente, Responsavel, Status, Dt_Inicio) VALUES ('K1', 'C1', 'A1', 1, :i)",
              {{"i", QDateTime(QDate(2026, 1, 10), QTime(0, 0))}});
    db().exec("INSERT INTO Rirod_ProjetoConta (Codigo, Cliente, Descricao) VALUES ('CT1', 'C1', 'Conta trabalhista')");
    // Comes after the rows it points to: J-1 carries C1, K1, CT1 and A1, which link the folder to
    // its client, contract, account and lawyer.
    db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Contrato, PRConta, Advogado, AdvogadoSocio, "
              "ValorCausa) VALUES ('J-1', 'J', '1', 'C1', 'K1', 'CT1', 'A1', 'A1', 1500)");
    db().exec("INSERT INTO Rirod_CodMov (Codigo, Descricao) VALUES ('01', 'Audiência')");
    // Each tuple gives a day of March 2026, an amount and a text. The literals decay to const
    // char*, so their different lengths still make one list type.
    for (const auto& [dia, valor, texto] : {std::tuple{3, 100, "Audiência inicial"}, std::tuple{9, 250, "Audiência de instrução"}})
        db().exec("INSERT INTO Rirod_ProcMov (Codigo_Comp, Data, Advogado, CodMov, Valor, MCliente, Descricao) "
                  "VALUES ('J-1', :d, 'A1', '01', :v, 1, :t)",
                  {{"d", QDateTime(QDate(2026, 3, dia), QTime(0, 0))}, {"v", valor}, {"t", QString::fromUtf8(texto)}});
    QStringList titulos, textos;
    ui_common::setExibeRelatorio([&](report::Report& r, const QString& t) {
        titulos << t;
        textos << r.prepare().lines().join('\n');
    });

    runCommand(QStringLiteral("DAcompanhamentodeprocessos1"));
    // This screen is fetched after the command has returned, and closed by hand once it has
    // printed.
    auto* acomp = screen<case_utilities::TForm_acompanhamento>();
    ASSERT_NE(acomp, nullptr);
    ASSERT_TRUE(click(acomp, QStringLiteral("BitBtn1")));
    acomp->close();

    // Registered before the command, because the modal window opens and is answered while
    // runCommand is still running.
    modals.on(QStringLiteral("Trel_mov"), [&](QWidget* m) {
        find<QLineEdit>(m, "proc")->setText(QStringLiteral("C1"));
        EXPECT_TRUE(click(m, QStringLiteral("BitBtn4")));
        EXPECT_TRUE(click(m, QStringLiteral("BitBtn2")));
    });
    runCommand(QStringLiteral("ListagemdeMovimentao1"));
    modals.on(QStringLiteral("TForm_RelCasos"), [&](QWidget* m) {
        EXPECT_TRUE(click(m, QStringLiteral("BitBtn4")));
        EXPECT_TRUE(click(m, QStringLiteral("BitBtn2")));
    });
    runCommand(QStringLiteral("CCasosdeClientes1"));

    // Guards the indexing below: the hook adds one title and one text per report, so three titles
    // mean textos[0] to textos[2] exist.
    ASSERT_EQ(titulos.size(), 3);
    EXPECT_EQ(titulos, (QStringList{QStringLiteral("Acompanhamento de Processos"), QString::fromUtf8("Relatório de Movimentações"),
                                    QString::fromUtf8("RELATÓRIO DE IDENTIFICADORES DE CONTAS")}));
    EXPECT_TRUE(textos[0].contains("No. do contrato J-1")) << textos[0].toStdString();
    // The 1500 of the folder's ValorCausa; no other seeded row holds that amount.
    EXPECT_TRUE(textos[0].contains("Valor Fixo 1.500,00")) << textos[0].toStdString();
    EXPECT_TRUE(textos[0].contains(QString::fromUtf8("09/03/2026 Audiência de instrução"))) << textos[0].toStdString();
    EXPECT_TRUE(textos[1].contains(QString::fromUtf8("Audiência inicial"))) << textos[1].toStdString();
    // The sum of both movements, 100 + 250, so a movement dropped or listed twice changes it.
    EXPECT_TRUE(textos[1].contains("Total R$ 350,00")) << textos[1].toStdString();
    EXPECT_TRUE(textos[2].contains("Conta trabalhista")) << textos[2].toStdString();
    EXPECT_TRUE(textos[2].contains("Total Clientes: 1")) << textos[2].toStdString();
    EXPECT_TRUE(modals.unexpected.isEmpty()) << modals.unexpected.join(QLatin1Char('|')).toStdString();
}

LAVRIX_INSTANTIATE_DB_TEST(FolderReports);

} // namespace
} // namespace lavrix::test
