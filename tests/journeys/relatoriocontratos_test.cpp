// The contracts report through the program as apps/lavrix assembles it: from
// "&Relatórios", "&9 Listagem de Contratos", the staff list the firm's two
// contracts, one with a client and one with a supplier, with their parties.
#include "jornada.h"

#include "case_utilities/screens/trelfrmcontrato.h"
#include "ui_common/reports/relatorios.h"

#include <QCheckBox>

namespace lavrix::test {
namespace {

// Seeds a client contract and a supplier contract with different status, term and renewal codes,
// prints the contracts report with its parties option checked, and looks for the expected
// fragments in the text. The display hook fills the title and text lists together while the modal
// handler clicks the buttons; the checks follow once the menu command returns.
class ContractsReport : public Journey {
protected:
    void TearDown() override
    {
        // The hook refers to locals of the finished test, so it is cleared before the base
        // teardown does anything else.
        ui_common::setExibeRelatorio(nullptr);
        Journey::TearDown();
    }
};

TEST_P(ContractsReport, TwoContractsListedWithTheirParties)
{
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, TipoCF, Status) VALUES "
              "('C1', 'Ana Souza', 'Ana Ltda', 'C', 'Ativo'), ('F1', 'Gráfica Sul', 'Gráfica Sul SA', 'F', 'Ativo')");
    db().exec("INSERT INTO Rirod_Contratos_Tipo (codigo, descricao) VALUES ('CTE', 'Contratante'), ('CDA', 'Contratada')");
    // Each alias picks one row, so the cross join yields a single contract holding the ids of CTE
    // and CDA without knowing them beforehand.
    db().exec("INSERT INTO Rirod_Contratos (Numero, Cliente, Tipo_Cli, Status, Vig_Tipo, Vig_Prazo, Ren_Tipo, "
              "contrato_parte_1, contrato_parte_2) SELECT 'HON-1', 'C1', 'Cliente', 1, 3, 2, 1, A.id, B.id "
              "FROM Rirod_Contratos_Tipo A, Rirod_Contratos_Tipo B WHERE A.codigo = 'CTE' AND B.codigo = 'CDA'");
    // The zeros exercise the other wording: this contract must print Indeterminado and Não
    // Renovável, where HON-1 with 3, 2 and 1 prints 2 Ano(s) and Automática.
    db().exec("INSERT INTO Rirod_Contratos (Numero, Cliente, Tipo_Cli, Status, Vig_Tipo, Vig_Prazo, Ren_Tipo) "
              "VALUES ('FOR-1', 'F1', 'Fornecedor', 2, 0, 0, 0)");
    db().exec("INSERT INTO Rirod_Contratos_Partes (codigo_contrato, codigo_clifor, parte) VALUES "
              "('HON-1', 'C1', 1), ('HON-1', 'F1', 2)");
    QStringList titulos, textos;
    ui_common::setExibeRelatorio([&](report::Report& r, const QString& t) {
        titulos << t;
        textos << r.prepare().lines().join('\n');
    });
    modals.on(QStringLiteral("TRelFrmContrato"), [&](QWidget* m) {
        find<QCheckBox>(m, "Chq_Apresentar_Partes")->setChecked(true);
        EXPECT_TRUE(click(m, QStringLiteral("BitBtn4")));
        EXPECT_TRUE(click(m, QStringLiteral("BitBtn2")));
    });
    runCommand(QStringLiteral("N9ListagemdeContratos1"));
    // Matching the whole list also proves that exactly one report was shown, so textos[0] exists.
    ASSERT_EQ(titulos, QStringList{QString::fromUtf8("RELATÓRIO DE CONTRATOS")});
    const QString& t = textos[0];
    EXPECT_TRUE(t.contains(QString::fromUtf8("HON-1 Ana Ltda Cliente"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QString::fromUtf8("2 Ano(s) Automática Em Vigencia"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QString::fromUtf8("FOR-1 Gráfica Sul SA Fornecedor"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QString::fromUtf8("Indeterminado Não Renovável Renovado"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("( Contratante )"))) << t.toStdString();
    // The parties appear by Nome (Ana Souza), while the contract lines checked above carry Razao
    // (Ana Ltda).
    EXPECT_TRUE(t.contains(QStringLiteral("Ana Souza;"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QString::fromUtf8("Gráfica Sul;"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("Total de contratos: 2"))) << t.toStdString();
    EXPECT_TRUE(modals.unexpected.isEmpty()) << modals.unexpected.join(QLatin1Char('|')).toStdString();
}

LAVRIX_INSTANTIATE_DB_TEST(ContractsReport);

} // namespace
} // namespace lavrix::test
