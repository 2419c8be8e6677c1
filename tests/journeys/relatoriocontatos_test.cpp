// The contacts report through the program as apps/lavrix assembles it: from
// "&Relatórios", "&7 Listagem de Contatos (CRM)", the collection staff print
// a receivable with two contacts in model 1 (driven by the receivables) and
// in model 2 (driven by the contacts), each listing it once with its
// contact history.
#include "jornada.h"

#include "case_utilities/screens/trel_contatos.h"
#include "ui_common/reports/relatorios.h"

#include <QComboBox>

namespace lavrix::test {
namespace {

// Seeds one receivable with two contacts, prints the contacts report through the menu command once
// per model, and compares the two texts. A display hook set by the test collects each report's
// title and prepared lines, so the checks run on plain text after both passes. The hook holds
// references to the test's locals, so the teardown has to take it out.
class ContactsReport : public Journey {
protected:
    void TearDown() override
    {
        // Runs even when an ASSERT ends the test early; the hook would otherwise stay installed
        // with references to lists that are gone.
        ui_common::setExibeRelatorio(nullptr);
        Journey::TearDown();
    }
};

TEST_P(ContactsReport, AReceivableWithTwoContactsInModel1AndModel2)
{
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, TipoCF, Status) VALUES ('C1', 'Ana Souza', 'Ana Ltda', 'C', 'Ativo')");
    db().exec("INSERT INTO Rirod_ContaPR (Tipo, Cliente, Numdoc, Tipodoc, Dt_Vencim, Valor, Valor_pg, Status, Moeda, Tipolan) "
              "VALUES ('R', 'C1', 'FAT-7', 'FAT', :v, 1250, 0, 2, 'R$', '1.01')",
              {{"v", QDateTime(QDate::currentDate().addDays(-30), QTime(0, 0))}});
    // Each pair decays to int and const char*, so texts of different lengths fit one list. Taking
    // Cpr_ident by SELECT ties both contacts to the receivable whatever identifier the database
    // gave it.
    for (const auto& [dias, texto] : {std::pair{-20, "Cobrança por telefone"}, std::pair{-10, "Promessa de pagamento"}})
        db().exec("INSERT INTO Rirod_Contato (Cliente, Cpr_Ident, Data, Usuario, Ativo, Texto, Tipo) "
                  "SELECT 'C1', Cpr_ident, :d, 'norvik', 1, :t, 'Telefone' FROM Rirod_ContaPR WHERE Numdoc = 'FAT-7'",
                  {{"d", QDateTime(QDate::currentDate().addDays(dias), QTime(0, 0))}, {"t", QString::fromUtf8(texto)}});
    QStringList titulos, textos;
    ui_common::setExibeRelatorio([&](report::Report& r, const QString& t) {
        titulos << t;
        textos << r.prepare().lines().join('\n');
    });
    for (int modelo : {1, 2}) {
        // modelo is captured by value, so each pass's handler keeps its own index.
        modals.on(QStringLiteral("TRel_Contatos"), [&, modelo](QWidget* m) {
            find<QComboBox>(m, "rdgtipo")->setCurrentIndex(modelo);
            EXPECT_TRUE(click(m, QStringLiteral("BitBtn4")));
            EXPECT_TRUE(click(m, QStringLiteral("BitBtn2")));
        });
        runCommand(QStringLiteral("N7ListagemdeContatosCRM1"));
    }
    ASSERT_EQ(textos.size(), 2);
    EXPECT_EQ(titulos, (QStringList{QString::fromUtf8("RELATÓRIO CRM"), QString::fromUtf8("RELATÓRIO CRM")}));
    const QString dia20 = QDate::currentDate().addDays(-20).toString(QStringLiteral("dd/MM/yyyy"));
    for (const QString& t : textos) {
        // With two contacts, a listing that repeated the receivable for each of them would count 2
        // here.
        EXPECT_EQ(t.count(QStringLiteral("FAT-7")), 1) << t.toStdString();
        EXPECT_TRUE(t.contains(dia20 + QString::fromUtf8(" - Cobrança por telefone"))) << t.toStdString();
        EXPECT_TRUE(t.contains(QStringLiteral("Promessa de pagamento"))) << t.toStdString();
        // The 1250 counted once; added once per contact it would read 2.500,00.
        EXPECT_TRUE(t.contains(QStringLiteral("Total a Receber 1.250,00"))) << t.toStdString();
    }
    EXPECT_TRUE(modals.unexpected.isEmpty()) << modals.unexpected.join(QLatin1Char('|')).toStdString();
}

LAVRIX_INSTANTIATE_DB_TEST(ContactsReport);

} // namespace
} // namespace lavrix::test
